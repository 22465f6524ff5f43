/*
 * Lays out and paints forms in millimetres. The constructor checks the geometry and line count,
 * then plans each side once: which bubbles are printed, the question numbers and the titles. Every
 * cell put to use is recorded in a grid per side, so texts never cover bubbles or each other.
 * FilledForm turns one values line into FormPage records per side, holding the barcode text and
 * the marks to draw. Paint draws timing marks, identity code, planned bubbles and texts, caption,
 * barcode and marks onto any painter whose unit is the millimetre, and RenderFormPage sets up such
 * a painter on an image at a given dpi.
 */
#include "form_printer.h"

#include "forms/code128.h"
#include "forms/form_identity.h"
#include "layout/decoding_rules.h"
#include "layout/question_numbers.h"
#include "messages/english_text.h"
#include "test_sheets/pencil_hand.h"
#include "test_sheets/sheet_synthesizer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;
using BubbleGroups = FieldBubbles::Groups;

// Light enough that a black-and-white scan drops it, dark enough to read on paper.
const QColor kDropOut(230, 125, 125);  // grey 156 of 255
// Pen width for bubble outlines and the empty barcode frame. Bubbles are inset by half of it, so
// the stroke stays inside the bubble's rectangle.
constexpr double kOutline = 0.18;      // mm
// Texts are laid out at this many units per millimetre, so that font sizes stay whole numbers.
constexpr double kTextUnits = 100;

// Pixel size in hundredths of a millimetre, at least 1, e.g. 2.4 mm gives 240.
QFont TextFont(double sizeMm) {
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(sizeMm * kTextUnits))));
    return font;
}

// Measured at kTextUnits per millimetre and divided back, so the result is in millimetres.
double TextWidth(const QString& text, double sizeMm) {
    return QFontMetricsF(TextFont(sizeMm)).horizontalAdvance(text) / kTextUnits;
}

// The width is given in millimetres and scaled to the font's units before eliding.
QString Elided(const QString& text, double sizeMm, double widthMm) {
    return QFontMetricsF(TextFont(sizeMm)).elidedText(text, Qt::ElideRight, widthMm * kTextUnits);
}

// Drawn with TextDontClip, so text longer than rect runs on past its edges instead of being cut.
void DrawText(QPainter& painter, const QRectF& rect, const QString& text, double sizeMm, int align,
              const QColor& colour) {
    // Text is drawn at the device's own scale with a whole-pixel font, which keeps glyphs
    // sharp and lets the glyph cache work; the painter may also be turned.
    const QTransform& t = painter.worldTransform();
    // The length of the transform's first column is the number of device units per millimetre,
    // even when the painter is turned; at 300 dpi it is about 11.81. It is held at 1 or more, so a
    // painter left in millimetres still gets a font of at least 1 pixel.
    const double unitsPerMm = std::max(1.0, std::sqrt(t.m11() * t.m11() + t.m12() * t.m12()));
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(1 / unitsPerMm, 1 / unitsPerMm);
    QFont font = TextFont(1);
    // Rounded to whole device pixels, e.g. 2 mm at 11.81 units per millimetre gives 24.
    font.setPixelSize(std::max(1, int(std::lround(sizeMm * unitsPerMm))));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(0, 0, rect.width() * unitsPerMm, rect.height() * unitsPerMm),
                     align | Qt::TextDontClip, text);
    painter.restore();
}

bool HasBubbles(const BubbleGroups& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const auto& g) { return !g.empty(); });
}

QString FieldTitle(const FieldDef& f) {
    QString title = f.title.trimmed();
    if (title.isEmpty()) {
        title = f.label.trimmed();
        if (title.endsWith(u':')) title.chop(1);
        title = title.trimmed();
    }
    if (f.hasOptionList()) {
        // An option list is marked with letters: say which letter stands for which option.
        QStringList items;
        // Only as many options are lettered as kLong has letters; any further options are left out
        // of the title.
        for (qsizetype p = 0; p < f.options.size() && p < alphabets::kLong.size(); ++p)
            items << alphabets::kLong[p] + u' ' + f.options[p].trimmed();
        title += (title.isEmpty() ? u""_s : u": "_s) + items.join(u", "_s);
    }
    return title;
}

}  // namespace

