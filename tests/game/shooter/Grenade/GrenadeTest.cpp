#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Storage/Preferences.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Picture.h"
#include "game/shooter/Grenade/ChickenGrenade.h"
#include "game/shooter/Grenade/GrenadeModule.h"
#include "game/shooter/Grenade/PlayerGrenade.h"
#include "game/shooter/Grenade/PlayerGrenadeProjectile.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tests/game/shooter/Bullet/FiringRangeTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

class GrenadeTest : public FiringRangeTest {
protected:
    /// With a fuse of 5 s and 50 damage, in the hand of `Shooter`.
    static PlayerGrenade& ready(Vec3 position) {
        const Ref<SceneObject> taken = pool().Get(loadTemplate("game/projectiles/grenade.yaml"), hand());
        taken->transform().setPosition(position);
        PlayerGrenade& grenade = *taken->getComponent<PlayerGrenade>();
        grenade.delay = 5;
        grenade.damage = 50;
        grenade.SetOwnerTransform(hand());
        grenade.OnReady();
        return grenade;
    }
    static Ref<Transform> hand() { return object("Shooter").transform(); }
    static bool hasExploded(const PlayerGrenade& grenade) { return grenade.explosionParticle->object().active(); }
    static bool isInTheWay(const PlayerGrenade& grenade) {
        return Physics::overlapSphere(grenade.transform().position(), 0.1f).contains(grenade.getComponent<Collider>());
    }

    static ChickenGrenade& releaseChicken(Vec3 position) {
        const Ref<ChickenGrenade> chicken =
            pool().Get(loadTemplate("game/projectiles/chicken.yaml")->getComponent<ChickenGrenade>());
        chicken->transform().setPosition(position);
        return *chicken;
    }

    static constexpr char targets[] = R"(
  Dummy: {from: game/npcs/dummy.yaml, with: {toughness: 1}, position: [-3, 0, 20]}
  Crate: {position: [2, 0.5, 20], BoxCollider: , Rigidbody: {mass: 10}, ObjectHealth: {health: 500}}
  Far: {position: [20, 0.5, 20], BoxCollider: , ObjectHealth: }
)";
};

TEST_F(GrenadeTest, TheStockRunsOutSurvivesARestartAndIsRefilled) {
    const auto expectView = [](const char* count, bool out) {
        EXPECT_EQ(get<Label>("Count").text, count);
        EXPECT_EQ(shown("Ad"), out);
    };
    const std::string view = "  Ad:\n  Count: {Label: , GrenadeView: {_adIcon: Ad, _countText: .}}";
    enterRange(view);
    expectView("3x", false);
    service<GrenadeModule>().GrenadeWasThrown();
    expectView("2x", false);
    for (int count = 0; count < 3; ++count) service<GrenadeModule>().GrenadeWasThrown();
    expectView("0x", true);

    restartGame();
    enterRange(view);
    expectView("0x", true);
    service<GrenadeModule>().ReplenishGrenades();
    expectView("3x", false);
    EXPECT_EQ(Preferences::getInt("StartGrenadeState"), 3);
    EXPECT_EQ(Preferences::getInt("OutOfGrenadesName", -1), 0);
}

