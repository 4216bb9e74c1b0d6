/*
 * Cuts a hand-built two-bone body, crates and a spawned ragdoll character, and checks what comes
 * off, how both sides are closed and what stays whole. The first fixture builds a body whose
 * heights and volumes can be worked out by hand; the second spawns a trainee and sends an area, a
 * shot or a blade through its forearm. Tests place a cutter, trigger it by a direct call rather
 * than waiting for a contact, and then step frames, because kills and destruction show up only as
 * frames pass. Plain pointers serve while an object surely lives, and a Ref is taken beforehand
 * where it may be destroyed.
 */
#include "engine/Assets/MeshCut.h"
#include "engine/Content/Content.h"
#include "engine/Core/Random.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Weapons/Slice/runtimeShatterRecursive.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "framework/Weapons/Slice/sliceObject.h"
#include "framework/Weapons/Slice/sliceSystem.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "framework/Weapons/Slice/slicedCharacterPiece.h"
#include "tests/framework/Weapons/Slice/sliceRange.h"

namespace Velmora::testing {
namespace {

using namespace engine;

// The hand-built body keeps the geometry simple: the root is at the origin, the upper bone at y =
// 2, the lower at y = 1 and the tube's end at y = 0. The expected numbers in these tests follow
// from those heights, so moving a bone means working them out again.
class CharacterSliceTest : public SliceRange {
protected:
    // These pointers own nothing. Where a cut may destroy the body, take a Ref before the cut and
    // test that afterwards, as the ragdoll template test does for the root and the lower bone.
    struct hungBody {
        SceneObject* root;
        Transform* upper;  ///< Hung from a hook: kinematic.
        Transform* lower;  ///< Hangs from the upper on a joint, from 1 m down to the ground.
        SkinnedMeshRenderer* skin;
        simpleSliceSystem* slicer;
    };

    /// A dead body of two bones hung up by the upper one, skinned on a tube 2 m tall: the lower metre and a half is
    /// the lower bone's the most below 1 m. Each bone answers as a part of the character.
    hungBody body(bool asTemplate = false) {
        SceneObject& root = asTemplate ? SceneObject::createTemplate("Body") : SceneObject::create("Body");
        cutTarget& self = root.addComponent<cutTarget>();
        self.character = true;
        self.dead = true;
        self.belongsTo = Ref(root);
        Transform& upper = SceneObject::create("Upper", root.transform()).transform();
        // The lower bone's offset of -1 is local to this one, so it lands at world y = 1, and the
        // bind poses in tube() are the inverse of exactly these two heights.
        upper.setLocalPosition({0, 2, 0});
        Transform& lower = SceneObject::create("Lower", upper).transform();
        lower.setLocalPosition({0, -1, 0});
        for (Transform* bone : {&upper, &lower}) {
            SceneObject& part = bone->object();
            // The upper bone alone is kinematic. It holds the body up without a floor, while the
            // lower one hangs on its joint and falls as soon as a cut removes that joint.
            part.addComponent<Rigidbody>().setKinematic(bone == &upper);
            part.addComponent<BoxCollider>([](BoxCollider& box) {
                // Each box reaches from 0.01 m to 0.99 m below its bone: 1.01 to 1.99 for the
                // upper, 0.01 to 0.99 for the lower. The gap of 2 cm keeps the two from touching,
                // and a plane at 0.6 or 1.8 crosses one box alone.
                box.setSize({0.3f, 0.98f, 0.3f});
                box.setCenter({0, -0.5f, 0});
            });
            cutTarget& target = part.addComponent<cutTarget>();
            target.character = true;
            target.dead = true;
            target.belongsTo = Ref(root);
        }
        // The joint sits on the lower bone and points up to its holder. That makes the lower bone
        // the one that can come off, while the upper has no joint of its own.
        lower.object().addComponent<RagdollJoint>().setConnectedBody(upper.object().getComponent<Rigidbody>());

        SceneObject& skinObject = SceneObject::create("Skin", root.transform());
        SkinnedMeshRenderer& skin = skinObject.addComponent<SkinnedMeshRenderer>();
        skin.mesh = tube();
        // The order has to match the bind poses and weights that tube() hands to the mesh: index 0
        // is the upper bone, index 1 the lower.
        skin.bones = {Ref(upper), Ref(lower)};
        skin.materials = {wood};

        surfaceToSlice& surface = root.addComponent<surfaceToSlice>();
        surface.objectIsCharacter = true;
        // Surface and slicer refer to each other: the slicer is given the surface in its setup
        // callback, and the surface gets the slicer below, once that exists.
        simpleSliceSystem& slicer = root.addComponent<simpleSliceSystem>([&](simpleSliceSystem& made) {
            made.mainSurfaceToSlice = surface;
            made.infillMaterial = cutFace;
            made.severables = {Ref(upper), Ref(lower)};
        });
        surface.mainSimpleSliceSystem = slicer;
        return {&root, &upper, &lower, &skin, &slicer};
    }

    // The bind poses undo the bones' heights of 2 and 1, so the skin of an unmoved body is the
    // plain tube. The function gives the lower bone's weight: 1 at 0.5 m, 0.9 at the 0.6 m cut,
    // 0.5 at 1 m and 0 from 1.5 m up. The cut therefore runs through vertices that both bones
    // share, not through a rigid part.
    static Shared<Mesh> tube() {
        // The lower bone holds the tube up to half a metre and gives way to the upper by a metre and a half.
        return skinnedTube(12, 10, [](float height) { return std::clamp(1.5f - height, 0.0f, 1.0f); },
                           {Affine::from({0, -2, 0}, Quat{}), Affine::from({0, -1, 0}, Quat{})});
    }

