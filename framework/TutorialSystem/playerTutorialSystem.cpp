/*
 * Runs a tutorial from a request by name to its close. The request takes the current records from
 * the tutorial UI, picks one as `currentTutorialInfo` and opens it, at once in a paused game and
 * otherwise through a delay routine. Opening and closing share `openOrCloseTutorial`, which sets
 * `tutorialOpened` first because the pause manager, input and time scale steps read it. While
 * open, a polling routine turns pages on key presses, and turning past the last page closes the
 * tutorial.
 */
#include "framework/TutorialSystem/playerTutorialSystem.h"

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerController.h"
#include "framework/TutorialSystem/tutorialUISystem.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float keyPollingWait = 0.0001f;  ///< Real seconds, so the polling runs in every frame, at any time scale.
constexpr float inputResumeDelay = 0.5f;  ///< Game seconds after a close before the input comes back.
constexpr PadButton padButtons[] = {
    PadButton::A,           PadButton::B,    PadButton::X,     PadButton::Y,         PadButton::LeftBumper,
    PadButton::RightBumper, PadButton::Back, PadButton::Start, PadButton::LeftStick, PadButton::RightStick,
    PadButton::Up,          PadButton::Down, PadButton::Left,  PadButton::Right,
};
}  // namespace

void playerTutorialSystem::onStart() {
    for (const Shared<tutorialInfo>& tutorial : tutorialInfoList) {
        // A record without its own opening sound keeps the clip already set in its audio element.
        if (tutorial->soundOnTutorialOpen) tutorial->onTutorialOpenAudioElement.clip = tutorial->soundOnTutorialOpen;
        if (mainAudioSource) tutorial->onTutorialOpenAudioElement.audioSource = mainAudioSource;
    }
    searchTutorialUISystem();
}

void playerTutorialSystem::searchTutorialUISystem() {
    if (!mainTutorialUISystem) mainTutorialUISystem = findComponent<tutorialUISystem>();
    mainTutorialUISystemFound = static_cast<bool>(mainTutorialUISystem);
}

// `pauseManager` must be set by the time a tutorial is requested.
bool playerTutorialSystem::isGamePaused() const {
    return pauseManager->gamePaused;
}

// Needs `playerControllerManager` set and its player input present, as the result is a reference.
playerInputManager& playerTutorialSystem::characterInput() const {
    return *playerControllerManager->getPlayerInput();
}

// Opening by name

void playerTutorialSystem::activateTutorialByName(const std::string& tutorialName) {
    if (!tutorialsEnabled && !isGamePaused()) return;

    // With no template set, nothing is made, the search finds nothing new and the check below
    // reports it.
    if (!mainTutorialUISystem && instantiateTutorialPanelIfNotFound) {
        instantiateTutorialPanelPrefab();
        searchTutorialUISystem();
    }
    if (!mainTutorialUISystem) {
        mainTutorialUISystemFound = false;
        Log::warning("WARNING: No tutorial UI system found, make sure to drop it on the scene");
        return;
    }

    tutorialsPanel = mainTutorialUISystem->getTutorialsPanel();
    videoAudioSource = mainTutorialUISystem->getVideoAudioSource();
    // Taken before the name is looked up, so the match is made against the records of the UI now
    // in use.
    tutorialInfoList = mainTutorialUISystem->getTutorialInfoList();

    for (int index = 0; index < tutorialInfoList.count(); ++index) {
        const Shared<tutorialInfo>& tutorial = tutorialInfoList[index];
        // The first record with exactly this name decides. If it is refused below, a later one of
        // the same name is not tried.
        if (tutorial->Name != tutorialName) continue;
        if (mainAudioSource) tutorial->onTutorialOpenAudioElement.audioSource = mainAudioSource;
        if (!activatingTutorialByNameFromEditorState && tutorial->playTutorialOnlyOnce && tutorial->tutorialPlayed &&
            !isGamePaused())
            return;
        // Only a tutorial that opens becomes the current one, so that a refused request leaves an open tutorial's
        // pages, video and closing alone.
        currentTutorialInfo = tutorial;
        // Index and page are set before the opening, since an opening in a paused game runs inside
        // the call below.
        currentTutorialIndex = index;
        currentTutorialPanelIndex = 0;
        checkOpenOrCloseTutorial(true);
        return;
    }
    Log::warning(
        "WARNING: no tutorial was found with the name {}, check if the name is properly configured in the event and in "
        "the player tutorial system inspector",
        tutorialName);
}