FormPrinter::FormPrinter(const FormLayout& layout, const FormGeometry& geometry,
                         const QString& name)
    : layout_(layout), geometry_(geometry), name_(name) {
    if (const QString problem = geometry.Check(); !problem.isEmpty()) {
        error_ = EnglishText(MessageCode::FormGeometryFault, {problem});
        return;
    }
    lineCount_ = layout.expectedLineCount;
    if (lineCount_ < 1) {
        error_ = EnglishText(MessageCode::LayoutWithoutLines);
        return;
    }
    // A pitch of 0 or less means that many lines do not fit on the page.
    if (geometry.LinePitchFor(lineCount_) <= 0) {
        error_ =
            EnglishText(MessageCode::LayoutLinesBeyondPage,
                        {QString::number(lineCount_), QString::number(geometry.MaxLineCount())});
        return;
    }
    // A back side exists only when the layout names a first back field.
    hasBack_ = layout.firstBackField > 0;
    bubbles_.emplace(layout, hasBack_);
    synth_ = std::make_unique<SheetSynthesizer>(layout, 1, hasBack_);
    // The barcode field is the first field of type A on the front. It stays 0 when there is none,
    // and 0 turns barcode printing off.
    for (int i = 1; i <= layout.fieldCount && barcodeField_ == 0; ++i) {
        if (layout.field(i).typeLetter() == u'A' && !bubbles_->IsBackField(i)) barcodeField_ = i;
    }
    PlanFields();
}

FormPrinter::~FormPrinter() = default;

void FormPrinter::PlanFields() {
    // Each grid has rows 0 through lineCount + 1 and columns 0 through kChannels + 1. Row 0 and
    // the last row lie outside the bubble lines and can hold titles.
    for (Side& side : sides_)
        side.taken.assign(std::size_t(lineCount_) + 2,
                          std::vector<bool>(FormGeometry::kChannels + 2, false));
    // The code row keeps its cells free of titles.
    if (geometry_.HasCodeRow(lineCount_)) {
        for (Side& side : sides_)
            for (int i = 0; i < FormGeometry::kCodeCells; ++i)
                side.taken[0][std::size_t(FormGeometry::kCodeFirstChannel + i)] = true;
    }
    std::vector<BubbleGroups> fieldGroups(std::size_t(layout_.fieldCount) + 1);
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        BubbleGroups groups = bubbles_->CharacterBubbles(i);
        Side& side = sides_[bubbles_->IsBackField(i) ? 1 : 0];
        int beyond = 0;
        for (auto& group : groups) {
            const auto outside = std::remove_if(group.begin(), group.end(), [&](const auto& b) {
                return b.x < 1 || b.x > lineCount_ || b.y < 1 || b.y > FormGeometry::kChannels;
            });
            beyond += int(group.end() - outside);
            group.erase(outside, group.end());
            for (const auto& b : group) {
                auto&& taken = side.taken[std::size_t(b.x)][std::size_t(b.y)];
                if (taken) continue;  // overlapping fields share the printed bubble
                taken = true;
                // A masked bubble is printed with no letter in it.
                side.bubbles.push_back({b.x, b.y, b.masked ? QString() : b.letter});
            }
        }
        if (beyond > 0)
            warnings_ << EnglishText(
                MessageCode::FieldBubblesLeftOut,
                {QString::number(i), QString::number(beyond), QString::number(lineCount_)});
        fieldGroups[std::size_t(i)] = std::move(groups);
    }
    // Texts go only where no field has a bubble, so every field's bubbles are placed first.
    // A test in several columns is named once, above its first column, with its whole range.
    const std::vector<QuestionColumn> columns = QuestionColumns(layout_);
    std::vector<bool> numbered(std::size_t(layout_.fieldCount) + 1, false);
    std::vector<bool> named(std::size_t(layout_.fieldCount) + 1, false);
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const BubbleGroups& groups = fieldGroups[std::size_t(i)];
        if (HasBubbles(groups))
            numbered[std::size_t(i)] = PlaceNumbers(sides_[bubbles_->IsBackField(i) ? 1 : 0],
                                                    groups, columns[std::size_t(i)].firstQuestion);
    }
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const BubbleGroups& groups = fieldGroups[std::size_t(i)];
        if (!HasBubbles(groups)) continue;
        Side& side = sides_[bubbles_->IsBackField(i) ? 1 : 0];
        const QuestionColumn& column = columns[std::size_t(i)];
        const int first = column.testFirstField;
        // Fields are visited in rising order, so a test's first field has already tried its title.
        // When it succeeded, the test's later numbered fields get no title of their own.
        if (numbered[std::size_t(i)] && i != first && named[std::size_t(first)]) continue;
        QString range;
        BubbleGroups span = groups;
        // span gathers the groups of every numbered field of the test, so the title's width limit
        // reaches the test's last column.
        if (numbered[std::size_t(i)] && i == first) {
            range = u"%1-%2"_s.arg(column.testFirstQuestion).arg(column.testLastQuestion);
            for (int k = i + 1; k <= column.testLastField; ++k)
                if (numbered[std::size_t(k)])
                    for (const auto& g : fieldGroups[std::size_t(k)]) span.push_back(g);
        }
        const QString title = range.isEmpty() ? FieldTitle(layout_.field(i)) : column.testName;
        named[std::size_t(i)] = PlaceTitle(side, title, range, groups, span);
    }
}

