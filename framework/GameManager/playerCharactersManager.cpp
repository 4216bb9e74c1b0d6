/*
 * Keeps one list entry for each player character, tying together its controller, camera, input,
 * pause menu and save system. `searchPlayersOnTheLevel` rebuilds that list from the controllers in
 * the scene, and the viewports, HUD, IDs and maps are then applied to the fresh entries. Entry 0
 * is the main player, while `currentPlayeraInfoActive` is the index of the one under control.
 * `publishList` passes the list on to the file-level one behind `playerListValue`, so it has to
 * follow the changes that outside readers should see. Control moves either by handing the other
 * characters to the AI or by swapping whole player groups.
 */
#include "framework/GameManager/playerCharactersManager.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Core/StateReset.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/friendListManager.h"
#include "framework/Camera/dynamicSplitScreenSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/GameManager/switchCompanionSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Map/mapCreator.h"
#include "framework/Map/mapSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/SaveSystem/saveGameSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds of game time before the character chosen for the start takes control.
constexpr float startChoiceDelay = 0.1f;

// This has static storage and would outlive the manager that filled it, so a reset callback
// empties it.
List<playerCharactersManager::playerInfo> publishedList;
const StateReset reset([] { publishedList.clear(); });

std::string playerName(int number) {
    return fmt::format("Player {}", number);
}

/// The canvas records of a pause manager get their camera, size and mode for this many players.
void fitCanvases(menuPause& pause, int numberOfPlayers, Vec2 regular, Vec2 split) {
    // The same function serves both directions: one player gets overlay mode and the regular size
    // back, two or more get camera mode and the split size. Records without a canvas are skipped.
    const bool splitScreen = numberOfPlayers > 1;
    for (menuPause::canvasInfo& info : pause.canvasInfoList) {
        if (!info.mainCanvas) continue;
        info.mainCanvas->camera = pause.mainCanvasCamera;
        info.mainCanvas->referenceSize = splitScreen ? split : regular;
        info.mainCanvas->mode = splitScreen ? CanvasMode::Camera : CanvasMode::Overlay;
    }
}

}  // namespace

List<playerCharactersManager::playerInfo>& playerCharactersManager::playerListValue() {
    return publishedList;
}

int playerCharactersManager::playerListCount() {
    return publishedList.count();
}

// Call this once the entries are complete. `onCreate` and `addNewPlayerSpawned` both do so after
// the cameras, HUD, IDs and maps are set up.
void playerCharactersManager::publishList() {
    publishedList = playerList;
}

void playerCharactersManager::onCreate() {
    // Both values must be set before the setup below: the number decides how many characters are
    // made and whether the screen is split, and the name picks the camera layout.
    if (configureLocalMultiplayerCharactersOnAwake) {
        cameraStateNameToUse = cameraStateNameOnAwake;
        currentNumberOfPlayers = numberOfPlayersOnAwake;
    }
    checkPlayerElementsOnScene();
    if (searchPlayersAtStart) searchPlayersOnTheLevel(false, false);
    if (configureLocalMultiplayerCharactersOnAwake) {
        // With a main character the extra players are copies of it. Without one, all of them come
        // from `extraPlayerPrefab`, and the first becomes the main character.
        if (mainCharacter)
            setNumberOfPlayers(false);
        else
            addExtraPlayerOnSceneForMultiplayer(currentNumberOfPlayers);
        setCameraConfiguration(false);
        updateHUD(false);
        // The search inside the steps above numbers the controllers simply by position, so the
        // final IDs have to be given after it.
        setPlayerID(false);
        assignMapSystem(false);
    }
    if (!playerList.empty()) currentPlayeraInfoActive = 0;
    publishList();
}

void playerCharactersManager::onStart() {
    if (setCurrentCharacterToControlAndAIAtStart) start(chooseCharacterToControlAtStart());
}

Routine playerCharactersManager::chooseCharacterToControlAtStart() {
    co_await seconds(startChoiceDelay);
    // The conditions are tested after the wait, because the flags and the list may have changed
    // meanwhile. The configured flag makes the start choice happen once; with fewer than two
    // players there is nothing to choose and the flag stays off.
    if (!setCurrentCharacterToControlAndAIAtStart || characterToControlAtStartConfigured || playerList.count() < 2)
        co_return;
    setAsCurrentCharacterToControlByName(currentCharacterToControlName);
    characterToControlAtStartConfigured = true;
}

