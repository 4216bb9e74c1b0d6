#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A character's experience, levels and skill points.
class playerExperienceSystem : public engine::Component {
public:
    /// When experience is on, adds the amount times the whole current multiplier, and levels up as configured.
    void getExperienceAmount(int amount, Ref<Transform> source, bool useTransformAsExpTextPosition,
                             const std::string& extraText);
    void getSkillPoints(int amount);
    /// Starts a temporary multiplier again, for the duration in seconds.
    void setExperienceMultiplier(float multiplier, float duration);
};

}  // namespace Velmora