    /// A blade flat at the height, with the three points of its plane about it.
    sliceObject& blade(float height) {
        SceneObject& object = SceneObject::create("Blade");
        object.setLayer(cutterLayer);
        object.transform().setPosition({0, height, 0});
        sliceObject& cutter = object.addComponent<sliceObject>();
        cutter.targetToDamageLayer = targets;
        cutter.cutPositionTransform = Ref(object.transform());
        cutter.cutDirectionTransform = Ref(object.transform());
        // The points do not lie on one line, so they span a plane. As children of the blade they
        // move with it: at height 0.6 the three of them lie at y = 0.6 and the plane is level.
        const Vec3 points[] = {{-0.2f, 0, 0}, {0.2f, 0, 0}, {0, 0, 0.2f}};
        Ref<Transform>* definers[] = {&cutter.planeDefiner1, &cutter.planeDefiner2, &cutter.planeDefiner3};
        for (int index = 0; index < 3; ++index) {
            Transform& point = SceneObject::create("Point", object.transform()).transform();
            point.setLocalPosition(points[index]);
            *definers[index] = Ref(point);
        }
        // Switched on last, when the layers, transforms and plane points that a contact relies on
        // are in place.
        cutter.setSliceActiveState(true);
        return cutter;
    }

    /// The limb came off below the height, closed by cut faces, and the stump ends there.
    static void expectLimbCutOff(const hungBody& cut, float height, const Shared<Material>& cutFace) {
        // Together these three show that the lower bone is a body of its own: nothing above it in
        // the hierarchy, no joint holding it, and the component that marks a piece. Call this
        // straight after the cut, since the heights below hold only until the limb starts to fall.
        EXPECT_FALSE(cut.lower->parent());
        EXPECT_FALSE(cut.lower->object().getComponent<Joint>());
        EXPECT_TRUE(cut.lower->object().getComponent<slicedCharacterPiece>());
        const Ref<SkinnedMeshRenderer> piece = cut.lower->object().getComponentInChildren<SkinnedMeshRenderer>();
        // A fatal assertion leaves this helper alone; the calling test carries on with its own
        // steps.
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->materials.back(), cutFace);
        const Shared<Mesh> limb = piece->bakeMesh();
        EXPECT_NEAR(limb->bounds().max().y, height, 1e-3f);
        EXPECT_NEAR(limb->bounds().min().y, 0, 1e-3f);
        // Closed: the volume of a tube of radius 0.1 (twelve sides) over that length.
        const float section = 0.5f * 12 * 0.01f * std::sin(6.2831853f / 12);
        // The sine of 30 degrees is 0.5, so the section is 0.5 * 12 * 0.01 * 0.5 = 0.03 square
        // metres. A cut at 0.6 must leave 0.018 cubic metres in the limb and 0.03 * 1.4 = 0.042 in
        // the stump. A missing cap or a lost strip of triangles would show here even when the
        // bounds are right.
        EXPECT_NEAR(enclosedVolume(*limb), section * height, 1e-3f);
        EXPECT_EQ(cut.skin->materials.back(), cutFace);
        const Shared<Mesh> stump = cut.skin->bakeMesh();
        EXPECT_NEAR(stump->bounds().min().y, height, 1e-3f);
        EXPECT_NEAR(enclosedVolume(*stump), section * (2 - height), 1e-3f);
    }
};

// Both ways into a cut, the direct call a shot makes and the contact of a blade, must give the
// same result, so one set of checks serves both passes.
TEST_F(CharacterSliceTest, ADeadBodyCutByAShotOrABladeLosesTheLimbBeyondTheCutWhichFallsAway) {
    for (const bool shot : {true, false}) {
        SCOPED_TRACE(shot ? "a shot's slice entry" : "a cutting blade");
        // The cut has to come later than the first 0.3 s of game time, in which a surface that has
        // not yet given pieces is not ready.
        run(std::chrono::milliseconds(500));
        const hungBody cut = body();
        runFrames(2);
        if (shot) {
            // No blade object exists in this pass: the plane is passed by value, through y = 0.6
            // with up as its normal. The rotation can stay at its default because the plane is
            // level.
            sliceSystemUtils::processObjectToSlice(Ref(cut.lower->object()),
                                                   cut.lower->object().getComponent<Collider>(),
                                                   {.slicePosition = {0, 0.6f, 0},
                                                    .sliceUpDirection = Vec3::up,
                                                    .sliceRightDirection = Vec3::right,
                                                    .sliceForwardDirection = Vec3::forward,
                                                    .targetToDamageLayer = targets});
        } else {
            sliceObject& cutter = blade(0.6f);
            // The contact is reported by hand with the lower bone's collider, whose box from 0.01
            // to 0.99 contains the blade's height.
            cutter.checkObjectDetected(cut.lower->object().getComponent<Collider>());
        }
        expectLimbCutOff(cut, 0.6f, cutFace);

        // The stump stays hung up; the limb drops.
        const Vec3 stumpTop = cut.skin->bounds().max();
        run(std::chrono::milliseconds(500));
        // The bone started at y = 1. Free fall at 9.81 m/s² covers about 1.2 m in half a second,
        // so asking for more than 0.5 m leaves ample room and still tells a falling limb from a
        // hanging one.
        EXPECT_LT(cut.lower->position().y, 1 - 0.5f);
        EXPECT_TRUE(isNear(cut.skin->bounds().max(), stumpTop));
        // The detached lower bone is no longer below the root and would outlive it, so the bones
        // are destroyed one by one. Otherwise the limb of the first pass would still be in the
        // scene during the second.
        for (const Ref<Transform>& bone : {Ref(*cut.upper), Ref(*cut.lower)}) destroyNow(Ref(bone->object()));
        destroyNow(Ref(*cut.root));
        for (const Ref<sliceObject>& cutter : findComponents<sliceObject>()) destroyNow(Ref(cutter->object()));
        runFrames(1);
    }
}

// Two refusals with the same outcome: a part that no joint holds, and a slice system that is
// switched off. In both the skin must keep its mesh and the lower bone its parent.
TEST_F(CharacterSliceTest, APlaneThatMissesTheLimbOrADisabledSliceSystemCutsNothing) {
    run(std::chrono::milliseconds(500));
    const hungBody cut = body();
    // Holding the mesh from before the cuts lets the checks tell whether the skin was given
    // another one.
    const Shared<Mesh> whole = cut.skin->mesh;
    // Through the upper bone's own part: no joint holds it, so nothing comes off.
    cut.slicer->activateSlice(cut.upper->object().getComponent<Collider>(), Vec3::up, {0, 1.8f, 0}, {0, 1.8f, 0}, false,
                              {});
    // The plane at 1.8 does cross the upper bone's box, which reaches from 1.01 to 1.99, so it is
    // the absent joint and not a miss that keeps the body whole.
    EXPECT_EQ(cut.skin->mesh, whole);
    EXPECT_EQ(cut.lower->parent().get(), cut.upper);
    // The plane that follows, through the lower bone at 0.6, is the one that takes the limb off in
    // the identifier test, so only this switch accounts for nothing happening.
    cut.slicer->setSliceEnabledState(false);
    cut.slicer->activateSlice(cut.lower->object().getComponent<Collider>(), Vec3::up, {0, 0.6f, 0}, {0, 0.6f, 0}, false,
                              {});
    EXPECT_EQ(cut.skin->mesh, whole);
    EXPECT_EQ(cut.lower->parent().get(), cut.upper);
}

// With its lists emptied, the slice system has to find its own body and parts during
// initialization. The sensor is a decoy below the lower bone that must not be taken for a part.
TEST_F(CharacterSliceTest, ASliceSystemWithoutBodyPartsFindsTheSolidBodiesBelowItsBody) {
    const hungBody cut = body();
    SceneObject& sensor = SceneObject::create("Sensor", *cut.lower);
    // The sensor has a rigidbody like the real parts, but its collider is a trigger. A search that
    // asked for a rigidbody alone would pick it up.
    sensor.addComponent<Rigidbody>().setKinematic(true);
    sensor.addComponent<BoxCollider>().setTrigger(true);
    cut.slicer->severables.clear();
    cut.slicer->objectToSlice = nullptr;
    cut.slicer->initializeValuesOnHackableComponent();
    EXPECT_TRUE(cut.slicer->sliceInitialized);
    EXPECT_EQ(cut.slicer->objectToSlice, Ref(*cut.root));
    // The lists are compared in order, so the upper bone must come before the lower one that hangs
    // beneath it.
    EXPECT_EQ(cut.slicer->getSeverables(), (List<Ref<Transform>>{Ref(*cut.upper), Ref(*cut.lower)}));
    // The tag goes to the parts that were found, so the sensor keeping its default tag confirms
    // from the other side that it was left out.
    cut.slicer->setTagOnBodyParts("box");
    EXPECT_EQ(cut.lower->object().tag(), "box");
    EXPECT_EQ(sensor.tag(), "Untagged");
}

// Follows one identifier from its making, over the limb that a cut stamps with it, to the call
// that destroys pieces by it.
TEST_F(CharacterSliceTest, PiecesCarryTheCharactersIdentifierAndGoTogether) {
    run(std::chrono::milliseconds(500));
    const hungBody cut = body();
    cut.slicer->setCustomIDOnSliceSpieces = true;
    cut.slicer->setRandomString();
    const std::string identifier = cut.slicer->getRandomString();
    // The identifier is random, so its form is checked instead of its value: 10 to 19 characters,
    // lower-case letters and digits.
    EXPECT_GE(identifier.size(), 10u);
    EXPECT_LE(identifier.size(), 19u);
    EXPECT_EQ(identifier.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    // Once set, the identifier stays: neither a fresh draw nor a given string replaces it. Were it
    // replaced, pieces stamped earlier could no longer be found by it.
    cut.slicer->setRandomString();
    cut.slicer->setRandomString("other");
    EXPECT_EQ(cut.slicer->getRandomString(), identifier);

    // Unlike the other cuts here, this one passes true and a vector. The body hung still, so the
    // speed of 2 along x that is checked below can come only from that vector.
    cut.slicer->activateSlice(cut.lower->object().getComponent<Collider>(), Vec3::up, {0, 0.6f, 0}, {0, 0.6f, 0}, true,
                              {2, 0, 0});
    const Ref<slicedCharacterPiece> piece = cut.lower->object().getComponent<slicedCharacterPiece>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->randomString, identifier);
    EXPECT_NEAR(cut.lower->object().getComponent<Rigidbody>()->velocity().x, 2, 1e-3f);
    // The pointer in cut cannot tell whether its object still exists, whereas this Ref turns empty
    // once the limb is destroyed.
    const Ref<SceneObject> limb(cut.lower->object());
    cut.slicer->destroyAllSlicedPiecesByRandomString();
    runFrames(1);
    EXPECT_FALSE(limb);
    // The body itself is not one of the pieces, so destroying by identifier must leave it
    // standing.
    EXPECT_TRUE(cut.root->active());
}

// With alternatePrefab set, the cut is made on a copy of the template posed like the body, and the
// body is then destroyed or kept according to ignoreDestroyOriginalObject. The passes differ in
// that flag alone.
TEST_F(CharacterSliceTest, ARagdollTemplateIsCutInTheBodysPlaceWhichGoesUnlessItIsToStay) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "destroyed");
        run(std::chrono::milliseconds(500));
        const hungBody model = body(true);
        const Ref<SceneObject> ragdoll(*model.root);
        const hungBody cut = body();
        // Tells a posed copy from an unposed one. The template's lower bone has no rotation;
        // against 10 degrees the quaternions' dot product would be cos 5° = 0.9962, which fails
        // the bound of 0.9999 below.
        cut.lower->setLocalRotation(Quat::euler(0, 0, 10));
        cut.slicer->alternatePrefab = ragdoll;
        cut.slicer->ignoreDestroyOriginalObject = keep;
        cut.slicer->eventsOnIgnoreDestroyOriginalObject.subscribe(&cut.root->addComponent<Recorder>(), &Recorder::ping);
        // The root may be destroyed by the second cut, so its fate is read from this Ref and not
        // from the pointer in cut.
        const Ref<SceneObject> original(*cut.root);

        // A cut that takes off nothing leaves the body in place, and no copy.
        cut.slicer->activateSlice(cut.upper->object().getComponent<Collider>(), Vec3::up, {0, 1.8f, 0}, {0, 1.8f, 0},
                                  false, {});
        // Destruction would become visible in this frame, so the checks below it mean that none
        // was asked for.
        runFrames(1);
        EXPECT_TRUE(original);
        // The template carries a slice system too, yet the count is one: the search passes over
        // templates, and no copy was left behind by the cut that took off nothing.
        EXPECT_EQ(findComponents<simpleSliceSystem>().count(), 1);

        const Ref<Transform> lower(*cut.lower);
        cut.slicer->activateSlice(cut.lower->object().getComponent<Collider>(), Vec3::up, {0, 0.6f, 0}, {0, 0.6f, 0},
                                  false, {});
        // The copy, posed as the body, lost its limb; the body itself was not cut.
        EXPECT_EQ(cut.lower->parent().get(), cut.upper);
        Ref<slicedCharacterPiece> limb;
        // More than one object may carry the piece component, so the limb is picked by its name,
        // which the copy's bone shares with the body's.
        for (const Ref<slicedCharacterPiece>& piece : findComponents<slicedCharacterPiece>())
            if (piece->object().name() == "Lower") limb = piece;
        ASSERT_TRUE(limb);
        // A quaternion and its negative describe the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(dot(limb->transform().rotation(), cut.lower->rotation())), 0.9999f);
        EXPECT_TRUE(limb->object().getComponentInChildren<SkinnedMeshRenderer>());
        // Comparisons that read cut.lower have to stand above this frame, because the body is gone
        // after it when keep is false.
        runFrames(1);
        EXPECT_EQ(static_cast<bool>(original), keep);
        EXPECT_EQ(static_cast<bool>(lower), keep);
        if (keep) {
            // Exactly one event after two calls to activateSlice: the cut that took off nothing
            // raised none.
            EXPECT_EQ(original->getComponent<Recorder>()->count("ping"), 1);
        }
        // Pieces have no common parent to destroy them by. They must go before the next pass,
        // which counts the slice systems in the scene and expects its own alone.
        for (const Ref<slicedCharacterPiece>& piece : findComponents<slicedCharacterPiece>())
            destroyNow(Ref(piece->object()));
        if (original) destroyNow(original);
        destroyNow(Ref(*model.root));
        runFrames(1);
    }
}

