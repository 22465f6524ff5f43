// The main window without a run: start-up, the layout list, captions and the language button,
// exit and closing, "Klasöre Git", and the real dialogs the run's questions
// and the Read command use.
#include "gui/about_window.h"
#include "gui/main_window.h"
#include "gui/message_box_operator.h"
#include "gui/open_file_dialog.h"
#include "gui/settings_panel.h"
#include "settings/captions.h"
#include "settings/settings_file.h"
#include "support/gui_window_home.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"
#include "varmok_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

// A program folder with a settings file whose lines are given by number (1-based).
struct Home {
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Only the file name matters to the layout list; the content is a placeholder.
    void Touch(const QString& name) const { test::WriteFile(path(name), "X=1\r\n"); }
    // Writes exactly kSettingsFieldCount lines, each ending in CRLF, with every line not given
    // left empty. Keys are 1-based, so {27, "0"} sets the 27th line; keys outside
    // 1..kSettingsFieldCount are ignored.
    void WriteSettings(const std::map<int, QByteArray>& lines) const {
        QByteArray text;
        for (int i = 1; i <= kSettingsFieldCount; ++i) {
            const auto it = lines.find(i);
            text += (it == lines.end() ? QByteArray() : it->second) + "\r\n";
        }
        test::WriteFile(path(u"sekonic.ini"_s), text);
    }
    // 0-based: value(26) is the 27th line, and value gives an empty string past the end.
    QStringList SettingsLines() const {
        return SettingsFileLines(test::ReadFile(path(u"sekonic.ini"_s)));
    }
};

// Turns a caption-table control name into an object name, so "Label2(3)" is looked up as
// "Label2_3". The root's own name gives the window title. The two markers make a failed compare
// tell an uncaptioned widget apart from a missing one.
QString Caption(QWidget* root, const QString& control) {
    QString name = control;
    name.replace(u'(', u'_');
    name.remove(u')');
    if (name == root->objectName()) return root->windowTitle();
    QWidget* w = root->findChild<QWidget*>(name);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return w ? u"<no caption>"_s : u"<missing>"_s;
}

// Every window in these tests uses the temporary folder, a "hopper" stack path inside it, the
// given operator and no web pages.
std::unique_ptr<MainWindow> MakeWindow(const Home& home, Operator& op) {
    WindowOptions options;
    options.home = home.dir.path();
    options.stack = home.path(u"hopper"_s);
    options.op = &op;
    options.webPages = false;
    return std::make_unique<MainWindow>(options);
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Runs `act` on the modal dialog that shows up while `open` runs.
template <typename Dialog>
void WhenModal(const std::function<void(Dialog*)>& act) {
    // Checks again on each zero-delay timer tick until the active modal widget is a Dialog, then
    // acts on it once. It must be called before the blocking call that opens the dialog, since
    // that call's event loop is what fires the timer.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Not up yet: look again.
            WhenModal<Dialog>(act);
            return;
        }
        act(dialog);
    });
}

// Removes the mnemonic marker, so "&Yes" compares as "Yes".
QString Plain(QString text) { return text.remove(u'&'); }

}  // namespace

class TestGuiWindow : public QObject {
    Q_OBJECT

  private slots:
    // .fmt files, whatever the case of the extension, become upper-case names cut at the first dot
    // and come first; .rtf names follow; other files are left out. The remembered last layout is
    // shown even when its file is gone.
    void layoutListAtStartUp_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("lastLayout");
        QTest::addColumn<QStringList>("layoutNames");  // .fmt first, in any order among them
        QTest::addColumn<QStringList>("otherNames");   // then the .rtf names
        QTest::addColumn<QString>("shownText");

