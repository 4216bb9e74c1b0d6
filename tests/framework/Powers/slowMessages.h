#pragma once

#include "engine/Scene/Scene.h"

namespace Velmora::testing {

/// Writes down the slowing messages that reach it, in order.
class slowMessages : public engine::Component {
public:
    List<std::string> heard;

    void setReducedVelocity(float factor) { heard.add(fmt::format("reduced {}", factor)); }
    void setNormalVelocity() { heard.add("normal"); }
    void setCanMoveAIState(bool state) { heard.add(fmt::format("can move {}", state)); }
    void setOverrideAnimationSpeedActiveState(bool state) { heard.add(fmt::format("override {}", state)); }
};

}  // namespace Velmora::testing