TEST_F(GrenadeTest, TheFuseRunsFromReadyingAndTheBlastPushesAndHurts) {
    enterRange(targets);
    PlayerGrenade& grenade = ready({0, 1, 20});
    runFrames();
    EXPECT_EQ(grenade.infoText->text, "05s");
    run(2.5s);
    EXPECT_NEAR(grenade.fillImage->fill, 0.5f, 0.02f);
    EXPECT_TRUE(isNear(grenade.transform().position(), {0, 1, 20}));

    grenade.Throw(Vec3::down);
    run(2.3s);
    EXPECT_EQ(grenade.infoText->text, "01s");
    EXPECT_LT(grenade.transform().position().y, 0.2f);
    EXPECT_FALSE(hasExploded(grenade));

    ASSERT_TRUE(runUntil([&] { return hasExploded(grenade); }, 0.3s));
    runFrames(2);
    EXPECT_EQ(healthOf("Crate"), 450);
    EXPECT_GT(velocityOf("Crate").x, 1);
    EXPECT_EQ(healthOf("Far"), 100);
    EXPECT_EQ(npc("Dummy").Hp(), 50);
    EXPECT_FALSE(npc("Dummy").IsActiveTethrig());
    EXPECT_FALSE(grenade.casing->active());
    EXPECT_FALSE(isInTheWay(grenade));

    run(2.1s);
    EXPECT_FALSE(grenade.object().active());
    EXPECT_EQ(&ready({0, 1, 0}), &grenade);
    EXPECT_FALSE(hasExploded(grenade));
    EXPECT_TRUE(grenade.casing->isActiveInHierarchy());
    EXPECT_TRUE(isInTheWay(grenade));
}

TEST_F(GrenadeTest, OneThatIsHeldTooLongKillsThePlayer) {
    enterLocation();
    ready({0.5f, 1, 0});
    run(4.9s);
    EXPECT_TRUE(PlayerBehaviour::GetInstance()->IsAlive());
    run(0.2s);
    EXPECT_FALSE(PlayerBehaviour::GetInstance()->IsAlive());
}

TEST_F(GrenadeTest, ThePreviewEndsOnTheGroundOrAfterTenSecondsOverTheEdge) {
    enterRange();
    const Vec3 landing = PlayerGrenadeProjectile::CalculateGrenadePositions({0, 1, 0}, {0, 7, 10}).back();
    EXPECT_TRUE(isNear(landing, {0, 0, 15.58f}, 0.02f));
    EXPECT_NEAR(PlayerGrenadeProjectile::CalculateGrenadePositions({0, 1, 70}, {0, 7, 10}).back().z, 170, 0.6f);

    // Over a car whose shots pass the gaps of its cage, it ends on the hull that the grenade itself bounces off.
    const Ref<SceneObject> car = spawnFromText(
        "position: [0, 1, 15.5]\nBoxCollider: {size: [2, 2, 2], letsRaysThrough: true}\n"
        "children: {Bar: {BoxCollider: {center: [0, -0.8, 0], size: [0.2, 0.2, 0.2], meetsOnlyRays: true}}}");
    runFrames();
    const Vec3 onCar = PlayerGrenadeProjectile::CalculateGrenadePositions({0, 1, 0}, {0, 7, 10}).back();
    EXPECT_NEAR(onCar.z, 14.5f, 0.02f);
    destroyNow(car);
}

TEST_F(GrenadeTest, ThePathUnderACeilingFallsBackFromItToWhereTheGrenadeComesToRest) {
    enterRange();
    const Ref<SceneObject> ceiling = spawnFromText("position: [0, 3.2, 4]\nBoxCollider: {size: [10, 0.2, 10]}");
    runFrames();
    const Ref<SceneObject> grenade = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *grenade->getComponent<Collider>();
    const Vec3 start{0, 1.7f, 0}, velocity{0, 7, 10};

    const List<Vec3> arc = PlayerGrenadeProjectile::CalculateGrenadePositions(start, velocity);
    const List<Vec3> path = PlayerGrenadeProjectile::CalculateLandingPath(start, velocity, shape);
    ASSERT_NEAR(arc.back().y, 3.1f, 0.02f);  // The arc alone stops up against the ceiling.
    EXPECT_TRUE(isNear(path.front(), start));
    EXPECT_TRUE(isNear(path.back(), PlayerGrenadeProjectile::CalculateLandingPosition(start, velocity, shape)));
    EXPECT_LT(path.back().y, 0.1f);
    EXPECT_GT(path.back().z, arc.back().z);
    for (const Vec3 point : path) EXPECT_LE(point.y, 3.1f);
    destroyNow(ceiling);
}

