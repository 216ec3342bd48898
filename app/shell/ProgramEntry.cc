/*
 * Decides whether the program may run and then runs it. For the whole run it installs Qt dialogs
 * as the program's user dialogs, and it puts the previous ones back on every return. A start
 * without parameters is refused unless a debugger is attached, in which case the set-up dialog
 * supplies the run's parameters. After that it sets the edit colours, builds and shows the main
 * window, and runs the message loop. An optional event filter ends that loop after the first paint
 * of a child form.
 */
#include "app/shell/ProgramEntry.h"

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "app/shell/ChildForm.h"
#include "app/shell/Colouring.h"
#include "app/shell/IdeSetupDialog.h"
#include "app/shell/Main.h"
#include "app/shell/QtUserDialogs.h"
#include "app/shell/Settings.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/UserDialogs.h"
#include "platform/DebuggerAttached.h"

namespace tn {
namespace {

// Ends the program once a screen has been painted: the message loop ends without closing the
// window (quit() would close it, which asks "Save changes?" and tells the host).
class TQuitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && qobject_cast<TChildForm*>(watched)) {
            done_ = true;
            // The exit is queued with a zero-delay timer, so the paint being filtered finishes
            // before the loop ends; done_ stops later paints from queueing more exits.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

  private:
    bool done_ = false;
};

}  // namespace

int RunProgram(const std::vector<std::string>& parameters, TProgramServices services) {
    QtUserDialogs dialogs;
    TUserDialogs* previous = SetUserDialogs(&dialogs);
    // Restore's destructor puts the previous dialogs back on every path out, including each early
    // return of 1 below.
    struct Restore {
        TUserDialogs* previous;
        ~Restore() { SetUserDialogs(previous); }
    } restore{previous};

    if (parameters.empty()) {
        if (!platform::DebuggerAttached()) {
            if (!CentralExeExists()) {
                ShowMessage(TMessageKind::Error, kStandaloneInstall);
            } else if (UserDialogs().ShowMessageBox(TMessageKind::Error, kStandaloneLaunch,
                                                    TMessageButtons::YesNo) ==
                       TMessageAnswer::Yes) {
                LaunchCentral();
            }
            return 1;
        }
        TOK_IDEsetup setup;
        if (setup.exec() != QDialog::Accepted) return 1;
    }

    InitEditColoursFromScreen();
    TQuitAfterFirstPaint quitter;
    // The filter is installed on the whole application, so it sees the events of every object;
    // quitter is declared before the window and outlives the message loop.
    if (qgetenv("TN_QUIT_AFTER_FIRST_PAINT") == "1") qApp->installEventFilter(&quitter);
    TfmMain fmMain(parameters, std::move(services));
    fmMain.show();
    return QApplication::exec();
}

}  // namespace tn
