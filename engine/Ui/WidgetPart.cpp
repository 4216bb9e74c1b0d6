/*
 * Finds the part's `Widget` at creation or first need, and again whenever the kept reference is
 * empty.
 */
#include "engine/Ui/WidgetPart.h"

#include "engine/Ui/Widget.h"

namespace engine {

Widget& WidgetPart::widget() const {
    if (!knownWidget) knownWidget = Widget::of(*this);
    return *knownWidget;
}

void WidgetPart::onCreate() {
    widget();
}

}  // namespace engine
