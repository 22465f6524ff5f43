/*
 * Turns the lines of a values file into sheet files whose marks the layout's own decoders read
 * back as those values. The SheetSynthesizer constructor checks the layout once and keeps the
 * first problem it finds, which every later Build returns. Build pads a line to the layout's
 * width, adds faint noise, turns option texts into letters and marks each field. It then decodes
 * every field and refuses the sheet when a decoded text differs from the one marking expected.
 * SynthesizeStack loads the layout, opens the values file, refuses a folder that already holds
 * sheets, and writes one numbered file per non-empty line, stopping at the first error.
 */
#include "sheet_synthesizer.h"

#include "file_safety/safe_file.h"
#include "layout/choice_decoders.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/mark_decoders.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

using Bubble = FieldBubbles::Bubble;
using Plan = FieldBubbles::Field;
using Source = FieldBubbles::Source;

constexpr int kMaxSheets = 99999;  // five-digit names keep file-name order

bool IsBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

QString Reversed(QString text) {
    ReverseText(text);
    return text;
}

// Why field `i` cannot be synthesized; empty when it can.
QString FieldProblem(const FieldDef& f, const Plan& plan, int i) {
    // Barcode and unmarked fields need no marks and so always pass. The checks run in order, and
    // the first one that applies is reported.
    if (plan.source == Source::NotMarked || plan.source == Source::Barcode) return {};
    if (plan.source == Source::EachBubble && f.typeLetterAsWritten() == u'J')
        return u"field %1 writes its marks as lists (type J), which cannot be synthesized"_s.arg(i);
    if (f.hasOptionList() && f.optionWidth < 1)
        return u"field %1 has an option list without texts"_s.arg(i);
    return {};
}

}  // namespace

SheetSynthesizer::SheetSynthesizer(const FormLayout& layout, std::uint32_t seed,
                                   bool doubleSidedSheet)
    : layout_(layout),
      doubleSidedSheet_(doubleSidedSheet),
      random_(seed),
      bubbles_(layout, doubleSidedSheet) {
    // A threshold outside 0..254 leaves no byte value above it for a mark. A layout error found
    // here wins over any field problem, since field problems are only kept while the error is
    // still empty.
    const int t = layout.densityThreshold;
    if (layout.fieldCount < 1)
        layoutError_ = u"the layout has no fields"_s;
    else if (t < 0 || t > 254)
        layoutError_ = u"the layout's density threshold %1 leaves no room for marks"_s.arg(t);

    // On each side, noise covers at least the expected line count and reaches down to the last row
    // of any marked field on that side, clamped to the matrix. With 40 expected lines and a back
    // field ending at row 63, back noise covers rows 1 to 63.
    const int baseRows = std::clamp<int>(layout.expectedLineCount, 0, MarkMatrix::kLines);
    lastFrontRow_ = baseRows;
    lastBackRow_ = baseRows;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const Plan& plan = bubbles_.field(i);
        if (layoutError_.isEmpty()) layoutError_ = FieldProblem(layout.field(i), plan, i);
        if (plan.source != Source::NotMarked && plan.source != Source::Barcode) {
            const int lastRow = std::clamp<int>(layout.field(i).x2, 0, MarkMatrix::kLines);
            int& sideRows = plan.back ? lastBackRow_ : lastFrontRow_;
            sideRows = std::max(sideRows, lastRow);
        }
    }
}

void SheetSynthesizer::AddNoise(MarkMatrix& matrix, int lastRow) {
    // Light enough never to count as a mark, nor to equal the threshold.
    const int strongest = std::clamp(layout_.densityThreshold - 1, 0, 2);
    if (strongest == 0) return;
    for (int x = 1; x <= lastRow; ++x) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y)
            matrix.set(x, y, static_cast<std::uint8_t>(random_() % unsigned(strongest + 1)));
    }
}

std::uint8_t SheetSynthesizer::MarkDensity() {
    const int t = layout_.densityThreshold;
    // Hex digits keep sheet files readable whenever the threshold allows it.
    const int lightest = t + 3 <= 15 ? t + 3 : t + 1;
    const int darkest = t + 3 <= 15 ? 15 : std::min(255, t + 20);
    return static_cast<std::uint8_t>(lightest + int(random_() % unsigned(darkest - lightest + 1)));
}

