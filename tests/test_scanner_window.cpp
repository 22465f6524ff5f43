// The scanner as the window's reader: the choice file beside sekonic.ini, the dialog that
// offers what SANE finds, and the window reading with what was chosen.
#include "gui/main_window.h"
#include "gui/scanner_dialog.h"
#include "scanner/sane_session.h"
#include "scanner/scanner_choice.h"
#include "support/sane_test_config.h"
#include "support/sane_test_exit.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;
using varmok::test::ReadFile;
using varmok::test::WriteFile;

namespace {

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Runs `act` on the scanner dialog once it is up.
void WhenDialog(const std::function<void(ScannerDialog*)>& act) {
    QTimer::singleShot(10, [act] {
        auto* dialog = qobject_cast<ScannerDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenDialog(act);
            return;
        }
        act(dialog);
    });
}

}  // namespace

class TestScannerWindow : public QObject {
    Q_OBJECT

    test::SaneTestConfig config_;

  private slots:
    void choiceFileIsReadAndRefused_data();
    void choiceFileIsReadAndRefused();
    void dialogOffersWhatTheDeviceHas();
    void dialogSpeaksTheWindowsLanguage();
    void windowReadsWithTheChosenScanner();
};

void TestScannerWindow::choiceFileIsReadAndRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("duplex");
    QTest::newRow("written by the window")
        << FormatScannerChoice({u"fujitsu:fi-7160:1"_s, u"ADF Duplex"_s, 300, false}) << QString()
        << u"fujitsu:fi-7160:1"_s << 300 << false;
    QTest::newRow("comments and defaults")
        << QByteArray("# chosen\ndevice = test:0\n") << QString() << u"test:0"_s << 200 << true;
    QTest::newRow("unknown key") << QByteArray("device=test:0\ncolour=1\n")
                                 << u"F, line 2: unknown key colour"_s << QString() << 0 << false;
    QTest::newRow("resolution out of range")
        << QByteArray("resolution=5000\n") << u"F, line 1: a resolution of 50 to 1200 dpi"_s
        << QString() << 0 << false;
    QTest::newRow("duplex not a flag")
        << QByteArray("\nduplex=yes\n") << u"F, line 2: duplex is 0 or 1"_s << QString() << 0
        << false;
    QTest::newRow("no equals sign")
        << QByteArray("test:0\n") << u"F, line 1: not key=value"_s << QString() << 0 << false;
}

void TestScannerWindow::choiceFileIsReadAndRefused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QFETCH(QString, device);
    QFETCH(int, resolution);
    QFETCH(bool, duplex);
    const ScannerChoiceResult result = ParseScannerChoice(text, u"F"_s);
    QCOMPARE(result.error, error);
    if (!error.isEmpty()) return;
    QCOMPARE(result.choice.device, device);
    QCOMPARE(result.choice.resolution, resolution);
    QCOMPARE(result.choice.duplex, duplex);
    // What is read writes back to what reads the same.
    QCOMPARE(ParseScannerChoice(FormatScannerChoice(result.choice), u"F"_s).choice, result.choice);
}

void TestScannerWindow::dialogOffersWhatTheDeviceHas() {
    QList<ScannerDevice> devices;
    QString error;
    QVERIFY(ListScanners(devices, error));
    ScannerDialog dialog(devices, {u"test:0"_s, QString(), 200, true}, true, DescribeScanner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Items(dialog.deviceBox()),
             (QStringList{u"No scanner: the mark reader"_s, u"Noname PNM file reader (pnm:0)"_s,
                          u"Noname PNM file reader (pnm:1)"_s, u"Noname frontend-tester (test:0)"_s,
                          u"Noname frontend-tester (test:1)"_s}));
    QCOMPARE(dialog.deviceBox()->currentIndex(), 3);
    QCOMPARE(Items(dialog.sourceBox()),
             (QStringList{u"Feeder (automatic)"_s, u"Flatbed"_s, u"Automatic Document Feeder"_s}));
    QCOMPARE(Items(dialog.resolutionBox()),
             (QStringList{u"100"_s, u"150"_s, u"200"_s, u"300"_s, u"400"_s, u"600"_s}));
    QCOMPARE(dialog.resolutionBox()->currentText(), u"200"_s);
    // The tester has no duplex.
    QVERIFY(!dialog.duplexBox()->isEnabled());

    // The operator picks the flatbed at 300 dpi with the keyboard.
    dialog.sourceBox()->setFocus();
    QTest::keyClick(dialog.sourceBox(), Qt::Key_Down);
    dialog.resolutionBox()->setFocus();
    QTest::keyClick(dialog.resolutionBox(), Qt::Key_Down);
    QCOMPARE(dialog.choice(), (ScannerChoice{u"test:0"_s, u"Flatbed"_s, 300, false}));

    // The image-file scanner offers one source and its own list of resolutions.
    dialog.deviceBox()->setFocus();
    QTest::keyClick(dialog.deviceBox(), Qt::Key_Up);
    QTest::keyClick(dialog.deviceBox(), Qt::Key_Up);
    QCOMPARE(dialog.choice().device, u"pnm:0"_s);
    QCOMPARE(Items(dialog.sourceBox()), QStringList{u"Feeder (automatic)"_s});
    QVERIFY(Items(dialog.resolutionBox()).contains(u"300"_s));
    QCOMPARE(dialog.choice().resolution, 300);
}

