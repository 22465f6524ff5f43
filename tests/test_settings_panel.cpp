/*
 * Drives the settings panel through its named controls as an operator would and checks what it
 * shows and saves. Each test builds a PanelWindow, which writes a settings file made from the
 * first-start lines with some numbered lines replaced, loads it into a model and settings, and
 * opens the panel in a window. The window's saveRequested handler saves back to that same file and
 * closes the panel. Operate turns one step text into clicks or typing, and Expect turns one state
 * text into a check. Both report through Qt Test macros, so callers stop on
 * QTest::currentTestFailed() after each one.
 */
#include "gui/brand_colours.h"
#include "gui/settings_panel.h"
#include "gui/widget_captions.h"
#include "layout/codepage.h"
#include "settings/captions.h"
#include "settings/settings_file.h"
#include "support/test_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// The lines a first start without a settings file saves.
QStringList FirstStartLines() {
    // A default model and settings are filled from no lines at all and composed back, so each test
    // row only needs to spell out the lines it changes.
    SettingsModel model;
    AppSettings settings;
    ApplySettingsLines({}, model, settings);
    return SettingsFileLines(ComposeSettingsFile(model, settings));
}

// A settings file: the first-start lines with some replaced, each given as "n=text".
QByteArray SettingsFileWith(const QStringList& changes) {
    QStringList lines = FirstStartLines();
    for (const QString& change : changes) {
        const qsizetype eq = change.indexOf(u'=');
        // Numbers count from 1, so "8= 1 " puts " 1 " into lines[7]. The split is at the first '='
        // only, and the text after it is kept as written, blanks included, since saved numbers
        // carry a blank on each side.
        lines[change.left(eq).toInt() - 1] = change.mid(eq + 1);
    }
    // Lines are joined with CRLF, and the last one also ends in CRLF. TextToAnsi then turns them
    // into the bytes that test::WriteFile writes, Turkish letters included.
    return TextToAnsi(QString(lines.join(u"\r\n"_s) + u"\r\n"_s));
}

// A main window holding the panel, loaded from a settings file in a folder of its own, and
// saving the way the main window does when "Tamam" is pressed.
struct PanelWindow {
    // Each instance needs a folder of its own, because the file path comes from it and the panel
    // saves there. Passing writeFile false loads a file that an earlier instance saved and leaves
    // it untouched.
    explicit PanelWindow(const QString& folder, const QStringList& fileChanges = {},
                         bool writeFile = true)
        : path(SettingsFilePath(folder)) {
        if (writeFile) test::WriteFile(path, SettingsFileWith(fileChanges));
        // Loading happens before the panel is built, so the panel starts from the file's values.
        LoadSettings(path, model, settings);
        window.resize(1168, 454);
        // The panel is a child of window and is deleted with it. As a later member, window is
        // destroyed before the model and settings the panel was built from.
        panel = new SettingsPanel(model, settings, &window);
        // saveError keeps what SaveSettings returns, which the round-trip tests expect to be
        // empty. Close then hides the panel, which those tests also check.
        QObject::connect(panel, &SettingsPanel::saveRequested, panel, [this] {
            saveError = SaveSettings(path, model, settings);
            panel->Close();
        });
        window.show();
        // Open places the panel and applies its rules to the loaded values, as openAppliesTheRules
        // shows when Open is called a second time.
        panel->Open();
    }

    // Finds a control by object name among the panel's descendants, cast to T. It returns null
    // when no control has that name and type.
    template <typename T = QWidget>
    T* find(const QString& name) const {
        T* widget = panel->findChild<T*>(name);
        // findChild never returns the object it is called on, so the panel itself, named Frame4,
        // is matched here. qobject_cast gives null when the panel is not a T.
        if (!widget && panel->objectName() == name) widget = qobject_cast<T*>(panel);
        return widget;
    }

    QString path;
    SettingsModel model;
    AppSettings settings;
    QWidget window;
    SettingsPanel* panel = nullptr;
    // This stays empty until the handler runs, so an empty value alone does not prove a save
    // happened; saveRoundTrip also counts the signal.
    QString saveError;
};

