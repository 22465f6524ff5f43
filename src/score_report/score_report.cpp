/*
 * Builds the printed report and writes it with the CSV files. ScoreReportPdf draws into a PDF held
 * in memory through one ReportPages: the summary page with its table and the distribution of total
 * nets, a fresh page for each test with its histogram and item table, then the ranking and the
 * records not scored. All of the report's text is Turkish and its numbers use a decimal comma; the
 * writers' language argument only chooses the language of their error messages. WriteScoreFiles
 * checks every output path against the inputs before it makes the folder or draws the PDF.
 */
#include "score_report/score_report.h"

#include "file_safety/safe_file.h"
#include "score_report/histogram_painter.h"
#include "score_report/report_pages.h"
#include "scoring/score_csv.h"
#include "scoring/score_files.h"
#include "scoring/score_notes.h"
#include "scoring/test_statistics.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

QString Number(double value, int decimals) {
    return FormatDecimal(value, decimals, DecimalMark::Comma);
}

// The report is in Turkish, as the files written beside it; the column names the files share
// with it are their format's words.
QString Say(MessageCode code, const QStringList& args = {}) {
    return MessageText({code, args}, kMessageTurkish);
}

// The notes the summary lists, the rest counted; the gap between its parts; the least height
// of its histogram.
constexpr qsizetype kNotesInSummary = 20;
constexpr double kGap = 8;
constexpr double kSmallestHistogram = 200;

void SummaryPage(ReportPages& pages, QPainter& painter, const ScoreResults& results) {
    pages.heading(Say(MessageCode::ReportTitle));
    // The records not scored: 120 in the results with 115 scored give 5.
    const int unscored = static_cast<int>(results.students.size()) - results.scored;
    pages.paragraph(Say(MessageCode::ScoreSummary,
                        {QString::number(results.students.size()), QString::number(results.scored),
                         QString::number(unscored)}));
    pages.gap(6);
    QList<ReportColumn> columns = {{u"Test"_s, 0.25, Qt::AlignLeft, true},
                                   {u"Soru"_s, 0.09},
                                   {Say(MessageCode::ReportStudents), 0.11},
                                   {Say(MessageCode::ReportMean), 0.11},
                                   {Say(MessageCode::ReportSd), 0.12},
                                   {Say(MessageCode::ReportMedian), 0.1},
                                   {u"KR-20"_s, 0.09},
                                   {Say(MessageCode::ReportFlagged), 0.13}};
    std::vector<ReportRow> rows;
    int questions = 0;
    int flaggedAll = 0;
    for (const TestResults& t : results.tests) {
        int flagged = 0;
        // A question counts as flagged when ItemFlags gives it any text; the totals row sums these
        // counts and the questions of every test.
        for (const ItemRow& item : t.items) flagged += ItemFlags(t, item).isEmpty() ? 0 : 1;
        questions += t.questions;
        flaggedAll += flagged;
        rows.push_back(
            {{t.name, QString::number(t.questions), QString::number(t.students), Number(t.mean, 2),
              Number(t.sd, 2), Number(t.median, 2), Number(t.kr20, 3), QString::number(flagged)},
             false});
    }
    // The whole exam: no KR-20, which is a test's.
    std::vector<double> totals;
    // Only scored students enter the whole exam's mean, spread and median.
    for (const StudentRow& s : results.students)
        if (s.scored) totals.push_back(s.totalNet);
    const NetSummary total = SummarizeNets(totals);
    rows.push_back({{u"Toplam Net"_s, QString::number(questions), QString::number(results.scored),
                     Number(total.mean, 2), Number(total.sd, 2), Number(total.median, 2), QString(),
                     QString::number(flaggedAll)},
                    false});
    pages.table(columns, rows);
    pages.paragraph(Say(MessageCode::ReportFiguresExplained));

    // The notes are gathered and measured before anything is drawn so the histogram can leave them
    // room: with 26 notes the list is the heading, 20 bullets and a line counting the 6 left out,
    // and its height a gap plus each line's paragraph height.
    QStringList notes;
    double notesHeight = 0;
    if (!results.notes.isEmpty()) {
        notes << Say(MessageCode::ReportNotes);
        const qsizetype shown = std::min<qsizetype>(results.notes.size(), kNotesInSummary);
        for (qsizetype i = 0; i < shown; ++i)
            notes << u"• "_s + NoteText(results.notes[i], kMessageTurkish);
        if (results.notes.size() > shown)
            notes << Say(MessageCode::ReportMoreNotes,
                         {QString::number(results.notes.size() - shown)});
        notesHeight = kGap;
        for (const QString& note : notes) notesHeight += pages.paragraphHeight(note);
    }
    // The distribution of Toplam Net fills what the summary and the notes leave of the sheet,
    // never so small that its bars cannot be told apart, nor much taller than it is wide.
    pages.gap(kGap);
    // Room left less the notes and a gap, held between 200 and 1.1 times the page's width: on a
    // page 500 wide with 700 left and notes 100 high, 592 is held to 550; with 150 left it becomes
    // 200, and take then moves it to a new page.
    const double height = std::clamp(pages.room() - notesHeight - kGap, kSmallestHistogram,
                                     std::max(kSmallestHistogram, pages.width() * 1.1));
    PaintTotalNetHistogram(painter, pages.take(height), results, kMessageTurkish);
    if (notes.isEmpty()) return;
    pages.gap(kGap);
    for (const QString& note : notes) pages.paragraph(note);
}

