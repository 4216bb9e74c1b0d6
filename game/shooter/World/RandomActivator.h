#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Shows one of its objects, picked when it starts, and hides the others.
class RandomActivator : public engine::Component {
public:
    List<Ref<SceneObject>> gameObjects;

protected:
    void onStart() override;
};

}  // namespace Brackwater
