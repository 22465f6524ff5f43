// Page files that are damaged, hostile or no files at all, through `scan` and through whole
// runs of `read`: each gives its status and the reject path, never a crash, a hang or a good
// sheet; every stack entry is told, and a double-sided stack keeps its pairs.
#include "device/simulated_reader.h"
#include "device/status_table.h"
#include "layout/codepage.h"
#include "layout/sheet_file.h"
#include "page_files/page_images.h"
#include "page_reading/stack_reader.h"
#include "support/cli_runner.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::CliResult;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// The shipped example folder, set at build time. Its SINAV.fmt layout and its settings file feed
// every run here, and fineScansReadEveryMark also reads its values.txt.
const QString kExam = QStringLiteral(VARMOK_EXAMPLES "/exam");

// The bad page files of the table, made here.
enum class Bad {
    OnePixel,
    TwoPixelsWide,
    LoopingPdf,
    HugePng,
    HugeJpeg,
    HugeTiff,
    DamagedJpeg,
    TruncatedJpeg,
    TruncatedPng,
    TruncatedTiff,
    NotAnImage,
    ManyBlobs,
};

// Encodes with OpenCV in the format the extension names (".png", ".jpg") and copies the bytes into
// a QByteArray. Each bad file starts as such a valid encoding and is then altered.
QByteArray Encode(const cv::Mat& image, const char* extension) {
    std::vector<uchar> bytes;
    cv::imencode(extension, image, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// An A4 page at 100 dpi with dark boxes all over, as a scan of something.
cv::Mat BusyPage() {
    // 1169 rows by 827 columns, white. The loops lay 44 rows of 24 boxes, 12 by 11 pixels each,
    // 1,056 in all, with grey levels (x + y) % 200 from 0 to 199. This gives the encoders plenty
    // of detail, so a file cut in half breaks off inside its pixel data.
    cv::Mat page(1169, 827, CV_8UC1, cv::Scalar(255));
    for (int y = 100; y < 1100; y += 23)
        for (int x = 60; x < 780; x += 31) page(cv::Rect(x, y, 12, 11)).setTo((x + y) % 200);
    return page;
}

// Bitwise CRC-32 in reflected form with polynomial 0xEDB88320, the checksum that PNG chunks carry.
// HugePng needs it so its altered header chunk still checks.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<uchar>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise. The polynomial
        // is therefore XORed in only after a 1 bit is shifted out, with no branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes value big-endian, most significant byte first, into the four bytes from at onward. at + 3
// must lie inside bytes.
void PutBig32(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

// A grey TIFF of one strip written by hand, its directory first, so that its header can claim
// any size and it can be cut short after the directory; `data` bytes of pixels follow.
QByteArray TiffClaiming(quint32 width, quint32 height, qsizetype data = 64) {
    // TIFF's 8-byte header: little-endian order, pointing to the first directory at offset 8.
    QByteArray t("II*\0\x08\0\0\0", 8);
    // Each entry is a tag, a field type and a value, and every one is written with count 1. The
    // entry with 273 holds 200, where the pixel bytes begin. The last entry claims width * height
    // bytes, so 30000 x 30000 claims 900,000,000, which still fits in quint32.
    const QList<std::array<quint32, 3>> entries = {
        {256, 4, width}, {257, 4, height}, {258, 3, 8},
        {259, 3, 1},     {262, 3, 1},      {273, 4, 200},
        {277, 3, 1},     {278, 4, height}, {279, 4, width * height}};
    // Both helpers append the low byte first, matching the little-endian order the header
    // declares.
    auto put16 = [&](quint32 v) { t += char(v & 0xFF), t += char((v >> 8) & 0xFF); };
    auto put32 = [&](quint32 v) { put16(v & 0xFFFF), put16(v >> 16); };
    put16(quint32(entries.size()));
    for (const auto& e : entries) {
        put16(e[0]);
        put16(e[1]);
        put32(1);
        put32(e[2]);
    }
    // A zero link ends the chain of directories.
    put32(0);
    // The directory takes 2 + 9 * 12 + 4 = 114 bytes after the 8-byte header, ending at 122. Zeros
    // pad it to offset 200, so the data starts where the 273 entry points.
    t.append(200 - t.size(), '\0');
    // Only `data` bytes of 0x80 follow, whatever the entries claim. That is 64 by default, and for
    // TruncatedTiff 827 * 1169 / 2 = 483,381 of the 966,763 claimed.
    t.append(data, '\x80');
    return t;
}

// Builds the bytes of one bad page file. The data rows pair each kind with the file name it is
// written under.
QByteArray BadFile(Bad kind) {
    switch (kind) {
        case Bad::OnePixel:
            // A single black pixel, far below any page size.
            return Encode(cv::Mat(1, 1, CV_8UC1, cv::Scalar(0)), ".png");
        case Bad::TwoPixelsWide: {
            // 1000 rows but only 2 columns. A black row every 10 lines gives it marks, yet it is
            // still expected to be too small.
            cv::Mat page(1000, 2, CV_8UC1, cv::Scalar(255));
            for (int y = 0; y < page.rows; y += 10) page.row(y).setTo(0);
            return Encode(page, ".png");
        }
        case Bad::LoopingPdf: {
            // The page tree lists itself among its kids.
            const QList<QByteArray> objects = {
                "<< /Type /Catalog /Pages 2 0 R >>",
                "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>"};
            // Each offset is recorded before its object is appended, so each cross-reference line
            // points at that object's "N 0 obj" header, written as 10 digits.
            QByteArray pdf = "%PDF-1.4\n";
            QList<qsizetype> offsets;
            for (qsizetype i = 0; i < objects.size(); ++i) {
                offsets << pdf.size();
                pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
            }
            const qsizetype xref = pdf.size();
            // The table covers 4 entries: the free entry 0 and objects 1 to 3. startxref gives the
            // table's own offset, taken before the table was appended.
            pdf += "xref\n0 4\n0000000000 65535 f \n";
            for (qsizetype o : offsets)
                pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
            pdf += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) +
                   "\n%%EOF\n";
            return pdf;
        }
        case Bad::HugePng: {
            // An 8 by 8 white PNG whose header chunk is rewritten. Width is at offset 16 and
            // height at 20, after the 8-byte signature and the chunk's length and type.
            QByteArray png = Encode(cv::Mat(8, 8, CV_8UC1, cv::Scalar(255)), ".png");
            PutBig32(png, 16, 23170);
            PutBig32(png, 20, 32767);
            // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
            // stored at offset 29. Recomputing it keeps the chunk consistent, so only the claimed
            // size is wrong.
            PutBig32(png, 29, Crc32(png.mid(12, 17)));
            return png;
        }
        case Bad::HugeJpeg: {
            QByteArray jpeg = Encode(cv::Mat(8, 8, CV_8UC1, cv::Scalar(255)), ".jpg");
            // The baseline frame marker. Its length takes two bytes and the sample precision one,
            // so the height sits at sof + 5 and the width at sof + 7, each two bytes big-endian;
            // 0x75 0x30 is 30000.
            const qsizetype sof = jpeg.indexOf("\xFF\xC0");
            for (qsizetype at : {sof + 5, sof + 7})
                jpeg[at] = char(0x75), jpeg[at + 1] = char(0x30);
            return jpeg;
        }
        case Bad::HugeTiff:
            return TiffClaiming(30000, 30000);
        case Bad::DamagedJpeg: {
            QByteArray jpeg = Encode(BusyPage(), ".jpg");
            // From the start-of-scan marker on lies the coded pixel data. Two bytes halfway
            // between that marker and the end of the file are overwritten with a marker pair.
            const qsizetype data = jpeg.indexOf("\xFF\xDA");
            const qsizetype middle = (data + jpeg.size()) / 2;
            jpeg[middle] = char(0xFF);
            jpeg[middle + 1] = char(0xD3);
            return jpeg;
        }
        case Bad::TruncatedJpeg: {
            const QByteArray jpeg = Encode(BusyPage(), ".jpg");
            // Keeps the first half of a valid file, so decoding runs out partway through the
            // pixels.
            return jpeg.left(jpeg.size() / 2);
        }
        case Bad::TruncatedPng: {
            const QByteArray png = Encode(BusyPage(), ".png");
            return png.left(png.size() / 2);
        }
        case Bad::TruncatedTiff:
            // The header claims the full 827 x 1169 page, while only half its bytes follow.
            return TiffClaiming(827, 1169, 827 * 1169 / 2);
        case Bad::NotAnImage:
            // Plain text. The table names it p.jpeg, so the extension promises an image the bytes
            // are not.
            return "these are not the pixels you are looking for\n";
        case Bad::ManyBlobs: {
            // An A4 page at 200 dpi with 4,000 small solid blobs in both track strips.
            cv::Mat page(2339, 1654, CV_8UC1, cv::Scalar(255));
            // Rows start every 6 pixels from 10 to 2326, 387 rows in all. Each row has five 30 by
            // 3 blobs near the left edge and five near the right, 3,870 blobs, with 3 white rows
            // between one row and the next.
            for (int y = 10; y < 2330; y += 6)
                for (int x : {2, 48, 94, 140, 186}) {
                    page(cv::Rect(x, y, 30, 3)).setTo(0);
                    page(cv::Rect(page.cols - 32 - x, y, 30, 3)).setTo(0);
                }
            return Encode(page, ".png");
        }
    }
    // Not reached for any listed kind. It gives the function a return after the switch.
    return {};
}

// Reads newline-separated JSON, one object per line. Empty lines are skipped, and a line that is
// no JSON object yields an empty object, so a key looked up on it finds nothing.
QList<QJsonObject> JsonLines(const QByteArray& text) {
    QList<QJsonObject> lines;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// A program folder with the example layout and settings and a stack folder.
struct Home {
    // Removed with its contents when the Home is destroyed, so each test row starts from a fresh
    // folder.
    QTemporaryDir dir;
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The layout is copied as SINAV.fmt so that --layout SINAV finds it in the home. The stack
    // folder starts empty, and the test puts the one bad page in it.
    Home() {
        QDir(dir.path()).mkdir(u"stack"_s);
        QFile::copy(kExam + u"/SINAV.fmt"_s, path(u"SINAV.fmt"_s));
        QFile::copy(kExam + u"/sekonic.ini"_s, path(u"sekonic.ini"_s));
    }
    // Writes the answers file first, since the run reads its answers from it, then runs read
    // against the home. Data goes under D, and the transcript and journal stay in the home for the
    // test to inspect.
    CliResult Read(const QByteArray& answers) const {
        WriteFile(path(u"answers"_s), answers);
        return RunCli({u"read"_s, u"--home"_s, dir.path(), u"--layout"_s, u"SINAV"_s, u"--data"_s,
                       path(u"D"_s), u"--stack"_s, path(u"stack"_s), u"--answers"_s,
                       path(u"answers"_s), u"--transcript"_s, path(u"t.jsonl"_s), u"--journal"_s,
                       path(u"journal"_s)});
    }
};

// The journal names of every sheet fed and the status reported for each.
QStringList FeedAll(SimulatedReader& reader) {
    // Feeds at most 50 sheets, so a reader that never reports an empty tray cannot hang the test.
    // Each fed sheet adds the file name of the journal's newest entry and the status text, and is
    // ejected before the next feed. The feed that finds the tray empty adds nothing.
    QStringList fed;
    for (int i = 0; i < 50; ++i) {
        reader.OMR_FeedSheet();
        const std::uint32_t status = reader.OMR_GetStatus();
        if (status == kStatusFeedTrayEmpty) break;
        fed << u"%1 %2"_s.arg(reader.journal().entries().last().fileName, StatusCodeText(status));
        reader.OMR_EjectSheet(1);
    }
    return fed;
}

}  // namespace

class PageFileSafetyTest : public QObject {
    Q_OBJECT

  private slots:
    // Set in this process before any test function runs.
    void initTestCase() {
        // A PDF that hangs the renderer is given up on sooner than in a real run.
        qputenv("VARMOK_PDF_SECONDS", "8");
    }

    void badPageFiles_data() {
        QTest::addColumn<Bad>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("status");  // empty: any, as long as the page is not read good
        QTest::addColumn<QString>("reason");
        // The status texts the rows expect. A row's reason is a piece of text that the message on
        // standard error must contain.
        const QString unreadable = StatusCodeText(SimulatedReader::kUnreadableSheet);
        const QString tooLarge = StatusCodeText(kStatusPageTooLarge);
        const QString tooSmall = StatusCodeText(kStatusPageTooSmall);
        QTest::newRow("1 x 1 pixel") << Bad::OnePixel << u"p.png"_s << tooSmall << u"too small"_s;
        QTest::newRow("2 pixels wide, black rows")
            << Bad::TwoPixelsWide << u"p.png"_s << tooSmall << u"too small"_s;
        QTest::newRow("PDF page tree holding itself")
            << Bad::LoopingPdf << u"p.pdf"_s << unreadable << u"did not finish"_s;
        QTest::newRow("PNG of 23170 x 32767")
            << Bad::HugePng << u"p.png"_s << tooLarge << u"23170 x 32767"_s;
        QTest::newRow("JPEG of 30000 x 30000")
            << Bad::HugeJpeg << u"p.jpg"_s << tooLarge << u"30000 x 30000"_s;
        QTest::newRow("TIFF of 30000 x 30000")
            << Bad::HugeTiff << u"p.tif"_s << tooLarge << u"30000 x 30000"_s;
        QTest::newRow("JPEG with damaged data")
            << Bad::DamagedJpeg << u"p.jpg"_s << unreadable << u"damaged JPEG data"_s;
        QTest::newRow("JPEG cut short")
            << Bad::TruncatedJpeg << u"p.jpg"_s << unreadable << u"damaged JPEG data"_s;
        QTest::newRow("PNG cut short")
            << Bad::TruncatedPng << u"p.png"_s << unreadable << u"damaged PNG data"_s;
        QTest::newRow("TIFF cut short")
            << Bad::TruncatedTiff << u"p.tif"_s << unreadable << u"damaged TIFF data"_s;
        QTest::newRow("text named .jpeg")
            << Bad::NotAnImage << u"p.jpeg"_s << unreadable << u"not a readable image"_s;
        // With no status or reason, only the checks shared by every row apply: a nonzero status
        // from scan, and no saved sheet in a run.
        QTest::newRow("4,000 blobs in the track strips")
            << Bad::ManyBlobs << u"p.png"_s << QString() << QString();
    }

    // `scan` writes the sheet file with the status and exits 1; it says why on standard error,
    // and nothing else reaches it (no decoder's own warnings).
    void badPageFiles() {
        QFETCH(Bad, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString page = QDir(dir.path()).filePath(fileName);
        const QString out = QDir(dir.path()).filePath(u"out.sheet"_s);
        QVERIFY(WriteFile(page, BadFile(kind)));
        const CliResult r = RunCli({u"scan"_s, u"--layout"_s, kExam + u"/SINAV.fmt"_s, u"--page"_s,
                                    page, u"--out"_s, out});
        const QString err = QString::fromUtf8(r.err);
        // Even with exit code 1 a sheet file is written, and it must load and carry a nonzero
        // status.
        QCOMPARE(r.exitCode, 1);
        const SheetFileResult sheet = LoadSheetFile(out);
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        QVERIFY(sheet.sheet.status != 0);
        if (!status.isEmpty()) {
            QCOMPARE(StatusCodeText(sheet.sheet.status), status);
            QVERIFY2(err.contains(reason) && err.contains(u"(status %1)"_s.arg(status)),
                     qPrintable(err));
            // Exactly one line: the program's own message, with nothing a decoder printed.
            QCOMPARE(err.count(u'\n'), 1);
        }
    }

    // Through a whole run: the page's status is asked about, naming the page file, and the
    // sheet goes the reject way; the run goes on to the empty tray.
    void badPageFilesInARun_data() { badPageFiles_data(); }
    void badPageFilesInARun() {
        QFETCH(Bad, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, status);
        Home home;
        // The only page in the stack, so the run feeds this sheet and then meets the empty tray.
        QVERIFY(WriteFile(home.path(u"stack/"_s + fileName), BadFile(kind)));
        // The run's values, the page's question, then no more sheets.
        const CliResult r = home.Read("text:S101\ntext:1\nyes\nno\n");
        const QByteArray journal = ReadFile(home.path(u"journal"_s));
        // A journal line starts with the file name, "status" and the status text. With a single
        // page, its entry is the first.
        const QByteArray entry = fileName.toUtf8() + " status ";
        QVERIFY2(journal.startsWith(entry), journal.constData());
        // Status 0 would mean the page was read. The trailing space stops a longer status text
        // that begins with 0 from matching.
        QVERIFY2(!journal.startsWith(QByteArray(entry + "0 ")), journal.constData());
        // No data file, or an empty one, means no sheet was saved.
        QVERIFY(!QFile::exists(home.path(u"D.dat"_s)) || ReadFile(home.path(u"D.dat"_s)).isEmpty());
        // The ManyBlobs row stops here, since any status is allowed for it.
        if (status.isEmpty()) return;
        QVERIFY2(r.exitCode == 0, qPrintable(QString::fromUtf8(r.out + r.err)));
        QVERIFY2(journal.startsWith(QByteArray(entry + status.toUtf8() + ' ')),
                 journal.constData());
        // Status texts are hexadecimal, so the code is parsed back to find the text the program
        // shows. The question joins that text, the file name and the prompt with carriage returns,
        // and any transcript line that matches it counts.
        const QString statusText = FindStatusEntry(status.toUInt(nullptr, 16))->text(false);
        bool asked = false;
        for (const QJsonObject& e : JsonLines(ReadFile(home.path(u"t.jsonl"_s))))
            asked = asked || e[u"text"_s].toString() ==
                                 statusText + u'\r' + fileName + u"\rDevam edilecek mi?"_s;
        QVERIFY2(asked, ReadFile(home.path(u"t.jsonl"_s)).constData());
        // The page went the reject way, so the summary counts no saved sheet.
        QVERIFY2(r.out.contains("sheets saved: 0"), r.out.constData());
    }

    // Every entry named as a page is fed, also one that is no readable file: a double-sided
    // stack keeps its pairs, the entry's sheet is reported unreadable and named, and the "._"
    // files other systems leave are no pages.
    void stackEntriesThatAreNoPageFiles_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << u"folder"_s << u"folder"_s;
        QTest::newRow("FIFO") << u"fifo"_s << u"pipe"_s;
        QTest::newRow("link to nothing") << u"dangling"_s << u"does not exist"_s;
        // A link to itself, which cannot be followed to a file.
        QTest::newRow("link loop") << u"loop"_s << u"0003.jpg"_s;
        QTest::newRow("name not UTF-8") << u"name"_s << u"not valid UTF-8"_s;
        // Root reads a file whatever its permission bits say, so this row would feed a readable
        // page. It is left out when running as root.
        if (::geteuid() != 0) QTest::newRow("unreadable") << u"unreadable"_s << u"0003.jpg"_s;
    }
    void stackEntriesThatAreNoPageFiles() {
        QFETCH(QString, entry);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QDir stack(dir.path());
        // A blank white page, encoded once and written as every good page.
        const QByteArray white = Encode(cv::Mat(1169, 827, CV_8UC1, cv::Scalar(255)), ".jpg");
        // The good pages skip 0003.jpg, which each row makes in its own bad form. The ._ files
        // hold real image bytes, so they can be left out by their names only.
        for (const char* name : {"0001.jpg", "0002.jpg", "0004.jpg", "0005.jpg", "0006.jpg",
                                 "._0001.jpg", "._0004.jpg"})
            QVERIFY(WriteFile(stack.filePath(QString::fromLatin1(name)), white));
        QVERIFY(WriteFile(stack.filePath(u"reader.conf"_s), "capabilities = 10000\n"));
        // The entry's path as the file system names it, for the POSIX calls below.
        const QByteArray bad = QFile::encodeName(stack.filePath(u"0003.jpg"_s));
        QString fed = u"0003.jpg"_s;
        if (entry == u"folder"_s) QVERIFY(stack.mkdir(u"0003.jpg"_s));
        if (entry == u"fifo"_s) QCOMPARE(::mkfifo(bad.constData(), 0600), 0);
        if (entry == u"dangling"_s) QCOMPARE(::symlink("nowhere.jpg", bad.constData()), 0);
        if (entry == u"loop"_s) QCOMPARE(::symlink("0003.jpg", bad.constData()), 0);
        if (entry == u"unreadable"_s) {
            QVERIFY(WriteFile(stack.filePath(u"0003.jpg"_s), white));
            QVERIFY(QFile::setPermissions(stack.filePath(u"0003.jpg"_s), {}));
        }
        // Removed by hand at the end: Qt cannot name it to remove it.
        const QByteArray raw = QFile::encodeName(dir.path()) + "/0003\xff.jpg";
        // Declared after dir, so it runs before the temporary folder is removed. An unlink of a
        // name that was never made just fails, so every row can carry the guard.
        const auto removeRaw = qScopeGuard([&] { ::unlink(raw.constData()); });
        if (entry == u"name"_s) {
            const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
            // The name the reader is expected to report: the raw bytes decoded the way Qt decodes
            // file names.
            fed = QFile::decodeName("0003\xff.jpg");
        }
        StackReader opened = OpenStackReader(dir.path());
        QVERIFY2(opened.error.isEmpty(), qPrintable(opened.error));
        std::int32_t on = 1;
        // With the back unit on, each feed takes two files, front and back, so the stack is read
        // in pairs.
        opened.reader->OMR_SetBackSensorUnit(on);
        const QString blank = StatusCodeText(0x41130001);
        // Three feeds of two. Had the bad entry been skipped instead of fed, 0004.jpg would pair
        // with 0005.jpg and 0006.jpg would be left alone.
        QCOMPARE(
            FeedAll(*opened.reader),
            (QStringList{u"0001.jpg+0002.jpg "_s + blank,
                         fed + u"+0004.jpg "_s + StatusCodeText(SimulatedReader::kUnreadableSheet),
                         u"0005.jpg+0006.jpg "_s + blank}));
        // Entry 1 is the second feed, the pair that holds the bad entry.
        const QString error = opened.reader->journal().entries()[1].error;
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // `scan` refuses what is no page file at all as bad input.
    void scanRefusesNoPageFile_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder") << u"folder"_s << u"folder"_s;
        QTest::newRow("FIFO") << u"fifo"_s << u"pipe"_s;
        QTest::newRow("missing") << u"missing"_s << u"does not exist"_s;
    }
    void scanRefusesNoPageFile() {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString page = QDir(dir.path()).filePath(u"p.png"_s);
        const QString out = QDir(dir.path()).filePath(u"out.sheet"_s);
        // The "missing" row makes nothing, so p.png does not exist.
        if (entry == u"folder"_s) QVERIFY(QDir().mkdir(page));
        if (entry == u"fifo"_s) QCOMPARE(::mkfifo(QFile::encodeName(page).constData(), 0600), 0);
        // The bad entry is tried as the front page, then as the back behind a good front.
        for (const QString& option : {u"--page"_s, u"--back"_s}) {
            const QString good = QDir(dir.path()).filePath(u"good.png"_s);
            // The good front used when the bad entry is the back.
            QVERIFY(WriteFile(good, Encode(cv::Mat(1169, 827, CV_8UC1, cv::Scalar(255)), ".png")));
            QStringList args{u"scan"_s, u"--layout"_s, kExam + u"/SINAV.fmt"_s, u"--out"_s, out};
            args << u"--page"_s << (option == u"--page"_s ? page : good);
            if (option == u"--back"_s) args << u"--back"_s << page;
            const CliResult r = RunCli(args);
            // Exit 2 marks bad input, unlike the 1 given for a page file that is rejected, and no
            // sheet file may be left.
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
            QVERIFY(!QFile::exists(out));
        }
    }

    // Pages of fine scans lose no mark: they are measured at a working size.
    void fineScansReadEveryMark_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("format");
        QTest::newRow("600 dpi PNG") << 600 << u"png"_s;
        QTest::newRow("600 dpi TIFF") << 600 << u"tif"_s;
    }
    void fineScansReadEveryMark() {
        QFETCH(int, dpi);
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QDir work(dir.path());
        // Only the first line of the example values is kept, so print and synth each make one
        // sheet, 00001.
        const QList<QByteArray> values = ReadFile(kExam + u"/values.txt"_s).split('\n');
        QVERIFY(WriteFile(work.filePath(u"values"_s), values[0] + '\n'));
        const QString layout = kExam + u"/SINAV.fmt"_s;
        // Prints the sheet as a PDF and also as PNG pages at the row's dpi into the png folder,
        // one file per side.
        CliResult r =
            RunCli({u"print"_s, u"--layout"_s, layout, u"--values"_s, work.filePath(u"values"_s),
                    u"--png"_s, work.filePath(u"png"_s), u"--dpi"_s, QString::number(dpi),
                    u"--out"_s, work.filePath(u"f.pdf"_s)});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QStringList pages;
        for (const char* side : {"00001-1", "00001-2"}) {
            QString page = work.filePath(u"png/%1.png"_s.arg(QString::fromLatin1(side)));
            // Other formats are made from the printed PNG, read as grey by OpenCV and written in
            // the format the extension names.
            if (format != u"png"_s) {
                const QString converted =
                    work.filePath(u"%1.%2"_s.arg(QString::fromLatin1(side), format));
                QVERIFY(cv::imwrite(converted.toStdString(),
                                    cv::imread(page.toStdString(), cv::IMREAD_GRAYSCALE)));
                page = converted;
            }
            pages << page;
        }
        // synth writes the sheet files straight from the values, without scanning, and these are
        // the reference.
        r = RunCli({u"synth"_s, u"--layout"_s, layout, u"--values"_s, work.filePath(u"values"_s),
                    u"--out"_s, work.filePath(u"sheets"_s)});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        r = RunCli({u"scan"_s, u"--layout"_s, layout, u"--page"_s, pages[0], u"--back"_s, pages[1],
                    u"--out"_s, work.filePath(u"scan.sheet"_s)});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Decodes a sheet file as double-sided with the back unit and returns its fields. The scan
        // passes when it decodes to the same fields as the reference sheet.
        auto decoded = [&](const QString& sheet) {
            const CliResult d = RunCli({u"decode"_s, u"--layout"_s, layout, u"--sheet"_s, sheet,
                                        u"--back-unit"_s, u"--double-sided"_s});
            return d.json().value(u"fields"_s).toArray();
        };
        QCOMPARE(decoded(work.filePath(u"scan.sheet"_s)),
                 decoded(work.filePath(u"sheets/00001.sheet"_s)));
    }
};

QTEST_MAIN(PageFileSafetyTest)
#include "test_page_file_safety.moc"
