/*
 * Drives one reading run. Reader calls PrepareRun, which refuses anything but a Sekonic reader on
 * USB, loads and checks the layout, connects the device, opens the data and reject files and asks
 * for fixed and starting values. ReadOneSheet is then called until it returns End. Each pass feeds
 * a sheet, asks about its status, reads and decodes the marks, validates the values and hands the
 * outcome to SaveOrReject, which counts the sheet, writes a reject record or ends the run.
 * Matrices, counters and the sheet in question live in the object and are refreshed each pass.
 */
#include "reading/reading_run.h"

#include "device/status_table.h"
#include "layout/codepage.h"
#include "layout/layout_checks.h"
#include "layout/layout_loader.h"
#include "layout/numbers.h"
#include "layout/side_decoder.h"
#include "messages/message.h"
#include "reading/bubbles_in_doubt.h"
#include "reading/earlier_records.h"
#include "reading/read_command.h"
#include "reading/reader_barcode.h"
#include "reading/torn_record.h"
#include "reading/value_conversions.h"

#include <QFileInfo>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// A status that, when errors do not stop the run, rejects the sheet at once without going through
// the device handler.
constexpr std::uint32_t kFrontTimingFault = 0x41120003;
// The line count asked for when the back side's marks are read.
constexpr int kBackSideLines = 154;

// Long paths keep their start and their end.
QString ShortenedPath(const QString& path) {
    // A 100-character path, for example, becomes its first 25 characters, "..." and its last 26:
    // 54 characters.
    if (path.size() <= 60) return path;
    return path.left(25) + u"..."_s + path.right(26);
}

SheetInputs InputsOf(const RunSettings& s, bool hasBackUnit) {
    SheetInputs inputs;
    inputs.densityCheck = s.densityCheck;
    inputs.densityUpperLimit = s.densityUpperLimit;
    inputs.doubleSidedSheet = s.doubleSidedSheet;
    inputs.barcodePresent = s.barcodePresent;
    inputs.hasBackUnit = hasBackUnit;
    return inputs;
}

}  // namespace

ReadingRun::ReadingRun(Services services, RunSettings settings)
    : services_(std::move(services)), settings_(std::move(settings)) {}

ReadingRun::~ReadingRun() = default;

bool ReadingRun::English() const {
    // A language service, when given, decides, and language 1 means English; otherwise the
    // settings decide.
    return services_.language ? services_.language() == 1 : settings_.english();
}

int ReadingRun::Language() const { return MessageLanguage(English()); }

QString ReadingRun::Text(MessageCode code, const QStringList& args) const {
    return MessageText({code, args}, Language());
}

void ReadingRun::EjectToStacker(int stacker) { services_.api.OMR_EjectSheet(stacker); }

// The sink is told only if it was told of the opening, and filesTold_ is then cleared, so each
// FilesOpened gets at most one FilesClosed.
void ReadingRun::CloseFiles() {
    if (files_) files_->Close();
    if (files_ && services_.records && filesTold_) services_.records->FilesClosed();
    filesTold_ = false;
}

void ReadingRun::TellFilesOpened() {
    if (!services_.records) return;
    // A copy of what it needs: the sink may use it on its own thread after the run.
    lineValues_ = [layout = layout_, settings = settings_](const QByteArray& line) {
        const QString text = layout.isUtf8 ? QString::fromUtf8(line) : AnsiToText(line);
        return UniqueValuesOfLine(layout, text,
                                  settings.separatorEnabled ? settings.separator : QString(),
                                  settings.separator);
    };
    services_.records->FilesOpened(dataPath_, files_->rejectPath(), lineValues_);
    filesTold_ = true;
}

void ReadingRun::EndAsStopped(RunEnd end) {
    // Clears the stop request so a later run does not stop at once, then closes the files, ejects
    // to stacker 1 and calls the hopper with 0.
    services_.program.stopRequested = false;
    CloseFiles();
    EjectToStacker(1);
    services_.api.OMR_MoveHopper(0);
    summary_.end = end;
}

