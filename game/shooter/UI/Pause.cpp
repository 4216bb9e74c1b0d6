/*
 * Shows the menu on pause, hides it on resume, replay or going home, and carries out its replays
 * and resets. Both resets clear their data first and then load a scene: HardReset goes through
 * RestartScene to MetaScene, LightReset through OnReplay to the scene that is active.
 */
#include "game/shooter/UI/Pause.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Levels/Loading/SceneLoader.h"
#include "game/Modules/WorldSystemModule.h"

using namespace engine;

namespace Brackwater::UI {

void Pause::Construct(Shared<SceneLoader> sceneLoader, Shared<AdvertisingModule> advertisingModule,
                      Shared<WorldSystemModule> worldSystemModule) {
    _sceneLoader = sceneLoader;
    _advertisingModule = advertisingModule;
    _worldSystemModule = worldSystemModule;
}

void Pause::Subscribe() {
    showOn(Events::GamePaused);
    hideOn(Events::GameResumed, Events::GameLoadHomeScene, Events::GameReplay);
}

void Pause::OnReplay() {
    Events::GameReplayRequested.Call();
    _sceneLoader->LoadScene(Scenes::activeName());
}

void Pause::RestartScene() {
    Events::GameResumeRequested.Call();
    _sceneLoader->LoadScene("MetaScene");
}

void Pause::HardReset() {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    // Without a world nothing is wiped and no scene is loaded.
    if (!world) return;

    world->Clear();
    _worldSystemModule->ClearMaxConstruct();
    world->PlayerSystem()->Clear();
    RestartScene();
}

void Pause::LightReset() {
    // Requested before the world is looked up, so the advertisement is asked for even when there
    // is no world and the replay is skipped.
    _advertisingModule->ShowAd(AdKind::Interstitial, RewardType::NotReward);
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (!world) return;

    world->PlayerSystem()->ClearPosition();
    OnReplay();
}

}  // namespace Brackwater::UI
