/*
 * Implements the render command in two modes: with --preview it paints a layout preview scaled by
 * --scale, otherwise it decodes both sides of one sheet, outlines the fields an operator would be
 * asked about, and draws the mark view. Either image is saved as a PNG through a temporary file,
 * and the printed summary gives either the fields drawn or the marks counted and the outlined
 * field numbers. Warnings from loading are held back until the image is written.
 */
#include "cli_output.h"
#include "command_inputs.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "layout/decoding_rules.h"
#include "layout/side_decoder.h"
#include "reading/run_view.h"
#include "render/layout_preview.h"
#include "render/mark_view.h"
#include "render/preview_painter.h"

#include <QCommandLineParser>
#include <QImageWriter>
#include <QSaveFile>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// The fields an operator would be asked about: a double mark anywhere, or nothing marked in a
// field that must be filled in.
QList<FieldOutline> SuspectFields(const FormLayout& layout, const FieldTexts& values,
                                  int lastField) {
    // Walks fields 1..lastField inclusive, skipping those with no kind or with type letter D, H, R
    // or A; the rest are outlined when their decoded value contains the multi-mark text, and W and
    // G fields are also outlined when it contains the blank text.
    QList<FieldOutline> outlines;
    for (int i = 1; i <= lastField; ++i) {
        const FieldDef& f = layout.field(i);
        const QChar letter = f.typeLetter();
        const bool fromMarks = !f.kind.isNull() && letter != u'D' && letter != u'H' &&
                               letter != u'R' && letter != u'A';
        if (!fromMarks) continue;
        const QString& value = values[static_cast<std::size_t>(i)];
        const bool required = letter == u'W' || letter == u'G';
        if (value.contains(layout.multiMarkText) || (required && value.contains(layout.blankText)))
            outlines.append({i, colours::kFaultyField});
    }
    return outlines;
}

// Counts positions inside each field's inclusive rectangle, for fields first..last, that lie
// within the matrix and whose density passes the layout's threshold; a field 2 wide and 3 tall
// with every position marked adds 6.
int CountMarks(const FormLayout& layout, const MarkMatrix& matrix, int first, int last) {
    int marks = 0;
    for (int i = first; i <= last; ++i) {
        const FieldDef& f = layout.field(i);
        for (int x = f.x1; x <= f.x2; ++x)
            for (int y = f.y1; y <= f.y2; ++y)
                if (MarkMatrix::Contains(x, y) &&
                    IsMarked(matrix.at(x, y), layout.densityThreshold))
                    ++marks;
    }
    return marks;
}

// Written through a temporary file, so a failed write leaves no half picture behind.
bool SavePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        PrintError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    // The writer writes into the save file, so nothing reaches path until commit; cancelWriting
    // drops the temporary file after a failed encode.
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        PrintError(u"cannot write %1: %2"_s.arg(path, writer.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        PrintError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    return true;
}

// An unset option leaves value as the caller set it, so the caller's default stands; a set one
// must parse and lie within low..high inclusive, otherwise the error is printed and false is
// returned.
bool ReadCount(const QCommandLineParser& parser, const QString& name, int low, int high,
               int& value) {
    if (!parser.isSet(name)) return true;
    bool ok = false;
    value = parser.value(name).toInt(&ok);
    if (ok && value >= low && value <= high) return true;
    PrintError(u"--%1 takes a number %2..%3"_s.arg(name).arg(low).arg(high));
    return false;
}

}  // namespace

