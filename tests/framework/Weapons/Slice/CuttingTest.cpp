/*
 * Checks the cutting of plain objects from the mesh cutter up to a blade that touches things:
 * closed pieces, settings handed on to them, forces, damage and the blade's own timing. The
 * fixture supplies a flat blade at y = 1 that is already switched on, and tests bring objects to
 * it by real movement or by reporting the contact by hand. Time matters throughout, since surfaces
 * and blades both refuse a cut too soon after the last one, so tests let the clock run before and
 * between cuts.
 */
#include "engine/Assets/MeshCut.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "framework/Weapons/Slice/sliceObject.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "tests/framework/Weapons/Slice/sliceRange.h"

namespace Velmora::testing {
namespace {

using namespace engine;

// The blade fills y from 0.95 to 1.05, and a crate is a cube of 1 m. One centred at 1.2 reaches
// from 0.7 to 1.7 and is cut 0.2 m below its middle, into pieces of 0.3 m and 0.7 m.
class CuttingTest : public SliceRange {
protected:
    /// A blade on its own layer at (0, 1, 0), flat, whose trigger has just been switched on.
    sliceObject& blade() {
        SceneObject& object = SceneObject::create("Blade");
        object.setLayer(cutterLayer);
        object.transform().setPosition({0, 1, 0});
        // Kinematic, so the blade hangs in place while its trigger meets moving bodies.
        object.addComponent<Rigidbody>().setKinematic(true);
        sliceObject& cutter = object.addComponent<sliceObject>();
        // Two boxes of the same shape take turns: while the blade is on, the trigger is enabled
        // and this solid one is not; switched off, it is the other way round.
        cutter.mainCollider = Ref(object.addComponent<BoxCollider>([](BoxCollider& box) {
            box.setSize({2, 0.1f, 2});
        }));
        cutter.triggerCollider = Ref(object.addComponent<BoxCollider>([](BoxCollider& box) {
            box.setSize({2, 0.1f, 2});
            box.setTrigger(true);
        }));
        cutter.targetToDamageLayer = targets;
        cutter.cutPositionTransform = Ref(object.transform());
        cutter.cutDirectionTransform = Ref(object.transform());
        cutter.defaultSliceMaterial = cutFace;
        // Comes last, because both colliders must be assigned before their states can be
        // exchanged.
        cutter.setSliceActiveState(true);
        return cutter;
    }

    /// Past the first 0.3 s of the game, before which no surface that never gave pieces can be cut.
    static void settle() { run(std::chrono::milliseconds(500)); }

    /// Touches the blade with the object as its trigger would.
    static void touch(sliceObject& cutter, SceneObject& object) {
        cutter.checkObjectDetected(object.getComponent<Collider>());
    }

