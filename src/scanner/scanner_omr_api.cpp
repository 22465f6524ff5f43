/*
 * Answers the OMR_ calls with a SANE scanner. A worker thread reads pages through AcquirePage into
 * a queue, at most PagesPerSheet pages ahead, and stops after any page that fails; NextPage takes
 * pages from that queue and starts the worker again when it is idle. OMR_FeedSheet draws one
 * sheet's pages, reads their marks with ScannedPageReader and opens a journal entry that stays
 * current through inside_ until the sheet is ejected or the next feed. OMR_GetMarks and
 * OMR_GetBarcodeData answer from that sheet. The queue and the flags running_, scanning_,
 * cancelled_, cutShort_ and quit_ are shared with the worker under mutex_.
 */
#include "scanner/scanner_omr_api.h"

#include "layout/mark_matrix.h"
#include "messages/english_text.h"
#include "page_reading/scanned_page_reader.h"
#include "scanner/sane_status_text.h"
#include "scanner/scanner_status.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace varmok {

using namespace Qt::Literals::StringLiterals;
using namespace scanner_status;

namespace {

// The capability word of a scanner: a back reading unit (the back is the next page, or the
// other side of a duplex scan), no imprinting unit.
constexpr std::uint32_t kScannerCapabilities = 0x10000;
// The capability word that tells a connection fault.
constexpr std::uint32_t kNotConnected = 0xF;
// At a resolution of 200, a page has 200 / 25.4, about 7.87 pixels per millimetre.
constexpr double kMmPerInch = 25.4;
// NextPage waits in slices this long so it can call the wait hook between them while no page has
// come.
constexpr auto kWaitSlice = std::chrono::milliseconds(20);

// Stands for a page cut short, marked as failing in the read phase.
AcquiredPage CancelledPage() {
    AcquiredPage page;
    page.status = SANE_STATUS_CANCELLED;
    page.phase = ScanPhase::Read;
    page.error = EnglishText(MessageCode::ScanCancelled);
    return page;
}

// A page read but for bubbles in doubt is read: the run asks about them.
void AcceptDoubts(SheetFileResult& page) {
    // Any other failure of the reader is left as it is.
    if (!page.readInDoubt()) return;
    page.error.clear();
    page.sheet.status = 0;
}

}  // namespace

ScannerOmrApi::ScannerOmrApi(ScannerSetup setup) : setup_(std::move(setup)) {}

// The worker is stopped and the device closed before the sheet still in hand, if any, gets its
// journal entry finished.
ScannerOmrApi::~ScannerOmrApi() {
    CloseHandle();
    if (inside_) journal_.Finish(*inside_);
}

// Any earlier device is closed first. The setup's options are applied before the worker starts,
// and a refused option closes the device again. The model name comes from the device list, or is
// the device name when the list lacks it.
QString ScannerOmrApi::Open() {
    CloseHandle();
    faulted_ = false;
    if (!session_.ok()) return session_.error();
    const SANE_Status status = sane_open(setup_.device.toUtf8().constData(), &handle_);
    if (status != SANE_STATUS_GOOD) {
        handle_ = nullptr;
        return EnglishText(MessageCode::ScannerCannotOpen, {setup_.device, SaneStatusText(status)});
    }
    options_ = std::make_unique<SaneOptions>(handle_);
    const QString error = ApplyScannerSetup(*options_, setup_);
    if (!error.isEmpty()) {
        CloseHandle();
        return u"%1: %2"_s.arg(setup_.device, error);
    }
    optionNotes_ = options_->TakeNotes();
    TakeSettings();
    if (model_.isEmpty()) {
        QList<ScannerDevice> devices;
        QString listError;
        if (ListScanners(devices, listError)) {
            for (const ScannerDevice& d : devices)
                if (d.name == setup_.device) model_ = d.model;
        }
        if (model_.isEmpty()) model_ = setup_.device;
    }
    {
        // The flags are reset under the lock before the worker starts, so a stopped or cancelled
        // earlier run leaves nothing behind.
        const std::lock_guard lock(mutex_);
        quit_ = false;
        running_ = false;
        cancelled_ = false;
        queue_.clear();
    }
    worker_ = std::thread([this] { WorkerLoop(); });
    return QString();
}

