// "Sonuçlar" on the main window: opened by a click, scores a data file for a chosen key, shows
// the students, the questions and the histogram, and writes the files.
#include "gui/answer_sheet_model.h"
#include "gui/answer_sheet_window.h"
#include "gui/histogram_view.h"
#include "gui/main_window.h"
#include "gui/results_window.h"
#include "gui/score_table_model.h"
#include "layout/codepage.h"
#include "support/scripted_operator.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

// VARMOK_EXAMPLES is a string literal supplied by the build. Its exam folder holds the layout,
// key, settings and record values used below.
const QString kExamples = QStringLiteral(VARMOK_EXAMPLES);

// QFile::copy does not overwrite an existing destination, which is why every caller copies into a
// fresh temporary folder.
bool Copy(const QString& from, const QString& to) { return QFile::copy(from, to); }

// The example's thirty records as a run writes them.
bool WriteExampleData(const QString& path) {
    // values.txt is read as UTF-8, and each line is re-encoded with TextToAnsi and ended with
    // CRLF. Empty lines are dropped, so a trailing newline adds no empty record.
    QFile values(kExamples + u"/exam/values.txt"_s);
    if (!values.open(QIODevice::ReadOnly)) return false;
    QByteArray data;
    for (const QString& line : QString::fromUtf8(values.readAll()).split(u'\n'))
        if (!line.isEmpty()) data += TextToAnsi(line) + "\r\n";
    QFile out(path);
    // Returns false when the output cannot be opened or fewer bytes are written than the data
    // holds.
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size();
}

