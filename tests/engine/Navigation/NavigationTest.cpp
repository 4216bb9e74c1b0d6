/*
 * Builds small worlds of boxes and checks the paths found across them and the agents that walk
 * them, from single queries up to a crowd on terrain. The fixture lays a floor and a surface, and
 * most tests put a wall along z = 0 and send an agent from south to north, 10 m apart in a
 * straight line. Changes to the world reach the mesh only after a bake, so tests run for a moment
 * or wait until isUpdating is false before they look at it. Agents move only while frames run, and
 * distances are in metres.
 */
#include "engine/Navigation/Navigation.h"

#include "engine/Assets/TerrainData.h"
#include "engine/Navigation/NavigationAgent.h"
#include "engine/Navigation/NavigationArea.h"
#include "engine/Navigation/NavigationLink.h"
#include "engine/Navigation/NavigationObstacle.h"
#include "engine/Navigation/NavigationSurface.h"
#include "engine/Navigation/Private/Walker.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/TerrainCollider.h"
#include "tests/Support/EngineTest.h"

namespace engine {
namespace {

/// A floor of 40 m by 40 m, with its top at height 0.
class NavigationTest : public EngineTest {
protected:
    // Placed by its centre, so a box that stands on the floor needs half its height as y: 1.5 for
    // one 3 high.
    static SceneObject& box(Vec3 center, Vec3 size) {
        SceneObject& object = SceneObject::create("Box");
        object.transform().setPosition(center);
        object.transform().setLocalScale(size);
        object.addComponent<BoxCollider>();
        return object;
    }

    static NavigationAgent& agentAt(Vec3 position) {
        return make<NavigationAgent>([&](NavigationAgent& agent) { agent.transform().setPosition(position); });
    }

    /// Across the floor at z = 0, with an opening in the middle.
    static void wallWithDoor(float width) {
        // With a width of 1.5 the halves are centred at 10.75 on either side and reach from 0.75
        // to 20.75, past the floor's edge at 20, so there is no way round the outside. A width of
        // 0 closes the wall.
        for (const float side : {-1.0f, 1.0f}) box({side * (10 + width / 2), 1.5f, 0}, {20, 3, 0.3f});
    }

    // Measures in all three directions, so an agent at the right spot but at the wrong height has
    // not arrived. Gives false when the limit runs out.
    static bool arrives(NavigationAgent& agent, Vec3 place, std::chrono::seconds limit = 15s) {
        return runUntil([&] { return distance(agent.transform().position(), place) < 0.15f; }, limit);
    }

    static PathStatus across() { return Navigation::findPath(south, north).status; }

    static constexpr Vec3 south{5, 0, -5};
    static constexpr Vec3 north{5, 0, 5};

    // Members are made in the order of declaration, so the floor is already there when the surface
    // is made.
    SceneObject& floor = box({0, -0.5f, 0}, {40, 1, 40});
    NavigationSurface& surface = make<NavigationSurface>();
};

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    wallWithDoor(1.5f);
    box({-10, 2, 10}, {6, 4, 6});

    const NavigationPath throughDoor = Navigation::findPath(south, north);
    ASSERT_EQ(throughDoor.status, PathStatus::Complete);
    EXPECT_TRUE(isNear(throughDoor.corners.front(), south, 0.03f));
    EXPECT_TRUE(isNear(throughDoor.corners.back(), north, 0.03f));
    // By the middle of the door each half of the way is the root of 5² + 5², about 7.07, so some
    // 14.1 in all.
    EXPECT_NEAR(throughDoor.length(), 14, 0.7f);

    const NavigationPath ontoRoof = Navigation::findPath(south, {-10, 4, 10});
    ASSERT_EQ(ontoRoof.status, PathStatus::Partial);
    // The roof has no way up, so the path ends on the floor beside the box. From its centre that
    // is 3 to a side or about 4.2 to a corner, plus the room that a walker needs.
    EXPECT_LT(distance(ontoRoof.corners.back(), {-10, 0, 10}), 5.5f);

