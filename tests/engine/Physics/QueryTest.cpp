/*
 * Checks what rays, shape casts, overlaps, closest points and penetration report about colliders
 * placed in a scene. Many tests query right after they place or change something, with no step or
 * frame between, so they also need queries to see the latest state. Expected distances are worked
 * out by hand from unit shapes, whose surface lies 0.5 from the middle. Where a test does step, it
 * compares what bodies meet with what queries find.
 */
#include "engine/Assets/TerrainData.h"
#include "engine/Physics/TerrainCollider.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CountsTheCollidersThatItsQueriesTryPastTheirBounds) {
    box({0, 0, 0});
    box({3, 0, 0});
    box({50, 0, 0});
    runFrames();
    const auto testsOf = [](const auto& query) {
        // The counter keeps running, so the tests of one query are the difference between two
        // readings.
        const std::uint64_t before = Physics::queryTestsOnThisThread();
        query();
        return Physics::queryTestsOnThisThread() - before;
    };
    // The sphere spans x from -1.5 to 4.5, which reaches the boxes at 0 and 3 but not the one at
    // 50.
    EXPECT_EQ(testsOf([] { Physics::overlapSphere({1.5f, 0, 0}, 3); }), 2u) << "the far box is left by its bounds";
    EXPECT_EQ(testsOf([] { Physics::castRayAll({-5, 0, 0}, Vec3::right, 10); }), 2u);
    // This ray runs at height 10, above the bounds of all three boxes, so no shape is tried at
    // all.
    EXPECT_EQ(testsOf([] { Physics::castRay({-5, 10, 0}, Vec3::right, 10); }), 0u);
}

TEST_F(QueryTest, EveryCastMeetsEveryShapeWhereItsSurfaceIs) {
    // The targets stand 10 apart, so a query about one of them cannot reach the next, and each has
    // its front at z = -0.5.
    const Ref<Collider> targets[] = {box({0, 0, 0}), place<SphereCollider>({10, 0, 0}),
                                     place<CapsuleCollider>({20, 0, 0}), mesh({30, 0, 0}, Primitive::Cube, true),
                                     mesh({40, 0, 0}, Primitive::Cube)};
    for (const Ref<Collider> target : targets) {
        // The way is 7 long rather than 1, which shows that distances come back in units and not
        // in multiples of the way: the front is 5 - 0.5 = 4.5 ahead.
        const Vec3 middle = target->transform().position(), from = middle + Vec3{0, 0, -5}, way{0, 0, 7};
        SCOPED_TRACE(middle.x);
        // A swept shape stops when its own surface touches, 0.25 earlier than a ray: 4.5 - 0.25 =
        // 4.25. The box is given by half its size, so a quarter reaches just as far ahead as the
        // radius of the sphere.
        const std::pair<std::optional<RayHit>, float> casts[] = {
            {Physics::castRay(from, way), 4.5f},
            {Physics::castLine(from, middle), 4.5f},
            {target->castRay({from, way}), 4.5f},
            {Physics::castSphere(from, 0.25f, way), 4.25f},
            {Physics::castCapsule(from + Vec3::left, from + Vec3::right, 0.25f, way), 4.25f},
            {Physics::castBox(from, Vec3::one / 4, {}, way), 4.25f}};
        for (const auto& [hit, expected] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_TRUE(hit->collider == target);
            EXPECT_NEAR(hit->distance, expected, 2e-3f);
            EXPECT_NEAR(hit->point.z, -0.5f, 2e-3f);
            EXPECT_TRUE(isNear(hit->normal, Vec3::back, 0.01f));
        }
        // The limit counts units too. Taken as multiples of the way, 4.4 would reach 30.8 and hit.
        EXPECT_FALSE(Physics::castRay(from, way, 4.4f));
        // Just past the side of the shape: 0.51 against a half width of 0.5, and below 0.76
        // against 0.5 plus the radius of 0.25.
        EXPECT_FALSE(Physics::castRay(from + Vec3::right * 0.51f, way));
        EXPECT_FALSE(Physics::castSphere(from + Vec3::right * 0.76f, 0.25f, way));
        EXPECT_TRUE(isNear(target->closestPoint(from), middle + Vec3{0, 0, -0.5f}, 2e-3f));
        // The two radii reach z = -0.45 and z = -0.55, on either side of the surface at -0.5.
        EXPECT_EQ(Physics::overlapSphere(from, 4.55f).count(), 1);
        EXPECT_EQ(Physics::overlapSphere(from, 4.45f).count(), 0);
        EXPECT_EQ(Physics::overlapBox(from, {1, 1, 4.55f}).count(), 1);
        // The axis of the capsule runs into the middle of the target, so even a thin one overlaps
        // it.
        EXPECT_EQ(Physics::overlapCapsule(from, middle, 0.1f).count(), 1);

        std::vector<Vec3> corners;
        target->appendTriangles(corners);
        ASSERT_FALSE(corners.empty());
        // Three corners in a row make a triangle. Its cross product must point away from the
        // middle, or the triangle is wound inside out; the small slack allows for rounding.
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            const Vec3* corner = &corners[first];
            EXPECT_GE(dot(cross(corner[1] - corner[0], corner[2] - corner[0]), corner[0] - middle), -1e-5f);
        }
    }
}

