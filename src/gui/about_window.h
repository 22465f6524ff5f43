#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class AboutWindow;
}

namespace varmok {

// The fixed picture of the main window's `Picture4`, 158 × 402 pixels.
inline constexpr char kAboutPicture[] = ":/varmok/picture4.png";

// The customer-information text in `language` (1 English, anything else Turkish).
QString AboutText(int language);
// The line under it: the program's version and the program folder in use.
QString AboutVersionLine(int language, const QString& programFolder);

// The About window `frmhakkimizda`: the customer-information text and a close button. It does
// not block the window that opened it.
class AboutWindow : public QDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    void ShowText(int language, const QString& programFolder = {});

  private:
    std::unique_ptr<Ui::AboutWindow> ui_;
};

// Keeps the one About window of its owner: created when first shown, brought forward after.
class AboutWindowHost : public QObject {
    Q_OBJECT

  public:
    explicit AboutWindowHost(QWidget* owner);

    AboutWindow* ShowAbout(int language);
    AboutWindow* window() const { return window_; }
    // The folder the window tells as the program folder.
    void SetProgramFolder(const QString& path) { programFolder_ = path; }

  private:
    QWidget* owner_;
    QString programFolder_;
    QPointer<AboutWindow> window_;
};

}  // namespace varmok