bool SheetSynthesizer::Build(const QString& line, SheetImage& sheet, QString& error) {
    if (!layoutError_.isEmpty()) {
        error = layoutError_;
        return false;
    }
    // Longer lines are refused. Shorter ones are padded with blanks, so a 25-character line for a
    // 30-character layout gets 5 trailing blanks.
    if (line.size() > bubbles_.lineWidth()) {
        error = u"the line has %1 characters; the layout's fields take %2"_s.arg(line.size())
                    .arg(bubbles_.lineWidth());
        return false;
    }
    const QString full = line + QString(bubbles_.lineWidth() - line.size(), u' ');

    // The sheet starts empty for each line. Back noise is added only when the layout has back
    // fields.
    sheet = SheetImage();
    AddNoise(sheet.front, lastFrontRow_);
    if (layout_.firstBackField > 0) AddNoise(sheet.back, lastBackRow_);

    // The vector is indexed by field number, 1 to fieldCount. Slot 0 stays unused, and unmarked or
    // barcode fields keep an empty text.
    std::vector<QString> expected(static_cast<std::size_t>(layout_.fieldCount) + 1);
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const Plan& plan = bubbles_.field(i);
        const QString value = full.mid(plan.offset, plan.width);
        if (plan.source == Source::NotMarked) continue;
        if (plan.source == Source::Barcode) {
            // Only the first barcode field's value, without its trailing blanks, becomes the
            // sheet's barcode; later barcode fields are skipped.
            if (sheet.barcode.isEmpty()) {
                QString code = value;
                while (code.endsWith(u' ')) code.chop(1);
                sheet.barcode = TextToAnsi(code);
            }
            continue;
        }
        QString letters = value;
        if (plan.optionWidth > 0 && !OptionLetters(i, value, letters, error)) return false;
        if (!MarkField(i, letters, sheet, expected[static_cast<std::size_t>(i)], error))
            return false;
    }

    // Marks of overlapping fields, or a value the decoder would read otherwise, show here.
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const Plan& plan = bubbles_.field(i);
        if (plan.source == Source::NotMarked || plan.source == Source::Barcode) continue;
        const QString decoded = DecodeField(i, plan.back ? sheet.back : sheet.front);
        const QString& wanted = expected[static_cast<std::size_t>(i)];
        if (decoded != wanted) {
            error = u"field %1: \"%2\" cannot be marked; the sheet would read \"%3\""_s.arg(i).arg(
                full.mid(plan.offset, plan.width), decoded);
            return false;
        }
    }
    return true;
}

bool SheetSynthesizer::OptionLetters(int i, const QString& value, QString& letters,
                                     QString& error) const {
    const FieldDef& f = layout_.field(i);
    const int width = bubbles_.field(i).optionWidth;
    const QString& multi = layout_.multiMarkText;
    letters.clear();
    // The value is cut into chunks of the option width. A blank chunk gives a blank letter, and a
    // chunk made only of the multi-mark character gives that character. Any other chunk, without
    // its trailing blanks, gives the letter of kLong at its option's index; options beyond kLong's
    // length are refused. For example, with width 3 and options "EVT" and "HYR", the value
    // "HYREVT" gives kLong[1] and then kLong[0].
    for (qsizetype at = 0; at < value.size(); at += width) {
        QString chunk = value.mid(at, width);
        if (IsBlank(chunk)) {
            letters += u' ';
            continue;
        }
        if (!multi.isEmpty() && chunk == QString(width, multi[0])) {
            letters += multi[0];
            continue;
        }
        while (chunk.endsWith(u' ')) chunk.chop(1);
        qsizetype p = 0;
        while (p < f.options.size() && p < alphabets::kLong.size() && f.options[p] != chunk) ++p;
        if (p == f.options.size() || p == alphabets::kLong.size()) {
            error = u"field %1: \"%2\" is none of its options"_s.arg(i).arg(chunk);
            return false;
        }
        letters += alphabets::kLong[p];
    }
    return true;
}