RunSummary ReadingRun::Reader(const QString& fmt_dosya, const QString& DosyaAdi) {
    // The summary is reset on every call, so nothing carries over from an earlier run.
    summary_ = RunSummary{};
    services_.view.SetRunning(true);
    try {
        if (PrepareRun(fmt_dosya, DosyaAdi)) {
            while (ReadOneSheet() == Pass::Next) {
            }
        }
    } catch (const OperatorGaveUp& gaveUp) {
        // Closes the files before recording why; the second CloseFiles below then finds filesTold_
        // cleared and does not tell the sink again.
        CloseFiles();
        summary_.end = RunEnd::OperatorGaveUp;
        summary_.message = gaveUp.reason;
    }
    // Reached after both a normal end and a give-up, so the view leaves the running state with no
    // sheet in question.
    CloseFiles();
    services_.view.SetSheetInQuestion(nullptr);
    services_.view.SetRunning(false);
    return summary_;
}

bool ReadingRun::PrepareRun(const QString& fmtPath, const QString& dataPath) {
    summary_.runResult.clear();
    // Every field slot's counter starts at "1"; OpenDataFile may raise it from earlier records and
    // AskFieldValues may change it.
    for (int i = 1; i <= kMaxFields; ++i)
        runValues_.counterValues[static_cast<std::size_t>(i)] = u"1"_s;

    // Without a Sekonic reader on USB there is no source of sheets: refuse instead of writing
    // the same values again and again.
    if (settings_.brand != u"Sekonic"_s || !settings_.portIsUsb) {
        summary_.end = RunEnd::Refused;
        summary_.message = Text(MessageCode::ReadingNeedsUsbReader);
        services_.op.ShowMessage(summary_.message, kProgramTitle, MessageIcon::Exclamation);
        return false;
    }
    // A layout that cannot be used is refused before the reader is touched.
    if (!LoadUsableLayout(fmtPath) || dataPath.isEmpty()) {
        summary_.end = RunEnd::Refused;
        return false;
    }
    services_.device.SetSettings(settings_.device());
    // The device can close the run's files itself through this callback.
    services_.device.SetRunFilesCloser([this] { CloseFiles(); });
    switch (services_.device.ConnectAndConfigure()) {
        case ConnectResult::Ready:
            break;
        case ConnectResult::NotReady:
            summary_.end = RunEnd::DeviceNotReady;
            return false;
        case ConnectResult::EndProgram:
            summary_.end = RunEnd::EndProgram;
            return false;
    }
    // runResult becomes "ok" only once the device is ready; an earlier refusal leaves it cleared.
    summary_.runResult = u"ok"_s;
    dataPath_ = dataPath;
    services_.view.ShowDataFilePath(ShortenedPath(dataPath));

    if (!OpenDataFile(dataPath)) return false;
    services_.view.ShowSheetCount(sheetCount_);
    services_.view.ShowRejectCount(services_.program.rejectCount);
    AskFieldValues();

    runSheetCount_ = 0;
    // Imprint numbering restarts at 1 for every run.
    imprintSequence_ = 1;
    if (settings_.barcodePresent) {
        std::int16_t on = 1;
        services_.api.OMR_SetBarcodeReaderUnit(on);
        // The barcode unit is switched on and given a value-initialized area before the read type
        // is set.
        BarcodeArea area{};
        services_.api.OMR_SetBarCodeArea(area);
        services_.api.OMR_SetBarCodeReadType(25);
    }
    return true;
}

bool ReadingRun::LoadUsableLayout(const QString& fmtPath) {
    // Three checks in order: the file could not be loaded, it holds no field, or CheckLayout
    // reports errors. LayoutFaultsText is empty without errors, so only then is the layout kept.
    LayoutFile file = LoadLayoutFile(fmtPath, settings_.english());
    if (!file.error.isEmpty())
        summary_.message = LayoutMissingText(settings_.english()) + u"\r"_s + file.error;
    else if (file.layout.fieldCount == 0)
        summary_.message = LayoutWithoutFieldsText(settings_.english(), fmtPath);
    else
        summary_.message = LayoutFaultsText(settings_.english(), fmtPath, CheckLayout(file.layout));
    if (!summary_.message.isEmpty()) {
        services_.op.ShowMessage(summary_.message, kProgramTitle, MessageIcon::Exclamation);
        return false;
    }
    // Moved in only after every check passed, so a refused layout never replaces the current one.
    layout_ = std::move(file.layout);
    return true;
}

void ReadingRun::TellCopyNotice() {
    // Shown only when the files hold a copy notice to take.
    if (const CopyNotice notice = files_->TakeCopyNotice(); !notice.isEmpty())
        services_.op.ShowMessage(CopyNoticeText(notice, Language()), kProgramTitle,
                                 MessageIcon::Exclamation);
}

