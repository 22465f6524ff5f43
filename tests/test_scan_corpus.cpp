// Pencil-filled forms scanned the ways offices scan them (turned on a larger bed, keystoned,
// curled, lit unevenly on grey paper, lighter pencil, black and white, punched, JPEG), made with
// OpenCV outside the program: no page is ever read as other marks than its sheet's values, and
// legible pages read exactly or are asked about.
//
// VARMOK_CORPUS_PAGES=N makes N pages a class in place of the few a test run makes; the table
// of figures is printed either way. VARMOK_CORPUS_KEEP=1 keeps the pages to look at.
#include "device/status_table.h"
#include "page_reading/page_measure.h"
#include "page_reading/scanned_page_reader.h"
#include "support/scan_corpus.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ScanCorpus;
using varmok::test::ScannedPage;
using varmok::test::ScanRecipe;

Q_DECLARE_METATYPE(ScanRecipe)

namespace {

// Pages asked about split by the bubble in doubt: a rubbed-out mark is rightly in doubt; a
// question anywhere else costs the operator a look a clearer reading would have spared.
struct Tally {
    int exact = 0, askedRubbedOut = 0, askedElsewhere = 0, refused = 0, wrong = 0;
    bool legible = true;
    bool counted = true;
    int asked() const { return askedRubbedOut + askedElsewhere; }
    int total() const { return exact + asked() + refused + wrong; }
};

int PagesPerClass() {
    const int asked = qEnvironmentVariableIntValue("VARMOK_CORPUS_PAGES");
    if (asked > 0) return asked;
#ifdef VARMOK_SANITIZED
    return 1;
#else
    return 2;
#endif
}

// The positions where what was read and what was marked differ, as "line/channel" words.
// Bubbles in doubt are asked about, and left out.
QStringList Differences(const MarkMatrix& read, const MarkMatrix& marked, int lines,
                        const std::vector<BubbleInDoubt>& inDoubt = {}) {
    QStringList found;
    auto asked = [&](int x, int y) {
        return std::ranges::any_of(
            inDoubt, [&](const BubbleInDoubt& b) { return b.line == x && b.channel == y; });
    };
    for (int x = 1; x <= std::min(lines, MarkMatrix::kLines); ++x)
        for (int y = 1; y <= MarkMatrix::kChannels; ++y)
            if ((read.at(x, y) >= 8) != (marked.at(x, y) >= 8) && !asked(x, y))
                found << u"%1/%2:%3"_s.arg(x).arg(y).arg(read.at(x, y));
    return found;
}

// Whether the page was asked about at its rubbed-out marks alone.
bool AskedAtRubbedOut(const SheetFileResult& read, const ScannedPage& page) {
    if (read.sheet.inDoubt.empty()) return false;
    return std::ranges::all_of(read.sheet.inDoubt, [&](const BubbleInDoubt& b) {
        return std::ranges::find(page.rubbedOut, std::pair{b.line, b.channel}) !=
               page.rubbedOut.end();
    });
}

}  // namespace

class ScanCorpusTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::map<QString, Tally> tallies_;
    std::vector<QString> order_;

  private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("VARMOK_CORPUS_KEEP")) {
            dir_.setAutoRemove(false);
            qInfo("pages kept in %s", qPrintable(dir_.path()));
        }
    }

    void pagesReadExactlyAskedOrRefused_data() {
        QTest::addColumn<ScanRecipe>("recipe");
        using BW = ScanRecipe::BlackWhite;
        auto row = [](const char* name, auto change) {
            ScanRecipe r;
            change(r);
            QTest::newRow(name) << r;
        };
        row("clean, 200 dpi", [](ScanRecipe&) {});
        row("pencil 85 %", [](ScanRecipe& r) { r.pencil = 0.85; });
        row("pencil 75 %, 150 dpi", [](ScanRecipe& r) { r.pencil = 0.75, r.dpi = 150; });
        row("pencil 60 %", [](ScanRecipe& r) { r.pencil = 0.6; });
        row("pencil 45 %, 300 dpi", [](ScanRecipe& r) { r.pencil = 0.45, r.dpi = 300; });
        row("pencil 40 %, office mix", [](ScanRecipe& r) {
            r.pencil = 0.4, r.turn = 1.5, r.keystone = 0.006, r.lightFrom = 0.97, r.lightTo = 0.82,
            r.blur = 0.8, r.noise = 5, r.jpeg = 45;
        });
        // As light as the form's print over bubble places: asked about, never read as blank.
        row("pencil 30 %", [](ScanRecipe& r) { r.pencil = 0.3; });
        // Lighter still: its marks no darker than the form's print, evenly grey inside their
        // printed bubbles, and the page asked about as a whole.
        row("pencil 20 %, office mix", [](ScanRecipe& r) {
            r.pencil = 0.2, r.turn = 1.5, r.keystone = 0.006, r.lightFrom = 0.97, r.lightTo = 0.82,
            r.blur = 0.8, r.noise = 5, r.jpeg = 45;
        });
        row("black and white, Otsu",
            [](ScanRecipe& r) { r.blackWhite = BW::Otsu, r.noise = 6, r.blur = 0.7; });
        row("black and white, threshold 160, 300 dpi", [](ScanRecipe& r) {
            r.blackWhite = BW::Fixed160, r.noise = 6, r.blur = 0.7, r.dpi = 300;
        });
        row("black and white, threshold 128, 150 dpi", [](ScanRecipe& r) {
            r.blackWhite = BW::Fixed128, r.noise = 4, r.blur = 0.5, r.dpi = 150;
        });
        row("black and white, threshold 160, 150 dpi", [](ScanRecipe& r) {
            r.blackWhite = BW::Fixed160, r.noise = 4, r.blur = 0.5, r.dpi = 150;
        });
        row("grey paper, light 220 to 140",
            [](ScanRecipe& r) { r.paper = 220, r.lightTo = 140.0 / 220, r.noise = 3; });
        row("grey paper, light 200 to 80, 300 dpi",
            [](ScanRecipe& r) { r.paper = 200, r.lightTo = 0.4, r.noise = 3, r.dpi = 300; });
        row("office mix, JPEG 45", [](ScanRecipe& r) {
            r.turn = 1.5, r.keystone = 0.006, r.lightFrom = 0.97, r.lightTo = 0.82, r.blur = 0.8,
            r.noise = 5, r.jpeg = 45;
        });
        row("turned 4 degrees on a canvas", [](ScanRecipe& r) { r.turn = 4; });
        row("turned 10 degrees on a canvas, 150 dpi",
            [](ScanRecipe& r) { r.turn = 10, r.dpi = 150, r.jpeg = 85; });
        row("larger bed", [](ScanRecipe& r) { r.bedRight = 18, r.bedBottom = 12, r.turn = 1; });
        // An A4 page on an A3 bed, far from the bed's edges.
        row("A4 on an A3 bed, wide margins", [](ScanRecipe& r) {
            r.bedLeft = 58, r.bedTop = 43, r.bedRight = 25, r.bedBottom = 76, r.turn = 3;
        });
        row("A4 in the middle of an A3 bed, turned 6 degrees", [](ScanRecipe& r) {
            r.bedLeft = r.bedRight = 41, r.bedTop = r.bedBottom = 59, r.turn = 6.5;
        });
        row("A4 in an A3 bed's far corner, 150 dpi, JPEG 75", [](ScanRecipe& r) {
            r.bedLeft = 82, r.bedTop = 118, r.bedRight = 1, r.bedBottom = 1, r.turn = 2,
            r.dpi = 150, r.jpeg = 75;
        });
        row("A4 upright on a landscape bed", [](ScanRecipe& r) {
            r.bedLeft = 95, r.bedRight = 120, r.bedTop = 6, r.bedBottom = 2, r.turn = 1.5;
        });
        row("A4 turned 10 degrees on an A3 bed, 300 dpi", [](ScanRecipe& r) {
            r.bedLeft = r.bedRight = 41, r.bedTop = r.bedBottom = 59, r.turn = 10, r.dpi = 300;
        });
        row("A4 on an A3 bed, black and white, Otsu", [](ScanRecipe& r) {
            r.bedLeft = 50, r.bedTop = 80, r.bedRight = 35, r.bedBottom = 40, r.turn = 3,
            r.blackWhite = BW::Otsu, r.noise = 4;
        });
        row("A4 a quarter turned on an A3 bed", [](ScanRecipe& r) {
            r.bedLeft = 40, r.bedTop = 70, r.bedRight = 45, r.bedBottom = 50, r.turn = 2,
            r.quarters = 1;
        });
        row("A4 turned round on an A3 bed, JPEG 80", [](ScanRecipe& r) {
            r.bedLeft = 60, r.bedTop = 45, r.bedRight = 25, r.bedBottom = 76, r.turn = 3,
            r.quarters = 2, r.jpeg = 80;
        });
        // The lid left open: the bed about the page is black, half the image.
        row("A4 on an A3 bed under a black lid", [](ScanRecipe& r) {
            r.bedLeft = 60, r.bedTop = 45, r.bedRight = 25, r.bedBottom = 76, r.turn = 3,
            r.bed = 30;
        });
        row("keystone 1.2 %", [](ScanRecipe& r) { r.keystone = 0.012; });
        row("keystone 2 %", [](ScanRecipe& r) { r.keystone = 0.02; });
        row("curl 2 mm", [](ScanRecipe& r) { r.curl = 2; });
        row("holes over the track", [](ScanRecipe& r) { r.holes = 2; });
        row("pen line over the track", [](ScanRecipe& r) { r.penLine = true; });
        row("turned 2.5 degrees, moved 3.5 mm off the scan",
            [](ScanRecipe& r) { r.turn = 2.5, r.shiftX = 3.5, r.legible = false; });
    }
    void pagesReadExactlyAskedOrRefused() {
        QFETCH(ScanRecipe, recipe);
        ScanCorpus corpus(dir_.path());
        QVERIFY2(corpus.error().isEmpty(), qPrintable(corpus.error()));
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        const auto seed = std::uint32_t(qHash(name) % 100000);
        Tally& tally = tallies_[name];
        order_.push_back(name);
        tally.legible = recipe.legible;
        tally.counted = recipe.counted;
        const std::uint32_t inDoubt = PageFaultCodesFor(0).markInDoubt;
        for (int i = 0; i < PagesPerClass(); ++i) {
            const ScannedPage page = corpus.Make(recipe, seed, i);
            QVERIFY2(corpus.error().isEmpty(), qPrintable(corpus.error()));
            const SheetFileResult read = ScannedPageReader::ReadPage(page.path, 0, std::nullopt, 0);
            // A page whose timing lines fall short is a timing fault in a run: refused.
            if (read.ok() && read.sheet.lines != page.lines) {
                ++tally.refused;
                qInfo("%s: %d of %d timing lines", qPrintable(page.path),
                      read.sheet.lines.value_or(0), page.lines);
            } else if (read.ok()) {
                const QStringList wrong = Differences(read.sheet.front, page.marked, page.lines);
                if (wrong.isEmpty()) {
                    ++tally.exact;
                } else {
                    ++tally.wrong;
                    qWarning("%s: read as good with other marks: %s", qPrintable(page.path),
                             qPrintable(wrong.join(u' ')));
                }
            } else if (read.sheet.status == inDoubt) {
                // The run asks about the bubbles in doubt alone and takes the rest as read.
                const QStringList wrong = read.sheet.inDoubt.empty()
                                              ? QStringList()
                                              : Differences(read.sheet.front, page.marked,
                                                            page.lines, read.sheet.inDoubt);
                if (!wrong.isEmpty()) {
                    ++tally.wrong;
                    qWarning("%s: asked about %d bubbles, others read as other marks: %s",
                             qPrintable(page.path), int(read.sheet.inDoubt.size()),
                             qPrintable(wrong.join(u' ')));
                    continue;
                }
                ++(AskedAtRubbedOut(read, page) ? tally.askedRubbedOut : tally.askedElsewhere);
                qInfo("%s: asked: %s", qPrintable(page.path), qPrintable(read.error));
            } else {
                ++tally.refused;
                if (recipe.legible) qInfo("%s: %s", qPrintable(page.path), qPrintable(read.error));
            }
        }
        QCOMPARE(tally.wrong, 0);
    }

    // The figures, class by class, and the goals over every legible page.
    void goalsOverAllClasses() {
        QString table = u"\n%1 %2 %3 %4 %5 %6\n"_s.arg(u"class"_s, -50)
                            .arg(u"exact"_s, 6)
                            .arg(u"asked: rubbed-out"_s, 18)
                            .arg(u"elsewhere"_s, 10)
                            .arg(u"refused"_s, 8)
                            .arg(u"wrong"_s, 6);
        Tally legible;
        for (const QString& name : order_) {
            const Tally& t = tallies_[name];
            const QString shown = t.counted ? name : name + u" (not counted)"_s;
            table += u"%1 %2 %3 %4 %5 %6\n"_s.arg(shown, -50)
                         .arg(t.exact, 6)
                         .arg(t.askedRubbedOut, 18)
                         .arg(t.askedElsewhere, 10)
                         .arg(t.refused, 8)
                         .arg(t.wrong, 6);
            if (!t.legible || !t.counted) continue;
            legible.exact += t.exact;
            legible.askedRubbedOut += t.askedRubbedOut;
            legible.askedElsewhere += t.askedElsewhere;
            legible.refused += t.refused;
            legible.wrong += t.wrong;
        }
        qInfo().noquote() << table;
        QCOMPARE(legible.wrong, 0);
        QVERIFY2(legible.total() > 0, "no pages made");
        QVERIFY2(
            100 * (legible.exact + legible.asked()) >= 99 * legible.total(),
            qPrintable(
                u"%1 of %2 legible pages refused"_s.arg(legible.refused).arg(legible.total())));
    }
};

QTEST_MAIN(ScanCorpusTest)
#include "test_scan_corpus.moc"
