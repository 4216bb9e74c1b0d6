#include "engine/Assets/Mesh.h"
#include "engine/Physics/FixedJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/DetailGroup.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/JointDismemberPhysics.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/RagdollDismembermentVisual.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

struct CompletionProbe : Component {
    List<std::string> completed;
    void Record(const std::string& name) { completed.add(name); }
};

/// An arm along x: the body's object holds the skeleton Hips (x 0), UpperArm (1), Forearm (2), Hand (3), and a skin of
/// eight quads from x 0 to 4, each vertex weighted to the bone on its left. Each arm bone's fragment boxes the metre
/// after it, except the forearm's, which starts a quarter in so that one triangle crosses its border.
class RagdollDismembermentTest : public EngineTest {
protected:
    RagdollDismembermentTest() { buildArm(); }

    void buildArm() {
        bones.clear();
        visual = nullptr;
        SceneObject& body = SceneObject::create("Body");
        Ref<Transform> parent = body.transform();
        for (const char* name : {"Hips", "UpperArm", "Forearm", "Hand"}) {
            SceneObject& bone = SceneObject::create(name, parent);
            bone.transform().setLocalPosition(parent == body.transform() ? Vec3::zero : Vec3::right);
            bones.add(bone.transform());
            parent = bone.transform();
        }
        skin = addSkin("Skin", stripMesh(0, 4, 0));
        visual = body.addComponent<RagdollDismembermentVisual>();
        visual->Fragments.add(fragment("UpperArm", bones[1], 0.5f));
        visual->Fragments.add(fragment("Forearm", bones[2], 0.75f));
        visual->Fragments.add(fragment("Hand", bones[3], 0.5f));
        probe = SceneObject::create("Probe").addComponent<CompletionProbe>();
        visual->OnDismemberCompleted.subscribe(probe.get(), &CompletionProbe::Record);
    }

    /// Quads of half a metre from `from` to `to` along x, one metre high from `height`.
    static Shared<Mesh> stripMesh(float from, float to, float height) {
        const Shared<Mesh> mesh = makeShared<Mesh>();
        const int quads = int((to - from) * 2);
        for (int column = 0; column <= quads; ++column)
            for (const float y : {height, height + 1}) {
                const float x = from + 0.5f * float(column);
                mesh->positions.push_back({x, y, 0});
                const auto bone = std::uint16_t(std::clamp(int(std::floor(x - 0.01f)), 0, 3));
                mesh->skinWeights.push_back({{bone, 0, 0, 0}, {1, 0, 0, 0}});
            }
        for (std::uint32_t quad = 0; quad < std::uint32_t(quads); ++quad) {
            const std::uint32_t low = 2 * quad;
            mesh->indices.insert(mesh->indices.end(), {low, low + 1, low + 3, low, low + 3, low + 2});
        }
        for (int bone = 0; bone < 4; ++bone)
            mesh->bindPoses.push_back(Affine::from({-float(bone), 0, 0}, Quat::identity));
        mesh->commit();
        return mesh;
    }

    Ref<SkinnedMeshRenderer> addSkin(std::string name, Shared<Mesh> mesh) {
        return SceneObject::create(std::move(name), visual ? visual->transform() : bones[0]->parent())
            .addComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& made) {
                made.mesh = mesh;
                made.bones = bones;
            });
    }

    static Shared<BodyFragment> fragment(std::string name, Ref<Transform> bone, float centre) {
        const Shared<BodyFragment> made = makeShared<BodyFragment>();
        made->Name = std::move(name);
        made->bone = bone;
        made->Position = {centre, 0.5f, 0};
        made->Size = {1, 2, 1};
        return made;
    }

    Shared<BodyFragment> named(std::string_view name) const {
        return visual->Fragments[visual->Fragments.indexWhere([&](const auto& each) { return each->Name == name; })];
    }

    /// Cuts it and waits until it is done.
    void cutOff(const std::string& name) {
        const int before = probe->completed.count();
        visual->Dismember(name);
        ASSERT_TRUE(runUntil([&] { return probe->completed.count() > before; }, 2s)) << name;
    }

    List<Ref<Transform>> bones;
    Ref<SkinnedMeshRenderer> skin;
    Ref<RagdollDismembermentVisual> visual;
    Ref<CompletionProbe> probe;
};

