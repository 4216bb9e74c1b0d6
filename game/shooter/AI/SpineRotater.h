#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Keeps an object at a spine bone, rolled by an angle.
class SpineRotater : public engine::Component {
public:
    float angleZ = 0;  ///< Degrees.
    Ref<Transform> spineTransform;
    Ref<Transform> newSpineTransform;  ///< The one that is moved.
    List<Ref<Transform>> pointTransform;
    List<Ref<Transform>> newPointTransform;

protected:
    void onUpdate() override;
};

}  // namespace Brackwater