// Bubble lines are always usable. The row just above or below them is usable only when the whole
// run of channels lies at least 2 mm inside the page edge and clear of the barcode area and the
// orientation mark.
bool FormPrinter::RowUsable(int line) const {
    if (line < 0 || line > lineCount_ + 1) return false;
    if (line >= 1 && line <= lineCount_) return true;
    const QRectF row = CellRun(line, 1, FormGeometry::kChannels);
    const QRectF page(0, 0, geometry_.pageWidth, geometry_.pageHeight);
    return page.adjusted(2, 2, -2, -2).contains(row) && !row.intersects(geometry_.BarcodeArea()) &&
           !row.intersects(geometry_.OrientationMark());
}

QRectF FormPrinter::CellRun(int line, int firstChannel, int lastChannel) const {
    const double pitch = geometry_.LinePitchFor(lineCount_);
    const QPointF a = geometry_.BubbleCentre(line, firstChannel, lineCount_);
    const QPointF b = geometry_.BubbleCentre(line, lastChannel, lineCount_);
    // Each cell ends 0.2 mm short of half a channel pitch on either side, so neighbouring runs
    // keep a gap; e.g. a 5 mm pitch gives 4.6 mm cells with 0.4 mm between them.
    const double half = geometry_.channelPitch / 2 - 0.2;
    return QRectF(std::min(a.x(), b.x()) - half, a.y() - pitch / 2,
                  std::abs(a.x() - b.x()) + 2 * half, pitch);
}

// Returns true only when the field has two or more groups, each non-empty and on one line, no two
// on the same line. A question whose number finds no room still leaves the result true.
bool FormPrinter::PlaceNumbers(Side& side, const BubbleGroups& groups, int firstNumber) {
    if (groups.size() < 2) return false;
    // Questions are groups that each lie on a timing line of their own.
    std::vector<bool> lineUsed(std::size_t(lineCount_) + 1, false);
    for (const auto& g : groups) {
        if (g.empty() || lineUsed[std::size_t(g[0].x)] ||
            std::any_of(g.begin(), g.end(), [&](const auto& b) { return b.x != g[0].x; }))
            return false;
        lineUsed[std::size_t(g[0].x)] = true;
    }
    // The number's letter is three quarters of the line pitch, at most 2 mm.
    const double size = std::min(2.0, 0.75 * geometry_.LinePitchFor(lineCount_));
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const auto& g = groups[k];
        int low = FormGeometry::kChannels, high = 1;
        for (const auto& b : g) {
            low = std::min(low, b.y);
            high = std::max(high, b.y);
        }
        const QString number = QString::number(firstNumber + int(k));
        const int line = g[0].x;
        // The cell before the lowest channel is tried first, then the one after the highest; the
        // first free one that fits takes the number.
        for (const int channel : {low - 1, high + 1}) {
            if (channel < 1 || channel > FormGeometry::kChannels) continue;
            auto&& taken = side.taken[std::size_t(line)][std::size_t(channel)];
            if (taken) continue;
            const QRectF cell = CellRun(line, channel, channel);
            // Three digits close up rather than go missing.
            const double fitting = std::min(size, size * cell.width() / TextWidth(number, size));
            // Shrinking below 60 % of the size leaves the number out at that cell.
            if (fitting < 0.6 * size) continue;
            taken = true;
            // A number before the bubbles is aligned right and one after them left, so it sits
            // against its bubbles.
            const bool beforeBubbles =
                (channel == low - 1) == (geometry_.trackSide == FormGeometry::TrackSide::Left);
            side.texts.push_back(
                {cell, number, fitting,
                 int(Qt::AlignVCenter) | int(beforeBubbles ? Qt::AlignRight : Qt::AlignLeft)});
            break;
        }
    }
    return true;
}

