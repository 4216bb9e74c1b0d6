#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// One ability of a character: a power, a throw, a dash. Its helpers (inventory check, firing, HUD message) sit in
/// its children.
class abilityInfo : public engine::Component {
public:
    std::string Name;  ///< Every lookup by name compares it exactly.
};

}  // namespace Velmora
