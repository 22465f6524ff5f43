// The sheet beside a run's questions: which sheet a question is about, its number and name as
// read, its marks with the field in question outlined, on the real message and input boxes.
#include "device/simulated_reader.h"
#include "gui/main_window.h"
#include "gui/message_box_operator.h"
#include "gui/question_sheet.h"
#include "layout/layout_loader.h"
#include "messages/message.h"
#include "page_reading/page_sketch.h"
#include "reading/doubtful_marks.h"
#include "reading/run_view.h"
#include "render/mark_view.h"
#include "render/page_findings_view.h"
#include "support/gui_window_home.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::gui;

namespace {

const QString kExam = QStringLiteral(VARMOK_EXAMPLES "/exam");

// Answers as scripted and keeps what the window would show beside each question.
class WatchingOperator : public test::ScriptedOperator {
  public:
    // Must be set before the first question, because each override calls it. The tests pair
    // `shown[i]` with `asked[i]`, so every override appends exactly one entry.
    std::function<std::optional<QuestionSheet>()> sheetNow;
    QList<std::optional<QuestionSheet>> shown;

    // The sheet is taken while the question is still pending, before the scripted answer is
    // returned to the run.
    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        shown.append(sheetNow());
        return ScriptedOperator::AskYesNo(text, title, icon);
    }
    Answer AskYesNoCancel(const QString& text, const QString& title, MessageIcon icon) override {
        shown.append(sheetNow());
        return ScriptedOperator::AskYesNoCancel(text, title, icon);
    }
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override {
        shown.append(sheetNow());
        ScriptedOperator::ShowMessage(text, title, icon);
    }
    QString AskText(const QString& prompt, const QString& title,
                    const QString& defaultText) override {
        shown.append(sheetNow());
        return ScriptedOperator::AskText(prompt, title, defaultText);
    }
};

// What was found on a page the reader could not register: a page with three marks found and
// the form's outline expected about them.
std::shared_ptr<const PageFindings> RefusedPageFindings() {
    // The page is 1130 x 1600 pixels of light grey (235) with three dark (20) marks, each 48 x 13,
    // at x 40 and y 200, 260, 320. `Expect` maps millimetres to pixels as 5 * mm plus an offset,
    // so the 210 x 297 outline spans x 30..1080 and y 50..1535, inside the page.
    PageSketch sketch;
    sketch.page = cv::Mat(1600, 1130, CV_8UC1, cv::Scalar(235));
    for (int i = 0; i < 3; ++i) {
        const cv::Rect mark(40, 200 + 60 * i, 48, 13);
        sketch.page(mark).setTo(20);
        sketch.found.emplace_back(mark);
    }
    sketch.Expect(QRectF(0, 0, 210, 297),
                  [](const QPointF& mm) { return cv::Point2d(5 * mm.x() + 30, 5 * mm.y() + 50); });
    return std::make_shared<const PageFindings>(
        FindingsOf(sketch, {MessageCode::OrientationMarkMissing, {}}));
}

// The example's stack, its jammed sheet a page that could not be registered.
class RefusingReader : public SimulatedReader {
  protected:
    // One status value coming from the example stack is swapped for another, with error text and
    // findings attached, so the run asks about a page that could not be registered. All other
    // sheets pass through unchanged.
    SheetFileResult TakeSheet(QString& journalName) override {
        SheetFileResult sheet = SimulatedReader::TakeSheet(journalName);
        if (sheet.sheet.status == 0x30080001) {
            sheet.sheet.status = 0x41150000;
            sheet.error = u"the page could not be registered"_s;
            sheet.findings = RefusedPageFindings();
        }
        return sheet;
    }
};

// Member order matters: `window` is destroyed first, while the reader and operator it points to
// still exist, and `dir` is removed last.
struct ExampleRun {
    QTemporaryDir dir;
    RefusingReader reader;
    WatchingOperator op;
    std::unique_ptr<MainWindow> window;

