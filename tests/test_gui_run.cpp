// Reading runs through the main window on the simulated reader: the example stack gives what
// varmok-cli gives with the same answers, closing the window mid-run loses nothing, and a
// language switched during a run reaches the run's texts.
#include "device/recording_omr_api.h"
#include "device/simulated_reader.h"
#include "gui/about_window.h"
#include "gui/main_window.h"
#include "gui/mark_view_window.h"
#include "support/cli_runner.h"
#include "support/gui_window_home.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

const QString kExam = QStringLiteral(VARMOK_EXAMPLES "/exam");

// A copy of the example folder, the window over it and the reader it reads with.
struct ExampleWindow {
    QTemporaryDir dir;
    SimulatedReader reader;
    test::ScriptedOperator op;
    std::unique_ptr<MainWindow> window;

    explicit ExampleWindow(int language = -1) {
        test::CopyFolder(kExam, dir.path());
        if (language >= 0) {
            QStringList lines =
                QString::fromLatin1(test::ReadFile(path(u"sekonic.ini"_s))).split(u"\r\n"_s);
            lines[26] = QString::number(language);
            test::WriteFile(path(u"sekonic.ini"_s), lines.join(u"\r\n"_s).toLatin1());
        }
        reader.SetKeepJournal(false);
        reader.Load(path(u"stack"_s));
        test::LoadAnswers(path(u"answers.txt"_s), op);
        WindowOptions options;
        options.home = dir.path();
        options.api = &reader;
        options.op = &op;
        options.webPages = false;
        window = std::make_unique<MainWindow>(options);
        window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"SINAV"_s);
        const QString data = path(u"out/SINAV"_s);
        QDir().mkpath(path(u"out"_s));
        window->openFileDialog().SetChooser([data](QWidget*, const auto&) { return data; });
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QPushButton* button(const char* name) const {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString label(const char* name) const {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void Read() { button("Command1")->click(); }
};

// The example read by varmok-cli with the example's answers, once for all tests.
struct CliExample {
    QTemporaryDir dir;
    QByteArray data;
    QByteArray rejects;
    bool ok = false;
    CliExample() {
        const test::CliResult r =
            test::RunCli({u"read"_s, u"--home"_s, kExam, u"--layout"_s, u"SINAV"_s, u"--data"_s,
                          QDir(dir.path()).filePath(u"SINAV"_s), u"--stack"_s, kExam + u"/stack"_s,
                          u"--answers"_s, kExam + u"/answers.txt"_s});
        ok = r.exitCode == 0;
        data = test::ReadFile(QDir(dir.path()).filePath(u"SINAV.dat"_s));
        rejects = test::ReadFile(QDir(dir.path()).filePath(u"SINAV.dat.hat"_s));
    }
};

int Lines(const QByteArray& bytes) { return int(bytes.count("\r\n")); }

}  // namespace

class TestGuiRun : public QObject {
    Q_OBJECT

    std::unique_ptr<CliExample> cli;

  private slots:
    void initTestCase() {
        cli = std::make_unique<CliExample>();
        QVERIFY(cli->ok);
        QVERIFY(Lines(cli->data) > 10);
        QVERIFY(Lines(cli->rejects) > 0);
    }

    void exampleGivesWhatTheCommandLineGives() {
        ExampleWindow w;
        w.Read();
        QVERIFY(!w.window->isRunning());
        QCOMPARE(w.op.unexpected, 0);
        QVERIFY(w.op.answers.isEmpty());
        QVERIFY(w.op.texts.isEmpty());
        QCOMPARE(test::ReadFile(w.path(u"out/SINAV.dat"_s)), cli->data);
        QCOMPARE(test::ReadFile(w.path(u"out/SINAV.dat.hat"_s)), cli->rejects);

        // The counters and views follow the run.
        QCOMPARE(w.label("Label2_0"), QString::number(Lines(cli->data)));
        QCOMPARE(w.label("Label2_3"), QString::number(Lines(cli->rejects)));
        QVERIFY(w.window->findChild<QLabel*>(u"Label2_3"_s)->isVisibleTo(w.window.get()));
        QCOMPARE(w.label("Label13"), w.path(u"out/SINAV.dat"_s));
        QVERIFY(!w.label("Label8").isEmpty());
        QVERIFY(!w.label("Label8").contains(u' '));
        QVERIFY(!w.window->findChild<QPlainTextEdit*>(u"Text14"_s)->toPlainText().isEmpty());
        QVERIFY(w.window->markView().hasSheet());
        // The commands are back.
        QVERIFY(w.button("Command1")->isEnabled());
        QVERIFY(w.button("Command2")->isEnabled());
        QVERIFY(!w.button("Command12")->isEnabled());
    }