// Lookups

Ref<playerController> playerCharactersManager::getMainPlayerController() const {
    // The main player is entry 0, whichever character is under control at the moment. The other
    // main-player lookups follow the same rule and give null for an empty list.
    return playerList.empty() ? nullptr : playerList[0].playerControllerManager;
}

Ref<SceneObject> playerCharactersManager::getMainPlayerGameObject() const {
    return playerList.empty() ? nullptr : playerList[0].playerControllerGameObject;
}

Ref<playerCamera> playerCharactersManager::getMainPlayerCamera() const {
    return playerList.empty() ? nullptr : playerList[0].playerCameraManager;
}

Ref<Camera> playerCharactersManager::getMainPlayerCameraComponent() const {
    const Ref<playerCamera> camera = getMainPlayerCamera();
    return camera ? camera->getMainCamera() : nullptr;
}

Ref<Transform> playerCharactersManager::getMainPlayerCameraTransform() const {
    const Ref<Camera> camera = getMainPlayerCameraComponent();
    return camera ? Ref<Transform>(camera->transform()) : nullptr;
}

Ref<Transform> playerCharactersManager::getMainPlayerTransform() const {
    const Ref<SceneObject> player = getMainPlayerGameObject();
    return player ? Ref<Transform>(player->transform()) : nullptr;
}

Ref<menuPause> playerCharactersManager::getPauseManagerFromPlayerByIndex(int index) const {
    return playerList.hasIndex(index) ? playerList[index].pauseManager : nullptr;
}

bool playerCharactersManager::isCharacterInList(Ref<SceneObject> character) const {
    return playerList.indexWhere(
               [&](const playerInfo& info) { return info.playerControllerGameObject == character; }) >= 0;
}

bool playerCharactersManager::anyCharacterDead() const {
    return playerList.indexWhere([](const playerInfo& info) {
        return info.playerControllerManager && info.playerControllerManager->isDead;
    }) >= 0;
}

// The result points into `cameraStatesList`, so use it before that list changes. It is null when
// no state has the name.
playerCharactersManager::cameraStates* playerCharactersManager::getCameraStateByName(const std::string& name) {
    return cameraStatesList.find([&](const cameraStates& state) { return state.Name == name; });
}

// The save system

void playerCharactersManager::checkGameInfoToLoad(int saveNumber, const std::string& folder,
                                                  const std::string& suffix) {
    // The loop walks a snapshot, so a call that ends up rebuilding `playerList` does not disturb
    // it. Characters without a save system are passed over.
    for (const playerInfo& info : playerList.snapshot())
        if (info.mainSaveGameSystem) info.mainSaveGameSystem->checkGameInfoToLoad(saveNumber, folder, suffix);
}

void playerCharactersManager::checkComponentsToInitialize() {
    // The list is refilled first when it is empty or has lost an object, so that the save systems
    // of the present characters are the ones reached.
    checkPlayerElementsOnScene();
    for (const playerInfo& info : playerList.snapshot())
        if (info.mainSaveGameSystem) info.mainSaveGameSystem->checkComponentsToInitialize();
}

void playerCharactersManager::saveGameInfoFromEditor(int saveNumber, const std::string& infoTypeName,
                                                     const std::string& suffix) {
    for (const playerInfo& info : playerList.snapshot())
        if (info.mainSaveGameSystem) info.mainSaveGameSystem->saveGameInfoFromEditor(saveNumber, infoTypeName, suffix);
}

void playerCharactersManager::saveGameWhenReturningHomeMenu() {
    for (const playerInfo& info : playerList.snapshot())
        if (info.mainSaveGameSystem) info.mainSaveGameSystem->saveGameWhenReturningHomeMenu();
}

void playerCharactersManager::setCharactersManagerPauseState(bool state) {
    // Characters run by the AI are left out, and so is a menu already in the wanted state, which
    // keeps its pause or resume steps from running twice.
    for (const playerInfo& info : playerList.snapshot())
        if (!info.useByAI && info.pauseManager && info.pauseManager->gamePaused != state)
            info.pauseManager->setMenuPausedState(state);
}

// Players

void playerCharactersManager::checkPlayerElementsOnScene() {
    // One entry whose character is gone is enough to rebuild the whole list; a complete list is
    // left untouched.
    const bool incomplete = playerList.empty() || playerList.indexWhere([](const playerInfo& info) {
        return !info.playerControllerGameObject;
    }) >= 0;
    if (incomplete) searchPlayersOnTheLevel(false, false);
}