    /// A column of two bones, 2 m tall, skinned on a tube of `sides` by `rings`.
    static SceneObject& limb(int sides, int rings) {
        SceneObject& object = SceneObject::create("Limb");
        // The upper bone stays at the origin and the lower sits 1 m above it, so the names run
        // against the heights here. The bind poses in the mesh below undo just these positions.
        Transform& upper = SceneObject::create("Upper", object.transform()).transform();
        Transform& lower = SceneObject::create("Lower", upper).transform();
        lower.setLocalPosition({0, 1, 0});
        SkinnedMeshRenderer& renderer = object.addComponent<SkinnedMeshRenderer>();
        // The lower bone takes over from half a metre up to a metre and a half.
        renderer.mesh = skinnedTube(sides, rings, [](float height) { return std::clamp(height - 0.5f, 0.0f, 1.0f); },
                                    {Affine{}, Affine::from({0, -1, 0}, Quat{})});
        renderer.bones = {Ref<Transform>(upper), Ref<Transform>(lower)};
        return object;
    }
};

// Calls the cutter directly on a plain mesh, a sphere with a slanted plane and a skinned limb. The
// pieces come back with ordinary mesh renderers, for the skinned limb as well.
TEST_F(CuttingTest, TheMeshCutterCutsABoxAConvexPropAndASkinnedLimbIntoTwoClosedPieces) {
    SceneObject& box = crate("Box", {0, 1, 0});
    SceneObject& ball = SceneObject::create("Ball");
    ball.transform().setPosition({3, 1, 0});
    ball.addComponent<MeshRenderer>().setMesh(Mesh::primitive(Primitive::Sphere));
    SceneObject& arm = limb(12, 8);

    // The volume is that of the whole object before the cut, which the two pieces must add up to.
    struct Case {
        SceneObject* object;
        Vec3 point;
        Vec3 normal;
        float volume;
    };
    const Case cases[] = {
        {&box, {0, 1.2f, 0}, Vec3::up, 1},
        {&ball, {3.1f, 1, 0}, Vec3(1, 1, 0).normalized(), enclosedVolume(*Mesh::primitive(Primitive::Sphere))},
        {&arm, {0, 1.5f, 0}, Vec3::up, enclosedVolume(*arm.getComponent<SkinnedMeshRenderer>()->bakeMesh())},
    };
    for (const Case& cut : cases) {
        SCOPED_TRACE(cut.object->name());
        bool sliced = false;
        Ref<SceneObject> front;
        Ref<SceneObject> behind;
        sliceSystemUtils::sliceObject(cut.point, Ref(*cut.object), cut.normal, cutFace, sliced, front, behind);
        ASSERT_TRUE(sliced);
        const Shared<Mesh> frontMesh = front->getComponent<MeshRenderer>()->mesh();
        const Shared<Mesh> behindMesh = behind->getComponent<MeshRenderer>()->mesh();
        // Capped: the two closed halves hold the whole volume, and the cut faces take the cut-face material.
        EXPECT_NEAR(enclosedVolume(*frontMesh) + enclosedVolume(*behindMesh), cut.volume, 1e-3f);
        // The sum alone would also hold if the front piece were empty and the other one whole.
        EXPECT_GT(enclosedVolume(*frontMesh), 0.01f * cut.volume);
        EXPECT_EQ(front->getComponent<MeshRenderer>()->materials.back(), cutFace);
        EXPECT_FALSE(front->getComponent<Collider>());  // Its caller gives it one.
        // The cutter leaves the original as it is; removing it is up to the caller.
        EXPECT_TRUE(cut.object->active());
    }

    // A plane that misses cuts nothing.
    bool sliced = true;
    Ref<SceneObject> front;
    Ref<SceneObject> behind;
    // The plane lies at y = 5 and the box ends at 1.5. The flag goes in as true, so the call has
    // to write false itself and not merely leave it untouched.
    sliceSystemUtils::sliceObject({0, 5, 0}, Ref(box), Vec3::up, cutFace, sliced, front, behind);
    EXPECT_FALSE(sliced);
    EXPECT_FALSE(front || behind);
}

// Covers readiness, which depends on the time since the last cut and on the cuts left, and the
// copying of settings from a surface to a piece.
TEST_F(CuttingTest, ASurfaceIsReadyAfterItsDelayWhileCutsAreLeftAndHandsItsSettingsToAPiece) {
    runFrames(1);
    surfaceToSlice& surface = *crate("Crate", {}).getComponent<surfaceToSlice>();
    EXPECT_TRUE(surface.sliceCanBeActivated(0));
    surface.useLimitedNumberOfCuts = true;
    // With the limit in use and no cuts left, the surface is not ready even when no delay is asked
    // for.
    surface.limitedNumberOfCuts = 0;
    EXPECT_FALSE(surface.sliceCanBeActivated(0));
    surface.limitedNumberOfCuts = 2;
    surface.crossSectionMaterial = cutFace;
    surface.setNewTagOnCut = true;
    surface.newTagOnCut = "Piece";
    surface.useBoxCollider = true;
    surface.customForceAmount = 7;

    surfaceToSlice& piece = crate("Piece", {}, false).addComponent<surfaceToSlice>();
    // The copy also counts and stamps: the piece gets one cut fewer, 2 becoming 1, and both
    // surfaces take the present time as their last cut. That is what keeps a fresh piece from
    // being cut again at once.
    surface.copySurfaceInfo(Ref(piece));
    EXPECT_EQ(piece.limitedNumberOfCuts, 1);
    EXPECT_TRUE(piece.useLimitedNumberOfCuts);
    EXPECT_EQ(piece.crossSectionMaterial, cutFace);
    EXPECT_EQ(piece.newTagOnCut, "Piece");
    EXPECT_TRUE(piece.useBoxCollider);
    EXPECT_EQ(piece.customForceAmount, 7);
    EXPECT_EQ(piece.lastTimeSliced, Time::now());
    EXPECT_EQ(surface.lastTimeSliced, Time::now());
    EXPECT_FALSE(piece.sliceCanBeActivated(0.3f));
    run(std::chrono::milliseconds(400));
    EXPECT_TRUE(piece.sliceCanBeActivated(0.3f));
}

// The one test that follows a blade through its whole memory: a real contact, the pieces it then
// ignores, the pause after a cut, a second cut once allowed, and forgetting when switched off.
TEST_F(CuttingTest, ABladeCutsWhatEntersItsTriggerIntoTwoPiecesThatFallAndRemembersThem) {
    sliceObject& cutter = blade();
    // Keeps the blade on after its first cut, as the later steps need it active.
    cutter.disableSliceAfterFirstCutEnabled = false;
    settle();
    // Starts at z = 3, well outside a trigger that ends at z = 1, so the cut can come only from
    // the move below.
    SceneObject& box = crate("Pillar", {0, 1.2f, 3});
    box.setTag("Wood");
    surfaceToSlice& surface = *box.getComponent<surfaceToSlice>();
    surface.setNewLayerOnCut = true;
    surface.newLayerOnCut = "Ignore Raycast";
    const Ref<SceneObject> pillar(box);
    // Into the trigger.
    box.getComponent<Rigidbody>()->moveTo({0, 1.2f, 0});
    // Leaves time for the move, the trigger's contact and the destruction of the pillar.
    runFrames(3);

    EXPECT_FALSE(pillar);  // Destroyed.
    ASSERT_EQ(cutter.objectsDetected.count(), 2);
    for (const Ref<SceneObject>& piece : cutter.objectsDetected) {
        EXPECT_TRUE(piece->getComponent<Rigidbody>());
        const Ref<MeshCollider> hull = piece->getComponent<MeshCollider>();
        ASSERT_TRUE(hull);
        EXPECT_TRUE(hull->isConvex());
        EXPECT_TRUE(piece->getComponent<surfaceToSlice>());
        // The layer is the one named on the surface. No new tag was set there, so the tag is the
        // pillar's own.
        EXPECT_EQ(piece->layer(), Layers::ignoreRaycast);
        EXPECT_EQ(piece->tag(), "Wood");
    }
    // The cut surface went with the pillar; its pieces carry its time of the cut.
    EXPECT_EQ(cutter.lastTimeSlice, cutter.objectsDetected.front()->getComponent<surfaceToSlice>()->lastTimeSliced);

    // Held where they were cut.
    for (const Ref<SceneObject>& piece : cutter.objectsDetected) piece->getComponent<Rigidbody>()->setKinematic(true);
    // The pieces are not cut again by this blade, and a new contact within 0.4 s of the cut does nothing at all.
    cutter.checkObjectDetected(cutter.objectsDetected.front()->getComponent<Collider>());
    // Stands right in the blade and is able to be cut and hurt, so the pause alone explains why
    // neither happens.
    SceneObject& late = crate("Late", {0, 1, 0});
    late.addComponent<cutTarget>();
    cutter.activateDamageOnSlice = true;
    run(std::chrono::milliseconds(300));
    touch(cutter, late);
    EXPECT_EQ(cutter.objectsDetected.count(), 2);
    EXPECT_TRUE(late.active());
    EXPECT_EQ(late.getComponent<cutTarget>()->hitsTaken, 0);

    // Switched off, it forgets them: a later contact may cut them again, as it may with ignoreObjectsAlreadySlice.
    cutter.ignoreObjectsAlreadySlice = true;
    // Brings the time since the cut to about 0.5 s, past the blade's 0.4 s.
    run(std::chrono::milliseconds(200));
    const Ref<SceneObject> top = cutter.objectsDetected.front();
    cutter.transform().setPosition({0, 1.3f, 0});  // Through the upper piece.
    // The blade works from stored values, so after it was moved they must be refreshed; the plane
    // would otherwise still be the one at y = 1.
    cutter.setCurrentCutTransformValues();
    // The pieces' layer lies outside the blade's: straight to the processing.
    cutter.processObject(top, top->getComponent<Collider>(), cutter.currentCutPosition);
    EXPECT_FALSE(top->active());
    // The new pieces are added to the list and the one they came from is not taken out: 2 + 2 = 4.
    EXPECT_EQ(cutter.objectsDetected.count(), 4);
    cutter.setSliceActiveState(false);
    EXPECT_TRUE(cutter.objectsDetected.empty());
    EXPECT_FALSE(cutter.triggerCollider->enabled());
}

// With activateRigidbodiesOnNewObjects off and a crate that has no body, one piece stays put and
// the other gets a body and the push, as when the loose end of a fixed shelf drops.
TEST_F(CuttingTest, WithoutBodiesOnlyTheFartherPieceFallsAndIsPushed) {
    sliceObject& cutter = blade();
    cutter.activateRigidbodiesOnNewObjects = false;
    cutter.forceToApplyToCutPart = 5;
    cutter.forceRadius = 10;
    settle();
    // Cut 0.2 m below its middle: the lower piece's centre lies farther from the crate's.
    SceneObject& box = crate("Shelf", {0, 1.2f, 0}, true, false);
    touch(cutter, box);
    // The upper piece has its centre at 1.35, which is 0.15 from the crate's 1.2; the lower has
    // its centre at 0.85, which is 0.35 away. The lower is therefore the one to fall.
    ASSERT_EQ(cutter.objectsDetected.count(), 2);
    const Ref<SceneObject> upper = cutter.objectsDetected[0];
    const Ref<SceneObject> lower = cutter.objectsDetected[1];
    ASSERT_GT(upper->getComponent<Renderer>()->bounds().center.y, lower->getComponent<Renderer>()->bounds().center.y);
    EXPECT_FALSE(upper->getComponent<Rigidbody>());
    ASSERT_TRUE(lower->getComponent<Rigidbody>());
    // Read in the frame of the cut, before a physics step turns the impulse into speed.
    EXPECT_GT(lower->getComponent<Rigidbody>()->pendingImpulse(Time::physicsStep()).length(), 0);
    EXPECT_TRUE(upper->getComponent<Collider>());
    runFrames(20);
    EXPECT_LT(lower->getComponent<Renderer>()->bounds().center.y, 0.7f);
    EXPECT_NEAR(upper->getComponent<Renderer>()->bounds().center.y, 1.35f, 1e-3f);
}

TEST_F(CuttingTest, PiecesKeepTheVelocityOfAMovingCrateOnlyWhenTheBladeSaysSo) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeping the last speed" : "not keeping it");
        sliceObject& cutter = blade();
        cutter.updateLastObjectSpeed = keep;
        settle();
        SceneObject& box = crate("Drifting", {0, 1.2f, 0});
        box.getComponent<Rigidbody>()->setVelocity({1, 0, 0});
        const Ref<SceneObject> drifting(box);
        runFrames(1);
        // The crate starts in the blade's trigger, whose contact may already have cut it.
        if (drifting) touch(cutter, *drifting);
        // Holds whichever way the crate was cut, by the trigger or by hand; a second cut would
        // make the count larger than two.
        ASSERT_EQ(cutter.objectsDetected.count(), 2);
        for (const Ref<SceneObject>& piece : cutter.objectsDetected)
            EXPECT_NEAR(piece->getComponent<Rigidbody>()->velocity().x, keep ? 1 : 0, 1e-3f);
        // Goes through a copy, so the blade's own list may change while the pieces are destroyed.
        for (const Ref<SceneObject>& piece : List<Ref<SceneObject>>(cutter.objectsDetected)) destroyNow(piece);
        destroyNow(Ref(cutter.object()));
    }
}