// Rereads what the options now say; these settings drive PagesPerSheet, the pixel size and whether
// the worker keeps the feeder batch open.
void ScannerOmrApi::TakeSettings() {
    dpi_ = ScanResolution(*options_, setup_.resolution);
    bothSides_ = ScansBothSides(*options_);
    batch_ = IsFeederSource(options_->Text(u"source"_s));
}

bool ScannerOmrApi::Describe(ScannerOffer& offer) const {
    if (!options_) return false;
    offer = OfferOf(*options_);
    offer.model = model_;
    return true;
}

void ScannerOmrApi::SetBackPages(bool backPages) {
    if (backPages == setup_.backPages) return;
    setup_.backPages = backPages;
    if (!handle_) return;
    StopFeeding();
    // The user's options took when the scanner was opened; they take again.
    ApplyScannerSetup(*options_, setup_);
    options_->TakeNotes();  // told once, when the scanner was opened
    TakeSettings();
}

// The order matters: feeding stops so the worker is not inside a read, the worker is told to quit
// and is joined, and the options, which use the handle, go before sane_close.
void ScannerOmrApi::CloseHandle() {
    if (!handle_) return;
    StopFeeding();
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
    options_.reset();
    sane_close(handle_);
    handle_ = nullptr;
}

// A duplex scan of a form without back pages still yields a front and a back page, so two pages
// are taken per sheet.
int ScannerOmrApi::PagesPerSheet() const { return bothSides_ || ReadsBackPages() ? 2 : 1; }

// Sleeps until told to quit or until running with room in the queue; with capacity_ 2 and two
// pages waiting it sleeps. The lock is dropped during the scan so that CancelScan and StopFeeding
// can set cutShort_ and see scanning_. Any failing page sets running_ false, so nothing more is
// scanned until NextPage starts the worker again.
void ScannerOmrApi::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return quit_ || (running_ && queue_.size() < capacity_); });
        if (quit_) return;
        scanning_ = true;
        lock.unlock();
        AcquiredPage page = AcquirePage(handle_, cutShort_);
        // A fault ends the feeder's batch, so that the next page starts afresh once the
        // operator goes on; without a feeder every page is a scan of its own.
        if (!page.ok() || !batch_) sane_cancel(handle_);
        lock.lock();
        scanning_ = false;
        // Backends end a cancelled page in their own ways, some as if it were complete.
        if (cutShort_) page = CancelledPage();
        cutShort_ = false;
        if (!page.ok()) running_ = false;
        queue_.push_back(std::move(page));
        changed_.notify_all();
    }
}

std::size_t ScannerOmrApi::pagesAhead() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

// This only marks the cancel: a scan in progress is cut short by the worker at its next read, and
// NextPage hands back the cancelled page.
void ScannerOmrApi::CancelScan() {
    const std::lock_guard lock(mutex_);
    if (!handle_) return;
    running_ = false;
    cancelled_ = true;
    // The worker cancels the page at its next read.
    if (scanning_) cutShort_ = true;
    changed_.notify_all();
}

// capacity_ follows the current PagesPerSheet at each call, and a cancel left over from before is
// cleared. A cancel that comes while the worker is idle makes a cancelled page here; while the
// worker scans, the wait goes on for the page it pushes. The wait hook is called with the lock
// released because CancelScan takes the same lock.
AcquiredPage ScannerOmrApi::NextPage() {
    std::unique_lock lock(mutex_);
    capacity_ = std::size_t(PagesPerSheet());
    cancelled_ = false;
    if (queue_.empty() && !running_) running_ = true;
    changed_.notify_all();
    while (queue_.empty()) {
        if (cancelled_ && !scanning_) {
            cancelled_ = false;
            return CancelledPage();
        }
        changed_.wait_for(lock, kWaitSlice);
        if (queue_.empty() && waitHook_ && !cancelled_) {
            lock.unlock();
            const bool cancel = waitHook_();
            if (cancel) CancelScan();
            lock.lock();
        }
    }
    AcquiredPage page = std::move(queue_.front());
    queue_.pop_front();
    // A cancel that came through the queue is spent, so the next wait does not end on it again.
    if (page.status == SANE_STATUS_CANCELLED) cancelled_ = false;
    changed_.notify_all();
    return page;
}