/// The x of each triangle's centre.
std::vector<float> centres(const Mesh& mesh) {
    std::vector<float> found;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        found.push_back(std::round((mesh.positions[mesh.indices[first]].x + mesh.positions[mesh.indices[first + 1]].x +
                                    mesh.positions[mesh.indices[first + 2]].x) /
                                   3 * 6) /
                        6);
    return found;
}

TEST_F(RagdollDismembermentTest, CuttingTheForearmGivesItTheBoxedTrianglesAndItsOwnRendererAndFreesItsBone) {
    const Shared<Mesh> authored = skin->mesh;
    const Ref<SceneObject> spark = SceneObject::createTemplate("Spark");
    const Ref<SceneObject> stumpSpark = SceneObject::createTemplate("StumpSpark");
    named("Forearm")->BoneEffect = spark;
    named("Forearm")->BoneEffectPosition = {0.1f, 0, 0};
    named("Forearm")->BoneEffectRotation = {0, 90, 0};
    named("Forearm")->BoneEffectSize = {2, 2, 2};
    named("Forearm")->BoneParentEffect = stumpSpark;
    named("Forearm")->BoneParentEffectPosition = {0.9f, 0, 0};
    skin->detailLevels = {{20, stripMesh(0, 4, 0)}};

    cutOff("Forearm");

    // The cut worked on a copy; the authored mesh is untouched.
    EXPECT_NE(skin->mesh, authored);
    EXPECT_EQ(authored->triangleCount(), 16);
    // The first triangle of the quad from 2 to 2.5 has its centre before the box, and stays with the body.
    const std::vector<float> kept = centres(*skin->mesh);
    EXPECT_EQ(kept.size(), 9u);
    EXPECT_NEAR(*std::max_element(kept.begin(), kept.end()), 2 + 1 / 6.0, 1e-3);
    const Shared<BodyFragment> forearm = named("Forearm");
    ASSERT_EQ(forearm->SkinnedMeshes.count(), 1);
    const Ref<SkinnedMeshRenderer> piece = forearm->SkinnedMeshes[0];
    EXPECT_EQ(piece->object().name(), "Skin");
    EXPECT_EQ(piece->transform().parent(), bones[2]);
    const std::vector<float> moved = centres(*piece->mesh);
    EXPECT_EQ(moved.size(), 7u);
    EXPECT_NEAR(*std::min_element(moved.begin(), moved.end()), 2 + 1 / 3.0, 1e-3);
    EXPECT_EQ(piece->mesh->vertexCount(), skin->mesh->vertexCount());

    // The stump follows the upper arm, and the piece only the forearm and the hand.
    EXPECT_EQ(skin->bones, (List<Ref<Transform>>{bones[0], bones[1], bones[1], bones[1]}));
    EXPECT_TRUE(isNear(skin->mesh->bindPoses[3].origin, skin->mesh->bindPoses[1].origin));
    EXPECT_EQ(piece->bones, (List<Ref<Transform>>{bones[2], bones[2], bones[2], bones[3]}));
    EXPECT_TRUE(isNear(piece->mesh->bindPoses[0].origin, piece->mesh->bindPoses[2].origin));
    EXPECT_TRUE(isNear(skin->mesh->bindPoses[3].origin, {-1, 0, 0}));
    // Its simpler mesh for the distance would still show the forearm.
    EXPECT_TRUE(skin->detailLevels.empty());

    // The bone left the body, keeping where it was, and each side got its effect.
    EXPECT_FALSE(bones[2]->parent());
    EXPECT_TRUE(isNear(bones[2]->position(), {2, 0, 0}));
    const Ref<Transform> effect = bones[2]->find("Spark");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(isNear(effect->localPosition(), {0.1f, 0, 0}));
    EXPECT_TRUE(isNear(effect->localEulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(isNear(effect->localScale(), {2, 2, 2}));
    ASSERT_TRUE(bones[1]->find("StumpSpark"));
    EXPECT_TRUE(isNear(bones[1]->find("StumpSpark")->position(), {1.9f, 0, 0}));
    EXPECT_EQ(probe->completed, (List<std::string>{"Forearm"}));
}

TEST_F(RagdollDismembermentTest, LaterCutsStartFromTheNearestFragmentThatStillHasMeshes) {
    cutOff("Forearm");
    // The forearm's bone has left the body, so the upper arm takes only its own metre from the body.
    cutOff("UpperArm");
    EXPECT_EQ(skin->mesh->triangleCount(), 5);
    ASSERT_EQ(named("UpperArm")->SkinnedMeshes.count(), 1);
    EXPECT_EQ(named("UpperArm")->SkinnedMeshes[0]->mesh->triangleCount(), 4);
    EXPECT_EQ(skin->bones, (List<Ref<Transform>>{bones[0], bones[0], bones[0], bones[0]}));

    // The hand is cut from the forearm's renderer; the body is no longer above it.
    cutOff("Hand");
    EXPECT_EQ(skin->mesh->triangleCount(), 5);
    ASSERT_EQ(named("Forearm")->SkinnedMeshes.count(), 1);
    EXPECT_EQ(named("Forearm")->SkinnedMeshes[0]->mesh->triangleCount(), 3);
    ASSERT_EQ(named("Hand")->SkinnedMeshes.count(), 1);
    const Ref<SkinnedMeshRenderer> hand = named("Hand")->SkinnedMeshes[0];
    EXPECT_EQ(hand->mesh->triangleCount(), 4);
    EXPECT_EQ(hand->transform().parent(), bones[3]);
    EXPECT_EQ(probe->completed, (List<std::string>{"Forearm", "UpperArm", "Hand"}));
}

TEST_F(RagdollDismembermentTest, AGloveMovesWholeAndASkinOutsideEveryBoxIsReboundToTheStump) {
    const Ref<SkinnedMeshRenderer> glove = addSkin("Glove", stripMesh(3, 4, 0));
    const Ref<SkinnedMeshRenderer> bare = addSkin("Bare", nullptr);
    // High above the boxes, but weighted to the hand at its far end.
    const Ref<SkinnedMeshRenderer> halo = addSkin("Halo", stripMesh(2, 4, 5));
    halo->detailLevels = {{20, stripMesh(2, 4, 5)}};

    cutOff("Hand");
    EXPECT_FALSE(glove);
    const Shared<BodyFragment> hand = named("Hand");
    ASSERT_EQ(hand->SkinnedMeshes.count(), 2);
    const Ref<SkinnedMeshRenderer> newGlove = hand->SkinnedMeshes[1];
    EXPECT_EQ(newGlove->object().name(), "Glove");
    EXPECT_EQ(newGlove->mesh->triangleCount(), 4);
    EXPECT_EQ(newGlove->bones, (List<Ref<Transform>>{bones[3], bones[3], bones[3], bones[3]}));

    ASSERT_TRUE(halo);
    EXPECT_EQ(halo->mesh->triangleCount(), 8);
    EXPECT_EQ(halo->bones, (List<Ref<Transform>>{bones[0], bones[1], bones[2], bones[2]}));
    EXPECT_TRUE(halo->detailLevels.empty());
    // One without a mesh has nothing to give.
    EXPECT_TRUE(bare);
    EXPECT_EQ(named("ROOT")->SkinnedMeshes.count(), 3);
}

TEST_F(RagdollDismembermentTest, APieceGetsTheLevelsOfDetailOfTheBodyByTheLastDigitOfItsRenderersNames) {
    const Ref<SkinnedMeshRenderer> near = addSkin("Coat0", stripMesh(2, 4, 0));
    const Ref<SkinnedMeshRenderer> far = addSkin("Coat1", stripMesh(2, 4, 0));
    visual->object().addComponent<DetailGroup>([&](DetailGroup& group) {
        group.levels = {{0, {Ref<Renderer>(near)}}, {12, {Ref<Renderer>(far)}}, {30, {}}};
    });

    cutOff("Hand");
    const Ref<DetailGroup> pieces = bones[3]->getComponent<DetailGroup>();
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->levels.count(), 3);
    EXPECT_EQ(pieces->levels[1].distance, 12);
    const Shared<BodyFragment> hand = named("Hand");
    ASSERT_EQ(hand->SkinnedMeshes.count(), 3);
    EXPECT_EQ(pieces->levels[0].renderers, (List<Ref<Renderer>>{Ref<Renderer>(hand->SkinnedMeshes[1])}));
    EXPECT_EQ(pieces->levels[1].renderers, (List<Ref<Renderer>>{Ref<Renderer>(hand->SkinnedMeshes[2])}));
    EXPECT_EQ(hand->SkinnedMeshes[2]->object().name(), "Coat1");
    EXPECT_TRUE(pieces->levels[2].renderers.empty());
}

TEST_F(RagdollDismembermentTest, SelectionsAddUpAndAreFullOnlyWhenEveryVertexIsIn) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, SelectionMode>> selections;
        SelectionStatus status;
    };
    const Case cases[] = {
        {"hand, the last vertices", {{"Hand", SelectionMode::Replace}}, SelectionStatus::Mixed},
        {"replaced", {{"Hand", SelectionMode::Add}, {"UpperArm", SelectionMode::Replace}}, SelectionStatus::Mixed},
        {"nothing boxed", {{"ROOT", SelectionMode::Replace}}, SelectionStatus::Empty},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& [name, mode] : each.selections) visual->GetSelection(skin, named(name), mode);
        EXPECT_EQ(visual->GetSelectionStatus(), each.status);
    }
    // Replacing clears what was selected before.
    visual->GetSelection(skin, named("Hand"), SelectionMode::Replace);
    EXPECT_FALSE(visual->SelectionMask[0]);
    EXPECT_TRUE(visual->SelectionMask[17]);
    visual->GetSelection(skin, named("UpperArm"), SelectionMode::Replace);
    EXPECT_FALSE(visual->SelectionMask[17]);

    // Boxes that together hold every triangle centre.
    const Shared<BodyFragment> everything = fragment("Everything", bones[0], 2);
    everything->Size = {4.5f, 2, 1};
    visual->GetSelection(skin, everything, SelectionMode::Replace);
    EXPECT_EQ(visual->GetSelectionStatus(), SelectionStatus::Full);
    EXPECT_EQ(visual->SelectionMaskLength, 18);
    // A smaller mesh keeps the longer mask, and only its own vertices count.
    const Ref<SkinnedMeshRenderer> glove = addSkin("Glove", stripMesh(3, 4, 0));
    visual->GetSelection(glove, named("Hand"), SelectionMode::Replace);
    EXPECT_EQ(visual->SelectionMask.size(), 18u);
    EXPECT_EQ(visual->SelectionMaskLength, 6);
    EXPECT_EQ(visual->GetSelectionStatus(), SelectionStatus::Full);
    // A box of no thickness selects nothing.
    named("Hand")->Size.z = 0;
    visual->GetSelection(glove, named("Hand"), SelectionMode::Replace);
    EXPECT_EQ(visual->GetSelectionStatus(), SelectionStatus::Empty);
}