// The dialog in Turkish, as the window shows it by default: its own words and why a device
// chosen before cannot be opened now.
void TestScannerWindow::dialogSpeaksTheWindowsLanguage() {
    QList<ScannerDevice> devices;
    QString error;
    QVERIFY(ListScanners(devices, error));
    ScannerDialog dialog(devices, {u"test:9"_s, QString(), 300, true}, false, DescribeScanner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), u"Tarayıcı"_s);
    QCOMPARE(dialog.deviceBox()->itemText(0), u"Tarayıcı yok: optik okuyucu"_s);
    QCOMPARE(dialog.deviceBox()->currentText(), u"test:9"_s);
    QCOMPARE(Items(dialog.sourceBox()), QStringList{u"Besleyici (kendiliğinden)"_s});
    QCOMPARE(dialog.duplexBox()->text(), u"İki yüz birden (dupleks)"_s);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label != dialog.problemLabel()) labels << label->text();
    labels.sort();
    QCOMPARE(labels, (QStringList{u"Aygıt"_s, u"Kaynak"_s, u"Çözünürlük (dpi)"_s}));
    QCOMPARE(dialog.problemLabel()->text(), u"test:9 tarayıcısı açılamıyor: Geçersiz değer"_s);
    // Going to a device that opens clears the problem.
    dialog.deviceBox()->setCurrentIndex(int(dialog.deviceBox()->findData(u"test:0"_s)));
    QCOMPARE(dialog.problemLabel()->text(), QString());
    QCOMPARE(dialog.sourceBox()->itemText(0), u"Besleyici (kendiliğinden)"_s);
    QCOMPARE(dialog.sourceBox()->count(), 3);
}

void TestScannerWindow::windowReadsWithTheChosenScanner() {
    QTemporaryDir home;
    const QString exam = QStringLiteral(VARMOK_EXAMPLES "/exam");
    QVERIFY(QFile::copy(exam + u"/SINAV.fmt"_s, home.filePath(u"SINAV.fmt"_s)));
    QVERIFY(QFile::copy(exam + u"/sekonic.ini"_s, home.filePath(u"sekonic.ini"_s)));
    const QByteArray settings = ReadFile(home.filePath(u"sekonic.ini"_s));
    QVERIFY(SaveScannerChoice(ScannerChoicePath(home.path()), {u"test:0"_s, QString(), 200, true})
                .isEmpty());
    test::ScriptedOperator op;
    WindowOptions options;
    options.home = home.path();
    options.stack = home.filePath(u"hopper"_s);
    options.op = &op;
    options.webPages = false;
    MainWindow window(options);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* model = window.findChild<QLabel*>(u"Label12"_s);
    QVERIFY(model);
    // The model name under the layout list is the scanner's.
    QTRY_COMPARE(model->text(), u"frontend-tester"_s);

    // A click on it offers the scanners; the operator goes back to the mark reader.
    WhenDialog([](ScannerDialog* dialog) {
        QCOMPARE(dialog->choice().device, u"test:0"_s);
        dialog->deviceBox()->setCurrentIndex(0);
        dialog->accept();
    });
    QTest::mouseClick(model, Qt::LeftButton);
    QTRY_COMPARE(model->text(), u"SIMULATOR"_s);
    QCOMPARE(LoadScannerChoice(ScannerChoicePath(home.path())).choice.device, QString());
    // The scanner's choice has a file of its own: the settings file is as it was.
    QCOMPARE(ReadFile(home.filePath(u"sekonic.ini"_s)), settings);
    QCOMPARE(op.unexpected, 0);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestScannerWindow test;
    varmok::test::EndWithoutLibraryDestructors(QTest::qExec(&test, argc, argv));
}
#include "test_scanner_window.moc"