TEST_F(QueryTest, SeesWhatChangedEarlierInTheSameCall) {
    // No frame or step runs in this test, so a query has to pick up the write made just before it.
    SceneObject& parent = SceneObject::create("Parent");
    BoxCollider& target = place<BoxCollider>({}, "Box", parent.transform());
    const auto isAt = [](float x) { return Physics::castRay({x, 5, 0}, Vec3::down).has_value(); };
    EXPECT_TRUE(isAt(0));
    // The write goes to the parent alone, yet the collider below it has to move along.
    parent.transform().setPosition({10, 0, 0});
    EXPECT_TRUE(isAt(10) && !isAt(0));
    // Half of 6 is 3, so the box now reaches from 10 to 13 and the ray at 12.9 falls just inside.
    target.setSize({6, 1, 1});
    EXPECT_TRUE(isAt(12.9f));
    // A scale of zero leaves nothing to hit, but the collider must come back when the scale does.
    parent.transform().setLocalScale(Vec3::zero);
    EXPECT_FALSE(isAt(10));
    // A negative scale counts by its size: half the width is now 3 * 2 = 6, which puts the edge at
    // 16.
    parent.transform().setLocalScale(Vec3::one * -2);
    EXPECT_TRUE(isAt(15.9f));
    target.setEnabled(false);
    EXPECT_FALSE(isAt(10));
    target.setEnabled(true);
    // The default layers of a query leave this one out, so the collider is found only when the
    // mask names it.
    target.object().setLayer(Layers::ignoreRaycast);
    EXPECT_FALSE(isAt(10));
    EXPECT_TRUE(Physics::castRay({10, 5, 0}, Vec3::down, infinity, LayerMask::all));
    // The collider goes with its parent, even for a query that asks for all layers.
    destroyNow(parent);
    EXPECT_TRUE(Physics::overlapSphere({}, 100, LayerMask::all).empty());
}

// A wall that stops only some bodies: no query finds it unless it asks for that layer alone, yet a body lands on it.
TEST_F(QueryTest, UnqueriedLayersStopBodiesButOnlyQueriesForThemAloneFindThem) {
    constexpr int barrier = 22;
    BoxCollider& wall = box({0, -0.5f, 0}, {10, 1, 10}, "Wall");
    wall.object().setLayer(barrier);
    // From here a mask of all layers no longer includes the barrier; only a mask of that layer
    // alone does.
    Physics::setUnqueriedLayers(LayerMask::of(barrier));
    EXPECT_FALSE(Physics::castRay({0, 5, 0}, Vec3::down, infinity, LayerMask::all, Triggers::Hit));
    EXPECT_EQ(Physics::castRayAll({0, 5, 0}, Vec3::down, infinity, LayerMask::of(barrier)).count(), 1);
    EXPECT_FALSE(Physics::castSphere({0, 5, 0}, 0.5f, Vec3::down, infinity, LayerMask::all));
    EXPECT_TRUE(Physics::overlapBox({}, Vec3::one, {}, LayerMask::all).empty());
    Rigidbody& body = crate({0, 2, 0});
    // The crate needs about 0.55 s to fall 1.5 m onto the wall; 120 steps are 2.4 s, so it has
    // come to rest by then.
    step(120);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.05f);

    // An empty mask lifts the exception. The ray goes down at x = 3, clear of the crate that now
    // lies at 0.
    Physics::setUnqueriedLayers({});
    EXPECT_TRUE(Physics::castRay({3, 5, 0}, Vec3::down, infinity, LayerMask::all)->collider == wall);
}

