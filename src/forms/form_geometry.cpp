/*
 * Holds the millimetre layout of an answer sheet: the timing track, the bubble grid, the
 * orientation mark and the barcode area. It also reads and writes that layout as a key = value
 * text file. Positions across the page are measured from the track's edge, and AcrossToX mirrors
 * them when the track is on the right. Positions down the page depend on how many lines are used,
 * because LinePitchFor squeezes the pitch to fit, and mark and bubble heights shrink with it.
 * ParseFormGeometry starts from A4, applies the keys, then runs Check, so a parsed geometry either
 * passes Check or carries an error.
 */
#include "form_geometry.h"

#include "messages/english_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Room left between parts that must not touch, so that a scan's blur keeps them apart.
constexpr double kClearance = 1.0;

// Pairs a file key with a pointer to a member, so parsing, checking and formatting share one
// table.
struct NumberKey {
    const char* name;
    double FormGeometry::*member;
};

// Formatting writes keys in this order. "page" and "track_side" are not numbers and are handled
// separately by the parser.
constexpr NumberKey kNumberKeys[] = {
    {"page_width", &FormGeometry::pageWidth},
    {"page_height", &FormGeometry::pageHeight},
    {"track_offset", &FormGeometry::trackOffset},
    {"track_mark_width", &FormGeometry::trackMarkWidth},
    {"track_mark_length", &FormGeometry::trackMarkLength},
    {"first_line", &FormGeometry::firstLine},
    {"last_line_limit", &FormGeometry::lastLineLimit},
    {"line_pitch", &FormGeometry::linePitch},
    {"min_line_pitch", &FormGeometry::minLinePitch},
    {"first_channel", &FormGeometry::firstChannel},
    {"channel_pitch", &FormGeometry::channelPitch},
    {"bubble_width", &FormGeometry::bubbleWidth},
    {"bubble_height", &FormGeometry::bubbleHeight},
    {"orientation_x", &FormGeometry::orientationX},
    {"orientation_y", &FormGeometry::orientationY},
    {"orientation_size", &FormGeometry::orientationSize},
    {"barcode_x", &FormGeometry::barcodeX},
    {"barcode_y", &FormGeometry::barcodeY},
    {"barcode_width", &FormGeometry::barcodeWidth},
    {"barcode_height", &FormGeometry::barcodeHeight},
};

// Grows `a` by `gap` on every side before testing, so two rectangles 0.5 mm apart count as
// overlapping when gap is 1.0.
bool Overlaps(const QRectF& a, const QRectF& b, double gap) {
    return a.adjusted(-gap, -gap, gap, gap).intersects(b);
}

bool InsidePage(const QRectF& r, double width, double height) {
    return r.left() >= 0 && r.top() >= 0 && r.right() <= width && r.bottom() <= height;
}

// Up to ten significant digits without trailing zeros, so 215.9 prints as "215.9" and reads back
// the same.
QString Mm(double value) { return QString::number(value, 'g', 10); }

}  // namespace

// A4 is exactly the default member values.
FormGeometry FormGeometry::A4() { return FormGeometry(); }

// Starts from the A4 defaults and changes only the page size, the limit of the last line, the
// minimum pitch and the orientation mark's position.
FormGeometry FormGeometry::Letter() {
    FormGeometry g;
    g.pageWidth = 215.9;
    g.pageHeight = 279.4;
    g.lastLineLimit = 271.0;
    g.minLinePitch = 1.6;
    g.orientationX = 201.9;
    return g;
}

// Takes the full pitch unless the lines would pass lastLineLimit. For example, firstLine 20 and
// lastLineLimit 270 with 101 lines give 250 / 100 = 2.5. If minLinePitch were 2.6, the result
// would be 0, which callers read as "does not fit".
double FormGeometry::LinePitchFor(int lineCount) const {
    if (lineCount < 1) return 0;
    if (lineCount == 1) return linePitch;
    const double pitch = std::min(linePitch, (lastLineLimit - firstLine) / (lineCount - 1));
    // A hair of tolerance keeps a count that fits exactly from failing on rounding.
    return pitch + 1e-9 >= minLinePitch ? pitch : 0;
}