void playerCharactersManager::updatePlayersInfoOnTheLevel() {
    searchPlayersOnTheLevel(false, false);
}

// Entries are built anew, so values set on the old ones, such as `useByAI` and `useOnlyKeyboard`,
// go back to their defaults. References and indices into the old list must not be used afterwards.
// With `creatingNewPlayers`, the characters outside the main character's group are also spread
// out.
void playerCharactersManager::searchPlayersOnTheLevel(bool creatingNewPlayers, bool creatingCharactersOnEditor) {
    // The first player has to be remembered before the list is cleared, or its place at the front
    // could not be restored.
    Ref<SceneObject> firstPlayer;
    if (creatingCharactersOnEditor && creatingNewPlayers && !playerList.empty())
        firstPlayer = playerList[0].playerControllerGameObject;

    playerList.clear();
    auxPlayerList.clear();
    currentCharacterPosition = Vec3::zero;

    for (const Ref<playerController>& controller : findComponents<playerController>())
        if (!controller->usedByAI) auxPlayerList.add(controller->object());

    if (creatingCharactersOnEditor && firstPlayer) {
        // The scene search need not return the original player first, yet entry 0 is treated as
        // the main player everywhere. An index of 0 needs no move, and -1 means that the player
        // was not found.
        const int at = auxPlayerList.indexOf(firstPlayer);
        if (at > 0) {
            auxPlayerList.removeAt(at);
            auxPlayerList.insertAt(0, firstPlayer);
        }
        Log::debug("original player asssigned at start");
        for (const Ref<SceneObject>& object : auxPlayerList) Log::debug("{}", object->name());
    }

    for (int index = 0; index < auxPlayerList.count(); ++index) {
        const Ref<SceneObject> character = auxPlayerList[index];
        playerInfo info;
        info.Name = playerName(index + 1);
        info.playerControllerGameObject = character;
        const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
        // The character's component hub supplies all the links. Without it the entry has only a
        // name and an object, which is why the other methods test each link before using it.
        if (hub) {
            info.mainPlayerComponentsManager = hub;
            info.playerControllerManager = hub->mainPlayerController;
            info.playerCameraManager = hub->mainPlayerCamera;
            info.playerInput = hub->mainPlayerInputManager;
            info.pauseManager = hub->mainPauseManager;
            info.mainFriendListManager = hub->mainFriendListManager;
            info.mainSwitchCompanionSystem = hub->mainSwitchCompanionSystem;
            info.mainSaveGameSystem = hub->mainSaveGameSystem;
        }
        if (info.playerControllerManager) {
            // This is a provisional number by position; `setPlayerID` may replace it to allow for
            // keyboard-only players.
            info.playerControllerManager->playerID = index + 1;
            info.playerCameraGameObject = info.playerControllerManager->playerCameraGameObject;
        }
        // The group object is the parent of the pause manager, and it takes the entry's name.
        // `mainCharacter` is compared with this group object and not with the character inside it.
        if (info.pauseManager) {
            const Ref<Transform> parent = info.pauseManager->transform().parent();
            if (parent) {
                info.playerParentGameObject = parent->object();
                info.playerParentGameObject->setName(info.Name);
            }
        }
        if (index == 0) currentCharacterPosition = character->transform().position();
        // The position carries over from one entry to the next, so the offsets add up. With the
        // main character first at x = 5 and an offset of 2 along x, the second player lands at 7
        // and the third at 9. The camera moves to the same point as its character.
        if (creatingNewPlayers && info.playerParentGameObject != mainCharacter) {
            currentCharacterPosition += newPlayerPositionOffset;
            character->transform().setPosition(currentCharacterPosition);
            if (info.playerCameraGameObject)
                info.playerCameraGameObject->transform().setPosition(currentCharacterPosition);
        }
        playerList.add(std::move(info));
    }
}

void playerCharactersManager::setPlayerID(bool) {
    int keyboardOnly = 0;
    for (int index = 0; index < playerList.count(); ++index) {
        playerInfo& info = playerList[index];
        // The count goes up before the ID is worked out, so a keyboard-only player shares the
        // number of the player before it, and later ones move down. With three players of which
        // the second is keyboard-only, the IDs are 1, 1 and 2.
        if (info.playerInput && info.playerInput->useOnlyKeyboard) ++keyboardOnly;
        const int id = index + 1 - keyboardOnly;
        if (info.playerControllerManager) info.playerControllerManager->playerID = id;
        if (info.playerInput) info.playerInput->setPlayerID(id);
    }
    Log::debug("Player IDs configured");
}