TEST_F(QueryTest, ARayFromAnySideGrazesTheEdgeOfAShapeFarFromTheOrigin) {
    // Around 12000 neighbouring floats lie about 0.001 apart, so a cast that loses precision far
    // out would show it here.
    for (const Vec3 middle : {Vec3(), Vec3{3000, -20, 12000}}) {
        const Ref<Collider> targets[] = {box(middle), place<SphereCollider>(middle + Vec3::right * 10)};
        for (const Ref<Collider> target : targets) {
            const Vec3 center = target->transform().position();
            for (const Vec3 way : {Vec3::right, Vec3::left, Vec3::up, Vec3::down, Vec3::forward, Vec3::back,
                                   Vec3{1, -1, 1}, Vec3{-2, 1, -3}}) {
                SCOPED_TRACE(testing::PrintToString(center) + " along " + testing::PrintToString(way));
                // At 0.45 aside the ray passes within the sphere's radius of 0.5 and within the
                // box from any side. At 0.9 it passes beyond half the diagonal of the box, about
                // 0.87, and so misses both.
                const Vec3 aside = perpendicular(way);
                const Vec3 from = center - way.normalized() * 5;
                const std::optional<RayHit> grazing = Physics::castRay(from + aside * 0.45f, way);
                ASSERT_TRUE(grazing);
                EXPECT_TRUE(grazing->collider == target);
                EXPECT_TRUE(Physics::castRay(from + aside * 0.45f, way, 4.9f));
                // No point of either shape is nearer to the start than 5 - 0.87 = 4.13, so a limit
                // of 4 falls short for all ways.
                EXPECT_FALSE(Physics::castRay(from + aside * 0.45f, way, 4));
                EXPECT_FALSE(Physics::castRay(from + aside * 0.9f, way));
            }
            // Rays without a limit run on past their target, so one that is done with must not
            // stand in the way of the next.
            target->object().setActive(false);
        }
    }
}

TEST_F(QueryTest, FindsWhatLiesOnTheAskedLayersWhereverItHasMovedBetweenLayersAndRoles) {
    constexpr int wanted = 7;
    BoxCollider& first = box({});
    BoxCollider& second = box({10, 0, 0});
    // Asks by ray, by sphere and by overlap, and expects the three to agree. Triggers are asked
    // for explicitly, so that the answer does not change when the target becomes one.
    const auto isOn = [](const Collider& target, int layer) {
        const Vec3 above = target.transform().position() + Vec3::up * 5;
        const std::optional<RayHit> ray =
            Physics::castRay(above, Vec3::down, infinity, LayerMask::of(layer), Triggers::Hit);
        const std::optional<RayHit> sphere =
            Physics::castSphere(above, 0.1f, Vec3::down, infinity, LayerMask::of(layer), Triggers::Hit);
        const List<Ref<Collider>> overlaps =
            Physics::overlapSphere(target.transform().position(), 0.1f, LayerMask::of(layer), Triggers::Hit);
        const bool found = ray && ray->collider == target;
        EXPECT_EQ(sphere && sphere->collider == target, found);
        // A count of exactly one also catches a collider that is listed twice after a move.
        EXPECT_EQ(overlaps.count() == 1 && overlaps[0] == target, found);
        return found;
    };
    EXPECT_TRUE(isOn(first, 0) && !isOn(first, wanted));

    first.object().setLayer(wanted);
    second.object().setLayer(wanted);
    EXPECT_TRUE(isOn(first, wanted) && !isOn(first, 0));
    // One of two colliders leaves the layer; the one that stays must still be found there.
    second.object().setLayer(0);
    EXPECT_TRUE(isOn(first, wanted) && !isOn(second, wanted) && isOn(second, 0));

    // The collider turns into a trigger, back again, and then into part of a kinematic body, and
    // has to keep its layer through all of it.
    first.setTrigger(true);
    EXPECT_TRUE(isOn(first, wanted));
    first.setTrigger(false);
    bodyOn(first).setKinematic(true);
    EXPECT_TRUE(isOn(first, wanted));

    first.setEnabled(false);
    // The layer changes while the collider is off, so switching it on must use the new layer and
    // not the one it left with.
    first.object().setLayer(0);
    first.setEnabled(true);
    EXPECT_TRUE(isOn(first, 0) && !isOn(first, wanted));
    first.object().setLayer(wanted);
    EXPECT_TRUE(isOn(first, wanted));
    destroyNow(first.object());
    EXPECT_TRUE(Physics::overlapSphere({}, 100, LayerMask::of(wanted), Triggers::Hit).empty());
}

