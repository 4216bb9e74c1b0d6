/*
 * Cuts limbs off a zombie, by direct calls, by zones and by mouse clicks, and checks what follows
 * in the manager, on the bones and in the scene. Each test gets a fresh zombie, and the state of a
 * cut builds up within the test, so the order of the cuts matters.
 */
#include "engine/Animation/Animator.h"
#include "engine/Input/InputFeed.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Rendering/Camera.h"
#include "game/shooter/AI/Dismemberment/dismemberZone.h"
#include "game/shooter/AI/Dismemberment/dismembermentManager.h"
#include "game/shooter/AI/Dismemberment/limbDM.h"
#include "tests/game/shooter/AI/GearTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class DismembermentTest : public GearTest {
protected:
    // Initialised after the GearTest constructor has entered the scene, and before manager, which
    // reads it: keep this order.
    ZombieBehaviour& zombie = npc("zombie", 1);
    dismembermentManager& manager = *zombie.tethrig->getComponent<dismembermentManager>();

    limbDM& limb(PuppetPart part) const { return *zombie.tethrig->body(part)->getComponent<limbDM>(); }

    static int countShown(std::string_view name) {
        const auto isNamed = [&](Ref<Transform> found) { return found->object().name() == name; };
        return static_cast<int>(std::ranges::count_if(findComponents<Transform>(), isNamed));
    }
};

TEST_F(DismembermentTest, AThighTakesTheWholeLegAndLeavesOneStump) {
    limb(PuppetPart::LeftUpperLeg).dismemberMe();
    // The repeated cut must add no second stump.
    limb(PuppetPart::LeftUpperLeg).dismemberMe();
    run(0.5s);

    for (const Ref<Transform> bone : {manager.LThigh, manager.LCalf, manager.LFoot})
        EXPECT_EQ(bone->localScale(), Vec3::zero);
    EXPECT_EQ(manager.RCalf->localScale(), Vec3::one);
    // Only the thigh was cut, yet the lower leg's collider goes with it.
    EXPECT_FALSE(limb(PuppetPart::LeftLowerLeg).getComponent<Collider>()->enabled());
    EXPECT_EQ(countShown("legStump"), 1);
    EXPECT_TRUE(limb(PuppetPart::LeftUpperLeg).transform().find("legStump"));
    EXPECT_EQ(countShown("gibs"), 2);
    EXPECT_EQ(manager.anim->layerWeight(1), 1);
    EXPECT_EQ(manager.anim->layerWeight(2), 0);
    EXPECT_FALSE(manager.IsLethalLoss);

    EXPECT_FALSE(zombie.Balance()->isStanding());
    run(3s);
    EXPECT_EQ(countShown("gibs"), 0);
    EXPECT_TRUE(runUntil([&] { return zombie.Balance()->isStanding(); }));
}

TEST_F(DismembermentTest, LosingBothLowerLegsIsLethal) {
    limb(PuppetPart::LeftLowerLeg).dismemberMe();
    // An arm and one leg together are not lethal; the second leg below makes the loss so.
    limb(PuppetPart::RightUpperArm).dismemberMe();
    EXPECT_FALSE(manager.IsLethalLoss);
    limb(PuppetPart::RightLowerLeg).dismemberMe();
    EXPECT_TRUE(manager.IsLethalLoss);
    EXPECT_EQ(manager.anim->layerWeight(2), 1);
}

TEST_F(DismembermentTest, AFlowThatWentBackToThePoolIsNotTakenFromItsNextLimb) {
    limb(PuppetPart::LeftUpperLeg).dismemberMe();
    limb(PuppetPart::RightLowerLeg).dismemberMe();
    // This calf went with its thigh and was not cut itself. Releasing its effect must leave the
    // stumps of the other two limbs shown.
    limb(PuppetPart::LeftLowerLeg).ReleaseBloodFlowingEffect();
    EXPECT_EQ(countShown("legStump"), 2);
}

TEST_F(DismembermentTest, WithoutAPoolTheGibsAreMadeAndDestroyed) {
    limb(PuppetPart::Head).Construct(nullptr);
    limb(PuppetPart::Head).dismemberMe();
    EXPECT_TRUE(manager.IsLethalLoss);
    EXPECT_EQ(countShown("gibs"), 1);
    EXPECT_EQ(countShown("neckStump"), 0);
    run(3.1s);
    // Inactive objects are searched too, so gibs that were merely hidden would fail here.
    EXPECT_FALSE(findObject("gibs", Inactive::Include));
}

TEST_F(DismembermentTest, AZoneCutsOnEntryOrAllTheTimeAndSparesTriggers) {
    const Ref<Collider> head = limb(PuppetPart::Head).getComponent<Collider>();
    // The corner is taken off because placeText adds it again. The zone's centre lies 0.2 m above
    // the head's, so its radius of 0.2 reaches down to the middle of the head.
    const Vec3 crown = head->bounds().center + Vec3::up * 0.2f - corner;
    const auto zone = [&](std::string_view fields) -> Ref<SceneObject> {
        return placeText(fmt::format("SphereCollider: {{trigger: true, radius: 0.2}}\ndismemberZone: {}", fields),
                         crown);
    };

    head->setTrigger(true);
    const Ref<SceneObject> brief = zone("{everyFrame: true, destroy: true, destroyAfter: 0.2}");
    run(0.3s);
    EXPECT_FALSE(manager.HeadGone);
    EXPECT_FALSE(brief);

    head->setTrigger(false);
    // The zone already overlaps the head while disabled, so enabling it later brings no new entry,
    // and only everyFrame makes it cut.
    const Ref<SceneObject> late = zone("{enabled: false}");
    run(0.1s);
    late->getComponent<dismemberZone>()->setEnabled(true);
    run(0.1s);
    EXPECT_FALSE(manager.HeadGone);
    late->getComponent<dismemberZone>()->everyFrame = true;
    run(0.1s);
    EXPECT_TRUE(manager.HeadGone);
}

TEST_F(DismembermentTest, AClickCutsUpTo150MetresAway) {
    place("game/hazards/voodooDoll.yaml", {5, 0, 0});
    // Leaves the camera placed next as the only one of these two with the MainCamera tag.
    Camera::main()->object().setTag("Untagged");
    const Ref<Camera> camera = placeText("{tag: MainCamera, Camera: }").getComponent<Camera>();
    const auto clickFrom = [&](float metres) {
        const Vec3 head = limb(PuppetPart::Head).getComponent<Collider>()->bounds().center;
        camera->transform().setPosition(head - Vec3::forward * metres);
        InputFeed::tap(Key::MouseLeft);
        runFrames(3);
    };
    // The far click comes first, since a cut head stays cut. Distances run to the head's centre,
    // and its surface is a little nearer, so 152 leaves a margin beyond 150.
    clickFrom(152);
    EXPECT_FALSE(manager.HeadGone);
    clickFrom(149);
    EXPECT_TRUE(manager.HeadGone);
}

}  // namespace
