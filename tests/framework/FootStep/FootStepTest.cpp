/*
 * Checks how a walker's steps find their ground, choose a sound, leave prints, make noise and
 * follow named states. The fixture builds the world first, then the walker, its two feet and the
 * manager that links them; members depend on earlier ones, so their order matters. Most tests call
 * getSound with a point, the object stepped on and a foot, and look at the returned audio element
 * and the manager's state. Steps are silent in the first second, so tests that need them let that
 * time pass first.
 */
#include "engine/Assets/TerrainData.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Scene/Scene.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/noiseMeshSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using footType = footStepManager::footType;

/// A walker on a concrete floor, with a wooden plank, a metal plank that no ground answers to, and a terrain whose
/// third texture is mud. The grounds: concrete with three sounds in turn, wood with one, mud by texture.
class FootStepTest : public EngineTest {
protected:
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, as with both planks. The
    // floor ends at z = 10 and the planks begin at 18, so no point lies over two grounds.
    Ref<SceneObject> floor = box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Ref<SceneObject> wood = box("Wood", {0, -0.5f, 20}, {4, 1, 4}, "Wood");
    Ref<SceneObject> metal = box("Metal", {0, -0.5f, -20}, {4, 1, 4}, "Metal");
    Ref<SceneObject> ground = makeTerrain();
    // Templates rather than scene objects: the manager makes its prints from them, and their names
    // tell left from right in the tests.
    Ref<SceneObject> leftPrint = SceneObject::createTemplate("Left Print");
    Ref<SceneObject> rightPrint = SceneObject::createTemplate("Right Print");
    // Declared before the feet, which are created as its children, and the feet come before the
    // manager, whose setup reads them. Changing this order would use members that aren't
    // initialised yet.
    SceneObject& walker = SceneObject::create("Walker");
    Ref<footStep> leftFoot = makeFoot("Left Foot", -0.2f, footType::left);
    Ref<footStep> rightFoot = makeFoot("Right Foot", 0.2f, footType::right);
    // The setup function fills in the grounds, feet and prints as part of adding the component, so
    // the manager has them before it starts.
    footStepManager& manager = walker.addComponent<footStepManager>([&](footStepManager& it) {
        it.layer = LayerMask::of(Layers::standard);
        it.footSteps = {layer("Concrete", 3), layer("Wood", 1), layer("Mud", 1)};
        // Mud is recognised by terrain texture instead of by surface name. Index 2 is the third
        // layer in makeTerrain.
        it.footSteps[2].checkSurfaceSystem = false;
        it.footSteps[2].checkTerrain = true;
        it.footSteps[2].terrainTextureIndex = 2;
        it.leftFoot = Ref(leftFoot->object());
        it.rightFoot = Ref(rightFoot->object());
        it.leftFootStep = leftFoot;
        it.rightFootStep = rightFoot;
        it.leftFootCollider = leftFoot->object().getComponent<SphereCollider>();
        // The link runs both ways: the manager switches and configures the feet, and each foot
        // reports its steps to the manager.
        leftFoot->mainFootStepManager = rightFoot->mainFootStepManager = Ref(it);
        it.leftFootPrint = leftPrint;
        it.rightFootPrint = rightPrint;
        it.maxFootPrintDistance = 2;
        it.distanceBetweenPrintsInFisrtPerson = 0.3f;
    });

    // Without a surface name the box gets no surface component at all, which leaves the manager to
    // fall back on its default name.
    static Ref<SceneObject> box(const char* name, Vec3 at, Vec3 size, const char* surface = nullptr) {
        SceneObject& made = SceneObject::create(name);
        made.transform().setPosition(at);
        made.addComponent<BoxCollider>([&](BoxCollider& shape) { shape.setSize(size); });
        if (surface) made.addComponent<footStepSurfaceSystem>().surfaceName = surface;
        return Ref(made);
    }