void playerCharactersManager::setNumberOfPlayers(bool creatingCharactersOnEditor) {
    // The main character is not in `extraCharacterList`, hence the extra one. For four players
    // with one extra character present, 4 - 1 - 1 gives two copies to make; for two players with
    // three extras, the result of -2 means two to remove.
    const int missing = currentNumberOfPlayers - extraCharacterList.count() - 1;
    if (missing < 1) {
        // The surplus is capped by the number of extras, so a requested number below one cannot
        // remove more than there are. The main character is never removed here.
        const int surplus = std::min(-missing, extraCharacterList.count());
        Log::debug("{}", -missing);
        for (int removed = 0; removed < surplus; ++removed) {
            // Extras go from the end of the list, newest first. They are destroyed at once because
            // the search below looks through the scene again.
            destroyNow(extraCharacterList.back());
            extraCharacterList.removeAt(extraCharacterList.count() - 1);
        }
        // Walking backwards keeps a removal from shifting entries that are still to be checked.
        for (int index = playerList.count() - 1; index >= 0; --index)
            if (!playerList[index].playerControllerGameObject) playerList.removeAt(index);
        if (currentNumberOfPlayers == 1) extraCharacterList.clear();
    } else {
        for (int made = 0; made < missing; ++made) {
            // This branch needs `mainCharacter`. Each copy starts in the same pose as the
            // original, and the search below, called with `creatingNewPlayers`, moves them apart.
            const Transform& pose = mainCharacter->transform();
            const Ref<SceneObject> copy = instantiate(mainCharacter, pose.position(), pose.rotation(), transform());
            // The 2 stands for the main character plus the copy being made: with one extra already
            // in the list, the next is "Player 3".
            copy->setName(playerName(extraCharacterList.count() + 2));
            extraCharacterList.add(copy);
        }
    }
    searchPlayersOnTheLevel(true, creatingCharactersOnEditor);
    Log::debug("Players configured: {}", playerList.count());
}

// Without a template nothing happens, and no search is made either.
void playerCharactersManager::addExtraPlayerOnSceneForMultiplayer(int count) {
    if (!extraPlayerPrefab) return;
    for (int made = 0; made < count; ++made) {
        const Ref<SceneObject> player = instantiate(extraPlayerPrefab, Vec3::zero, Quat::identity, transform());
        if (!mainCharacter) mainCharacter = player;
        player->setName(playerName(playerList.count() + made));
    }
    // The list must be rebuilt before the placing below, which goes by the entries and their
    // cameras.
    searchPlayersOnTheLevel(false, false);

    const Vec3 startPosition =
        initialMultiplayerSpawnPosition ? initialMultiplayerSpawnPosition->position() : Vec3::zero;
    const Quat startRotation =
        initialMultiplayerSpawnPosition ? initialMultiplayerSpawnPosition->rotation() : Quat::identity;
    for (int index = 0; index < playerList.count(); ++index) {
        // Every listed player is placed, not just the new ones, with the first exactly at the
        // start. From x = 10 with an offset of 2 along x, the third player stands at 14. Without a
        // spawn transform the row begins at the origin.
        const Vec3 position = startPosition + newPlayerPositionOffset * static_cast<float>(index);
        for (const Ref<SceneObject>& part :
             {playerList[index].playerControllerGameObject, playerList[index].playerCameraGameObject}) {
            if (!part) continue;
            part->transform().setPosition(position);
            part->transform().setRotation(startRotation);
        }
    }
}

