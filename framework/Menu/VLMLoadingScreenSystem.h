#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class Picture;
class SceneLoad;
class Slider;
}  // namespace engine

namespace Velmora {

/// The loading screen: place it in the loading-screen scene. It learns the scene to load from the preference that
/// `VLM_Utils::loadScene` wrote, loads that scene behind the screen while a dial, a bar and the texts fill, and
/// lets the player start it with a key once it is ready. The slider's range is 0 to 100.
class VLMLoadingScreenSystem : public engine::Component {
public:
    int currentSceneIndexToLoad = 0;  ///< Build index to load; the hand-off's value replaces it.
    bool activateLoadOnStart = false;  ///< Load `currentSceneIndexToLoad` at once, without reading the hand-off.
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    /// The display gains at most this many percentage points each frame, times the physics step in seconds.
    float loadScreenProgressLerpSpeed = 10;
    bool useFakeLoadProgress = false;  ///< Add the fake progress from the first frame, not only once the load is ready.
    float fakeLoadSpeed = 0;  ///< Progress added each frame, times the physics step.
    bool activateChangeOfSceneOnAnyKeyPressDownEnabled = true;  ///< Wait for a key; off, start as soon as it is ready.
    bool ignoreKeyPressedActive = false;  ///< Only `setKeyPressedState` can start the scene.
    bool ignoreMousePressed = false;  ///< A key does not count while a mouse button is held.

    // What is driven.
    bool useCircleImageLoad = true;
    bool useSliderLoad = true;
    bool useTextLoad = true;
    bool useTextPercentageLoad = true;
    Ref<engine::Picture> fill;
    Ref<engine::Slider> mainSlider;
    Ref<engine::Label> mainLoadingText;
    Ref<engine::Label> percentegeText;

    bool useEventOnLoadComplete = false;
    CallbackList<> eventOnLoadComplete;
    bool showDebugPrint = true;

    // State.
    bool sceneLoaded = false;
    bool keyPressed = false;
    float currentProgressPercentage = 0;  ///< The clamped progress in percent, fake progress included.

    /// Loads `currentSceneIndexToLoad`; an index below 0 loads nothing.
    void activateSceneLoad();
    void setKeyPressedState(bool state);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Routine loadAsynchronously();
    /// Moves the display one frame on; true once it shows the whole.
    bool advanceDisplay(const engine::SceneLoad& load);
    void showProgress() const;

    float fakeLoadProgress = 0;
    float shownPercentage = 0;

    RoutineHandle loadCoroutine;
};

}  // namespace Velmora
