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

constexpr int kMaxSheets = 99999;  // five-digit names keep file-name order

const MarkMatrix& EmptyMatrix() {
    static const MarkMatrix matrix;
    return matrix;
}

bool IsBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

QString Reversed(QString text) {
    ReverseText(text);
    return text;
}

}  // namespace

SheetSynthesizer::SheetSynthesizer(const FormLayout& layout, std::uint32_t seed,
                                   bool doubleSidedSheet)
    : layout_(layout), doubleSidedSheet_(doubleSidedSheet), random_(seed) {
    const int t = layout.densityThreshold;
    if (layout.fieldCount < 1)
        layoutError_ = u"the layout has no fields"_s;
    else if (t < 0 || t > 254)
        layoutError_ = u"the layout's density threshold %1 leaves no room for marks"_s.arg(t);

    const int baseRows = std::clamp<int>(layout.expectedLineCount, 0, MarkMatrix::kLines);
    lastFrontRow_ = baseRows;
    lastBackRow_ = baseRows;
    plans_.resize(static_cast<std::size_t>(layout.fieldCount) + 1);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const bool back = layout.firstBackField > 0 && i >= layout.firstBackField;
        Plan plan = MakePlan(i, back);
        plan.offset = lineWidth_;
        lineWidth_ += plan.width;
        if (plan.source != Source::NotMarked && plan.source != Source::Barcode) {
            const int lastRow = std::clamp<int>(layout.field(i).x2, 0, MarkMatrix::kLines);
            int& sideRows = back ? lastBackRow_ : lastFrontRow_;
            sideRows = std::max(sideRows, lastRow);
        }
        plans_[static_cast<std::size_t>(i)] = std::move(plan);
    }
}

SheetSynthesizer::Plan SheetSynthesizer::MakePlan(int i, bool back) {
    const FieldDef& f = layout_.field(i);
    Plan plan;
    plan.back = back;
    const QChar letter = f.typeLetter();
    // Decoded, but never written to the data file.
    if (letter == u'Q') return plan;
    // The same value sources as decoding: fixed texts on both sides, running numbers and
    // barcodes on the front only.
    if (letter == u'D' || (!back && (letter == u'R' || letter == u'A'))) {
        plan.width = std::max(f.charCount, 0);
        if (letter == u'A') plan.source = Source::Barcode;
        return plan;
    }
    if (letter == u'H') {
        plan.width = static_cast<int>(f.alphabet.size());
        return plan;
    }

    switch (f.kind.unicode()) {
        case u'K':
            plan.decoder =
                !back && f.typeLetterAsWritten() == u'F' ? Decoder::BoxMulti : Decoder::Box;
            break;
        case u'T':
            plan.decoder = Decoder::HorizontalChoice;
            break;
        case u'H':
            plan.decoder = Decoder::VerticalChoice;
            break;
        case u'C':
            plan.decoder = Decoder::HorizontalMarks;
            break;
        case u'M':
            plan.decoder = Decoder::VerticalMarks;
            break;
        default:
            plan.width = std::max(f.recordWidth, 0);
            return plan;
    }

    const DecodeContext ctx{EmptyMatrix(),
                            layout_.blankText,
                            layout_.multiMarkText,
                            layout_.reversedOrientation,
                            doubleSidedSheet_,
                            false,
                            0};
    const QString yonuX = f.orientationCode();
    const PreparedAlphabet alphabet = PrepareAlphabet(plan.decoder, ctx, f.alphabet, yonuX);
    plan.reversed = ReversesResult(plan.decoder, ctx, yonuX);
    plan.blank = alphabet.blank;

    const int s = f.spacing < 1 ? 1 : f.spacing;
    auto bubble = [&](int x, int y, int position) {
        if (!MarkMatrix::Contains(x, y)) plan.insideGrid = false;
        return Bubble{x, y, LetterAt(alphabet.letters, position).toString(),
                      IsMasked(alphabet.mask, position)};
    };
    switch (plan.decoder) {
        case Decoder::HorizontalChoice:
            for (int x = f.x1; x <= f.x2; x += s) {
                auto& group = plan.groups.emplace_back();
                for (int y = f.y1; y <= f.y2; y += s)
                    group.push_back(bubble(x, y, RoundPosition(double(y - f.y1) / s + 1)));
            }
            break;
        case Decoder::VerticalChoice:
            for (int y = f.y1; y <= f.y2; y += s) {
                auto& group = plan.groups.emplace_back();
                for (int x = f.x1; x <= f.x2; x += s)
                    group.push_back(bubble(x, y, RoundPosition(double(x - f.x1) / s + 1)));
            }
            break;
        case Decoder::Box:
        case Decoder::BoxMulti: {
            const double perLine = double(f.y2 - f.y1) / s + 1;
            std::vector<Bubble> box;
            for (int x = f.x1; x <= f.x2; ++x) {
                for (int y = f.y1; y <= f.y2; y += s)
                    box.push_back(bubble(
                        x, y, RoundPosition(perLine * (x - f.x1) + double(y - f.y1) / s + 1)));
            }
            if (plan.decoder == Decoder::Box)
                plan.groups.push_back(std::move(box));
            else
                plan.bubbles = std::move(box);
            break;
        }
        case Decoder::HorizontalMarks: {
            const bool oneChannel = f.y1 == f.y2;
            for (int x = f.x1; x <= f.x2; ++x) {
                for (int y = f.y1; y <= f.y2; y += s) {
                    const int offset = oneChannel ? x - f.x1 : y - f.y1;
                    plan.bubbles.push_back(bubble(x, y, RoundPosition(double(offset) / s + 1)));
                }
            }
            break;
        }
        case Decoder::VerticalMarks:
            for (int y = f.y1; y <= f.y2; ++y) {
                for (int x = f.x1; x <= f.x2; ++x)
                    plan.bubbles.push_back(bubble(x, y, x - f.x1 + 1));
            }
            break;
    }

    if (plan.decoder == Decoder::HorizontalMarks || plan.decoder == Decoder::VerticalMarks) {
        if (f.typeLetterAsWritten() == u'J' && layoutError_.isEmpty())
            layoutError_ =
                u"field %1 writes its marks as lists (type J), which cannot be synthesized"_s.arg(
                    i);
        plan.source = Source::EachBubble;
        const int minimum = f.y1 == f.y2 ? f.x2 - f.x1 : f.y2 - f.y1;
        plan.width = std::max(static_cast<int>(plan.bubbles.size()), minimum);
    } else if (plan.decoder == Decoder::BoxMulti) {
        plan.source = Source::MarkedLetters;
        plan.width = std::max(f.recordWidth, 0);
    } else {
        plan.source = Source::SingleChoice;
        plan.width = static_cast<int>(plan.groups.size());
    }
    if (f.hasOptionList()) {
        if (f.optionWidth < 1 && layoutError_.isEmpty())
            layoutError_ = u"field %1 has an option list without texts"_s.arg(i);
        plan.optionWidth = std::max(f.optionWidth, 1);
        plan.width *= plan.optionWidth;
    }
    return plan;
}