    // `sekonic.ini` is split on CRLF and its 27th line (index 26) is replaced by the language
    // number, so the file must have at least that many lines.
    explicit ExampleRun(int language = 0) {
        test::CopyFolder(kExam, dir.path());
        QStringList lines =
            QString::fromLatin1(test::ReadFile(path(u"sekonic.ini"_s))).split(u"\r\n"_s);
        lines[26] = QString::number(language);
        test::WriteFile(path(u"sekonic.ini"_s), lines.join(u"\r\n"_s).toLatin1());
        reader.SetKeepJournal(false);
        reader.Load(path(u"stack"_s));
        test::LoadAnswers(path(u"answers.txt"_s), op);
        WindowOptions options;
        options.home = dir.path();
        options.api = &reader;
        options.op = &op;
        options.webPages = false;
        window = std::make_unique<MainWindow>(options);
        // Set only after the window exists, because the lambda reads it on every question.
        op.sheetNow = [this] { return window->QuestionSheetNow(); };
        // The layout name and the chooser that returns out/SINAV let a run start without any real
        // file dialog. The out folder is created so the data file can be written there.
        window->findChild<QComboBox*>(u"Combo1"_s)->setEditText(u"SINAV"_s);
        const QString data = path(u"out/SINAV"_s);
        QDir().mkpath(path(u"out"_s));
        window->openFileDialog().SetChooser([data](QWidget*, const auto&) { return data; });
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The tests inspect the results right after this returns, so the whole run and its scripted
    // questions happen inside the click.
    void Read() { window->findChild<QPushButton*>(u"Command1"_s)->click(); }
};

// The smallest rectangle holding every pixel of a colour; null when there is none.
QRect ColourBox(const QImage& image, Rgb rgb) {
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            if ((row[x] & 0xffffff) == (qRgb(rgb.red, rgb.green, rgb.blue) & 0xffffff))
                box = box.united(QRect(x, y, 1, 1));
    }
    return box;
}

// Stops at the first matching pixel, ignoring alpha as `ColourBox` does.
bool HasColour(const QImage& image, Rgb rgb) {
    const QRgb wanted = qRgb(rgb.red, rgb.green, rgb.blue);
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            if ((row[x] & 0xffffff) == (wanted & 0xffffff)) return true;
    }
    return false;
}

// Runs `act` on the modal dialog that shows up while the caller waits in it.
template <typename Dialog>
void WhenModal(const std::function<void(Dialog*)>& act) {
    // A zero timer fires once the event loop turns, which happens inside the dialog's own loop
    // once it is shown. Until a modal widget of the wanted type is active, the callback queues
    // itself again.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenModal<Dialog>(act);
            return;
        }
        act(dialog);
    });
}

// A sheet of the example layout, read: marks and values held by the test.
struct HeldSheet {
    // `sheet` points into `marks` and `values` of this same object, so a held sheet must stay
    // where it was built. `marks` is an optional only so that it can be constructed after the
    // layout has been loaded.
    FormLayout layout;
    MarkMatrix front, back;
    SheetInputs inputs;
    FieldTexts values = MakeFieldTexts();
    std::optional<SheetMarks> marks;
    SheetInQuestion sheet;

    // `values` indices 1 and 2 hold the number and name. The count 7 gives the "Kağıt 7" / "Sheet
    // 7" line the tests expect.
    HeldSheet(int field, const QString& number, const QString& name) {
        layout = LoadLayout(kExam + u"/SINAV.fmt"_s);
        values[1] = number;
        values[2] = name;
        marks.emplace(layout, front, back, inputs, QString());
        sheet = SheetInQuestion{7, &*marks, &values, field, {}, {}, {}};
    }
};

}  // namespace

class TestWindowQuestions : public QObject {
    Q_OBJECT

  private slots:
    // Each table is a header line followed by field lines. The expected values are field indices,
    // 0 meaning no such field was found.
    void identityFieldsOfALayout_data() {
        QTest::addColumn<QByteArray>("fmt");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("name");
        QTest::newRow("number then name")
            << QByteArray(
                   "60=48=9==*= =\r\n"
                   "01=10=01=10=0=D=0123456789=G=No=Numara=\r\n"
                   "11=39=01=20=0=D=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=Ad=Adı Soyadı=\r\n")
            << 1 << 2;
        QTest::newRow("answers of few letters are no name")
            << QByteArray(
                   "60=48=9==*= =\r\n"
                   "11=50=22=26=0=Y=ABCDE=Y=Test=Test=\r\n"
                   "01=04=46=46=0=Y=0123456789=D=Salon=Salon Kodu=\r\n")
            << 2 << 0;
        QTest::newRow("a one-digit field is no number")
            << QByteArray(
                   "60=48=9==*= =\r\n"
                   "01=10=01=01=0=D=0123456789=G=K=Kod=\r\n")
            << 0 << 0;
    }