// A surface that is missing or not ready lets both damage and force through. A disabled one stops
// the force, and stops the damage too when it is told to ignore it.
TEST_F(CuttingTest, WhatCannotBeCutIsHurtAndPushedByTheSurfaceTable) {
    struct Case {
        const char* name;
        bool surface;
        bool enabled;
        bool ignoreDamage;
        bool ready;
        int hits;
        bool pushed;
    };
    const Case cases[] = {
        {"no surface", false, true, false, true, 1, true},
        {"not ready", true, true, false, false, 1, true},
        {"disabled", true, false, false, true, 1, false},
        {"disabled, ignoring damage", true, false, true, true, 0, false},
    };
    settle();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        sliceObject& cutter = blade();
        cutter.activateDamageOnSlice = true;
        cutter.damageAmountToApplyOnSlice = 5;
        cutter.applyForcesOnObjectsDetected = true;
        cutter.addForceMultiplier = 3;
        SceneObject& box = crate(test.name, {0, 1.2f, 0}, test.surface);
        cutTarget& target = box.addComponent<cutTarget>();
        if (const Ref<surfaceToSlice> surface = box.getComponent<surfaceToSlice>()) {
            surface->cutSurfaceEnabled = test.enabled;
            surface->ignoreRegularDamageIfCutSurfaceNotEnabled = test.ignoreDamage;
            // Makes the surface not ready without waiting on the clock: the limit is put to use
            // and no cuts are given to it.
            surface->useLimitedNumberOfCuts = !test.ready;
        }
        touch(cutter, box);
        EXPECT_TRUE(box.active());
        EXPECT_TRUE(cutter.objectsDetected.empty());
        EXPECT_EQ(target.hitsTaken, test.hits);
        // Along the blade's right axis, times the mass.
        const Vec3 impulse = box.getComponent<Rigidbody>()->pendingImpulse(Time::physicsStep());
        // The stream adds the measured impulse to the message, since a failed comparison of two
        // truth values would not show it.
        EXPECT_EQ(impulse.x > 0, test.pushed) << impulse.x;
        destroyNow(Ref(cutter.object()));
        destroyNow(Ref(box));
    }
}