CommandHelp RenderCommandHelp() {
    return {u"render"_s,
            u"--layout F.fmt --out F.png (--sheet F [--double-sided] [--back-unit]\n"
            "[--density-limit N] [--cell N] | --preview [--scale N])"_s,
            u"Draws the mark view of one sheet, or the preview of a layout, into a PNG file."_s,
            {
                {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
                {u"sheet"_s, u"Sheet file."_s, u"file"_s},
                {u"out"_s, u"PNG file to write."_s, u"file"_s},
                {u"preview"_s, u"Draw the layout preview instead of the mark view."_s},
                {u"double-sided"_s, u"The sheets are double-sided (\"Evet\")."_s},
                {u"back-unit"_s, u"The reader has a back reading unit."_s},
                {u"density-limit"_s, u"Clamp densities at this upper limit."_s, u"n"_s},
                {u"cell"_s, u"Pixels per bubble position of the mark view (default 14)."_s, u"n"_s},
                {u"scale"_s, u"Enlargement of the preview (default 1)."_s, u"n"_s},
            }};
}

int RunRenderCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, RenderCommandHelp())) return *done;
    // Stray file names are refused, so a forgotten option name is not silently ignored.
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(u"render takes no file names without an option: %1"_s.arg(
            parser.positionalArguments().join(u' ')));
        return kBadInput;
    }
    const bool preview = parser.isSet(u"preview"_s);
    if (!parser.isSet(u"layout"_s) || !parser.isSet(u"out"_s) ||
        (!preview && !parser.isSet(u"sheet"_s))) {
        PrintError(u"render needs --layout, --out and --sheet (or --preview)"_s);
        return kBadInput;
    }
    const QString out = parser.value(u"out"_s);
    const QString layoutPath = parser.value(u"layout"_s);
    // The PNG may not overwrite the layout or the sheet; in preview mode the sheet value is empty.
    if (const QString why = OutputIsInputReason(out, {layoutPath, parser.value(u"sheet"_s)}, true);
        !why.isEmpty()) {
        PrintError(why);
        return kBadInput;
    }

    if (preview) {
        int scale = 1;
        if (!ReadCount(parser, u"scale"_s, 1, 10, scale)) return kBadInput;
        PreviewGeometry geometry;
        // Scale divides the twips per pixel, so the preview is drawn larger: scale 1 gives 15 and
        // scale 2 gives 7.5.
        geometry.twipsPerPixel = 15.0 / scale;
        PreviewPainter painter(geometry);
        // Told as the other commands tell it; a pipe or a device is never opened by the preview.
        if (const FileBytes file = ReadPlainFile(layoutPath, kSmallFileLimit, true); !file.ok()) {
            PrintError(u"cannot read the layout: "_s + file.error);
            return kBadInput;
        }
        LayoutPreview table;
        if (!painter.ShowLayout(table, layoutPath)) {
            PrintError(u"cannot read the layout: %1"_s.arg(layoutPath));
            return kBadInput;
        }
        if (!SavePng(painter.Image(), out)) return kFailed;
        PrintLine(u"%1: %2 fields drawn"_s.arg(out).arg(table.FilledCount()));
        return kOk;
    }

    QStringList warnings;
    const std::optional<FormLayout> loaded = LoadLayoutArgument(layoutPath, &warnings);
    if (!loaded) return kBadInput;
    const FormLayout& layout = *loaded;
    const std::optional<SheetImage> sheet = LoadSheetArgument(parser.value(u"sheet"_s));
    if (!sheet) return kBadInput;

    // A sheet that reports no line count is taken to match the layout.
    const int reportedLines = sheet->lines.value_or(layout.expectedLineCount);
    if (reportedLines != layout.expectedLineCount)
        warnings << u"the sheet reports %1 timing lines, the layout expects %2"_s.arg(reportedLines)
                        .arg(layout.expectedLineCount);

    SheetInputs inputs;
    inputs.doubleSidedSheet = parser.isSet(u"double-sided"_s);
    inputs.hasBackUnit = parser.isSet(u"back-unit"_s);
    if (parser.isSet(u"density-limit"_s)) {
        // Setting a limit also turns the density check on; without the option it stays off.
        if (!ReadCount(parser, u"density-limit"_s, 0, 32767, inputs.densityUpperLimit))
            return kBadInput;
        inputs.densityCheck = true;
    }
    MarkViewStyle style;
    if (!ReadCount(parser, u"cell"_s, 3, 64, style.cellPixels)) return kBadInput;

    RunValues run;
    FieldTexts values = MakeFieldTexts();
    BarcodeBuffer barcode;
    // Both sides decode into the same field texts, so the suspect check below sees every field of
    // the sheet.
    DecodeSide(SheetSide::Front, layout, sheet->front, inputs, run, values, barcode, nullptr);
    DecodeSide(SheetSide::Back, layout, sheet->back, inputs, run, values, barcode, nullptr);
    const QList<FieldOutline> outlines = SuspectFields(layout, values, layout.fieldCount);

    const QImage image = RenderMarkView(layout, sheet->front, sheet->back, inputs, outlines, style);
    if (!SavePng(image, out)) return kFailed;

    // Back marks are counted only when the inputs let the back side be read, from firstBackField
    // to the last field.
    const int lastFront = LastFrontField(layout, inputs);
    int marks = CountMarks(layout, sheet->front, 1, lastFront);
    if (ReadsBackSide(layout, inputs))
        marks += CountMarks(layout, sheet->back, layout.firstBackField, layout.fieldCount);
    // Warnings are printed only after the image was saved, since a failed save has already
    // returned before them.
    for (const QString& w : warnings) PrintError(u"warning: "_s + w);
    QStringList outlined;
    for (const FieldOutline& o : outlines) outlined << QString::number(o.index);
    PrintLine(u"%1: %2 marks, fields outlined: %3"_s.arg(out).arg(marks).arg(
        outlined.isEmpty() ? u"none"_s : outlined.join(u' ')));
    return kOk;
}

}  // namespace varmok::cli