    void identityFieldsOfALayout() {
        QFETCH(QByteArray, fmt);
        QFETCH(int, number);
        QFETCH(int, name);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(u"T.fmt"_s);
        test::WriteFile(path, fmt);
        const IdentityFields found = FindIdentityFields(LoadLayout(path));
        QCOMPARE(found.number, number);
        QCOMPARE(found.name, name);
    }

    // Every question of the example run: the ones before the first sheet show none, the
    // others the sheet they are about, as the run fed it, with its number and name.
    void everyQuestionShowsItsSheet() {
        ExampleRun run;
        run.Read();
        QCOMPARE(run.op.unexpected, 0);
        QCOMPARE(run.op.shown.size(), run.op.asked.size());
        int withSheet = 0;
        int statuses = 0;
        for (qsizetype i = 0; i < run.op.asked.size(); ++i) {
            const auto& question = run.op.asked[i];
            const auto& sheet = run.op.shown[i];
            // Questions asked before any sheet is read are the input prompts titled with the
            // program title; none of them may carry a sheet.
            const bool beforeSheets =
                question.title == kProgramTitle && question.kind == u"input"_s;
            if (beforeSheets) {
                QVERIFY2(!sheet, qPrintable(question.text));
                continue;
            }
            // Other questions may come without a sheet; only those with one are counted and
            // checked.
            if (!sheet) continue;
            ++withSheet;
            QVERIFY(sheet->lines.value(0).startsWith(u"Kağıt "_s));
            // A reader status comes before the marks are read: the sheet's place alone.
            if (sheet->marks.isNull()) {
                ++statuses;
                QCOMPARE(sheet->lines.size(), 1);
            }
        }
        QVERIFY(withSheet >= 5);
        QVERIFY(statuses >= 1);

        // The double mark on the fifth sheet: ELİF DEMİR's, not the fourth sheet's student.
        qsizetype doubleMark = -1;
        // Takes the first matching question; the loop condition stops once one is found.
        for (qsizetype i = 0; i < run.op.asked.size() && doubleMark < 0; ++i)
            if (run.op.asked[i].text.startsWith(u"Hatalı kodlanan alan var (Türkçe"_s))
                doubleMark = i;
        QVERIFY(doubleMark >= 0);
        const QuestionSheet fifth = *run.op.shown[doubleMark];
        QCOMPARE(fifth.lines.value(0), u"Kağıt 5"_s);
        QCOMPARE(fifth.lines.value(1), u"Öğrenci Numarası: 2024000105"_s);
        QCOMPARE(fifth.lines.value(2), u"Adı Soyadı: ELİF DEMİR"_s);
        QCOMPARE(fifth.lines.value(3), u"Alan 6: Türkçe Testi"_s);
        QVERIFY(HasColour(fifth.marks, colours::kFaultyField));
        QVERIFY(!fifth.fieldCentre.isNull());
        QVERIFY(fifth.marks.rect().contains(fifth.fieldCentre));
        // Only the question's row is outlined, not the forty lines of the test, and the
        // picture is centred on it.
        const QRect outlined = ColourBox(fifth.marks, colours::kFaultyField);
        // The outline must be under 27 pixels high; its height is printed if it is not.
        QVERIFY2(outlined.height() < 3 * 9, qPrintable(QString::number(outlined.height())));
        QVERIFY(outlined.contains(fifth.fieldCentre));
        // Between runs no sheet is in question.
        QVERIFY(!run.window->QuestionSheetNow());
    }

