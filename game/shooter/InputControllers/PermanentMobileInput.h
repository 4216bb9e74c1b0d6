#pragma once

#include "game/ConstructObjects/ManagerSystem.h"
#include "game/shooter/Framework/CanvasElement.h"
#include "game/shooter/InputControllers/InputController.h"

namespace Brackwater {

class Touchpad;

/// The on-screen controls that are there in every state of play: looking, pausing, and the switch that stops all NPCs.
class PermanentMobileInput : public CanvasElement {
public:
    List<Ref<Touchpad>> touchpads;  ///< The first that is pressed turns the camera.

    void Construct(Shared<IAnalyticsProvider> analyticsProvider) { _analyticsProvider = analyticsProvider; }
    int executionOrder() const override { return InputController::writersOrder; }

    void Subscribe() override;
    void Unsubscribe() override;

    void OnPauseGameClick() { Events::GamePauseRequested.Call(); }
    /// Turns the activity of all NPCs off or on.
    void OnPause();
    /// Makes the NPC switch show what a change of mode does to them. `type` is the mode that is being left.
    void SwitchTypeButton(ManagerSystem::ManagerType type);

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void showNpcsPaused(bool paused);

    Ref<engine::Button> _activateNpsButton;
    Ref<ManagerSystem> _managerSystem;  ///< Without one the NPC switch does nothing.
    Shared<engine::Texture> _spriteA;  ///< While the NPCs are off.
    Shared<engine::Texture> _spriteB;  ///< While they are on.
    Ref<engine::Picture> _targetIcon;
    bool _isPaused = false;  ///< The NPCs are off.
    Shared<IAnalyticsProvider> _analyticsProvider;
};

}  // namespace Brackwater
