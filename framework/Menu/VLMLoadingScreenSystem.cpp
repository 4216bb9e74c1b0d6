#include "framework/Menu/VLMLoadingScreenSystem.h"

#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "engine/Ui/Slider.h"
#include "framework/LocalizationSystem/UIElementsLocalizationManager.h"
#include "framework/LocalizationSystem/gameLanguageSelector.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {
/// The engine holds a load whose activation waits at this progress.
constexpr float readyProgress = 0.9f;
constexpr float wholePercentage = 100;

/// In the game language, where the menus' table has the text.
std::string inGameLanguage(const std::string& text) {
    if (!gameLanguageSelector::isCheckLanguageActive()) return text;
    return Localization::UIElementsLocalizationManager::GetLocalizedValue(text);
}
}  // namespace

void VLMLoadingScreenSystem::onStart() {
    if (!activateLoadOnStart) {
        if (!Preferences::has(sceneToLoadAsyncPrefsName)) return;
        currentSceneIndexToLoad = Preferences::getInt(sceneToLoadAsyncPrefsName);
        Preferences::remove(sceneToLoadAsyncPrefsName);
    }
    activateSceneLoad();
}

void VLMLoadingScreenSystem::activateSceneLoad() {
    if (currentSceneIndexToLoad >= 0) restart(loadCoroutine, loadAsynchronously());
}

void VLMLoadingScreenSystem::setKeyPressedState(bool state) {
    keyPressed = state;
}

Routine VLMLoadingScreenSystem::loadAsynchronously() {
    sceneLoaded = false;
    Input::setCursorVisible(true);
    Input::setCursorMode(CursorMode::Free);
    if (showDebugPrint) Log::debug("Scene Index To Load Async {}", currentSceneIndexToLoad);

    // An index past the build is logged by the engine, and the screen stays as it is.
    const Shared<SceneLoad> load = Scenes::loadAsync(currentSceneIndexToLoad);
    if (!load) co_return;
    load->allowActivation = false;

    currentProgressPercentage = 0;
    fakeLoadProgress = 0;
    shownPercentage = 0;
    if (useTextLoad && mainLoadingText) mainLoadingText->setText(inGameLanguage("Loading...") + " ");

    while (!advanceDisplay(*load)) co_await nextFrame();
    sceneLoaded = true;
    co_await nextFrame();

    if (useTextLoad && mainLoadingText) mainLoadingText->setText(inGameLanguage("Click anywhere to start."));
    fireIf(useEventOnLoadComplete, eventOnLoadComplete);

    while (!keyPressed) co_await nextFrame();
    load->allowActivation = true;
}

bool VLMLoadingScreenSystem::advanceDisplay(const SceneLoad& load) {
    float progress = load.progress();
    const bool ready = progress >= readyProgress;
    if (ready || useFakeLoadProgress) {
        fakeLoadProgress += Time::physicsStep() * fakeLoadSpeed;
        progress += fakeLoadProgress;
    }
    // The engine keeps the last tenth for the activation, which waits for the player. Without fake progress to fill
    // it the display would stop at 90 for ever, so a load that is ready counts as whole.
    if (ready && fakeLoadSpeed <= 0) progress = 1;

    const float part = clamp01(progress);
    currentProgressPercentage = part * wholePercentage;
    shownPercentage =
        moveTowards(shownPercentage, currentProgressPercentage, Time::physicsStep() * loadScreenProgressLerpSpeed);
    showProgress();
    return progress >= readyProgress && part >= 1 && shownPercentage >= wholePercentage;
}

void VLMLoadingScreenSystem::showProgress() const {
    if (useCircleImageLoad && fill) fill->setFill(shownPercentage / wholePercentage);
    if (useTextPercentageLoad && percentegeText)
        percentegeText->setText(fmt::format("{} %", static_cast<int>(shownPercentage)));
    if (useSliderLoad && mainSlider) mainSlider->setValue(shownPercentage);
}

void VLMLoadingScreenSystem::onUpdate() {
    if (!sceneLoaded) return;
    if (!activateChangeOfSceneOnAnyKeyPressDownEnabled) {
        keyPressed = true;
        return;
    }
    // On a touch screen the left mouse button is a finger: a tap starts the scene there.
    if (ignoreKeyPressedActive || !(Input::wasAnythingPressed() || fingerCameDown())) return;
    const bool mouseHeld = Input::isHeld(Key::MouseLeft) || Input::isHeld(Key::MouseRight) ||
                           Input::isHeld(Key::MouseMiddle) || fingerIsDown();
    if (ignoreMousePressed && mouseHeld) return;
    keyPressed = true;
}

}  // namespace Velmora