// Tries the row above the field's top line, then the row below its bottom line. The range is kept
// whole and only the name is shortened; returns false when neither row has room.
bool FormPrinter::PlaceTitle(Side& side, const QString& name, const QString& range,
                             const BubbleGroups& groups, const BubbleGroups& span) {
    if (name.isEmpty() && range.isEmpty()) return false;
    const QString whole = range.isEmpty() ? name : name.isEmpty() ? range : name + u' ' + range;
    int top = lineCount_, bottom = 1, low = FormGeometry::kChannels, high = 1;
    for (const auto& g : groups) {
        for (const auto& b : g) {
            top = std::min(top, b.x);
            bottom = std::max(bottom, b.x);
            low = std::min(low, b.y);
            high = std::max(high, b.y);
        }
    }
    int spanHigh = high;
    for (const auto& g : span)
        for (const auto& b : g) spanHigh = std::max(spanHigh, b.y);
    // A test's name stays over its own columns and the free channel after them, so that the
    // next test keeps the room for its own; any other title may run on over free positions.
    const int limit =
        range.isEmpty() ? FormGeometry::kChannels : std::min(FormGeometry::kChannels, spanHigh + 1);
    // Title letters are 0.8 of the line pitch, at most 2.4 mm.
    const double largest = std::min(2.4, 0.8 * geometry_.LinePitchFor(lineCount_));
    for (const int line : {top - 1, bottom + 1}) {
        if (!RowUsable(line)) continue;
        // The longest free run of positions starting over the field.
        const auto& row = side.taken[std::size_t(line)];
        int bestStart = 0, bestRun = 0;
        // A run may start at any channel the field covers and goes right over free cells up to the
        // limit. The longest run wins, and the earliest one on ties.
        for (int start = low; start <= high; ++start) {
            int run = 0;
            while (start + run <= limit && !row[std::size_t(start + run)]) ++run;
            if (run > bestRun) {
                bestStart = start;
                bestRun = run;
            }
        }
        // A run of fewer than two cells is too short for any title.
        if (bestRun < 2) continue;
        const double room = CellRun(line, bestStart, bestStart + bestRun - 1).width();
        // A smaller letter before a shortened name; the range is never shortened.
        double size = largest;
        // The size shrinks to fit, but never below three quarters of the largest. E.g. with 20 mm
        // of room and a 30 mm text at 2.4 mm, 1.6 mm would fit; the floor of 1.8 mm is taken, and
        // the text is then elided.
        if (TextWidth(whole, size) > room)
            size = std::max(0.75 * largest, size * room / TextWidth(whole, size));
        QString text = whole;
        if (TextWidth(whole, size) > room) {
            const QString tail = range.isEmpty() ? QString() : u' ' + range;
            const QString head = Elided(name, size, room - TextWidth(tail, size));
            // A name elided to fewer than three characters is not printed; the other row is tried.
            if (head.size() < 3) continue;
            text = head + tail;
        }
        int used = bestRun;
        // The run is cut back to the fewest cells (at least two) that still hold the text, which
        // leaves the rest free for other texts.
        while (used > 2 &&
               CellRun(line, bestStart, bestStart + used - 2).width() >= TextWidth(text, size))
            --used;
        const QRectF rect = CellRun(line, bestStart, bestStart + used - 1);
        for (int c = bestStart; c < bestStart + used; ++c)
            side.taken[std::size_t(line)][std::size_t(c)] = true;
        // Titles are aligned toward the side the timing track is on.
        const int align =
            int(Qt::AlignVCenter) |
            int(geometry_.trackSide == FormGeometry::TrackSide::Left ? Qt::AlignLeft
                                                                     : Qt::AlignRight);
        side.texts.push_back({rect, text, size, align});
        return true;
    }
    return false;
}

