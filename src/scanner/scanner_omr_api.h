#pragma once

#include "device/omr_api.h"
#include "device/sheet_journal.h"
#include "layout/sheet_file.h"
#include "scanner/page_acquisition.h"
#include "scanner/sane_options.h"
#include "scanner/sane_session.h"
#include "scanner/scanner_setup.h"

#include <QString>

#include <sane/sane.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace varmok {

// A document scanner as the reader, through SANE. Each sheet fed is the next page off the
// feeder (and the page after it as its back, when back pages are read), measured as a scanned
// page is. A worker thread scans the next sheet while the run measures and saves the current
// one; it pauses at the first fault until the run feeds again, so that nothing is pulled in
// while the operator is asked. SANE's statuses become reader statuses (scanner_status.h).
class ScannerOmrApi : public OmrApi {
  public:
    explicit ScannerOmrApi(ScannerSetup setup);
    // Cancels a scan under way; a sheet still inside goes to the journal as it is.
    ~ScannerOmrApi() override;
    ScannerOmrApi(const ScannerOmrApi&) = delete;
    ScannerOmrApi& operator=(const ScannerOmrApi&) = delete;

    // Opens the device and sets it up; an error text naming the device, empty when it is
    // ready. Opening again closes it first.
    QString Open();
    bool isOpen() const { return handle_ != nullptr; }
    // Whether the run reads a back page for each sheet (the layout's back fields on
    // double-sided sheets); an open scanner is set up again for it.
    void SetBackPages(bool backPages);
    const ScannerSetup& setup() const { return setup_; }
    // The scanner's model, as SANE names it.
    const QString& model() const { return model_; }
    // What the device took otherwise than the user's options gave it, since Open.
    const QStringList& optionNotes() const { return optionNotes_; }
    // What the open scanner offers; false when it is not open.
    bool Describe(ScannerOffer& offer) const;
    // Both sides of a sheet in one pass.
    bool scansBothSides() const { return bothSides_; }
    double resolution() const { return dpi_; }

    // Called every few milliseconds while a feed waits for the scanner (the window serves its
    // events there); answering true cancels the page being scanned and the feed reports
    // scanner_status::kCancelled.
    void SetWaitHook(std::function<bool()> hook) { waitHook_ = std::move(hook); }
    // Cancels the page being scanned, from any thread; the feed waiting for it comes back.
    void CancelScan();
    // Stops scanning ahead: a page under way is cancelled, the feeder's batch ended, and pages
    // scanned but never fed are counted and journaled. Feeding again starts a new batch.
    void StopFeeding();
    // Pages scanned ahead (or cancelled part-way) that no sheet was made of when feeding
    // stopped: they went through the scanner unread and belong back on the feeder.
    int pagesNotRead() const { return pagesNotRead_; }
    // Pages scanned and waiting for a feed.
    std::size_t pagesAhead() const;

    QString SetJournalFile(const QString& path) { return journal_.StreamTo(path); }
    void SetKeepJournal(bool keep) { keepJournal_ = keep; }
    const SheetJournal& journal() const { return journal_; }
    // Why the sheet inside could not be read; empty when it was.
    QString sheetError() const;

    std::int32_t OMR_CloseDevice() override;
    std::int32_t OMR_Reset() override { return 0; }
    std::int32_t OMR_CancelError() override { return 0; }
    std::int32_t OMR_OpenDeviceUSB() override;
    std::int32_t OMR_SetReadingMethod(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t) override { return 1; }
    std::int32_t OMR_GetMachineName(std::uint8_t* buffer) override;
    std::uint32_t OMR_GetDeviceInfo() override;
    std::int32_t OMR_SetBackSensorUnit(std::int32_t& on) override;
    std::int32_t _OMR_SendData(std::uint8_t*, std::int32_t&) override { return 0; }
    std::int32_t _OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) override;
    std::int32_t OMR_SetPrintPosition(std::int16_t) override { return 0; }
    std::int32_t OMR_SetPrintAngle(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintFontSize(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintFontPitch(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrinterMode(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintString(std::int32_t, const QByteArray&) override { return 1; }
    std::int32_t OMR_SetPrintOrder(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t OMR_FeedSheet() override;
    std::uint32_t OMR_GetStatus() override { return status_; }
    std::int32_t OMR_GetMarks(std::int16_t side, MarkReadInfo& info, std::uint8_t* marks) override;
    std::int32_t OMR_EjectSheet(std::int32_t stacker) override;
    std::int32_t OMR_MoveHopper(std::int32_t) override;
    std::int32_t OMR_SetBarcodeReaderUnit(std::int16_t&) override { return 0; }
    std::int32_t OMR_SetBarCodeArea(BarcodeArea&) override { return 0; }
    std::int32_t OMR_SetBarCodeReadType(std::int32_t) override { return 0; }
    std::int32_t OMR_GetBarcodeInfo(std::int16_t&, std::int16_t&) override { return 0; }
    std::int32_t OMR_GetBarcodeData(std::int32_t count, char* types, std::int16_t* lengths,
                                    std::uint8_t* buffer) override;
    std::shared_ptr<const PageFindings> UnreadPageFindings() override {
        return inside_ && (!readable_ || !sheet_.inDoubt.empty()) ? findings_ : nullptr;
    }
    std::vector<BubbleInDoubt> BubblesInDoubt() override {
        return inside_ && readable_ ? sheet_.inDoubt : std::vector<BubbleInDoubt>{};
    }

  private:
    // Pages a sheet takes from the feeder.
    int PagesPerSheet() const;
    bool ReadsBackPages() const { return backSensor_ && setup_.backPages; }
    // The next page off the scanner, waiting for it (and serving the wait hook).
    AcquiredPage NextPage();
    void WorkerLoop();
    void CloseHandle();
    // Reads what the scanner was set to: resolution, both sides, feeder batch.
    void TakeSettings();
    void Leave(int stacker);
    QString NextPageName() { return QString::number(++pageCount_).rightJustified(4, u'0'); }

    SaneSession session_;
    ScannerSetup setup_;
    SANE_Handle handle_ = nullptr;
    std::unique_ptr<SaneOptions> options_;
    QString model_;
    QStringList optionNotes_;
    double dpi_ = 200;
    bool bothSides_ = false;
    bool batch_ = false;    // pages come off a feeder in one batch
    bool faulted_ = false;  // the link failed: the device is opened afresh on the next open
    bool backSensor_ = false;
    std::function<bool()> waitHook_;
    int pagesNotRead_ = 0;

    // Shared with the worker.
    std::thread worker_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<AcquiredPage> queue_;
    std::size_t capacity_ = 1;
    bool running_ = false;                // the worker may scan ahead
    bool scanning_ = false;               // the worker is inside a page
    bool cancelled_ = false;              // a cancel came that no feed has reported yet
    std::atomic<bool> cutShort_ = false;  // the page under way is to be cancelled
    bool quit_ = false;

    // The sheet inside.
    SheetJournal journal_;
    std::optional<qsizetype> inside_;
    bool keepJournal_ = true;
    bool readable_ = false;
    SheetImage sheet_;
    std::shared_ptr<const PageFindings> findings_;  // of a page inside that could not be read
    std::uint32_t status_ = 0;
    int pageCount_ = 0;
};

}  // namespace varmok