// Waits until the worker has left its read before calling SANE here. Pages still queued are
// journaled as scanned but not read, and failures other than a cancel are dropped.
void ScannerOmrApi::StopFeeding() {
    if (!handle_) return;
    std::unique_lock lock(mutex_);
    running_ = false;
    if (scanning_) {
        cutShort_ = true;
        changed_.wait(lock, [&] { return !scanning_; });
    }
    // Ends the feeder's batch; the next feed starts a new one. The worker is idle: SANE is
    // never called from two threads at once.
    sane_cancel(handle_);
    std::deque<AcquiredPage> left;
    left.swap(queue_);
    cancelled_ = false;
    lock.unlock();
    for (const AcquiredPage& page : left) {
        if (page.status != SANE_STATUS_GOOD && page.status != SANE_STATUS_CANCELLED) continue;
        ++pagesNotRead_;
        JournalEntry& entry = journal_.Append(NextPageName());
        entry.error = EnglishText(page.ok() ? MessageCode::ScannedAfterLastSheet
                                            : MessageCode::CancelledWhileScanned);
        journal_.Finish(journal_.entries().size() - 1);
    }
    if (!keepJournal_) journal_.DropFinished();
}

// Empty when no sheet is in hand.
QString ScannerOmrApi::sheetError() const {
    return inside_ ? journal_.entries()[*inside_].error : QString();
}

// Records the stacker in the current journal entry and closes it; with no sheet in hand nothing
// happens.
void ScannerOmrApi::Leave(int stacker) {
    if (!inside_) return;
    journal_.at(*inside_).stacker = stacker;
    journal_.Finish(*inside_);
    inside_.reset();
    readable_ = false;
    if (!keepJournal_) journal_.DropFinished();
}

// Always answers 0.
std::int32_t ScannerOmrApi::OMR_CloseDevice() {
    StopFeeding();
    // A healthy device stays open: opening a scanner takes seconds and resets its feeder.
    if (faulted_) CloseHandle();
    return 0;
}

// Answers 0 when the device is already open or opens, and 1 when Open reports an error.
std::int32_t ScannerOmrApi::OMR_OpenDeviceUSB() {
    if (handle_) return 0;
    return Open().isEmpty() ? 0 : 1;
}

// The buffer is zeroed across kMachineNameSize, then at most 16 Latin-1 bytes of the model are
// copied in, so a shorter name stays NUL-padded.
std::int32_t ScannerOmrApi::OMR_GetMachineName(std::uint8_t* buffer) {
    std::memset(buffer, 0, kMachineNameSize);
    const QByteArray name = model_.toLatin1().left(16);
    std::memcpy(buffer, name.constData(), std::size_t(name.size()));
    return 0;
}

std::uint32_t ScannerOmrApi::OMR_GetDeviceInfo() {
    return handle_ ? kScannerCapabilities : kNotConnected;
}

// The setting is only stored.
std::int32_t ScannerOmrApi::OMR_SetBackSensorUnit(std::int32_t& on) {
    backSensor_ = on != 0;
    return 0;
}

// Answers with count blanks and success; no data comes from the scanner.
std::int32_t ScannerOmrApi::_OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) {
    if (count > 0) std::memset(buffer, ' ', std::size_t(count));
    return 0;
}