bool SheetSynthesizer::MarkField(int i, const QString& value, SheetImage& sheet, QString& expected,
                                 QString& error) {
    const Plan& plan = bubbles_.field(i);
    MarkMatrix& matrix = plan.back ? sheet.back : sheet.front;
    auto fail = [&](const QString& what) {
        error = u"field %1: %2"_s.arg(i).arg(what);
        return false;
    };
    // A field outside the grid can only take a blank value, and its decoded text must then be
    // empty.
    if (!plan.insideGrid) {
        if (!IsBlank(value)) return fail(u"it lies outside the sheet and cannot be marked"_s);
        expected.clear();
        return true;
    }

    const QString& multi = layout_.multiMarkText;
    // The decoders build their text in visiting order and may reverse it at the end.
    const QString ordered = plan.reversed ? Reversed(value) : value;
    expected.clear();
    switch (plan.source) {
        case Source::SingleChoice:
            for (std::size_t g = 0; g < plan.groups.size(); ++g) {
                const auto& group = plan.groups[g];
                const QChar c = g < std::size_t(ordered.size()) ? ordered[qsizetype(g)] : u' ';
                // A blank, or the layout's one-character blank text, leaves the group unmarked and
                // expects the blank text in its place.
                if (c == u' ' || (plan.blank.size() == 1 && c == plan.blank[0])) {
                    expected += plan.blank;
                    continue;
                }
                std::vector<const Bubble*> chosen;
                // The multi-mark character marks the first two bubbles of the group that are
                // neither masked nor without a letter. Any other character marks the one bubble
                // with that letter.
                const bool severalMarks = multi.size() == 1 && c == multi[0];
                for (const Bubble& b : group) {
                    if (b.masked || b.letter.isEmpty()) continue;
                    if (severalMarks || b.letter == c) chosen.push_back(&b);
                    if (chosen.size() == (severalMarks ? 2u : 1u)) break;
                }
                if (chosen.size() != (severalMarks ? 2u : 1u))
                    return fail(u"\"%1\" is not a letter of its alphabet"_s.arg(c));
                // Equally dark marks are what makes the decoder give the multi-mark text.
                const std::uint8_t density = MarkDensity();
                for (const Bubble* b : chosen) matrix.set(b->x, b->y, density);
                expected += severalMarks ? multi : QString(c);
            }
            break;
        case Source::MarkedLetters: {
            // from only moves forward, so letters must follow box order and each bubble is used at
            // most once. With box letters A to E, "AC" marks A and C, while "CA" fails on A. The
            // expected text keeps the letters without the blanks and is padded with blanks to the
            // field width.
            std::size_t from = 0;
            for (QChar c : ordered) {
                if (c == u' ') continue;
                while (from < plan.bubbles.size() && plan.bubbles[from].letter != c) ++from;
                if (from == plan.bubbles.size())
                    return fail(u"\"%1\" must list letters of its box in box order"_s.arg(value));
                matrix.set(plan.bubbles[from].x, plan.bubbles[from].y, MarkDensity());
                expected += c;
                ++from;
            }
            expected += QString(std::max<qsizetype>(plan.width - expected.size(), 0), u' ');
            break;
        }
        case Source::EachBubble: {
            const qsizetype n = static_cast<qsizetype>(plan.bubbles.size());
            // Characters past the field's n bubbles must be blank, and each other non-blank
            // character k must be the letter of bubble k. This case returns early, so the final
            // reversal is skipped and expected stays the value as given.
            if (!IsBlank(QStringView(value).mid(n)))
                return fail(u"\"%1\" has characters beyond its %2 bubbles"_s.arg(value).arg(n));
            const QString marks = plan.reversed ? Reversed(value.left(n)) : value.left(n);
            for (qsizetype k = 0; k < marks.size(); ++k) {
                const QChar c = marks[k];
                if (c == u' ') continue;
                const Bubble& b = plan.bubbles[static_cast<std::size_t>(k)];
                if (b.letter != c)
                    return fail(
                        u"character %1 of \"%2\" can only be \"%3\" or a blank"_s.arg(k + 1).arg(
                            value, b.letter));
                matrix.set(b.x, b.y, MarkDensity());
            }
            // The decoder's text is the slot itself.
            expected = value;
            return true;
        }
        case Source::NotMarked:
        case Source::Barcode:
            return true;
    }
    if (plan.reversed) ReverseText(expected);
    return true;
}

// Decodes one side's matrix with the decoder named by the field's plan. The decoder is given the
// field's rectangle, the layout's threshold, its blank and multi-mark texts, and whether the sheet
// is double-sided.
QString SheetSynthesizer::DecodeField(int i, const MarkMatrix& matrix) const {
    const FieldDef& f = layout_.field(i);
    const Plan& plan = bubbles_.field(i);
    const DecodeContext ctx{matrix,
                            layout_.blankText,
                            layout_.multiMarkText,
                            layout_.reversedOrientation,
                            doubleSidedSheet_,
                            false,
                            0};
    const int t = layout_.densityThreshold;
    const QString yonuX = f.orientationCode();
    switch (plan.decoder) {
        case Decoder::VerticalChoice:
            return DecodeVerticalChoice(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                        f.spacing);
        case Decoder::HorizontalChoice:
            return DecodeHorizontalChoice(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                          f.spacing);
        case Decoder::Box:
            return USB_Kutu_Coz(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX, f.spacing);
        case Decoder::BoxMulti:
            return USB_Kutu_CozIkili(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX, f.spacing,
                                     f.recordWidth);
        case Decoder::HorizontalMarks:
            return DecodeHorizontalMarks(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                         f.spacing, f.typeCode);
        case Decoder::VerticalMarks:
            return DecodeVerticalMarks(ctx, f.x1, f.x2, f.y1, f.y2, t, f.alphabet, yonuX,
                                       f.typeCode);
    }
    return {};
}

