// The application's help hook: while it exists, it takes over the help requests the
// windowing system raises. F1 on a widget is a request for the widget's help context
// (HelpContext.h); the title-bar help button (What's This mode, where the platform offers
// it) and Shift+F1 are requests for a context pop-up at a position, which is stored. Both
// call the callback of their kind; other events go on as before.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>

namespace tn {

class THookHelpSystem : public QObject {
    Q_OBJECT

  public:
    using TContextCallback = std::function<void(int context)>;

    // Installs the hook on the application (when one exists). hostKind 0 names the HTML help
    // programming interface, the only kind there is here.
    THookHelpSystem(std::string helpFile, std::string windowDefinition, int hostKind);
    // Removes the hook: help requests take the application's normal path again.
    ~THookHelpSystem() override;

    const std::string& HelpFile() const { return helpFile_; }
    const std::string& WindowDefinition() const { return windowDefinition_; }
    int HostKind() const { return hostKind_; }

    void SetOnHelpContext(TContextCallback callback) { onContext_ = std::move(callback); }
    void SetOnHelpPopup(TContextCallback callback) { onPopup_ = std::move(callback); }
    // Where the last context pop-up was requested (global coordinates).
    QPoint PopupPosition() const { return popupPosition_; }

    // How many hooks exist (at most one while the help module is used as intended).
    static int LiveCount();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string helpFile_;
    std::string windowDefinition_;
    int hostKind_;
    TContextCallback onContext_;
    TContextCallback onPopup_;
    QPoint popupPosition_;
};

}  // namespace tn
