#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The animation-driven actions of a character.
class playerActionSystem : public engine::Component {
public:
    /// While custom actions are enabled and not paused, plays the one of that name (compared in lower case).
    void activateCustomAction(const std::string& actionName);
};

}  // namespace Velmora
