/*
 * Tests the gravity gun from the grab to the release: the spring that holds a body, the beam drawn
 * to it, and the discovery of kinds still unknown. Grabs are made by pointing the camera straight
 * down and calling the gun's click methods, with frames in between for the joint to appear or go.
 * Whatever the gun changes on a body or an NPC must be undone however the hold ends. The last
 * tests cover the dialog that announces a discovery.
 */
#include "game/ConstructObjects/GravityGun.h"

#include "engine/Input/InputFeed.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SpringJoint.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Ui/Label.h"
#include "game/ConstructObjects/OpenConstructPrefabDialogPanel.h"
#include "game/ConstructObjects/UICreatePrefabCount.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "tests/game/ConstructObjects/WorkshopTest.h"

using namespace engine;
using namespace Quillmark;

namespace {

class GravityGunTest : public WorkshopTest {
protected:
    static GravityGun& gun() { return the<GravityGun>(); }
    static void grabAt(float x, float z) {
        lookDownAt(x, z);
        gun().OnClick();
        runFrames(2);
    }
    static void letGo() {
        gun().OffClick();
        runFrames(2);
    }
};

// At one half the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = 8 * 3/8 = 3, y = 3 and z = 1.
// Values outside 0 to 1 are clamped to the ends. Two segments give three points, the last of which
// is replaced by the end passed in.
TEST(BezierCurveTest, RunsFromItsFirstPointToItsLast) {
    const BezierCurve curve({Vec3(0, 0, 0), Vec3(8, 0, 0), Vec3(0, 8, 0), Vec3(0, 0, 8)});
    EXPECT_EQ(curve.GetSegment(-1), curve.StartPosition());
    EXPECT_EQ(curve.GetSegment(0.5f), Vec3(3, 3, 1));
    EXPECT_EQ(curve.GetSegment(2), curve.EndPosition());
    EXPECT_EQ(curve.GetSegments(2, Vec3::one), (List<Vec3>{Vec3::zero, {3, 3, 1}, Vec3::one}));
}

// The camera looks down from above, so reeling in lifts the crate, and moving the view by 4 m
// drags it along. The spring lets it lag and swing, hence the wide tolerance.
TEST_F(GravityGunTest, DragsABodyAlongAndReelsItIn) {
    const Ref<SceneObject> held = place(crate, Vec3::zero);
    grabAt(0, 0);
    InputFeed::scroll({0, -6});
    lookDownAt(4, 0);
    run(3s);
    EXPECT_NEAR(held->transform().position().x, 4, 0.6f);
    EXPECT_GT(held->transform().position().y, 1.5f);
    const List<Vec3> beam = gun().getComponentInChildren<LineRenderer>()->points;
    ASSERT_EQ(beam.count(), 16);
    EXPECT_TRUE(isNear(beam.front(), gun().startTransform->position()));
    // The beam ends where the ray met the crate, on its top at (0, 1, 0) in its own space, and
    // moves with it.
    EXPECT_TRUE(isNear(beam.back(), held->transform().pointToWorld({0, 1, 0}), 0.05f));

    letGo();
    run(2s);
    EXPECT_LT(held->transform().position().y, 1.1f);
    EXPECT_FALSE(findComponent<SpringJoint>());
    EXPECT_FALSE(gun().pointFinishVisual->object().isActiveInHierarchy());
}

TEST_F(GravityGunTest, EveryBodyGetsItsOwnDragBack) {
    Rigidbody& body = *place(crate, Vec3::zero)->getComponent<Rigidbody>();
    // Values unlike each other and unlikely as defaults, so that a reset to some standard drag
    // would show.
    body.drag = 0.7f;
    body.angularDrag = 1.3f;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"grabbed", [] { grabAt(0, 0), letGo(); }},
        {"swept over",
         [&] {
             // The click meets bare ground first; the body is caught when the view passes over it
             // with the trigger still held.
             grabAt(5, 5);
             lookDownAt(0, 0);
             EXPECT_EQ(findComponent<SpringJoint>()->connectedBody(), Ref(body));
             letGo();
         }},
        {"put away", [] { grabAt(0, 0), gun().object().setActive(false); }},
    };
    // The order matters: the last way leaves the gun inactive, so no grab could follow it.
    for (const auto& [name, way] : ways) {
        way();
        EXPECT_EQ(body.drag, 0.7f) << name;
        EXPECT_EQ(body.angularDrag, 1.3f) << name;
    }
}

// The ray starts at the camera, 10 m up, and the gun is at 5, so the crate at 7 is met first but
// has to be skipped. It is kinematic so that it stays there and does not fall past the gun.
TEST_F(GravityGunTest, TakesNothingBetweenTheCameraAndTheMuzzle) {
    // The camera stands behind the player: a crate beside it, under the crosshair, lies behind the gun.
    gun().transform().setPosition({0, 5, 0});
    const Ref<SceneObject> behind = place(crate, {0, 7, 0});
    behind->getComponent<Rigidbody>()->setKinematic(true);
    const Ref<SceneObject> ahead = place(crate, Vec3::zero);
    grabAt(0, 0);
    EXPECT_EQ(findComponent<SpringJoint>()->connectedBody(), ahead->getComponent<Rigidbody>());
    letGo();
}

