/*
 * Implements the `scan` command, which turns one page image, and optionally its back, into a sheet
 * file. It checks the arguments, the layout, the optional form geometry and the page files in that
 * order, and any of them failing is bad input. It then reads the front with ScannedPageReader, and
 * the back only after a good front. A form identity that does not match the layout, or a back from
 * another sheet, replaces that side with an empty sheet that has a wrong-form status. The sheet
 * file is written even for an unreadable page, and such a page then ends in a failure exit.
 */
#include "cli_output.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "forms/form_geometry.h"
#include "forms/form_identity.h"
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/sheet_file.h"
#include "messages/english_text.h"
#include "page_files/page_images.h"
#include "page_reading/page_measure.h"
#include "page_reading/scanned_page_reader.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// Fields are numbered from 1 to fieldCount. A layout with no field of type letter 'A' gives false,
// so the scanned barcode is dropped.
bool HasBarcodeField(const FormLayout& layout) {
    for (int i = 1; i <= layout.fieldCount; ++i)
        if (layout.field(i).typeLetter() == u'A') return true;
    return false;
}

// "NAME#N" names page N of a multi-page file, unless a file has that very name.
PageName PageOf(const QString& argument) {
    // An existing file wins: a file really named "p.tif#2" is read as page 0 of itself. Any other
    // argument goes through SplitPageName.
    return QFileInfo::exists(argument) ? PageName{argument, 0} : SplitPageName(argument);
}

}  // namespace

CommandHelp ScanCommandHelp() {
    return {u"scan"_s,
            u"--layout F.fmt --page P [--back P] [--geometry FILE] --out S.sheet"_s,
            u"Reads one scanned page (and its back) into a sheet file."_s,
            {
                {u"layout"_s, u"Layout file (.fmt)."_s, u"file"_s},
                {u"page"_s, u"The page image (FILE#N for page N of a TIFF or PDF)."_s, u"file"_s},
                {u"back"_s, u"The back page of a double-sided sheet."_s, u"file"_s},
                {u"geometry"_s, u"Form description the page was printed from."_s, u"file"_s},
                {u"out"_s, u"Sheet file to write."_s, u"file"_s},
            }};
}

