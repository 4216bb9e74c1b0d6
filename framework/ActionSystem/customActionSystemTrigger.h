#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Starts or stops one of a character's custom actions by name when the character enters or leaves a trigger zone
/// that calls it, optionally only when the character faces the right way.
class customActionSystemTrigger : public engine::Component {
public:
    bool activateActionOnEnter = false;
    bool activateActionOnExit = false;
    std::string actionToActivateName;  ///< A custom action of the character.
    bool stopActionActive = false;  ///< Stops the named action instead of starting it.
    bool useMinAngleToActivateAction = false;
    float minAngleToActivateAction = 0;  ///< Degrees.
    bool checkOppositeAngle = false;
    Ref<Transform> actionSystemDirectionTransform;  ///< Its own transform when left unset.
    bool setCustomActionSystemTransform = false;
    Ref<Transform> customActionSystemTransform;  ///< Handed to the custom action as its place.

    void setPlayerOnEnter(Ref<SceneObject> currentPlayer);
    void setPlayerOnExit(Ref<SceneObject> currentPlayer);
    void activateCustomAction(Ref<SceneObject> currentPlayer);
    /// Whether the character faces along this trigger's direction closely enough.
    bool checkActionCondition(Ref<Transform> characterTransform);
};

}  // namespace Velmora