void playerTutorialSystem::instantiateTutorialPanelPrefab() {
    if (mainTutorialUISystem) {
        Log::info("Tutorial Panel is already on the scene");
        return;
    }
    if (!tutorialPanelPrefab) return;
    const Ref<SceneObject> panel = instantiate(tutorialPanelPrefab, Vec3::zero, Quat::identity);
    panel->setName(tutorialPanelPrefab->name());
    // Inactive objects are searched too, as the tutorial UI may sit on a hidden child of the new
    // panel.
    if (const Ref<tutorialUISystem> screen = panel->getComponentInChildren<tutorialUISystem>(Inactive::Include))
        screen->searchPlayerTutorialSystem();
}

void playerTutorialSystem::setTutorialUISystem(Ref<tutorialUISystem> newTutorialUISystem) {
    mainTutorialUISystem = newTutorialUISystem;
    mainTutorialUISystemFound = static_cast<bool>(mainTutorialUISystem);
}

// Opening and closing

void playerTutorialSystem::checkOpenOrCloseTutorial(bool state) {
    if (!state) {
        // An opening still waiting out its delay is cancelled; otherwise it would show the
        // tutorial after this close.
        stopCheckOpenOrCloseTutorial();
        openOrCloseTutorial(false);
        return;
    }
    // The delay counts game time, which would not advance at a pause's time scale of 0, so a
    // paused request opens without it.
    if (isGamePaused()) {
        openOrCloseTutorial(true);
        return;
    }
    stopCheckOpenOrCloseTutorial();
    // The character stands still from the request on, through the delay.
    characterInput().inputPaused = true;
    restart(openTutorialCoroutine, openTutorialAfterDelay());
}

Routine playerTutorialSystem::openTutorialAfterDelay() {
    co_await seconds(currentTutorialInfo->openTutorialDelay);
    openOrCloseTutorial(true);
}

void playerTutorialSystem::stopCheckOpenOrCloseTutorial() {
    openTutorialCoroutine.stop();
}

void playerTutorialSystem::openOrCloseTutorial(bool opened) {
    // No tutorial was ever asked for.
    if (!currentTutorialInfo) return;
    // Set ahead of the steps below, because `setPauseManagerState` and `setCustomTimeScaleState`
    // choose between opening and closing by it.
    tutorialOpened = opened;
    if (opened) showTutorialOnOpening();

    setPauseManagerState();

    if (opened) {
        // Drops a resume still counting down from an earlier close.
        resumePlayerInputCoroutine.stop();
        characterInput().inputPaused = true;
    } else {
        // Runs while the tutorial's own time scale still applies. With a `customTimeScale` of 0
        // the input therefore returns at once instead of after the delay.
        resumePlayerInput();
    }

    // In a paused game the tutorial is not marked as played, makes no opening sound and leaves the
    // time scale alone.
    if (isGamePaused()) {
        if (!opened) pauseManager->resetPauseMenuBlurPanel();
        return;
    }

    if (!activatingTutorialByNameFromEditorState) currentTutorialInfo->tutorialPlayed = true;
    activatingTutorialByNameFromEditorState = false;

    if (opened && currentTutorialInfo->useSoundOnTutorialOpen)
        Audio::AudioPlayer::PlayOneShot(&currentTutorialInfo->onTutorialOpenAudioElement, Ref(object()), 1);

    if (currentTutorialInfo->setCustomTimeScale) setCustomTimeScaleState();
}

void playerTutorialSystem::showTutorialOnOpening() {
    // Forgets the last press of an earlier tutorial, so it cannot hold up the first one here.
    lastTimeKeyPressed = 0;
    // An opening in a paused game never reaches the step that stores a scale, so a leftover flag
    // would make its close restore an old one.
    previousTimeScaleStored = false;
    storeValidKeyCodes();
    restart(checkTutorialOpenedCoroutine, checkTutorialOpenedState());

    tutorialInfo& tutorial = *currentTutorialInfo;
    if (tutorial.panelGameObject) tutorial.panelGameObject->setActive(true);
    if (!tutorial.tutorialPanelList.empty()) showPage(0, true);
    // The start of the `timeToEnableKeys` wait, in real time so that a slowed or stopped game does
    // not stretch it.
    lastTimeTutorialOpened = Time::real();
    if (tutorial.containsVideo) playTutorialVideo(currentTutorialInfo);
}

