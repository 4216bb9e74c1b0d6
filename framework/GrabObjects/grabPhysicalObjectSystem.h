#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// An object that a character picks up and carries in its hands.
class grabPhysicalObjectSystem : public engine::Component {
public:
    Ref<SceneObject> character;  ///< Who carries it.
    Ref<Transform> characterBody;  ///< The root of that character's body.
    Ref<SceneObject> objectToGrabParent;  ///< What it hangs from while held.

    void setCharacter(Ref<SceneObject> newCharacter) { character = newCharacter; }
    void setCharacterBody(Ref<Transform> newCharacterBody) { characterBody = newCharacterBody; }
    void setObjectToGrabParent(Ref<SceneObject> newParent) { objectToGrabParent = newParent; }

    // Declared ahead by a caller; its owner builds it.
    /// Has the carrying grabber send projectiles back on contact; nothing when not carried.
    void activateReturnProjectilesOnContact();
};

}  // namespace Velmora