// The list of objects to shatter is input and output at once: a call replaces what it broke by the
// pieces, so calling again carries on from there.
TEST_F(CharacterSliceTest, ARecursiveShatterBreaksThePiecesOfEachPassAgain) {
    // A fixed seed makes planes drawn from the engine's random source the same on each run, so the
    // piece counts do not vary.
    Random::seed(3);
    SceneObject& holder = SceneObject::create("Shelf");
    SceneObject& box = crate("Vase", {0, 1, 0});
    box.transform().setParent(Ref(holder.transform()));
    runtimeShatterRecursive& shatter = holder.addComponent<runtimeShatterRecursive>([&](runtimeShatterRecursive& made) {
        made.objectsToShatter = {Ref(box)};
        made.crossSectionMaterial = cutFace;
        made.addSliceComponentToPieces = true;
    });
    shatter.activateShatterOnObject();
    const int once = shatter.objectsToShatter.count();
    ASSERT_GE(once, 2);
    // The box is switched off, not destroyed, which is why the reference to it can still be read
    // here.
    EXPECT_FALSE(box.active());
    EXPECT_FALSE(box.transform().parent());  // Taken off what held it first.
    for (const Ref<SceneObject>& piece : shatter.objectsToShatter) {
        EXPECT_TRUE(piece->getComponent<Rigidbody>());
        EXPECT_TRUE(piece->getComponent<Collider>());
        // The surface is there because addSliceComponentToPieces was set, and it takes over the
        // cross-section material, so a later cut shows the same inside.
        EXPECT_EQ(piece->getComponent<surfaceToSlice>()->crossSectionMaterial, cutFace);
    }
    // Two more passes break the pieces themselves.
    shatter.numberOfShatters = 2;
    shatter.activateShatterOnObject();
    // Asks only for growth, not for an exact count, since the number of pieces depends on where
    // the planes fall.
    EXPECT_GT(shatter.objectsToShatter.count(), once);
    shatter.shatterEnabled = false;
    const int broken = shatter.objectsToShatter.count();
    // While disabled, the call must leave the list alone: the same pieces stay listed, unbroken.
    shatter.activateShatterOnObject();
    EXPECT_EQ(shatter.objectsToShatter.count(), broken);
}

