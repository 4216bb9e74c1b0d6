#pragma once

#include "framework/Framework.h"

namespace Velmora {

class dynamicSplitScreenSystem;
class friendListManager;
class menuPause;
class saveGameSystem;
class switchCompanionSystem;

/// The scene's registry of player characters. It finds every player-driven character, keeps one entry with its main
/// components for each, and keeps the main player at entry 0, which is whom the rest of the framework asks for. It
/// numbers the players for input, lays out split-screen cameras and canvases, passes the save system's calls to every
/// player, and switches which character the human controls while authored callbacks hand the others to AI.
class playerCharactersManager : public engine::Component {
public:
    /// One registered character.
    struct playerInfo {
        std::string Name;  ///< "Player " and its place counted from 1, when a search built it.
        Ref<SceneObject> playerParentGameObject;  ///< The character's top object, the parent of its pause manager.
        Ref<SceneObject> playerControllerGameObject;  ///< The character object that carries the controller.
        Ref<SceneObject> playerCameraGameObject;  ///< Its camera rig.
        Ref<playerController> playerControllerManager;
        Ref<playerCamera> playerCameraManager;
        Ref<playerInputManager> playerInput;
        Ref<menuPause> pauseManager;
        Ref<playerComponentsManager> mainPlayerComponentsManager;
        Ref<friendListManager> mainFriendListManager;
        Ref<switchCompanionSystem> mainSwitchCompanionSystem;
        Ref<saveGameSystem> mainSaveGameSystem;
        bool useByAI = false;  ///< Handed to AI just now.
        bool showEventSettings = false;
        CallbackList<> eventToSetCharacterAsAI;
        CallbackList<> eventToSetCharacterAsPlayer;
        bool useOnlyKeyboard = false;  ///< Played with keys alone, which leaves it out of the pad numbers.
        bool followMainPlayerOnSwitchCompanion = true;  ///< Follows the controlled character while not controlled.
    };

    /// The viewport of one player's cameras, in parts of the screen.
    struct cameraInfo {
        float newX = 0;
        float newY = 0;
        float newW = 1;
        float newH = 1;
    };

    /// A layout of the screen for a number of players.
    struct cameraStates {
        std::string Name;
        int numberfOfPlayers = 1;
        List<cameraInfo> cameraInfoList;
    };

    bool searchPlayersAtStart = false;
    int currentNumberOfPlayers = 1;
    Ref<SceneObject> mainCharacter;  ///< The first player, from whom extra local players are copied.
    List<playerInfo> playerList;
    std::string cameraStateNameToUse = "1 Player";
    List<cameraStates> cameraStatesList;
    List<Ref<SceneObject>> extraCharacterList;
    Vec3 newPlayerPositionOffset;  ///< Added for each further player.
    Vec2 regularReferenceResolution{1280, 720};  ///< Canvas size below two players.
    Vec2 splitReferenceResolution{2560, 1440};  ///< Canvas size from two players on.
    Vec3 currentCharacterPosition;
    List<Ref<SceneObject>> auxPlayerList;
    /// The entries under human control just now and before; indices into `playerList`, -1 for none.
    int currentPlayeraInfoActive = -1;
    int previousCharacterInfoActive = -1;
    bool setCurrentCharacterToControlAndAIAtStart = false;
    std::string currentCharacterToControlName = "Player 1";
    float delayTimeToChangeBetweenCharacters = 1;  ///< Seconds between two switches by input.
    int currentCharacterToControlIndex = 0;
    float lastTimeCharacterChange = 0;
    bool characterToControlAtStartConfigured = false;
    List<std::string> cameraStatesListString;
    bool configureLocalMultiplayerCharactersOnAwake = false;
    int numberOfPlayersOnAwake = 1;
    std::string cameraStateNameOnAwake;
    Ref<dynamicSplitScreenSystem> mainDynamicSplitScreenSystem;
    Ref<SceneObject> extraPlayerPrefab;  ///< Template of an extra player.
    Ref<Transform> initialMultiplayerSpawnPosition;