// This is a fencepost count. A span of 250 at a minimum pitch of 2.5 holds 101 lines, and the 1e-9
// keeps 250 / 2.5 from rounding down to 99.
int FormGeometry::MaxLineCount() const {
    if (minLinePitch <= 0 || lastLineLimit < firstLine) return 0;
    return int(std::floor((lastLineLimit - firstLine) / minLinePitch + 1e-9)) + 1;
}

int FormGeometry::FullPitchLineCount() const {
    if (linePitch <= 0 || lastLineLimit < firstLine) return 0;
    return int(std::floor((lastLineLimit - firstLine) / linePitch + 1e-9)) + 1;
}

// `fromTrackEdge` is the distance from the track's page edge to the near side of something `width`
// wide. On the right, the mirror yields its left x. With width 0 it mirrors a centre point.
double FormGeometry::AcrossToX(double fromTrackEdge, double width) const {
    return trackSide == TrackSide::Left ? fromTrackEdge : pageWidth - fromTrackEdge - width;
}

QPointF FormGeometry::TimingMarkCentre(int k, int lineCount) const {
    const double x = AcrossToX(trackOffset + trackMarkWidth / 2, 0);
    return {x, firstLine + (k - 1) * LinePitchFor(lineCount)};
}

// Only the length scales with the pitch ratio, so gaps between marks shrink in proportion; the
// width stays fixed.
QSizeF FormGeometry::TimingMarkSize(int lineCount) const {
    return {trackMarkWidth, trackMarkLength * LinePitchFor(lineCount) / linePitch};
}

QRectF FormGeometry::TimingMark(int k, int lineCount) const {
    const QSizeF size = TimingMarkSize(lineCount);
    const QPointF c = TimingMarkCentre(k, lineCount);
    return {c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()};
}

QPointF FormGeometry::BubbleCentre(int line, int channel, int lineCount) const {
    const double x = AcrossToX(firstChannel + (channel - 1) * channelPitch, 0);
    return {x, firstLine + (line - 1) * LinePitchFor(lineCount)};
}

QSizeF FormGeometry::BubbleSize(int lineCount) const {
    return {bubbleWidth, bubbleHeight * LinePitchFor(lineCount) / linePitch};
}

QRectF FormGeometry::Bubble(int line, int channel, int lineCount) const {
    const QSizeF size = BubbleSize(lineCount);
    const QPointF c = BubbleCentre(line, channel, lineCount);
    return {c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()};
}

double FormGeometry::LineAt(double y, int lineCount) const {
    const double pitch = LinePitchFor(lineCount);
    return pitch > 0 ? 1 + (y - firstLine) / pitch : 0;
}

// Needs no line count because the channel pitch never scales.
double FormGeometry::ChannelAt(double x) const {
    const double fromEdge = trackSide == TrackSide::Left ? x : pageWidth - x;
    return 1 + (fromEdge - firstChannel) / channelPitch;
}

// orientationX is the mark's centre measured from the track edge. Its left side distance and size
// are passed so the mirrored square keeps its centre.
QRectF FormGeometry::OrientationMark() const {
    const double x = AcrossToX(orientationX - orientationSize / 2, orientationSize);
    return {x, orientationY - orientationSize / 2, orientationSize, orientationSize};
}

namespace {

// Room kept between the far-side marks and the bubbles, and the page's edge.
constexpr double kFarTrackRoom = 2.5;

}  // namespace

// gridEnd is the far side of the last bubble column. The far mark goes halfway between it and the
// page edge, and each side of the mark needs kFarTrackRoom of space.
bool FormGeometry::HasFarTrack() const {
    const double gridEnd = firstChannel + (kChannels - 1) * channelPitch + bubbleWidth / 2;
    return (pageWidth - gridEnd - kFarMarkWidth) / 2 >= kFarTrackRoom;
}

// Uses the same height as timing mark k and the same length as the timing marks, so each far mark
// pairs with its timing mark.
QPointF FormGeometry::FarMarkCentre(int k, int lineCount) const {
    const double gridEnd = firstChannel + (kChannels - 1) * channelPitch + bubbleWidth / 2;
    const double x = AcrossToX((gridEnd + pageWidth) / 2, 0);
    return {x, firstLine + (k - 1) * LinePitchFor(lineCount)};
}

QRectF FormGeometry::FarMark(int k, int lineCount) const {
    const double length = TimingMarkSize(lineCount).height();
    const QPointF c = FarMarkCentre(k, lineCount);
    return {c.x() - kFarMarkWidth / 2, c.y() - length / 2, kFarMarkWidth, length};
}