// Covers when a blade reacts: not to a foreign layer, not while off, and no longer once the
// countdown that its first contact starts has ended.
TEST_F(CuttingTest, TheBladeSkipsOtherLayersAndContactsWhileOffAndSwitchesItselfOffAfterItsFirstContact) {
    sliceObject& cutter = blade();
    cutter.disableTimeAfterCollision = 0.5f;
    settle();
    SceneObject& other = crate("Other layer", {0, 1.2f, 0});
    other.setLayer(cutterLayer);
    touch(cutter, other);
    EXPECT_TRUE(other.active());
    // The foreign layer's contact must not start the switch-off either, so the colliders are still
    // in their cutting state.
    EXPECT_FALSE(cutter.mainCollider->enabled());
    EXPECT_TRUE(cutter.triggerCollider->enabled());
    destroyNow(Ref(other));
    runFrames(1);

    // A real contact starts the switch-off: 0.5 s, then its own 0.5 s.
    SceneObject& box = crate("Crate", {0, 1.2f, 3});
    box.getComponent<Rigidbody>()->moveTo({0, 1.2f, 0});
    runFrames(3);
    EXPECT_EQ(cutter.objectsDetected.count(), 2);
    // The two delays add up to 1 s. After 0.8 s the blade must still be on, and after 1.1 s it
    // must be off, with its colliders swapped back and its list empty.
    run(std::chrono::milliseconds(800));
    EXPECT_TRUE(cutter.sliceActive);
    run(std::chrono::milliseconds(300));
    EXPECT_FALSE(cutter.sliceActive);
    EXPECT_TRUE(cutter.mainCollider->enabled());
    EXPECT_FALSE(cutter.triggerCollider->enabled());
    EXPECT_TRUE(cutter.objectsDetected.empty());

    // Off, a contact does nothing.
    SceneObject& idle = crate("Idle", {0, 1.2f, 0});
    // The crate overlaps the blade for half a second, long enough for a contact to be reported if
    // the trigger were still enabled.
    run(std::chrono::milliseconds(500));
    EXPECT_TRUE(idle.active());
}