std::vector<std::vector<SheetSynthesizer::Bubble>> SheetSynthesizer::CharacterBubbles(int i) const {
    const Plan& plan = plans_[static_cast<std::size_t>(i)];
    std::vector<std::vector<Bubble>> groups;
    switch (plan.source) {
        case Source::SingleChoice:
            groups = plan.groups;
            break;
        case Source::MarkedLetters:
            groups.push_back(plan.bubbles);
            break;
        case Source::EachBubble:
            for (const Bubble& b : plan.bubbles) groups.push_back({b});
            break;
        case Source::NotMarked:
        case Source::Barcode:
            return groups;
    }
    // The decoder visits the groups in sheet order and may turn its text round.
    if (plan.reversed) std::reverse(groups.begin(), groups.end());
    return groups;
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
    if (line.size() > lineWidth_) {
        error = u"the line has %1 characters; the layout's fields take %2"_s.arg(line.size())
                    .arg(lineWidth_);
        return false;
    }
    const QString full = line + QString(lineWidth_ - line.size(), u' ');

    sheet = SheetImage();
    AddNoise(sheet.front, lastFrontRow_);
    if (layout_.firstBackField > 0) AddNoise(sheet.back, lastBackRow_);

    std::vector<QString> expected(plans_.size());
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const Plan& plan = plans_[static_cast<std::size_t>(i)];
        const QString value = full.mid(plan.offset, plan.width);
        if (plan.source == Source::NotMarked) continue;
        if (plan.source == Source::Barcode) {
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
        const Plan& plan = plans_[static_cast<std::size_t>(i)];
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
    const int width = plans_[static_cast<std::size_t>(i)].optionWidth;
    const QString& multi = layout_.multiMarkText;
    letters.clear();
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
    const Plan& plan = plans_[static_cast<std::size_t>(i)];
    MarkMatrix& matrix = plan.back ? sheet.back : sheet.front;
    auto fail = [&](const QString& what) {
        error = u"field %1: %2"_s.arg(i).arg(what);
        return false;
    };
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
                if (c == u' ' || (plan.blank.size() == 1 && c == plan.blank[0])) {
                    expected += plan.blank;
                    continue;
                }
                std::vector<const Bubble*> chosen;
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

QString SheetSynthesizer::DecodeField(int i, const MarkMatrix& matrix) const {
    const FieldDef& f = layout_.field(i);
    const Plan& plan = plans_[static_cast<std::size_t>(i)];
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
        if (result.sheets == kMaxSheets) {
            result.error = u"%1: more than %2 lines"_s.arg(valuesPath).arg(kMaxSheets);
            return result;
        }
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