// Sheet 0 with no barcode and no marks; a back page only when the layout has a back.
QList<FormPage> FormPrinter::EmptyForm() const {
    QList<FormPage> pages{FormPage{}};
    if (hasBack_) pages.append(FormPage{true, 0, {}, {}});
    return pages;
}

// pages is cleared first, so no page of an earlier sheet remains; on a failure on the back it may
// hold the front page.
bool FormPrinter::FilledForm(const QString& valuesLine, int sheet, PencilHand* pencil,
                             QList<FormPage>& pages, QString& error) {
    pages.clear();
    if (!error_.isEmpty()) {
        error = error_;
        return false;
    }
    SheetImage image;
    if (!synth_->Build(valuesLine, image, error)) return false;
    // The barcode is checked to be encodable as Code 128 before anything is drawn.
    if (barcodeField_ > 0 && !image.barcode.isEmpty()) {
        QString problem;
        if (Code128Modules(image.barcode, problem).empty()) {
            error = u"field %1: %2"_s.arg(barcodeField_).arg(problem);
            return false;
        }
    }
    const int t = layout_.densityThreshold;
    for (int s = 0; s < pagesPerSheet(); ++s) {
        const MarkMatrix& matrix = s == 0 ? image.front : image.back;
        // A density above the layout's threshold counts as marked. A mark on a line beyond the
        // form's lines cannot be printed, so it is an error.
        for (int x = lineCount_ + 1; x <= MarkMatrix::kLines; ++x) {
            for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
                if (matrix.at(x, y) > t) {
                    error = EnglishText(MessageCode::MarkBeyondLines,
                                        {QString::number(x), QString::number(lineCount_)});
                    return false;
                }
            }
        }
        std::vector<QPoint> marked, empty;
        // Only bubbles the plan prints are sorted into marked and empty, so a mark at a position
        // with no printed bubble gets nothing drawn.
        for (const PrintedBubble& b : sides_[s].bubbles)
            (matrix.at(b.line, b.channel) > t ? marked : empty).emplace_back(b.line, b.channel);
        FormPage page;
        page.back = s == 1;
        page.sheet = sheet;
        if (s == 0 && barcodeField_ > 0) page.barcode = image.barcode;
        // Without a pencil, every marked bubble gets a printed mark and empty bubbles get nothing.
        page.marks = pencil ? pencil->Draw(marked, empty) : PrintedMarks(marked);
        pages.append(std::move(page));
    }
    return true;
}

// The page is filled white before the error check, so a printer that failed still paints a blank
// page.
void FormPrinter::Paint(QPainter& painter, const FormPage& page) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, geometry_.pageWidth, geometry_.pageHeight), Qt::white);
    if (!error_.isEmpty()) {
        painter.restore();
        return;
    }
    // Timing marks are drawn only for the lines in use.
    for (int k = 1; k <= lineCount_; ++k)
        painter.fillRect(geometry_.TimingMark(k, lineCount_), Qt::black);
    painter.fillRect(geometry_.OrientationMark(), Qt::black);
    if (geometry_.HasFarTrack()) {
        for (int k = 1; k <= lineCount_; ++k)
            painter.fillRect(geometry_.FarMark(k, lineCount_), Qt::black);
    }
    if (geometry_.HasCodeRow(lineCount_)) {
        // The code cells encode the layout's identity together with the side and sheet number.
        const IdentityCells cells = EncodeIdentity(IdentityOf(layout_, page.back, page.sheet));
        for (int i = 0; i < FormGeometry::kCodeCells; ++i)
            if (cells[std::size_t(i)])
                painter.fillRect(geometry_.CodeCell(i, lineCount_), Qt::black);
    }

    const Side& side = sides_[page.back ? 1 : 0];
    PaintBubbles(painter, side);
    for (const Text& text : side.texts)
        DrawText(painter, text.rect, text.text, text.size, text.align, kDropOut);

    // The form's name beside the barcode area, towards the orientation mark.
    const QRectF area = geometry_.BarcodeArea();
    const QRectF mark = geometry_.OrientationMark();
    // The caption lies between the barcode area and the orientation mark, 3 mm clear of each. It
    // is drawn only when more than 10 mm remain, e.g. "name · 12 · back".
    const bool markRight = mark.center().x() > area.center().x();
    const double from = markRight ? area.right() + 3 : mark.right() + 3;
    const double to = markRight ? mark.left() - 3 : area.left() - 3;
    if (to - from > 10) {
        QString caption = name_;
        if (page.sheet > 0) caption += u" · %1"_s.arg(page.sheet);
        if (hasBack_) caption += page.back ? u" · back"_s : u" · front"_s;
        const double size = 2.4;
        const QRectF rect(from, area.top(), to - from, area.height());
        DrawText(painter, rect, Elided(caption, size, rect.width()), size,
                 int(Qt::AlignVCenter) | int(markRight ? Qt::AlignRight : Qt::AlignLeft), kDropOut);
    }
    // The barcode goes on the front only.
    if (!page.back && barcodeField_ > 0) PaintBarcode(painter, page);
    // Marks are drawn last so they lie over the bubbles and their letters.
    for (const PageMark& m : page.marks) PaintMark(painter, m);
    painter.restore();
}