// A living character is killed first and cut afterwards, in a routine that runs on over frames.
// The second pass uses a character that survives the kill, to show that the routine gives up and
// does not start over.
TEST_F(CuttingTest, ALivingCharacterIsKilledAtTheEndOfTheFrameAndItsBodyPartCutOnlyOnceItIsDead) {
    for (const bool killTakes : {true, false}) {
        SCOPED_TRACE(killTakes ? "the kill takes" : "the kill does not take");
        sliceObject& cutter = blade();
        settle();
        cutter.triggerCollider->setEnabled(false);  // Touched once, by hand.
        cutTarget& character = makeDummy({0, 1, 0});
        character.killTakes = killTakes;
        // The recorder stands in for the cut itself: a ping on it means that the body was handed
        // on to be cut.
        const Ref<Recorder> cuts = character.object().getComponent<Recorder>();
        touch(cutter, character.object());
        EXPECT_EQ(character.kills, 0);  // Not in the frame of the contact.
        runFrames(3);
        EXPECT_EQ(character.kills, 1);
        // Dead, its body is cut; alive, the routine stops instead of starting itself over.
        EXPECT_EQ(cuts->count("ping"), killTakes ? 1 : 0);
        // Further frames give a routine that restarted itself the chance to kill again, which the
        // count would show.
        runFrames(5);
        EXPECT_EQ(character.kills, 1);
        destroyNow(Ref(cutter.object()));
        destroyNow(Ref(character.object()));
        runFrames(1);
    }
}

}  // namespace
}  // namespace Velmora::testing
