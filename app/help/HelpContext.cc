/*
 * Stores a widget's help context in a Qt dynamic property and resolves a request by walking up
 * parent widgets until a nonzero context is found.
 */
#include "app/help/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace tn {

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(kHelpContextProperty, context);
}

int OwnHelpContext(const QWidget* widget) {
    const QVariant value = widget->property(kHelpContextProperty);
    bool ok = false;
    const int context = value.toInt(&ok);
    // A missing property converts with ok false, so it reads as 0.
    return ok ? context : 0;
}

int HelpContextOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const int context = OwnHelpContext(w); context != 0) return context;
    }
    return 0;
}

}  // namespace tn
