/*
 * Turns the flags set by the limbs into shrunken bones, a changed gait and the mark of a lethal
 * loss. `doIt` may be repeated: it works from the whole state, and each gait step is taken once.
 */
#include "game/shooter/AI/Dismemberment/dismembermentManager.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr int oneLeggedLayer = 1;
constexpr int leglessLayer = 2;

}  // namespace

void dismembermentManager::doIt() {
    shrinkLostBones();
    if (HeadGone) IsLethalLoss = true;
    // The lower legs alone decide the gait; a lost thigh counts only if a calf is flagged too.
    if (LCalfGone || RCalfGone) changeGait();
}

void dismembermentManager::shrinkLostBones() {
    const std::pair<Ref<Transform>, bool> bones[] = {
        {LThigh, LThighGone},     {LCalf, LCalfGone}, {LFoot, LFootGone},         {RThigh, RThighGone},
        {RCalf, RCalfGone},       {RFoot, RFootGone}, {Head, HeadGone},           {LUpperArm, LUpperArmGone},
        {LForearm, LForearmGone}, {LHand, LHandGone}, {RUpperArm, RUpperArmGone}, {RForearm, RForearmGone},
        {RHand, RHandGone},
    };
    for (const auto& [bone, gone] : bones)
        if (gone && bone) bone->setLocalScale(goneScale);
}

void dismembermentManager::changeGait() {
    if (!oneLegged) {
        oneLegged = true;
        anim->setLayerWeight(oneLeggedLayer, 1);
    }
    // Not an else branch: when both calves go before one call, both layers are raised in it.
    if (LCalfGone && RCalfGone && !noLegs) {
        noLegs = true;
        anim->setLayerWeight(leglessLayer, 1);
        IsLethalLoss = true;
    }
}

}  // namespace Brackwater