void TestPages(ReportPages& pages, QPainter& painter, const TestResults& test) {
    // Each test starts a page of its own, its histogram at a fixed height.
    pages.newPage();
    pages.heading(test.name);
    pages.paragraph(Say(MessageCode::ReportTestFigures,
                        {QString::number(test.students), Number(test.mean, 2), Number(test.sd, 2),
                         Number(test.median, 2), Number(test.kr20, 3)}));
    pages.gap(4);
    PaintNetHistogram(painter, pages.take(165), test, kMessageTurkish);
    pages.gap(10);

    const QString letters = test.alphabet;
    // Soru, Anahtar, p and r take 0.29 of the width and Boş and Çoklu 0.13, 0.42 together; letters
    // get at most 0.05 each and 0.4 in all, so 5 letters take 0.05 each and 10 take 0.04.
    QList<ReportColumn> columns = {
        {u"Soru"_s, 0.06}, {u"Anahtar"_s, 0.09, Qt::AlignHCenter}, {u"p"_s, 0.07}, {u"r"_s, 0.07}};
    // Wide alphabets share the room between them; the flags keep theirs.
    const double letterWidth =
        std::min(0.05, 0.4 / static_cast<double>(std::max<qsizetype>(1, letters.size())));
    for (const QChar c : letters) columns.append({QString(c), letterWidth});
    columns.append({u"Boş"_s, 0.06});
    columns.append({u"Çoklu"_s, 0.07});
    // The warnings column takes what is left, never under 0.1: with 5 letters, 1 − 0.67 = 0.33 of
    // the page.
    const double used = 0.42 + letterWidth * static_cast<double>(letters.size());
    columns.append(
        {Say(MessageCode::ItemWarnings), std::max(0.1, 1.0 - used), Qt::AlignLeft, true});
    std::vector<ReportRow> rows;
    for (const ItemRow& item : test.items) {
        ReportRow row;
        row.cells << QString::number(item.question) << QString(item.key);
        // A cancelled question shows no p or r and its warnings cell reads as cancelled, yet its
        // tint still follows its flags.
        if (item.cancelled)
            row.cells << QString() << QString();
        else
            row.cells << Number(item.p, 2) << Number(item.r, 2);
        for (const int n : item.choices) row.cells << QString::number(n);
        row.cells << QString::number(item.blank) << QString::number(item.multiple);
        const QString flags = ItemFlags(test, item);
        row.cells << (item.cancelled ? Say(MessageCode::ItemCancelled) : flags);
        row.marked = !flags.isEmpty();
        rows.push_back(std::move(row));
    }
    pages.table(columns, rows);
    pages.paragraph(Say(MessageCode::ReportFlagsExplained));
}

