#pragma once

#include "game/Game.h"

namespace engine {
class Puppet;
}

namespace Brackwater {

/// Knows which bones an NPC has lost: it shrinks them away, and switches the animation to hopping and then crawling.
class dismembermentManager : public engine::Component {
public:
    Ref<engine::Puppet> tethrig;
    Ref<engine::Animator> anim;

    // The bones of the model. The hands may be left out.
    Ref<Transform> LThigh, LCalf, LFoot;
    Ref<Transform> RThigh, RCalf, RFoot;
    Ref<Transform> Head;
    Ref<Transform> LUpperArm, LForearm, LHand;
    Ref<Transform> RUpperArm, RForearm, RHand;

    // Set by the limbs, and never cleared.
    bool LThighGone = false, LCalfGone = false, LFootGone = false;
    bool RThighGone = false, RCalfGone = false, RFootGone = false;
    bool HeadGone = false;
    bool LUpperArmGone = false, LForearmGone = false, LHandGone = false;
    bool RUpperArmGone = false, RForearmGone = false, RHandGone = false;

    bool IsLethalLoss = false;  ///< The head or both lower legs are gone.
    Vec3 goneScale;  ///< Given to a lost bone.
    bool oneLegged = false;
    bool noLegs = false;

    /// Applies the losses so far.
    void doIt();

private:
    void shrinkLostBones();
    void changeGait();
};

}  // namespace Brackwater