/// A cut area flat at the height, 2 m to each side, with its plane's points about it.
static sliceSystem& cutArea(float height, LayerMask targets) {
    SceneObject& object = SceneObject::create("Cut area");
    object.setLayer(9);
    object.transform().setPosition({0, height, 0});
    sliceSystem& area = object.addComponent<sliceSystem>();
    area.targetToDamageLayer = targets;
    // These are half extents: the box is 4 m by 4 m and 0.1 m thick. At a height of 1.2 it covers
    // y from 1.15 to 1.25.
    area.cutOverlapBoxSize = {2, 0.05f, 2};
    area.cutPositionTransform = Ref(object.transform());
    area.cutDirectionTransform = Ref(object.transform());
    area.planeDefiner1 = area.planeDefiner2 = area.planeDefiner3 = Ref(object.transform());
    return area;
}

// Three crates stand in the box, one for each outcome: cut, hurt and pushed, or ignored. A crate
// is a cube of 1 m, so those centred at y = 1 reach from 0.5 to 1.5 and the area at 1.2 passes
// through them.
TEST_F(CharacterSliceTest, ACutAreaCutsWhatIsSliceableInItsBoxAndHurtsAndPushesTheRestOnce) {
    run(std::chrono::milliseconds(500));
    sliceSystem& area = cutArea(1.2f, targets);
    area.activateDamageOnSlice = true;
    area.applyForcesOnObjectsDetected = true;
    area.addForceMultiplier = 2;
    area.useObjectsToIgnoreList = true;
    SceneObject& sliceable = crate("Sliceable", {-1, 1, 0});
    const Ref<SceneObject> whole(sliceable);
    // The last argument leaves out the surface component, so this crate cannot be cut and gets
    // damage and force instead.
    SceneObject& solid = crate("Solid", {1, 1, 0}, false);
    cutTarget& hurt = solid.addComponent<cutTarget>();
    SceneObject& ignored = crate("Ignored", {0, 1, 1.2f});
    area.objectsToIgnoreList = {Ref(ignored)};

    area.activateCut();
    EXPECT_TRUE(area.anyObjectDetectedOnLastSlice());
    // The ignored crate is counted as well: the list tells what the box touched, not what was
    // acted on. Reading it empties it, as the next line shows.
    EXPECT_EQ(area.getLastCollidersListDetected().count(), 3);
    EXPECT_TRUE(area.getLastCollidersListDetected().empty());
    EXPECT_EQ(hurt.hitsTaken, 1);
    // The impulse has to be read before a frame runs, since a physics step would use it up.
    EXPECT_GT(solid.getComponent<Rigidbody>()->pendingImpulse(Time::physicsStep()).x, 0);
    EXPECT_TRUE(ignored.active());
    runFrames(1);
    EXPECT_FALSE(whole);
    List<Ref<SceneObject>> pieces;
    // The search comes after the frame in which the original went. Pieces keep its name and its
    // kind of surface, so both can be found this way.
    for (const Ref<surfaceToSlice>& surface : findComponents<surfaceToSlice>())
        if (surface->object().name() == "Sliceable") pieces.add(Ref(surface->object()));
    ASSERT_EQ(pieces.count(), 2);
    for (const Ref<SceneObject>& piece : pieces) {
        EXPECT_TRUE(piece->getComponent<Rigidbody>());
        EXPECT_TRUE(piece->getComponent<Collider>());
        // Pinned, the pieces stay where they were cut and the second cut is sure to meet them.
        piece->getComponent<Rigidbody>()->setKinematic(true);
    }

    // The pieces carry the time of the cut: a second cut at once hurts and pushes them instead.
    area.transform().setPosition({-1, 1.3f, 0});
    // The box now covers y from 1.25 to 1.35, inside the upper piece (1.2 to 1.5) and clear of the
    // lower one. Only the freshness of the cut, a single frame old, keeps the upper piece from
    // being cut again.
    area.activateCut();
    EXPECT_FALSE(area.anyObjectDetectedOnLastSlice());
    runFrames(1);
    for (const Ref<SceneObject>& piece : pieces) EXPECT_TRUE(piece);
}