void FormPrinter::PaintBubbles(QPainter& painter, const Side& side) const {
    const QSizeF bubble = geometry_.BubbleSize(lineCount_);
    const double letterSize = std::min(0.75 * bubble.height(), 0.6 * bubble.width());
    auto paintOne = [&](QPainter& p, const QRectF& rect, const QString& letter) {
        p.setPen(QPen(kDropOut, kOutline));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(rect.adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2));
        if (!letter.isEmpty()) DrawText(p, rect, letter, letterSize, Qt::AlignCenter, kDropOut);
    };
    const QTransform& t = painter.worldTransform();
    // Sprites are used only on an image with no rotation or shear, where a bubble's look depends
    // on its letter alone. Other devices, such as a PDF writer, get every bubble drawn as vectors.
    const bool image = painter.device() && painter.device()->devType() == QInternal::Image &&
                       t.type() <= QTransform::TxScale;
    if (!image) {
        for (const PrintedBubble& b : side.bubbles)
            paintOne(painter, geometry_.Bubble(b.line, b.channel, lineCount_), b.letter);
        return;
    }
    // On an upright image every bubble of a letter looks the same: each is drawn once and
    // copied, a hundredth of a millimetre off at most at 200 dpi.
    const double scale = t.m11();
    // Each sprite has one spare pixel on each side, and the bubble is drawn 1 pixel in, so
    // antialiased edges are not cut off.
    const QSize spriteSize(int(std::ceil(bubble.width() * scale)) + 2,
                           int(std::ceil(bubble.height() * scale)) + 2);
    std::map<QString, QImage> sprites;
    painter.save();
    // With the transform reset, drawImage places sprites in device pixels.
    painter.resetTransform();
    for (const PrintedBubble& b : side.bubbles) {
        // Sprites are keyed by letter, with the empty letter serving every bubble that has none.
        QImage& sprite = sprites[b.letter];
        if (sprite.isNull()) {
            sprite = QImage(spriteSize, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            QPainter p(&sprite);
            p.setRenderHints(painter.renderHints());
            p.translate(1, 1);
            p.scale(scale, scale);
            paintOne(p, QRectF(QPointF(0, 0), bubble), b.letter);
        }
        // The corner is rounded to a whole pixel, which is where the small offset comes from.
        const QPointF corner = t.map(geometry_.Bubble(b.line, b.channel, lineCount_).topLeft());
        painter.drawImage(
            QPoint(int(std::lround(corner.x())) - 1, int(std::lround(corner.y())) - 1), sprite);
    }
    painter.restore();
}

