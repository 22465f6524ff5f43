// The settings panel as the operator meets it on the main window: opened by mouse or access
// key, clicked and tabbed through, confirmed by keyboard or mouse, with what is visible,
// enabled and focused checked after each step.
#include "gui/main_window.h"
#include "gui/settings_panel.h"
#include "settings/settings_file.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Qt's switch for access keys, public but declared only in its documentation.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool enable);

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

struct Window {
    QTemporaryDir dir;
    test::ScriptedOperator op;
    std::unique_ptr<MainWindow> window;

    Window() {
        test::WriteFile(QDir(dir.path()).filePath(u"EXAM.fmt"_s),
                        test::ReadFile(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt")));
        WindowOptions options;
        options.home = dir.path();
        options.stack = QDir(dir.path()).filePath(u"hopper"_s);
        options.op = &op;
        options.webPages = false;
        window = std::make_unique<MainWindow>(options);
        window->show();
    }
    template <typename T = QWidget>
    T* get(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QWidget* panel() const { return get(u"Frame4"_s); }
    bool panelShown() const { return panel()->isVisibleTo(window.get()); }
    bool focusInPanel() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && panel()->isAncestorOf(focus);
    }
    QStringList SettingsLines() const {
        return SettingsFileLines(test::ReadFile(QDir(dir.path()).filePath(u"sekonic.ini"_s)));
    }
    // The main window's commands and the layout list, enabled or not, in one word.
    QString Commands() const {
        QString word;
        for (const QString& name : {u"Command1"_s, u"Command12"_s, u"Command3"_s, u"Command2"_s,
                                    u"Combo1"_s, u"Text13"_s})
            word += get(name)->isEnabled() ? u'1' : u'0';
        return word;
    }
};

enum class Opening { MouseOnSettings, AltA, AltAFromStopAfterBox, LanguageButton };

// An access key presses its button the way a click does, after a short animation.
void Open(Window& w, Opening how) {
    switch (how) {
        case Opening::MouseOnSettings:
            QTest::mouseClick(w.get(u"Command3"_s), Qt::LeftButton);
            break;
        case Opening::AltAFromStopAfterBox:
            w.get(u"Text13"_s)->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(w.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(w.panelShown());
            break;
        case Opening::AltA:
            QTest::keyClick(w.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(w.panelShown());
            break;
        case Opening::LanguageButton:
            QTest::mouseClick(w.get(u"Command13"_s), Qt::LeftButton);
            break;
    }
}

// Commands word when the window is idle and when the panel has locked it.
const QString kIdle = u"101111"_s;
const QString kLocked = u"000000"_s;

}  // namespace

Q_DECLARE_METATYPE(Opening)

class TestWindowPanelUse : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Access keys, as a desktop session has them; the offscreen platform leaves them off.
        qt_set_sequence_auto_mnemonic(true);
    }

    void openingGivesThePanelTheFocus_data() {
        QTest::addColumn<Opening>("how");
        QTest::newRow("mouse on Ayarlar") << Opening::MouseOnSettings;
        QTest::newRow("Alt+A") << Opening::AltA;
        QTest::newRow("Alt+A from the stop-after box") << Opening::AltAFromStopAfterBox;
        QTest::newRow("language button") << Opening::LanguageButton;
    }

    // Keys typed on the open panel reach the panel, never the stop-after box it covers.
    void openingGivesThePanelTheFocus() {
        QFETCH(Opening, how);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QCOMPARE(w.Commands(), kIdle);
        Open(w, how);
        QVERIFY(w.panelShown());
        QVERIFY(w.focusInPanel());
        QCOMPARE(w.Commands(), kLocked);

        QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
        QCOMPARE(w.get<QLineEdit>(u"Text13"_s)->text(), u"0"_s);
        QVERIFY(w.panelShown());
    }

    void clickingAnOptionKeepsThePanelOpen_data() {
        QTest::addColumn<Opening>("how");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("otherOption");
        QTest::newRow("Yok, opened from the stop-after box")
            << Opening::AltAFromStopAfterBox << u"Option2_2"_s << u"Option2_3"_s;
        QTest::newRow("English, opened by mouse")
            << Opening::MouseOnSettings << u"Option4_1"_s << u"Option4_0"_s;
        QTest::newRow("Com2, opened by Alt+A") << Opening::AltA << u"Option1_1"_s << u"Option1_3"_s;
    }

    // The reported fault: a click on an option made the panel vanish, unapplied, with the
    // commands still locked.
    void clickingAnOptionKeepsThePanelOpen() {
        QFETCH(Opening, how);
        QFETCH(QString, option);
        QFETCH(QString, otherOption);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        Open(w, how);
        QTest::mouseClick(w.get(option), Qt::LeftButton);
        QVERIFY(w.panelShown());
        QVERIFY(w.get<QRadioButton>(option)->isChecked());
        QVERIFY(!w.get<QRadioButton>(otherOption)->isChecked());
        QTest::mouseClick(w.get(otherOption), Qt::LeftButton);
        QVERIFY(w.get<QRadioButton>(otherOption)->isChecked());
        QTest::mouseClick(w.get(option), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.panelShown());
        QVERIFY(w.focusInPanel());
        QCOMPARE(w.Commands(), kLocked);

        QTest::mouseClick(w.get(u"Command4"_s), Qt::LeftButton);
        QVERIFY(!w.panelShown());
        QCOMPARE(w.Commands(), kIdle);
        QCOMPARE(QApplication::focusWidget(), w.get<QComboBox>(u"Combo1"_s));
        QVERIFY(w.get<QRadioButton>(option)->isChecked());
    }

    void tabGoesRoundThePanel_data() {
        QTest::addColumn<bool>("forward");
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
    }

    // Every stop of the panel once, in order, and round to the first again; the focus never
    // leaves the panel for the covered window.
    void tabGoesRoundThePanel() {
        QFETCH(bool, forward);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        Open(w, Opening::AltA);
        const QList<QWidget*> stops = w.window->settingsPanel().TabStops();
        QVERIFY(stops.size() >= 10);
        QVERIFY(stops.contains(w.get(u"Command4"_s)));
        QVERIFY(stops.contains(w.get(u"Text1"_s)));
        // Of a group of options, the selected one: "USB 731" is the first start's port.
        QVERIFY(stops.contains(w.get(u"Option1_3"_s)));
        QVERIFY(!stops.contains(w.get(u"Option1_0"_s)));
        QCOMPARE(QApplication::focusWidget(), stops.first());

        QList<QWidget*> visited;
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(w.focusInPanel());
            visited.append(stops.contains(focus) ? focus : focus->parentWidget());
        }
        QCOMPARE(visited.last(), stops.first());
        QList<QWidget*> expected = stops;
        if (forward) {
            expected.append(expected.takeFirst());
        } else {
            std::reverse(expected.begin(), expected.end());
        }
        QCOMPARE(visited, expected);
        QVERIFY(w.panelShown());
    }

