/*
 * These tests check sensors that report colliders as they come and go: trigger volumes, rays and
 * thick casts, solid contacts and particle hits, along with a controller that raises events by
 * surface material. A small log connects to a sensor's enter and exit events and turns them into
 * lines, so a test can compare the exact order. Most tests place colliders, step a few frames and
 * then compare the log, the last record and whether the sensor still tracks something. The frames
 * matter, because moved, disabled or destroyed colliders are noticed in a later step.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionMaterialController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectColliderPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectParticlePhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectRaycastPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/ObjectTriggerPhysics.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/EventProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

/// What a sensor reported, in order: "+Name" for an enter, "-Name" for an exit.
class SensorLog {
public:
    // The handlers capture `this`, so a log must stay where it was built for as long as its sensor
    // can raise events.
    explicit SensorLog(ObjectCollisionPhysics& sensor) {
        entering = sensor.OnCollisionEnterEvent.connect([this](Shared<CollisionData> data) {
            lines.add("+" + data->OtherCollider->object().name());
            // Shares the sensor's record instead of copying it, so a later refresh of that record
            // is visible through `last`.
            last = data;
        });
        leaving = sensor.OnCollisionExitEvent.connect([this](Shared<CollisionData> data) {
            // The collider of an exit may already be destroyed, and then there is no object left
            // to ask for a name.
            lines.add("-" + (data->OtherCollider ? data->OtherCollider->object().name() : "gone"));
        });
    }

    List<std::string> lines;
    Shared<CollisionData> last;

private:
    // Declared last, so they are destroyed before the lines and the record that their handlers
    // write to.
    Connection entering, leaving;
};

class SensorsTest : public EngineTest {
protected:
    // The wall is 0.2 thick, so its near face lies 0.1 before its position: a wall at z = 3 is met
    // at 2.9.
    static Ref<SceneObject> wall(const std::string& name, Vec3 position) {
        const Ref<SceneObject> made = spawnFromText("{BoxCollider: {size: [4, 4, 0.2]}}");
        made->setName(name);
        made->transform().setPosition(position);
        return made;
    }
};

TEST_F(SensorsTest, ATriggerTracksVisitorsAndLetsGoOfThoseThatVanishInside) {
    // The box reaches 2 m to each side, so both spheres, one metre from its centre, start out
    // inside.
    const Ref<ObjectTriggerPhysics> sensor =
        spawnFromText("{BoxCollider: {trigger: true, size: 4}, ObjectTriggerPhysics: }")
            ->getComponent<ObjectTriggerPhysics>();
    SensorLog log(*sensor);
    const Ref<SceneObject> first = spawnFromText("{name: First, position: [0, 0, 1], SphereCollider: {radius: 0.5}}");
    const Ref<SceneObject> second =
        spawnFromText("{name: Second, position: [0, 0, -1], SphereCollider: {radius: 0.5}}");
    runFrames(3);
    EXPECT_EQ(log.lines, (List<std::string>{"+First", "+Second"}));
    EXPECT_TRUE(sensor->IsColliding());
    // Without a ray the record looks back at the sensor from the collider's nearest point.
    EXPECT_TRUE(isNear(log.last->Normal, Vec3::back));
    // The last to enter is Second at z = -1 with radius 0.5. Its nearest point is at z = -0.5,
    // half a metre from the sensor.
    EXPECT_NEAR(log.last->Distance, 0.5f, 1e-3f);

    destroy(first);  // At the end of the frame, while the switch is seen in its first step.
    second->getComponent<Collider>()->setEnabled(false);
    runFrames(3);
    // Second comes first because its collider is seen as disabled while First still exists. First
    // leaves a step later and has no name by then.
    EXPECT_EQ(log.lines, (List<std::string>{"+First", "+Second", "-Second", "-gone"}));
    EXPECT_FALSE(sensor->IsColliding());
}

TEST_F(SensorsTest, ACopyOfALiveSensorStartsWithNothingTracked) {
    const Ref<ObjectTriggerPhysics> sensor =
        spawnFromText("{BoxCollider: {trigger: true, size: 4}, ObjectTriggerPhysics: }")
            ->getComponent<ObjectTriggerPhysics>();
    spawnFromText("{SphereCollider: {radius: 0.5}}");
    runFrames(2);
    ASSERT_TRUE(sensor->IsColliding());
    // The copy is made while the original tracks a visitor and is placed 50 m away from it.
    // Tracking that was copied along would make it report a collision with nothing near.
    const Ref<ObjectTriggerPhysics> copy = instantiate(sensor, {.position = Vec3{50, 0, 0}});
    runFrames(2);
    EXPECT_FALSE(copy->IsColliding());
    EXPECT_TRUE(sensor->IsColliding());
}

TEST_F(SensorsTest, ATriggersRayFindsTheSurfaceAheadOfTheSensor) {
    const Ref<ObjectTriggerPhysics> sensor =
        spawnFromText("{BoxCollider: {trigger: true, size: 6}, ObjectTriggerPhysics: {RaycastDistance: 5}}")
            ->getComponent<ObjectTriggerPhysics>();
    SensorLog log(*sensor);
    wall("Wall", {0, 0, 2});
    runFrames(2);
    ASSERT_EQ(log.lines, (List<std::string>{"+Wall"}));
    // The near face of the wall at z = 2 is at 1.9.
    EXPECT_NEAR(log.last->Distance, 1.9f, 1e-3f);
    EXPECT_TRUE(isNear(log.last->Normal, Vec3::back));
    // The record is refreshed in place.
    const Shared<CollisionData> kept = log.last;
    // The wall's near face, now at 2.9, is still inside the trigger, which reaches to 3. The visit
    // goes on, and the same record is updated.
    findObject("Wall")->transform().setPosition({0, 0, 3});
    runFrames(2);
    EXPECT_NEAR(kept->Distance, 2.9f, 1e-3f);
}

TEST_F(SensorsTest, ARaySwitchesFromWallToWallInOneStep) {
    const Ref<ObjectRaycastPhysics> sensor = make<ObjectRaycastPhysics>();
    SensorLog log(*sensor);
    wall("Near", {0, 0, 3});
    // Ten metres to the side and 4 m wide, so each ray position meets just one of the two walls.
    wall("Far", {10, 0, 6});
    runFrames(2);
    EXPECT_NEAR(sensor->Distance(), 2.9f, 1e-3f);

    sensor->transform().setPosition({10, 0, 0});
    runFrames(2);
    // The exit of the old wall comes before the enter of the new one, with no step in between
    // where nothing is hit.
    EXPECT_EQ(log.lines, (List<std::string>{"+Near", "-Near", "+Far"}));
    EXPECT_EQ(sensor->Collisions.size(), 1u);

    sensor->transform().setPosition({30, 0, 0});
    runFrames(2);
    // With nothing hit, the distance reads 50 instead of keeping the last measured value.
    EXPECT_EQ(sensor->Distance(), 50);
    EXPECT_FALSE(sensor->IsColliding());
}

TEST_F(SensorsTest, AThickCastFindsWhatAThinRayPassesBy) {
    wall("Post", {2.5f, 0, 3});  // Its edge is half a metre beside the ray.
    const auto hits = [](float thickness) {
        const Ref<ObjectRaycastPhysics> sensor =
            make<ObjectRaycastPhysics>([&](ObjectRaycastPhysics& ray) { ray.Thickness = thickness; });
        runFrames(2);
        const bool colliding = sensor->IsColliding();
        // Removed at once, so that sensors do not pile up from one thickness to the next.
        destroyNow(sensor->object());
        return colliding;
    };
    EXPECT_FALSE(hits(0));
    // A negative thickness behaves like a thin ray.
    EXPECT_FALSE(hits(-1));
    // The thickness acts as a radius: 0.6 reaches the edge at 0.5, while as a diameter it would
    // reach only 0.3 and miss.
    EXPECT_TRUE(hits(0.6f));
}

TEST_F(SensorsTest, ASweepOfThePathHitsOnlyWhatTheSensorPassed) {
    const Ref<ObjectRaycastPhysics> sensor =
        make<ObjectRaycastPhysics>([](ObjectRaycastPhysics& ray) { ray.Mode = CastMode::TrackDeltaPosition; });
    SensorLog log(*sensor);
    wall("Wall", {0, 0, 3});
    // The wall is straight ahead, but a sensor that stands still has no path to sweep.
    runFrames(3);
    EXPECT_TRUE(log.lines.empty());
    // The jump from z = 0 to 5 passes right through the wall between 2.9 and 3.1.
    sensor->transform().setPosition({0, 0, 5});
    // Just one frame, because the hit lasts only for the step that crossed the wall.
    runFrames(1);
    EXPECT_EQ(log.lines, (List<std::string>{"+Wall"}));
    // The sensor has stopped, so the next path is empty and the wall is let go.
    runFrames(2);
    EXPECT_EQ(log.lines, (List<std::string>{"+Wall", "-Wall"}));
}

TEST_F(SensorsTest, TheMarkerSitsOnTheHitAndTurnsAsItsModeSays) {
    // The ray meets the floor head on, so the normal and the reflected ray both point up. Only the
    // first mode keeps the sensor's own direction, which is down.
    const struct {
        HitDirectionMode mode;
        Vec3 facing;
    } cases[] = {{HitDirectionMode::SameAsTransform, Vec3::down},
                 {HitDirectionMode::AlongsideNormal, Vec3::up},
                 {HitDirectionMode::Reflect, Vec3::up}};
    spawnFromText("{position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}");
    for (const auto& step : cases) {
        const Ref<SceneObject> marker = SceneObject::create("Marker");
        ObjectRaycastPhysics& sensor = make<ObjectRaycastPhysics>([&](ObjectRaycastPhysics& ray) {
            ray.HitShot = marker->transform();
            ray.DirectionMode = step.mode;
        });
        // A pitch of 90 degrees aims the ray straight down from 2 m up, so it hits the floor at
        // {1, 0, 0}.
        sensor.transform().setPose({1, 2, 0}, Quat::euler(90, 0, 0));
        runFrames(2);
        EXPECT_TRUE(isNear(marker->transform().position(), {1, 0, 0}));
        EXPECT_TRUE(isNear(marker->transform().forward(), step.facing)) << int(step.mode);

        // The floor ends at x = 5, so here the ray hits nothing and the marker is hidden.
        sensor.transform().setPosition({20, 2, 0});
        runFrames(2);
        EXPECT_FALSE(marker->active());
        sensor.transform().setPosition({1, 2, 0});
        runFrames(2);
        EXPECT_TRUE(marker->active());
        // No frame runs after this, so disabling has to hide the marker and drop the tracked hit
        // by itself.
        sensor.setEnabled(false);
        EXPECT_FALSE(marker->active());
        EXPECT_FALSE(sensor.IsColliding());
        destroyNow(sensor.object());
    }
}

TEST_F(SensorsTest, SolidContactsAreReportedWithTheirFirstPoint) {
    spawnFromText("{name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}");
    const Ref<ObjectColliderPhysics> sensor =
        spawnFromText("{position: [0, 1, 0], SphereCollider: {radius: 0.5}, Rigidbody: , ObjectColliderPhysics: }")
            ->getComponent<ObjectColliderPhysics>();
    SensorLog log(*sensor);
    // Time for the ball to fall half a metre and come to rest. Settling must not add further lines
    // to the log.
    run(1.5s);
    ASSERT_EQ(log.lines, (List<std::string>{"+Floor"}));
    EXPECT_NEAR(log.last->Point.y, 0, 0.02f);
    EXPECT_TRUE(isNear(log.last->Normal, Vec3::up, 0.01f));
    // The distance from the ball's centre to the contact point is its radius.
    EXPECT_NEAR(log.last->Distance, 0.5f, 0.02f);

    sensor->getComponent<Rigidbody>()->setVelocity({0, 8, 0});
    // At 8 m/s upwards the ball is still in the air after 0.3 s, so it cannot land again and add a
    // second enter.
    run(0.3s);
    EXPECT_EQ(log.lines, (List<std::string>{"+Floor", "-Floor"}));
}

TEST_F(SensorsTest, ASolidContactThatVanishesStillEndsAtTheNextStep) {
    // Both rounds end the contact without the ball moving away. They differ in whether the
    // collider can still be named.
    for (const bool destroyed : {true, false}) {
        const Ref<SceneObject> floor =
            spawnFromText("{name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}");
        const Ref<SceneObject> ball =
            spawnFromText("{position: [0, 1, 0], SphereCollider: {radius: 0.5}, Rigidbody: , ObjectColliderPhysics: }");
        SensorLog log(*ball->getComponent<ObjectColliderPhysics>());
        run(1s);
        ASSERT_EQ(log.lines, (List<std::string>{"+Floor"}));

        // The engine raises no exit for either.
        if (destroyed)
            destroy(floor);
        else
            floor->getComponent<Collider>()->setEnabled(false);
        runFrames(3);
        EXPECT_EQ(log.lines, (List<std::string>{"+Floor", destroyed ? "-gone" : "-Floor"}));
        EXPECT_FALSE(ball->getComponent<ObjectColliderPhysics>()->IsColliding());
        // In the disabled case the floor still exists, and the next round spawns another one in
        // the same place.
        destroyNow(floor);
        destroyNow(ball);
    }
}

TEST_F(SensorsTest, EachParticleCollisionIsAnEnterAndNothingIsTracked) {
    wall("Wall", {0, 0, 1});
    // No spread and no variation send all six particles straight at the wall, and each dies there,
    // so it can hit only once.
    const Ref<SceneObject> emitter = spawnFromText(R"(
ParticleSystem: {burst: 6, angle: 0, speed: 20, lifetime: 2, variation: 0, collidesWith: all, dieOnCollision: true}
ObjectParticlePhysics:
)");
    SensorLog log(*emitter->getComponent<ObjectParticlePhysics>());
    run(0.5s);
    // Exactly six lines also means that no exits were logged.
    EXPECT_EQ(log.lines.count(), 6);
    EXPECT_EQ(log.lines[0], "+Wall");
    // The near face of the wall at z = 1.
    EXPECT_NEAR(log.last->Point.z, 0.9f, 1e-3f);
    EXPECT_FALSE(emitter->getComponent<ObjectParticlePhysics>()->IsColliding());
}

TEST_F(SensorsTest, AMaterialIsReportedUnderItsPlainNameOnceUntilAnotherComes) {
    // Each material event passes its own number to the probe, so the received list shows which
    // material was raised and in what order.
    const Ref<SceneObject> made = spawnFromText(R"(
CollisionMaterialController:
  MaterialEvents: [{name: Ice, OnCollide: {Receive: 1}}, {name: Mud, OnCollide: {Receive: 2}}]
EventProbe:
children:
  Rink: {BoxCollider: {material: {name: Ice (Instance)}}}
  Field: {BoxCollider: {material: {name: Mud}}}
  Plain: {BoxCollider: }
)");
    CollisionMaterialController& materials = *made->getComponent<CollisionMaterialController>();
    const List<int>& raised = made->getComponent<EventProbe>()->received;
    // Builds a record by hand with just the collider filled in, so the material logic is tested
    // without physics frames.
    const auto touch = [&](const char* name) {
        const Shared<CollisionData> data = makeShared<CollisionData>();
        data->OtherCollider = findObject(name)->getComponent<Collider>();
        materials.UpdateMaterial(data);
    };
    touch("Rink");
    // The same material again raises nothing, hence the single 1 at the start of the expected
    // list.
    touch("Rink");
    EXPECT_EQ(materials.Material(), "Ice");
    touch("Field");
    // No event is listed for a collider without a material, but the touch still changes the
    // current one. The next touch of Ice therefore counts as new.
    touch("Plain");
    EXPECT_EQ(materials.Material(), "Default");
    touch("Rink");
    EXPECT_EQ(raised, (List<int>{1, 2, 1}));

    // From here a repeated material raises its event too, which adds the fourth entry.
    materials.InvokeEveryCollision = true;
    touch("Rink");
    // A name without an event is still taken as the current material, and nothing is raised for
    // it.
    materials.SetMaterial("Unknown");
    EXPECT_EQ(raised, (List<int>{1, 2, 1, 1}));
    EXPECT_EQ(materials.Material(), "Unknown");
}

}  // namespace