TEST_F(QueryTest, OnlyAllHitsShapeCastsReportWhatTheyStartIn) {
    BoxCollider& far = box({0, 0, 5});
    BoxCollider& near = box({});
    near.setTrigger(true);
    // One start lies in the middle of the near box and the other exactly on its front face; both
    // count as starting in it.
    for (const Vec3 start : {Vec3(), Vec3{0, 0, -0.5f}}) {
        EXPECT_TRUE(Physics::castRay(start, Vec3::forward)->collider == far);
        EXPECT_TRUE(Physics::castSphere(start, 0.1f, Vec3::forward)->collider == far);
        // For rays even the all-hits form leaves out what they start in, so only the far box is
        // listed.
        EXPECT_EQ(Physics::castRayAll(start, Vec3::forward).count(), 1);
    }
    const List<RayHit> hits = Physics::castSphereAll({}, 0.1f, Vec3::forward);
    ASSERT_EQ(hits.count(), 2);
    // The shape that the sphere starts in comes first, at distance 0.
    EXPECT_TRUE(hits[0].collider == near && hits[0].distance == 0);
    // A distance of zero still reports what the sphere touches, but a way of zero length has no
    // direction and finds nothing.
    EXPECT_EQ(Physics::castSphereAll({}, 0.1f, Vec3::up, 0).count(), 1);
    EXPECT_TRUE(Physics::castSphereAll({}, 0.1f, Vec3::zero).empty());

    // From outside, the near box is hit although it is a trigger, unless the query ignores
    // triggers.
    EXPECT_TRUE(Physics::castRay({0, 0, -5}, Vec3::forward)->collider == near);
    EXPECT_TRUE(Physics::castRay({0, 0, -5}, Vec3::forward, 20, LayerMask::all, Triggers::Ignore)->collider == far);
}