    void confirmingByKeyboardSavesAndUnlocks_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space on Tamam") << int(Qt::Key_Space);
        QTest::newRow("Enter on Tamam") << int(Qt::Key_Return);
    }

    // The whole round by keyboard: a stop-after number typed, the panel opened by its access
    // key, an option chosen with the arrows, Tamam reached by Shift+Tab and pressed.
    void confirmingByKeyboardSavesAndUnlocks() {
        QFETCH(int, key);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        auto* stopAfter = w.get<QLineEdit>(u"Text13"_s);
        stopAfter->setFocus(Qt::MouseFocusReason);
        stopAfter->selectAll();
        QTest::keyClicks(stopAfter, u"7"_s);
        QTest::keyClick(w.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(w.panelShown());
        QCOMPARE(w.SettingsLines().value(30).trimmed(), u"7"_s);

        // Shift+Tab from the first stop reaches the last one: Tamam.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        auto* ok = w.get<QPushButton>(u"Command4"_s);
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key(key));
        QVERIFY(!w.panelShown());
        QCOMPARE(w.Commands(), kIdle);
        QCOMPARE(w.window->settings().StopAfterSheets, std::int16_t(7));
        QCOMPARE(w.SettingsLines().size(), kSettingsFieldCount);
        QCOMPARE(w.op.unexpected, 0);

        // Open and confirm again: the window is as usable as at start.
        QTest::keyClick(w.window->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(w.panelShown());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(w.Commands(), kIdle);
    }

    void stopAfterBoxTakesDigitsOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        QTest::newRow("digits") << u"250"_s << u"250"_s << 250;
        QTest::newRow("letters and signs dropped") << u"-1a2+"_s << u"12"_s << 12;
        QTest::newRow("a fourth digit refused") << u"9999"_s << u"999"_s << 999;
        QTest::newRow("blank and dot refused") << u" 4.5"_s << u"45"_s << 45;
        QTest::newRow("nothing") << u"xyz"_s << QString() << 0;
    }

    void stopAfterBoxTakesDigitsOnly() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        auto* stopAfter = w.get<QLineEdit>(u"Text13"_s);
        stopAfter->setFocus(Qt::MouseFocusReason);
        stopAfter->selectAll();
        QTest::keyClick(stopAfter, Qt::Key_Delete);
        QTest::keyClicks(stopAfter, typed);
        QCOMPARE(stopAfter->text(), shown);
        // Leaving the box by Tab saves.
        QTest::keyClick(stopAfter, Qt::Key_Tab);
        QCOMPARE(w.window->settings().StopAfterSheets, std::int16_t(saved));
        QCOMPARE(w.SettingsLines().value(30).trimmed(), shown);
        QCOMPARE(w.Commands(), kIdle);
    }
};

QTEST_MAIN(TestWindowPanelUse)
#include "test_window_panel_use.moc"
