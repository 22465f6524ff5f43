// A layout with errors in the window: shown as faulty in the layout list as soon as it is
// typed in, and refused by "Oku" with the errors, before the data file is opened.
#include "gui/main_window.h"
#include "gui/open_file_dialog.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

// Gives every test a fresh temporary program folder. It holds the example settings and layout,
// plus three small layouts written byte for byte whose faults the data rows name.
struct Home {
    Home() {
        QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/sekonic.ini"), path(u"sekonic.ini"_s));
        QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"), path(u"SINAV.fmt"_s));
        test::WriteFile(path(u"BOZUK.fmt"_s),
                        "10=48=9==*= =\r\n03=01=01=05=0=Y=ABCDE=Y=S1=S1=\r\n");
        test::WriteFile(path(u"BOS.fmt"_s), "10=48=9==*= =\r\n");
        test::WriteFile(path(u"UYARI.fmt"_s), "10=48=9==*= =\r\n03=03=01=05=0=Y=ABCD=Y=S1=S1=\r\n");
    }
    // Joins a name onto the temporary folder; the folder is removed when Home goes out of scope.
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

}  // namespace

class TestGuiLayoutFaults : public QObject {
    Q_OBJECT

  private slots:
    void faultyLayoutIsShownAndRefused_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("fault");  // empty: usable
        QTest::newRow("error") << u"BOZUK"_s
                               << u"hata: alan 1 (S1): Son çizgisi ilk çizgisinden önce geliyor."_s;
        QTest::newRow("no field") << u"BOS"_s << u"form dosyasında hiç alan yok"_s;
        QTest::newRow("warnings only") << u"UYARI"_s << QString();
        QTest::newRow("example") << u"SINAV"_s << QString();
    }
    // For each row, a name typed into the layout list must mark the list as faulty and show the
    // fault, or neither, before anything is read. For faulty names, Read must ask one question
    // carrying the fault and leave no data file.
    void faultyLayoutIsShownAndRefused() {
        QFETCH(QString, layout);
        QFETCH(QString, fault);
        Home home;
        test::ScriptedOperator op;
        WindowOptions options;
        options.home = home.dir.path();
        options.stack = home.path(u"hopper"_s);
        options.op = &op;
        options.webPages = false;
        MainWindow window(options);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* list = window.findChild<QComboBox*>(u"Combo1"_s);
        // Cleared first so the typed name replaces the list's current text instead of being added
        // to it.
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), layout);
        QCOMPARE(list->currentText(), layout);
        // The faulty flag, the red text and the tooltip with the fault all follow from the typed
        // name alone.
        QCOMPARE(list->property("layoutFaulty").toBool(), !fault.isEmpty());
        QCOMPARE(list->palette().color(QPalette::Text) == QColor(Qt::red), !fault.isEmpty());
        QVERIFY2(fault.isEmpty() ? list->toolTip().isEmpty() : list->toolTip().contains(fault),
                 qPrintable(list->toolTip()));
        // Usable layouts end the test here; the rest applies to faulty ones only.
        if (fault.isEmpty()) return;

        // Another layout chosen: the list is plain again.
        list->lineEdit()->clear();
        // Typing a usable name and then the faulty one again checks that the faulty state is
        // cleared and set afresh per name.
        QTest::keyClicks(list->lineEdit(), u"SINAV"_s);
        QVERIFY(!list->property("layoutFaulty").toBool());
        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), layout);

        // The chooser answers "out" without an extension. The absence of out.dat below shows the
        // refusal came before the data file was opened.
        window.openFileDialog().SetChooser(
            [&home](QWidget*, const OpenFileDialog::Request&) { return home.path(u"out"_s); });
        QTest::mouseClick(window.findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        QCOMPARE(op.asked.size(), 1);
        QVERIFY2(op.asked.first().text.contains(fault), qPrintable(op.asked.first().text));
        QVERIFY(!QFile::exists(home.path(u"out.dat"_s)));
        // Read stays usable after the refusal, so the operator can pick another layout.
        QVERIFY(window.findChild<QPushButton*>(u"Command1"_s)->isEnabled());
    }
};

QTEST_MAIN(TestGuiLayoutFaults)
#include "test_gui_layout_faults.moc"
