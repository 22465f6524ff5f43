// A scanned page with one bubble rubbed out to half its darkness, read in a whole run. The form
// is printed by the program; the marks and the rubbed-out bubble are painted on it with OpenCV
// here. A bubble in an answer field is asked about through that field's faulty-mark question
// and the record holds what the operator typed; one in a field without that question brings up
// the sheet's status as before; one in no field reads the sheet exactly, with no question.
#include "device/omr_device.h"
#include "device/recording_omr_api.h"
#include "device/status_table.h"
#include "form_printing/form_printer.h"
#include "forms/form_geometry.h"
#include "layout/codepage.h"
#include "layout/field_bubbles.h"
#include "layout/layout_loader.h"
#include "messages/message.h"
#include "page_reading/scanned_page_reader.h"
#include "reading/doubtful_marks.h"
#include "reading/reading_run.h"
#include "support/recording_run_view.h"
#include "support/scripted_operator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

constexpr double kDpi = 200;
constexpr double kPixelsPerMm = kDpi / 25.4;
// Ink over a bubble, 0 paper and 1 black: a mark rubbed out to about half its darkness.
constexpr double kRubbedOut = 0.48;
constexpr int kAnswerField = 6;  // Türkçe: questions on lines 11..50, A..E on channels 22..26
constexpr int kNameField = 2;    // a name: no faulty-mark question

const QString kLayout = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");

cv::Mat GreyOf(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat wrapped(grey.height(), grey.width(), CV_8UC1,
                          const_cast<uchar*>(grey.constBits()), std::size_t(grey.bytesPerLine()));
    return wrapped.clone();
}

// Bubble (line, channel) of the example form filled with ink of this darkness, by OpenCV.
void Paint(cv::Mat& page, int line, int channel, double darkness) {
    const QRectF bubble = FormGeometry::A4().Bubble(line, channel, 60);
    const cv::Point centre(int(bubble.center().x() * kPixelsPerMm),
                           int(bubble.center().y() * kPixelsPerMm));
    const cv::Size axes(int(bubble.width() / 2 * kPixelsPerMm),
                        int(bubble.height() / 2 * kPixelsPerMm));
    cv::ellipse(page, centre, axes, 0, 0, 360, cv::Scalar(255 * (1 - darkness)), cv::FILLED,
                cv::LINE_AA);
}

// Keeps the sheet the run shows beside its questions.
class SheetView : public test::RecordingRunView {
  public:
    const SheetInQuestion* sheet = nullptr;
    void SetSheetInQuestion(const SheetInQuestion* s) override { sheet = s; }
};

// The scripted operator, noting what the window's panel shows at each Yes/No question: the
// bubbles outlined as in doubt, and whether the page itself is shown.
class WatchingOperator : public test::ScriptedOperator {
  public:
    const SheetView* view = nullptr;
    struct Shown {
        int field = 0;
        std::vector<MarkArea> bubbles;
        bool page = false;
    };
    QList<Shown> shown;
    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        Shown s;
        if (const SheetInQuestion* sheet = view ? view->sheet : nullptr) {
            s.field = sheet->field;
            s.page = sheet->page != nullptr;
            if (sheet->marks && sheet->values && sheet->field > 0)
                s.bubbles =
                    FindDoubtfulMarks(*sheet->marks, (*sheet->values)[std::size_t(sheet->field)],
                                      sheet->field, sheet->inDoubt)
                        .bubbles;
        }
        shown.append(s);
        return ScriptedOperator::AskYesNo(text, title, icon);
    }
};

}  // namespace

class DoubtfulPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    FormLayout layout_;
    QString values_;  // the first example sheet's values line: its record as read
    cv::Mat front_, back_;

    QString FieldOf(const QString& line, int field) const {
        const FieldBubbles bubbles(layout_, true);
        const FieldBubbles::Field& f = bubbles.field(field);
        return line.mid(f.offset, f.width);
    }
    QString WithField(QString line, int field, const QString& value) const {
        const FieldBubbles bubbles(layout_, true);
        const FieldBubbles::Field& f = bubbles.field(field);
        return line.replace(f.offset, f.width, value);
    }

  private slots:
    void initTestCase() {
        layout_ = LoadLayout(kLayout);
        QVERIFY(layout_.fieldCount > kAnswerField);
        QFile values(QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt"));
        QVERIFY(values.open(QIODevice::ReadOnly));
        values_ = QString::fromUtf8(values.readLine()).trimmed();
        FormPrinter printer(layout_, FormGeometry::A4(), u"doubt"_s);
        QVERIFY2(printer.error().isEmpty(), qPrintable(printer.error()));
        QList<FormPage> pages;
        QString error;
        QVERIFY2(printer.FilledForm(values_, 1, nullptr, pages, error), qPrintable(error));
        QCOMPARE(pages.size(), 2);
        front_ = GreyOf(RenderFormPage(printer, pages[0], kDpi));
        back_ = GreyOf(RenderFormPage(printer, pages[1], kDpi));
    }

    void askedThroughItsFieldOrItsSheet_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("field");    // whose question asks; 0 none
        QTest::addColumn<bool>("status");  // the sheet's status is asked
        // Question 5 of Türkçe, on choice D: beside its printed answer, or alone.
        QTest::newRow("an answer: its field's question") << 15 << 25 << kAnswerField << false;
        QTest::newRow("the last answer: its field's question") << 50 << 22 << kAnswerField << false;
        QTest::newRow("a letter of the name: the status") << 20 << 10 << 0 << true;
        QTest::newRow("no field there: read exactly") << 55 << 30 << 0 << false;
    }

    void askedThroughItsFieldOrItsSheet() {
        QFETCH(int, line);
        QFETCH(int, channel);
        QFETCH(int, field);
        QFETCH(bool, status);
        QTemporaryDir home;
        const QDir dir(home.path());
        QVERIFY(dir.mkpath(u"stack"_s));
        cv::Mat front = front_.clone();
        Paint(front, line, channel, kRubbedOut);

        // The page alone: read, but for that one bubble.
        const SheetFileResult page =
            ScannedPageReader::ReadImage(front, kPixelsPerMm, std::nullopt, 0, u"page"_s);
        QVERIFY2(page.readInDoubt(), qPrintable(page.error));
        QCOMPARE(page.sheet.status, kStatusFrontMarkInDoubt);
        QCOMPARE(page.sheet.inDoubt, (std::vector<BubbleInDoubt>{{0, line, channel}}));
        QVERIFY(page.findings);

        QVERIFY(cv::imwrite(dir.filePath(u"stack/0001a.png"_s).toStdString(), front));
        QVERIFY(cv::imwrite(dir.filePath(u"stack/0001b.png"_s).toStdString(), back_));
        // A reader with a back unit, as the example settings expect.
        QFile conf(dir.filePath(u"stack/reader.conf"_s));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("capabilities = 1010000\n");
        conf.close();
        QVERIFY(QFile::copy(kLayout, dir.filePath(u"SINAV.fmt"_s)));

        ScannedPageReader reader;
        QVERIFY2(reader.Load(dir.filePath(u"stack"_s)), qPrintable(reader.errorString()));
        RecordingOmrApi api(&reader);
        WatchingOperator op;
        SheetView view;
        op.view = &view;
        // The room and the first seat, asked at the start as the printed sheet holds them.
        op.texts = {u"S101"_s, u"1"_s};
        const QString printedAnswers = FieldOf(values_, kAnswerField);
        QString typed = printedAnswers;
        if (field > 0) {
            // Yes, the field is faulty; the operator types the answer the rubbed-out mark meant.
            op.answers << Answer::Yes;
            typed[line - 11] = u"ABCDE"_s[channel - 22];
            op.texts << typed;
        }
        if (status) op.answers << Answer::Yes;  // to the reject tray, and go on
        op.answers << Answer::No;               // no more sheets
        OmrDevice device(api, op);
        ProgramState program;
        RunSettings settings;
        settings.twoOutputTrays = true;
        settings.doubleSidedSheet = true;
        ReadingRun run({api, device, op, view, program, home.path()}, settings);
        const QString data = dir.filePath(u"DATA.dat"_s);
        run.Reader(dir.filePath(u"SINAV.fmt"_s), data);
        QCOMPARE(op.unexpected, 0);
        QCOMPARE(op.answers.size(), 0);
        QCOMPARE(op.texts.size(), 0);

        const QList<test::ScriptedOperator::Question>& asked = op.asked;
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString records = AnsiToText(file.readAll()).trimmed();
        const QList<JournalEntry> journal = reader.journal().entries();
        QCOMPARE(journal.size(), 1);
        // The journal keeps that the sheet had a bubble in doubt, however it was settled.
        QCOMPARE(journal[0].status, kStatusFrontMarkInDoubt);
        const QString fieldQuestion = u"Hatalı kodlanan alan var ("_s +
                                      layout_.field(kAnswerField).title +
                                      u" Ön Yüz)! Kaydedilsin mi?"_s;
        const QString statusText = MessageText({MessageCode::FrontMarkInDoubt, {}}, 0);
        bool statusAsked = false;
        for (const auto& q : asked) statusAsked = statusAsked || q.text.contains(statusText);
        QCOMPARE(statusAsked, status);
        if (field > 0) {
            QCOMPARE(asked.size(), 5);
            QCOMPARE(asked[2].text, fieldQuestion);
            // The field, and the bubble in doubt on its question's row, outlined beside it.
            QCOMPARE(op.shown[0].field, field);
            bool ringed = false;
            for (const MarkArea& b : op.shown[0].bubbles)
                ringed = ringed || (b.x1 == line && b.y1 == channel);
            QVERIFY(ringed);
            // Offered as read, the bubble's question as a double mark; the record holds what
            // was typed.
            QCOMPARE(asked[3].kind, u"input"_s);
            QString offered = printedAnswers;
            offered[line - 11] = layout_.multiMarkText[0];
            QCOMPARE(asked[3].defaultText, offered);
            QCOMPARE(records, WithField(values_, kAnswerField, typed));
            QCOMPARE(journal[0].stacker, 1);
        } else if (status) {
            QCOMPARE(asked.size(), 4);
            QVERIFY(asked[2].text.contains(statusText));
            // The page is shown with it, as for a page that cannot be read.
            QVERIFY(op.shown[0].page);
            QCOMPARE(records, QString());
            QCOMPARE(journal[0].stacker, 2);
        } else {
            QCOMPARE(asked.size(), 3);
            QCOMPARE(records, values_);
            QCOMPARE(journal[0].stacker, 1);
        }
    }
};

QTEST_MAIN(DoubtfulPagesTest)
#include "test_doubtful_pages.moc"
