#pragma once

#include "device/omr_api.h"
#include "device/omr_device.h"
#include "device/operator.h"
#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/sheet_finish.h"
#include "messages/message.h"
#include "reading/group_state.h"
#include "reading/record_sink.h"
#include "reading/run_files.h"
#include "reading/run_settings.h"
#include "reading/run_view.h"
#include "reading/sheet_in_question.h"
#include "reading/sheet_validation.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varmok {

// How a run ended.
enum class RunEnd {
    Refused,         // the settings name no reader this program can read with
    DeviceNotReady,  // the reader could not be connected
    Stopped,         // Stop, a stop value, or the end of the stack answered No
    LimitReached,    // the stop-after limit
    DeviceStopped,   // a reader status answered with Stop
    TimingRefused,   // a wrong timing-line count answered No
    WriteFailed,     // a record could not be written and the operator stopped
    EndProgram,      // an answer that ends the whole program
    OperatorGaveUp,  // the operator could give no more answers
};

struct RunSummary {
    RunEnd end = RunEnd::Stopped;
    QString runResult;  // "ok" once the reader was ready, empty otherwise
    int saved = 0;      // sheets saved in this run
    int rejected = 0;   // sheets rejected in this run
    int dropped = 0;
    QString message;  // why the run ended, when not by the operator's choice
    Message reason;   // why a file of the run failed, when that ended it
};

// Program-long state that runs share: counters and unique values survive from run to run.
struct ProgramState {
    int rejectCount = 0;
    bool stopRequested = false;
    GroupValues groupValues;
    GroupFlags groupFlags;
    FieldTexts fieldValues = MakeFieldTexts();
};

// One reading run from the Read command to the last sheet.
class ReadingRun {
  public:
    struct Services {
        OmrApi& api;
        OmrDevice& device;
        Operator& op;
        RunView& view;
        ProgramState& program;
        QString programFolder;
        // Lets the front end serve its pending events once per sheet (the Stop button).
        std::function<void()> serveEvents = [] {};
        // Polled at the top of every pass: a stop that arrived outside served events (Ctrl+C).
        std::function<bool()> stopPending = [] { return false; };
        std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
        // The language (0 Turkish, 1 English) at the moment a text is shown, for a front end
        // whose language can change mid-run; when empty, the run settings' language.
        std::function<int()> language = {};
        // Told about every record once it is durable; asked about unique values. May be null.
        RecordSink* records = nullptr;
    };

    ReadingRun(Services services, RunSettings settings);
    ~ReadingRun();

    RunSummary Reader(const QString& fmt_dosya, const QString& DosyaAdi);

    // The Stop button: the sheet in hand is finished, then the run ends.
    void RequestStop() { services_.program.stopRequested = true; }

  private:
    enum class Pass { Next, End };

    bool PrepareRun(const QString& fmtPath, const QString& dataPath);
    bool LoadUsableLayout(const QString& fmtPath);
    bool OpenDataFile(const QString& dataPath);
    void TellCopyNotice();
    bool AskFieldValues();
    Pass ReadOneSheet();
    // `saved`: how the record of a sheet that passed validation was written, when it was.
    void SaveOrReject(bool sheetOk, bool marksRead, const QString& faultyWindows, Pass& pass,
                      const std::optional<RunFiles::Saved>& saved = std::nullopt);
    void EndAsStopped(RunEnd end);
    void CloseFiles();
    void TellFilesOpened();
    void EjectToStacker(int stacker);
    bool English() const;
    int Language() const;
    QString Text(MessageCode code, const QStringList& args = {}) const;

    Services services_;
    RunSettings settings_;
    FormLayout layout_;
    RunValues runValues_;
    FieldTexts fallbackValues_ = MakeFieldTexts();
    std::unique_ptr<RunFiles> files_;
    MarkMatrix matrix_;
    MarkMatrix backMatrix_;
    BarcodeBuffer barcode_;
    SheetFinish finish_;
    QString dataPath_;
    int sheetCount_ = 0;
    int runSheetCount_ = 0;
    int imprintSequence_ = 1;
    RunSummary summary_;
    // What the questions about the sheet in hand show.
    int fedCount_ = 0;
    bool filesTold_ = false;
    RecordSink::LineValues lineValues_;
    SheetInputs inputs_;
    std::optional<SheetMarks> marksInQuestion_;
    SheetInQuestion inQuestion_;
};

}  // namespace varmok
