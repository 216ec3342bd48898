// TfmMain: the program's only top-level window. It runs the start-up sequence when created,
// owns the form of the run (TFormSession), shows one screen at a time in its client panel,
// offers the navigator (tree, View menu, V-Errors button) and carries the commands of the
// run: save, print, document manager, help, about and exit. Screens reach it only through the
// change callback and posted messages (ScreenMessages.h).
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/FormSession.h"
#include "app/shell/ProgramServices.h"
#include "app/shell/ScreenList.h"
#include "app/shell/ScreenSwitcher.h"
#include "app/shell/StartupParameters.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tn {

class TChildForm;
class THostProtocol;
class THostWindowPump;

inline constexpr int kMainWidth = 800;
inline constexpr int kMainHeight = 565;
inline constexpr int kMainMinWidth = 790;
inline constexpr int kMainMinHeight = 480;

class TfmMain : public QMainWindow, private TScreenHost {
    Q_OBJECT

  public:
    // Runs the start-up sequence with the command line's parameters (without the program
    // name); an empty list keeps the parameters the set-up dialog gave.
    TfmMain(std::vector<std::string> parameters, TProgramServices services,
            QWidget* parent = nullptr);
    ~TfmMain() override;

    TFormSession& Session() { return session_; }
    TChildForm* ShownScreen() const { return shown_; }
    int ShownIndex() const { return switcher_.Shown(); }
    int RequestedIndex() const { return switcher_.Requested(); }
    const TStartupParameters& Run() const { return run_; }
    // The host window's handle (0 before start-up step 4 or when it failed).
    platform::WindowHandle HostHandle() const;

    // The commands, as the buttons and menus run them.
    void btnSaveClick();
    void mnuFilePrintClick();
    void PrintForm(bool commitFirst);
    void btnVErrorsClick();
    void btnDocManagerClick();
    void ShowScreenHelp();
    void OpenHelp(int context);
    void mnuHelpAboutClick();
    // Select with a navigator node's or View menu entry's caption and tag.
    void SelectEntry(const std::string& caption, const std::string& tag);
    // The change callback of the screens.
    void Revalidate();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();
    void BuildMenus();
    void BuildNavigatorPanel(QWidget* parent);
    void FormCreate();
    void FormShow();
    void ConnectHost();
    void ApplyColours();
    void BuildNavigator();
    void ShowValidationResult(bool valid);
    // Stores the value of the shown screen's focused control as if the user left it; false
    // when the control refused it (its message shown): the command then stops.
    bool CommitFocusedControl();
    void HookButtons(TChildForm* screen);
    void DoSwitch();
    void SetStatusPanel(QLabel* panel, const QString& text);

    // TScreenHost
    bool HasShownScreen() const override { return shown_ != nullptr; }
    bool CloseShownScreen() override;
    std::string CreateScreen(int n) override;
    void ShowSwitchError(const std::string& text) override;
    void ScreenSwitched(int index) override;

    std::vector<std::string> parameters_;
    TProgramServices services_;
    TStartupParameters run_;
    std::optional<int32_t> jobNumber_;
    TFormSession session_;
    TScreenList screens_;
    TScreenSwitcher switcher_{kScreenClassCount - 1};
    TChildForm* shown_ = nullptr;
    bool firstShow_ = true;
    bool closed_ = false;

    std::unique_ptr<platform::HostLink> ownLink_;
    platform::HostLink* link_ = nullptr;
    std::unique_ptr<platform::HostWindow> hostWindow_;
    std::unique_ptr<THostProtocol> protocol_;
    THostWindowPump* pump_ = nullptr;

    QWidget* pnlNavigator = nullptr;
    QLabel* lblNavigatorTop = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnDocManager = nullptr;
    QWidget* obNavigator = nullptr;
    QPushButton* obgNavigator = nullptr;
    QTreeWidget* tvSelection = nullptr;
    QWidget* gradient_ = nullptr;
    QPushButton* btnVErrors = nullptr;
    QPushButton* btnSpecificHelp = nullptr;
    QWidget* pnlClient = nullptr;
    QLabel* statusPanels_[3] = {};
    QMenu* mnuFile = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpGeneral = nullptr;
    QAction* mnuHelpScreen = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

}  // namespace tn
