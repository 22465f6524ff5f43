// The printed report: columns as wide as their text, the font made smaller only where the page
// lacks room, the notes with the student number, the first page with the distribution of
// Toplam Net. Read back from the PDF with Qt Pdf.
#include "score_report/column_fit.h"
#include "score_report/score_report.h"
#include "scoring_fixture.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::test;

namespace {

// Students scored on `tests` tests named "Matematik 1", "Matematik 2" …, made by hand.
ScoreResults ManyTests(int tests) {
    ScoreResults results;
    for (int t = 0; t < tests; ++t) {
        TestResults test;
        test.name = u"Matematik %1"_s.arg(t + 1);
        test.alphabet = u"ABCDE"_s;
        test.students = 2;
        test.nets = {12.25, -3.5};
        test.mean = 4.375;
        results.tests.push_back(test);
    }
    for (int s = 0; s < 2; ++s) {
        StudentRow row;
        row.record = s + 1;
        row.number = u"202400010%1"_s.arg(s + 1);
        row.name = s == 0 ? u"AYŞE YILMAZ"_s : u"MEHMET ÇELİK"_s;
        row.booklet = u"A"_s;
        row.scored = true;
        row.tests.assign(static_cast<std::size_t>(tests),
                         TestScore{3, 1, 0, s == 0 ? 12.25 : -3.5});
        row.totalNet = (s == 0 ? 12.25 : -3.5) * tests;
        row.score = row.totalNet;
        row.rank = s + 1;
        results.students.push_back(row);
    }
    results.scored = 2;
    return results;
}

// Five short records among the example's kind of answers: notes, each of a student number.
ScoreResults WithNotes(int shortRecords) {
    QStringList records = {u"001AABCDEABCD"_s, u"002AABCD DCBA"_s, u"003A*BC  ABC*"_s,
                           u"004AAB   DDBA"_s, u"005AEDCBAAAAA"_s, u"006ABBBBBCCCC"_s};
    for (int i = 0; i < shortRecords; ++i) records << u"%1AAB"_s.arg(100 + i);
    return ScoreRecords(ScoringKey(uR"({"name": "Türk Dili ve Edebiyatı", "field": "T1",
                                        "keys": {"A": "ABCDE"}},
                                       {"name": "Matematik", "field": "T2",
                                        "keys": {"A": "ABCD"}})"_s,
                                   u"\"wrongPerCorrect\": 4"_s),
                        records);
}

struct Report {
    QTemporaryDir dir;
    QPdfDocument pdf;
    bool load(const ScoreResults& results) {
        const QString path = dir.filePath(u"report.pdf"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(ScoreReportPdf(results)) <= 0)
            return false;
        file.close();
        return pdf.load(path) == QPdfDocument::Error::None;
    }
    QString text(int page) { return pdf.getAllText(page).text(); }
    // The height of the first `word` on `page`: the size it was printed at.
    double height(int page, const QString& word) {
        const qsizetype at = text(page).indexOf(word);
        if (at < 0) return 0;
        return pdf.getSelectionAtIndex(page, static_cast<int>(at), static_cast<int>(word.size()))
            .boundingRectangle()
            .height();
    }
};

}  // namespace

class ScoreReportTest : public QObject {
    Q_OBJECT

  private slots:
    // Widths across a page's room: every text whole while the room allows, taken from the
    // columns that would like more than they need; a smaller font only past that.
    void fitColumns_data() {
        QTest::addColumn<QList<double>>("preferred");
        QTest::addColumn<QList<double>>("text");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<double>("scale");
        QTest::newRow("room for all: the widths liked")
            << QList<double>{100, 100, 100} << QList<double>{20, 30, 40}
            << QList<double>{100, 100, 100} << 1.0;
        QTest::newRow("a header wider than its share, room taken from the wide")
            << QList<double>{50, 200, 50} << QList<double>{80, 30, 20}
            << QList<double>{89, 200 - 161 * 39.0 / 182, 50 - 21 * 39.0 / 182} << 1.0;
        QTest::newRow("texts filling the room exactly")
            << QList<double>{50, 50, 50} << QList<double>{91, 91, 91}
            << QList<double>{100, 100, 100} << 1.0;
        QTest::newRow("texts too wide: a smaller font, nothing cut")
            << QList<double>{100, 100, 100} << QList<double>{150, 150, 150}
            << QList<double>{100, 100, 100} << (300.0 - 27) / 450;
        QTest::newRow("too wide even at the smallest font: cut")
            << QList<double>{100, 100, 100} << QList<double>{300, 300, 300}
            << QList<double>{100, 100, 100} << 0.6;
        QTest::newRow("no columns") << QList<double>{} << QList<double>{} << QList<double>{} << 1.0;
    }

    void fitColumns() {
        QFETCH(QList<double>, preferred);
        QFETCH(QList<double>, text);
        QFETCH(QList<double>, widths);
        const ColumnFit fit = FitColumns({preferred.begin(), preferred.end()},
                                         {text.begin(), text.end()}, 9, 300, 0.6);
        QFETCH(double, scale);
        QVERIFY2(qAbs(fit.scale - scale) < 1e-9, qPrintable(QString::number(fit.scale)));
        QCOMPARE(fit.widths.size(), static_cast<std::size_t>(widths.size()));
        double total = 0;
        for (std::size_t i = 0; i < fit.widths.size(); ++i) {
            QVERIFY2(qAbs(fit.widths[i] - widths[static_cast<qsizetype>(i)]) < 1e-6,
                     qPrintable(QString::number(fit.widths[i])));
            total += fit.widths[i];
        }
        QVERIFY(total <= 300 + 1e-6);
        // While the texts fit at their size, none is given less than it needs.
        const double texts = std::accumulate(text.begin(), text.end(), 0.0);
        if (texts + 9 * text.size() <= 300)
            for (std::size_t i = 0; i < fit.widths.size(); ++i)
                QVERIFY(fit.widths[i] >= text[static_cast<qsizetype>(i)] + 9 - 1e-9);
    }

