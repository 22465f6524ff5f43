#pragma once

#include "device/omr_api.h"
#include "device/reader_conf.h"
#include "device/sheet_journal.h"
#include "device/status_table.h"
#include "layout/sheet_file.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace varmok {

// A reader without hardware: it feeds the sheet files (*.sheet) of a stack folder in file-name
// order, one loaded at a time, and keeps a journal of where each sheet went and what was
// imprinted on it. An optional reader.conf in the folder says what the reader reports about
// itself. Files added to the folder later are fed after the rest: the folder is looked at
// again whenever the stack runs out (the operator refilled the tray, or a new run starts).
// Every entry named as a sheet is fed, also one that is no readable file (a folder, a pipe, a
// link to nothing), so that it is told to the operator instead of being passed over; hidden
// "._" files that other systems leave beside each file are no sheets.
class SimulatedReader : public OmrApi {
  public:
    // Reported once the stack is used up.
    static constexpr std::uint32_t kFeedTrayEmpty = kStatusFeedTrayEmpty;
    // Reported for a sheet file that cannot be read ("Kağıt alınamadı" / "Extract error"); the
    // reason is kept in the journal and in sheetError().
    static constexpr std::uint32_t kUnreadableSheet = 0x40120001;
    static constexpr const char* kConfName = "reader.conf";

    SimulatedReader() = default;
    // A sheet still inside goes to the journal file as it is (stacker 0).
    ~SimulatedReader() override;
    SimulatedReader(const SimulatedReader&) = delete;
    SimulatedReader& operator=(const SimulatedReader&) = delete;

    // Lists the stack and reads reader.conf; false with errorString() when either fails.
    bool Load(const QString& folder);
    // Writes the journal of each sheet to `path` as soon as it leaves the reader (the journal's
    // text lines). Returns an error text, empty on success; later write failures show in
    // journal().streamError().
    QString SetJournalFile(const QString& path) { return journal_.StreamTo(path); }
    // Off: a sheet's entry is let go once it left the reader (and reached the journal file),
    // so that long stacks are read in constant memory.
    void SetKeepJournal(bool keep) { keepJournal_ = keep; }
    QString errorString() const { return error_; }

    const ReaderConf& conf() const { return conf_; }
    const QStringList& sheetFiles() const { return files_; }
    qsizetype remainingSheets() const { return files_.size() - next_; }
    // Looks at the folder again and adds the sheets of files that were not there before, after
    // the rest; the number added.
    qsizetype Refill();
    const SheetJournal& journal() const { return journal_; }
    // Why the sheet in the reader could not be read; empty when it was, or when none is inside.
    QString sheetError() const;

    std::int32_t OMR_CloseDevice() override { return 0; }
    std::int32_t OMR_Reset() override { return 0; }
    std::int32_t OMR_CancelError() override { return 0; }
    std::int32_t OMR_OpenDeviceUSB() override { return conf_.open; }
    std::int32_t OMR_SetReadingMethod(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t) override { return conf_.columns; }
    std::int32_t OMR_GetMachineName(std::uint8_t* buffer) override;
    std::uint32_t OMR_GetDeviceInfo() override { return conf_.capabilities; }
    std::int32_t OMR_SetBackSensorUnit(std::int32_t&) override { return 0; }
    std::int32_t _OMR_SendData(std::uint8_t* buffer, std::int32_t& length) override;
    std::int32_t _OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) override;
    std::int32_t OMR_SetPrintPosition(std::int16_t) override { return 0; }
    std::int32_t OMR_SetPrintAngle(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintFontSize(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintFontPitch(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrinterMode(std::int32_t) override { return 0; }
    std::int32_t OMR_SetPrintString(std::int32_t line, const QByteArray& text) override;
    std::int32_t OMR_SetPrintOrder(std::int32_t, std::int32_t, std::int32_t) override { return 0; }
    std::int32_t OMR_FeedSheet() override;
    std::uint32_t OMR_GetStatus() override { return status_; }
    std::int32_t OMR_GetMarks(std::int16_t side, MarkReadInfo& info, std::uint8_t* marks) override;
    std::int32_t OMR_EjectSheet(std::int32_t stacker) override;
    std::int32_t OMR_MoveHopper(std::int32_t) override { return 0; }
    std::int32_t OMR_SetBarcodeReaderUnit(std::int16_t&) override { return 0; }
    std::int32_t OMR_SetBarCodeArea(BarcodeArea&) override { return 0; }
    std::int32_t OMR_SetBarCodeReadType(std::int32_t) override { return 0; }
    std::int32_t OMR_GetBarcodeInfo(std::int16_t&, std::int16_t&) override { return 0; }
    std::int32_t OMR_GetBarcodeData(std::int32_t count, char* types, std::int16_t* lengths,
                                    std::uint8_t* buffer) override;
    QString UnreadSheetName() override;
    std::shared_ptr<const PageFindings> UnreadPageFindings() override;
    std::vector<BubbleInDoubt> BubblesInDoubt() override;

  protected:
    // The names of the folder's entries that belong to the stack, sorted (*.sheet by default);
    // false with an error text when the folder cannot be listed.
    virtual bool ListStack(const QString& folder, QStringList& entries, QString& error);
    // The sheet names one entry gives, in feeding order (the entry itself by default).
    virtual QStringList SheetNamesOf(const QString& entry) { return {entry}; }
    // Takes the next sheet off the stack (at least one name is left) and tells what the reader
    // reports for it and its name in the journal. An unreadable sheet comes back with its
    // reason and, in sheet.status, the status to report (the extract error when 0).
    virtual SheetFileResult TakeSheet(QString& journalName);
    // The next name of the stack, or an empty text when none is left even after looking at the
    // folder again.
    QString TakeName();
    const QString& folder() const { return folder_; }

  private:
    JournalEntry* SheetInside();
    // The sheet inside leaves to `stacker`.
    void Leave(int stacker);

    QString folder_;
    QString error_;
    ReaderConf conf_;
    QStringList files_;
    QSet<QString> listed_;  // the entries whose sheets are in files_
    qsizetype next_ = 0;
    SheetJournal journal_;
    std::optional<qsizetype> inside_;  // journal index of the sheet in the reader
    bool readable_ = false;
    SheetImage sheet_;
    std::shared_ptr<const PageFindings> findings_;  // of the unread sheet inside
    std::uint32_t status_ = 0;
    bool keepJournal_ = true;
};

}  // namespace varmok