bool ReadingRun::OpenDataFile(const QString& dataPath) {
    files_ = std::make_unique<RunFiles>(layout_, settings_, dataPath, services_.programFolder);
    // Each open failure shows which step failed (1 new file, 2 reading or appending, 3
    // overwriting), ends the program and keeps the reason.
    auto failed = [&](int which, const Message& error) {
        services_.op.ShowMessage(
            u"Dosya yazma hatası %1 "_s.arg(which) + MessageText(error, Language()), kProgramTitle,
            MessageIcon::Critical);
        summary_.end = RunEnd::EndProgram;
        summary_.reason = error;
        return false;
    };

    // A missing data file is created without any question, and the run starts from sheet 0.
    if (!QFileInfo::exists(dataPath)) {
        const Message error = files_->Open(RunFiles::OpenMode::New);
        services_.view.SetRejectCountVisible(settings_.twoOutputTrays);
        if (!error.isEmpty()) return failed(1, error);
        TellFilesOpened();
        TellCopyNotice();
        sheetCount_ = 0;
        return true;
    }

    // With separators off, fields are cut by width; the separator is still passed as the character
    // separator.
    const EarlierRecords earlier = RunFiles::ReadEarlier(
        dataPath, layout_, settings_.separatorEnabled ? settings_.separator : QString(),
        settings_.separator);
    if (!earlier.readable) return failed(2, earlier.error);
    // Earlier unique values join the program-wide set, so this run finds them already recorded.
    for (const QString& value : earlier.uniqueValues) services_.program.groupValues.Add(value);
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Only R fields have a next counter; the other fields keep "1".
        if (!earlier.nextCounters[index].isEmpty())
            runValues_.counterValues[index] = earlier.nextCounters[index];
    }
    // The last record's values become the current field values only when the file holds at least
    // one record.
    if (earlier.count > 0) {
        for (int i = 1; i <= kMaxFields; ++i)
            services_.program.fieldValues[static_cast<std::size_t>(i)] =
                earlier.lastValues[static_cast<std::size_t>(i)];
    }
    services_.view.ShowEarlierRecords(earlier.count, earlier.lastRecordLines);
    // A torn last record is only reported, with its size and the path TornRecordPath gives; the
    // run still goes on to the question below.
    if (earlier.tornBytes > 0) {
        services_.op.ShowMessage(
            Text(MessageCode::TornLastRecord,
                 {QString::number(earlier.tornBytes), TornRecordPath(dataPath)}),
            kProgramTitle, MessageIcon::Exclamation);
    }

    const Answer answer = services_.op.AskYesNoCancel(
        u"Daha önceden okutulan kağıt sayısı : "_s + QString::number(earlier.count) +
            u"\rBu kağıtlar önceden okutulan kağıtların üzerine eklensin mi?"_s,
        kProgramTitle, MessageIcon::Critical);
    // Cancel ends the program; Yes appends after the earlier records, while No overwrites them and
    // restarts the count at 0.
    if (answer == Answer::Cancel) {
        summary_.end = RunEnd::EndProgram;
        return false;
    }
    const bool append = answer == Answer::Yes;
    const Message error =
        files_->Open(append ? RunFiles::OpenMode::Append : RunFiles::OpenMode::Overwrite);
    services_.view.SetRejectCountVisible(settings_.twoOutputTrays);
    if (!error.isEmpty()) return failed(append ? 2 : 3, error);
    TellFilesOpened();
    TellCopyNotice();
    sheetCount_ = append ? earlier.count : 0;
    return true;
}

// Prompts only for D, R, T and Ş fields; H fields take their alphabet as a fixed value, and every
// other type is skipped. The prompt uses the field's title unless it is a single space, and the
// field number otherwise. Only R fields offer their counter as the default answer.
bool ReadingRun::AskFieldValues() {
    for (int i = 1; i <= layout_.fieldCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const FieldDef& f = layout_.field(i);
        const QChar type = f.typeLetter();
        QString kindText;
        QString numberText;
        if (type == u'D') {
            kindText = u" alanını giriniz (Sabit değer)"_s;
            numberText = u". değeri giriniz (Sabit değer)"_s;
        } else if (type == u'R') {
            kindText = u" alanını giriniz (Artan numaralar)"_s;
            numberText = u". değeri giriniz (Artan numaralar)"_s;
        } else if (type == u'T' || type == u'Ş') {
            kindText = u" alanını giriniz (Boş ise artan numaralar)"_s;
            numberText = u". değeri giriniz (Boş ise artan numaralar)"_s;
        } else {
            if (type == u'H') runValues_.fixedValues[index] = f.alphabet;
            continue;
        }
        services_.view.MarkField(i, f, colours::kPromptedField);
        const QString prompt =
            f.title != u" "_s ? f.title + kindText : SignedNumberText(i) + numberText;
        const QString defaultText = type == u'R' ? runValues_.counterValues[index] : QString();
        const QString answer = services_.op.AskText(prompt, kProgramTitle, defaultText);
        // D answers become fixed values, Ş answers fallback values, and R and T answers counter
        // values.
        if (type == u'D')
            runValues_.fixedValues[index] = answer;
        else if (type == u'Ş')
            fallbackValues_[index] = answer;
        else
            runValues_.counterValues[index] = answer;
    }
    return true;
}

