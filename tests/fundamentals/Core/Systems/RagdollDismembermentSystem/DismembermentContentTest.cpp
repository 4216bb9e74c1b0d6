/*
 * Checks dismemberment on shipped content in two ways. The first test lets physics do the work: a
 * thrown ball hits a humanoid, the cut completes some frames later, and the split meshes, the
 * freed bone and the rest of the body are examined. The second calls the collision handler
 * directly on a ragdoll and looks at its links.
 */
#include "engine/Assets/Mesh.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/FixedJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterRagdollPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/CollisionDismembermentPhysics.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/RagdollDismembermentVisual.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

// Keeps the names rather than a number, so a test can tell which part was cut and that it was
// reported once.
struct CutCounter : Component {
    List<std::string> completed;
    void Record(const std::string& name) { completed.add(name); }
};

/// The shipped humanoid and cleaving ball, and the shipped ragdoll figure.
class DismembermentContentTest : public EngineTest {
protected:
    DismembermentContentTest() { loadProject(); }
};

TEST_F(DismembermentContentTest, ABallThatStrikesTheForearmCutsItFromTheSkinAndThePieceDrops) {
    // Standing at the origin unrotated matters: further down, vertex positions of the mesh are
    // compared with the elbow's world position.
    const Ref<SceneObject> humanoid =
        instantiate(loadTemplate("fundamentals/characters/dismemberableHumanoid.yaml"), Vec3::zero, Quat::identity);
    const Ref<RagdollDismembermentVisual> visual = humanoid->getComponent<RagdollDismembermentVisual>();
    auto& counter = make<CutCounter>();
    // Subscribed before the ball exists, so no completion can be missed.
    visual->OnDismemberCompleted.subscribe(&counter, &CutCounter::Record);
    const Ref<SkinnedMeshRenderer> skin = humanoid->getComponentInChildren<SkinnedMeshRenderer>();
    const Ref<Transform> forearm = humanoid->transform().findDescendant("RightLowerArm");
    // Triangle count and elbow position are taken now, because the cut shrinks the skin's mesh and
    // the forearm then falls.
    const int wholeBody = skin->mesh->triangleCount();
    const Vec3 elbow = forearm->position();
    runFrames();

    const Ref<SceneObject> ball = instantiate(loadTemplate("fundamentals/objects/cleavingBall.yaml"),
                                              elbow + Vec3{0.15f, 0.04f, -0.6f}, Quat::identity);
    // From 0.6 behind the arm at 6 per second the ball arrives after about 0.1 s, well within the
    // 2 s allowed below.
    ball->getComponent<Rigidbody>()->setVelocity({0, 0, 6});
    ASSERT_TRUE(runUntil([&] { return counter.completed.count() > 0; }, 2s));
    EXPECT_EQ(counter.completed, (List<std::string>{"RightLowerArm"}));

    // The skin lost the forearm and the hand to a renderer of its own below the bone, which has left the body.
    ASSERT_TRUE(skin);
    const Ref<SkinnedMeshRenderer> piece = forearm->getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(piece);
    EXPECT_NE(piece, skin);
    const int cutOff = piece->mesh->triangleCount();
    // Without this, an empty piece beside an untouched skin would satisfy the sum that follows.
    EXPECT_GT(cutOff, 0);
    EXPECT_EQ(skin->mesh->triangleCount() + cutOff, wholeBody);
    EXPECT_FALSE(forearm->isWithin(humanoid->transform()));
    // The piece's triangles lie beyond where its box starts, just before the elbow, and none of the body's do.
    const float boxStart = elbow.x - 0.03f;
    const auto beyondElbow = [&](const Mesh& mesh) {
        int count = 0;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            // A triangle is judged by its centre, the mean of its corners, so one that straddles
            // the border counts for one side.
            const Vec3 centre = (mesh.positions[mesh.indices[first]] + mesh.positions[mesh.indices[first + 1]] +
                                 mesh.positions[mesh.indices[first + 2]]) /
                                3.0f;
            count += centre.x > boxStart ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(beyondElbow(*piece->mesh), cutOff);
    EXPECT_EQ(beyondElbow(*skin->mesh), 0);

    // The elbow lets go, and the piece falls.
    run(1s);
    EXPECT_FALSE(forearm->object().getComponent<FixedJoint>());
    // Free fall covers about 4.9 m in a second, so 1 m leaves room for a late release.
    EXPECT_LT(forearm->position().y, elbow.y - 1);
    // The upper arm still sits 0.27 before the old elbow, so the body did not move with the piece.
    EXPECT_TRUE(isNear(humanoid->transform().findDescendant("RightUpperArm")->position(), elbow - Vec3{0.27f, 0, 0}));
}

TEST_F(DismembermentContentTest, AStrikeOnARagdollBoneFreesItsPartFromTheAnimation) {
    const Ref<SceneObject> figure = instantiate(loadTemplate("fundamentals/characters/figure.yaml"));
    runFrames();
    const Ref<CharacterRagdollPhysics> ragdoll = figure->getComponentInChildren<CharacterRagdollPhysics>();
    // Counted before the strike, since the test expects exactly one link fewer and not the loss of
    // the whole arm's links.
    const int linked = ragdoll->Links().count();
    const Ref<Transform> struck = ragdoll->RagdollInstance()->transform().findDescendant("RightForearm");
    const Shared<CollisionData> hit = makeShared<CollisionData>();
    // The collider is the one field filled in by hand; no contact is simulated here.
    hit->OtherCollider = struck->getComponent<Collider>();

    make<CollisionDismembermentPhysics>().Dismember(hit);
    EXPECT_EQ(ragdoll->Links().count(), linked - 1);
    // A body that is not kinematic is moved by the simulation instead of following set poses.
    EXPECT_FALSE(struck->getComponent<Rigidbody>()->isKinematic());
}

}  // namespace
