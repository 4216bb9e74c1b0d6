#include "engine/Ui/FingersThrough.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Control.h"
#include "engine/Ui/Visual.h"

namespace engine {

namespace {

/// Whether a control lies between the visual and the panel, so that the visual is part of a button.
bool isPartOfControl(const Visual& visual, Ref<Transform> panel) {
    for (Ref<Transform> node = visual.transform(); node && node != panel; node = node->parent())
        if (node->getComponent<Control>()) return true;
    return false;
}

}  // namespace

void FingersThrough::onEnable() {
    if (!Input::isTouchDevice()) return;
    const Ref<Transform> panel = transform();
    for (const Ref<Visual> visual : getComponentsInChildren<Visual>(Inactive::Include))
        if (!isPartOfControl(*visual, panel)) visual->takesPointer = false;
}

}  // namespace engine