TEST_F(GrenadeTest, ThePathUnderALowCeilingTurnsBackOffItAtTheGrenadesRadiusAndEndsOnTheFloor) {
    enterRange();
    const Ref<SceneObject> grenade = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *grenade->getComponent<Collider>();
    const Vec3 start{0, 1.7f, 0};
    // Between a floor and a ceiling a throw goes up and down again and again, and one that hits the ceiling right
    // over his head falls back at his feet.
    for (const auto& [ceilingHeight, velocity] :
         {std::pair{2.6f, Vec3{0, 7, 10}}, {2.6f, Vec3{0, 9, 4}}, {3.2f, Vec3{0, 9, 1}}, {2.4f, Vec3{0, 6, 2}}}) {
        const Ref<SceneObject> ceiling = spawnFromText(
            fmt::format("position: [0, {}, 4]\nBoxCollider: {{size: [20, 0.2, 20]}}", ceilingHeight + 0.1f));
        runFrames();
        const List<Vec3> path = PlayerGrenadeProjectile::CalculateLandingPath(start, velocity, shape);
        EXPECT_LT(path.back().y, 0.1f) << ceilingHeight << " " << velocity.y;
        // Off the ceiling the grenade turns back with its middle its radius of 0.1 m below it, and so does the arc.
        for (const Vec3 point : path)
            EXPECT_TRUE(point.y > ceilingHeight - 0.01f || point.y < ceilingHeight - 0.095f)
                << ceilingHeight << " " << velocity.y << ": " << point.y;
        destroyNow(ceiling);
    }
}

TEST_F(GrenadeTest, OneThatComesDownOnTheRimOfABoxFromOutsideIsForeseenToGlanceOffItOutwards) {
    enterRange();
    // A shelf: its top at 1.8 m, its front at z = 1.
    const Ref<SceneObject> shelf = spawnFromText("position: [0, 0.9, 0]\nBoxCollider: {size: [2, 1.8, 2]}");
    runFrames();
    const Ref<SceneObject> grenade = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *grenade->getComponent<Collider>();
    for (const auto& [start, velocity] :
         {std::pair{Vec3{0, 2.6f, 1.17f}, Vec3{0, -1, -0.3f}}, {Vec3{0, 3.2f, 1.38f}, Vec3{0, 0, -0.6f}}}) {
        const List<Vec3> path = PlayerGrenadeProjectile::CalculateLandingPath(start, velocity, shape);
        EXPECT_LT(path.back().y, 0.1f);
        EXPECT_GT(path.back().z, 1);
    }
    destroyNow(shelf);
}

TEST_F(GrenadeTest, AGrenadeThatGrazesTheRimOfABoxIsForeseenToComeToRestOnTheSideWhereItDoes) {
    enterRange();
    // A shelf: its top at 1.8 m, its front at z = 1.
    const Ref<SceneObject> shelf = spawnFromText("position: [0, 0.9, 0]\nBoxCollider: {size: [2, 1.8, 2]}");
    runFrames();
    const Ref<SceneObject> thrown = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *thrown->getComponent<Collider>();
    struct Graze {
        Vec3 start, velocity;
        bool onTop;
    };
    // Thrown level into its front with its middle a little over the top, it bounces back off the front; the faster it
    // flies, the lower over the top it may come and still go on over the rim onto the top, from some half its radius
    // at 8 m/s. Coming down past the front, however near, it glances off the rim outwards and falls to the floor.
    const auto level = [](float speed, float over) {
        const float time = 0.5f / speed;
        return Vec3{0, 1.8f + over + Physics::gravity().length() * time * time / 2, 1.6f};
    };
    for (const auto& [start, velocity, onTop] : {Graze{level(3, 0.01f), {0, 0, -3}, false},
                                                 {level(3, 0.09f), {0, 0, -3}, false},
                                                 {level(4, 0.03f), {0, 0, -4}, false},
                                                 {level(4, 0.09f), {0, 0, -4}, true},
                                                 {level(6, 0.03f), {0, 0, -6}, false},
                                                 {level(6, 0.07f), {0, 0, -6}, true},
                                                 {level(8, 0.02f), {0, 0, -8}, false},
                                                 {level(8, 0.06f), {0, 0, -8}, true},
                                                 {{0, 2, 1.01f}, {0, -1, 0}, false},
                                                 {{0, 2, 1.05f}, {0, -3, 0}, false},
                                                 {{0, 2, 1.09f}, {0, -6, 0}, false}}) {
        const Vec3 foreseen = PlayerGrenadeProjectile::CalculateLandingPosition(start, velocity, shape);
        PlayerGrenade& grenade = ready(start);
        grenade.Throw(velocity);
        run(std::chrono::seconds(3));
        const Vec3 rest = grenade.transform().position();
        const std::string graze = testing::PrintToString(start) + " " + testing::PrintToString(velocity);
        EXPECT_EQ(rest.y > 1.8f, onTop) << graze << ": " << testing::PrintToString(rest);
        EXPECT_EQ(foreseen.y > 1.7f, onTop) << graze << ": " << testing::PrintToString(foreseen);
        EXPECT_TRUE(onTop || foreseen.z > 1) << graze << ": " << testing::PrintToString(foreseen);
        pool().Release(grenade.object());
    }
    destroyNow(shelf);
}