// Both kinds are registered as held, but only the dummy loses its tethering and hangs limp. After
// the release both must have it.
TEST_F(GravityGunTest, HoldsAnNpcLimpButNotTheBigMutant) {
    for (const auto& [kind, grabbable] : {std::pair{"dummy", true}, {"bigMutant", false}}) {
        const Ref<SceneObject> root =
            SceneContext::current()->instantiate(loadTemplate(fmt::format("game/npcs/{}.yaml", kind)));
        const Ref<ZombieBehaviour> npc = root->getComponentInChildren<ZombieBehaviour>();
        // Limits the ray to the puppet's layer, so that it meets the parts of the body and nothing
        // else of the NPC.
        gun().layerMask = LayerMask::of(root->transform().find("Body/Puppet")->object().layer());
        grabAt(0, 0);
        run(0.5s);
        EXPECT_EQ(GravityGun::GravityZombieBehaviour(), npc) << kind;
        EXPECT_EQ(npc->IsActiveTethrig(), !grabbable) << kind;
        letGo();
        EXPECT_TRUE(npc->IsActiveTethrig()) << kind;
        destroy(root);
    }
}

// The joint's body disappears in the middle of the hold, and both the running frames and the later
// release have to cope with that.
TEST_F(GravityGunTest, SurvivesTheEndOfWhatItHolds) {
    const Ref<SceneObject> held = place(crate, Vec3::zero);
    grabAt(0, 0);
    destroy(held);
    run(0.2s);
    letGo();
    EXPECT_FALSE(findComponent<SpringJoint>());
}

// The second radio is still frozen when its turn comes: a discovery does not free others by
// itself, each is freed by its own grab. Only the first adds to the record and the log. The radio
// is third in a group starting at 20, hence id 22, and the counter shows one of five kinds with
// cards.
TEST_F(GravityGunTest, DiscoversAKindOnceAndFreesEveryOneOfIt) {
    const Ref<SceneObject> radios[] = {place(radio, Vec3::zero), place(radio, {5, 0, 0})};
    for (const Ref<SceneObject> found : radios) {
        EXPECT_TRUE(found->getComponent<Rigidbody>()->isKinematic());
        EXPECT_TRUE(found->getComponent<ObjectHealth>()->IsImmortality());
        EXPECT_EQ(found->getComponent<CombatUnit>()->type(), CombatUnitType::Invisible);
        grabAt(found->transform().position().x, 0);
        letGo();
        EXPECT_FALSE(found->getComponent<Rigidbody>()->isKinematic());
        EXPECT_FALSE(found->getComponent<ObjectHealth>()->IsImmortality());
        EXPECT_EQ(found->getComponent<CombatUnit>()->type(), CombatUnitType::Radio);
        EXPECT_FALSE(found->getComponent<OpenConstructPrefab>());
        EXPECT_FALSE(isHologram(*found));
    }
    EXPECT_EQ(record().openIDCreatePrefabs, List<int>{radio});
    EXPECT_EQ(timesLogged("id ========== 22"), 1);
    EXPECT_EQ(the<UICreatePrefabCount>().countText->text, "1/5");
    EXPECT_EQ(gun().ocpDialogPanel->dialogText->text, "You can spawn a \nRadio!");
}

// Freeing the body does not depend on the dialog, but recording the kind does.
TEST_F(GravityGunTest, WithoutADialogItFreesButDoesNotRecord) {
    const Ref<SceneObject> found = place(crate, Vec3::zero);
    gun().ocpDialogPanel = nullptr;
    grabAt(0, 0);
    EXPECT_FALSE(found->getComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(record().openIDCreatePrefabs.empty());
}

// However far the earlier dialog has come, the next one must stand at its home place in full size
// after 2.9 s and be gone after 4.1 s. An animation left running from the one before would move,
// shrink or hide it too early.
TEST_F(GravityGunTest, ADialogThatFollowsAnotherGetsItsPlaceAndItsFullTime) {
    OpenConstructPrefabDialogPanel& dialog = *gun().ocpDialogPanel;
    dialog.SetAction([] {});
    run(1s);
    const Vec3 home = dialog.transform().position();
    // While the one before is rising, standing, flying off and landing.
    for (const auto gap : {0.2s, 2.0s, 3.1s, 3.5s}) {
        dialog.SetAction([] {});
        run(gap);
        dialog.SetAction([] {});
        run(2.9s);
        EXPECT_TRUE(isNear(dialog.transform().position(), home)) << gap.count();
        EXPECT_TRUE(isNear(dialog.transform().localScale(), Vec3::one)) << gap.count();
        run(1.2s);
        EXPECT_FALSE(dialog.object().isActiveInHierarchy()) << gap.count();
    }
}

}  // namespace