    // Area positions are relative to the terrain, which stands at x = 40. The mud at (5, 5) is
    // therefore around world (45, 0, 5), and grass covers whatever the two areas leave free. The
    // order of the layers gives the texture indexes.
    static Ref<SceneObject> makeTerrain() {
        SceneObject& terrain = SceneObject::create("Terrain");
        terrain.transform().setPosition({40, 0, 0});
        terrain.addComponent<TerrainCollider>().setData(assetFromText<TerrainData>(R"(
size: [20, 20]
resolution: 20
layers:
  - {name: grass}
  - {name: gravel, areas: [{at: [-5, -5], radius: 2, blend: 0}]}
  - {name: mud, areas: [{at: [5, 5], radius: 3, blend: 0}]}
)"));
        return Ref(terrain);
    }

    // The clips are empty. Tests tell sounds apart by which element is returned, never by what it
    // contains.
    static footStepManager::footStepsLayer layer(const char* name, int sounds) {
        footStepManager::footStepsLayer ground;
        ground.Name = name;
        for (int index = 0; index < sounds; ++index) ground.poolSounds.add(makeShared<AudioClip>());
        return ground;
    }

    // The sphere's lowest point is 0.1 - 0.05 = 0.05 above the walker's origin, so it doesn't
    // touch the floor by itself. Tests call onTriggerEnter when they want a contact, which keeps
    // the number of steps under their control.
    Ref<footStep> makeFoot(const char* name, float side, footType foot) {
        SceneObject& made = SceneObject::create(name, Ref(walker.transform()));
        made.transform().setLocalPosition({side, 0.1f, 0});
        made.addComponent<SphereCollider>([](SphereCollider& shape) {
            shape.setRadius(0.05f);
            shape.setTrigger(true);
        });
        footStep& step = made.addComponent<footStep>();
        step.footSide = foot;
        step.layer = LayerMask::of(Layers::standard);
        return Ref(step);
    }

    /// Past the silent first second.
    static void pastTheStart() { run(1.1s); }

    // Gives the address of the element inside the manager's own list, so a match means the very
    // same ground and sound and not just an equal one.
    Audio::AudioElement* elementOf(int ground, int sound) {
        return &manager.footSteps[ground].poolSoundsAudioElements[sound];
    }
    // Cuts each name at " (" to drop a numbering suffix. A name without one is kept whole, since
    // substr then runs to the end.
    static List<std::string> printNames(Ref<Transform> parent) {
        List<std::string> names;
        for (const Ref<Transform>& child : parent->children())
            names.add(child->object().name().substr(0, child->object().name().find(" (")));
        return names;
    }
};

TEST_F(FootStepTest, StepsPickTheirGroundBySurfaceNameOrTerrainTextureAfterTheFirstSecond) {
    runFrames();
    manager.useFootPrints = true;
    EXPECT_EQ(manager.getSound({0, 0, 0}, floor, footType::left), nullptr) << "the first second is silent";
    pastTheStart();

    // Concrete (no surface name: the default) plays its three sounds in turn, starting with the second.
    for (const int expected : {1, 2, 0, 1}) {
        EXPECT_EQ(manager.getSound({0, 0, 0}, floor, footType::left), elementOf(0, expected));
        EXPECT_EQ(manager.poolSoundIndex, expected);
    }
    // With a single sound, taking turns always comes back to index 0.
    EXPECT_EQ(manager.getSound({0, 0, 20}, wood, footType::left), elementOf(1, 0));
    EXPECT_EQ(manager.getSound({0, 0, -20}, metal, footType::left), nullptr) << "no ground answers to Metal";
    // A failed search resets the index to -1 instead of leaving the last ground in place, so a
    // step on an unknown surface can't pass for the previous one.
    EXPECT_EQ(manager.footStepIndex, -1);
    EXPECT_EQ(manager.getSound({45, 0, 5}, ground, footType::left), elementOf(2, 0)) << "mud texture";
    EXPECT_TRUE(manager.terrainDetected);
    // The point is 10 left of the terrain's centre, outside both areas. Its texture is index 0,
    // which no entry in footSteps asks for.
    EXPECT_EQ(manager.getSound({30, 0, 0}, ground, footType::left), nullptr) << "grass has no ground";
}

TEST_F(FootStepTest, AStateSetsTheFeetsClampedRangeOnceAndAnUnknownNameResetsThemToTheClamps) {
    manager.useFootStepStateList = true;
    manager.useFeetVolumeRangeClamps = true;
    footStepManager::footStepState walking, disabled, running;
    walking.Name = "Walking";
    // The upper end goes beyond the clamps and the lower end lies below them, so that the two ends
    // can be told apart in the checks.
    walking.feetVolumeRange = {0.5f, 2};
    disabled.Name = "Running";
    // Shares its name with the next state but is disabled, so a lookup that stopped at the first
    // matching name would pick the wrong one.
    disabled.stateEnabled = false;
    running.Name = "Running";
    running.feetVolumeRange = {0.9f, 1};
    running.setNewStateAfterDelay = true;
    running.newStateDelay = 0.3f;
    running.newStateName = "Walking";
    manager.footStepStateList = {walking, disabled, running};
    runFrames();
    EXPECT_EQ(leftFoot->volumeRange, Vec2(0.8f, 1.2f)) << "a foot keeps its own range until the first state";

    manager.setFootStepState("Walking");
    // Each end is held down by its own clamp but not raised to it: 2 comes down to 1.2, while 0.5
    // stays although the lower clamp is 0.8.
    EXPECT_EQ(leftFoot->volumeRange, Vec2(0.5f, 1.2f));
    EXPECT_EQ(rightFoot->volumeRange, Vec2(0.5f, 1.2f));
    // Sets a range that no state would give. If choosing the current state again applied it once
    // more, this value would be overwritten.
    leftFoot->setStepVolumeRange({0.1f, 0.2f});
    manager.setFootStepState("Walking");
    EXPECT_EQ(leftFoot->volumeRange, Vec2(0.1f, 0.2f)) << "the current name does nothing";

    // An unknown name leaves the current state's name as it was but still resets both ends to the
    // clamps, 0.8 and 1.2.
    manager.setFootStepState("Sneaking");
    EXPECT_EQ(manager.currentFootStepStateName, "Walking");
    EXPECT_EQ(leftFoot->volumeRange, Vec2(0.8f, 1.2f));

    // The enabled state of the name wins over a disabled one, and hands back after its delay.
    manager.setFootStepState("Running");
    EXPECT_EQ(manager.currentFootStepState, 2);
    EXPECT_TRUE(manager.footStepStateList[2].isCurrentState);
    EXPECT_FALSE(manager.footStepStateList[0].isCurrentState);
    EXPECT_TRUE(manager.isDelayToNewStateActive());
    run(0.4s);
    EXPECT_EQ(manager.currentFootStepStateName, "Walking");
    EXPECT_FALSE(manager.isDelayToNewStateActive());
}

TEST_F(FootStepTest, CentrePrintsAlternateSidesAndPooledPrintsAreNotListed) {
    manager.useFootPrints = true;
    // Slightly above the floor here and exactly on it further down. The print must end up at the
    // same height, 0.013, in both cases.
    walker.transform().setPosition({0, 0.02f, 0});
    runFrames();
    pastTheStart();
    // A centre step names no side, so the manager alternates by itself, beginning with the left.
    for (int step = 0; step < 3; ++step) manager.getSound({0, 0, 0}, floor, footType::center);

    const List<Ref<Transform>>& prints = manager.footPrintsParent->children();
    // Stops the test if the number or order is wrong, because the lines below index into the list.
    ASSERT_EQ(printNames(manager.footPrintsParent), (List<std::string>{"Left Print", "Right Print", "Left Print"}));
    // Each print is moved 0.3 to its side of the walker, the full
    // distanceBetweenPrintsInFisrtPerson, so a pair ends up 0.6 apart.
    EXPECT_NEAR(prints[0]->position().x, -0.3f, 1e-4f);
    EXPECT_NEAR(prints[1]->position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(prints[0]->position().y, 0.013f, 1e-4f);
    EXPECT_NEAR(dot(prints[0]->up(), Vec3::up), 1, 1e-4f) << "flat on the floor";
    EXPECT_TRUE(manager.footPrints.empty()) << "the pool owns its prints";

    // Standing right on the floor, as a walker does, the print still finds it.
    walker.transform().setPosition({0, 0, 0});
    manager.getSound({0, 0, 0}, floor, footType::center);
    const List<Ref<Transform>> after = manager.footPrintsParent->children();
    ASSERT_EQ(after.count(), 4);
    EXPECT_NEAR(after[3]->position().y, 0.013f, 1e-4f);
}

TEST_F(FootStepTest, PrintsOfOurOwnKeepToTheirMaximumAndGoTogetherInTime) {
    manager.useFootPrints = true;
    // Without the pool the manager keeps its prints in footPrints and has to remove them itself,
    // which the maximum and the removal time rely on.
    manager.usePoolingSystemEnabled = false;
    manager.useFootPrintMaxAmount = true;
    manager.footPrintMaxAmount = 2;
    runFrames();
    pastTheStart();
    for (const footType side : {footType::left, footType::right, footType::left})
        manager.getSound({0, 0, 0}, floor, side);
    runFrames();
    // Three prints against a maximum of two: the oldest, the first left one, is gone and the other
    // two keep their order.
    EXPECT_EQ(printNames(manager.footPrintsParent), (List<std::string>{"Right Print", "Left Print"}));
    ASSERT_EQ(manager.footPrints.count(), 2);

    manager.removeFootPrintsInTime = true;
    manager.timeToRemoveFootPrints = 0.2f;
    // Past the 0.2 s limit the whole set goes at once, from the manager's list as well as from the
    // scene.
    run(0.3s);
    EXPECT_TRUE(manager.footPrints.empty());
    EXPECT_TRUE(manager.footPrintsParent->children().empty());
}

TEST_F(FootStepTest, TriggerStepsWaitTheirWalkingOrRunningGap) {
    struct Case {
        bool running;
        std::chrono::milliseconds gap;
        int steps;
    };
    runFrames();
    pastTheStart();
    Collider& floorShape = *floor->getComponent<BoxCollider>();
    // Each gap lies on one side of the foot's waiting time, walking or running. A gap that is too
    // short lets only the first contact count; a longer one lets both count.
    for (const Case c : {Case{false, 200ms, 1}, Case{false, 500ms, 2}, Case{true, 50ms, 1}, Case{true, 150ms, 2}}) {
        leftFoot->running = c.running;
        // Puts the last step far in the past, so the first contact of each case counts whatever
        // the case before it did.
        leftFoot->lastTimeStep = -10;
        const int before = manager.footSteps[0].poolIndex;
        leftFoot->onTriggerEnter(floorShape);
        run(c.gap);
        leftFoot->onTriggerEnter(floorShape);
        // The ground's index moves on by one per step and wraps at three sounds. Going from 2 to 1
        // gives (1 - 2 + 3) % 3 = 2 steps. This works only for fewer than three steps.
        EXPECT_EQ((manager.footSteps[0].poolIndex - before + 3) % 3, c.steps) << c.running << " " << c.gap.count();
        EXPECT_EQ(leftFoot->currentSurface, floor);
    }
    // This call changes the feet's own flag, while enableOrDisableFootSteps further down turns off
    // their colliders and leaves the flag as it was.
    manager.enableOrDisableFootStepsComponents(false);
    EXPECT_FALSE(leftFoot->footStepEnabled);
    // The delay is 0.2 s, so the feet are still off after 0.1 s and on again by 0.3 s.
    manager.enableOrDisableFootStepsWithDelay(true, 0.2f);
    run(0.1s);
    EXPECT_FALSE(rightFoot->footStepEnabled);
    run(0.2s);
    EXPECT_TRUE(rightFoot->footStepEnabled);
    manager.enableOrDisableFootSteps(false);
    EXPECT_FALSE(manager.leftFootCollider->enabled());
    EXPECT_TRUE(leftFoot->footStepEnabled);
}

TEST_F(FootStepTest, ANoisyStateGrowsARingAboveTheStepUntilItReachesTheNoiseRadius) {
    SceneObject& ring = SceneObject::createTemplate("Ring");
    // Starts at no size, so whatever scale is measured later comes from the growth alone.
    ring.transform().setLocalScale(Vec3::zero);
    SceneObject::create("Noise Mesh Manager").addComponent<noiseMeshSystem>().noiseMeshPrefab = Ref(ring);
    footStepManager::footStepState walking;
    walking.Name = "Walking";
    walking.useNoise = true;
    walking.noiseRadius = 2;
    walking.noiseExpandSpeed = 4;
    manager.footStepStateList = {walking};
    manager.useFootStepStateList = true;
    runFrames();
    pastTheStart();
    manager.setFootStepState("Walking");
    manager.getSound({1, 0, 0}, floor, footType::left);

    const Ref<SceneObject> parent = findObject("Noise Mesh Parent");
    ASSERT_TRUE(parent);
    ASSERT_EQ(parent->transform().children().count(), 1);
    const Ref<Transform> made = parent->transform().children()[0];
    // The ring appears one unit above the point of the step, (1, 0, 0).
    EXPECT_EQ(made->position(), Vec3(1, 1, 0));
    // At speed 4 the length of the scale is 4 * 0.25 = 1 by now, or 1 / sqrt(3), about 0.58, on
    // each axis. That lies between the two limits checked here.
    run(0.25s);
    EXPECT_GT(made->localScale().x, 0.5f);
    EXPECT_LT(made->localScale().x, 2);
    run(0.8s);  // Its scale's length, 2 * sqrt(3), is reached at 0.87 s.
    EXPECT_FALSE(made) << "gone at its full size";
}

TEST_F(FootStepTest, StatesGroundsAndFeetAreAuthoredInContent) {
    runFrames();
    // Hides the fixture's walker, just as the manager below hides the fixture's manager, so the
    // checks apply to the objects built from this text.
    const Ref<SceneObject> walker = spawnFromText(R"(
footStepManager:
  typeOfFootStep: raycast
  useFootStepStateList: true
  footStepStateList:
    - {Name: Walking, feetVolumeRange: [0.5, 1], useNoise: true, noiseRadius: 2}
  footSteps:
    - {Name: Gravel, randomPool: true, checkTerrain: true, terrainTextureIndex: 1}
children:
  Toe: {footStep: {footSide: left, waitTimeBetweenWalkSteps: 0.5}}
)");
    footStepManager& manager = *walker->getComponent<footStepManager>();
    EXPECT_EQ(manager.typeOfFootStep, footStepManager::footStepType::raycast);
    ASSERT_EQ(manager.footStepStateList.count(), 1);
    EXPECT_EQ(manager.footStepStateList[0].feetVolumeRange, Vec2(0.5f, 1));
    // Not given in the text, like checkSurfaceSystem, defaultSurfaceName and
    // waitTimeBetwennRunSteps below, so these checks pin the defaults. Content that leaves them
    // out depends on these values.
    EXPECT_EQ(manager.footStepStateList[0].stepInterval, 0.3f);
    EXPECT_TRUE(manager.footSteps[0].checkSurfaceSystem);
    EXPECT_EQ(manager.footSteps[0].terrainTextureIndex, 1);
    EXPECT_EQ(manager.defaultSurfaceName, "Concrete");
    const Ref<footStep> foot = findObject("Toe")->getComponent<footStep>();
    EXPECT_EQ(foot->waitTimeBetweenWalkSteps, 0.5f);
    EXPECT_EQ(foot->waitTimeBetwennRunSteps, 0.1f);
    manager.changeFootStespType(true);
    EXPECT_FALSE(manager.usingAnimator) << "a ray-cast manager never steps by trigger";
}

}  // namespace
}  // namespace Velmora