    EXPECT_FALSE(Navigation::findPath(south, {100, 0, 0}).exists());
    EXPECT_FALSE(Navigation::findPath({NAN, 0, 0}, north).exists());
    // Without a mesh there is nothing to start from, so the path is Invalid and not merely
    // Partial.
    surface.setEnabled(false);
    EXPECT_EQ(across(), PathStatus::Invalid);
}

TEST_F(NavigationTest, NearestPointLiesOutsideSolidsAndWithinTheRadius) {
    box({0, 5, 0}, {6, 10, 6});
    box({10, 1, 10}, {2, 2, 2}).getComponent<Collider>()->setTrigger(true);
    box({-10, 1, 10}, {2, 2, 2}).addComponent<Rigidbody>();

    // The side of the box is at x = 3, and the mesh begins about half a metre further out. From x
    // = 2 that is 1.5 away, within the radius of 3; from the centre it is 3.5, so the next line
    // finds nothing.
    EXPECT_TRUE(isNear(Navigation::nearestPoint({2, 0, 0}, 3).value(), {3.5f, 0, 0}, 0.25f));
    EXPECT_FALSE(Navigation::nearestPoint({0, 0, 0}, 3));
    // Neither a trigger nor a box with a Rigidbody cuts the mesh: both points are found on the
    // floor right inside the boxes.
    EXPECT_TRUE(isNear(Navigation::nearestPoint({10, 0.5f, 10}, 1).value(), {10, 0, 10}, 0.03f));
    EXPECT_TRUE(isNear(Navigation::nearestPoint({-10, 0.5f, 10}, 1).value(), {-10, 0, 10}, 0.03f));
}

TEST_F(NavigationTest, AreaMasksKeepWalkersOffAnArea) {
    constexpr int mud = 5;
    box({0, 0.1f, 0}, {40, 0.2f, 2}).addComponent<NavigationArea>().area = mud;

    // The area is left at its default, which blocks.
    box({-10, 0.1f, 10}, {4, 0.2f, 4}).addComponent<NavigationArea>();

    EXPECT_FALSE(Navigation::nearestPoint({-10, 0, 10}, 2)) << "a blocked area has no mesh, however low it is";
    // The strip of mud spans the whole floor, and a query without a mask walks straight over it.
    // Only the agent's mask below keeps out of it.
    EXPECT_EQ(across(), PathStatus::Complete);
    NavigationAgent& agent = agentAt(south);
    agent.areaMask = ~areaBit(mud);
    agent.setDestination(north);
    run(4s);
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);
    // The strip reaches from z = -1 to 1, so the agent comes up to its near edge and waits there.
    EXPECT_NEAR(agent.transform().position().z, -1, 0.3f);
}

TEST_F(NavigationTest, AnAgentWalksStopsAndFollowsItsTransform) {
    wallWithDoor(1.5f);
    NavigationAgent& agent = agentAt(south);
    ASSERT_TRUE(agent.setDestination(north));
    EXPECT_NEAR(agent.remainingDistance(), 14, 0.7f);

    run(1s);
    EXPECT_NEAR(agent.velocity().length(), agent.speed, 0.01f);
    EXPECT_LT(angle(agent.transform().forward(), agent.desiredVelocity()), 5);
    agent.setStopped(true);
    // Stopping alone could leave some speed to brake from. With the velocity cleared, the agent
    // must stay exactly where it is.
    agent.setVelocity({});
    const Vec3 halt = agent.transform().position();
    run(1s);
    EXPECT_TRUE(isNear(agent.transform().position(), halt));

    // Moving the transform by hand moves the agent too: it keeps its destination, and the way from
    // z = 12 back to z = 5 is 7.
    agent.transform().setPosition({5, 0, 12});
    EXPECT_NEAR(agent.remainingDistance(), 7, 0.05f);
    agent.setStopped(false);
    EXPECT_TRUE(arrives(agent, north));
    run(1s);
    EXPECT_TRUE(isNear(agent.transform().position(), north, 0.1f));
}

TEST_F(NavigationTest, AnAgentChasesATargetRoundAWall) {
    wallWithDoor(1.5f);
    NavigationAgent& agent = agentAt(south);
    agent.autoBraking = false;
    Vec3 target{5, 0, -2};
    for (int frame = 0; frame < 600; ++frame) {
        // The target goes straight through the wall at 0.05 a frame and needs 140 frames for its 7
        // m, while the agent has to go round by the door. Setting a destination in each frame must
        // not keep it from getting on.
        target = moveTowards(target, north, 0.05f);
        ASSERT_TRUE(agent.setDestination(target));
        runFrames();
    }
    EXPECT_TRUE(isNear(agent.transform().position(), north, 0.3f));
}