    // The ranking's headers whole, at the body's size while the page has room (over two lines
    // before the font is made smaller); with more tests than that, every name still whole, the
    // font smaller.
    void rankingHeadersWhole_data() {
        QTest::addColumn<int>("tests");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("two tests") << 2 << false;
        QTest::newRow("four tests, headers over two lines") << 4 << false;
        QTest::newRow("seven tests") << 7 << true;
    }

    void rankingHeadersWhole() {
        QFETCH(int, tests);
        Report report;
        QVERIFY(report.load(ManyTests(tests)));
        if (qEnvironmentVariableIsSet("KEEP_REPORT"))
            QFile::copy(report.dir.filePath(u"report.pdf"_s),
                        u"/tmp/r28-ranking-%1.pdf"_s.arg(tests));
        const int last = report.pdf.pageCount() - 1;
        const QString ranking = report.text(last);
        QVERIFY2(ranking.startsWith(u"Sıralama"_s), qPrintable(ranking));
        QVERIFY2(!ranking.contains(u'…'), qPrintable(ranking));
        const QStringList words = ranking.simplified().split(u' ');
        for (const QString& word : {u"Sıra"_s, u"Öğrenci"_s, u"No"_s, u"Ad"_s, u"Soyad"_s,
                                    u"Kit."_s, u"Toplam"_s, u"Net"_s, u"Puan"_s})
            QVERIFY2(words.contains(word), qPrintable(word + u" | "_s + ranking));
        QCOMPARE(words.count(u"Matematik"_s), tests);
        for (int t = 1; t <= tests; ++t) QVERIFY(words.contains(QString::number(t)));
        QVERIFY(ranking.contains(u"MEHMET ÇELİK"_s));
        QVERIFY(ranking.contains(u"2024000102"_s));
        // The size of the summary table's header, never made smaller.
        const double body = report.height(0, u"Öğrenci"_s);
        QVERIFY(body > 0);
        QFETCH(bool, smaller);
        const double printed = report.height(last, u"Öğrenci"_s);
        if (smaller)
            QVERIFY2(printed < body * 0.95 && printed > body * 0.55,
                     qPrintable(u"%1 %2"_s.arg(printed).arg(body)));
        else
            QVERIFY2(qAbs(printed - body) < body * 0.05,
                     qPrintable(u"%1 %2"_s.arg(printed).arg(body)));
    }

    // The data problems of the summary name the record and its student number.
    void notesNameTheStudent() {
        Report report;
        QVERIFY(report.load(WithNotes(2)));
        const QString summary = report.text(0);
        QVERIFY2(summary.contains(u"Kayıt 7 (Öğrenci No 100): Kayıt kısa: 6 karakter"_s),
                 qPrintable(summary));
        QVERIFY(summary.contains(u"Kayıt 8 (Öğrenci No 101)"_s));
        // And the records not scored, with the number in its own column.
        const QString ranking = report.text(report.pdf.pageCount() - 1);
        QVERIFY(ranking.contains(u"Puanlanmayan kayıtlar"_s));
        QVERIFY(ranking.contains(u"100"_s));
    }

    // The first page: the summary, the whole exam's row, and the distribution of Toplam Net
    // over what the summary and its notes leave of the sheet.
    void firstPageHoldsTheHistogram_data() {
        QTest::addColumn<int>("shortRecords");
        QTest::addColumn<double>("share");  // of the page's height the bars span at least
        QTest::newRow("no notes") << 0 << 0.55;
        QTest::newRow("a few notes") << 3 << 0.45;
        QTest::newRow("more notes than are listed") << 25 << 0.25;
    }

    void firstPageHoldsTheHistogram() {
        QFETCH(int, shortRecords);
        const ScoreResults results = WithNotes(shortRecords);
        Report report;
        QVERIFY(report.load(results));
        const QString first = report.text(0);
        QVERIFY2(first.contains(u"Toplam Net dağılımı (6 öğrenci)"_s), qPrintable(first));
        QVERIFY(first.contains(u"Türk Dili ve Edebiyatı"_s));
        QVERIFY(first.contains(u"ortalama "_s));
        if (shortRecords > 20) QVERIFY(report.text(0).contains(u"Kayıt 7 (Öğrenci No 100)"_s));
        // The bars, drawn in the histogram's blue, from the tallest's top to the axis.
        const QImage page = report.pdf.render(0, QSize(595, 842));
        QVERIFY(!page.isNull());
        int top = page.height();
        int bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (qAbs(c.red() - 70) < 12 && qAbs(c.green() - 110) < 12 &&
                    qAbs(c.blue() - 170) < 12) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        QVERIFY2(bottom > top, "no bars on the first page");
        QFETCH(double, share);
        QVERIFY2(bottom - top > share * page.height(),
                 qPrintable(u"bars from %1 to %2"_s.arg(top).arg(bottom)));
    }
};

QTEST_MAIN(ScoreReportTest)
#include "test_score_report.moc"