// Must come before OMR_GetMarks. Returns 1 only without a device or with an empty feeder. Any
// other failure returns 0 with an error entry in the journal, so OMR_EjectSheet still has a sheet
// to eject.
std::int32_t ScannerOmrApi::OMR_FeedSheet() {
    // A sheet nobody ejected leaves to the main stacker when the next one is drawn in.
    Leave(1);
    readable_ = false;
    sheet_ = SheetImage();
    findings_.reset();
    if (!handle_) {
        status_ = kConnectionFault;
        return 1;
    }
    const AcquiredPage front = NextPage();
    if (!front.ok()) {
        status_ = ReaderStatusOf(front.status, front.phase, 0);
        if (status_ == kConnectionFault) faulted_ = true;
        // Nothing was drawn in when the feeder was empty.
        if (status_ == kTrayEmpty) return 1;
        JournalEntry& entry = journal_.Append(
            EnglishText(MessageCode::PageNotScanned, {QString::number(pageCount_ + 1)}));
        entry.status = status_;
        entry.error = front.error;
        inside_ = journal_.entries().size() - 1;
        return 0;
    }
    const double pixelsPerMm = dpi_ / kMmPerInch;
    QString name = NextPageName();
    SheetFileResult sheet = ScannedPageReader::ReadImage(
        front.grey, pixelsPerMm, setup_.form, 0, EnglishText(MessageCode::ScannedPageName, {name}));
    AcceptDoubts(sheet);
    bool ok = sheet.ok();
    // The back page is drawn even when the front failed, so each feed takes one whole sheet from
    // the queue; its image is read only when the front read well and back pages are wanted.
    if (PagesPerSheet() == 2) {
        const AcquiredPage back = NextPage();
        if (back.ok()) {
            const QString backName = NextPageName();
            // Both page names go into the journal entry as "front+back".
            name += u'+' + backName;
            if (ok && ReadsBackPages()) {
                SheetFileResult backSide = ScannedPageReader::ReadImage(
                    back.grey, pixelsPerMm, setup_.form, 1,
                    EnglishText(MessageCode::ScannedPageName, {backName}));
                AcceptDoubts(backSide);
                if (backSide.ok()) {
                    sheet.sheet.back = backSide.sheet.front;
                    sheet.sheet.inDoubt.insert(sheet.sheet.inDoubt.end(),
                                               backSide.sheet.inDoubt.begin(),
                                               backSide.sheet.inDoubt.end());
                    if (!sheet.findings) sheet.findings = backSide.findings;
                } else {
                    sheet.error = backSide.error;
                    sheet.sheet.status = backSide.sheet.status;
                    sheet.findings = backSide.findings;
                    ok = false;
                }
            }
        } else if (ok) {
            // A fault of the front is the one reported.
            sheet.error = EnglishText(MessageCode::BackPageDidNotCome, {name, back.error});
            sheet.sheet.status = ReaderStatusOf(back.status, back.phase, 1);
            if (sheet.sheet.status == kConnectionFault) faulted_ = true;
            ok = false;
        }
    }
    JournalEntry& entry = journal_.Append(name);
    inside_ = journal_.entries().size() - 1;
    if (ok) {
        sheet_ = std::move(sheet.sheet);
        readable_ = true;
        status_ = 0;
        // What was found on a page with bubbles in doubt, for a question about them.
        if (!sheet_.inDoubt.empty()) findings_ = std::move(sheet.findings);
    } else {
        entry.error = sheet.error;
        // A failure that carries no status of its own is reported as kNoImage.
        status_ = sheet.sheet.status ? sheet.sheet.status : kNoImage;
        findings_ = std::move(sheet.findings);
    }
    entry.status = status_;
    return 0;
}

std::int32_t ScannerOmrApi::OMR_GetMarks(std::int16_t side, MarkReadInfo& info,
                                         std::uint8_t* marks) {
    // Without a readable sheet the marks are zeroed and 1 is returned.
    if (!inside_ || !readable_) {
        std::memset(marks, 0, MarkMatrix::kSize);
        info.lines = 0;
        return 1;
    }
    // Any side other than 0 reads the back; the line count is given for the front only.
    const MarkMatrix& matrix = side == 0 ? sheet_.front : sheet_.back;
    std::memcpy(marks, matrix.data(), MarkMatrix::kSize);
    if (side == 0 && sheet_.lines) info.lines = *sheet_.lines;
    info.channels = MarkMatrix::kChannels;
    return 0;
}

std::int32_t ScannerOmrApi::OMR_EjectSheet(std::int32_t stacker) {
    if (!inside_) return 1;
    Leave(stacker);
    return 0;
}

std::int32_t ScannerOmrApi::OMR_MoveHopper(std::int32_t) {
    // The run is over: nothing more is pulled in.
    StopFeeding();
    return 0;
}

std::int32_t ScannerOmrApi::OMR_GetBarcodeData(std::int32_t, char*, std::int16_t* lengths,
                                               std::uint8_t* buffer) {
    const QByteArray code = inside_ && readable_ ? sheet_.barcode : QByteArray();
    // The copy is capped by the code's length, kBarcodeBufferSize and the length the caller
    // passed, with a negative length counting as 0; the count copied is written back into
    // lengths[0].
    const int n = std::min({int(code.size()), kBarcodeBufferSize, std::max<int>(lengths[0], 0)});
    std::memcpy(buffer, code.constData(), std::size_t(n));
    lengths[0] = std::int16_t(n);
    return 0;
}

}  // namespace varmok