    // Closing by the frame, or Stop, while sheets go through: the sheet in hand is finished,
    // every record that was read is on disk in whole lines, and the files are closed.
    void stoppingMidRunLosesNothing_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::addColumn<int>("afterSaved");
        QTest::newRow("frame after 1") << true << 1;
        QTest::newRow("frame after 5") << true << 5;
        QTest::newRow("stop after 3") << false << 3;
    }

    void stoppingMidRunLosesNothing() {
        QFETCH(bool, byFrame);
        QFETCH(int, afterSaved);
        ExampleWindow w;
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // Served once a sheet: acts as soon as enough sheets are saved.
        QTimer poke;
        poke.setInterval(0);
        QObject::connect(&poke, &QTimer::timeout, [&] {
            if (w.label("Label2_0").toInt() < afterSaved) return;
            poke.stop();
            if (byFrame)
                w.window->close();
            else
                QTest::keyClick(w.window.get(), Qt::Key_Escape);
        });
        poke.start();
        w.Read();

        QCOMPARE(w.window->isVisible(), !byFrame);
        QCOMPARE(w.window->lastRun().end, RunEnd::Stopped);
        const QByteArray data = test::ReadFile(w.path(u"out/SINAV.dat"_s));
        const QByteArray rejects = test::ReadFile(w.path(u"out/SINAV.dat.hat"_s));
        // The sheet in the reader when the stop came was finished too.
        QVERIFY(Lines(data) > afterSaved - 1);
        QVERIFY(Lines(data) + Lines(rejects) < Lines(cli->data) + Lines(cli->rejects));
        QVERIFY(data.endsWith("\r\n"));
        QVERIFY(cli->data.startsWith(data));
        QVERIFY(cli->rejects.startsWith(rejects));
        // Every sheet that left the stack is in one of the files.
        const int fed = int(w.reader.sheetFiles().size() - w.reader.remainingSheets());
        QCOMPARE(Lines(data) + Lines(rejects) + w.window->lastRun().dropped, fed);
        // Nothing holds the files: they can be replaced at once.
        QVERIFY(QFile::remove(w.path(u"out/SINAV.dat"_s)));
    }

    // The reader's messages follow the language of the moment, also when it is switched while
    // the run goes on.
    void languageSwitchedDuringARunReachesIt() {
        ExampleWindow english(1);
        english.Read();
        QVERIFY(!english.op.asked.isEmpty());
        const QString englishEnd = english.op.asked.last().text;

        ExampleWindow turkish(0);
        turkish.Read();
        const QString turkishEnd = turkish.op.asked.last().text;
        QVERIFY(turkishEnd != englishEnd);

        ExampleWindow switched(0);
        bool clicked = false;
        bool commandsLocked = false;
        QTimer::singleShot(0, [&] {
            switched.button("Command13")->click();
            // The panel opened by the switch is confirmed, as an operator would; the commands
            // of an idle window stay locked while the run goes on.
            switched.button("Command4")->click();
            commandsLocked = !switched.button("Command1")->isEnabled() &&
                             !switched.button("Command2")->isEnabled() &&
                             !switched.button("Command3")->isEnabled() &&
                             switched.button("Command12")->isEnabled();
            clicked = true;
        });
        switched.Read();
        QVERIFY(clicked);
        QVERIFY(commandsLocked);
        QCOMPARE(switched.op.asked.last().text, englishEnd);
        QCOMPARE(switched.window->settings().Language, std::int16_t(1));
    }