TEST_F(CharacterSliceTest, ANamedPlacementCutsThereOnceWhenItIsEnabled) {
    run(std::chrono::milliseconds(500));
    // The area's own height of 5 is far above the crate, so a cut that reaches the crate must have
    // used a named placement.
    sliceSystem& area = cutArea(5, targets);
    SceneObject& low = SceneObject::create("Low");
    low.transform().setPosition({0, 1.2f, 0});
    const Ref<Transform> at(low.transform());
    // Differs from the entry called Low in its name and flag alone, so the flag must be what holds
    // it back. Low leaves the flag out and relies on the default being enabled.
    area.sliceTransformValuesInfoList.add({.Name = "Off",
                                           .sliceInfoEnabled = false,
                                           .cutOverlapBoxSize = {2, 0.05f, 2},
                                           .cutPositionTransform = at,
                                           .cutDirectionTransform = at,
                                           .planeDefiner1 = at,
                                           .planeDefiner2 = at,
                                           .planeDefiner3 = at});
    area.sliceTransformValuesInfoList.add({.Name = "Low",
                                           .cutOverlapBoxSize = {2, 0.05f, 2},
                                           .cutPositionTransform = at,
                                           .cutDirectionTransform = at,
                                           .planeDefiner1 = at,
                                           .planeDefiner2 = at,
                                           .planeDefiner3 = at});
    const Ref<SceneObject> box(crate("Crate", {0, 1, 0}));
    area.setCustomSliceTransformValues("Nowhere");
    area.setCustomSliceTransformValues("Off");
    // One check covers both calls above: an unknown name and a disabled entry each end without a
    // cut.
    EXPECT_FALSE(area.anyObjectDetectedOnLastSlice());
    area.setCustomSliceTransformValues("Low");
    EXPECT_TRUE(area.anyObjectDetectedOnLastSlice());
    // The custom values hold for a single cut. If the flag stayed set, the next activateCut would
    // strike at the low placement again.
    EXPECT_FALSE(area.usingCustomCutValues);
    runFrames(1);
    EXPECT_FALSE(box);
    // The next cut is the area's own again, high above.
    area.activateCut();
    EXPECT_FALSE(area.anyObjectDetectedOnLastSlice());
    EXPECT_NEAR(area.currentCutPosition.y, 5, 1e-5f);
}

