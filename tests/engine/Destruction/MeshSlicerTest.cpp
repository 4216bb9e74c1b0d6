/*
 * Cuts a scaled, turned plank and a bent, skinned arm, and checks that the pieces together make up
 * the whole. The fixture builds both shapes, and each slice returns a front piece, on the side the
 * normal points to, and one behind. The source object is left as it was, so a test can slice it
 * again or compare pieces with it. Volumes serve as the main check, since they add up only when
 * every cut is closed and faces outwards.
 */
#include "engine/Destruction/MeshSlicer.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class MeshSlicerTest : public PhysicsTest {
protected:
    /// A crate 2 m long along its own x, turned a quarter round, on a shelf.
    SceneObject& plank() {
        // Replaced on each call, so shelf is the parent of the latest plank only and is empty
        // until plank() has run.
        shelf = SceneObject::create("Shelf").transform();
        shelf->setLocalPosition({0, 2, 0});
        SceneObject& object = SceneObject::create("Plank", shelf);
        object.setTag("Wood");
        // Tag, layer, tint and uneven scale are given distinct values so that the pieces can be
        // seen to take them over.
        object.setLayer(Layers::ignoreRaycast);
        object.transform().setLocalPose({1, 0.5f, 0}, Quat::euler(0, 90, 0));
        object.transform().setLocalScale({2, 1, 1});
        MeshRenderer& renderer = object.addComponent<MeshRenderer>();
        renderer.setMesh(Mesh::primitive(Primitive::Cube));
        renderer.materials = {wood};
        renderer.tint = Color::red;
        return object;
    }

    /// A column 2 m tall of two bones, whose upper one is bent a quarter round at the elbow, 1 m up, to point along x.
    SceneObject& arm() {
        SceneObject& object = SceneObject::create("Arm");
        Transform& upper = SceneObject::create("Upper", object.transform()).transform();
        Transform& lower = SceneObject::create("Lower", upper).transform();
        // Turning by -90 about z takes the bone's own y axis to world x, so the end ring at height
        // 2 lands at x = 1.
        lower.setLocalPose({0, 1, 0}, Quat::euler(0, 0, -90));

        Shared<Mesh> mesh = makeShared<Mesh>();
        const Vec2 corners[] = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
        for (int ring = 0; ring < 3; ++ring)
            for (const Vec2 corner : corners) {
                mesh->positions.emplace_back(corner.x, static_cast<float>(ring), corner.y);
                mesh->normals.push_back(Vec3(corner.x, 0, corner.y).normalized());
                // The weight moves from the upper to the lower bone ring by ring: 1 and 0, then a
                // half each at the elbow, then 0 and 1.
                mesh->skinWeights.push_back({{0, 1, 0, 0}, {1 - ring / 2.0f, ring / 2.0f, 0, 0}});
            }
        // Sides, then the two ends, each outwards.
        for (std::uint32_t ring = 0; ring < 2; ++ring)
            for (std::uint32_t side = 0; side < 4; ++side) {
                // The remainder joins the last side to the first corner: ring 0, side 3 gives a =
                // 3 and b = 0.
                const std::uint32_t a = ring * 4 + side, b = ring * 4 + (side + 1) % 4;
                mesh->indices.insert(mesh->indices.end(), {a, a + 4, b, b, a + 4, b + 4});
            }
        // The two ends are wound in opposite senses, because they face opposite ways.
        mesh->indices.insert(mesh->indices.end(), {0, 1, 2, 0, 2, 3, 8, 11, 10, 8, 10, 9});
        // Bind poses take mesh space to bone space in the straight column, so the lower one moves
        // its elbow from y = 1 to the origin and knows nothing of the bend.
        mesh->bindPoses = {Affine{}, Affine::from({0, -1, 0}, Quat{})};
        mesh->commit();

        SkinnedMeshRenderer& renderer = object.addComponent<SkinnedMeshRenderer>();
        renderer.mesh = mesh;
        renderer.bones = {Ref<Transform>(upper), Ref<Transform>(lower)};
        renderer.materials = {wood};
        return object;
    }

    // Looks for a MeshRenderer, so it suits baked pieces; skinned ones are read through their
    // SkinnedMeshRenderer.
    static Shared<Mesh> meshOf(const Ref<SceneObject>& piece) { return piece->getComponent<MeshRenderer>()->mesh(); }

    Shared<Material> wood = makeShared<Material>();
    Shared<Material> grain = makeShared<Material>();
    Ref<Transform> shelf;
};

