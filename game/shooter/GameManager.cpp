/*
 * Turns requests into changes of the run state. Pause, resume and finish check the flags, change
 * them and only then raise their report, so that handlers read the new state. Replay and the way
 * home check nothing: they set time going, raise their own signal and meet in `leaveFor`.
 */
#include "game/shooter/GameManager.h"

#include "engine/Core/StateReset.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "game/Utils/PauseManager.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Framework/SceneChange.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr int homeScene = 0;

void resetRunState() {
    GameManager::IsGamePaused = GameManager::IsGameFinished = false;
}

const StateReset reset(resetRunState);

}  // namespace

void GameManager::onCreate() {
    // The flags are static. Without this, a replay after a death would begin as finished and
    // `PauseGame` would refuse every request.
    resetRunState();
    Events::GamePauseRequested.Add(this, &GameManager::PauseGame);
    Events::GameResumeRequested.Add(this, &GameManager::ResumeGame);
    Events::GameReplayRequested.Add(this, &GameManager::Replay);
    Events::GameLoadHomeSceneRequested.Add(this, &GameManager::LoadHomeScene);
    Events::PlayerDied.Add(this, &GameManager::FinishGame);
}

void GameManager::PauseGame() {
    if (IsGamePaused || IsGameFinished) return;

    _pauseManager->SetScale(0);
    IsGamePaused = true;
    Events::GamePaused.Call();
}

void GameManager::ResumeGame() {
    // `IsGameFinished` is not checked, so a pause can still be lifted after the death.
    if (!IsGamePaused) return;

    _pauseManager->SetScale(1);
    IsGamePaused = false;
    Events::GameResumed.Call();
}

void GameManager::FinishGame() {
    if (IsGameFinished) return;

    IsGameFinished = true;
    Events::GameFinished.Call();
}

void GameManager::Replay() {
    // Only the time scale is put back here; `IsGamePaused` stays as it is until the next manager's
    // `onCreate`.
    _pauseManager->SetScale(1);
    Events::GameReplay.Call();
    leaveFor(Scenes::activeIndex());
}

void GameManager::LoadHomeScene() {
    _pauseManager->SetScale(1);
    Events::GameLoadHomeScene.Call();
    leaveFor(homeScene);
}

void GameManager::leaveFor(int buildIndex) {
    Events::SceneUnload.Call();
    start(loadSceneSoon(buildIndex));
}

}  // namespace Brackwater