TEST_F(NavigationTest, AgentsStopShortOfACharacterThatIsNoAgentAndGoRoundIt) {
    CharacterController& bystander = make<CharacterController>([](CharacterController& character) {
        character.transform().setPosition(north);
        character.setCenter({0, 0.9f, 0});
        character.setHeight(1.8f);
        character.setRadius(0.35f);
    });
    NavigationAgent& chaser = agentAt(south);
    // Starts 2 m behind the chaser and a little to the side, and has to get past both the chaser
    // and the bystander on its way.
    NavigationAgent& passer = agentAt(south + Vec3{0.1f, 0, -2});
    const Vec3 beyond = north + Vec3{0, 0, 4};
    ASSERT_TRUE(passer.setDestination(beyond));
    // The chaser's destination is where the bystander stands, so it can never be reached: the
    // agent should halt about where the two radii touch.
    const float apart = chaser.radius + bystander.radius();

    float nearest = infinity;
    for (int frame = 0; frame < 400; ++frame) {
        ASSERT_TRUE(chaser.setDestination(north));
        runFrames();
        for (const NavigationAgent* agent : {&chaser, &passer})
            nearest = std::min(nearest, distance(agent->transform().position().withY(0), north));
    }
    EXPECT_GT(nearest, apart - 0.02f);
    EXPECT_LT(distance(chaser.transform().position().withY(0), north), apart + 0.3f);
    EXPECT_TRUE(isNear(passer.transform().position(), beyond, 0.3f));
}

TEST_F(NavigationTest, AnAgentWithABodyNarrowerThanItsRoomComesUpToACharacterByItsBody) {
    CharacterController& bystander = make<CharacterController>([](CharacterController& character) {
        character.transform().setPosition(north);
        character.setCenter({0, 0.9f, 0});
        character.setHeight(1.8f);
        character.setRadius(0.35f);
    });
    NavigationAgent& chaser = agentAt(south);
    chaser.radius = 0.55f;
    CharacterController& body = chaser.object().addComponent<CharacterController>();
    body.setCenter({0, 0.9f, 0});
    body.setHeight(1.8f);
    body.setRadius(0.3f);
    // The bodies touch at 0.3 + 0.35 = 0.65, while the agent's own radius would hold it off at
    // 0.55 + 0.35 = 0.9. The last check wants it nearer than 0.8, which only the body's radius
    // allows.
    const float touching = body.radius() + bystander.radius();

    float nearest = infinity;
    for (int frame = 0; frame < 400; ++frame) {
        ASSERT_TRUE(chaser.setDestination(north));
        runFrames();
        nearest = std::min(nearest, distance(chaser.transform().position().withY(0), north));
    }
    EXPECT_GT(nearest, touching - 0.02f);
    EXPECT_LT(distance(chaser.transform().position().withY(0), north), chaser.radius + bystander.radius() - 0.1f)
        << "its room holds it off other agents only";
}

TEST_F(NavigationTest, AnAgentOffTheMeshOrDisabledIsLeftAlone) {
    NavigationAgent& agent = agentAt({0, 10, 0});
    EXPECT_FALSE(agent.setDestination(north));
    run(0.5s);
    EXPECT_EQ(agent.transform().position(), Vec3(0, 10, 0));
    EXPECT_EQ(agent.remainingDistance(), 0);

    // Half a metre above the floor is near enough to the mesh to take a destination, but a
    // disabled agent is not pulled down to it.
    agent.transform().setPosition({0, 0.5f, 0});
    EXPECT_TRUE(agent.setDestination(north));
    agent.setEnabled(false);
    EXPECT_FALSE(agent.setDestination(north));
    run(0.5s);
    EXPECT_EQ(agent.transform().position(), Vec3(0, 0.5f, 0));

    agent.setEnabled(true);
    EXPECT_FALSE(agent.hasPath());
    // Enabled again, the agent has lost its path and does not walk off, but it is set down on the
    // floor, from 0.5 to 0.
    EXPECT_TRUE(arrives(agent, {0, 0, 0}));
    EXPECT_FALSE(agent.warp({100, 0, 0}));
}

TEST_F(NavigationTest, FiftyAgentsPassOneDoorway) {
    wallWithDoor(1.6f);
    std::vector<NavigationAgent*> agents;
    for (int index = 0; index < 50; ++index) {
        // Five rows of ten, 1.2 apart: x runs from -5.4 to 5.4 and z from -4 back to -8.8. All of
        // them aim 20 m further on, beyond the wall.
        const Vec3 start{index % 10 * 1.2f - 5.4f, 0, -4 - index / 10 * 1.2f};
        agents.push_back(&agentAt(start));
        agents.back()->setDestination(start.withZ(start.z + 20));
    }

    float closest = infinity;
    EXPECT_TRUE(runUntil(
        [&] {
            for (const auto* one : agents)
                for (const auto* other : agents)
                    if (one < other)
                        closest =
                            std::min(closest, distance(one->transform().position(), other->transform().position()));
            return std::ranges::all_of(agents, [](auto* agent) { return agent->transform().position().z > 2; });
        },
        40s));
    EXPECT_GT(closest, 0.4f);
}

