#pragma once

#include "game/shooter/Framework/CanvasElement.h"

namespace Brackwater::UI {

/// The pause menu, with the resets of the world and of the player's record.
class Pause : public CanvasElement {
public:
    void Construct(Shared<SceneLoader> sceneLoader, Shared<AdvertisingModule> advertisingModule,
                   Shared<WorldSystemModule> worldSystemModule);

    void Subscribe() override;

    void OnResume() { Events::GameResumeRequested.Call(); }
    void OnReplay();
    void OnLoadHome() { Events::GameLoadHomeSceneRequested.Call(); }
    /// Goes back to the choice of location.
    void RestartScene();
    /// Wipes what was built, the preferences and the player's record, and leaves the location.
    void HardReset();
    /// Shows an advertisement, and replays with the player back at the start.
    void LightReset();

private:
    Shared<SceneLoader> _sceneLoader;
    Shared<AdvertisingModule> _advertisingModule;
    Shared<WorldSystemModule> _worldSystemModule;
};

}  // namespace Brackwater::UI