    // The question about a page that could not be registered shows the page, what was found on
    // it and why, through the run as the reader reported it.
    void refusedPageShowsWhy() {
        ExampleRun run;
        run.Read();
        QCOMPARE(run.op.unexpected, 0);
        qsizetype refused = -1;
        // If several questions match, the last one is kept.
        for (qsizetype i = 0; i < run.op.asked.size(); ++i)
            if (run.op.asked[i].text.startsWith(u"Ön Yüz: Sayfa hizalanamadı"_s)) refused = i;
        QVERIFY(refused >= 0);
        const QuestionSheet& shown = *run.op.shown[refused];
        QCOMPARE(shown.lines, QStringList{u"Kağıt 25"_s});
        QCOMPARE(shown.reason,
                 MessageText({MessageCode::OrientationMarkMissing, {}}, kMessageTurkish));
        QVERIFY(shown.marks.isNull());
        QVERIFY(!shown.page.isNull());
        // The marks found, where they lie on the page (scaled by half), in their colour.
        for (int i = 0; i < 3; ++i) {
            // The marks drawn at (40, 200 + 60i, 48, 13) appear at half scale, for i = 1 at (20,
            // 130, 24, 7). The 2-pixel margin allows for rounding and the outline drawn around
            // each mark.
            const QRect mark(20, 100 + 30 * i, 24, 7);
            QVERIFY(ColourBox(shown.page.copy(mark.adjusted(-2, -2, 2, 2)), colours::kFoundOnPage)
                        .isValid());
        }
        QVERIFY(HasColour(shown.page, colours::kExpectedOnPage));
        // Other statuses and sheets show no page.
        for (qsizetype i = 0; i < run.op.shown.size(); ++i)
            if (i != refused && run.op.shown[i]) QVERIFY(run.op.shown[i]->page.isNull());
    }