QRectF FormGeometry::CodeCell(int i, int lineCount) const {
    return Bubble(0, kCodeFirstChannel + i, lineCount);
}

bool FormGeometry::HasCodeRow(int lineCount) const {
    if (LinePitchFor(lineCount) <= 0) return false;
    const QRectF row = CodeCell(0, lineCount).united(CodeCell(kCodeCells - 1, lineCount));
    return QRectF(0, 0, pageWidth, pageHeight).adjusted(2, 2, -2, -2).contains(row) &&
           !Overlaps(row, BarcodeArea(), kClearance) &&
           !Overlaps(row, OrientationMark(), kClearance) &&
           !Overlaps(row, TrackStrip(), kClearance);
}

QRectF FormGeometry::BarcodeArea() const {
    return {AcrossToX(barcodeX, barcodeWidth), barcodeY, barcodeWidth, barcodeHeight};
}

// Spans the whole page height whatever the line count, so clearance checks against it hold for
// every line count.
QRectF FormGeometry::TrackStrip() const {
    return {AcrossToX(trackOffset, trackMarkWidth), 0, trackMarkWidth, pageHeight};
}

// Returns the first problem found, or an empty string. Number checks come first so the geometry
// below only works on finite, positive sizes.
QString FormGeometry::Check() const {
    for (const NumberKey& key : kNumberKeys) {
        const double value = this->*key.member;
        if (!std::isfinite(value) || value < 0)
            return EnglishText(MessageCode::FormSizeNegative,
                               {QString::fromLatin1(key.name), Mm(value)});
    }
    // Sizes must be positive, while offsets such as firstLine may be zero.
    for (const double* size :
         {&pageWidth, &pageHeight, &trackMarkWidth, &trackMarkLength, &linePitch, &minLinePitch,
          &channelPitch, &bubbleWidth, &bubbleHeight, &orientationSize}) {
        if (*size <= 0) return EnglishText(MessageCode::FormSizeZero);
    }
    if (minLinePitch > linePitch) return EnglishText(MessageCode::FormMinPitchTooLarge);
    if (lastLineLimit < firstLine) return EnglishText(MessageCode::FormLastLineAboveFirst);
    // Bubbles and marks shorter than the pitch never touch the next line. Because both scale with
    // the pitch, this holds at every pitch.
    if (trackMarkLength >= linePitch || bubbleHeight >= linePitch)
        return EnglishText(MessageCode::FormMarksTooLong);
    if (bubbleWidth >= channelPitch) return EnglishText(MessageCode::FormBubblesTooWide);

    // The grid's extremes at the full pitch: sizes along the page only shrink with the pitch.
    const int lines = std::max(MaxLineCount(), 1);
    const QRectF grid = Bubble(1, 1, 1)
                            .united(Bubble(1, kChannels, 1))
                            .united(Bubble(lines, 1, lines))
                            .united(Bubble(lines, kChannels, lines));
    // Covers every possible line height across the full width, so the orientation mark and the
    // barcode must avoid all line heights, not just the bubbles.
    const QRectF gridRows(0, firstLine - bubbleHeight / 2, pageWidth,
                          lastLineLimit - firstLine + bubbleHeight);
    const QRectF track = TimingMark(1, 1).united(TimingMark(lines, lines));

    if (!InsidePage(grid, pageWidth, pageHeight))
        return EnglishText(MessageCode::FormBubblesOffPage);
    if (!InsidePage(track, pageWidth, pageHeight))
        return EnglishText(MessageCode::FormTrackOffPage);
    if (Overlaps(track, grid, kClearance))
        return EnglishText(MessageCode::FormBubblesNearTrack, {Mm(kClearance)});
    if (!InsidePage(OrientationMark(), pageWidth, pageHeight))
        return EnglishText(MessageCode::FormOrientationOffPage);
    if (Overlaps(OrientationMark(), gridRows, kClearance) ||
        Overlaps(OrientationMark(), TrackStrip(), kClearance))
        return EnglishText(MessageCode::FormOrientationTouches);
    // Past the middle of the page across, the mark tells a page turned by 180 degrees apart.
    if (std::abs(OrientationMark().center().x() - pageWidth / 2) < orientationSize)
        return EnglishText(MessageCode::FormOrientationCentred);
    if (!InsidePage(BarcodeArea(), pageWidth, pageHeight))
        return EnglishText(MessageCode::FormBarcodeOffPage);
    if (Overlaps(BarcodeArea(), gridRows, kClearance) ||
        Overlaps(BarcodeArea(), TrackStrip(), kClearance) ||
        Overlaps(BarcodeArea(), OrientationMark(), kClearance))
        return EnglishText(MessageCode::FormBarcodeTouches);
    return {};
}