    // The data file replaced behind the run's back: the window asks whether to go on, the
    // reason worded in its interface language.
    void replacedDataFileIsAskedInTheWindowsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");  // %1: the data file
        QTest::newRow("Turkish") << 0
                                 << u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\r%1 dosyası "
                                    u"yazılırken silindi ya da yerine başka dosya kondu.\r"_s;
        QTest::newRow("English") << 1
                                 << u"The record could not be written, this sheet was not "
                                    u"saved:\rThe file %1 was removed or replaced while it was "
                                    u"being written.\r"_s;
    }
    void replacedDataFileIsAskedInTheWindowsLanguage() {
        QFETCH(int, language);
        ExampleWindow w(language);
        const QString data = w.path(u"out/SINAV.dat"_s);
        QTimer poke;
        poke.setInterval(0);
        QObject::connect(&poke, &QTimer::timeout, [&] {
            if (w.label("Label2_0").toInt() < 1) return;
            poke.stop();
            test::WriteFile(data + u".new"_s, "OTHER\r\n");
            QVERIFY(::rename(QFile::encodeName(data + u".new"_s).constData(),
                             QFile::encodeName(data).constData()) == 0);
            w.op.answers.prepend(Answer::No);  // not to go on without the record
        });
        poke.start();
        w.Read();

        QCOMPARE(w.window->lastRun().end, RunEnd::WriteFailed);
        QFETCH(QString, question);
        const QString expected = question.arg(data);
        const auto asked = std::find_if(w.op.asked.cbegin(), w.op.asked.cend(),
                                        [&](const auto& q) { return q.text.startsWith(expected); });
        QVERIFY2(asked != w.op.asked.cend(), qPrintable(w.op.asked.last().text));
        QCOMPARE(asked->answer, u"no"_s);
        QCOMPARE(test::ReadFile(data), QByteArray("OTHER\r\n"));
    }

    // "Kiril" shows the view's bytes in the Cyrillic code page and gives the text back unchanged.
    void cyrillicViewKeepsTheText() {
        ExampleWindow w;
        w.Read();
        auto* view = w.window->findChild<QPlainTextEdit*>(u"Text14"_s);
        auto* kiril = w.window->findChild<QCheckBox*>(u"Check10"_s);
        const QString turkish = view->toPlainText();
        QVERIFY(turkish.contains(u'ı'));
        kiril->click();
        QVERIFY(view->toPlainText() != turkish);
        QCOMPARE(view->toPlainText().size(), turkish.size());
        QCOMPARE(view->font().family(), u"Courier New"_s);
        kiril->click();
        QCOMPARE(view->toPlainText(), turkish);
    }

    // The fields the run asks for at its start, and those the operator corrects, are marked on
    // the layout preview in their colours.
    void runMarksFieldsOnThePreview() {
        ExampleWindow w;
        const QImage before = w.window->previewImage();
        w.Read();
        const QImage after = w.window->previewImage();
        const QRgb prompted = qRgb(colours::kPromptedField.red, colours::kPromptedField.green,
                                   colours::kPromptedField.blue);
        auto count = [](const QImage& image, QRgb colour) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
            return n;
        };
        QCOMPARE(count(before, prompted), 0);
        QVERIFY(count(after, prompted) > 0);
        // Choosing the layout again draws it afresh.
        w.window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"SINA"_s);
        w.window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"SINAV"_s);
        QCOMPARE(w.window->previewImage(), before);
    }

    // The window connects the reader when it first becomes active and again when the operator
    // comes back from the About window, and shows the reader's model.
    void activationConnectsTheReader() {
        QTemporaryDir dir;
        test::CopyFolder(kExam, dir.path());
        SimulatedReader reader;
        reader.Load(dir.path() + u"/stack"_s);
        RecordingOmrApi api(&reader);
        api.keepCalls = false;
        int opens = 0;
        api.onCall = [&opens](const OmrCall& call) {
            if (call.name == u"OMR_GetMachineName"_s) ++opens;
        };
        test::ScriptedOperator op;
        WindowOptions options;
        options.home = dir.path();
        options.api = &api;
        options.op = &op;
        options.webPages = false;
        MainWindow window(options);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(opens, 1);
        QCOMPARE(window.findChild<QLabel*>(u"Label12"_s)->text(), u"SR-3500"_s);
        // The reconnect timer's first tick configures the reader once more.
        QTRY_COMPARE_WITH_TIMEOUT(opens, 2, 3000);

        window.findChild<QPushButton*>(u"Command14"_s)->click();
        AboutWindow* about = window.about().window();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(opens, 2);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(opens, 3);
        // Once created, the About window is brought forward, not made again.
        window.findChild<QPushButton*>(u"Command14"_s)->click();
        QCOMPARE(window.about().window(), about);
        QCOMPARE(op.unexpected, 0);
    }

    // The end of a run in the window, no box to close: the counts match the files, the data
    // file is named, the time and the pace are there.
    void summaryInTheWindowAfterARun_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("pace");
        QTest::newRow("Turkish") << 0 << u"Kaydedilen %1, hatalı %2, atlanan "_s << u"dakikada "_s;
        QTest::newRow("English") << 1 << u"Saved %1, rejected %2, dropped "_s
                                 << u" sheets a minute"_s;
    }

    void summaryInTheWindowAfterARun() {
        QFETCH(int, language);
        QFETCH(QString, counts);
        QFETCH(QString, pace);
        ExampleWindow w(language);
        w.Read();
        const QString summary = w.label("RunNotice");
        const int asked = int(w.op.asked.size());
        QVERIFY2(summary.startsWith(counts.arg(Lines(cli->data)).arg(Lines(cli->rejects))),
                 qPrintable(summary));
        QVERIFY(summary.contains(u" · SINAV.dat · "_s));
        QVERIFY(summary.contains(QRegularExpression(u" · \\d+:\\d\\d · "_s)));
        QVERIFY(summary.contains(pace));
        QVERIFY(w.window->findChild<QLabel*>(u"RunNotice"_s)->isVisibleTo(w.window.get()));
        // Shown, not asked: no question more than the run's own.
        QCOMPARE(int(w.op.asked.size()), asked);
        QCOMPARE(w.op.unexpected, 0);
    }

    void markViewClosesOnEscAndFitsItsWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(300, 260);
        QTest::newRow("large") << QSize(1100, 900);
        QTest::newRow("wide") << QSize(1200, 300);
    }

    void markViewClosesOnEscAndFitsItsWindow() {
        QFETCH(QSize, size);
        ExampleWindow w;
        w.Read();
        MarkViewWindow& marks = w.window->markView();
        marks.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marks));
        marks.resize(size);
        QTRY_COMPARE(marks.size(), size);
        const QPixmap shown = marks.shownPicture();
        const QSize room = marks.findChild<QLabel*>(u"MarkViewPicture"_s)->size();
        // Fitted: as large as the window lets it be, its shape kept.
        QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
        QVERIFY(shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1);
        const double drawn = double(marks.image().width()) / marks.image().height();
        const double kept = double(shown.width()) / shown.height();
        QVERIFY(std::abs(drawn - kept) < 0.15);
        // The strip over the marks names the side: dark text on white.
        const QImage top = shown.toImage().copy(0, 0, shown.width(), shown.height() / 25 + 2);
        bool text = false;
        for (int y = 0; y < top.height() && !text; ++y)
            for (int x = 0; x < top.width() && !text; ++x) text = qGray(top.pixel(x, y)) < 120;
        QVERIFY(text);

        QTest::keyClick(&marks, Qt::Key_Escape);
        QVERIFY(!marks.isVisible());
        // Shown again, it comes back with the same sheet.
        marks.show();
        QVERIFY(marks.hasSheet());
        QVERIFY(!marks.shownPicture().isNull());
    }

    void markViewShowsTheLastSheet() {
        ExampleWindow w;
        w.Read();
        MarkViewWindow& marks = w.window->markView();
        QVERIFY(marks.image().isNull());  // drawn only when shown
        marks.show();
        QVERIFY(!marks.image().isNull());
        QVERIFY(marks.image().width() > 300);
    }
};

QTEST_MAIN(TestGuiRun)
#include "test_gui_run.moc"