TEST_F(RagdollDismembermentTest, ReBindingLeavesARendererAloneThatLacksTheBoneWhosePoseItWouldCopy) {
    // Without the forearm among its bones, the hand's parent has no pose in it to hand on, nor has the forearm.
    skin->bones = {bones[0], bones[1], bones[3], bones[3]};
    const List<Ref<Transform>> before = skin->bones;
    for (const BindposeReplacementMode mode :
         {BindposeReplacementMode::ReplaceChildren, BindposeReplacementMode::ReplaceParents}) {
        RagdollDismembermentVisual::ReplaceBindposes(
            skin, mode == BindposeReplacementMode::ReplaceChildren ? bones[3] : bones[2], mode);
        EXPECT_EQ(skin->bones, before);
        EXPECT_TRUE(isNear(skin->mesh->bindPoses[3].origin, {-3, 0, 0}));
    }
    // Cracked at the forearm, whose parent it has, the hand's vertices go to the upper arm as they were at rest.
    RagdollDismembermentVisual::ReplaceBindposes(skin, bones[2], BindposeReplacementMode::ReplaceChildren);
    EXPECT_EQ(skin->bones, (List<Ref<Transform>>{bones[0], bones[1], bones[1], bones[1]}));
}

TEST_F(RagdollDismembermentTest, UnknownNamesAndFragmentsWithoutAParentCutNothing) {
    expectError("Fragment with name Tail not found!");
    visual->Dismember("Tail");
    visual->Dismember("ROOT");
    run(0.5s);
    EXPECT_TRUE(probe->completed.empty());
    EXPECT_EQ(skin->mesh->triangleCount(), 16);
    EXPECT_EQ(bones[0]->parent(), Ref<Transform>(visual->transform()));
    // The queue goes on with what comes after.
    cutOff("Hand");
    EXPECT_EQ(probe->completed, (List<std::string>{"Hand"}));
}