/// The framework's trainee, whose ragdoll's bones answer as parts of it, standing in a cut area's reach.
class CutAreaTest : public SliceRange {
protected:
    Ref<SceneObject> trainee;
    sliceSystem* area = nullptr;

    void SetUp() override {
        // The base fixture is set up first, before objects are added to its scene.
        SliceRange::SetUp();
        SceneObject& floor = SceneObject::create("Floor");
        floor.addComponent<BoxCollider>([](BoxCollider& box) {
            // One metre thick and centred half a metre down, so the top of the floor is at y = 0.
            box.setSize({40, 1, 40});
            box.setCenter({0, -0.5f, 0});
        });
        trainee = spawnFromText("{from: framework/characters/trainee.yaml}");
        // From here on a hit on a ragdoll bone counts for the character. A trainee spawned later
        // needs the same call, as in the last test of this fixture.
        trainee->getComponent<health>()->addDamageReceiversToRagdoll();
        SceneObject& object = SceneObject::create("Cut area");
        object.setLayer(cutterLayer);
        area = &object.addComponent<sliceSystem>();
        area->targetToDamageLayer = targets;
        area->cutPositionTransform = Ref(object.transform());
        area->cutDirectionTransform = Ref(object.transform());
        addPlanePoints(object, area->planeDefiner1, area->planeDefiner2, area->planeDefiner3);
        // Gives the trainee time to come to rest on the floor and carries the clock past the first
        // 0.3 s, before which a surface is not ready.
        run(std::chrono::milliseconds(500));
    }

    /// Three points of the cutter's plane, which is its flat side.
    static void addPlanePoints(SceneObject& cutter, Ref<Transform>& first, Ref<Transform>& second,
                               Ref<Transform>& third) {
        // The points are local to the cutter, so they follow when cutAt() moves and turns the
        // area. Taking the fields by reference lets the area and the blade, two separate types,
        // share this helper.
        const Vec3 points[] = {{-0.2f, 0, 0}, {0.2f, 0, 0}, {0, 0, 0.2f}};
        Ref<Transform>* definers[] = {&first, &second, &third};
        for (int index = 0; index < 3; ++index) {
            Transform& point = SceneObject::create("Point", cutter.transform()).transform();
            point.setLocalPosition(points[index]);
            *definers[index] = Ref(point);
        }
    }

    enum class cutter { area, shot, blade };
    /// Cuts across the trainee's right forearm: each cutter kills it and takes the forearm off there.
    void cutForearm(cutter by);

    void cutAt(Vec3 position, Vec3 halfExtents, Vec3 up = Vec3::up) {
        // The helper direction must not run along the normal, or the cross products below would
        // vanish. A level cut has up.y = 1 and takes forward; a cut across a level arm has up.y
        // near 0 and takes up.
        const Vec3 across = std::abs(up.y) > 0.9f ? Vec3::forward : Vec3::up;
        // For a unit normal the double cross product is the helper direction less its part along
        // the normal: a facing that lies in the cutting plane. The box's thin side then points
        // along the normal. For a level cut it is simply forward.
        area->transform().setPose(position, Quat::lookRotation(cross(up, cross(across, up)), up));
        area->cutOverlapBoxSize = halfExtents;
        area->activateCut();
    }
};

// The capsule is larger than the body within it, so a cut can meet the character and still miss
// its bones. It must then be released unharmed and not be left lying.
TEST_F(CutAreaTest, ALivingCharacterWithNoBodyPartInTheCutIsLetUpAgain) {
    // In front of the chest, where only the character's capsule reaches.
    cutAt({0, 1, 0.5f}, {0.5f, 0.05f, 0.21f});
    // The box reaches from z = 0.29 to 0.71 and from y = 0.95 to 1.05: what it detects here is the
    // capsule.
    ASSERT_FALSE(area->getLastCollidersListDetected().empty());
    EXPECT_TRUE(area->getLastCollidersListDetected().empty());  // Handed out once.
    const ragdollActivator& ragdoll = *trainee->getComponent<ragdollActivator>();
    // The pause is set in the call itself, so that the character stays down while the cut is
    // pending, and is lifted within the next two frames once no body part was met.
    EXPECT_TRUE(ragdoll.checkGetUpPaused);
    runFrames(2);
    EXPECT_FALSE(ragdoll.checkGetUpPaused);
    EXPECT_FALSE(trainee->getComponent<health>()->dead);
    // Leaves time for the whole way back from ragdoll to animation.
    run(std::chrono::seconds(6));
    EXPECT_EQ(ragdoll.currentState, ragdollActivator::ragdollState::animated);
}