void RankingPages(ReportPages& pages, const ScoreResults& results) {
    pages.newPage();
    pages.heading(Say(MessageCode::ReportRanking));
    // Each test's column is at most 0.1 wide and all of them 0.38 together: two tests take 0.1
    // each, four take 0.095.
    const double testWidth =
        std::min(0.1, 0.38 / static_cast<double>(std::max<std::size_t>(1, results.tests.size())));
    QList<ReportColumn> columns = {{u"Sıra"_s, 0.05},
                                   {u"Öğrenci No"_s, 0.13, Qt::AlignLeft},
                                   {u"Ad Soyad"_s, 0.22, Qt::AlignLeft, true},
                                   {Say(MessageCode::ReportBooklet), 0.04, Qt::AlignHCenter}};
    for (const TestResults& t : results.tests) columns.append({t.name, testWidth});
    columns.append({u"Toplam Net"_s, 0.09});
    columns.append({u"Puan"_s, 0.09});
    std::vector<const StudentRow*> ranked;
    for (const StudentRow& s : results.students)
        if (s.scored) ranked.push_back(&s);
    // Pointers into the results ordered by rank; the stable sort keeps students of equal rank in
    // the results' order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const StudentRow* a, const StudentRow* b) { return a->rank < b->rank; });
    std::vector<ReportRow> rows;
    for (const StudentRow* s : ranked) {
        ReportRow row;
        row.cells << QString::number(s->rank) << s->number << s->name << s->booklet;
        // One net for each entry of the student's tests, in order, then the total with two
        // decimals and the score with three.
        for (const TestScore& score : s->tests) row.cells << Number(score.net, 2);
        row.cells << Number(s->totalNet, 2) << Number(s->score, 3);
        rows.push_back(std::move(row));
    }
    pages.table(columns, rows);

    // Records not scored are listed by record number with their status in words; this table and
    // its heading appear only when there is one.
    std::vector<ReportRow> unscored;
    for (const StudentRow& s : results.students)
        if (!s.scored)
            unscored.push_back({{QString::number(s.record), s.number, s.name, s.booklet,
                                 MessageText(s.status, kMessageTurkish)},
                                false});
    if (unscored.empty()) return;
    pages.gap(8);
    pages.heading(Say(MessageCode::ReportUnscored));
    pages.table({{Say(MessageCode::ReportRecord), 0.08},
                 {u"Öğrenci No"_s, 0.14, Qt::AlignLeft},
                 {u"Ad Soyad"_s, 0.24, Qt::AlignLeft, true},
                 {Say(MessageCode::ReportBooklet), 0.05, Qt::AlignHCenter},
                 {u"Durum"_s, 0.49, Qt::AlignLeft, true}},
                unscored);
}

}  // namespace

QByteArray ScoreReportPdf(const ScoreResults& results) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter end with this block, which ends painting and completes the PDF in the
        // buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(u"Varmok"_s);
        writer.setTitle(Say(MessageCode::ReportTitle));
        // At 72 dots an inch the device's units are points, so the report's gaps and heights are
        // in points; A4 portrait with 15 mm margins.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter(&writer);
        ReportPages pages(writer, painter);
        SummaryPage(pages, painter, results);
        for (const TestResults& test : results.tests) TestPages(pages, painter, test);
        RankingPages(pages, results);
    }
    return bytes;
}

QString WriteScoreFiles(const ScoreResults& results, const QString& folder, DecimalMark mark,
                        const QStringList& inputs, int language) {
    const bool english = language == kMessageEnglish;
    QList<std::pair<QString, QByteArray>> files = ScoreCsvFiles(results, folder, mark);
    // report.pdf joins the list with no bytes yet, so its path is checked against the inputs
    // before the report is drawn.
    files.append({QDir(folder).filePath(u"report.pdf"_s), QByteArray()});
    // The first output that would replace an input stops everything, before the folder is made.
    for (const auto& file : files)
        if (QString why = OutputIsInputReason(file.first, inputs, english); !why.isEmpty())
            return why;
    if (QString error = MakeScoreFolder(folder, language); !error.isEmpty()) return error;
    // Drawn only once the paths and the folder are known good, into the entry kept last.
    files.last().second = ScoreReportPdf(results);
    return SavePlainFiles(files, english);
}

QString WriteScoreReport(const ScoreResults& results, const QString& path, int language) {
    return SavePlainFile(path, ScoreReportPdf(results), language == kMessageEnglish);
}

}  // namespace varmok