/// Cursor, camera, head bob, menu mode and the character, for an open tutorial or a closed one. A driving character
/// keeps its cursor, camera and controller, and loses only its input.
void playerTutorialSystem::setPauseManagerState() {
    playerController& controller = *playerControllerManager;
    const bool driving = controller.driving;
    const bool paused = isGamePaused();

    // A paused game keeps its cursor, camera and submenu state through both the opening and the
    // close.
    if (!paused) {
        // Opening shows the cursor only if the tutorial asks for it, but closing hides it in
        // either case.
        if (!driving && (!tutorialOpened || currentTutorialInfo->unlockCursorOnTutorialActive))
            pauseManager->showOrHideCursor(tutorialOpened);
        if (!driving) pauseManager->changeCameraState(!tutorialOpened);
        pauseManager->usingSubMenuState(tutorialOpened);
    }

    pauseManager->openOrClosePlayerMenu(tutorialOpened, tutorialsPanel, true);

    if (driving) {
        characterInput().inputCurrentlyActive = !tutorialOpened;
        return;
    }
    pauseManager->usingDevice = tutorialOpened;
    controller.setUsingDeviceState(tutorialOpened);
    controller.changeScriptState(!tutorialOpened);
    // The bob pauses while the tutorial is open. Stopping the character clears the bob's pause, so it comes after.
    if (!paused) pauseManager->setHeadBobPausedState(tutorialOpened);
}

void playerTutorialSystem::setCustomTimeScaleState() {
    if (tutorialOpened) {
        // With the game at 1 and a `customTimeScale` of 0.2, opening stores 1 and sets 0.2, and
        // closing sets 1 again.
        previousTimeScale = Time::scale();
        previousTimeScaleStored = true;
        Time::setScale(currentTutorialInfo->customTimeScale);
        return;
    }
    if (!previousTimeScaleStored) return;
    // Cleared on use, so a second close does not set the scale again.
    previousTimeScaleStored = false;
    Time::setScale(previousTimeScale);
}

void playerTutorialSystem::resumePlayerInput() {
    resumePlayerInputCoroutine.stop();
    // At time scale 0 a wait in game seconds would not end, and the character would stay without
    // input.
    if (Time::scale() == 0) {
        characterInput().inputPaused = false;
        return;
    }
    restart(resumePlayerInputCoroutine, resumePlayerInputAfterDelay());
}

Routine playerTutorialSystem::resumePlayerInputAfterDelay() {
    co_await seconds(inputResumeDelay);
    // Another tutorial may have opened meanwhile.
    characterInput().inputPaused = tutorialOpened;
}

// Pages

void playerTutorialSystem::showPage(int index, bool state) const {
    const List<tutorialInfo::panelInfo>& pages = currentTutorialInfo->tutorialPanelList;
    // An index outside the list is ignored, so closing a tutorial that has no pages is harmless
    // here.
    if (!pages.hasIndex(index)) return;
    if (const Ref<SceneObject> page = pages[index].panelGameObject) page->setActive(state);
}

void playerTutorialSystem::callNextTutorialPanel() {
    // `tutorialOpened` is tested first because there may be no current tutorial yet; it only
    // becomes true once there is one.
    if (tutorialOpened && currentTutorialInfo->useActionButtonToMoveThroughTutorial) setNextPanelOnTutorial();
}

// Hides the current page and shows the next. With three pages the index goes 0, 1, 2; the next
// call makes it 3, which is set back to 2 before the close. A tutorial without pages closes on the
// first call. Needs a current tutorial.
void playerTutorialSystem::setNextPanelOnTutorial() {
    tutorialInfo& tutorial = *currentTutorialInfo;
    const int pageCount = tutorial.tutorialPanelList.count();
    if (pageCount == 0) {
        closeTutorial();
        return;
    }
    showPage(currentTutorialPanelIndex, false);
    ++currentTutorialPanelIndex;
    if (currentTutorialPanelIndex < pageCount) {
        showPage(currentTutorialPanelIndex, true);
        if (tutorial.containsVideo) {
            // The video index moves on with the page. If the list has no video at that index, the
            // old one stops and none starts.
            ++tutorial.currentVideoIndex;
            playTutorialVideo(currentTutorialInfo);
        }
        return;
    }
    // Back to a real page, so the index does not stay past the end of the list.
    currentTutorialPanelIndex = pageCount - 1;
    closeTutorial();
}