TEST_F(NavigationTest, ObstaclesCarveWhereTheyRestAndAgentsGoRound) {
    NavigationAgent& agent = agentAt(south);
    agent.setDestination(north);
    SceneObject& fence = box({5, 1, 0}, {8, 2, 0.05f});
    fence.transform().setEulerAngles({0, 20, 0});
    fence.addComponent<NavigationObstacle>();
    box({-10, 0.05f, 0}, {4, 0.1f, 4}).addComponent<NavigationObstacle>();

    run(0.2s);
    // The fence is 8 long and turned by 20 degrees, with its middle on the straight line of 10.
    // The way round either end is about 12.6, so anything over 12 shows that the agent has planned
    // anew by itself.
    EXPECT_GT(agent.remainingDistance(), 12);
    EXPECT_TRUE(Navigation::nearestPoint({-10, 0, 0}, 0.1f)) << "a plate is stepped over";
    EXPECT_TRUE(arrives(agent, north));

    fence.transform().setPosition({-5, 1, 10});
    run(0.2s);
    EXPECT_NEAR(Navigation::findPath(south, north).length(), 10, 0.3f);
    // The old place may be free before the new one is cut, so the hole is looked for only when all
    // baking is done.
    ASSERT_TRUE(runUntil([] { return !Navigation::isUpdating(); }));
    EXPECT_FALSE(Navigation::nearestPoint({-5, 0, 10}, 0.3f));
    destroy(fence);
    run(0.2s);
    EXPECT_TRUE(Navigation::nearestPoint({-5, 0, 10}, 0.1f));
}

TEST_F(NavigationTest, AnObstacleCutsNoHoleForWhatAnAreaLeavesOut) {
    // A tower on four legs, with a block between them that only cars meet: walkers still go in under it.
    SceneObject& tower = SceneObject::create("Tower");
    tower.transform().setPosition({-10, 0, 10});
    for (const Vec3 leg : {Vec3{-1.8f, 1.5f, -1.8f}, {-1.8f, 1.5f, 1.8f}, {1.8f, 1.5f, -1.8f}, {1.8f, 1.5f, 1.8f}})
        box(tower.transform().position() + leg, {0.3f, 3, 0.3f}).transform().setParent(tower.transform());
    // Fills the space between the legs, so if it counted for walkers there would be no floor left
    // under the tower.
    SceneObject& carStop = box(tower.transform().position() + Vec3{0, 1.4f, 0}, {3.6f, 2.8f, 3.6f});
    carStop.transform().setParent(tower.transform());
    carStop.addComponent<NavigationArea>().ignore = true;
    // The obstacle sits on the parent, which has no collider of its own, and takes its shape from
    // the children, without the ignored block.
    tower.addComponent<NavigationObstacle>();

    run(0.2s);
    ASSERT_TRUE(runUntil([] { return !Navigation::isUpdating(); }));
    EXPECT_TRUE(Navigation::nearestPoint({-10, 0, 10}, 0.1f)) << "under the tower";
    EXPECT_FALSE(Navigation::nearestPoint({-11.8f, 0, 8.2f}, 0.1f)) << "in a leg";
}

TEST_F(NavigationTest, AGateShutsItsDoorwayToPathsUntilItIsGone) {
    wallWithDoor(8);
    // Thin and tall, as a gate of bars whose collider stands far above the wall.
    SceneObject& gate = box({0, 10, 0}, {8, 20, 0.4f});
    gate.addComponent<NavigationObstacle>();

    run(0.2s);
    EXPECT_EQ(across(), PathStatus::Partial);
    // The goal lies just beyond the gate, so a path that ends close to it on the wrong side must
    // still be called Partial.
    EXPECT_EQ(Navigation::findPath(north, {0, 0, -1}).status, PathStatus::Partial);
    destroy(gate);
    run(0.2s);
    EXPECT_EQ(across(), PathStatus::Complete);
}

TEST_F(NavigationTest, AWalkerTakesItsWallsAfreshWhenTheMeshChanges) {
    NavigationAgent& agent = agentAt(south);
    runFrames();
    Walker walker(agent);
    const auto wallCount = [&] {
        // The walker has to find its place on the mesh before it is asked for walls, so each count
        // locates it again.
        EXPECT_TRUE(walker.locate());
        return walker.walls(3).getSegmentCount();
    };
    EXPECT_EQ(wallCount(), 0) << "open floor";
    EXPECT_EQ(wallCount(), 0) << "the same walls";

    // In the next tile, so that only the walls' polygons are baked again and not the one that it stands on.
    box(south + Vec3{3, 1, 0}, {0.5f, 2, 0.5f}).addComponent<NavigationObstacle>();
    ASSERT_TRUE(runUntil([] { return !Navigation::isUpdating(); }));
    // The near side of the post is 2.75 from the agent, inside the range of 3. Walls remembered
    // from the first two counts would still give 0.
    EXPECT_GT(wallCount(), 0) << "round the post nearby";
}