TEST_F(RagdollDismembermentTest, ACharacterDestroyedDuringACutEndsItQuietly) {
    const Ref<SkinnedMeshRenderer> big = addSkin("Big", stripMesh(0, 4, 0));
    // Enough triangles that the sorting is still busy.
    big->mesh->indices.reserve(big->mesh->indices.size() * 20000);
    const std::vector<std::uint32_t> once = big->mesh->indices;
    for (int copy = 1; copy < 20000; ++copy)
        big->mesh->indices.insert(big->mesh->indices.end(), once.begin(), once.end());
    big->mesh->commit();

    visual->Dismember("Forearm");
    const Shared<Mesh> skinMesh = skin->mesh, bigMesh = big->mesh;
    // One frame to start, and one for each sorting: the skin is cut, and the big one is being sorted.
    runFrames(2);
    EXPECT_EQ(skinMesh->triangleCount(), 9);
    EXPECT_EQ(bigMesh->triangleCount(), 320000);
    destroyNow(Ref<SceneNode>(visual->object()));
    run(0.2s);
    EXPECT_EQ(bigMesh->triangleCount(), 320000);
    EXPECT_TRUE(probe->completed.empty());
}

TEST_F(RagdollDismembermentTest, ARendererDestroyedDuringItsSplitLeavesAPieceOfOnlyWhatWasCutOff) {
    const Ref<SkinnedMeshRenderer> sleeve = addSkin("Sleeve", stripMesh(0, 4, 0));
    visual->Dismember("Forearm");
    // One frame to start, and one for each sorting: the skin is cut, and the sleeve is being sorted.
    runFrames(2);
    EXPECT_EQ(named("Forearm")->SkinnedMeshes.count(), 2);
    destroyNow(Ref<SceneNode>(sleeve->object()));
    ASSERT_TRUE(runUntil([&] { return probe->completed.count() > 0; }, 1s));

    const Ref<SkinnedMeshRenderer> piece = named("Forearm")->SkinnedMeshes[1];
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->object().name(), "Sleeve");
    EXPECT_EQ(centres(*piece->mesh).size(), 7u);
    EXPECT_EQ(piece->bones, (List<Ref<Transform>>{bones[2], bones[2], bones[2], bones[3]}));
    EXPECT_EQ(named("ROOT")->SkinnedMeshes, (List<Ref<SkinnedMeshRenderer>>{skin}));
}