TEST_F(GrenadeTest, AGrenadeThatRollsOutOrOverTheRimOfABoxIsForeseenToComeToRestWhereItDoes) {
    enterRange();
    // A shelf: its top at 1.8 m, its front at z = 1; before it a low box, its top at 1.2 m, 0.3 m deep.
    const Ref<SceneObject> shelf = spawnFromText("position: [0, 0.9, 0]\nBoxCollider: {size: [2, 1.8, 2]}");
    const Ref<SceneObject> box = spawnFromText("position: [0, 0.6, 1.15]\nBoxCollider: {size: [2, 1.2, 0.3]}");
    runFrames();
    const Ref<SceneObject> thrown = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *thrown->getComponent<Collider>();
    // Set down rolling on the floor, it runs out as far as the drag on its spin lets it; on the shelf's top towards its
    // front, slowly it turns over the rim and falls past the box, quicker it flies out over both.
    for (const auto& [start, velocity] : {std::pair{Vec3{3, 0.3f, 3}, Vec3{0, 0, 1}},
                                          {Vec3{3, 0.3f, 3}, Vec3{0, 0, 3}},
                                          {Vec3{0, 2.1f, 0.6f}, Vec3{0, 0, 0.6f}},
                                          {Vec3{0, 2.1f, 0.6f}, Vec3{0, 0, 1.2f}},
                                          {Vec3{0, 2.1f, 0.4f}, Vec3{0, 0, 2.5f}}}) {
        const Vec3 foreseen = PlayerGrenadeProjectile::CalculateLandingPosition(start, velocity, shape);
        PlayerGrenade& grenade = ready(start);
        grenade.Throw(velocity);
        run(std::chrono::seconds(4));
        const Vec3 rest = grenade.transform().position() - Vec3{0, 0.1f, 0};
        EXPECT_LT(distance(foreseen, rest), 0.2f)
            << testing::PrintToString(start) << " " << testing::PrintToString(velocity) << ": foreseen "
            << testing::PrintToString(foreseen) << ", rests at " << testing::PrintToString(rest);
        pool().Release(grenade.object());
    }
    destroyNow(box);
    destroyNow(shelf);
}

