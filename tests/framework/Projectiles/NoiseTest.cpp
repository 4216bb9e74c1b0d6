/*
 * Checks how noises are drawn as growing rings, and how noise sources ask for them. A collision, a
 * start-up noise or a named state calls on the ring manager, which spawns a copy of the ring
 * template under a common parent and removes it at full size. The tests read the spawned rings
 * back from that parent, in the order they were added. Ring size is measured as the length of the
 * scale vector, so a ring of radius r is complete at r * sqrt(3). The last test loads reactions
 * and named noises from text.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Projectiles/customNoiseSystem.h"
#include "framework/Projectiles/noiseMeshSystem.h"
#include "framework/Projectiles/noiseReactionData.h"
#include "framework/Projectiles/noiseSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A ring manager whose rings start at no size, and a crate that makes noise.
class NoiseTest : public EngineTest {
protected:
    // This must stay declared before the manager below, whose initializer takes a reference to it.
    // The zero scale makes a ring's size equal to what it has grown, so sizes and speeds can be
    // compared directly.
    SceneObject& ring = []() -> SceneObject& {
        SceneObject& made = SceneObject::createTemplate("Ring");
        made.transform().setLocalScale(Vec3::zero);
        return made;
    }();
    noiseMeshSystem& rings =
        SceneObject::create("Noise Mesh Manager").addComponent<noiseMeshSystem>([&](noiseMeshSystem& it) {
            it.noiseMeshPrefab = Ref(ring);
        });
    SceneObject& crate = SceneObject::create("Crate");
    SceneObject& wall = []() -> SceneObject& {
        SceneObject& made = SceneObject::create("Wall");
        made.addComponent<BoxCollider>();
        return made;
    }();

    // The parent may not exist before the first ring, and then the list is empty. The result is a
    // snapshot: call again after frames have run, but keep the references to see which rings have
    // gone.
    List<Ref<Transform>> shownRings() const {
        const Ref<SceneObject> parent = findObject("Noise Mesh Parent");
        return parent ? parent->transform().children() : List<Ref<Transform>>{};
    }
    Collision hitAt(float speed) const {
        Collision hit;
        hit.collider = wall.getComponent<BoxCollider>();
        // The velocity lies along one axis, so its length is exactly the given speed.
        hit.relativeVelocity = {speed, 0, 0};
        return hit;
    }
};

TEST_F(NoiseTest, ACollisionsSpeedWidensThatNoiseOnlyWithinItsCap) {
    noiseSystem& noise = crate.addComponent<noiseSystem>([](noiseSystem& it) {
        it.useNoise = it.usedOnRigidbody = it.useRigidbodyCollisionSpeed = true;
        it.noiseRadius = 1;
        it.noiseExpandSpeed = 1;
        it.maxCollisionSpeedValue = 4;
    });
    runFrames();
    // A speed of 10 is cut to the cap of 4, which also serves as extra radius: 1 + 4 = 5 for this
    // noise.
    noise.onCollisionEnter(hitAt(10));
    EXPECT_EQ(noise.collisionSpeed, 4);
    EXPECT_EQ(noise.impactObject, Ref(wall));
    EXPECT_EQ(noise.extraNoiseRadiusValue, 0) << "for that noise only";
    // The second noise uses the plain settings, radius 1 and speed 1. It shows that the
    // collision's extra did not stick.
    noise.activateNoise();
    ASSERT_EQ(shownRings().count(), 2);
    const Ref<Transform> loud = shownRings()[0], quiet = shownRings()[1];
    EXPECT_EQ(loud->position(), Vec3(0, 0.3f, 0));
    runFrames();
    // Growth speed 1 + 2 * 4 against 1.
    EXPECT_NEAR(loud->localScale().length() / quiet->localScale().length(), 9, 1e-3f);
    // The loud ring needs 8.66 / 9, just under a second. The quiet one needs 1.73 s at speed 1, so
    // it is still growing.
    run(1s);
    EXPECT_FALSE(loud) << "its length, 5 * sqrt(3), reached at 9 a second";
    EXPECT_TRUE(quiet);
}

TEST_F(NoiseTest, ARingOfNoSizeGoesAtItsFirstFrameAndAnyRingNeedsSpeedToGrow) {
    runFrames();
    // The arguments are radius, position and growth speed. The first ring has nothing to grow to
    // and goes at once although it has speed. The second has a goal but no speed, so it stays at
    // zero scale.
    rings.addNoiseMesh(0, Vec3::zero, 5);
    rings.addNoiseMesh(1, Vec3::zero, 0);
    runFrames(2);
    ASSERT_EQ(shownRings().count(), 1);
    EXPECT_EQ(shownRings()[0]->localScale(), Vec3::zero);
    // Switching the manager off stops new rings and leaves those already shown alone, so the count
    // stays at 1.
    rings.noiseMeshesEnabled = false;
    rings.addNoiseMesh(1, Vec3::zero, 1);
    EXPECT_EQ(shownRings().count(), 1);
}

TEST_F(NoiseTest, ARingLiesOnTheGroundBelowItsNoiseAndFadesAsItGrows) {
    // The rim is added to the template before any ring is spawned, so the copies carry it. It
    // serves as the visible child that is moved to the floor and faded.
    SceneObject::create("Rim", Ref(ring.transform())).addComponent<LineRenderer>();
    SceneObject& floor = SceneObject::create("Floor");
    floor.addComponent<BoxCollider>();
    // The floor sits at x = 10 with its centre half a unit below zero, which puts its top at
    // height 0 under both noises.
    floor.transform().setPosition({10, -0.5f, 0});
    rings.groundLayer = LayerMask::all;
    runFrames();
    rings.addNoiseMesh(4, {10, 1, 0}, 1);
    // Same place, but 4 up instead of 1. The search for ground does not reach that far down, so
    // this picture stays at the height of its noise.
    rings.addNoiseMesh(4, {10, 4, 0}, 1);
    runFrames();
    ASSERT_EQ(shownRings().count(), 2);
    const Ref<Transform> low = shownRings()[0], high = shownRings()[1];
    EXPECT_EQ(low->position(), Vec3(10, 1, 0)) << "the ring itself stays where the noise was";
    EXPECT_NEAR(low->children()[0]->position().y, rings.groundLift, 1e-4f) << "its picture is on the floor";
    EXPECT_NEAR(high->children()[0]->position().y, 4, 1e-4f) << "the floor is out of reach";
    const Ref<LineRenderer> rim = low->object().getComponentInChildren<LineRenderer>();
    const float early = rim->tint.a;
    // At speed 1 the ring gains 2 of 6.93 in two seconds, a loss of about 0.29 in opacity, which
    // clears the 0.25 asked for. Opacity is one minus the share of the final size reached.
    run(2s);
    EXPECT_LT(rim->tint.a, early - 0.25f) << "two of its 6.9 units of growth";
    EXPECT_NEAR(rim->tint.a, 1 - low->localScale().length() / (Vec3::one * 4).length(), 1e-4f);
}

TEST_F(NoiseTest, ANoiseForOneUseFallsSilentUntilSwitchedOnAgain) {
    noiseSystem& noise = crate.addComponent<noiseSystem>([](noiseSystem& it) {
        it.useNoise = it.enableOnlyUsedByPlayer = it.activateNoiseAtStart = true;
        it.noiseRadius = 1;
    });
    runFrames();
    EXPECT_EQ(shownRings().count(), 1) << "the noise at start";
    // The noise made at start uses up the single use by switching the source off, so the external
    // call that follows adds no ring.
    EXPECT_FALSE(noise.useNoise);
    noise.activateNoiseExternally();
    EXPECT_EQ(shownRings().count(), 1);
    // Only this explicit call arms the source again. The ring count then goes from 1 to 2, as the
    // first ring is still growing.
    noise.setUseNoiseState(true);
    noise.activateNoiseExternally();
    EXPECT_EQ(shownRings().count(), 2);
}

TEST_F(NoiseTest, ANamedStateFiresEachEnabledEntryOfItsNameFromTheOrigin) {
    SceneObject& origin = SceneObject::create("Origin");
    origin.transform().setPosition({3, 0, 0});
    customNoiseSystem& noises = crate.addComponent<customNoiseSystem>();
    customNoiseSystem::noiseStateInfo bang;
    bang.Name = "Bang";
    bang.useNoise = bang.useNoiseEvent = true;
    bang.noiseRadius = 2;
    customNoiseSystem::noiseStateInfo off = bang;
    off.stateEnabled = false;
    // Entries with the same name are allowed. Two enabled ones surround a disabled one, so the
    // search must neither stop at the first match nor at the disabled entry.
    noises.noiseStateInfoList = {bang, off, bang};
    noises.noiseOriginTransform = Ref(origin.transform());
    int events = 0;
    // The listeners go on the entries inside the list, since the list holds copies and the local
    // entry is not the one that fires.
    const Connection first = noises.noiseStateInfoList[0].noiseEvent.connect([&] { ++events; });
    const Connection second = noises.noiseStateInfoList[2].noiseEvent.connect([&] { ++events; });
    runFrames();

    noises.setNoiseState("Whisper");
    EXPECT_EQ(events, 0);
    // An unknown name fires nothing and leaves the index at -1. After a match it holds the last
    // entry fired, here 2.
    EXPECT_EQ(noises.currentNoiseState, -1);
    noises.setNoiseState("Bang");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(noises.currentNoiseState, 2);
    ASSERT_EQ(shownRings().count(), 2);
    // The ring starts above the origin object at x = 3, not at the crate that carries the
    // component.
    EXPECT_EQ(shownRings()[0]->position(), Vec3(3, 1, 0));
}

TEST_F(NoiseTest, WithoutARingManagerANamedNoiseStillFiresItsEventOnce) {
    // The manager goes before the noise component is added, so the component has no chance to find
    // it. The missing ring must neither swallow the event nor repeat it.
    destroy(Ref(rings.object()));
    customNoiseSystem& noises = crate.addComponent<customNoiseSystem>();
    customNoiseSystem::noiseStateInfo bang;
    bang.Name = "Bang";
    bang.useNoise = bang.useNoiseEvent = true;
    noises.noiseStateInfoList = {bang};
    int events = 0;
    const Connection heard = noises.noiseStateInfoList[0].noiseEvent.connect([&] { ++events; });
    runFrames();
    noises.setNoiseState("Bang");
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(noises.noiseMeshManagerFound);
}

TEST_F(NoiseTest, ReactionsAndNamedNoisesAreAuthoredInContent) {
    const Shared<noiseReactionData> reactions = assetFromText<noiseReactionData>(R"(
noiseReactionInfoList:
  - {Name: Shot, ID: 3, runAwayFromNoiseOrigin: true, useMaxNoiseDistance: true, maxNoiseDistance: 30}
  - {Name: Step, ID: 1, useRemoteEventOnNoise: true, remoteEventOnNoise: Look Around}
)");
    ASSERT_EQ(reactions->noiseReactionInfoList.count(), 2);
    // The text leaves this field out, so the check covers its default: a reaction is enabled
    // unless the content says otherwise.
    EXPECT_TRUE(reactions->noiseReactionInfoList[0].noiseReactionEnabled);
    EXPECT_EQ(reactions->noiseReactionInfoList[0].maxNoiseDistance, 30);
    EXPECT_EQ(reactions->noiseReactionInfoList[1].remoteEventOnNoise, "Look Around");

    const Ref<SceneObject> alarm = spawnFromText(R"(
customNoiseSystem:
  noiseStateInfoList:
    - {Name: Alarm, useNoise: true, noiseRadius: 3, noiseExpandSpeed: 2}
)");
    runFrames();
    // The alarm entry does not state that it is enabled either, yet it makes a ring.
    alarm->getComponent<customNoiseSystem>()->setNoiseState("Alarm");
    EXPECT_EQ(shownRings().count(), 1);
}

}  // namespace
}  // namespace Velmora