TEST_F(RagdollDismembermentTest, AnOverloadedJointCutsItsBoneAndLetsGoOnceTheCutIsDone) {
    // A forearm of 2 kg hangs from the world: its joint holds about 19.6 N. At time scale 0.5 a load counts for a
    // quarter in squared terms, so it must exceed twice the limit.
    const std::tuple<float, float, bool> cases[] = {{1, 15, true}, {0.5f, 15, false}, {0.5f, 9, true}};
    for (const auto& [scale, limit, breaks] : cases) {
        SCOPED_TRACE(testing::Message() << scale << " " << limit);
        restart();
        buildArm();
        SceneObject& forearm = bones[2]->object();
        forearm.addComponent<Rigidbody>([](Rigidbody& body) { body.setMass(2); });
        forearm.addComponent<FixedJoint>();
        const Ref<JointDismemberPhysics> watch =
            forearm.addComponent<JointDismemberPhysics>([&](JointDismemberPhysics& made) { made.breakForce = limit; });
        Time::setScale(scale);
        run(1s);

        EXPECT_EQ(probe->completed.count(), breaks ? 1 : 0);
        EXPECT_EQ(!watch, breaks);
        EXPECT_EQ(!forearm.getComponent<FixedJoint>(), breaks);
        EXPECT_EQ(forearm.transform().position().y < -0.5f, breaks);
    }
}

}  // namespace