TEST_F(MeshSlicerTest, APlaneCutMakesTwoPiecesInPlaceThatFallAndRest) {
    floor();
    SceneObject& object = plank();
    Rigidbody& body = object.addComponent<Rigidbody>();
    body.setMass(6);
    // With gravity off, the velocity compared below stays exactly the one set here.
    body.setUseGravity(false);
    body.setVelocity({0, 0, 2});
    // The plane is given in world space but chosen in the plank's own: at 0.25 of a cube that runs
    // from -0.5 to 0.5, it leaves a quarter in front.
    const Vec3 point = object.transform().pointToWorld({0.25f, 0, 0});
    const Vec3 normal = object.transform().rotation() * Vec3::right;

    const SlicedPieces pieces = MeshSlicer::slice(
        object, point, normal, {.crossSectionMaterial = grain, .addRigidbody = true, .keepVelocity = true});
    ASSERT_TRUE(pieces);
    // Slicing neither hides nor destroys the whole; that is left to the caller.
    EXPECT_TRUE(object.active());
    for (const Ref<SceneObject>& piece : {pieces.front, pieces.behind}) {
        EXPECT_EQ(piece->name(), "Plank");
        EXPECT_EQ(piece->tag(), "Wood");
        EXPECT_EQ(piece->layer(), Layers::ignoreRaycast);
        EXPECT_EQ(piece->transform().parent(), shelf);
        EXPECT_TRUE(isNear(piece->transform().localPosition(), object.transform().localPosition()));
        EXPECT_TRUE(isNear(piece->transform().localScale(), {2, 1, 1}));
        const Ref<MeshRenderer> renderer = piece->getComponent<MeshRenderer>();
        EXPECT_EQ(renderer->materials, (List<Shared<Material>>{wood, grain}));
        EXPECT_EQ(renderer->tint, Color::red);
        ASSERT_TRUE(piece->getComponent<MeshCollider>());
        EXPECT_TRUE(piece->getComponent<MeshCollider>()->isConvex());
        EXPECT_TRUE(isNear(piece->getComponent<Rigidbody>()->velocity(), {0, 0, 2}));
    }
    // Mass is shared out by volume: a quarter of 6 is 1.5, and the rest is 4.5.
    EXPECT_NEAR(pieces.front->getComponent<Rigidbody>()->mass(), 1.5f, 1e-3f);
    EXPECT_NEAR(pieces.behind->getComponent<Rigidbody>()->mass(), 4.5f, 1e-3f);
    // Piece meshes stay in the plank's unscaled local space, which is why the cut is at 0.25 here
    // and not at the 0.5 m it measures in the world.
    EXPECT_NEAR(meshOf(pieces.front)->bounds().min().x, 0.25f, 1e-4f);
    EXPECT_NEAR(meshOf(pieces.behind)->bounds().max().x, 0.25f, 1e-4f);

    // Without the whole in the way the pieces drop to the floor and lie there, apart.
    object.setActive(false);
    for (const Ref<SceneObject>& piece : {pieces.front, pieces.behind}) {
        piece->getComponent<Rigidbody>()->setUseGravity(true);
        // Clears the 2 m/s taken over from the plank, so that the pieces drop straight down.
        piece->getComponent<Rigidbody>()->setVelocity({});
    }
    run(4s);
    for (const Ref<SceneObject>& piece : {pieces.front, pieces.behind}) {
        const Bounds box = piece->getComponent<MeshRenderer>()->bounds();
        EXPECT_NEAR(box.min().y, 0, 0.05f);
        EXPECT_LT(piece->getComponent<Rigidbody>()->velocity().length(), 0.05f);
    }
    EXPECT_GT(distance(pieces.front->transform().position(), pieces.behind->transform().position()), 0);
}

TEST_F(MeshSlicerTest, PiecesTakeABoxOrNoColliderWhenAskedAndTheLastMaterialForTheCut) {
    SceneObject& object = plank();
    const Vec3 center = object.transform().position();
    const SlicedPieces boxed =
        MeshSlicer::slice(object, center, Vec3::up, {.collider = PieceCollider::Box, .cut = {.capSubMesh = -1}});
    ASSERT_TRUE(boxed);
    const Ref<BoxCollider> box = boxed.front->getComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // The plank is turned only about the vertical, so a level cut halves its local y; the size is
    // in local units, before the scale of 2.
    EXPECT_TRUE(isNear(box->size(), {1, 0.5f, 1}));
    EXPECT_FALSE(boxed.front->getComponent<Rigidbody>());
    // The cut has a sub-mesh of its own, so the list grows to two entries, and with no
    // cross-section material given the second repeats wood.
    EXPECT_EQ(boxed.front->getComponent<MeshRenderer>()->materials, (List<Shared<Material>>{wood, wood}));

    const SlicedPieces bare = MeshSlicer::slice(object, center, Vec3::up, {.collider = PieceCollider::None});
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare.front->getComponent<Collider>());
}