void playerCharactersManager::setCameraConfiguration(bool) {
    // A layout is used only when it has at least `currentNumberOfPlayers` rectangles. With three
    // players and two rectangles no viewport or canvas is changed, and no warning appears, as that
    // is kept for a name that is not found.
    const cameraStates* state = getCameraStateByName(cameraStateNameToUse);
    const bool splitScreen = currentNumberOfPlayers > 1;
    for (int index = 0; index < playerList.count(); ++index) {
        const playerInfo& info = playerList[index];
        // A layout with fewer rectangles than entries leaves the later entries as they are.
        if (state && state->cameraInfoList.count() >= currentNumberOfPlayers && state->cameraInfoList.hasIndex(index)) {
            const cameraInfo& rectangle = state->cameraInfoList[index];
            if (info.playerCameraManager)
                for (const Ref<Camera>& camera : info.playerCameraManager->cameraList)
                    if (camera) camera->viewport = {rectangle.newX, rectangle.newY, rectangle.newW, rectangle.newH};
            if (info.pauseManager) {
                menuPause& pause = *info.pauseManager;
                // The separate canvas camera is needed only with a split screen, where the
                // canvases draw through it; with one player they are overlays.
                if (pause.mainCanvasCamera && pause.mainCanvasCamera->object().active() != splitScreen)
                    pause.mainCanvasCamera->object().setActive(splitScreen);
                // The main canvas is recorded first when the list is empty, since `fitCanvases`
                // works only on recorded canvases.
                if (pause.canvasInfoList.empty() && pause.mainCanvas) pause.addNewCanvasToList(pause.mainCanvas);
                fitCanvases(pause, currentNumberOfPlayers, regularReferenceResolution, splitReferenceResolution);
            }
        } else if (!state) {
            Log::warning("WARNING: Camera state called {} is not assigned", cameraStateNameToUse);
        }
        // The first player's camera alone keeps its listener, whether or not a layout was applied,
        // so the scene is heard from one place.
        if (index > 0 && info.playerCameraManager) info.playerCameraManager->enableOrDisableCameraAudioListener(false);
    }
    Log::debug("Player cameras configured");
}

void playerCharactersManager::updateHUD(bool creatingCharactersOnEditor) {
    for (const playerInfo& info : playerList.snapshot())
        if (info.pauseManager) info.pauseManager->setCanvasInfo(creatingCharactersOnEditor);
    Log::debug("Player HUD Updated");
}

void playerCharactersManager::assignMapSystem(bool creatingCharactersOnEditor) {
    for (const playerInfo& info : playerList.snapshot()) {
        const Ref<mapCreator> map = findComponent<mapCreator>();
        if (!map) {
            Log::warning(
                "WARNING: There is no map creator in the scene, make sure to drag and drop the prefab and "
                "configure as you need if you want to use the map system");
            continue;
        }
        const Ref<mapSystem> playerMap = info.pauseManager ? info.pauseManager->getComponent<mapSystem>() : nullptr;
        // A player without a pause manager is still registered with the map creator, with a null
        // map system.
        map->addNewPlayer(playerMap, info.playerControllerGameObject, creatingCharactersOnEditor);
    }
    Log::debug("Map systems configured");
}

void playerCharactersManager::addNewPlayerSpawned(Ref<SceneObject> player) {
    if (!mainCharacter) mainCharacter = player;
    // The number goes up before anything else is set up, because it names the player and decides
    // between a single and a split screen.
    ++currentNumberOfPlayers;
    player->setName(playerName(currentNumberOfPlayers));
    player->transform().setParent(transform());
    // The search runs without `creatingNewPlayers`, so the new character stays where it was
    // spawned.
    searchPlayersOnTheLevel(false, false);
    setCameraConfiguration(false);
    updateHUD(false);
    setPlayerID(false);
    assignMapSystem(false);
    publishList();
    // The rebuilt list may be in another order, so the active index starts again at the first
    // entry.
    currentPlayeraInfoActive = playerList.empty() ? -1 : 0;
}

void playerCharactersManager::updateCanvasValuesByPlayer(Ref<SceneObject> playerObject,
                                                         Ref<SceneObject> pauseManagerObject,
                                                         Ref<SceneObject> canvasPanel) {
    if (!playerObject && !pauseManagerObject) return;
    // Either object names the entry: the pause manager's, or the character's.
    const playerInfo* info = playerList.find([&](const playerInfo& entry) {
        const bool byPauseManager = pauseManagerObject && entry.pauseManager &&
                                    Ref<SceneObject>(entry.pauseManager->object()) == pauseManagerObject;
        return byPauseManager || (playerObject && entry.playerControllerGameObject == playerObject);
    });
    if (!info || !info->pauseManager || !canvasPanel) return;
    const Ref<Canvas> canvas = canvasPanel->getComponent<Canvas>();
    if (!canvas) return;
    menuPause& pause = *info->pauseManager;
    pause.addNewCanvasToList(canvas);
    // With one player the canvas is recorded but keeps its own settings. With a split screen it
    // gets the same camera, size and mode that `fitCanvases` gives, since it arrived after that
    // pass.
    if (currentNumberOfPlayers < 2) return;
    if (menuPause::canvasInfo* record = pause.getCanvasInfoListByCanvasObject(canvas)) {
        record->mainCanvas->camera = pause.mainCanvasCamera;
        record->mainCanvas->referenceSize = splitReferenceResolution;
        record->mainCanvas->mode = CanvasMode::Camera;
    }
}

