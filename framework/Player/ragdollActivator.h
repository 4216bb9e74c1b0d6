#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Death, ragdoll, push and get-up of a character.
class ragdollActivator : public engine::Component {
public:
    void pushCharacter(Vec3 direction);
};

}  // namespace Velmora