// A floor and a wall that are one mesh, as the furniture of a room is: a shape that starts on one of them and leaves
// it or runs along it still meets the other, while all-hits casts still report the mesh that they start on.
TEST_F(QueryTest, AShapeCastFromAMeshMeetsTheRestOfItAhead) {
    const Shared<Mesh> corner = makeShared<Mesh>();
    // The first four corners are the floor at height 0 and the last four the wall at x = 2.
    corner->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {2, 0, -5}, {2, 0, 5}, {2, 5, 5}, {2, 5, -5}};
    // The winding makes the floor face up and the wall face left, towards the casts; the two
    // asserts below check this first.
    corner->indices = {0, 1, 2, 0, 2, 3, 4, 6, 7, 4, 5, 6};
    corner->commit();
    MeshCollider& room = place<MeshCollider>({}, "Room");
    room.setMesh(corner);
    ASSERT_TRUE(isNear(Physics::castRay({0, 1, 0}, Vec3::down)->normal, Vec3::up));
    ASSERT_TRUE(isNear(Physics::castRay({0, 1, 0}, Vec3::right)->normal, Vec3::left));

    constexpr float radius = 0.25f;
    // A negative distance stands for no hit. The first sphere rests on the floor and meets the
    // wall after 2 - 0.25 = 1.75. The second touches the wall and has 0.75 to sink, which is 0.75
    // times the root of 2 along its diagonal way. The third leaves the wall and runs along the
    // floor, and the last is pushed into the floor that it already touches.
    const struct {
        Vec3 from, way, normal;
        float distance;
    } casts[] = {{{0, radius, 0}, Vec3::right, Vec3::left, 1.75f},
                 {{2 - radius, 1, 0}, Vec3{-1, -1, 0}, Vec3::up, std::sqrt(2.0f) * 0.75f},
                 {{2 - radius, radius, 0}, Vec3{-1, 0, 1}, Vec3::zero, -1},
                 {{0, radius, 0}, Vec3{1, -1, 0}, Vec3::zero, -1}};
    for (const auto& cast : casts) {
        SCOPED_TRACE(testing::PrintToString(cast.from) + " along " + testing::PrintToString(cast.way));
        const std::optional<RayHit> hit = Physics::castSphere(cast.from, radius, cast.way);
        ASSERT_EQ(hit.has_value(), cast.distance >= 0);
        if (!hit) continue;
        EXPECT_TRUE(hit->collider == room);
        EXPECT_NEAR(hit->distance, cast.distance, 2e-3f);
        EXPECT_TRUE(isNear(hit->normal, cast.normal, 0.01f));
    }
    // The sphere starts on the floor part, so the mesh is listed once at distance 0 and not again
    // for the wall ahead.
    const List<RayHit> all = Physics::castSphereAll({0, radius, 0}, radius, Vec3::right);
    ASSERT_EQ(all.count(), 1);
    EXPECT_EQ(all[0].distance, 0);
}

TEST_F(QueryTest, AFilteredRayFindsTheFirstHitThatItsFilterTakes) {
    // The nearest of them is made last, so that neither the order of making nor that of the tree decides.
    const Ref<Collider> far = box({0, 0, 9}, Vec3::one, "Far"), middle = box({0, 0, 6}, Vec3::one, "Middle"),
                        near = box({0, 0, 3}, Vec3::one, "Near");
    const auto firstTaken = [](const std::function<bool(const RayHit&)>& takes) {
        return Physics::castRay({}, Vec3::forward, 20, Physics::defaultLayers, Triggers::UseGlobal, takes);
    };
    // The filter holds the list and not a copy of its elements, so it can be used only within the
    // expression that calls refusing, as below.
    const auto refusing = [](std::initializer_list<Ref<Collider>> refused) {
        return [refused](const RayHit& hit) { return std::ranges::find(refused, hit.collider) == refused.end(); };
    };
    EXPECT_TRUE(firstTaken(refusing({}))->collider == near);
    const std::optional<RayHit> beyondNear = firstTaken(refusing({near}));
    ASSERT_TRUE(beyondNear);
    EXPECT_TRUE(beyondNear->collider == middle);
    // The front of the middle box is at 6 - 0.5, so the distance belongs to the hit that was taken
    // and not to the refused one.
    EXPECT_NEAR(beyondNear->distance, 5.5f, 1e-4f);
    EXPECT_TRUE(firstTaken(refusing({near, middle}))->collider == far);
    EXPECT_TRUE(firstTaken(refusing({middle}))->collider == near);
    EXPECT_FALSE(firstTaken(refusing({near, middle, far})));
    // With the near box refused, the next surface is 5.5 away, beyond the limit of 5.
    EXPECT_FALSE(Physics::castRay({}, Vec3::forward, 5, Physics::defaultLayers, Triggers::UseGlobal, refusing({near})));
}

