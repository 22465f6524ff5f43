#pragma once

#include "device/omr_api.h"
#include "device/omr_device.h"
#include "device/operator.h"
#include "device/reconnect_timer.h"
#include "exam_database/exam_ini.h"
#include "exam_database/exam_station.h"
#include "gui/open_file_dialog.h"
#include "gui/question_sheet.h"
#include "gui/reader_choice.h"
#include "messages/qt_language.h"
#include "reading/reading_run.h"
#include "render/layout_preview.h"
#include "render/mark_view.h"
#include "render/preview_painter.h"
#include "settings/app_settings.h"
#include "settings/settings_model.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Var_Mok;
}

class QLabel;
class QWebEngineView;

namespace varmok {
class AboutWindowHost;
class SettingsPanel;
class WebPages;
}  // namespace varmok

namespace varmok::gui {

class ExamDialog;
class MarkViewWindow;
class ResultsWindow;
class WindowRunView;

struct WindowOptions {
    QString home;            // the program folder: sekonic.ini and the layouts
    QString stack;           // the simulated reader's stack; empty: home/hopper
    OmrApi* api = nullptr;   // the reader to use; none: the vendor library or the simulated one
    Operator* op = nullptr;  // who answers the run's questions; none: message boxes
    bool webPages = true;    // the product page and the update check
};

// The main window: the operator's commands, the result views and the layout preview. The
// reading run works on the window's thread and lets the window serve its events once per
// sheet, which is how the Stop button and Esc reach it.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(WindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    const QString& home() const { return home_; }
    AppSettings& settings() { return settings_; }
    SettingsModel& panelModel() { return model_; }
    ProgramState& programState() { return program_; }
    OmrDevice& device() { return *device_; }
    OpenFileDialog& openFileDialog() { return openDialog_; }
    bool isRunning() const { return running_; }
    const RunSummary& lastRun() const { return lastRun_; }
    // The data file handed to the last Read command; empty before any.
    const QString& currentDataFile() const { return currentDataFile_; }
    // Why the simulated reader's stack could not be read, if it could not.
    const QString& readerProblem() const { return readerProblem_; }

    // How "Klasöre Git" shows a file; tests watch it.
    void SetFileManager(std::function<void(const QString&)> show) {
        showInFileManager_ = [show = std::move(show)](const QString& path) {
            show(path);
            return true;
        };
    }
    // What shows a folder and opens a web page; each says false when nothing on the machine
    // could.
    void SetDesktopOpeners(std::function<bool(const QString&)> fileManager,
                           std::function<bool(const QUrl&)> browser) {
        showInFileManager_ = std::move(fileManager);
        openInBrowser_ = std::move(browser);
    }

    SettingsPanel& settingsPanel() { return *panel_; }
    AboutWindowHost& about() { return *about_; }
    WebPages* webPages() { return webPages_; }
    // The layout preview as drawn, with the highlights of the run.
    const QImage& previewImage() const { return painter_.Image(); }
    // The window that shows what the reader saw on the last sheet; opened by a click on the
    // preview.
    MarkViewWindow& markView();
    // "Sonuçlar": the scores of the last run's data file (or any) for a chosen key; nullptr
    // until first asked for.
    ResultsWindow* resultsWindow() { return results_; }

    // What a question asked now shows of the sheet it is about; none outside a sheet.
    std::optional<QuestionSheet> QuestionSheetNow() const;

    // Saves the settings and tells a failed save to the operator; false when it failed. The
    // panel closes either way.
    bool SaveSettingsNow();

  signals:
    // Exit, or an answer that ends the whole program.
    void programEndRequested();
    // A reading run ended.
    void runFinished();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadStep();
    void ActivationStep();
    void FillLayoutList();
    void ApplyLanguage();
    // What of ours follows the interface language beyond the caption table.
    void FollowLanguage();
    void SetCaption(const QString& control, const QString& caption);
    void SetRunCommands(bool running);
    void ReadCommand();
    void StopCommand();
    void ExitCommand();
    void GoToFolderCommand();
    void OpenSupportPage();
    // The line beside the stop-after box; hidden while it has nothing to say.
    void ShowNotice(const QString& text, const QString& detail);
    void ToggleLanguageCommand();
    void SettingsCommand();
    void ShowLastSaved(const QString& view);
    void ShowPreview();
    void MarkField(int index, const FieldDef& field, Rgb colour);
    void ShowSheetMarks(const SheetMarks& marks);
    void ShowAbout();
    void ResultsCommand();
    void FocusWindowChanged(QWindow* now);
    void ShowResultView();
    void ReconnectTick();
    void EndProgram();
    // The reader and the layer over it; a scanner lets the window serve events while it scans.
    void UseReader(ChosenReader chosen);
    void MakeDevice();
    // Chooses a scanner (or none) for the program folder and reads with it from now on.
    void ScannerCommand();
    void ExamCommand();
    void KeepExam(const ExamIni& ini);
    // Joins the exam of exam.ini, or leaves the one joined when it joins none.
    void JoinExam();

    std::unique_ptr<Ui::Var_Mok> ui_;
    QString home_;
    std::unique_ptr<OmrApi> ownApi_;
    OmrApi* api_ = nullptr;
    std::unique_ptr<Operator> ownOperator_;
    Operator* op_ = nullptr;
    QString readerProblem_;
    QString stackFolder_;  // the simulated reader's stack as given
    std::unique_ptr<OmrDevice> device_;
    std::unique_ptr<ReconnectTimer> reconnect_;
    std::unique_ptr<WindowRunView> view_;
    std::unique_ptr<ExamStation> exam_;
    QPointer<ExamDialog> examDialog_;
    bool joinExamAfterRun_ = false;
    QTimer timer2_;
    QtLanguage qtLanguage_;
    SettingsPanel* panel_ = nullptr;
    AboutWindowHost* about_ = nullptr;
    WebPages* webPages_ = nullptr;
    QWebEngineView* productView_ = nullptr;
    QWindow* lastFocusWindow_ = nullptr;
    LayoutPreview preview_;
    PreviewPainter painter_;
    MarkViewWindow* markView_ = nullptr;
    ResultsWindow* results_ = nullptr;
    QList<FieldOutline> sheetOutlines_;
    int runNumber_ = 0;

    AppSettings settings_;
    SettingsModel model_;
    ProgramState program_;
    OpenFileDialog openDialog_;
    QString currentDataFile_;
    QString lastView_;  // the last saved sheet as the run gave it
    bool utf8View_ = false;
    RunSummary lastRun_;

    bool running_ = false;
    bool closeAfterRun_ = false;
    bool closing_ = false;
    bool activated_ = false;
    bool activating_ = false;
    bool saving_ = false;
    std::function<bool(const QString&)> showInFileManager_;
    std::function<bool(const QUrl&)> openInBrowser_;
    QUrl supportAddress_;
    QLabel* notice_ = nullptr;  // the run's summary, or why a folder or page did not open
};

}  // namespace varmok::gui
