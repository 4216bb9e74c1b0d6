#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's registry of player characters. Entry 0 is the main player, whom the rest of the framework asks for.
class playerCharactersManager : public engine::Component {
public:
    /// One registered character.
    struct playerInfo {
        std::string Name;
        Ref<SceneObject> playerControllerGameObject;  ///< The character object that carries the controller.
        Ref<playerCamera> playerCameraManager;
    };

    List<playerInfo> playerList;

    void updateCanvasValuesByPlayer(Ref<SceneObject> playerObject, Ref<SceneObject> pauseManagerObject,
                                    Ref<SceneObject> canvasPanel);
    /// Every player whose camera is locked on to the dead target, its aim point or one of its weak spots lets go.
    void checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot);
    /// Shows the panels of keyboard (true) or gamepad controls for that controller.
    static void checkPanelsActiveOnGamepadOrKeyboard(bool usingKeyboard, int controllerNumber);
};

}  // namespace Velmora