TEST_F(MeshSlicerTest, NothingIsMadeWhenThereIsNothingToCut) {
    SceneObject& object = plank();
    const int before = findComponents<Transform>(Inactive::Include).count();
    EXPECT_FALSE(MeshSlicer::slice(object, {0, 50, 0}, Vec3::up));
    EXPECT_FALSE(MeshSlicer::slice(SceneObject::create("Empty"), {}, Vec3::up));
    // The one extra transform belongs to the "Empty" object made for the call above. Inactive
    // objects are counted too, so a hidden leftover piece would show.
    EXPECT_EQ(findComponents<Transform>(Inactive::Include).count(), before + 1);

    // Missing the object or having no mesh is an ordinary empty result; a zero normal or a point
    // that is not finite is reported as an error as well.
    expectError("cannot be cut");
    EXPECT_FALSE(MeshSlicer::slice(object, object.transform().position(), Vec3::zero));
    EXPECT_FALSE(MeshSlicer::slice(object, {std::nanf(""), 0, 0}, Vec3::up));
    EXPECT_TRUE(MeshSlicer::shatter(object, {infinity, 0, 0}).empty());
}

TEST_F(MeshSlicerTest, ASkinnedLimbIsCutWhereItIsBent) {
    SceneObject& object = arm();
    const Vec3 point{0.5f, 1, 0};

    // Measured in the pose, because blending two bones thins the elbow and the straight column's
    // 0.2 x 0.2 x 2 = 0.08 no longer holds.
    const float volume = enclosedVolume(*object.getComponent<SkinnedMeshRenderer>()->bakeMesh());

    // Baked: two plain, closed pieces in the pose of the moment, the hand's end at 1 m along x.
    const SlicedPieces baked = MeshSlicer::slice(
        object, point, Vec3::right, {.addRigidbody = true, .keepVelocity = true, .velocity = Vec3(0, -1, 0)});
    ASSERT_TRUE(baked);
    const Mesh& hand = *meshOf(baked.front);
    EXPECT_TRUE(hand.skinWeights.empty());
    EXPECT_NEAR(hand.bounds().min().x, 0.5f, 1e-4f);
    EXPECT_NEAR(hand.bounds().max().x, 1, 1e-4f);
    const float handVolume = enclosedVolume(hand);
    // At the cut the limb is about 0.15 high, halfway between 0.1 at the elbow and 0.2 at the end,
    // and 0.2 deep. That is an area of 0.03 over a length of 0.5, and the limb only widens from
    // there.
    EXPECT_GT(handVolume, 0.5f * 0.03f);
    EXPECT_NEAR(handVolume + enclosedVolume(*meshOf(baked.behind)), volume, 1e-4f);
    // The arm has no Rigidbody to take a velocity from, so this is the one passed in the options.
    EXPECT_TRUE(isNear(baked.front->getComponent<Rigidbody>()->velocity(), {0, -1, 0}));

    // Skinned: the pieces follow the same bones, and in the pose they end at the plane.
    const SlicedPieces skinned = MeshSlicer::slice(object, point, Vec3::right, {.keepSkinning = true});
    ASSERT_TRUE(skinned);
    const Ref<SkinnedMeshRenderer> tip = skinned.front->getComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->bones, object.getComponent<SkinnedMeshRenderer>()->bones);
    EXPECT_FALSE(skinned.front->getComponent<Collider>());
    EXPECT_FALSE(skinned.front->getComponent<Rigidbody>());
    EXPECT_FALSE(tip->mesh->skinWeights.empty());
    // The mesh itself is stored unposed, so it has to be baked before its bounds can be compared
    // with the world plane.
    const Shared<Mesh> posed = tip->bakeMesh();
    EXPECT_NEAR(posed->bounds().min().x, 0.5f, 1e-4f);
    EXPECT_NEAR(posed->bounds().max().x, 1, 1e-4f);
    EXPECT_NEAR(enclosedVolume(*posed), handVolume, 1e-4f);
    // The cut surface is the last sub-mesh. The front piece lies to the right of the plane, so its
    // cap faces left, against the normal.
    const int cap = tip->mesh->subMeshCount() - 1;
    for (const std::uint32_t corner : posed->triangles(cap)) EXPECT_TRUE(isNear(posed->normals[corner], Vec3::left));
}

