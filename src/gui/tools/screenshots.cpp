// Takes the README's pictures of the window: the main window on the example, the open settings
// panel, a correction with its sheet beside it, and the marks of the last sheet after the
// example stack has been read with the example's answers. Run under a display
// (scripts/screenshots.sh uses Xvfb).
#include "device/operator.h"
#include "gui/main_window.h"
#include "gui/mark_view_window.h"
#include "gui/message_box_operator.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// Answers from an answers file: yes, no, cancel, ok, or "text:" and what is typed.
class AnswersOperator : public Operator {
  public:
    // The answers are used in order, one entry for each question or message.
    explicit AnswersOperator(QStringList answers) : answers_(std::move(answers)) {}
    // Only "yes" and "cancel" are recognised; "ok", any other entry and an empty entry after the
    // list runs out all answer No.
    Answer AskYesNo(const QString&, const QString&, MessageIcon) override { return Next(); }
    Answer AskYesNoCancel(const QString&, const QString&, MessageIcon) override { return Next(); }
    // A message also uses up an entry, so the file needs one line for each message too.
    void ShowMessage(const QString&, const QString&, MessageIcon) override { Take(); }
    QString AskText(const QString&, const QString&, const QString& defaultText) override {
        const QString a = Take();
        // "text:" is five characters long; an entry without it keeps the default text.
        return a.startsWith(u"text:"_s) ? a.mid(5) : defaultText;
    }

  protected:
    // Once the list is used up, every question gets an empty entry: No, or the default text.
    QString Take() { return answers_.isEmpty() ? QString() : answers_.takeFirst(); }

  private:
    Answer Next() {
        const QString a = Take();
        if (a == u"yes"_s) return Answer::Yes;
        if (a == u"cancel"_s) return Answer::Cancel;
        return Answer::No;
    }
    QStringList answers_;
};

// Declared here because PictureOperator uses it before its definition further down.
bool Save(QWidget* widget, const QString& path);

// The first correction of the run on the real input box, with the sheet beside it, as the
// operator sees it; every other question answered from the file.
class PictureOperator : public AnswersOperator {
  public:
    PictureOperator(QStringList answers, QString picture)
        : AnswersOperator(std::move(answers)), picture_(std::move(picture)), boxes_(nullptr) {}
    gui::MessageBoxOperator& boxes() { return boxes_; }
    bool saved = false;

    QString AskText(const QString& prompt, const QString& title,
                    const QString& defaultText) override {
        // Only the first prompt containing this text goes to the real dialog; every other prompt
        // is answered from the file.
        if (taken_ || !prompt.contains(u"Ön Yüz"_s))
            return AnswersOperator::AskText(prompt, title, defaultText);
        taken_ = true;
        // This still uses up an entry, so the file's order still matches the run.
        const QString a = Take();
        const QString typed = a.startsWith(u"text:"_s) ? a.mid(5) : defaultText;
        // The timer is set before the modal dialog opens and fires inside the dialog's own event
        // loop. It grabs the dialog, types the answer and accepts, so the run goes on without a
        // person.
        QTimer::singleShot(600, [this, typed] {
            // If no input dialog is modal when the timer fires, nothing is grabbed and `saved`
            // stays false, which fails main's exit code.
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                saved = Save(box, picture_);
                box->setTextValue(typed);
                box->accept();
            }
        });
        // The real dialog returns the text the timer typed into it.
        return boxes_.AskText(prompt, title, defaultText);
    }

  private:
    QString picture_;
    gui::MessageBoxOperator boxes_;
    bool taken_ = false;
};

// Copies the folder tree recursively. QFile::copy does not overwrite an existing file, but the
// target here is a new temporary folder.
void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            CopyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}

// Runs the event loop for `ms` so the window can lay out and paint before a grab; a plain sleep
// would block painting.
void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Save(QWidget* widget, const QString& path) {
    // grab renders the widget, and save picks the image format from the ".png" suffix.
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"home"_s, u"Example folder."_s, u"dir"_s},
                       {u"stack"_s, u"Sheet stack."_s, u"dir"_s},
                       {u"answers"_s, u"Answers file."_s, u"file"_s},
                       {u"layout"_s, u"Layout name."_s, u"name"_s},
                       {u"out"_s, u"Folder for the pictures."_s, u"dir"_s}});
    parser.process(app);
    const QString out = parser.value(u"out"_s);
    QDir().mkpath(out);

    // The window saves its settings; the example stays as it is.
    QTemporaryDir work;
    // The temporary copy is removed when `work` goes out of scope as main returns.
    CopyFolder(parser.value(u"home"_s), work.path());
    QFile answersFile(parser.value(u"answers"_s));
    QStringList answers;
    if (answersFile.open(QIODevice::ReadOnly | QIODevice::Text))
        answers = QString::fromUtf8(answersFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    PictureOperator op(answers, QDir(out).filePath(u"run-question.png"_s));

    gui::WindowOptions options;
    options.home = work.path();
    options.stack = parser.value(u"stack"_s);
    options.op = &op;
    options.webPages = false;
    gui::MainWindow window(options);
    // This lets the real input box show the sheet being corrected beside the question.
    op.boxes().sheetInQuestion = [&window] { return window.QuestionSheetNow(); };
    window.show();
    window.findChild<QComboBox*>(u"Combo1"_s)->setEditText(parser.value(u"layout"_s));
    // Gives the window time to take the layout and paint before the first grab.
    Settle(800);
    bool ok = Save(&window, QDir(out).filePath(u"main-window.png"_s));

    window.findChild<QPushButton*>(u"Command3"_s)->click();
    Settle(300);
    ok = Save(&window, QDir(out).filePath(u"settings-panel.png"_s)) && ok;
    // This is the panel's save button, so the settings are saved into the working copy and the
    // panel closes before the run.
    window.findChild<QPushButton*>(u"Command4"_s)->click();
    Settle(300);

    const QString data = QDir(work.path()).filePath(u"SINAV.dat"_s);
    // The chooser returns the copied data file at once instead of opening a dialog.
    window.openFileDialog().SetChooser([data](QWidget*, const auto&) { return data; });
    // The run starts here, and its first correction question is grabbed by PictureOperator's
    // timer.
    window.findChild<QPushButton*>(u"Command1"_s)->click();
    Settle(300);
    ok = Save(&window, QDir(out).filePath(u"main-window-after-run.png"_s)) && ok;
    window.markView().show();
    Settle(300);
    ok = Save(&window.markView(), QDir(out).filePath(u"window-mark-view.png"_s)) && ok;
    // Exits 0 only when every picture was written, the grab of the question dialog included.
    return ok && op.saved ? 0 : 1;
}
