#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace varmok {

// Where everything lies on a printed form, in millimetres, shared by the form printer and the
// reader of scanned pages. The page is seen the right way up: timing line 1 at the top, the
// lines following down the long side (the direction of feeding), the 48 channels across the
// short side. Distances across the page are measured from the edge that carries the timing
// track, so a description holds for a track on either side; distances along the page are
// measured from the top edge. Page coordinates (what the functions return) have their origin at
// the top left corner, x across and y down.
//
// The line pitch follows the number of timing lines the layout expects: the lines are
// `linePitch` apart as long as they fit between `firstLine` and `lastLineLimit`; more lines
// close up evenly until `minLinePitch`, below which the page cannot hold them. On the A4 form
// this gives 4 mm up to 67 lines and 1.73 mm at 155 lines. Sizes along the page (timing marks,
// bubble heights) shrink in the same proportion as the pitch; sizes across stay. A fixed-pitch
// form (a reader maker's preprinted sheet) sets `minLinePitch` equal to `linePitch`.
//
// The orientation mark is a solid square in the corner opposite the track's top end: on a page
// turned by 180 degrees it lies at the bottom, on the track's side. The barcode area lies above
// timing line 1, clear of the bubbles, the track and the orientation mark.
struct FormGeometry {
    enum class TrackSide { Left, Right };

    double pageWidth = 210.0;   // across: the short side
    double pageHeight = 297.0;  // along: the long side
    TrackSide trackSide = TrackSide::Left;
    double trackOffset = 5.0;      // from the track's edge to the near side of the marks
    double trackMarkWidth = 6.0;   // across
    double trackMarkLength = 1.6;  // along, at the full line pitch
    double firstLine = 22.0;       // top edge to the centre of timing line 1
    double lastLineLimit = 288.0;  // the last timing line's centre lies no lower than this
    double linePitch = 4.0;        // the largest pitch, used while the lines fit
    double minLinePitch = 1.7;
    double firstChannel = 18.0;   // track's edge to the centre of channel 1
    double channelPitch = 3.8;    // channels count away from the track
    double bubbleWidth = 3.0;     // across
    double bubbleHeight = 2.8;    // along, at the full line pitch
    double orientationX = 196.0;  // track's edge to the centre of the orientation mark
    double orientationY = 10.0;   // top edge to its centre
    double orientationSize = 7.0;
    double barcodeX = 20.0;  // track's edge to the near side of the barcode area
    double barcodeY = 3.0;   // top edge to the area's top
    double barcodeWidth = 120.0;
    double barcodeHeight = 12.0;

    static constexpr int kChannels = 48;
    // Forms printed by this program add a narrow mark for every timing line along the edge
    // opposite the track, where the page leaves room, so that each line is placed at both ends.
    static constexpr double kFarMarkWidth = 2.5;
    // And a row of solid cells one line above line 1 carrying the form's code (side, sheet,
    // layout), on these channels.
    static constexpr int kCodeCells = 24;
    static constexpr int kCodeFirstChannel = 13;

    static FormGeometry A4();
    static FormGeometry Letter();

    // The pitch of `lineCount` timing lines; 0 when the page cannot hold that many.
    double LinePitchFor(int lineCount) const;
    // The most timing lines the page holds.
    int MaxLineCount() const;
    // The most timing lines the page holds at the full pitch: bubbles of the usual size.
    int FullPitchLineCount() const;

    // Timing mark k (1-based) of a track of `lineCount` marks, in page coordinates.
    QPointF TimingMarkCentre(int k, int lineCount) const;
    QSizeF TimingMarkSize(int lineCount) const;
    QRectF TimingMark(int k, int lineCount) const;
    // The bubble of timing line `line` and channel `channel` (1..48) on a form of `lineCount`
    // lines.
    QPointF BubbleCentre(int line, int channel, int lineCount) const;
    QSizeF BubbleSize(int lineCount) const;
    QRectF Bubble(int line, int channel, int lineCount) const;
    // The other way round: the timing line (fractional) at a page y and the channel
    // (fractional) at a page x; 0 when the page cannot hold `lineCount` lines.
    double LineAt(double y, int lineCount) const;
    double ChannelAt(double x) const;
    QRectF OrientationMark() const;
    // The far-side track: whether the page leaves room for it, and mark k of `lineCount`.
    bool HasFarTrack() const;
    QPointF FarMarkCentre(int k, int lineCount) const;
    QRectF FarMark(int k, int lineCount) const;
    // Whether the page leaves room for the code row above line 1, and cell i (from 0) of it.
    bool HasCodeRow(int lineCount) const;
    QRectF CodeCell(int i, int lineCount) const;
    QRectF BarcodeArea() const;
    // The strip along the page's long side that the timing marks occupy.
    QRectF TrackStrip() const;

    // Why the description cannot be used (parts off the page or overlapping); empty when fine.
    QString Check() const;

    bool operator==(const FormGeometry&) const = default;

  private:
    // A distance across the page from the track's edge, as a page x of a span `width` wide.
    double AcrossToX(double fromTrackEdge, double width) const;
};

struct FormGeometryResult {
    FormGeometry geometry;
    QString error;  // names the file and the line; empty when the description was read
    bool ok() const { return error.isEmpty(); }
};

// A description file holds `key = value` lines (millimetres; `track_side` is left or right;
// `page = A4` or `page = Letter` starts from that page's description and must come first);
// `#` starts a comment, blank lines are skipped. Keys not given keep the A4 values.
FormGeometryResult ParseFormGeometry(const QByteArray& text, const QString& fileName);
FormGeometryResult LoadFormGeometry(const QString& path);
// Every key, one per line, in the order ParseFormGeometry reads them.
QByteArray FormatFormGeometry(const FormGeometry& geometry);
// Empty on success, else what went wrong with the file.
QString SaveFormGeometry(const FormGeometry& geometry, const QString& path);

}  // namespace varmok
