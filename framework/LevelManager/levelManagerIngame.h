#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A level's arrival point: a player who comes from another level by this id is placed at its spawn transform.
class levelManagerIngame : public engine::Component {
public:
    int levelManagerID = 0;
    Ref<Transform> spawPlayerPositionTransform;  ///< Where an arriving player is placed.
};

}  // namespace Velmora