// Keys as typed, Turkish letters included, which have no key code of their own.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // Characters below 0x80 go through keyClick as plain keys. Any other character is sent as
        // a press and release that carry it only as event text, which QLineEdit inserts; "ÇĞ"
        // makes two such pairs.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

// What the operator does, one step a text: "click Check1", "type Text1 csv" (the box cleared
// first), "star 04" (the star setting typed), "ok" ("Tamam").
void Operate(PanelWindow& w, const QString& step) {
    // Splits on single blanks, so "type Text2 " gives an empty third word. Nothing is typed after
    // the clearing, and the box is left empty.
    const QStringList words = step.split(u' ');
    const QString& verb = words[0];
    if (verb == u"click") {
        auto* button = w.find<QAbstractButton>(words[1]);
        // QVERIFY2 and QFAIL return from Operate only, not from the test, which is why callers
        // check QTest::currentTestFailed() after each step.
        QVERIFY2(button, qPrintable(step));
        // Clicks 6 pixels in from the left edge, halfway down, where the indicator sits. A
        // QCheckBox or QRadioButton toggles only for a click on its indicator or caption, and the
        // centre of a wide button can miss both.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    } else if (verb == u"type") {
        auto* edit = w.find<QLineEdit>(words[1]);
        QVERIFY2(edit, qPrintable(step));
        edit->setFocus();
        // Selecting all and then pressing Delete empties the box through the keyboard, so the
        // panel sees the clearing as a typed change.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Every word after the control name is typed, rejoined with single blanks: "type Text12
        // OKUNDU 1" types "OKUNDU 1".
        TypeText(edit, words.mid(2).join(u' '));
    } else if (verb == u"star") {
        // The star setting always goes into Combo3's edit field, and its text is replaced the same
        // way as in a line edit.
        auto* combo = w.find<QComboBox>(u"Combo3"_s);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        TypeText(combo->lineEdit(), words[1]);
    } else if (verb == u"ok") {
        // Clicks Command4 at its centre, which raises saveRequested; in PanelWindow that saves the
        // file and closes the panel.
        QTest::mouseClick(w.find<QPushButton>(u"Command4"_s), Qt::LeftButton);
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

// Checks one expected state: "Check9 checked", "Text3 disabled", "Frame6 hidden",
// "Text10 = ;" (the text shown, which may end in blanks).
void Expect(const PanelWindow& w, const QString& expectation) {
    // Splits at the first blank only, so the state keeps every blank after it. "Text9 = 7 " names
    // Text9, and the check then compares "7 ".
    const qsizetype space = expectation.indexOf(u' ');
    const QString name = expectation.left(space);
    const QString state = expectation.mid(space + 1);
    // Looks the name up as any QWidget, so the enabled and shown forms work on every control type.
    // The checked forms then also require a button.
    QWidget* widget = w.find(name);
    QVERIFY2(widget, qPrintable(u"no control "_s + name));
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    if (state == u"checked" || state == u"unchecked") {
        QVERIFY2(button, qPrintable(expectation));
        QVERIFY2(button->isChecked() == (state == u"checked"), qPrintable(expectation));
    } else if (state == u"enabled" || state == u"disabled") {
        QVERIFY2(widget->isEnabled() == (state == u"enabled"), qPrintable(expectation));
    } else if (state == u"shown" || state == u"hidden") {
        // isHidden reflects only the widget's own hide and not a hidden parent. A control inside a
        // hidden frame therefore still counts as shown.
        QVERIFY2(widget->isHidden() == (state == u"hidden"), qPrintable(expectation));
    } else if (state.startsWith(u"= ")) {
        // A widget that is neither a line edit nor a combo box compares as empty text.
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            text = combo->currentText();
        // Everything after "= " is the expected text, trailing blanks included.
        QCOMPARE(text, state.mid(2));
    } else {
        QFAIL(qPrintable(u"unknown state "_s + expectation));
    }
}

QStringList Lines(const QString& path) { return SettingsFileLines(test::ReadFile(path)); }

}  // namespace

// Each slot builds its own PanelWindow in a fresh QTemporaryDir, so no test sees a file that
// another test saved.
class SettingsPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlIsThere() {
        QTemporaryDir dir;
        PanelWindow w(dir.path());
        // The panel itself carries the name Frame4, which find also matches.
        QCOMPARE(w.panel->objectName(), u"Frame4"_s);
        // Every group box that PanelGroups lists must exist on the panel.
        for (const QString& group : PanelGroups())
            QVERIFY2(w.find<QGroupBox>(group), qPrintable(group));
        const QStringList radios = {u"Option1_0"_s, u"Option1_1"_s, u"Option1_2"_s, u"Option1_3"_s,
                                    u"Option2_0"_s, u"Option2_1"_s, u"Option2_2"_s, u"Option2_3"_s,
                                    u"Option2_4"_s, u"Option2_5"_s, u"Option2_6"_s, u"Option2_7"_s,
                                    u"Option2_8"_s, u"Option2_9"_s, u"Option3_0"_s, u"Option3_1"_s,
                                    u"Option4_0"_s, u"Option4_1"_s};
        for (const QString& name : radios) QVERIFY2(w.find<QRadioButton>(name), qPrintable(name));
        const QStringList boxes = {u"Check1"_s,   u"Check2"_s,   u"Check3"_s,   u"Check4"_s,
                                   u"Check5_0"_s, u"Check5_1"_s, u"Check5_2"_s, u"Check5_3"_s,
                                   u"Check5_4"_s, u"Check7"_s,   u"Check8"_s,   u"Check9"_s,
                                   u"Check11"_s};
        for (const QString& name : boxes) QVERIFY2(w.find<QCheckBox>(name), qPrintable(name));
        const QStringList edits = {u"Text1"_s, u"Text2"_s,  u"Text3"_s,  u"Text5"_s,
                                   u"Text9"_s, u"Text10"_s, u"Text11"_s, u"Text12"_s};
        for (const QString& name : edits) QVERIFY2(w.find<QLineEdit>(name), qPrintable(name));
        const QStringList labels = {u"Label3"_s,    u"Label4"_s,    u"Label6"_s, u"Label7"_s,
                                    u"Label15_0"_s, u"Label15_1"_s, u"Label16"_s};
        for (const QString& name : labels) QVERIFY2(w.find<QLabel>(name), qPrintable(name));
        QVERIFY(w.find<QComboBox>(u"Combo3"_s));
        QVERIFY(w.find<QPushButton>(u"Command4"_s));

        // 11415 × 6375 twips, 360 and 240 twips from the corner of the window.
        QCOMPARE(w.panel->geometry(), QRect(24, 16, 761, 425));
        // The panel and Frame13 are painted 0,192,192 on their own. brandColours checks that the
        // panel keeps this colour after a brand is applied.
        QCOMPARE(w.panel->palette().color(QPalette::Window), QColor(0, 192, 192));
        QCOMPARE(w.find(u"Frame13"_s)->palette().color(QPalette::Window), QColor(0, 192, 192));
    }

    // Every caption the design gives a control of the panel, in both languages.
    void captions_data() {
        QTest::addColumn<int>("language");
        // The -1 row checks the captions the panel is built with, before any language is applied.
        QTest::newRow("design") << -1;
        QTest::newRow("Turkish") << int(kLanguageTurkish);
        QTest::newRow("English") << int(kLanguageEnglish);
    }
    void captions() {
        QFETCH(int, language);
        QTemporaryDir dir;
        PanelWindow w(dir.path());
        // Only the language rows change settings.Language and reapply the captions; the design row
        // keeps what construction set.
        if (language >= 0) {
            w.settings.Language = static_cast<std::int16_t>(language);
            w.panel->ApplyCaptions();
        }
        int checked = 0;
        for (const BilingualCaption& row : CaptionTable()) {
            // Rows naming controls that are not on the panel find nothing and are skipped without
            // being counted.
            QWidget* widget = FindControl(w.panel, row.control);
            if (!widget) continue;
            const QString expected =
                language < 0 ? *DesignCaption(row.control) : *CaptionOf(row.control, language);
            QCOMPARE(WidgetCaption(widget), expected);
            ++checked;
        }
        // Fixed captions must read the same whatever language is set.
        for (const FixedCaption& fixed : FixedCaptions()) {
            if (QWidget* widget = FindControl(w.panel, fixed.control)) {
                QCOMPARE(WidgetCaption(widget), fixed.caption);
                ++checked;
            }
        }
        // The panel's share of both tables (35 and 22 controls); a control missing from the
        // panel shows here.
        QCOMPARE(checked, 57);
    }

    // The panel's rules driven through its controls.
    void rules_data() {
        QTest::addColumn<QStringList>("file");  // lines of the settings file, "n=text"
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");

        // With no changed lines and no steps, this row lists the first-start state. The other rows
        // list only what they change or depend on.
        QTest::newRow("first start")
            << QStringList() << QStringList()
            << QStringList{u"Option2_9 checked"_s, u"Option1_3 checked"_s, u"Option2_0 checked"_s,
                           u"Option2_3 checked"_s, u"Option2_5 checked"_s, u"Option2_7 checked"_s,
                           u"Option3_1 checked"_s, u"Option4_0 checked"_s, u"Option4_1 unchecked"_s,
                           u"Text1 = txt"_s,       u"Combo3 = 02"_s,       u"Text9 = 28"_s,
                           u"Text11 = 1"_s,        u"Check2 checked"_s,    u"Option2_8 hidden"_s,
                           u"Frame6 hidden"_s,     u"Frame17 hidden"_s,    u"Frame18 hidden"_s,
                           u"Frame19 hidden"_s,    u"Frame20 hidden"_s,    u"Frame13 shown"_s,
                           u"Label7 disabled"_s,   u"Text3 disabled"_s,    u"Check9 enabled"_s,
                           u"Check9 unchecked"_s,  u"Text10 enabled"_s};
        QTest::newRow("density ticked")
            << QStringList() << QStringList{u"click Check1"_s}
            << QStringList{u"Check1 checked"_s, u"Label7 enabled"_s, u"Text3 enabled"_s};
        // The change "8= 1 " starts with Check1 ticked, so one click clears it and disables Label7
        // and Text3 again.
        QTest::newRow("density cleared")
            << QStringList{u"8= 1 "_s} << QStringList{u"click Check1"_s}
            << QStringList{u"Check1 unchecked"_s, u"Label7 disabled"_s, u"Text3 disabled"_s};
        QTest::newRow("separator ticked") << QStringList() << QStringList{u"click Check9"_s}
                                          << QStringList{u"Check9 checked"_s, u"Text10 enabled"_s};
        // Clearing Check9 disables Text10 but leaves its loaded text, ",", in place.
        QTest::newRow("separator cleared")
            << QStringList{u"24= 1 "_s, u"25=,"_s} << QStringList{u"click Check9"_s}
            << QStringList{u"Check9 unchecked"_s, u"Text10 disabled"_s, u"Text10 = ,"_s};
        // CsV, typed in mixed case, still counts as csv: Check9 is ticked and locked, and Text10
        // shows ";".
        QTest::newRow("csv typed") << QStringList() << QStringList{u"type Text1 CsV"_s}
                                   << QStringList{u"Check9 checked"_s, u"Check9 disabled"_s,
                                                  u"Text10 = ;"_s, u"Text10 disabled"_s};
        // Leaving csv unlocks Check9 and Text10 again but keeps the tick and the ";" that csv set.
        QTest::newRow("csv then dat")
            << QStringList() << QStringList{u"type Text1 csv"_s, u"type Text1 dat"_s}
            << QStringList{u"Check9 checked"_s, u"Check9 enabled"_s, u"Text10 = ;"_s,
                           u"Text10 enabled"_s};
        // The file loads with the separator off and set to ",", but on open both are overridden
        // because the extension is csv.
        QTest::newRow("csv from the file")
            << QStringList{u"6=csv"_s, u"24= 0 "_s, u"25=,"_s} << QStringList()
            << QStringList{u"Text1 = csv"_s, u"Check9 checked"_s, u"Check9 disabled"_s,
                           u"Text10 = ;"_s};
        // A four-letter extension stays whole in Text1, and Check9 is still disabled, as it is for
        // csv.
        QTest::newRow("long extension shown in full")
            << QStringList{u"6=csvx"_s} << QStringList()
            << QStringList{u"Text1 = csvx"_s, u"Check9 disabled"_s};
        // Option2_4 and Option2_5 form one choice: choosing Option2_4 clears Option2_5 and shows
        // Frame6. Frame10 is shown either way.
        QTest::newRow("double-sided machine")
            << QStringList() << QStringList{u"click Option2_4"_s}
            << QStringList{u"Option2_4 checked"_s, u"Option2_5 unchecked"_s, u"Frame6 shown"_s,
                           u"Frame10 shown"_s};
        QTest::newRow("double-sided machine off")
            << QStringList{u"4= 1 "_s} << QStringList{u"click Option2_5"_s}
            << QStringList{u"Frame6 hidden"_s, u"Frame10 shown"_s};
        // The change "18= 1 " picks the machine that Option2_8 stands for, which is checked yet
        // hidden. Frame6 stays hidden even with "4= 1 ", and Option1_2 is checked.
        QTest::newRow("Nanhao from the file")
            << QStringList{u"18= 1 "_s, u"4= 1 "_s} << QStringList()
            << QStringList{u"Option2_8 checked"_s, u"Option2_8 hidden"_s, u"Option2_9 unchecked"_s,
                           u"Option1_2 checked"_s, u"Frame2 hidden"_s,    u"Frame3 hidden"_s,
                           u"Frame5 hidden"_s,     u"Frame6 hidden"_s,    u"Frame7 hidden"_s,
                           u"Frame8 hidden"_s,     u"Frame10 hidden"_s,   u"Frame12 hidden"_s,
                           u"Frame13 hidden"_s,    u"Frame16 hidden"_s,   u"Frame17 shown"_s,
                           u"Frame18 shown"_s,     u"Frame19 shown"_s,    u"Frame20 shown"_s,
                           u"Frame1 shown"_s,      u"Frame15 shown"_s,    u"Frame21 shown"_s,
                           u"Frame22 shown"_s,     u"Text1 shown"_s,      u"Check11 shown"_s};
        // Clicking Option2_9 from that state brings the frames back and keeps Option1_2 checked.
        QTest::newRow("Nanhao to Sekonic")
            << QStringList{u"18= 1 "_s} << QStringList{u"click Option2_9"_s}
            << QStringList{u"Option2_9 checked"_s, u"Option2_8 hidden"_s, u"Frame2 shown"_s,
                           u"Frame13 shown"_s,     u"Frame16 shown"_s,    u"Frame6 hidden"_s,
                           u"Frame17 hidden"_s,    u"Frame20 hidden"_s,   u"Option1_2 checked"_s};
        // Picking Option1_1 and Option2_1 does not switch the machine, so Frame17 stays hidden.
        QTest::newRow("Sekonic choosing Nanhao's port and speed stays Sekonic")
            << QStringList() << QStringList{u"click Option1_1"_s, u"click Option2_1"_s}
            << QStringList{u"Option1_1 checked"_s, u"Option1_3 unchecked"_s, u"Option2_1 checked"_s,
                           u"Option2_0 unchecked"_s, u"Frame17 hidden"_s};
        // A language number that matches neither button leaves both unchecked.
        QTest::newRow("unknown language")
            << QStringList{u"27= 2 "_s} << QStringList()
            << QStringList{u"Option4_0 unchecked"_s, u"Option4_1 unchecked"_s};
        QTest::newRow("language chosen")
            << QStringList{u"27= 2 "_s} << QStringList{u"click Option4_1"_s}
            << QStringList{u"Option4_1 checked"_s, u"Option4_0 unchecked"_s};
        // "1= 7 " and "22= 5 " match no button, so Option1_3 and Option3_1 are checked, as on a
        // first start.
        QTest::newRow("a number outside the choices")
            << QStringList{u"1= 7 "_s, u"22= 5 "_s} << QStringList()
            << QStringList{u"Option1_3 checked"_s, u"Option3_1 checked"_s};
    }
    void rules() {
        QFETCH(QStringList, file);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        PanelWindow w(dir.path(), file);
        for (const QString& step : steps) {
            Operate(w, step);
            // Stops at the first failing step, since any expectations after it would only repeat
            // that failure.
            if (QTest::currentTestFailed()) return;
        }
        for (const QString& expectation : expected) {
            Expect(w, expectation);
            if (QTest::currentTestFailed()) return;
        }
    }

    void openAppliesTheRules() {
        QTemporaryDir dir;
        PanelWindow w(dir.path());
        // Command4 also saves through PanelWindow's handler, but only the hiding matters here.
        QTest::mouseClick(w.find<QPushButton>(u"Command4"_s), Qt::LeftButton);
        QVERIFY(w.panel->isHidden());
        // Values changed behind the panel's back, as the language button or a load would.
        w.model.densityCheck = true;
        w.model.extension = u"CSV"_s;
        // The panel is moved away so that the next check shows Open placing it back at 24,16.
        w.panel->move(0, 0);
        w.panel->Open();
        QVERIFY(w.panel->isVisible());
        QCOMPARE(w.panel->pos(), QPoint(24, 16));
        // Open reapplies the rules from the model. The density tick enables Text3, and the
        // upper-case extension CSV still locks Check9 ticked with ";".
        Expect(w, u"Text3 enabled"_s);
        Expect(w, u"Check9 disabled"_s);
        Expect(w, u"Check9 checked"_s);
        Expect(w, u"Text10 = ;"_s);
    }

    // "Tamam" saves what the operator set on the panel; a fresh start shows it again.
    void saveRoundTrip_data() {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");     // expected lines of the file, "n=text"
        QTest::addColumn<QStringList>("reloaded");  // states after a new start

        // Numbers are saved with a blank on each side, as in " 3 ". Text lines such as the
        // extension, "02" and "28" are saved exactly as shown.
        QTest::newRow("first start")
            << QStringList() << QStringList()
            << QStringList{u"1= 3 "_s, u"6=txt"_s, u"10= 1 "_s, u"11= 1000 "_s, u"20=02"_s,
                           u"23=28"_s, u"26=1"_s,  u"27= 0 "_s, u"31=0"_s}
            << QStringList{u"Text1 = txt"_s, u"Check2 checked"_s, u"Option4_0 checked"_s};
        QTest::newRow("port and speed")
            << QStringList()
            << QStringList{u"click Option1_0"_s, u"click Option2_1"_s, u"click Option2_2"_s}
            << QStringList{u"1= 0 "_s, u"2= 1 "_s, u"3= 1 "_s}
            << QStringList{u"Option1_0 checked"_s, u"Option2_1 checked"_s, u"Option2_2 checked"_s};
        // A one-digit wait time is saved with a leading zero, so 5 becomes "05".
        QTest::newRow("wait time padded") << QStringList() << QStringList{u"type Text2 5"_s}
                                          << QStringList{u"7=05"_s} << QStringList{u"Text2 = 05"_s};
        // An emptied wait time is saved as "00".
        QTest::newRow("wait time empty") << QStringList{u"7=12"_s} << QStringList{u"type Text2 "_s}
                                         << QStringList{u"7=00"_s} << QStringList{u"Text2 = 00"_s};
        // A one-digit reading line is padded on the right instead, so 7 becomes "7 ", and the box
        // shows that blank after a reload.
        QTest::newRow("reading line padded")
            << QStringList() << QStringList{u"type Text9 7"_s} << QStringList{u"23=7 "_s}
            << QStringList{u"Text9 = 7 "_s};
        // Choosing Option2_6 and then turning Option2_5 back on saves both lines as 0, and
        // Option2_7 is what reloads.
        QTest::newRow("double-sided sheet needs the machine")
            << QStringList()
            << QStringList{u"click Option2_4"_s, u"click Option2_6"_s, u"click Option2_5"_s}
            << QStringList{u"4= 0 "_s, u"5= 0 "_s}
            << QStringList{u"Option2_5 checked"_s, u"Option2_7 checked"_s, u"Frame6 hidden"_s};
        QTest::newRow("double-sided sheet")
            << QStringList() << QStringList{u"click Option2_4"_s, u"click Option2_6"_s}
            << QStringList{u"4= 1 "_s, u"5= 1 "_s}
            << QStringList{u"Option2_4 checked"_s, u"Option2_6 checked"_s, u"Frame6 shown"_s};
        QTest::newRow("density and limit")
            << QStringList() << QStringList{u"click Check1"_s, u"type Text3 180"_s}
            << QStringList{u"8= 1 "_s, u"9=180"_s}
            << QStringList{u"Check1 checked"_s, u"Text3 = 180"_s, u"Text3 enabled"_s};
        QTest::newRow("boxes") << QStringList()
                               << QStringList{u"click Check2"_s, u"click Check3"_s,
                                              u"click Check4"_s, u"click Check7"_s,
                                              u"click Check11"_s}
                               << QStringList{u"10= 0 "_s, u"12= 1 "_s, u"13= 1 "_s, u"19= 1 "_s,
                                              u"33= 1 "_s}
                               << QStringList{u"Check2 unchecked"_s, u"Check3 checked"_s,
                                              u"Check4 checked"_s, u"Check7 checked"_s,
                                              u"Check11 checked"_s};
        QTest::newRow("imprint") << QStringList()
                                 << QStringList{u"type Text5 12"_s,  u"type Text12 OKUNDU 1"_s,
                                                u"click Check5_0"_s, u"click Check5_1"_s,
                                                u"click Check5_2"_s, u"click Check5_3"_s,
                                                u"click Check5_4"_s}
                                 << QStringList{u"14=12"_s,      u"15= 1 "_s, u"16= 1 "_s,
                                                u"17= 1 "_s,     u"28= 1 "_s, u"29= 1 "_s,
                                                u"30=OKUNDU 1"_s}
                                 << QStringList{u"Text5 = 12"_s, u"Text12 = OKUNDU 1"_s,
                                                u"Check5_0 checked"_s, u"Check5_2 checked"_s,
                                                u"Check5_4 checked"_s};
        QTest::newRow("separator")
            << QStringList() << QStringList{u"click Check9"_s, u"type Text10 |"_s}
            << QStringList{u"24= 1 "_s, u"25=|"_s}
            << QStringList{u"Check9 checked"_s, u"Text10 = |"_s, u"Text10 enabled"_s};
        // Typing csv alone is enough to save the separator as on and set to ";".
        QTest::newRow("csv") << QStringList() << QStringList{u"type Text1 csv"_s}
                             << QStringList{u"6=csv"_s, u"24= 1 "_s, u"25=;"_s}
                             << QStringList{u"Text1 = csv"_s, u"Check9 disabled"_s,
                                            u"Text10 = ;"_s};
        // Turkish letters come through typing, saving and reloading unchanged.
        QTest::newRow("Turkish letters")
            << QStringList() << QStringList{u"type Text12 ÇĞİÖŞÜ"_s, u"type Text11 2"_s}
            << QStringList{u"30=ÇĞİÖŞÜ"_s, u"26=2"_s}
            << QStringList{u"Text12 = ÇĞİÖŞÜ"_s, u"Text11 = 2"_s};
        QTest::newRow("English") << QStringList() << QStringList{u"click Option4_1"_s}
                                 << QStringList{u"27= 1 "_s} << QStringList{u"Option4_1 checked"_s};
        // A language number outside the choices is saved as 0, although neither button showed it.
        QTest::newRow("unknown language saved as Turkish")
            << QStringList{u"27= 2 "_s} << QStringList() << QStringList{u"27= 0 "_s}
            << QStringList();
        QTest::newRow("star setting")
            << QStringList{u"18= 1 "_s} << QStringList{u"star 04"_s}
            << QStringList{u"20=04"_s, u"18= 1 "_s} << QStringList{u"Combo3 = 04"_s};
        QTest::newRow("Nanhao speed")
            << QStringList{u"18= 1 "_s}
            << QStringList{u"click Option3_0"_s, u"click Check8"_s, u"type Text9 30"_s}
            << QStringList{u"22= 0 "_s, u"21= 1 "_s, u"23=30"_s}
            << QStringList{u"Option3_0 checked"_s, u"Check8 checked"_s, u"Text9 = 30"_s};
        // Leaving the "18= 1 " machine saves that line as 0 and keeps the port at 2, the Option1_2
        // that the machine had checked.
        QTest::newRow("Nanhao to Sekonic")
            << QStringList{u"18= 1 "_s} << QStringList{u"click Option2_9"_s}
            << QStringList{u"18= 0 "_s, u"1= 2 "_s}
            << QStringList{u"Option2_9 checked"_s, u"Frame17 hidden"_s, u"Frame13 shown"_s};
        QTest::newRow("reserved number kept") << QStringList{u"11= 9000 "_s} << QStringList()
                                              << QStringList{u"11= 1000 "_s} << QStringList();
    }
    void saveRoundTrip() {
        QFETCH(QStringList, file);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, reloaded);
        // One folder serves both the first window and the reload.
        QTemporaryDir dir;
        {
            // The inner block destroys this window before the file is read and a second window is
            // built from it.
            PanelWindow w(dir.path(), file);
            QSignalSpy saves(w.panel, &SettingsPanel::saveRequested);
            for (const QString& step : steps) {
                Operate(w, step);
                if (QTest::currentTestFailed()) return;
            }
            Operate(w, u"ok"_s);
            // One "ok" must raise saveRequested exactly once.
            QCOMPARE(saves.size(), 1);
            QCOMPARE(w.saveError, QString());
            QVERIFY(w.panel->isHidden());
            // What saving changed on the panel is what the panel shows afterwards.
            w.panel->Open();
            for (const QString& expectation : reloaded) {
                Expect(w, expectation);
                if (QTest::currentTestFailed()) return;
            }
        }
        // Every saved file has kSettingsFieldCount lines. Only the listed lines are compared, each
        // looked up by its 1-based number.
        const QStringList saved = Lines(SettingsFilePath(dir.path()));
        QCOMPARE(saved.size(), kSettingsFieldCount);
        for (const QString& line : lines) {
            const qsizetype eq = line.indexOf(u'=');
            QCOMPARE(saved[line.left(eq).toInt() - 1], line.mid(eq + 1));
        }
        // writeFile false loads the file just saved instead of overwriting it with first-start
        // lines.
        PanelWindow again(dir.path(), {}, false);
        for (const QString& expectation : reloaded) {
            Expect(again, expectation);
            if (QTest::currentTestFailed()) return;
        }
    }

    void brandColours_data() {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Sekonic") << QStringList() << QColor(0, 0, 192);
        QTest::newRow("Nanhao") << QStringList{u"18= 1 "_s} << QColor(0, 64, 0);
    }
    void brandColours() {
        QFETCH(QStringList, file);
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        PanelWindow w(dir.path(), file);
        // Controls with these names are added to the window outside the panel, with Check6 inside
        // a Frame14 group box, so the test sees which names ApplyBrandColours paints.
        const QStringList painted = {u"Label2_0"_s, u"Label2_1"_s, u"Label2_2"_s,
                                     u"Label2_3"_s, u"Label5"_s,   u"Label12"_s,
                                     u"Label13"_s,  u"Label14"_s,  u"Check6"_s};
        auto* frame14 = new QGroupBox(&w.window);
        frame14->setObjectName(u"Frame14"_s);
        for (const QString& name : painted) {
            QWidget* widget = name == u"Check6" ? static_cast<QWidget*>(new QCheckBox(frame14))
                                                : new QLabel(&w.window);
            widget->setObjectName(name);
        }
        // Label9 has a name outside that list and must stay unpainted.
        auto* other = new QLabel(&w.window);
        other->setObjectName(u"Label9"_s);

        // The colour follows the model: the default model gives 0,0,192, and the change "18= 1 "
        // gives 0,64,0.
        ApplyBrandColours(&w.window, w.model);
        QCOMPARE(w.window.palette().color(QPalette::Window), colour);
        QVERIFY(w.window.autoFillBackground());
        for (const QString& name : painted + QStringList{u"Frame14"_s}) {
            QWidget* widget = w.window.findChild<QWidget*>(name);
            QCOMPARE(widget->palette().color(QPalette::Window), colour);
            QVERIFY2(widget->autoFillBackground(), qPrintable(name));
        }
        QVERIFY(!other->autoFillBackground());
        // The panel keeps its own colour over any brand.
        QCOMPARE(w.panel->palette().color(QPalette::Window), QColor(0, 192, 192));
    }
};

QTEST_MAIN(SettingsPanelTest)
#include "test_settings_panel.moc"
