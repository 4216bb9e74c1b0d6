/*
 * Listens to the button only while enabled. Clicks and disabling both go through `SetIsActive`,
 * which stores the flag before it runs the matching list.
 */
#include "game/shooter/Inventory/DoubleButton.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"

using namespace engine;

namespace Brackwater {

void DoubleButton::onEnable() {
    button->onClick.subscribe(this, &DoubleButton::flip);
}

void DoubleButton::onDisable() {
    button->onClick.unsubscribe(this);
    SetIsActive(false);
}

void DoubleButton::SetIsActive(bool active) {
    isAvtive = active;
    if (active)
        OnActiveEvent();
    else
        OffActiveEvent();
}

}  // namespace Brackwater