// Measures the arm first, cuts across its middle with the chosen cutter, and then checks the kill,
// the piece, the closed skin and the fall. The measurements must precede the cut, since afterwards
// the forearm is no longer a descendant of the trainee and both bodies move.
void CutAreaTest::cutForearm(cutter by) {
    {
        trainee->getComponent<simpleSliceSystem>()->infillMaterial = cutFace;
        const Ref<Transform> upperArm = trainee->transform().findDescendant("RightUpperArm");
        const Ref<Transform> forearm = trainee->transform().findDescendant("RightLowerArm");
        const Ref<Transform> hand = trainee->transform().findDescendant("RightHand");
        const Ref<Transform> hips = trainee->transform().findDescendant("Hips");
        const Ref<SkinnedMeshRenderer> skin = trainee->getComponentInChildren<SkinnedMeshRenderer>();
        // Taken before the cut, which is expected to add one sub-mesh for the cut face.
        const int subMeshes = skin->mesh->subMeshCount();
        const Vec3 along = (hand->position() - forearm->position()).normalized();
        const Vec3 middle = forearm->position() + (hand->position() - forearm->position()) * 0.5f;
        // The elbow in the upper arm's space. Turned back into world space at the end, it tells
        // where the forearm would be if it were still attached.
        const Vec3 elbow = forearm->localPosition();
        const float hipsHeight = hips->position().y;
        // Where the plane lies on the forearm, which carries the piece.
        const Vec3 cutOnForearm = forearm->pointToLocal(middle);
        // The forearm moves on during the frames before the piece is checked. Keeping the plane's
        // point and normal in the forearm's own space lets them move along with it.
        const Vec3 alongForearm = forearm->localToWorld().inverse().vector(along);

        // Each cuts across the forearm, where the plane's normal runs along it.
        const Vec3 across = cross(along, Vec3::up).normalized();
        // The direction across is level and at right angles to the arm. It is a cross product with
        // up, so it exists only while the forearm is not vertical.
        switch (by) {
            case cutter::area: cutAt(middle, {0.2f, 0.02f, 0.2f}, along); break;
            case cutter::shot:
                // While the character stands, its bones' colliders are off: the shot meets its capsule.
                sliceSystemUtils::processObjectToSlice(
                    trainee, trainee->getComponent<Collider>(),
                    {.slicePosition = middle,
                     .sliceRotation = Quat::lookRotation(across, along),
                     .sliceUpDirection = along,
                     .sliceRightDirection = cross(across, along),
                     .sliceForwardDirection = across,
                     // A limp ragdoll's bones lie on "Ignore Raycast".
                     .targetToDamageLayer = targets | LayerMask::of(Layers::ignoreRaycast)});
                break;
            case cutter::blade: {
                SceneObject& object = SceneObject::create("Blade");
                object.setLayer(cutterLayer);
                object.transform().setPose(middle, Quat::lookRotation(across, along));
                sliceObject& blade = object.addComponent<sliceObject>();
                blade.targetToDamageLayer = targets;
                blade.cutPositionTransform = Ref(object.transform());
                blade.cutDirectionTransform = Ref(object.transform());
                // It cuts the first body part that its box meets: only the forearm.
                blade.cutOverlapBoxSize = {0.04f, 0.01f, 0.04f};
                addPlanePoints(object, blade.planeDefiner1, blade.planeDefiner2, blade.planeDefiner3);
                blade.setSliceActiveState(true);
                // The contact names the character's collider, not the forearm's. Which bone is cut
                // follows from the small box around the blade.
                blade.checkObjectDetected(trainee->getComponent<Collider>());
                break;
            }
        }
        // The area and the blade put the kill off to the end of the frame. The shot is left out
        // because this check is not meant for it.
        if (by != cutter::shot) {
            EXPECT_FALSE(trainee->getComponent<health>()->dead);  // Not in the frame of the cut.
        }
        // Enough for the delayed kill and for the cut that follows it; the checks below then hold
        // for the three cutters alike.
        runFrames(2);
        EXPECT_TRUE(trainee->getComponent<health>()->dead);
        EXPECT_FALSE(forearm->parent());
        ASSERT_TRUE(forearm->object().getComponent<slicedCharacterPiece>());
        const Ref<SkinnedMeshRenderer> piece = forearm->object().getComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->materials.back(), cutFace);
        // The cut face is a sub-mesh of its own, which is why its material is the last in the list
        // on the stump as on the piece.
        EXPECT_EQ(skin->mesh->subMeshCount(), subMeshes + 1);
        EXPECT_EQ(skin->materials.back(), cutFace);
        // The piece ends at the cut: nothing of it lies on the elbow's side of the plane.
        const Shared<Mesh> posed = piece->bakeMesh();
        float nearest = infinity;
        // Takes each vertex from the baked mesh to world space and on to the forearm's space, and
        // measures its signed distance from the plane along the arm. The smallest must be 0: below
        // it, skin from the elbow's side came along; above it, the piece ends short of the cut.
        for (const Vec3 corner : posed->positions)
            nearest = std::min(
                nearest,
                dot(forearm->pointToLocal(piece->transform().pointToWorld(corner)) - cutOnForearm, alongForearm));
        EXPECT_NEAR(nearest, 0, 0.005f);

        run(std::chrono::seconds(2));
        // Measured from the standing height, so a character that was only marked dead and stayed
        // upright would not pass.
        EXPECT_LT(hips->position().y, hipsHeight - 0.3f);  // The ragdoll fell,
        // and the forearm, no longer held at the elbow, lies apart from it.
        EXPECT_GT(distance(forearm->position(), upperArm->pointToWorld(elbow)), 0.05f);
    }
}