TEST_F(QueryTest, PenetrationAndClosestPointsAtAnyPose) {
    const BoxCollider& wall = box({}, {1, 10, 10});
    for (const Ref<Collider> thing : {Ref<Collider>(place<SphereCollider>({})), Ref<Collider>(box({}))}) {
        for (const float x : {0.8f, 0.3f}) {
            // The poses are arguments, so it does not matter that all the colliders stand at the
            // origin. Half widths of 0.5 each overlap by 1 - x, and the way out is that of the
            // first shape: at x = 0.8 it moves 0.2 along x.
            const auto way = Physics::penetration(*thing, {x, 0, 0}, {}, wall, {}, {});
            ASSERT_TRUE(way);
            EXPECT_TRUE(isNear(way->direction * way->distance, {1 - x, 0, 0}));
        }
        EXPECT_FALSE(Physics::penetration(*thing, {1.1f, 0, 0}, {}, wall, {}, {}));
    }
    // Posed at x = 1, the wall spans 0.5 to 1.5. In the next check a quarter turn lays its thin
    // side along z, so the surface is 0.5 away there.
    EXPECT_TRUE(isNear(Physics::closestPoint({5, 0, 0}, wall, {1, 0, 0}, {}), {1.5f, 0, 0}));
    EXPECT_TRUE(isNear(Physics::closestPoint({0, 0, 9}, wall, {}, Quat::euler(0, 90, 0)), {0, 0, 0.5f}));
}

TEST_F(QueryTest, TerrainIsHitAtItsOwnHeights) {
    const auto data = makeShared<TerrainData>();
    data->noise = {.height = 5, .size = 10};
    data->onLoaded();
    place<TerrainCollider>({0, 2, 0}).setData(data);
    for (int count = 0; count < 50; ++count) {
        const Vec2 point = Random::insideUnitCircle() * 49;
        const auto hit = Physics::castRay({point.x, 50, point.y}, Vec3::down);
        ASSERT_TRUE(hit);
        // The height from the data is relative to the terrain, whose object stands 2 up.
        EXPECT_NEAR(hit->point.y, data->heightAt(point) + 2, 1e-3f);
    }
}

TEST_F(QueryTest, AMeshColliderIsReportedIfItStartsWithoutAMesh) {
    // This one is given its mesh before the first frame runs, so it is not reported.
    place<MeshCollider>({}, "Late").setMesh(Mesh::primitive(Primitive::Cube));
    const MeshCollider& root = place<MeshCollider>({}, "Car");
    // The mesh lies on a child of the car, which does not give the collider on the car itself a
    // mesh.
    place<MeshSource>({}, "Body", root.transform()).mesh = Mesh::primitive(Primitive::Cube);
    expectError(root.describe() + " has no mesh");
    runFrames();
}