void playerCharactersManager::setNewPositionToPlayersOnScene(const List<Ref<Transform>>& positions) {
    for (int index = 0; index < playerList.count(); ++index) {
        const Ref<SceneObject> character = playerList[index].playerControllerGameObject;
        // Positions are matched to players by index. A player with no position, or a null one,
        // stays where it is, so the list may be shorter than the number of players.
        if (!character || !positions.hasIndex(index) || !positions[index]) continue;
        character->transform().setPosition(positions[index]->position());
        character->transform().setRotation(positions[index]->rotation());
    }
}

void playerCharactersManager::toogleUseOnlyKeyboardGamepad(const std::string& name) {
    for (playerInfo& info : playerList) {
        if (info.Name != name) continue;
        info.useOnlyKeyboard = !info.useOnlyKeyboard;
        // The input component's own flag has to change too, because `setPlayerID` reads that one
        // when it works out the shared numbers.
        if (info.playerInput) info.playerInput->useOnlyKeyboard = info.useOnlyKeyboard;
    }
    setPlayerID(true);
}

// Switching control

Ref<SceneObject> playerCharactersManager::controlledCharacter() const {
    return playerList.hasIndex(currentPlayeraInfoActive)
               ? playerList[currentPlayeraInfoActive].playerControllerGameObject
               : nullptr;
}

void playerCharactersManager::inputSetNextCharacterToControl() {
    // With a last change at 10 and a delay of 0.5, requests up to and including 10.5 are ignored.
    // A busy or driving character also blocks the switch, without starting the delay again.
    if (Time::now() <= lastTimeCharacterChange + delayTimeToChangeBetweenCharacters) return;
    if (playerList.hasIndex(currentPlayeraInfoActive)) {
        const Ref<playerController> controller = playerList[currentPlayeraInfoActive].playerControllerManager;
        if (controller && (controller->playerIsBusy() || controller->driving)) return;
    }
    setNextCharacterToControl();
    lastTimeCharacterChange = Time::now();
}

void playerCharactersManager::setNextCharacterToControl() {
    if (playerList.count() < 2) return;
    // The index wraps round: with three players, 2 is followed by 0. The switch itself goes by
    // name, so names in the list have to be unique, as the "Player n" names from the search are.
    currentCharacterToControlIndex = (currentCharacterToControlIndex + 1) % playerList.count();
    setAsCurrentCharacterToControlByName(playerList[currentCharacterToControlIndex].Name);
}