    /// The list of the registry made last, for class-wide lookups by player number; empty until one is made.
    static List<playerInfo>& playerListValue();
    static int playerListCount();

    // Lookups; each is unset while the list is empty.
    Ref<playerController> getMainPlayerController() const;
    Ref<SceneObject> getMainPlayerGameObject() const;
    Ref<playerCamera> getMainPlayerCamera() const;
    Ref<engine::Camera> getMainPlayerCameraComponent() const;
    Ref<Transform> getMainPlayerCameraTransform() const;
    Ref<Transform> getMainPlayerTransform() const;
    int getPlayerListCount() const { return playerList.count(); }
    /// Unset past the end of the list.
    Ref<menuPause> getPauseManagerFromPlayerByIndex(int index) const;

    bool isCharacterInList(Ref<SceneObject> character) const;
    bool anyCharacterDead() const;
    /// The first layout of exactly that name, or null. The pointer lasts until the list changes.
    cameraStates* getCameraStateByName(const std::string& name);

    // The save system's calls, passed to every player.
    void checkGameInfoToLoad(int saveNumber, const std::string& folder, const std::string& suffix);
    void checkComponentsToInitialize();
    void saveGameInfoFromEditor(int saveNumber, const std::string& infoTypeName, const std::string& suffix);
    void saveGameWhenReturningHomeMenu();

    /// Pauses or resumes the menu of every player under human control.
    void setCharactersManagerPauseState(bool state);

    // Players.
    /// Searches the scene for players when the list is empty or an entry has lost its character.
    void checkPlayerElementsOnScene();
    /// A spawned player that starts announces itself.
    void addNewPlayerSpawned(Ref<SceneObject> player);
    void updatePlayersInfoOnTheLevel();
    /// Copies the main character or removes copies until there are `currentNumberOfPlayers`.
    void setNumberOfPlayers(bool creatingCharactersOnEditor);
    void addExtraPlayerOnSceneForMultiplayer(int count);
    void setCameraConfiguration(bool creatingCharactersOnEditor);
    void updateHUD(bool creatingCharactersOnEditor);
    void setPlayerID(bool creatingCharactersOnEditor);
    void assignMapSystem(bool creatingCharactersOnEditor);
    void updateCanvasValuesByPlayer(Ref<SceneObject> playerObject, Ref<SceneObject> pauseManagerObject,
                                    Ref<SceneObject> canvasPanel);
    void setNewPositionToPlayersOnScene(const List<Ref<Transform>>& positions);
    void toogleUseOnlyKeyboardGamepad(const std::string& name);

    // Switching the character under control.
    void inputSetNextCharacterToControl();
    void setNextCharacterToControl();
    void setAsCurrentCharacterToControlByName(const std::string& name);
    void setAsCurrentCharacterToControlByPlayerGameObject(Ref<SceneObject> character);
    void setAsCurrentCharacterToControlByPlayerTransform(Ref<Transform> character);
    /// Swaps the named character in for the current one, at its place.
    void setAsCurrentPlayerActive(const std::string& name);

    /// Shows the panels of keyboard (true) or gamepad controls for that player number.
    static void checkPanelsActiveOnGamepadOrKeyboard(bool checkKeyboard, int playerID);

    /// Ends a camera's lock on a target that died, or on one of its weak spots.
    void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);

    // Scene setup.
    void setExtraCharacterList();
    void getCameraStateListString();
    void enableOrDisableSingleCameraState(bool state, bool creatingCharactersOnEditor);
    void enableOrDisableDynamicSplitCameraState(bool state, bool creatingCharactersOnEditor);
    void updateComponent() {}

    /// Before the game manager, so that the save systems see every player.
    int executionOrder() const override { return -10; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void searchPlayersOnTheLevel(bool creatingNewPlayers, bool creatingCharactersOnEditor);
    void publishList();
    Routine chooseCharacterToControlAtStart();
    Ref<SceneObject> controlledCharacter() const;
};

}  // namespace Velmora