TEST_F(QueryTest, RaysPassAHullThatLetsThemThroughToTheShapesThatMeetOnlyRays) {
    // A car's hull, which closes its roll cage, and one bar of the cage beside its middle.
    floor();
    Rigidbody& car = floating(bodyOn(box({0, 2, 0}, {3, 2, 3}, "Hull")));
    car.object().getComponent<BoxCollider>()->setLetsRaysThrough(true);
    // The bar spans x from -1.3 to -1.1, well inside the hull, whose side is at -1.5.
    BoxCollider& bar = place<BoxCollider>({-1.2f, 0, 0}, "Bar", car.transform());
    bar.setSize({0.2f, 2, 0.2f});
    bar.setMeetsOnlyRays(true);
    const Ref<Collider> hull = car.getComponent<BoxCollider>();
    const Vec3 before{0, 2, -5}, way{0, 0, 10};
    step();

    // Rays find the bar and pass the air that the hull closes in; the hull alone is still hit by a ray cast at it.
    const std::optional<RayHit> atBar = Physics::castRay(before + Vec3::left * 1.2f, way);
    ASSERT_TRUE(atBar);
    EXPECT_TRUE(atBar->collider == bar);
    EXPECT_FALSE(Physics::castRay(before, way));
    // Asked directly, the hull answers although it lets the rays of the scene through.
    EXPECT_TRUE(hull->castRay({before, way}));
    // A thrown thing's path meets what its body would: the hull, and not the bar inside it.
    for (const Vec3 from : {before, before + Vec3::left * 1.2f}) {
        const std::optional<RayHit> path = Physics::castPath(from, from + way);
        ASSERT_TRUE(path);
        EXPECT_TRUE(path->collider == hull);
    }
    // Shapes and bodies meet the hull alone: the bar adds no mass, and neither a shape cast nor an overlap finds it.
    EXPECT_TRUE(isNear(car.centerOfMass(), {}, 1e-4f));
    const std::optional<RayHit> ball = Physics::castSphere(before + Vec3::left * 1.2f, 0.05f, way);
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->collider == hull);
    // The sphere lies within both the hull and the bar, so a single result means that the bar was
    // left out.
    EXPECT_EQ(Physics::overlapSphere(bar.transform().position(), 0.05f).count(), 1);

    // Bodies and triggers pass a shape that meets only rays.
    BoxCollider& ghost = box({10, 2, 0}, {4, 0.2f, 4}, "Ghost");
    ghost.setMeetsOnlyRays(true);
    ContactLog& log = logOf(ghost);
    // The variable hides the helper of the same name from here on, so the call needs this->.
    Rigidbody& crate = this->crate({10, 4, 0});
    BoxCollider& zone = box({10, 2, 0}, Vec3::one, "Zone");
    zone.setTrigger(true);
    ContactLog& zoneLog = logOf(zone);
    // Two seconds are enough to fall through the ghost and the zone and to land on the floor.
    step(100);
    EXPECT_LT(crate.transform().position().y, 1);
    EXPECT_EQ(log.take(), "");
    // Only the crate is noted, although the ghost overlaps the zone all the while.
    EXPECT_EQ(zoneLog.take(), "+Crate -Crate");
}

TEST_F(QueryTest, AShapeCastAsAMoverMeetsTheShapesThatOnlyMoversMeet) {
    // A tyre that keeps characters out of a wheel, and above it the bar of a roll cage that only rays meet.
    floor();
    BoxCollider& tyre = box({0, 0.5f, 0}, Vec3::one, "Tyre");
    tyre.setMeetsOnlyMovers(true);
    box({0, 2, 0}, {1, 0.1f, 1}, "Bar").setMeetsOnlyRays(true);
    step();

    const Vec3 above{0, 3, 0};
    const std::optional<RayHit> ball = Physics::castSphere(above, 0.3f, Vec3::down);
    ASSERT_TRUE(ball);
    // The ball has passed both the bar and the tyre, since neither meets an ordinary shape cast.
    EXPECT_EQ(ball->collider->object().name(), "Floor");
    const std::optional<RayHit> mover = Physics::castSphereAsMover(above, 0.3f, Vec3::down);
    ASSERT_TRUE(mover);
    EXPECT_TRUE(mover->collider == tyre);
    // From height 3 down to the top of the tyre at 1, less the radius: 3 - 1 - 0.3 = 1.7. The bar
    // at height 2 does not stop a mover either.
    EXPECT_NEAR(mover->distance, 1.7f, 1e-3f);
}

TEST_F(QueryTest, ABoxFitsTheMeshesBelowIt) {
    SceneObject& table = SceneObject::create("Table");
    table.transform().setLocalScale(Vec3::one * 2);
    for (const float x : {0.0f, 3.0f})
        place<MeshSource>({x, 1, 0}, "Part", table.transform()).mesh = Mesh::primitive(Primitive::Cube);
    // At twice the size the cubes stand at x = 0 and x = 6, both at height 2, and reach 1 to each
    // side. The box around them thus runs from -1 to 7 in x and from 1 to 3 in y.
    const Bounds bounds = table.addComponent<BoxCollider>([](BoxCollider& collider) { collider.fit = true; }).bounds();
    EXPECT_TRUE(isNear(bounds.min(), {-1, 1, -1}));
    EXPECT_TRUE(isNear(bounds.max(), {7, 3, 1}));
}

}  // namespace
}  // namespace engine