// The cutters have a test each, so each cut starts from a freshly spawned, standing trainee.
TEST_F(CutAreaTest, ALivingCharacterCutAcrossItsForearmIsKilledAndLosesItsForearmAtTheEndOfTheFrame) {
    cutForearm(cutter::area);
}

TEST_F(CutAreaTest, AShotAtALivingCharacterLaysItDownKillsItAndCutsOffTheForearmItMeets) {
    cutForearm(cutter::shot);
}

TEST_F(CutAreaTest, ABladeThatTouchesALivingCharacterKillsItAndCutsOffItsForearmAtTheEndOfTheFrame) {
    cutForearm(cutter::blade);
}

// Two ways to lose the forearm, one survived and one fatal, must end alike: the character stands
// up on what is left, and the lost part is left out of the ragdoll's lists, its poses and its
// damage.
TEST_F(CutAreaTest, ACharacterThatLostItsForearmGetsUpWithoutItAndTheForearmLiesWhereItFell) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed by the cut and brought back" : "knocked down and cut");
        // The trainee of the first pass has no forearm any more, so a new one is prepared with the
        // same steps as in SetUp().
        if (killed) {
            destroyNow(trainee);
            trainee = spawnFromText("{from: framework/characters/trainee.yaml}");
            trainee->getComponent<health>()->addDamageReceiversToRagdoll();
            run(std::chrono::milliseconds(500));
        }
        ragdollActivator& ragdoll = *trainee->getComponent<ragdollActivator>();
        const Ref<Transform> forearm = trainee->transform().findDescendant("RightLowerArm");
        const Ref<Transform> hand = trainee->transform().findDescendant("RightHand");
        const Ref<Transform> hips = trainee->transform().findDescendant("Hips");
        const Ref<Transform> model = trainee->transform().findDescendant("Model");
        const float standingHips = hips->position().y;
        if (killed) {
            cutForearm(cutter::area);
        } else {
            // While it stands, the bones' colliders are off. Laid down first, the character has a
            // forearm collider that can be handed to the cut.
            ragdoll.pushCharacterWithoutForce();
            run(std::chrono::milliseconds(800));
            const Vec3 middle = (forearm->position() + hand->position()) * 0.5f;
            trainee->getComponent<simpleSliceSystem>()->activateSlice(
                forearm->object().getComponent<Collider>(), (hand->position() - forearm->position()).normalized(),
                middle, middle, false, {});
            ASSERT_FALSE(forearm->parent());
            // A cut made directly on the slice system takes off the limb without killing; death
            // comes with the cutters of the other pass.
            EXPECT_FALSE(trainee->getComponent<health>()->dead);
        }
        run(std::chrono::seconds(1));

        // Neither the ragdoll nor the animator holds the forearm or the hand any more,
        for (const Ref<Transform>& gone : {forearm, hand}) {
            // The hand was not cut itself but hangs from the forearm, so it has to leave the lists
            // too. A bone left behind would be posed and stiffened with the character as it gets
            // up.
            EXPECT_FALSE(ragdoll.bodyParts.find([&](const auto& part) { return part.transform == gone; }));
            EXPECT_FALSE(ragdoll.colliderBodyParts.contains(gone->object().getComponent<Collider>()));
            EXPECT_FALSE(ragdoll.rigidbodyBodyParts.contains(gone->object().getComponent<Rigidbody>()));
        }
        // Colliders and rigidbodies are kept in two lists, and a removal must shorten both by the
        // same number.
        EXPECT_EQ(ragdoll.colliderBodyParts.count(), ragdoll.rigidbodyBodyParts.count());
        // A forearm rolls on for long on a smooth floor: it is stopped where it lies.
        const Ref<Rigidbody> forearmBody = forearm->object().getComponent<Rigidbody>();
        forearmBody->setVelocity({});
        forearmBody->setAngularVelocity({});
        const Vec3 fallen = forearm->position();
        // A character that was killed has to be told to get up; one that was only knocked down
        // does so by itself within the same six seconds.
        if (killed) ragdoll.getUp();
        run(std::chrono::seconds(6));

        // so the character stands on what is left,
        EXPECT_EQ(ragdoll.currentState, ragdollActivator::ragdollState::animated);
        EXPECT_EQ(ragdoll.playerState, ragdollActivator::healthState::alive);
        EXPECT_TRUE(ragdoll.canMove);
        EXPECT_TRUE(model->isWithin(trainee->transform()));
        EXPECT_NEAR(hips->position().y, standingHips, 0.15f);
        // and the forearm lies where it fell, a body of its own that was neither stiffened nor posed.
        EXPECT_FALSE(forearm->parent());
        EXPECT_TRUE(isNear(forearm->position(), fallen, 0.05f));
        EXPECT_LT(forearm->position().y, 0.3f);
        EXPECT_FALSE(forearmBody->isKinematic());
        EXPECT_TRUE(forearm->object().getComponent<Collider>()->enabled());
        EXPECT_EQ(hand->parent(), forearm);
        // A blow to it no longer reaches the character.
        const float healthBefore = trainee->getComponent<health>()->healthAmount;
        // The bones were made damage receivers for the character at the start, so this link must
        // have been cut along with the arm.
        EXPECT_FALSE(applyDamage::checkCanBeDamaged(Ref(forearm->object()),
                                                    {.damageAmount = 10, .position = forearm->position()}));
        EXPECT_EQ(trainee->getComponent<health>()->healthAmount, healthBefore);
    }
}

}  // namespace
}  // namespace Velmora::testing
