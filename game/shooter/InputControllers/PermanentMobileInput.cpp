/*
 * Feeds the touchpads' turning into `InputController` and runs the button that halts and wakes the
 * NPCs. `_isPaused` holds what the button shows; both a click and a change of manager type update
 * it through `showNpcsPaused`, which keeps flag and icon together.
 */
#include "game/shooter/InputControllers/PermanentMobileInput.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Picture.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/ConstructObjects/UIManagerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/InputControllers/Touchpad.h"

using namespace engine;

namespace Brackwater {

void PermanentMobileInput::Subscribe() {
    showOn(Events::SceneLoaded, Events::GameResumed);
    hideOn(Events::GamePaused, Events::GameFinished);
    UIManagerSystem::OnClickSwitchTypeButtonEvent.subscribe(this, &PermanentMobileInput::SwitchTypeButton);
    _activateNpsButton->onClick.subscribe(this, &PermanentMobileInput::OnPause);
}

void PermanentMobileInput::Unsubscribe() {
    CanvasElement::Unsubscribe();
    UIManagerSystem::OnClickSwitchTypeButtonEvent.unsubscribe(this);
    if (_activateNpsButton) _activateNpsButton->onClick.unsubscribe(this);
}

void PermanentMobileInput::onUpdate() {
    for (const Ref<Touchpad> pad : touchpads) {
        InputController::VerticalRotation = pad->IsPressed() ? pad->VerticalValue() : 0;
        InputController::HorizontalRotation = pad->IsPressed() ? pad->HorizontalValue() : 0;
        // The first pressed pad wins. Without the return, an idle pad later in the list would
        // write zero over it.
        if (pad->IsPressed()) return;
    }
}

void PermanentMobileInput::onDisable() {
    // Or the camera would repeat its last turn in every frame of a pause.
    InputController::VerticalRotation = InputController::HorizontalRotation = 0;
}

void PermanentMobileInput::OnPause() {
    if (!_managerSystem) return;

    // The old paused flag is the new active state: if it was true, the NPCs are switched on and
    // the flag becomes false.
    const bool active = _isPaused;
    _managerSystem->SetNPCState(active);
    showNpcsPaused(!active);
    WorldSystem::Instance()->SetIsActiveAll(active);
    _analyticsProvider->TrackEvent("NPC_activity_switched");
}

void PermanentMobileInput::SwitchTypeButton(ManagerSystem::ManagerType type) {
    const bool backToPlay = type == ManagerSystem::ManagerType::Construct;
    // Any type but `Construct` shows them as paused. `Construct` shows what the manager reports,
    // or running if there is no manager.
    showNpcsPaused(!backToPlay || (_managerSystem && !_managerSystem->NPCsActive()));
}

void PermanentMobileInput::showNpcsPaused(bool paused) {
    _isPaused = paused;
    _targetIcon->sprite = paused ? _spriteA : _spriteB;
}

}  // namespace Brackwater
