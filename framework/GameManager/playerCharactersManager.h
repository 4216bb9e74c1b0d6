#pragma once

#include "framework/Framework.h"

namespace Velmora {

class menuPause;

/// The scene's registry of player characters. Entry 0 is the main player, whom the rest of the framework asks for.
class playerCharactersManager : public engine::Component {
public:
    /// One registered character.
    struct playerInfo {
        std::string Name;
        Ref<SceneObject> playerControllerGameObject;  ///< The character object that carries the controller.
        Ref<playerCamera> playerCameraManager;
        Ref<playerController> playerControllerManager;
        Ref<playerInputManager> playerInput;
        Ref<menuPause> pauseManager;
        bool useOnlyKeyboard = false;  ///< Played with keyboard only, which leaves it out of the pad numbers.
    };

    List<playerInfo> playerList;

    /// Searches the scene for players when the list is empty or an entry has lost its character.
    void checkPlayerElementsOnScene();
    /// Null past the end of the list.
    Ref<menuPause> getPauseManagerFromPlayerByIndex(int index) const;

    void updateCanvasValuesByPlayer(Ref<SceneObject> playerObject, Ref<SceneObject> pauseManagerObject,
                                    Ref<SceneObject> canvasPanel);
    /// Shows the panels of keyboard (true) or gamepad controls for that controller.
    static void checkPanelsActiveOnGamepadOrKeyboard(bool usingKeyboard, int controllerNumber);
};

}  // namespace Velmora
