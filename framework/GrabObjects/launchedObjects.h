#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Marks a thrown object: what it hits while it flies is hit in the name of the character that threw it.
class launchedObjects : public engine::Component {
public:
    Ref<SceneObject> currentPlayer;  ///< The character that threw the object.

    void setCurrentPlayer(Ref<SceneObject> player) { currentPlayer = player; }
};

}  // namespace Velmora
