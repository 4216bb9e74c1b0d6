#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"

namespace Velmora {

/// A cable that a character rides hanging from its hands.
class zipline : public engine::Component {
public:
    /// A hand or a foot of the rider and where it is pinned.
    struct IKGoalsZiplinePositions {
        std::string Name;
        engine::IkGoal limb = engine::IkGoal::RightHand;
        Ref<Transform> position;
    };
    /// An elbow or a knee of the rider and where it points.
    struct IKHintsZiplinePositions {
        std::string Name;
        engine::IkHint limb = engine::IkHint::RightElbow;
        Ref<Transform> position;
    };
    /// Where the rider's hands, feet and body go.
    struct IKZiplineInfo {
        List<IKGoalsZiplinePositions> IKGoals;
        List<IKHintsZiplinePositions> IKHints;
        Ref<Transform> bodyPosition;  ///< The rider's body is held here.
    };
};

}  // namespace Velmora