ReadingRun::Pass ReadingRun::ReadOneSheet() {
    OmrApi& api = services_.api;
    OmrDevice& device = services_.device;
    FieldTexts& values = services_.program.fieldValues;

    // A stop asked for since the last pass becomes the program's stop request before it is
    // checked.
    if (services_.stopPending()) services_.program.stopRequested = true;
    services_.view.SetSheetInQuestion(nullptr);
    marksInQuestion_.reset();
    if (services_.program.stopRequested) {
        EndAsStopped(RunEnd::Stopped);
        return Pass::End;
    }
    services_.view.ShowResults(QString());
    services_.serveEvents();

    MarkReadInfo info;
    info.word = 0;
    // Taken after events are served, so only a Stop that arrives during the feed itself counts in
    // the check below.
    const bool stopBeforeFeed = services_.program.stopRequested;
    api.OMR_FeedSheet();
    const std::uint32_t status = api.OMR_GetStatus();
    // A Stop that came while the reader was still feeding (a scanner serves events then and
    // cancels the page) ends the run there: asking whether to go on would ask it again.
    if (status != 0 && !stopBeforeFeed && services_.program.stopRequested) {
        EndAsStopped(RunEnd::Stopped);
        return Pass::End;
    }
    // With the feed tray empty, no sheet was fed: the eject goes to the reject stacker and no new
    // sheet becomes the one in question.
    if (status == kStatusFeedTrayEmpty) {
        EjectToStacker(settings_.rejectStacker());
    } else {
        // A sheet went in: what is asked from now on is about it.
        inQuestion_ = SheetInQuestion{};
        // PrepareRun does not reset fedCount_, so sheet numbers keep rising across runs of the
        // same object.
        inQuestion_.count = ++fedCount_;
        if (status != 0) inQuestion_.page = api.UnreadPageFindings();
        services_.view.SetSheetInQuestion(&inQuestion_);
    }
    // The back matrix is cleared on every pass, so a sheet whose back is not read shows no old
    // back marks.
    backMatrix_.clear();

    bool marksRead = false;
    bool sheetOk = true;
    QString faultyWindows;
    Pass pass = Pass::Next;
    // Every early rejection goes through this, so SaveOrReject counts, records and ejects it like
    // any other rejected sheet.
    auto finishSheet = [&] {
        SaveOrReject(sheetOk, marksRead, faultyWindows, pass);
        return pass;
    };

    // Marks are still unread here, so the reject record is written with empty values.
    if (status == kFrontTimingFault && !settings_.stopOnError) {
        sheetOk = false;
        return finishSheet();
    }
    // The sheet's status asked about; the pass ends here unless the sheet goes on.
    auto askStatus = [&](std::uint32_t code) -> std::optional<Pass> {
        // EjectAndContinue ends only this pass without counting the sheet; Stop ends the run
        // (EndProgram when the device asks for it); Proceed goes on reading.
        switch (device.HandleDeviceStatus(code)) {
            case StatusOutcome::EjectAndContinue:
                EjectToStacker(settings_.rejectStacker());
                return Pass::Next;
            case StatusOutcome::Stop:
                EjectToStacker(settings_.rejectStacker());
                CloseFiles();
                // A declined check list while reopening ends the whole program.
                summary_.end =
                    device.ProgramEndRequested() ? RunEnd::EndProgram : RunEnd::DeviceStopped;
                return Pass::End;
            case StatusOutcome::Proceed:
                break;
        }
        return std::nullopt;
    };
    if (status != 0) {
        if (const std::optional<Pass> end = askStatus(status)) return *end;
    }

    // The expected line count is passed in, and the count the reader reports comes back in
    // info.lines for the comparison below.
    info.lines = layout_.expectedLineCount;
    info.channels = MarkMatrix::kChannels;
    api.OMR_GetMarks(0, info, matrix_.data());
    inputs_ = InputsOf(settings_, device.HasBackUnit());
    // The marks in question point at members, so they stay valid until the next pass resets them.
    inQuestion_.marks =
        &marksInQuestion_.emplace(SheetMarks{layout_, matrix_, backMatrix_, inputs_, QString()});
    if (info.lines != layout_.expectedLineCount) {
        const QString question = u"Okuma çizgisi sayısı yanlış "_s + SignedNumberText(info.lines) +
                                 u" - "_s + SignedNumberText(layout_.expectedLineCount) +
                                 u"\rDevam edilecek mi?"_s;
        bool decodeAnyway = false;
        // With two trays and no stop on error, the sheet goes to tray 2 without a question. With
        // two trays, No decodes it anyway. With one tray, Yes rejects it to stacker 1 and No ends
        // the run.
        if (settings_.twoOutputTrays && !settings_.stopOnError) {
            EjectToStacker(2);
        } else if (settings_.twoOutputTrays) {
            if (services_.op.AskYesNo(question, kProgramTitle, MessageIcon::Question) ==
                Answer::Yes)
                EjectToStacker(2);
            else
                decodeAnyway = true;
        } else if (services_.op.AskYesNo(question, kProgramTitle, MessageIcon::Question) ==
                   Answer::Yes) {
            EjectToStacker(1);
        } else {
            EjectToStacker(1);
            CloseFiles();
            summary_.end = RunEnd::TimingRefused;
            return Pass::End;
        }
        if (!decodeAnyway) {
            sheetOk = false;
            return finishSheet();
        }
    }

    const SheetInputs& inputs = inputs_;
    ReaderBarcode barcodeSource(api);
    // The front is always decoded; the back is read with 154 lines and decoded only when
    // ReadsBackSide says so.
    DecodeSide(SheetSide::Front, layout_, matrix_, inputs, runValues_, values, barcode_,
               &barcodeSource);
    if (ReadsBackSide(layout_, inputs)) {
        info.lines = kBackSideLines;
        api.OMR_GetMarks(1, info, backMatrix_.data());
        DecodeSide(SheetSide::Back, layout_, backMatrix_, inputs, runValues_, values, barcode_,
                   &barcodeSource);
    }
    // Bubbles a scanned page showed in doubt: asked through their field's question where it has
    // one, the rest through the sheet's status as a page that cannot be read. Never a blank or a
    // letter without the operator.
    inQuestion_.inDoubt = api.BubblesInDoubt();
    // A nonzero result is handled like a device status: the page findings are refreshed and the
    // status handler decides.
    if (const std::uint32_t doubt =
            PutBubblesInDoubtToQuestions(layout_, inputs, values, inQuestion_.inDoubt)) {
        inQuestion_.page = api.UnreadPageFindings();
        if (const std::optional<Pass> end = askStatus(doubt)) return *end;
    }
    FinishSheetValues(layout_, values, barcode_, finish_);
    services_.view.ShowResults(finish_.resultsBox);
    // From here on, a rejected sheet keeps its decoded values in its reject record.
    marksRead = true;
    inQuestion_.values = &values;
    // A rejected barcode rejects the sheet before any validation.
    if (finish_.barcodeRejected) {
        sheetOk = false;
        return finishSheet();
    }

    SheetVerdict verdict;
    ValidationContext ctx{layout_,
                          values,
                          runValues_.counterValues,
                          fallbackValues_,
                          services_.program.groupValues,
                          services_.program.groupFlags,
                          settings_.twoOutputTrays,
                          settings_.separator,
                          services_.op,
                          services_.view,
                          &inQuestion_,
                          services_.records};
    // Validation may ask for a stop, which the next pass acts on.
    const ValidationEnd end = ValidateSheet(ctx, verdict);
    if (verdict.stopRequested) services_.program.stopRequested = true;
    sheetOk = verdict.sheetOk;
    faultyWindows = verdict.faultyWindows;
    inQuestion_.field = 0;
    marksInQuestion_->faultyWindows = faultyWindows;
    services_.view.ShowSheetMarks({layout_, matrix_, backMatrix_, inputs, faultyWindows});
    // A dropped sheet is not saved, not rejected and not counted toward the sheet limit.
    if (end == ValidationEnd::Dropped) {
        ++summary_.dropped;
        return Pass::Next;
    }
    // The record is written before the sheet is imprinted, so that a sheet whose record
    // failed is imprinted as not read; the reader's calls keep their order.
    std::optional<RunFiles::Saved> saved;
    if (end == ValidationEnd::Done && sheetOk) {
        // A failed write turns the sheet into a reject; only a successful write is reported to the
        // sink, with the line's G values.
        saved = files_->SaveSheet(values);
        if (!saved->error.isEmpty()) sheetOk = false;
        if (saved->error.isEmpty() && services_.records)
            services_.records->RecordDurable(
                {false, saved->bytes, services_.clock(), lineValues_(saved->bytes)});
    }
    // Every sheet that validation finished is imprinted, read or not; the data file's base name
    // goes to ComposeImprintLine, which cuts it to 11 characters.
    if (end == ValidationEnd::Done && settings_.printerEnabled) {
        ImprintSheet(api, settings_.imprint, QFileInfo(dataPath_).completeBaseName(), sheetOk,
                     services_.clock(), imprintSequence_);
    }
    // Unique values join the program-wide set only for a sheet counted as read.
    if (sheetOk) services_.program.groupValues.AddAll(verdict.uniqueValues);
    SaveOrReject(sheetOk, marksRead, faultyWindows, pass, saved);
    return pass;
}

