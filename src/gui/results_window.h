#pragma once

#include "messages/message.h"
#include "scoring/score_results.h"

#include <QDialog>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class ResultsWindow;
}

namespace varmok::gui {

class AnswerSheetWindow;
class ScoreTableModel;

// What the results window starts from: the layout and data file of the last run (or any), the
// key last used.
struct ResultsInputs {
    QString layoutPath;
    QString dataPath;
    QString keyPath;
    std::optional<QString> separator;  // none: the records' first lines tell
};

// The results: scores a data file against a chosen answer key and shows the students, the
// questions and the distribution of nets; writes the CSV files and the report. The scoring
// and the report are the core's; the window only shows them.
class ResultsWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    void SetInputs(const ResultsInputs& inputs);
    void SetEnglish(bool english);

    // How a file or a folder is chosen; tests put a script in place of the dialogs.
    std::function<QString(const QString& caption, const QString& start, const QString& filter)>
        chooseFile;
    std::function<QString(const QString& caption, const QString& start)> chooseFolder;

    const ScoreResults& results() const { return results_; }
    Ui::ResultsWindow& ui() { return *ui_; }

    // The answer sheet last opened from the students' table; null before.
    AnswerSheetWindow* answerSheet() const { return sheet_; }

  public slots:
    void Score();
    void WriteFiles();
    // The answers of the student shown at `index` of the students' table, beside the key.
    void OpenStudent(const QModelIndex& index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowResults();
    void ShowTest(int index);
    QString Say(MessageCode code, const QStringList& args = {}) const;
    void Choose(QLineEdit* edit, const QString& caption, const QString& filter);

    std::unique_ptr<Ui::ResultsWindow> ui_;
    ScoreTableModel* students_;
    ScoreTableModel* items_;
    AnswerSheetWindow* sheet_ = nullptr;
    ScoreResults results_;
    std::optional<QString> separator_;
    bool english_ = false;
};

}  // namespace varmok::gui