void Click(QWidget* widget) {
    // QVERIFY inside a helper returns only from the helper. The test is still marked as failed,
    // but the caller goes on to its next statement.
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    // The click lands at the widget's centre, in the widget's own coordinates.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The results window's controls, by their names in its form.
struct Controls {
    // Each pointer is null when no child of that object name exists. Click checks for null, but
    // direct uses such as ui.Message->text() do not.
    explicit Controls(QWidget* w)
        : LayoutEdit(w->findChild<QLineEdit*>(u"LayoutEdit"_s)),
          DataEdit(w->findChild<QLineEdit*>(u"DataEdit"_s)),
          KeyEdit(w->findChild<QLineEdit*>(u"KeyEdit"_s)),
          ChooseKey(w->findChild<QPushButton*>(u"ChooseKey"_s)),
          ScoreButton(w->findChild<QPushButton*>(u"ScoreButton"_s)),
          WriteButton(w->findChild<QPushButton*>(u"WriteButton"_s)),
          CloseButton(w->findChild<QPushButton*>(u"CloseButton"_s)),
          DecimalChoice(w->findChild<QComboBox*>(u"DecimalChoice"_s)),
          TestChoice(w->findChild<QComboBox*>(u"TestChoice"_s)),
          Message(w->findChild<QLabel*>(u"Message"_s)),
          TestSummary(w->findChild<QLabel*>(u"TestSummary"_s)),
          StudentTable(w->findChild<QTableView*>(u"StudentTable"_s)),
          ItemTable(w->findChild<QTableView*>(u"ItemTable"_s)),
          Tabs(w->findChild<QTabWidget*>(u"Tabs"_s)),
          Histogram(w->findChild<HistogramView*>(u"Histogram"_s)) {}
    QLineEdit *LayoutEdit, *DataEdit, *KeyEdit;
    QPushButton *ChooseKey, *ScoreButton, *WriteButton, *CloseButton;
    QComboBox *DecimalChoice, *TestChoice;
    QLabel *Message, *TestSummary;
    QTableView *StudentTable, *ItemTable;
    QTabWidget* Tabs;
    HistogramView* Histogram;
};

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A clicked header sorts its column: numbers by value, names by the Turkish alphabet,
    // empty cells last; a second click turns the order round.
    void headerClickSorts_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("order");  // the names, top down
        QTest::newRow("names") << 0 << 1 << QStringList{u"CEM"_s,  u"ÇAĞLA"_s, u"IRMAK"_s,
                                                        u"İPEK"_s, u"ÖMER"_s,  u"ZEYNEP"_s};
        // Nets sort by value, reading the comma as the decimal mark: −2,25, 2, 9, 10, then 12,5,
        // with the empty cell after them.
        QTest::newRow("nets as numbers")
            << 1 << 1
            << QStringList{u"ÖMER"_s, u"İPEK"_s, u"CEM"_s, u"ZEYNEP"_s, u"ÇAĞLA"_s, u"IRMAK"_s};
        // The second click reverses the numbers, but the empty cell stays at the bottom.
        QTest::newRow("nets downwards, empty still last")
            << 1 << 2
            << QStringList{u"ÇAĞLA"_s, u"ZEYNEP"_s, u"CEM"_s, u"İPEK"_s, u"ÖMER"_s, u"IRMAK"_s};
    }
    void headerClickSorts() {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, order);
        ResultsWindow window;
        auto* table = window.findChild<QTableView*>(u"StudentTable"_s);
        QVERIFY(table);
        auto* model = qobject_cast<ScoreTableModel*>(table->model());
        QVERIFY(model);
        // The first row given is the heading row, and the rest are data rows in their unsorted
        // order.
        model->SetRows({{u"Adı"_s, u"Net"_s},
                        {u"ZEYNEP"_s, u"10"_s},
                        {u"ÇAĞLA"_s, u"12,5"_s},
                        {u"İPEK"_s, u"2"_s},
                        {u"IRMAK"_s, QString()},
                        {u"CEM"_s, u"9"_s},
                        {u"ÖMER"_s, u"-2,25"_s}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shown in the order given until a header is clicked.
        QCOMPARE(model->index(0, 0).data().toString(), u"ZEYNEP"_s);
        QHeaderView* header = table->horizontalHeader();
        // The point is the middle of the column's section in header viewport coordinates, which is
        // where the click on the viewport below lands.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QStringList got;
        for (int r = 0; r < model->rowCount(); ++r) got << model->index(r, 0).data().toString();
        QCOMPARE(got, order);
    }

    // A student's row, double-clicked or chosen with Enter, opens their answers beside their
    // booklet's key: each answer's result in words and a mark on its colour, their totals as the
    // students' table has them; in the order a clicked header gave the table too.
    void studentOpensTheirAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("sortFirst");
        QTest::addColumn<bool>("english");
        QTest::newRow("double-click") << u"double-click"_s << false << false;
        QTest::newRow("Enter, after sorting by name") << u"Enter"_s << true << false;
        QTest::newRow("double-click after sorting, English") << u"double-click"_s << true << true;
    }

    void studentOpensTheirAnswers() {
        QFETCH(QString, how);
        QFETCH(bool, sortFirst);
        QFETCH(bool, english);
        QTemporaryDir home;
        const QString data = home.filePath(u"SINAV.dat"_s);
        QVERIFY(WriteExampleData(data));
        ResultsWindow window;
        // SetInputs takes the layout, data and key paths and a last optional value, left empty
        // here.
        window.SetInputs({kExamples + u"/exam/SINAV.fmt"_s, data, kExamples + u"/exam/key.json"_s,
                          std::nullopt});
        window.SetEnglish(english);
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Controls ui(&window);
        Click(ui.ScoreButton);
        QTableView* table = ui.StudentTable;
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 30);
        if (sortFirst) {
            QHeaderView* header = table->horizontalHeader();
            // This clicks column 1's header, 5 pixels in from its left edge. AYŞE YILMAZ is the
            // top row before sorting, so a different top row shows that the order changed.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
            QVERIFY(model->index(0, 1).data().toString() != u"AYŞE YILMAZ"_s);
        }
        // Each student by name: the scored one, then the one whose booklet was left blank.
        auto open = [&](const QString& name) {
            // If a name appeared twice, the last row would win. A missing name fails the QVERIFY2,
            // which returns only from the lambda.
            int row = -1;
            for (int r = 0; r < model->rowCount(); ++r)
                if (model->index(r, 1).data().toString() == name) row = r;
            QVERIFY2(row >= 0, qPrintable(name));
            const QModelIndex index = model->index(row, 1);
            // Scrolling first keeps visualRect inside the viewport, so the click hits the row.
            table->scrollTo(index);
            const QPoint at = table->visualRect(index).center();
            if (how == u"Enter") {
                auto shown = [&] {
                    AnswerSheetWindow* sheet = window.answerSheet();
                    // 0 stands for no visible sheet, so the values before and after the click can
                    // be compared.
                    return sheet && sheet->isVisible() ? sheet->sheet().student.record : 0;
                };
                const int before = shown();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
                // A click only chooses the row.
                QCOMPARE(shown(), before);
                QTest::keyClick(table, Qt::Key_Return);
            } else {
                // As a mouse gives it: a click, then the second press as a double click.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
            }
        };
        // The window keeps one sheet window, and it is reused for the second student below.
        open(u"AYŞE YILMAZ"_s);
        AnswerSheetWindow* sheet = window.answerSheet();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // Enter opened the sheet and nothing else: not "Puanla", the window's default button,
        // which would have scored again and closed it.
        QTest::qWait(50);
        QVERIFY(sheet->isVisible());
        auto* heading = sheet->findChild<QLabel*>(u"SheetHeading"_s);
        auto* totals = sheet->findChild<QTableView*>(u"SheetTotals"_s);
        auto* answers = sheet->findChild<QTableView*>(u"SheetAnswers"_s);
        QVERIFY(heading && totals && answers);
        // As results.csv has her: booklet B, Türkçe 7/33/0 -1,25 … Toplam Net -6,00, Puan
        // 80,050, rank 24 of the 29 scored.
        QCOMPARE(heading->text(),
                 english ? u"Student number 2024000101   AYŞE YILMAZ   Booklet B   Total net "
                           u"-6,00   Score 80,050   Rank 24 of 29"_s
                         : u"Öğrenci No 2024000101   AYŞE YILMAZ   Kitapçık B   Toplam Net "
                           u"-6,00   Puan 80,050   Sıra 24 / 29"_s);
        QAbstractItemModel* sums = totals->model();
        // Five rows of totals. Row 0 is Türkçe and row 4 column 4 holds the overall net.
        QCOMPARE(sums->rowCount(), 5);
        QStringList turkce;
        for (int c = 0; c < 5; ++c) turkce << sums->index(0, c).data().toString();
        // The columns are test, right, wrong, blank and net, and −1,25 equals 7 − 33 / 4.
        QCOMPARE(turkce, (QStringList{u"Türkçe"_s, u"7"_s, u"33"_s, u"0"_s, u"-1,25"_s}));
        QCOMPARE(sums->index(4, 4).data().toString(), u"-6,00"_s);

        // Türkçe, booklet B: questions in B's order with A's number beside; 7 counted right
        // (cancelled question 7 among them), 33 wrong, each told by a mark and a word.
        QAbstractItemModel* grid = answers->model();
        // Of the 16 columns, the first four, read below, hold Türkçe's question, key, answer and
        // result. There is one row for each of its 40 questions.
        QCOMPARE(grid->columnCount(), 16);
        QCOMPARE(grid->rowCount(), 40);
        QVERIFY(grid->headerData(0, Qt::Horizontal).toString().startsWith(u"Türkçe\n"_s));
        // Question 1 of booklet B is question 19 of booklet A.
        QCOMPARE(grid->index(0, 0).data().toString(), u"1 (A 19)"_s);
        const QString right = english ? u"✓ right"_s : u"✓ doğru"_s;
        const QString wrongWord = english ? u"wrong"_s : u"yanlış"_s;
        const QString cancelled = english ? u"○ cancelled"_s : u"○ iptal"_s;
        // The answers as the data file holds them (Türkçe from the 40th character), the key as
        // key.json gives booklet B's.
        QFile values(kExamples + u"/exam/values.txt"_s);
        QVERIFY(values.open(QIODevice::ReadOnly));
        // The first record of values.txt is taken to be AYŞE YILMAZ's.
        const QString record = QString::fromUtf8(values.readLine());
        QFile keyFile(kExamples + u"/exam/key.json"_s);
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        const QJsonObject firstTest =
            QJsonDocument::fromJson(keyFile.readAll())[u"tests"_s][0].toObject();
        QString shownAnswers, shownKey;
        for (int r = 0; r < 40; ++r) {
            shownAnswers += grid->index(r, 2).data().toString();
            shownKey += grid->index(r, 1).data().toString();
        }
        // From index 39, that is the 40th character, the next 40 characters are the Türkçe
        // answers, shown unchanged.
        QCOMPARE(shownAnswers, record.mid(39, 40));
        // The key column must spell out booklet B's key string from key.json, row by row.
        QCOMPARE(shownKey, firstTest[u"keys"_s][u"B"_s].toString());
        int rights = 0, wrongs = 0, cancels = 0;
        for (int r = 0; r < 40; ++r) {
            const QString result = grid->index(r, 3).data().toString();
            const QString key = grid->index(r, 1).data().toString();
            const QString answer = grid->index(r, 2).data().toString();
            const QColor ground = grid->index(r, 3).data(Qt::BackgroundRole).value<QColor>();
            // Every row must fall into exactly one of these classes. Anything else fails with the
            // result text shown.
            if (result == right) {
                ++rights;
                QCOMPARE(answer, key);
                QCOMPARE(ground, OutcomeColour(AnswerOutcome::Right));
            } else if (result.startsWith(u'✗') && result.contains(wrongWord)) {
                ++wrongs;
                QVERIFY(answer != key);
                QCOMPARE(ground, OutcomeColour(AnswerOutcome::Wrong));
            } else if (result == cancelled) {
                ++cancels;
                // The cancelled row is recognised by A's number 7 in its question cell. Its
                // background colour is not checked.
                QVERIFY(grid->index(r, 0).data().toString().endsWith(u"(A 7)"_s));
            } else {
                QFAIL(qPrintable(result));
            }
        }
        // The cancelled question is among the 7 counted right, so rights plus cancels must give 7.
        QCOMPARE(rights + cancels, 7);
        QCOMPARE(cancels, 1);
        QCOMPARE(wrongs, 33);
        // Shown whole: the grid's columns are as wide as their words.
        const QFontMetrics metrics(answers->font());
        // The result column must be at least as wide as the right-answer text in the grid's own
        // font.
        QVERIFY(answers->columnWidth(3) >= metrics.horizontalAdvance(right));

        // A record not scored: why, and no answers.
        open(u"DENİZ KOÇ"_s);
        QVERIFY(sheet->isVisible());
        QVERIFY2(
            heading->text().contains(english ? u"Booklet type blank"_s : u"Kitapçık türü boş"_s),
            qPrintable(heading->text()));
        // For a record that was not scored, the answers and totals tables are hidden while the
        // heading gives the reason.
        QVERIFY(!answers->isVisible());
        QVERIFY(!totals->isVisible());

        // Scoring again closes the sheet of the results before.
        Click(ui.ScoreButton);
        // Scoring again hides the sheet that was opened from the earlier results.
        QVERIFY(!sheet->isVisible());
    }

    void scoresFromTheMainWindow_data() {
        QTest::addColumn<QString>("key");  // file of examples/exam, or JSON written for the test
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("students");
        QTest::addColumn<int>("items");
        const QString shortKey =
            uR"({"student": {"booklet": "Kitapçık"}, "tests": [{"name": "Türkçe",
                   "keys": {"A": "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCD"}}]})"_s;
        // 29 of the 30 example records are scored, and the item table has 160 question rows.
        QTest::newRow("the example's key")
            << u"key.json"_s << false << u"30 kayıt, 29 öğrenci puanlandı, 1 kayıt puanlanmadı."_s
            << 30 << 160;
        QTest::newRow("the example's key, English")
            << u"key.json"_s << true << u"30 records, 29 scored, 1 not scored."_s << 30 << 160;
        // The short key has 39 letters for a test of 40 questions. Scoring then yields no rows,
        // and the message names the test and the booklet.
        QTest::newRow("a key one letter short")
            << shortKey << false
            << u"Cevap anahtarı forma uymuyor: \"Türkçe\" testi, A kitapçığı: anahtarda 39 harf "
               u"var, \"Türkçe\" alanında 40 soru var"_s
            << 0 << 0;
        // The English message is checked only up to the key's letter count, because the check is a
        // substring match.
        QTest::newRow("a key one letter short, English")
            << shortKey << true
            << u"the key does not fit the layout: test \"Türkçe\", booklet A: the key has 39 "
               u"letters"_s
            << 0 << 0;
    }

    void scoresFromTheMainWindow() {
        QFETCH(QString, key);
        QTemporaryDir home;
        // LayoutEdit is later expected to show home's SINAV.fmt, so the layout has to be there.
        // The settings file is copied beside it.
        QVERIFY(Copy(kExamples + u"/exam/SINAV.fmt"_s, home.filePath(u"SINAV.fmt"_s)));
        QVERIFY(Copy(kExamples + u"/exam/sekonic.ini"_s, home.filePath(u"sekonic.ini"_s)));
        const QString data = home.filePath(u"SINAV.dat"_s);
        QVERIFY(WriteExampleData(data));
        QString keyPath = kExamples + u"/exam/"_s + key;
        // A key that begins with a brace is JSON text. It is written to bad.json, and that path is
        // used in place of an example file.
        if (key.startsWith(u'{')) {
            keyPath = home.filePath(u"bad.json"_s);
            QFile file(keyPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(key.toUtf8());
        }

        // Every path handed to the main window lies inside the temporary folder, which
        // QTemporaryDir removes when the test ends.
        test::ScriptedOperator op;
        WindowOptions options;
        options.home = home.path();
        options.stack = home.filePath(u"hopper"_s);
        options.op = &op;
        options.webPages = false;
        MainWindow window(options);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* combo = window.findChild<QComboBox*>(u"Combo1"_s);
        QVERIFY(combo);
        // Typing SINAV into Combo1 chooses the layout that the results window then fills in.
        combo->setEditText(u"SINAV"_s);

        Click(window.findChild<QPushButton*>(u"ResultsButton"_s));
        ResultsWindow* results = window.resultsWindow();
        QVERIFY(results);
        QVERIFY(results->isVisible());
        QFETCH(bool, english);
        // The language is switched after the window opens, so the later captions and messages are
        // English in those rows.
        if (english) results->SetEnglish(true);
        const Controls ui(results);
        // The layout chosen in the main window is filled in.
        QCOMPARE(ui.LayoutEdit->text(), home.filePath(u"SINAV.fmt"_s));
        // The data path is typed into DataEdit, so only the key choice goes through chooseFile.
        QTest::keyClicks(ui.DataEdit, data);
        QStringList asked;
        // chooseFile stands in for the file dialog. It records the caption and filter and returns
        // keyPath, so no dialog blocks the test.
        results->chooseFile = [&](const QString& caption, const QString&, const QString& filter) {
            asked << caption + u" "_s + filter;
            return keyPath;
        };
        Click(ui.ChooseKey);
        QCOMPARE(asked,
                 QStringList{(english ? u"Answer key"_s : u"Cevap anahtarı"_s) + u" *.json"_s});
        QCOMPARE(ui.KeyEdit->text(), keyPath);
        Click(ui.ScoreButton);

        QFETCH(QString, message);
        QVERIFY2(ui.Message->text().contains(message), qPrintable(ui.Message->text()));
        // QTEST compares each count with the data row's students and items columns.
        QTEST(ui.StudentTable->model()->rowCount(), "students");
        QTEST(ui.ItemTable->model()->rowCount(), "items");
        QFETCH(int, students);
        // Writing is enabled exactly when the student table has rows.
        QCOMPARE(ui.WriteButton->isEnabled(), students > 0);
        if (students == 0) {
            // With no rows, the histogram holds no test, and nothing further is checked.
            QCOMPARE(ui.Histogram->test(), nullptr);
            return;
        }
        // The column heading stays Turkish in both languages.
        QCOMPARE(ui.StudentTable->model()->headerData(0, Qt::Horizontal).toString(),
                 u"Öğrenci No"_s);
        QCOMPARE(ui.StudentTable->model()->index(0, 1).data().toString(), u"AYŞE YILMAZ"_s);
        // Cancelled question 7 of Türkçe: no p, no r.
        QCOMPARE(ui.ItemTable->model()->index(6, 3).data().toString(), QString());
        QCOMPARE(ui.ItemTable->model()->index(6, 12).data().toString(),
                 english ? u"cancelled"_s : u"iptal"_s);

        // The histogram of the test chosen, drawn on screen.
        QTabBar* tabs = ui.Tabs->tabBar();
        // Tab 2 is the distribution tab. The histogram shows the first test until TestChoice moves
        // it to Matematik.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(ui.Tabs->currentIndex(), 2);
        QCOMPARE(ui.Histogram->test()->name, u"Türkçe"_s);
        ui.TestChoice->setCurrentIndex(1);
        QCOMPARE(ui.Histogram->test()->name, u"Matematik"_s);
        QVERIFY(ui.TestSummary->text().contains(u"KR-20"_s));
        const QImage picture = ui.Histogram->grab().toImage();
        int bar = 0;
        // Every second pixel is sampled in both directions, so each hit stands for about four
        // pixels of bar colour. More than 200 hits means bars were really painted.
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                bar += picture.pixelColor(x, y) == QColor(70, 110, 170) ? 1 : 0;
        QVERIFY2(bar > 200, qPrintable(QString::number(bar)));

        // The files, with points as the decimal mark.
        ui.DecimalChoice->setCurrentIndex(1);
        const QString out = home.filePath(u"sonuc"_s);
        // chooseFolder stands in for the folder dialog and returns out, where the three files are
        // expected.
        results->chooseFolder = [&](const QString&, const QString&) { return out; };
        Click(ui.WriteButton);
        QVERIFY2(ui.Message->text().startsWith(english ? u"Written: "_s : u"Yazıldı: "_s),
                 qPrintable(ui.Message->text()));
        QFile csv(out + u"/results.csv"_s);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u"\r\n"_s);
        QVERIFY(lines[1].startsWith(u"2024000101;AYŞE YILMAZ;B;7;33;0;-1.25;"_s));
        QVERIFY(QFile::exists(out + u"/items.csv"_s));
        QVERIFY(QFile::exists(out + u"/report.pdf"_s));
        // The files are Turkish in either language: Durum of the record not scored.
        QVERIFY2(lines.filter(u"Kitapçık türü"_s).size() == 1, qPrintable(lines.join(u'|')));

        // Closing hides the results window, and the last check shows it is not destroyed.
        Click(ui.CloseButton);
        QVERIFY(!results->isVisible());
    }

    // Every caption of the window in the language chosen: the Turkish words as the operator
    // knows them, and no Turkish left in the English window.
    void captionsInEitherLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Turkish") << false
                                 << QStringList{
                                        u"Sonuçlar"_s,        u"Form dosyası"_s, u"Veri dosyası"_s,
                                        u"Cevap anahtarı"_s,  u"Seç…"_s,         u"&Puanla"_s,
                                        u"Ondalık ayırıcı"_s, u"virgül"_s,       u"nokta"_s,
                                        u"&Dosyalara Yaz…"_s, u"&Kapat"_s,       u"Öğrenciler"_s,
                                        u"Sorular"_s,         u"Dağılım"_s};
        QTest::newRow("English") << true << QStringList{u"Results"_s,      u"Layout file"_s,
                                                        u"Data file"_s,    u"Answer key"_s,
                                                        u"Choose…"_s,      u"&Score"_s,
                                                        u"Decimal mark"_s, u"comma"_s,
                                                        u"point"_s,        u"&Write Files…"_s,
                                                        u"&Close"_s,       u"Students"_s,
                                                        u"Questions"_s,    u"Distribution"_s};
    }

    void captionsInEitherLanguage() {
        QFETCH(bool, english);
        ResultsWindow window;
        // Switched there and back, so that nothing stays from the other language.
        window.SetEnglish(!english);
        window.SetEnglish(english);
        // Captions are collected in the same order as the data rows list them: title, labels, one
        // Choose caption, buttons, decimal items and tabs.
        QStringList shown{window.windowTitle()};
        for (const char* name : {"LayoutLabel", "DataLabel", "KeyLabel"})
            shown << window.findChild<QLabel*>(QLatin1StringView(name))->text();
        const QStringList choose{window.findChild<QPushButton*>(u"ChooseLayout"_s)->text(),
                                 window.findChild<QPushButton*>(u"ChooseData"_s)->text(),
                                 window.findChild<QPushButton*>(u"ChooseKey"_s)->text()};
        // The three Choose buttons must share one caption, so only the first is added to the list.
        QCOMPARE(choose.size(), 3);
        QCOMPARE(choose.count(choose[0]), 3);
        shown << choose[0] << window.findChild<QPushButton*>(u"ScoreButton"_s)->text()
              << window.findChild<QLabel*>(u"DecimalLabel"_s)->text();
        auto* decimal = window.findChild<QComboBox*>(u"DecimalChoice"_s);
        shown << decimal->itemText(0) << decimal->itemText(1)
              << window.findChild<QPushButton*>(u"WriteButton"_s)->text()
              << window.findChild<QPushButton*>(u"CloseButton"_s)->text();
        auto* tabs = window.findChild<QTabWidget*>(u"Tabs"_s);
        // Every tab caption is added in tab order: students, questions, distribution.
        for (int i = 0; i < tabs->count(); ++i) shown << tabs->tabText(i);
        // QTEST compares the collected list with the data row's captions column, so both order and
        // count must match.
        QTEST(shown, "captions");
    }
};

// QTEST_MAIN supplies main(), and the .moc include that follows is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(ResultsWindowTest)
#include "test_results_window.moc"