void playerCharactersManager::setAsCurrentCharacterToControlByName(const std::string& name) {
    if (!playerList.hasIndex(currentPlayeraInfoActive)) return;
    // A name that no entry has would hand every character to the AI; it changes nothing instead.
    if (indexOfName(playerList, name) < 0) return;
    previousCharacterInfoActive = currentPlayeraInfoActive;
    const playerInfo& previous = playerList[previousCharacterInfoActive];

    // The new camera receives the old character, view pose and first-person state before the roles
    // change below, while the previous view is still in place. Both characters need a camera
    // manager for this.
    if (playerInfo* chosen = playerList.find([&](const playerInfo& info) { return info.Name == name; });
        chosen && chosen->playerCameraManager && previous.playerCameraManager) {
        const Ref<Camera> previousView = previous.playerCameraManager->getMainCamera();
        chosen->playerCameraManager->setPreviousCharacterControl(
            previous.playerControllerGameObject, previousView ? previousView->transform().position() : Vec3::zero,
            previousView ? previousView->transform().rotation() : Quat::identity,
            previous.playerCameraManager->isFirstPersonActive());
    }

    int chosenIndex = -1;
    // Every entry is visited, since all but the chosen one must end up with the AI. Each input
    // gets ID 1, as one person drives whichever character is active. Entries ahead of the chosen
    // one get their AI event while `currentPlayeraInfoActive` still has the previous index.
    for (int index = 0; index < playerList.count(); ++index) {
        playerInfo& info = playerList[index];
        if (info.mainFriendListManager) info.mainFriendListManager->removeAllFriends();
        if (info.playerInput) info.playerInput->switchPlayerID(1);
        const bool chosen = info.Name == name;
        if (chosen) {
            chosenIndex = index;
            currentPlayeraInfoActive = index;
            if (info.mainSwitchCompanionSystem) info.mainSwitchCompanionSystem->activateEventToSetCharacterAsPlayer();
            info.eventToSetCharacterAsPlayer();
            info.useByAI = false;
            currentCharacterToControlIndex = index;
        } else {
            if (info.mainSwitchCompanionSystem) info.mainSwitchCompanionSystem->activateEventToSetCharacterAsAI();
            info.eventToSetCharacterAsAI();
            info.useByAI = true;
        }
        // Only the chosen character may react to the touch camera and joystick; the others have
        // theirs turned off, or one finger would steer several characters.
        if (info.playerInput && info.playerInput->isUsingTouchControls()) {
            if (chosen && info.pauseManager) info.pauseManager->useTouchControls = true;
            info.playerInput->enableOrDisableTouchCameraControl(chosen);
            info.playerInput->enableOrDisableTouchMovementJoystickForButtons(chosen);
        }
    }

    if (chosenIndex >= 0) {
        const playerInfo& chosen = playerList[chosenIndex];
        // Touch controls need a visible, unlocked cursor, so it is switched on if the change of
        // character left it hidden.
        if (chosen.playerInput && chosen.playerInput->isUsingTouchControls() && !menuPause::isCursorVisible()) {
            menuPause::setCursorVisibleState(true);
            menuPause::setCursorLockState(false);
        }
    }

    // Partners are set in a second pass, when the character under control is settled and all role
    // events have run. An old partner is dropped first; then followers get the controlled
    // character, and the rest are left without one.
    const Ref<SceneObject> controlled = controlledCharacter();
    for (const playerInfo& info : playerList.snapshot()) {
        if (!info.playerControllerGameObject || info.playerControllerGameObject == controlled) continue;
        const Ref<findObjectivesSystem> brain =
            info.playerControllerGameObject->getComponentInChildren<findObjectivesSystem>();
        if (!brain) continue;
        if (brain->partnerFound) brain->removePartner();
        if (info.followMainPlayerOnSwitchCompanion)
            brain->addPlayerAsPartner(controlled);
        else
            brain->removeCurrentPartner();
    }
}

void playerCharactersManager::setAsCurrentCharacterToControlByPlayerGameObject(Ref<SceneObject> character) {
    if (const playerInfo* info =
            playerList.find([&](const playerInfo& entry) { return entry.playerControllerGameObject == character; }))
        setAsCurrentCharacterToControlByName(info->Name);
}

void playerCharactersManager::setAsCurrentCharacterToControlByPlayerTransform(Ref<Transform> character) {
    if (character) setAsCurrentCharacterToControlByPlayerGameObject(character->object());
}

// This swaps whole player groups and hands nobody to the AI: the old group is switched off and the
// next one appears in its place.
void playerCharactersManager::setAsCurrentPlayerActive(const std::string& name) {
    if (!playerList.hasIndex(currentPlayeraInfoActive)) return;
    const playerInfo& current = playerList[currentPlayeraInfoActive];
    const Ref<Transform> pauseTransform =
        current.pauseManager ? Ref<Transform>(current.pauseManager->transform()) : nullptr;
    // Camera and character are put below the pause manager, which lies inside the player's group,
    // so switching the group off takes them along.
    if (current.playerCameraGameObject) current.playerCameraGameObject->transform().setParent(pauseTransform);
    current.playerControllerGameObject->transform().setParent(pauseTransform);
    if (current.playerParentGameObject) current.playerParentGameObject->setActive(false);

    // The pose must be read before the index changes, as it belongs to the outgoing character.
    const Vec3 position = current.playerControllerGameObject->transform().position();
    const Quat rotation = current.playerControllerGameObject->transform().rotation();
    const Quat cameraRotation =
        current.playerCameraGameObject ? current.playerCameraGameObject->transform().rotation() : Quat::identity;

    // A name that no entry has leaves the index alone, and the steps below then switch the same
    // group on again in its old pose.
    for (int index = 0; index < playerList.count(); ++index)
        if (playerList[index].Name == name) currentPlayeraInfoActive = index;

    const playerInfo& next = playerList[currentPlayeraInfoActive];
    next.playerControllerGameObject->transform().setPosition(position);
    next.playerControllerGameObject->transform().setRotation(rotation);
    // The camera takes over only the rotation; its position is not set here.
    if (next.playerCameraGameObject) next.playerCameraGameObject->transform().setRotation(cameraRotation);
    if (next.playerParentGameObject) next.playerParentGameObject->setActive(true);
}

void playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard, int playerID) {
    // This reads the published list, so it sees the players as of the last `publishList`. Where
    // two players share an ID, only the first in the list is handled.
    for (const playerInfo& info : publishedList.snapshot()) {
        if (!info.playerControllerManager || info.playerControllerManager->playerID != playerID) continue;
        if (info.playerInput) info.playerInput->checkPanelsActiveOnGamepadOrKeyboard(checkKeyboard);
        return;
    }
}

void playerCharactersManager::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget,
                                                                 Ref<Transform> placeToShoot) {
    for (const playerInfo& info : playerList.snapshot()) {
        const Ref<playerCamera> camera = info.playerCameraManager;
        if (!camera || !camera->isPlayerLookingAtTarget()) continue;
        const Ref<Transform> target = camera->getCurrentTargetToLook();
        // A lock-on may rest on the target itself, on its aiming point or on one of its weak
        // spots, and each of these counts as dead. Cameras locked on something else keep their
        // target.
        const bool dead =
            target && (target == deadTarget || target == placeToShoot ||
                       (deadTarget && applyDamage::checkIfWeakSpotListContainsTransform(deadTarget->object(), target)));
        if (dead) {
            Log::debug("target found, disabling look at target");
            camera->checkIfPlayerIsLookingAtDeadTarget(false);
            camera->checkEventOnLockOnEnd();
        } else {
            Log::debug("TARGET NOT FOUND");
        }
    }
}

// Scene setup

void playerCharactersManager::setExtraCharacterList() {
    // Rebuilding this from the player list lets `setNumberOfPlayers` count groups that are already
    // in the scene. Three listed players including the main character give two extras, so a
    // request for three makes no copies.
    extraCharacterList.clear();
    for (const playerInfo& info : playerList)
        if (info.playerParentGameObject && info.playerParentGameObject != mainCharacter)
            extraCharacterList.add(info.playerParentGameObject);
}

void playerCharactersManager::getCameraStateListString() {
    cameraStatesListString.clear();
    for (const cameraStates& state : cameraStatesList) cameraStatesListString.add(state.Name);
}

void playerCharactersManager::enableOrDisableSingleCameraState(bool state, bool creatingCharactersOnEditor) {
    List<Ref<Transform>> targets;
    // Every camera gets the same full set of characters. The list is local and ends with this
    // call, so a receiver must not keep the pointer; switching off passes null instead.
    if (state)
        for (const playerInfo& info : playerList)
            if (info.playerControllerGameObject) targets.add(info.playerControllerGameObject->transform());
    for (const playerInfo& info : playerList.snapshot()) {
        if (!info.playerCameraManager) continue;
        info.playerCameraManager->setFollowingMultipleTargetsState(state, creatingCharactersOnEditor);
        info.playerCameraManager->setMultipleTargetsToFollowList(state ? &targets : nullptr,
                                                                 creatingCharactersOnEditor);
    }
    Log::debug("Single Camera State configured as {}", state ? "True" : "False");
}

void playerCharactersManager::enableOrDisableDynamicSplitCameraState(bool state, bool creatingCharactersOnEditor) {
    if (mainDynamicSplitScreenSystem) {
        // The dynamic split works between the first two entries, so with fewer than two players it
        // is turned off whatever `state` says.
        if (playerList.count() >= 2)
            mainDynamicSplitScreenSystem->setDynamicSplitScreenActiveState(
                state, playerList[0].playerControllerGameObject, playerList[1].playerControllerGameObject,
                creatingCharactersOnEditor);
        else
            mainDynamicSplitScreenSystem->setDynamicSplitScreenActiveState(false);
    }
    // The on-screen elements go the opposite way to the split, and they are switched even when no
    // split-screen system is assigned.
    for (const playerInfo& info : playerList.snapshot())
        if (info.pauseManager) info.pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
}

}  // namespace Velmora