// Skips blank lines and text after '#'. Keys are case-insensitive, and each may appear only once.
// The first bad line stops parsing with a "file:line:" prefix.
FormGeometryResult ParseFormGeometry(const QByteArray& text, const QString& fileName) {
    FormGeometryResult result;
    FormGeometry& g = result.geometry;
    std::set<QString> seen;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        // Returns the result so each error can `return fail(...)` at once.
        auto fail = [&](const QString& what) {
            result.error = u"%1:%2: %3"_s.arg(fileName).arg(lineNo).arg(what);
            return result;
        };
        QString line = QString::fromUtf8(lines[i]);
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) return fail(EnglishText(MessageCode::FormLineNotKeyValue));
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (value.isEmpty()) return fail(EnglishText(MessageCode::FormKeyWithoutValue, {key}));
        if (!seen.insert(key).second) return fail(EnglishText(MessageCode::FormKeyTwice, {key}));

        if (key == u"page") {
            // "page" replaces the whole geometry, so a later "page" would erase keys already set.
            // `seen` already holds "page" here, so a size of 1 means no key came before it.
            if (seen.size() != 1) return fail(EnglishText(MessageCode::FormPageFirst));
            if (value.compare(u"A4"_s, Qt::CaseInsensitive) == 0)
                g = FormGeometry::A4();
            else if (value.compare(u"Letter"_s, Qt::CaseInsensitive) == 0)
                g = FormGeometry::Letter();
            else
                return fail(EnglishText(MessageCode::FormPageSize, {value}));
            continue;
        }
        if (key == u"track_side") {
            if (value.compare(u"left"_s, Qt::CaseInsensitive) == 0)
                g.trackSide = FormGeometry::TrackSide::Left;
            else if (value.compare(u"right"_s, Qt::CaseInsensitive) == 0)
                g.trackSide = FormGeometry::TrackSide::Right;
            else
                return fail(EnglishText(MessageCode::FormTrackSide, {value}));
            continue;
        }
        const auto known =
            std::find_if(std::begin(kNumberKeys), std::end(kNumberKeys),
                         [&](const NumberKey& k) { return key == QLatin1StringView(k.name); });
        if (known == std::end(kNumberKeys))
            return fail(EnglishText(MessageCode::FormUnknownKey, {key}));
        bool ok = false;
        // Negative numbers pass here and are refused later by Check with the key's name.
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return fail(EnglishText(MessageCode::FormNotMillimetres, {key, value}));
        g.*(known->member) = number;
    }
    // Also runs for an empty file, so an empty file yields the A4 defaults.
    if (const QString problem = g.Check(); !problem.isEmpty())
        result.error = u"%1: %2"_s.arg(fileName, problem);
    return result;
}

FormGeometryResult LoadFormGeometry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FormGeometryResult result;
        result.error = u"%1: %2"_s.arg(path, file.errorString());
        return result;
    }
    return ParseFormGeometry(file.readAll(), path);
}

// No "page" line is written. Reading the output starts from A4 and then sets every numeric key and
// track_side, which rebuilds a Letter geometry as well.
QByteArray FormatFormGeometry(const FormGeometry& geometry) {
    QString text = u"# Form geometry in millimetres; see FormGeometry for what each key means.\n"_s;
    text += u"track_side = %1\n"_s.arg(
        geometry.trackSide == FormGeometry::TrackSide::Left ? u"left"_s : u"right"_s);
    for (const NumberKey& key : kNumberKeys)
        text += u"%1 = %2\n"_s.arg(QLatin1StringView(key.name), Mm(geometry.*key.member));
    return text.toUtf8();
}

// QSaveFile replaces the target only on a successful commit, so a failed save leaves the old file
// in place.
QString SaveFormGeometry(const FormGeometry& geometry, const QString& path) {
    QSaveFile file(path);
    const QByteArray text = FormatFormGeometry(geometry);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return u"%1: %2"_s.arg(path, file.errorString());
    return {};
}

}  // namespace varmok