void playerTutorialSystem::setPreviousPanelOnTutorial() {
    if (currentTutorialInfo->tutorialPanelList.empty()) return;
    showPage(currentTutorialPanelIndex, false);
    // On the first page, max(0 - 1, 0) gives 0, so that page is hidden and shown again.
    currentTutorialPanelIndex = std::max(currentTutorialPanelIndex - 1, 0);
    showPage(currentTutorialPanelIndex, true);
}

void playerTutorialSystem::closeTutorial() {
    if (!currentTutorialInfo) return;
    // Holds the record through the calls below, so the clean-up after them works on the tutorial
    // being closed.
    const Shared<tutorialInfo> tutorial = currentTutorialInfo;
    showPage(currentTutorialPanelIndex, false);
    checkOpenOrCloseTutorial(false);
    if (tutorial->containsVideo) {
        stopTutorialVideo();
        // The next opening starts again with the first page's video.
        tutorial->currentVideoIndex = 0;
    }
    if (tutorial->panelGameObject) tutorial->panelGameObject->setActive(false);
}

// Changes only which objects are visible. `tutorialOpened`, the input and the pause manager stay
// as they are, so this does not replace `closeTutorial`.
void playerTutorialSystem::resetAllTutorials() {
    for (const Shared<tutorialInfo>& tutorial : tutorialInfoList) {
        if (tutorial->panelGameObject) tutorial->panelGameObject->setActive(false);
        for (int index = 0; index < tutorial->tutorialPanelList.count(); ++index)
            if (const Ref<SceneObject> page = tutorial->tutorialPanelList[index].panelGameObject)
                page->setActive(index == 0);
    }
}

// Key presses

void playerTutorialSystem::storeValidKeyCodes() {
    if (validKeyCodesStored) return;
    for (const Key key : allKeys()) validKeyCodes.add(key);
    for (const PadButton button : padButtons) validPadButtons.add(button);
    validKeyCodesStored = true;
}

bool playerTutorialSystem::anyValidKeyPressed() const {
    for (const Key key : validKeyCodes)
        if (Input::wasPressed(key)) return true;
    for (const PadButton button : validPadButtons)
        if (Input::wasPressed(button)) return true;
    // On a touch screen the left mouse button is a finger, and a tap turns the page.
    return validKeyCodes.contains(Key::MouseLeft) && fingerCameDown();
}

// Decides whether a press counts now; it does not look at the keys themselves.
bool playerTutorialSystem::pageTurnAllowed() const {
    if (!tutorialOpened) return false;
    const tutorialInfo& tutorial = *currentTutorialInfo;
    const bool paused = isGamePaused();
    const float now = Time::real();
    // In a paused game presses turn the pages even when the tutorial does not ask for it.
    if (!tutorial.pressAnyButtonToNextTutorial && !paused) return false;
    // Opened at 10.0 with `timeToEnableKeys` 1, presses up to and including 11.0 are ignored. A
    // pause or a custom time scale lifts this wait.
    if (now <= lastTimeTutorialOpened + tutorial.timeToEnableKeys && !paused && !tutorial.setCustomTimeScale)
        return false;
    // With the default 0.4, a press that counted at 12.0 blocks others until after 12.4.
    return now > lastTimeKeyPressed + minTimeToPressKey;
}

Routine playerTutorialSystem::checkTutorialOpenedState() {
    while (true) {
        co_await realSeconds(keyPollingWait);
        if (!pageTurnAllowed() || !anyValidKeyPressed()) continue;
        // Only a press that counts is recorded, so ignored ones do not lengthen the wait.
        lastTimeKeyPressed = Time::real();
        setNextPanelOnTutorial();
        // Ends the polling when this press closed the tutorial. After a close from elsewhere the
        // loop idles, as `pageTurnAllowed` then returns false, until the next opening restarts it.
        if (!tutorialOpened) co_return;
    }
}

void playerTutorialSystem::stopCheckTutorialOpenedState() {
    checkTutorialOpenedCoroutine.stop();
}

}  // namespace Velmora
