#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The experience and stat rewards that an object gives.
class objectExperienceSystem : public engine::Component {
public:
    /// One stat reward.
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;  ///< An amount to add; otherwise a switch set to `newBoolState`.
        float statExtraValue = 0;
        bool useRandomRange = false;
        Vec2 randomRange;  ///< Least and most, both included.
        bool newBoolState = false;
    };

    /// Gives the character the experience and stat rewards.
    void sendExperienceToPlayer(Ref<SceneObject> character);
};

}  // namespace Velmora