TEST_F(GrenadeTest, AThrowOnOpenGroundIsForeseenToComeToRestWhereItDoes) {
    enterRange();
    const Ref<SceneObject> thrown = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *thrown->getComponent<Collider>();
    // From the hand, far and near, lobbed high, flung flat and thrown down at the ground: it comes down, hops off the
    // ground and rolls out with its spin braked, and the ring lies where it stops.
    const Vec3 hand{0, 1.5f, 0};
    for (const Vec3 velocity :
         {Vec3{0, 7, 10}, Vec3{0, 7, 3}, Vec3{0, 9, 4}, Vec3{0, 4, 9}, Vec3{0, 0, 8}, Vec3{0, -3, 9}}) {
        const Vec3 foreseen = PlayerGrenadeProjectile::CalculateLandingPosition(hand, velocity, shape);
        PlayerGrenade& grenade = ready(hand);
        grenade.Throw(velocity);
        run(std::chrono::seconds(4));
        const Vec3 rest = grenade.transform().position() - Vec3{0, 0.1f, 0};
        EXPECT_LT(distance(foreseen, rest), 0.2f)
            << testing::PrintToString(velocity) << ": foreseen " << testing::PrintToString(foreseen) << ", rests at "
            << testing::PrintToString(rest);
        pool().Release(grenade.object());
    }
}

TEST_F(GrenadeTest, AThrowThatMeetsACeilingSlowlyIsForeseenToFallOffItWithoutABounce) {
    enterRange();
    const Ref<SceneObject> ceiling = spawnFromText("position: [0, 2.7, 4]\nBoxCollider: {size: [20, 0.2, 20]}");
    runFrames();
    const Ref<SceneObject> thrown = loadTemplate("game/projectiles/grenade.yaml");
    const Collider& shape = *thrown->getComponent<Collider>();
    // The top of its arc just reaches the ceiling: it meets it at under a metre a second, too slowly for the physics
    // to bounce it off, and falls from it as from rest.
    const List<Vec3> path = PlayerGrenadeProjectile::CalculateLandingPath({0, 1.5f, 0}, {0, 4.45f, 4}, shape);
    // The path goes up to where it meets the ceiling, back down its radius to its middle, and falls on from there.
    const auto met = std::ranges::max_element(path, {}, &Vec3::y);
    ASSERT_NEAR(met->y, 2.6f, 0.001f);
    ASSERT_GT(path.end() - met, 2);
    const float fall = Physics::gravity().length() * square(PlayerGrenadeProjectile::timeStep) / 2;
    EXPECT_NEAR(met[1].y - met[2].y, fall, 0.001f);
    destroyNow(ceiling);
}

TEST_F(GrenadeTest, AChickenExplodesAfterItsFuseUnlessItIsDestroyed) {
    enterRange(targets);
    ChickenGrenade& doomed = releaseChicken({0, 0, 20});
    doomed.Initialize(hand());
    destroy(doomed.object());
    run(3s);
    EXPECT_EQ(healthOf("Crate"), 500);

    ChickenGrenade& chicken = releaseChicken({0, 0, 20});
    chicken.Initialize(hand());
    run(2.4s);
    EXPECT_NE(chicken.transform().position(), Vec3(0, 0, 20));
    chicken.transform().setPosition({0, 0, 20});
    run(0.2s);
    EXPECT_FALSE(chicken.object().active());
    EXPECT_EQ(healthOf("Crate"), 500 - chicken.Damage());
    EXPECT_GT(velocityOf("Crate").y, 1);
    EXPECT_EQ(npc("Dummy").Hp(), 100 - chicken.Damage());
    EXPECT_EQ(effects("chickenBlast").front()->transform().localScale(), Vec3::one * 2.2f);
}

TEST_F(GrenadeTest, AChickenStopsAtLedges) {
    enterRange("  Pillar: {position: [0, 5, 0], BoxCollider: {size: [1, 10, 1]}}");
    ChickenGrenade& chicken = releaseChicken({0, 10, 0});
    const Animator& animator = *chicken.getComponentInChildren<Animator>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(runUntil([&] { return animator.getBool("Walk"); }));
        EXPECT_TRUE(runUntil([&] { return !animator.getBool("Walk"); }));
        EXPECT_TRUE(isNear(chicken.transform().position(), {0, 10, 0}, 0.75f));
    }
}

}  // namespace