TEST_F(NavigationTest, AWaitingAgentGoesOnWhenARebakeOpensTheWay) {
    wallWithDoor(2);
    // A plain box and no obstacle, so hiding it changes nothing in the mesh until the rebake
    // below.
    SceneObject& door = box({0, 1.5f, 0}, {2, 3, 0.3f});
    NavigationAgent& agent = agentAt(south);
    agent.setDestination(north);
    run(3s);
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);

    door.setActive(false);
    // Only a small box round the origin is baked again, where the door stood. The agent is given
    // no new destination and must take up the old one by itself.
    Navigation::rebake({{}, Vec3::one});
    EXPECT_TRUE(arrives(agent, north));
}

TEST_F(NavigationTest, LinksAreCrossedByThemselvesOrWhenTold) {
    wallWithDoor(0);
    EXPECT_EQ(across(), PathStatus::Partial);
    NavigationLink& link = make<NavigationLink>();
    link.from = {0, 0, -2};
    link.bothWays = false;
    run(0.1s);
    // The link goes one way only, so the path back from north to south still ends at the wall.
    EXPECT_EQ(Navigation::findPath(north, south).status, PathStatus::Partial);

    NavigationAgent& agent = agentAt(south);
    agent.setDestination(north);
    EXPECT_TRUE(arrives(agent, north));

    agent.warp(south);
    agent.crossesLinks = false;
    agent.setDestination(north);
    // Time enough to reach the link. As it may not cross by itself, the agent waits at the near
    // end until completeLink puts it at the far one.
    run(5s);
    ASSERT_TRUE(agent.isOnLink());
    EXPECT_LT(agent.transform().position().z, 0);
    EXPECT_TRUE(isNear(agent.currentLink().start, link.from, 0.05f));
    EXPECT_TRUE(isNear(agent.currentLink().end, link.to, 0.05f));
    agent.completeLink();
    EXPECT_TRUE(isNear(agent.transform().position(), link.to, 0.05f));
    EXPECT_TRUE(arrives(agent, north));
}

TEST_F(NavigationTest, ACrowdCrossesAWholeLocationOnTheGround) {
    floor.setActive(false);
    const Shared<TerrainData> terrain = makeShared<TerrainData>();
    terrain->size = {200, 200};
    terrain->resolution = 128;
    terrain->noise.height = 3;
    // This terrain is put together by hand, so onLoaded is called here, after the fields are set
    // and before its heights are used.
    terrain->onLoaded();
    make<TerrainCollider>([&](TerrainCollider& collider) { collider.setData(terrain); });
    const auto onGround = [&](float x, float z) { return Vec3{x, terrain->heightAt({x, z}), z}; };
    for (int index = 0; index < 1500; ++index) {
        // The boxes are centred on the ground, so 3 of their 6 metres are buried and no gap opens
        // beneath them on a slope. Their centres stay within 85 of the middle, which leaves the
        // strips at -92 and 92 free.
        const Vec3 size{Random::range(0.3f, 3.0f), 6, Random::range(0.3f, 3.0f)};
        box(onGround(Random::range(-95.0f, 95.0f), Random::range(-85.0f, 85.0f)), size)
            .transform()
            .rotate({0, index * 7.0f, 0});
    }

    std::vector<NavigationAgent*> agents;
    for (int index = 0; index < 200; ++index) {
        agents.push_back(&agentAt(onGround(index * 0.9f - 90, -92)));
        // Start and goal are mirrored, from x = -90 to 90 for the first agent, so the ways cross
        // in the middle.
        agents.back()->setDestination(onGround(90 - index * 0.9f, 92));
    }
    run(30s);
    // Checked on the way as well, since agents must follow the rise and fall of the ground while
    // they walk.
    for (const NavigationAgent* agent : agents) {
        const Vec3 place = agent->transform().position();
        EXPECT_TRUE(isNear(place, onGround(place.x, place.z), 0.2f));
    }
    run(70s);
    // A box reaches at most about 2.1 from its centre, to z = 87.1, so past 88 an agent has left
    // all of them behind.
    for (const NavigationAgent* agent : agents) EXPECT_GT(agent->transform().position().z, 88);
}

}  // namespace
}  // namespace engine