        QTest::newRow("fmt, FMT and rtf; last layout gone")
            << QStringList{u"A.fmt"_s, u"b.FMT"_s, u"C.rtf"_s, u"notes.txt"_s} << QByteArray("GONE")
            << QStringList{u"A"_s, u"B"_s} << QStringList{u"C"_s} << u"GONE"_s;
        QTest::newRow("last layout chosen again")
            << QStringList{u"exam.fmt"_s} << QByteArray("EXAM") << QStringList{u"EXAM"_s}
            << QStringList{} << u"EXAM"_s;
        QTest::newRow("name cut at the first extension")
            << QStringList{u"x.fmt.fmt"_s, u"y.rtf.rtf"_s} << QByteArray() << QStringList{u"X"_s}
            << QStringList{u"Y"_s} << QString();
        QTest::newRow("no layouts")
            << QStringList{} << QByteArray() << QStringList{} << QStringList{} << QString();
    }

    void layoutListAtStartUp() {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, lastLayout);
        QFETCH(QStringList, layoutNames);
        QFETCH(QStringList, otherNames);
        QFETCH(QString, shownText);
        Home home;
        for (const QString& f : files) home.Touch(f);
        // The 32nd settings line holds the last layout, as panelModel().lastLayout shows.
        home.WriteSettings({{32, lastLayout}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);

        auto* combo = window->findChild<QComboBox*>(u"Combo1"_s);
        QVERIFY(combo);
        const QStringList items = Items(combo);
        QCOMPARE(items.size(), layoutNames.size() + otherNames.size());
        // Only the .fmt part is sorted before comparing, since this test leaves its order open;
        // the .rtf part is compared in order.
        QStringList first = items.mid(0, layoutNames.size());
        first.sort();
        QCOMPARE(first, layoutNames);
        QCOMPARE(items.mid(layoutNames.size()), otherNames);
        QCOMPARE(combo->currentText(), shownText);
        QCOMPARE(window->panelModel().lastLayout, shownText);
    }

    void layoutListInTurkishOrder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("names");
        // Each Turkish letter sorts right after its Latin base: C, Ç, I, İ, O, Ö, S, Ş.
        QTest::newRow("Turkish letters after their Latin ones")
            << QStringList{u"ÖDEV.fmt"_s,  u"ZEYTİN.fmt"_s, u"ÇAY.fmt"_s,
                           u"OKUL.fmt"_s,  u"CEVAP.fmt"_s,  u"İNCİR.fmt"_s,
                           u"IRMAK.fmt"_s, u"ŞUBAT.fmt"_s,  u"SINAV.fmt"_s}
            << QStringList{u"CEVAP"_s, u"ÇAY"_s,   u"IRMAK"_s, u"İNCİR"_s, u"OKUL"_s,
                           u"ÖDEV"_s,  u"SINAV"_s, u"ŞUBAT"_s, u"ZEYTİN"_s};
        // Digit runs compare by value, so SINAV2 comes before SINAV10. The .fmt and .rtf groups
        // are each sorted on their own, .fmt first.
        QTest::newRow("numbers by value, each group on its own")
            << QStringList{u"SINAV10.fmt"_s, u"SINAV2.fmt"_s, u"B.rtf"_s, u"A.rtf"_s,
                           u"SINAV1.fmt"_s}
            << QStringList{u"SINAV1"_s, u"SINAV2"_s, u"SINAV10"_s, u"A"_s, u"B"_s};
        // Names are upper-cased before sorting, so "çay" shows as ÇAY and sorts after CEVAP.
        QTest::newRow("lower case upper-cased, then sorted")
            << QStringList{u"çay.fmt"_s, u"cevap.fmt"_s, u"dal.fmt"_s}
            << QStringList{u"CEVAP"_s, u"ÇAY"_s, u"DAL"_s};
    }

    void layoutListInTurkishOrder() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, names);
        Home home;
        for (const QString& f : files) home.Touch(f);
        home.WriteSettings({});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        QCOMPARE(Items(window->findChild<QComboBox*>(u"Combo1"_s)), names);
    }

    void initialStateOfTheCommands() {
        Home home;
        home.WriteSettings({});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        auto button = [&](const char* name) {
            return window->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(!button("Command12")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        QVERIFY(button("Command3")->isEnabled());
        QVERIFY(!window->findChild<QLabel*>(u"Label2_2"_s)->isVisibleTo(window.get()));
        QVERIFY(!window->findChild<QWidget*>(u"InkEdit1"_s)->isVisibleTo(window.get()));
        QVERIFY(!window->findChild<QWidget*>(u"Frame4"_s)->isVisibleTo(window.get()));
        // The stop-after box takes at most three characters.
        QCOMPARE(window->findChild<QLineEdit*>(u"Text13"_s)->maxLength(), 3);
        QCOMPARE(window->size(), QSize(17520 / 15, 6810 / 15));
        QCOMPARE(window->windowTitle(), u"Varmok Okuma Programı Sürüm 4.109D"_s);
    }

    void languageButtonSetsEveryCaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        // One row per caption-table entry, named after its control.
        for (const BilingualCaption& row : CaptionTable())
            QTest::newRow(qPrintable(row.control)) << row.control << row.turkish << row.english;
    }

    void languageButtonSetsEveryCaption() {
        QFETCH(QString, control);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        Home home;
        // The 27th settings line is the language; 0 starts the window in Turkish.
        home.WriteSettings({{27, "0"}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        QCOMPARE(Caption(window.get(), control), turkish);

        auto* toggle = window->findChild<QPushButton*>(u"Command13"_s);
        // The toggle changes the captions at once and opens the settings panel (Frame4), with
        // Language already 1.
        toggle->click();
        QCOMPARE(Caption(window.get(), control), english);
        QCOMPARE(window->settings().Language, std::int16_t(1));
        QVERIFY(window->findChild<QWidget*>(u"Frame4"_s)->isVisibleTo(window.get()));

        // Confirming the panel keeps the language and writes it.
        window->findChild<QPushButton*>(u"Command4"_s)->click();
        QCOMPARE(Caption(window.get(), control), english);
        // Confirming with Command4 writes the language into the 27th line, read here as value(26).
        QCOMPARE(home.SettingsLines().value(26).trimmed(), u"1"_s);

        // Toggling again after the confirm brings the Turkish captions back.
        toggle->click();
        QCOMPARE(Caption(window.get(), control), turkish);
    }

    // Our own captions beyond the table follow the language button at once, before the panel
    // is confirmed, and back again.
    void ownCaptionsFollowTheLanguageButton() {
        Home home;
        home.WriteSettings({{27, "0"}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        auto* results = window->findChild<QPushButton*>(u"ResultsButton"_s);
        auto* model = window->findChild<QWidget*>(u"Label12"_s);
        QCOMPARE(results->text(), u"Sonuçlar"_s);
        QCOMPARE(model->toolTip(), u"Tarayıcı"_s);
        auto* toggle = window->findChild<QPushButton*>(u"Command13"_s);
        // These captions change on the click itself, before the panel is confirmed.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(results->text(), u"Results"_s);
        QCOMPARE(model->toolTip(), u"Scanner"_s);
        QVERIFY(window->findChild<QWidget*>(u"Frame4"_s)->isVisibleTo(window.get()));
        QTest::mouseClick(window->findChild<QPushButton*>(u"Command4"_s), Qt::LeftButton);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(results->text(), u"Sonuçlar"_s);
        QCOMPARE(model->toolTip(), u"Tarayıcı"_s);
    }

    // The window tells which program folder it works in: as the layout list's tooltip and,
    // with the version, in the About window, in the language of the settings.
    void showsTheProgramFolder_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Turkish") << QByteArray("0") << u"Program klasörü: "_s;
        QTest::newRow("English") << QByteArray("1") << u"Program folder: "_s;
    }

    void showsTheProgramFolder() {
        QFETCH(QByteArray, language);
        QFETCH(QString, caption);
        Home home;
        home.WriteSettings({{27, language}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        // The folder is shown absolute and with native separators, right after the caption.
        const QString folder = QDir::toNativeSeparators(QDir(home.dir.path()).absolutePath());
        QCOMPARE(window->findChild<QComboBox*>(u"Combo1"_s)->toolTip(), caption + folder);

        QTest::mouseClick(window->findChild<QPushButton*>(u"Command14"_s), Qt::LeftButton);
        QWidget* about = window->about().window();
        QVERIFY(about);
        // The About label puts the version on its first line and the folder caption on the second.
        QCOMPARE(about->findChild<QLabel*>(u"Label1"_s)->text(),
                 u"Varmok " VARMOK_VERSION "\n"_s + caption + folder);
    }

    void exitSavesClosingByTheFrameDoesNot_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("exit") << true;
        QTest::newRow("frame") << false;
    }

    // Exit must write the stop-after value and the layout into the settings and emit
    // programEndRequested. Closing by the frame must leave the file unchanged byte for byte and
    // emit nothing.
    void exitSavesClosingByTheFrameDoesNot() {
        QFETCH(bool, byExit);
        Home home;
        home.Touch(u"EXAM.fmt"_s);
        home.WriteSettings({{31, "0"}});
        const QByteArray before = test::ReadFile(home.path(u"sekonic.ini"_s));
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QSignalSpy ended(window.get(), &MainWindow::programEndRequested);

        auto* stopAfter = window->findChild<QLineEdit*>(u"Text13"_s);
        stopAfter->setFocus();
        stopAfter->setText(u"7"_s);
        window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"EXAM"_s);
        if (byExit)
            window->findChild<QPushButton*>(u"Command2"_s)->click();
        else
            window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(ended.count(), byExit ? 1 : 0);
        if (byExit) {
            const QStringList lines = home.SettingsLines();
            // value(30) is the 31st line (stop-after, trimmed) and value(31) the 32nd (layout,
            // compared as is).
            QCOMPARE(lines.value(30).trimmed(), u"7"_s);
            QCOMPARE(lines.value(31), u"EXAM"_s);
        } else {
            QCOMPARE(test::ReadFile(home.path(u"sekonic.ini"_s)), before);
        }
        QCOMPARE(op.unexpected, 0);
    }

    void leavingTheStopAfterBoxSaves() {
        Home home;
        home.WriteSettings({});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* stopAfter = window->findChild<QLineEdit*>(u"Text13"_s);
        stopAfter->setFocus();
        QTest::keyClicks(stopAfter, u"12"_s);
        // Moving the focus away from the box is what saves it: the typed 12 reaches both the file
        // and settings().StopAfterSheets.
        window->findChild<QComboBox*>(u"Combo1"_s)->setFocus(Qt::TabFocusReason);
        QCOMPARE(home.SettingsLines().value(30).trimmed(), u"12"_s);
        QCOMPARE(window->settings().StopAfterSheets, std::int16_t(12));
    }

    void failedSaveIsToldAndThePanelCloses() {
        Home home;
        home.WriteSettings({});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        // A folder where the settings file should be: it cannot be replaced.
        QFile::remove(home.path(u"sekonic.ini"_s));
        QVERIFY(QDir().mkdir(home.path(u"sekonic.ini"_s)));
        // The panel opened by Command3 disables Read until it closes.
        window->findChild<QPushButton*>(u"Command3"_s)->click();
        QVERIFY(!window->findChild<QPushButton*>(u"Command1"_s)->isEnabled());
        window->findChild<QPushButton*>(u"Command4"_s)->click();
        // The failed save is told with a single "ok" message, and the panel still closes.
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked.first().kind, u"ok"_s);
        QVERIFY(!window->findChild<QWidget*>(u"Frame4"_s)->isVisibleTo(window.get()));
        QVERIFY(window->findChild<QPushButton*>(u"Command1"_s)->isEnabled());
    }

    void goToFolderShowsTheProgramThenTheDataFile() {
        Home home;
        home.WriteSettings({});
        test::WriteFile(home.path(u"EXAM.fmt"_s),
                        test::ReadFile(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt")));
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        QStringList shown;
        // The file-manager hook receives the path instead of opening anything. With no data file
        // yet, the first click shows the program's own path.
        window->SetFileManager([&shown](const QString& path) { shown << path; });
        auto* goTo = window->findChild<QPushButton*>(u"Command15"_s);
        goTo->click();
        QCOMPARE(shown.value(0), QCoreApplication::applicationFilePath());

        // The data file as the Read command completed it, even when the run stops early.
        window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"EXAM"_s);
        window->openFileDialog().SetChooser(
            [&home](QWidget*, const OpenFileDialog::Request&) { return home.path(u"out"_s); });
        window->findChild<QPushButton*>(u"Command1"_s)->click();
        goTo->click();
        // After Read with the chooser giving "out", the path is completed with "." and the
        // settings' DataExtension.
        QCOMPARE(shown.value(1), home.path(u"out."_s + window->settings().DataExtension));
    }

    void nothingToOpenWithIsSaid_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("notice");
        const QString support = u"http://127.0.0.1:9/destek"_s;
        QTest::newRow("folder, nothing to show it")
            << u"Command15"_s << 0 << false
            << u"Bu bilgisayarda klasörleri gösterecek program yok: "_s;
        QTest::newRow("folder shown") << u"Command15"_s << 0 << true << QString();
        QTest::newRow("sheet counter, no browser, English")
            << u"Label2_0"_s << 1 << false
            << u"Nothing on this computer can open web pages: "_s + support;
        QTest::newRow("update notice, no browser")
            << u"Label2_7"_s << 0 << false
            << u"Bu bilgisayarda web sayfalarını açacak program yok: "_s + support;
        QTest::newRow("stop-after caption, browser opens")
            << u"Label2_5"_s << 0 << true << QString();
    }

    // "Klasöre Git" and the support links say so in the window when nothing can open them.
    void nothingToOpenWithIsSaid() {
        QFETCH(QString, clicked);
        QFETCH(int, language);
        QFETCH(bool, opens);
        QFETCH(QString, notice);
        // Set only while the window is built, which is when it reads the support link; unset right
        // after so it does not reach other tests.
        qputenv("VARMOK_SUPPORT_URL", "http://127.0.0.1:9/destek");
        Home home;
        home.WriteSettings({{27, QByteArray::number(language)}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        qunsetenv("VARMOK_SUPPORT_URL");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList folders;
        QList<QUrl> pages;
        // Both openers report success as the row's `opens` value; each click must reach exactly
        // one of them.
        window->SetDesktopOpeners(
            [&](const QString& path) {
                folders << path;
                return opens;
            },
            [&](const QUrl& url) {
                pages << url;
                return opens;
            });
        // Clicking a label (the sheet counter, the update notice, the stop-after caption) opens
        // the support page; Command15 opens the folder.
        QTest::mouseClick(window->findChild<QWidget*>(clicked), Qt::LeftButton);
        auto* shown = window->findChild<QLabel*>(u"RunNotice"_s);
        QVERIFY(shown);
        QCOMPARE(folders.size() + pages.size(), 1);
        if (!pages.isEmpty()) QCOMPARE(pages.first(), QUrl(u"http://127.0.0.1:9/destek"_s));
        if (notice.isEmpty()) {
            QVERIFY(shown->text().isEmpty());
        } else {
            QVERIFY2(shown->text().startsWith(notice), qPrintable(shown->text()));
            QVERIFY(shown->isVisible());
        }
        // A failed open is told only in the RunNotice label, never as a question.
        QCOMPARE(op.asked.size(), 0);
    }

    void missingLayoutIsToldInTheLanguage_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<bool>("byEnter");  // Enter in the layout list reaches the default button
        QTest::addColumn<QString>("text");
        const QString turkish =
            u"Dosya bulunamadı. Lütfen başka dosya ismi girin ya da yeni form hazırlayınız."_s;
        QTest::newRow("Turkish") << QByteArray("0") << false << turkish;
        QTest::newRow("Turkish, Enter") << QByteArray("0") << true << turkish;
        QTest::newRow("English")
            << QByteArray("1") << false
            << u"File not found. Please select another one or create a new one"_s;
    }

    void missingLayoutIsToldInTheLanguage() {
        QFETCH(QByteArray, language);
        QFETCH(bool, byEnter);
        QFETCH(QString, text);
        Home home;
        // The last layout is set to NONE, which has no file, and the language line chooses the
        // message's wording.
        home.WriteSettings({{27, language}, {32, "NONE"}});
        test::ScriptedOperator op;
        auto window = MakeWindow(home, op);
        int dialogs = 0;
        // Counts how often the chooser is called; it must stay 0, because a missing layout is
        // refused before any file dialog.
        window->openFileDialog().SetChooser([&dialogs](QWidget*, const auto&) {
            ++dialogs;
            return QString();
        });
        if (byEnter) {
            window->show();
            // The window must be active for the Return key to reach the layout list and, through
            // it, the default button.
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            auto* list = window->findChild<QComboBox*>(u"Combo1"_s);
            list->setFocus();
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        } else {
            window->findChild<QPushButton*>(u"Command1"_s)->click();
        }
        // One message in the settings' language under the program title; afterwards Read and the
        // layout list are usable again and Stop is not.
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked.first().text, text);
        QCOMPARE(op.asked.first().title, kProgramTitle);
        QCOMPARE(dialogs, 0);
        QVERIFY(window->findChild<QPushButton*>(u"Command1"_s)->isEnabled());
        QVERIFY(!window->findChild<QPushButton*>(u"Command12"_s)->isEnabled());
        QVERIFY(window->findChild<QComboBox*>(u"Combo1"_s)->isEnabled());
    }

    // The real message box: title, text with its line break, Qt's Turkish button texts, the
    // default button and the answer.
    void messageBoxQuestion_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("yesText");
        QTest::addColumn<QString>("noText");
        QTest::newRow("Turkish") << 0 << u"Evet"_s << u"Hayır"_s;
        QTest::newRow("English") << 1 << u"Yes"_s << u"No"_s;
    }

    void messageBoxQuestion() {
        QFETCH(int, language);
        QFETCH(QString, yesText);
        QFETCH(QString, noText);
        Home home;
        home.WriteSettings({{27, QByteArray::number(language)}});
        test::ScriptedOperator unused;
        auto window = MakeWindow(home, unused);
        // A real QMessageBox operator, parented to the window whose language setting the expected
        // button texts follow; the scripted operator is needed only to build the window.
        MessageBoxOperator op(window.get());

        QString title, text, defaultText, yes, no;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Registered before AskYesNo, since AskYesNo blocks until the box is closed.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yes = Plain(box->button(QMessageBox::Yes)->text());
            no = Plain(box->button(QMessageBox::No)->text());
            defaultText = Plain(box->defaultButton()->text());
            // Clicking No is what makes AskYesNo return Answer::No, though the default is Yes.
            box->button(QMessageBox::No)->click();
        });
        const Answer answer = op.AskYesNo(u"Okuma çizgisi sayısı yanlış\rDevam edilecek mi?"_s,
                                          kProgramTitle, MessageIcon::Question);
        QCOMPARE(answer, Answer::No);
        QCOMPARE(title, kProgramTitle);
        // The \r in the asked text shows as a line break in the box.
        QCOMPARE(text, u"Okuma çizgisi sayısı yanlış\nDevam edilecek mi?"_s);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(yes, yesText);
        QCOMPARE(no, noText);
        QCOMPARE(defaultText, yesText);
    }

    void inputBoxAnswersOrCancels_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed") << true << u"42"_s;
        QTest::newRow("cancelled") << false << QString();
    }

    void inputBoxAnswersOrCancels() {
        QFETCH(bool, accept);
        QFETCH(QString, expected);
        // No parent window. The offered text "0012" is replaced by 42; accepting returns it, and
        // cancelling returns an empty string.
        MessageBoxOperator op(nullptr);
        QString title, prompt, offered;
        WhenModal<QInputDialog>([&](QInputDialog* box) {
            title = box->windowTitle();
            prompt = box->labelText();
            offered = box->textValue();
            box->setTextValue(u"42"_s);
            accept ? box->accept() : box->reject();
        });
        QCOMPARE(op.AskText(u"Lütfen yazınız"_s, u"Okuma"_s, u"0012"_s), expected);
        QCOMPARE(title, u"Okuma"_s);
        QCOMPARE(prompt, u"Lütfen yazınız"_s);
        QCOMPARE(offered, u"0012"_s);
    }

    // In the detail view every column shows whole and the names take the rest of the width.
    void fileDialogColumnsFit() {
        QTemporaryDir dir;
        // A long name with non-ASCII letters and a 123456-byte file give the name and size columns
        // real content to fit.
        test::WriteFile(QDir(dir.path()).filePath(u"2024 güz dönemi sınav sonuçları.dat"_s),
                        QByteArray(123456, 'x'));
        OpenFileDialog dialog;
        bool fits = false;
        QString why;
        WhenModal<QFileDialog>([&](QFileDialog* box) {
            box->setDirectory(dir.path());
            box->setViewMode(QFileDialog::Detail);
            // The tree is made visible after the detail view is set; the short wait lets the
            // header settle before widths are read.
            QTRY_VERIFY(box->findChild<QTreeView*>(u"treeView"_s)->isVisible());
            auto* tree = box->findChild<QTreeView*>(u"treeView"_s);
            QHeaderView* header = tree->header();
            QTest::qWait(50);
            int total = 0;
            fits = true;
            // Hidden columns are skipped. The names column is exempt from the size-hint check but
            // must be at least 200 px wide; every other column must reach its size hint, and the
            // sum must fit the viewport within 1 px.
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                total += header->sectionSize(c);
                const int wanted = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c);
                if (c > 0 && header->sectionSize(c) < wanted) {
                    fits = false;
                    why += u"column %1 "_s.arg(c);
                }
            }
            if (total > tree->viewport()->width() + 1) {
                fits = false;
                why += u"wider than the view"_s;
            }
            if (header->sectionSize(0) < 200) {
                fits = false;
                why += u"names squeezed"_s;
            }
            // Rejecting closes the dialog so ShowOpen returns.
            box->reject();
        });
        dialog.ShowOpen(nullptr, kOpenDialogTitle, QString(), DataFileFilters());
        QVERIFY2(fits, qPrintable(why));
    }

    // The Read command's dialog takes a name that does not exist yet and starts the next time
    // in the folder chosen last.
    void openFileDialogTakesANewName() {
        QTemporaryDir dir;
        OpenFileDialog dialog;
        QString title, folder;
        QStringList filters;
        WhenModal<QFileDialog>([&](QFileDialog* box) {
            title = box->windowTitle();
            filters = box->nameFilters();
            box->setDirectory(dir.path());
            // The typed name does not exist, and the accepted dialog still returns it.
            box->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"new.dat"_s);
            static_cast<QDialog*>(box)->accept();
        });
        const QString chosen =
            dialog.ShowOpen(nullptr, kOpenDialogTitle, QString(), DataFileFilters());
        QCOMPARE(title, u"Dosya Aç"_s);
        QCOMPARE(filters, DataFileFilters());
        QCOMPARE(QFileInfo(chosen).absoluteFilePath(), QDir(dir.path()).filePath(u"new.dat"_s));
        QVERIFY(!QFileInfo::exists(chosen));

        // The second dialog must open in the folder chosen last; rejecting it gives an empty
        // string.
        WhenModal<QFileDialog>([&](QFileDialog* box) {
            folder = box->directory().absolutePath();
            box->reject();
        });
        QCOMPARE(dialog.ShowOpen(nullptr, kOpenDialogTitle, QString(), DataFileFilters()),
                 QString());
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        // A cancel keeps the path chosen before.
        QCOMPARE(dialog.rememberedPath(), chosen);
    }
};

QTEST_MAIN(TestGuiWindow)
#include "test_gui_window.moc"
