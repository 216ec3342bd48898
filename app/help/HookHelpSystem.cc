/*
 * Installs itself as an event filter on the whole application, so it sees key and What's This
 * events for every widget before they arrive. The filter consumes the help requests and passes all
 * other events on. A file-level counter tracks how many hooks exist.
 */
#include "app/help/HookHelpSystem.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QWidget>

#include "app/help/HelpContext.h"

namespace tn {
namespace {

// Raised in each constructor and lowered in each destructor; LiveCount reports it.
int liveHooks = 0;

}  // namespace

THookHelpSystem::THookHelpSystem(std::string helpFile, std::string windowDefinition, int hostKind)
    : helpFile_(std::move(helpFile)),
      windowDefinition_(std::move(windowDefinition)),
      hostKind_(hostKind) {
    ++liveHooks;
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

THookHelpSystem::~THookHelpSystem() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    --liveHooks;
}

int THookHelpSystem::LiveCount() {
    return liveHooks;
}

bool THookHelpSystem::eventFilter(QObject* watched, QEvent* event) {
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_F1) return false;
            // The keypad flag is masked, so only Shift decides between the two kinds of request.
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::NoModifier) {
                if (onContext_) onContext_(HelpContextOf(widget));
                // The F1 press is consumed even when no callback is set.
                return true;
            }
            if (mods == Qt::ShiftModifier) {
                // A key request has no pointer position, so the pop-up is placed at the widget's
                // centre.
                popupPosition_ = widget->mapToGlobal(widget->rect().center());
                if (onPopup_) onPopup_(HelpContextOf(widget));
                return true;
            }
            return false;
        }
        case QEvent::QueryWhatsThis:
            // Every widget answers the title-bar help request.
            event->accept();
            return true;
        case QEvent::WhatsThis: {
            popupPosition_ = static_cast<QHelpEvent*>(event)->globalPos();
            if (onPopup_) onPopup_(HelpContextOf(widget));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tn