// The exit code is kBadInput for a problem with the arguments or inputs, kFailed when the sheet
// cannot be written or the page was unreadable, and kOk otherwise.
int RunScanCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    // A value here means parsing already ended the command, and that value is its exit code.
    if (const auto done = ParseCommandLine(parser, arguments, ScanCommandHelp())) return *done;
    if (!parser.isSet(u"layout"_s) || !parser.isSet(u"page"_s) || !parser.isSet(u"out"_s)) {
        PrintError(u"scan needs --layout, --page and --out"_s);
        return kBadInput;
    }
    const QString layoutPath = parser.value(u"layout"_s);
    // The sheet file must not overwrite anything the command reads. Unset --back and --geometry
    // give empty names here.
    const QStringList inputs = {layoutPath, PageOf(parser.value(u"page"_s)).file,
                                PageOf(parser.value(u"back"_s)).file, parser.value(u"geometry"_s)};
    if (const QString why = OutputIsInputReason(parser.value(u"out"_s), inputs, true);
        !why.isEmpty()) {
        PrintError(why);
        return kBadInput;
    }
    // A missing layout is reported here, before loading, because the only check after loading is
    // the field count.
    if (!QFileInfo(layoutPath).isFile()) {
        PrintError(u"cannot open the layout %1"_s.arg(layoutPath));
        return kBadInput;
    }
    const FormLayout layout = LoadLayout(layoutPath);
    // An empty layout is refused, because every field loop and the barcode check work over
    // 1..fieldCount.
    if (layout.fieldCount == 0) {
        PrintError(u"the layout %1 defines no fields"_s.arg(layoutPath));
        return kBadInput;
    }
    std::optional<FormGeometry> geometry;
    if (parser.isSet(u"geometry"_s)) {
        FormGeometryResult form = LoadFormGeometry(parser.value(u"geometry"_s));
        // A geometry that loads but fails its own Check() is treated as a load error, and Check's
        // text becomes the message.
        if (form.ok() && !form.geometry.Check().isEmpty()) form.error = form.geometry.Check();
        if (!form.ok()) {
            PrintError(form.error);
            return kBadInput;
        }
        geometry = form.geometry;
    }

    const PageName front = PageOf(parser.value(u"page"_s));
    const std::optional<PageName> back =
        parser.isSet(u"back"_s) ? std::optional(PageOf(parser.value(u"back"_s))) : std::nullopt;
    // What is no page file at all is bad input; a page file that cannot be read is a sheet.
    for (const std::optional<PageName>& page : {std::optional<PageName>(front), back}) {
        // An absent back page is skipped, and the front is always checked.
        if (!page) continue;
        bool exists = false;
        // A path that does not exist may give no reason and only exists == false, so the next line
        // supplies the message.
        QString reason = NotPlainFileReason(page->file, true, Links::Follow, &exists);
        if (reason.isEmpty() && !exists) reason = u"%1 does not exist"_s.arg(page->file);
        if (!reason.isEmpty()) {
            PrintError(reason);
            return kBadInput;
        }
    }

    // The front and back reads share one loader.
    PageLoader loader;
    std::optional<FormIdentity> frontId, backId;
    // Side 0 is the front. frontId stays empty unless the reader fills it, and a page without an
    // identity is not compared with the layout.
    SheetFileResult read =
        ScannedPageReader::ReadPage(loader, front.file, front.page, geometry, 0,
                                    ScannedPageReader::kWorkingPixelsPerMm, &frontId);
    // A form printed for another layout is not read as this one.
    const int layoutId = LayoutIdentity(layout);
    // A foreign form keeps none of its marks: the sheet is emptied, it gets the side-0 wrongForm
    // status, and the read counts as failed.
    if (read.ok() && frontId && frontId->layout != layoutId) {
        read.sheet = SheetImage();
        read.sheet.status = PageFaultCodesFor(0).wrongForm;
        read.error = EnglishText(MessageCode::PrintedForAnotherLayout, {front.file});
    }
    SheetImage sheet = read.sheet;
    QString error = read.error;
    const bool withBack = back.has_value();
    // The back is read only after a good front. After a failed front, the front's error and status
    // stand and sheet.back keeps whatever read.sheet held.
    if (withBack && read.ok()) {
        SheetFileResult backRead =
            ScannedPageReader::ReadPage(loader, back->file, back->page, geometry, 1,
                                        ScannedPageReader::kWorkingPixelsPerMm, &backId);
        // The back is rejected if its layout differs or, when both sides have identities, if its
        // sheet differs. For example, front sheet 12 with back sheet 13 gives BackNotOfSameSheet.
        if (backRead.ok() && backId &&
            (backId->layout != layoutId || (frontId && frontId->sheet != backId->sheet))) {
            backRead.sheet = SheetImage();
            backRead.sheet.status = PageFaultCodesFor(1).wrongForm;
            backRead.error = EnglishText(MessageCode::BackNotOfSameSheet, {back->file});
        }
        // The back read reports its page as its own front, so that side becomes sheet.back. It is
        // copied even when the read failed.
        sheet.back = backRead.sheet.front;
        if (!backRead.ok()) {
            error = backRead.error;
            // The front was good at this point, so a failed back gives the sheet its error and
            // status.
            sheet.status = backRead.sheet.status;
        }
    }
    // A page that cannot be read still gives its sheet file: the status the reader reports.
    if (!error.isEmpty() && sheet.status == 0) sheet.status = SimulatedReader::kUnreadableSheet;
    // The barcode is kept only when the layout has a field with type letter 'A'.
    if (!HasBarcodeField(layout)) sheet.barcode.clear();

    // QSaveFile replaces the target only on commit(), so a failed open, write or commit leaves any
    // earlier file at that path unchanged.
    QSaveFile out(parser.value(u"out"_s));
    if (!out.open(QIODevice::WriteOnly) || out.write(FormatSheetFile(sheet, withBack)) < 0 ||
        !out.commit()) {
        PrintError(u"cannot write %1: %2"_s.arg(parser.value(u"out"_s), out.errorString()));
        return kFailed;
    }
    // The sheet file is written, but an unreadable or wrong page still exits with kFailed. The
    // status is printed in upper-case hex, so 255 prints as FF.
    if (!error.isEmpty()) {
        PrintError(u"%1 (status %2)"_s.arg(error, QString::number(sheet.status, 16).toUpper()));
        return kFailed;
    }
    // A sheet with no line count counts as 0 lines. A count that differs from the layout is only
    // noted, and the exit stays kOk.
    QString line = u"timing lines: %1"_s.arg(sheet.lines.value_or(0));
    if (sheet.lines.value_or(0) != layout.expectedLineCount)
        line += u" (the layout expects %1)"_s.arg(layout.expectedLineCount);
    // The barcode is stored as bytes, so AnsiToText turns it into text for printing.
    if (!sheet.barcode.isEmpty()) line += u"; barcode: "_s + AnsiToText(sheet.barcode);
    PrintLine(line);
    return kOk;
}

}  // namespace varmok::cli