void ReadingRun::SaveOrReject(bool sheetOk, bool marksRead, const QString& faultyWindows,
                              Pass& pass, const std::optional<RunFiles::Saved>& saved) {
    if (sheetOk) {
        ++sheetCount_;
        ++summary_.saved;
        services_.view.ShowSheetCount(sheetCount_);
        // A saved line is shown only when a record was written in this pass.
        if (saved) services_.view.ShowLastSaved(saved->view, saved->underscored);
        TellCopyNotice();
    } else {
        // A sheet whose marks were never read must not carry the previous sheet's values.
        QByteArray written;
        // A reject record is attempted for every rejected sheet; if the write fails the operator
        // is told, but the sheet is still counted as rejected.
        const Message error = files_->RejectSheet(
            marksRead ? services_.program.fieldValues : MakeFieldTexts(), &written);
        // Reported to the sink only when a reject file exists and the write succeeded.
        if (error.isEmpty() && services_.records && !files_->rejectPath().isEmpty())
            services_.records->RecordDurable({true, written, services_.clock(), {}});
        if (!error.isEmpty()) {
            services_.op.ShowMessage(
                Text(MessageCode::RejectNotWritten, {MessageText(error, Language())}),
                kProgramTitle, MessageIcon::Critical);
        }
        ++services_.program.rejectCount;
        ++summary_.rejected;
        services_.view.ShowRejectCount(services_.program.rejectCount);
        if (settings_.brand == u"Sekonic"_s) {
            // Only a reader on USB ejects here, to stacker 2.
            if (settings_.portIsUsb) EjectToStacker(2);
            if (settings_.stopOnError && !faultyWindows.isEmpty())
                services_.op.ShowMessage(faultyWindows + u" nolu pencere(ler)de hata var!"_s,
                                         kProgramTitle, MessageIcon::Exclamation);
        }
        // A sheet whose record could not be written has gone the way of the rejected ones:
        // say so, and where it went, and let the operator decide whether to go on.
        if (saved && !saved->error.isEmpty()) {
            const QString where = Text(settings_.twoOutputTrays ? MessageCode::SheetInRejectTray
                                                                : MessageCode::SheetAmongReadOnes);
            const QString question =
                Text(MessageCode::RecordNotWritten, {MessageText(saved->error, Language()), where});
            // No ends the run as WriteFailed and skips the sheet-limit count; Yes goes on as for
            // any other reject.
            if (services_.op.AskYesNo(question, kProgramTitle, MessageIcon::Critical) ==
                Answer::No) {
                EndAsStopped(RunEnd::WriteFailed);
                summary_.reason = saved->error;
                pass = Pass::End;
                return;
            }
        }
    }
    ++runSheetCount_;
    // A limit below 1 means no limit; with 50, for example, the run ends right after the 50th
    // sheet counted in this run.
    if (settings_.stopAfterSheets >= 1 && settings_.stopAfterSheets == runSheetCount_) {
        EndAsStopped(RunEnd::LimitReached);
        pass = Pass::End;
    }
}

}  // namespace varmok
