#include "engine/Content/Content.h"
#include "engine/Scene/Transform.h"
#include "framework/Player/deathFall.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// A man who faces north on open ground, his body a node at his feet; walls are put round him as a case needs.
class DeathFallTest : public EngineTest {
protected:
    void spawnWith(const std::string& walls) {
        spawnFromText(R"(
objects:
  Ground: {position: [0, -0.5, 0], scale: [40, 1, 40], BoxCollider: }
  Man:
    deathFall: {body: Body, layer: [Default]}
    CapsuleCollider: {center: [0, 0.9, 0], height: 1.8, radius: 0.3}
    children:
      Body: {}
)" + walls);
        man = findComponent<deathFall>();
        runFrames(1);
    }

    /// Where the top of the head ends up, once the fall is over.
    Vec3 headAfterFall() {
        man->fall();
        run(1s);
        const Transform& body = findObject("Man/Body")->transform();
        return body.position() + body.up() * man->bodyHeight;
    }

    Ref<deathFall> man;
};

TEST_F(DeathFallTest, FallsFlatOnHisFaceWhereThereIsRoom) {
    spawnWith("");
    const Vec3 head = headAfterFall();
    EXPECT_EQ(man->fallTurn(), 0);
    EXPECT_EQ(man->fallAngle(), 90);
    EXPECT_NEAR(head.z, 1.7f, 0.01f);
    EXPECT_NEAR(head.y, 0, 0.01f);
}

TEST_F(DeathFallTest, TurnsAlongADitchWhoseBankStandsBeforeHim) {
    // A ditch 2 m wide, running east and west, and he at its middle.
    spawnWith(R"(
  North Bank: {position: [0, 1.5, 3], scale: [40, 3, 4], BoxCollider: }
  South Bank: {position: [0, 1.5, -3], scale: [40, 3, 4], BoxCollider: }
)");
    const Vec3 head = headAfterFall();
    EXPECT_EQ(std::abs(man->fallTurn()), 90);
    EXPECT_EQ(man->fallAngle(), 90);
    EXPECT_NEAR(std::abs(head.x), 1.7f, 0.01f);
    EXPECT_NEAR(head.z, 0, 0.01f);
    // The character turns with him, so that what looks along his forward sees where he lies.
    EXPECT_NEAR(dot(findObject("Man")->transform().forward(), head.normalized()), 1, 0.01f);
}

TEST_F(DeathFallTest, FallsOnlyAsFarAsAPitLetsHim) {
    // Walls a metre off on every side.
    spawnWith(R"(
  North: {position: [0, 1.5, 3], scale: [8, 3, 4], BoxCollider: }
  South: {position: [0, 1.5, -3], scale: [8, 3, 4], BoxCollider: }
  East: {position: [3, 1.5, 0], scale: [4, 3, 2], BoxCollider: }
  West: {position: [-3, 1.5, 0], scale: [4, 3, 2], BoxCollider: }
)");
    const Vec3 head = headAfterFall();
    EXPECT_GT(man->fallAngle(), 0);
    EXPECT_LT(man->fallAngle(), 90);
    // His head comes to rest against the walls, not in them.
    EXPECT_LT(std::abs(head.x), 1) << head.x << " " << head.z;
    EXPECT_LT(std::abs(head.z), 1) << head.x << " " << head.z;
    EXPECT_GT(head.length(), 1.0f) << man->fallTurn() << " " << man->fallAngle();
}

TEST_F(DeathFallTest, FallsAwayFromAWallThatHeWasPutDownAgainst) {
    spawnWith(R"(
  Wall: {position: [0, 1.5, -0.15], scale: [4, 3, 0.2], BoxCollider: }
)");
    const Vec3 head = headAfterFall();
    EXPECT_EQ(man->fallAngle(), 90);
    EXPECT_NEAR(head.z, 1.7f, 0.01f);
}

TEST_F(DeathFallTest, StandsUpAgainFacingTheWayThatHeFell) {
    spawnWith(R"(
  North Bank: {position: [0, 1.5, 3], scale: [40, 3, 4], BoxCollider: }
)");
    man->fall();
    run(0.3s);
    man->standUp();
    run(1s);
    const Transform& body = findObject("Man/Body")->transform();
    EXPECT_EQ(body.up(), Vec3::up);
    EXPECT_NEAR(std::abs(findObject("Man")->transform().forward().x), 1, 0.01f);
    // He can fall again.
    man->fall();
    run(1s);
    EXPECT_NEAR(body.up().y, 0, 0.01f);
}

}  // namespace
}  // namespace Velmora