namespace {

// A new sheet file; whatever else has the name (a pipe, a link) is not written through.
QString WriteNewFile(const QString& path, const QByteArray& bytes) {
    QString error;
    // O_TRUNC empties an existing file of that name before writing. Once open succeeds the QFile
    // owns the descriptor and closes it, so the descriptor is closed by hand only when open fails.
    const int fd = OpenPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC, true, error, Links::Refuse);
    if (fd < 0) return error;
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return u"%1: %2"_s.arg(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !file.flush())
        return u"%1: %2"_s.arg(path, file.errorString());
    return {};
}

}  // namespace

SynthStackResult SynthesizeStack(const QString& layoutPath, const QString& valuesPath,
                                 const QString& outDir, std::uint32_t seed) {
    SynthStackResult result;
    LayoutFile layoutFile = LoadLayoutFile(layoutPath, true);
    if (!layoutFile.error.isEmpty()) {
        result.error = layoutFile.error;
        return result;
    }
    const auto layout = std::make_unique<FormLayout>(std::move(layoutFile.layout));
    SheetSynthesizer synth(*layout, seed, layout->firstBackField > 0);
    if (!synth.layoutError().isEmpty()) {
        result.error = u"%1: %2"_s.arg(layoutPath, synth.layoutError());
        return result;
    }

    // Read line by line: a values file of a whole stack can be large, but no line is.
    const int fd = OpenPlainFile(valuesPath, O_RDONLY, true, result.error);
    if (fd < 0) return result;
    QFile values;
    if (!values.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = u"%1: %2"_s.arg(valuesPath, values.errorString());
        return result;
    }
    QDir out(outDir);
    // writeFailed is set only when the folder cannot be made or a sheet cannot be written. It
    // stays unset for a refused layout, an unreadable values file or a folder that already holds
    // sheets.
    if (const QString why = MakeFolders(outDir); !why.isEmpty()) {
        result.error = u"%1: the folder cannot be made: %2"_s.arg(outDir, why);
        result.writeFailed = true;
        return result;
    }
    // Sheets of an earlier stack would be fed along with the new ones.
    if (!out.entryList({u"*.sheet"_s}, QDir::Files).isEmpty()) {
        result.error = u"%1 already holds sheet files; give an empty folder"_s.arg(outDir);
        return result;
    }

    const bool withBack = layout->firstBackField > 0;
    SheetImage sheet;
    for (int lineNo = 1; !values.atEnd(); ++lineNo) {
        // A read that fills the whole limit is taken as too long rather than split across two
        // reads.
        QByteArray bytes = values.readLine(kSmallFileLimit);
        if (bytes.size() >= kSmallFileLimit) {
            result.error =
                u"%1:%2: the line is longer than any record"_s.arg(valuesPath).arg(lineNo);
            return result;
        }
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
        if (lineNo == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        if (bytes.isEmpty()) continue;
        QString error;
        if (!synth.Build(QString::fromUtf8(bytes), sheet, error)) {
            result.error = u"%1:%2: %3"_s.arg(valuesPath).arg(lineNo).arg(error);
            return result;
        }
        // The check runs after Build and before writing, so the 100000th non-empty line is
        // reported and no six-digit name is ever made.
        if (result.sheets == kMaxSheets) {
            result.error = u"%1: more than %2 lines"_s.arg(valuesPath).arg(kMaxSheets);
            return result;
        }
        // The 7th sheet, for example, is named 00007.sheet.
        const QString name = u"%1.sheet"_s.arg(result.sheets + 1, 5, 10, QChar(u'0'));
        const QByteArray text = FormatSheetFile(sheet, withBack);
        error = WriteNewFile(out.filePath(name), text);
        if (!error.isEmpty()) {
            result.error = error;
            result.writeFailed = true;
            return result;
        }
        ++result.sheets;
    }
    return result;
}

}  // namespace varmok