void FormPrinter::PaintBarcode(QPainter& painter, const FormPage& page) const {
    const QRectF area = geometry_.BarcodeArea();
    const double textSize = std::min(2.2, area.height() / 4);
    QString problem;
    const std::vector<bool> modules =
        page.barcode.isEmpty() ? std::vector<bool>() : Code128Modules(page.barcode, problem);
    // An empty barcode, or one Code128Modules cannot encode, draws this frame instead of bars.
    if (modules.empty()) {
        // An empty form shows where the barcode goes.
        QPen pen(kDropOut, kOutline, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        DrawText(painter, area, FieldTitle(layout_.field(barcodeField_)), textSize, Qt::AlignCenter,
                 kDropOut);
        return;
    }
    // Ten modules of quiet zone on either side, modules no wider than half a millimetre.
    const double module = std::min(0.5, area.width() / double(modules.size() + 20));
    const double barHeight = area.height() - textSize - 0.6;
    // The module width is at most 0.5 mm and shrinks so that the modules plus 20 quiet ones fit
    // the area; e.g. 100 modules in 50 mm give 50 / 120 ≈ 0.417 mm. Bars start after ten modules.
    const double left = area.left() + 10 * module;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Each run of equal modules is one step, and one rectangle is drawn per dark run.
    for (std::size_t start = 0; start < modules.size();) {
        std::size_t end = start;
        while (end < modules.size() && modules[end] == modules[start]) ++end;
        if (modules[start])
            painter.drawRect(QRectF(left + double(start) * module, area.top(),
                                    double(end - start) * module, barHeight));
        start = end;
    }
    // The human-readable text sits under the bars with 0.3 mm between them.
    const QRectF textRect(left, area.top() + barHeight + 0.3, double(modules.size()) * module,
                          textSize + 0.3);
    DrawText(painter, textRect, QString::fromLatin1(page.barcode), textSize, Qt::AlignCenter,
             Qt::black);
}

// Marks outside the form's lines or channels are not drawn.
void FormPrinter::PaintMark(QPainter& painter, const PageMark& mark) const {
    if (mark.line < 1 || mark.line > lineCount_ || mark.channel < 1 ||
        mark.channel > FormGeometry::kChannels)
        return;
    const QRectF bubble = geometry_.Bubble(mark.line, mark.channel, lineCount_);
    // The offset is a fraction of the bubble's size, and the slant is in degrees.
    const QPointF centre = bubble.center() + QPointF(mark.offset.x() * bubble.width(),
                                                     mark.offset.y() * bubble.height());
    const QColor colour(mark.grey, mark.grey, mark.grey);
    painter.save();
    painter.translate(centre);
    painter.rotate(mark.slant);
    // A stray mark is a stroke whose length is fill times the bubble's width.
    if (mark.kind == PageMark::Kind::Stray) {
        const double half = mark.fill * bubble.width() / 2;
        painter.setPen(QPen(colour, 0.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-half, 0), QPointF(half, 0));
        painter.restore();
        return;
    }
    // A printed mark covers the outline; a pencil mark covers its share of the bubble's area.
    const double scale = mark.fill >= 1 && mark.grey == 0 ? 1.06 : std::sqrt(mark.fill);
    // A full black printed mark is made 6 % larger so it covers the outline. Any other mark scales
    // each direction by the square root of fill, so its area is fill's share; e.g. fill 0.64 gives
    // 0.8 each way.
    const QRectF ellipse(-bubble.width() * scale / 2, -bubble.height() * scale / 2,
                         bubble.width() * scale, bubble.height() * scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(ellipse);
    if (mark.streaks != 0) {
        // Seeded with the streaks value, so the same mark always gets the same two to four lighter
        // lines, clipped to the ellipse.
        std::mt19937 random(mark.streaks);
        std::uniform_real_distribution<double> across(-0.4, 0.4);
        QPainterPath clip;
        clip.addEllipse(ellipse);
        painter.setClipPath(clip);
        const int lighter = std::min(255, mark.grey + 70);
        painter.setPen(QPen(QColor(lighter, lighter, lighter), 0.15));
        const int count = 2 + int(random() % 3);
        for (int k = 0; k < count; ++k) {
            const double y = across(random) * ellipse.height();
            painter.drawLine(QPointF(ellipse.left(), y + across(random) * 0.3),
                             QPointF(ellipse.right(), y + across(random) * 0.3));
        }
    }
    painter.restore();
}

// The size is rounded from millimetres, e.g. 210 × 297 mm at 300 dpi gives 2480 × 3508 pixels. The
// dots per metre are recorded as well, so a saved image carries its resolution.
QImage RenderFormPage(const FormPrinter& printer, const FormPage& page, double dpi) {
    const FormGeometry& g = printer.geometry();
    const double dotsPerMm = dpi / 25.4;
    QImage image(int(std::lround(g.pageWidth * dotsPerMm)),
                 int(std::lround(g.pageHeight * dotsPerMm)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(dotsPerMm * 1000)));
    image.setDotsPerMeterY(int(std::lround(dotsPerMm * 1000)));
    QPainter painter(&image);
    painter.scale(dotsPerMm, dotsPerMm);
    printer.Paint(painter, page);
    return image;
}

}  // namespace varmok
