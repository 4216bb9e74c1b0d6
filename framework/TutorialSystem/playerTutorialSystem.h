#pragma once

#include "engine/Input/Key.h"
#include "framework/TutorialSystem/tutorialInfo.h"

namespace engine {
class VideoPlayer;
}

namespace Velmora {

class menuPause;
class tutorialUISystem;

/// A player character's tutorials: opens one of the scene's tutorial UI by name, holds the character still with its
/// input paused while it is open, turns its pages on key presses, a bound control or the end of a page's video, plays
/// the videos and closes it again. The pause manager treats an open tutorial as an open player menu. Switch
/// `tutorialsEnabled` on: off, tutorials open only while the game is paused.
class playerTutorialSystem : public engine::Component {
public:
    // Settings.
    bool tutorialsEnabled = false;
    float minTimeToPressKey = 0.4f;  ///< Real seconds between two presses that count.
    bool instantiateTutorialPanelIfNotFound = false;  ///< Without a tutorial UI in the scene, make one of the template.
    Ref<SceneObject> tutorialPanelPrefab;  ///< A template of the tutorial UI.
    Ref<playerController> playerControllerManager;
    Ref<menuPause> pauseManager;
    Ref<engine::AudioSource> mainAudioSource;  ///< Plays the opening sounds.
    Ref<tutorialUISystem> mainTutorialUISystem;  ///< The scene's first is taken when unset.

    // State.
    bool tutorialOpened = false;
    bool mainTutorialUISystemFound = false;
    Shared<tutorialInfo> currentTutorialInfo;
    int currentTutorialIndex = 0;
    int currentTutorialPanelIndex = 0;  ///< The page shown.
    List<Shared<tutorialInfo>> tutorialInfoList;  ///< The UI's, taken at each opening.
    Ref<Transform> tutorialsPanel;  ///< The UI's, taken at each opening.
    Ref<engine::AudioSource> videoAudioSource;  ///< The UI's, taken at each opening.
    List<engine::Key> validKeyCodes;  ///< Every key and mouse button; built once.
    List<engine::PadButton> validPadButtons;  ///< Every pad button, of any pad; built with the keys.
    bool validKeyCodesStored = false;
    float lastTimeTutorialOpened = 0;  ///< Real time.
    float lastTimeKeyPressed = 0;  ///< Real time.
    float previousTimeScale = 0;  ///< What the tutorial's own time scale replaced.
    /// The opening stored `previousTimeScale`. One opened while the game was paused stores none, and its closing
    /// restores none: the pause's 0 is not the scale to go back to.
    bool previousTimeScaleStored = false;
    /// The next opening is a replay: "only once" does not hold, and it does not mark the tutorial as played.
    bool activatingTutorialByNameFromEditorState = false;

    /// Opens the tutorial of that name, after its delay.
    void activateTutorialByName(const std::string& tutorialName);
    /// For a control bound in the scene: turns the page of a tutorial that asks for it.
    void callNextTutorialPanel();
    /// Past the last page, closes.
    void setNextPanelOnTutorial();
    void setPreviousPanelOnTutorial();
    void closeTutorial();
    /// Opens at once while the game is paused, else after the tutorial's delay, with the input paused meanwhile.
    void checkOpenOrCloseTutorial(bool state);
    void openOrCloseTutorial(bool opened);
    /// Starts the video of the current page, in place of the one running.
    void playTutorialVideo(Shared<tutorialInfo> newTutorialInfo);
    /// Gives the input back half a game second after a close; at once at time scale 0.
    void resumePlayerInput();
    /// Every tutorial hidden, showing its first page.
    void resetAllTutorials();
    void setTutorialsEnabledState(bool state) { tutorialsEnabled = state; }
    /// Makes the next opening a replay.
    void activatingTutorialByNameFromEditor() { activatingTutorialByNameFromEditorState = true; }
    void stopCheckTutorialOpenedState();
    void stopCheckOpenOrCloseTutorial();

    // Scene setup.
    void setTutorialUISystem(Ref<tutorialUISystem> newTutorialUISystem);
    /// Makes the tutorial UI from `tutorialPanelPrefab`, unless there is one.
    void instantiateTutorialPanelPrefab();
    void updateComponent() {}

protected:
    void onStart() override;

private:
    void searchTutorialUISystem();
    bool isGamePaused() const;
    playerInputManager& characterInput() const;
    void showTutorialOnOpening();
    void showPage(int index, bool state) const;
    void storeValidKeyCodes();
    bool anyValidKeyPressed() const;
    bool pageTurnAllowed() const;
    void setPauseManagerState();
    void setCustomTimeScaleState();
    Ref<engine::VideoPlayer> videoPlayer() const;
    void stopTutorialVideo();

    Routine openTutorialAfterDelay();
    Routine checkTutorialOpenedState();
    Routine resumePlayerInputAfterDelay();
    Routine tutorialVideoRoutine(Shared<tutorialInfo> tutorial);

    RoutineHandle openTutorialCoroutine;
    RoutineHandle checkTutorialOpenedCoroutine;
    RoutineHandle resumePlayerInputCoroutine;
    RoutineHandle videoCoroutine;
};

}  // namespace Velmora