TEST_F(MeshSlicerTest, ASeveredSkinnedPieceGoesWithItsBoneAndTheStumpStays) {
    SceneObject& object = arm();
    const SlicedPieces pieces = MeshSlicer::slice(object, {0.5f, 1, 0}, Vec3::right, {.keepSkinning = true});
    ASSERT_TRUE(pieces);
    const Ref<SkinnedMeshRenderer> tip = pieces.front->getComponent<SkinnedMeshRenderer>();
    const Ref<SkinnedMeshRenderer> stump = pieces.behind->getComponent<SkinnedMeshRenderer>();
    const List<Ref<Transform>> bones = tip->bones;
    const Shared<Mesh> stumpMesh = stump->mesh;
    // Recorded before the hand-over, as the reference for both halves; the bones must not move
    // until both calls below are done.
    const Bounds tipBefore = tip->bakeMesh()->bounds(), stumpBefore = stump->bakeMesh()->bounds();
    const float tipVolume = enclosedVolume(*tip->bakeMesh());

    // Each half gives up the bone that stays with the other: what followed the upper bone in the
    // tip now follows the lower, and the reverse in the stump.
    MeshSlicer::handOver(*tip, {bones[0]}, bones[1]);
    MeshSlicer::handOver(*stump, {bones[1]}, bones[0]);
    EXPECT_NE(stump->mesh, stumpMesh);
    // The list keeps its two slots, so the bone indexes in the skin weights stay valid, and both
    // now lead to the upper bone. The bake can look unchanged only because the replaced mesh makes
    // up for the difference between the bones.
    EXPECT_EQ(stump->bones, (List<Ref<Transform>>{bones[0], bones[0]}));
    EXPECT_TRUE(isNear(tip->bakeMesh()->bounds().center, tipBefore.center));

    // The forearm leaves the body and drops a metre, turning over; the elbow stays where it was.
    bones[1]->setParent(nullptr);
    bones[1]->setPosition(bones[1]->position() + Vec3::down);
    const Bounds stumpAfter = stump->bakeMesh()->bounds(), tipAfter = tip->bakeMesh()->bounds();
    EXPECT_TRUE(isNear(stumpAfter.center, stumpBefore.center));
    EXPECT_TRUE(isNear(stumpAfter.size(), stumpBefore.size()));
    EXPECT_TRUE(isNear(tipAfter.center, tipBefore.center + Vec3::down));
    bones[1]->setRotation(Quat::euler(0, 0, 90));
    // A rigid turn keeps the volume. Any corner still tied to the upper bone would stay behind and
    // stretch the piece.
    EXPECT_NEAR(enclosedVolume(*tip->bakeMesh()), tipVolume, 1e-5f);
}

TEST_F(MeshSlicerTest, ShatterBreaksIntoPiecesThatASeedRepeats) {
    const auto shatter = [&](std::uint64_t seed) {
        // Seeded just before the cuts, because their planes come from the global generator; the
        // second run must match the first piece by piece, in the same order.
        Random::seed(seed);
        SceneObject& object = plank();
        return MeshSlicer::shatter(object, object.transform().position(),
                                   {.cuts = 3, .pieces = {.addRigidbody = true}});
    };
    const List<Ref<SceneObject>> first = shatter(7), again = shatter(7);
    // Three cuts that each part something make at least 1 + 3 = 4 pieces, and if each parts every
    // piece, 2 x 2 x 2 = 8.
    ASSERT_GE(first.count(), 4);
    EXPECT_LE(first.count(), 8);
    ASSERT_EQ(again.count(), first.count());
    float volume = 0, mass = 0;
    for (int piece = 0; piece < first.count(); ++piece) {
        const Mesh& mesh = *meshOf(first[piece]);
        volume += enclosedVolume(mesh);
        mass += first[piece]->getComponent<Rigidbody>()->mass();
        // The cube's own surface and one sub-mesh shared by all the cuts, however many of them
        // touch the piece.
        EXPECT_EQ(mesh.subMeshCount(), 2);
        EXPECT_TRUE(isNear(mesh.bounds().center, meshOf(again[piece])->bounds().center));
    }
    // A volume of 1 is the unit cube in local space, although the scaled plank takes up 2 in the
    // world.
    EXPECT_NEAR(volume, 1, 1e-3f);
    EXPECT_NEAR(mass, 1, 1e-3f);

    SceneObject& object = plank();
    // No cuts give an empty list, not a list holding the whole.
    EXPECT_TRUE(MeshSlicer::shatter(object, object.transform().position(), {.cuts = 0}).empty());
}

}  // namespace
}  // namespace engine
