#pragma once

#include "framework/Framework.h"

namespace Velmora {
class playerCharactersManager;
}

namespace Velmora::Player {

/// Registers a character made at run time with the scene's player registry, before its first frame.
class AddPlayerSpawned : public engine::Component {
public:
    Ref<playerCharactersManager> _playerCharactersManager;

    /// Registers the object, or this component's own when none is given.
    void AddNewPlayerSpawned(Ref<SceneObject> player = nullptr);

protected:
    void onStart() override;
};

}  // namespace Velmora::Player