    // The real box shows the page whole, scaled to fit beside the question, with the reason.
    void realBoxShowsTheRefusedPage_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Turkish") << 0;
        QTest::newRow("English") << 1;
    }

    void realBoxShowsTheRefusedPage() {
        QFETCH(int, language);
        SheetInQuestion sheet;
        // A count of 3 yields the "Kağıt 3" or "Sheet 3" line.
        sheet.count = 3;
        sheet.page = RefusedPageFindings();
        MessageBoxOperator op(nullptr);
        op.sheetInQuestion = [&sheet, language] { return DescribeSheet(sheet, language); };
        QString lines, reason;
        QSize page;
        bool marks = true;
        // Queued before `AskYesNo` so it runs inside the box's modal loop. It reads the labels,
        // then clicks No, which is what `AskYesNo` must return. The reason stays empty if hidden,
        // the page size stays empty if hidden, and `marks` turns false if there is no marks area.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>(u"QuestionSheetLines"_s))
                lines = label->text();
            if (auto* label = box->findChild<QLabel*>(u"QuestionSheetReason"_s))
                reason = label->isVisible() ? label->text() : QString();
            if (auto* label = box->findChild<QLabel*>(u"QuestionSheetPage"_s);
                label && label->isVisible())
                page = label->pixmap().size();
            marks = box->findChild<QScrollArea*>(u"QuestionSheetMarks"_s) != nullptr;
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(op.AskYesNo(u"Ön Yüz: Sayfa hizalanamadı\r0003.jpg\rDevam edilecek mi?"_s,
                             kProgramTitle, MessageIcon::None),
                 Answer::No);
        QCOMPARE(lines, language == 0 ? u"Kağıt 3"_s : u"Sheet 3"_s);
        QCOMPARE(reason, MessageText({MessageCode::OrientationMarkMissing, {}}, language));
        QVERIFY(!marks);
        // The whole page with its legend, scaled down to fit, its shape kept.
        const QImage drawn = DescribeSheet(sheet, language).page;
        // The page picture must be 300 to 620 pixels high and at most 480 wide, with its
        // width-to-height ratio within 0.02 of the full drawing.
        QVERIFY2(page.height() >= 300 && page.height() <= 620 && page.width() <= 480,
                 qPrintable(u"%1 x %2"_s.arg(page.width()).arg(page.height())));
        QVERIFY(std::abs(double(page.width()) / page.height() -
                         double(drawn.width()) / drawn.height()) < 0.02);
    }

    // The row of every character read as a double mark, and the marks on it, on the side and
    // turned the way the layout reads them.
    void doubtfulMarksWhereTheyAre_data() {
        QTest::addColumn<QByteArray>("fmt");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<QPoint>>("marks");  // (line, channel), density 12
        QTest::addColumn<QList<QRect>>("rows");    // x: channels, y: lines
        QTest::addColumn<QList<QPoint>>("doubtful");
        const QByteArray answers = "40=48=9==*= =\r\n02=06=05=09=0=Y=ABCDE= =Test=Test=\r\n";
        QTest::newRow("a question's row across the channels")
            << answers << u"A *C "_s << QList<QPoint>{{2, 5}, {4, 6}, {4, 8}, {5, 7}}
            << QList<QRect>{QRect(QPoint(5, 4), QPoint(9, 4))} << QList<QPoint>{{4, 6}, {4, 8}};
        QTest::newRow("two questions in doubt")
            << answers << u"*   *"_s << QList<QPoint>{{2, 5}, {2, 9}, {6, 5}, {6, 6}}
            << QList<QRect>{QRect(QPoint(5, 2), QPoint(9, 2)), QRect(QPoint(5, 6), QPoint(9, 6))}
            << QList<QPoint>{{2, 5}, {2, 9}, {6, 5}, {6, 6}};
        QTest::newRow("a digit's column along the lines")
            << QByteArray("40=48=9==*= =\r\n01=10=01=03=0=D=0123456789=G=No=No=\r\n") << u"1*3"_s
            << QList<QPoint>{{2, 1}, {3, 2}, {8, 2}, {4, 3}}
            << QList<QRect>{QRect(QPoint(2, 1), QPoint(2, 10))} << QList<QPoint>{{3, 2}, {8, 2}};
        // With the turned layout, index 0 is read from the last line, 6.
        QTest::newRow("read turned, the last line first")
            << QByteArray("40=48=9=T=*= =\r\n02=06=05=09=0=Y=ABCDE=Y1=Test=Test=\r\n") << u"*    "_s
            << QList<QPoint>{{6, 5}, {6, 7}} << QList<QRect>{QRect(QPoint(5, 6), QPoint(9, 6))}
            << QList<QPoint>{{6, 5}, {6, 7}};
        QTest::newRow("no double mark")
            << answers << u"ABCDE"_s << QList<QPoint>{{2, 5}} << QList<QRect>{} << QList<QPoint>{};
        // A field of option words gets no rows or marks even when every character is "*".
        QTest::newRow("an option list: the whole field")
            << QByteArray("40=48=9==*= =\r\n02=02=05=07=0=Y=Evet~Hayir~Bos~= =Soru=Soru=\r\n")
            << u"*****"_s << QList<QPoint>{{2, 5}, {2, 6}} << QList<QRect>{} << QList<QPoint>{};
    }

    void doubtfulMarksWhereTheyAre() {
        QFETCH(QByteArray, fmt);
        QFETCH(QString, value);
        QFETCH(QList<QPoint>, marks);
        QFETCH(QList<QRect>, rows);
        QFETCH(QList<QPoint>, doubtful);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(u"T.fmt"_s);
        test::WriteFile(path, fmt);
        const FormLayout layout = LoadLayout(path);
        MarkMatrix front, back;
        // Marks are set as `(line, channel)`. Rows come back with x holding the line and y the
        // channel, hence the swap when building `gotRows`.
        for (const QPoint& m : marks) front.set(m.x(), m.y(), 12);
        const SheetInputs inputs;
        const SheetMarks sheet{layout, front, back, inputs, {}};
        const DoubtfulMarks found = FindDoubtfulMarks(sheet, value, 1);
        QList<QRect> gotRows;
        for (const MarkArea& a : found.rows)
            gotRows << QRect(QPoint(a.y1, a.x1), QPoint(a.y2, a.x2));
        QList<QPoint> gotMarks;
        for (const MarkArea& a : found.bubbles) gotMarks << QPoint(a.x1, a.y1);
        QCOMPARE(gotRows, rows);
        QCOMPARE(gotMarks, doubtful);
    }

    void linesInTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Turkish, a field in question")
            << 0 << 3
            << QStringList{u"Kağıt 7"_s, u"Öğrenci Numarası: 2024000107"_s,
                           u"Adı Soyadı: SELİN AYDIN"_s, u"Alan 3: Kitapçık Türü"_s};
        QTest::newRow("English, the whole sheet")
            << 1 << 0
            << QStringList{u"Sheet 7"_s, u"Öğrenci Numarası: 2024000107"_s,
                           u"Adı Soyadı: SELİN AYDIN"_s};
        // A number saved before at another station of the exam: where and when.
        QTest::newRow("Turkish, saved at another station")
            << 0 << -1
            << QStringList{u"Kağıt 7"_s, u"Öğrenci Numarası: 2024000107"_s,
                           u"Adı Soyadı: SELİN AYDIN"_s,
                           u"Daha önce salon-2 istasyonunda kaydedildi (SINAV.dat), 14.06.2025 "
                           "10:05"_s};
        QTest::newRow("English, saved at another station")
            << 1 << -1
            << QStringList{u"Sheet 7"_s, u"Öğrenci Numarası: 2024000107"_s,
                           u"Adı Soyadı: SELİN AYDIN"_s,
                           u"Saved before at station salon-2 (SINAV.dat), 6/14/25 10:05 AM"_s};
    }

    void linesInTheLanguage() {
        QFETCH(int, language);
        QFETCH(int, field);
        QFETCH(QStringList, lines);
        // A negative field stands for the other-station rows: they use field 0 and add where and
        // when the number was saved. The name's trailing blanks must not appear in the lines.
        HeldSheet held(std::max(field, 0), u"2024000107"_s, u"SELİN AYDIN         "_s);
        if (field < 0)
            held.sheet.seenElsewhere = UniqueValueSeen{u"salon-2"_s, u"SINAV.dat"_s,
                                                       QDateTime(QDate(2025, 6, 14), QTime(10, 5))};
        const QuestionSheet shown = DescribeSheet(held.sheet, language);
        QCOMPARE(shown.lines, lines);
        // The faulty-field outline is drawn only when a field above 0 is in question.
        QCOMPARE(HasColour(shown.marks, colours::kFaultyField), field > 0);
    }

    // The real boxes carry the sheet beside the question; the input box shows a forty-character
    // value whole, its last "*" included.
    void realBoxesShowTheSheet_data() {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("input box") << true;
    }

    void realBoxesShowTheSheet() {
        QFETCH(bool, input);
        HeldSheet held(6, u"2024000105"_s, u"ELİF DEMİR"_s);
        MessageBoxOperator op(nullptr);
        op.sheetInQuestion = [&held] { return DescribeSheet(held.sheet, 0); };
        QString lines;
        bool picture = false;
        bool wholeValue = false;
        // Forty characters with inner blanks and a closing "*"; the input box must show all of
        // them.
        const QString value = u"E B*ABDAADCBACABA ACDDEB EDACBCEDAAAADC*"_s;
        QCOMPARE(value.size(), 40);
        auto look = [&](QDialog* box) {
            if (auto* label = box->findChild<QLabel*>(u"QuestionSheetLines"_s))
                lines = label->text();
            if (auto* scroll = box->findChild<QScrollArea*>(u"QuestionSheetMarks"_s))
                picture = scroll->isVisible() && scroll->width() > 100;
            // The text fits only if the edit's contents width, less both margins and an 8-pixel
            // slack, exceeds the text's width in the edit's font.
            if (auto* edit = box->findChild<QLineEdit*>(); edit && input) {
                // Shown whole: the box is wider than the text, so nothing scrolls out of view.
                const int textWidth = edit->fontMetrics().horizontalAdvance(edit->text());
                wholeValue =
                    edit->contentsRect().width() - 2 * edit->textMargins().left() - 8 > textWidth;
            }
        };
        if (input) {
            WhenModal<QInputDialog>([&](QInputDialog* box) {
                look(box);
                // Accepting leaves the default text, so `AskText` must return the value unchanged.
                box->accept();
            });
            QCOMPARE(op.AskText(u"Lütfen yazınızTürkçe Ön Yüz"_s, u"Okuma"_s, value), value);
            QVERIFY(wholeValue);
        } else {
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                look(box);
                box->button(QMessageBox::Yes)->click();
            });
            QCOMPARE(op.AskYesNo(u"Hatalı kodlanan alan var (Türkçe Ön Yüz)! Kaydedilsin mi?"_s,
                                 kProgramTitle, MessageIcon::Question),
                     Answer::Yes);
        }
        // The label joins the sheet's lines with newlines; the 7 comes from the held sheet's
        // count.
        QCOMPARE(
            lines,
            u"Kağıt 7\nÖğrenci Numarası: 2024000105\nAdı Soyadı: ELİF DEMİR\nAlan 6: Türkçe Testi"_s);
        QVERIFY(picture);
    }
};

QTEST_MAIN(TestWindowQuestions)
#include "test_window_questions.moc"
