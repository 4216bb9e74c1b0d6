/*
 * Puts the shipped cars on flat ground, through the scenery and against obstacles, and holds their
 * speed, grip, steering and hulls to limits. Driving tests replace the input setter of a spawned
 * car and then advance the simulation, reading speed, position and tilt from the car itself. The
 * shot tests need no driver: they cast rays at a car at rest and compare what is hit with the
 * object or with its drawn shape. Limits are wide on purpose in the sense that they bound
 * behaviour, not exact figures, so tuning a car within them needs no change here.
 */
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Vehicles/VehicleBody.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/ConstructObjects/DrawnPick.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

/// Drives the cars that the game ships.
class HandlingTest : public GameTest {
protected:
    struct Figures {
        float launchSpeed = 0;  ///< After a second.
        float topSpeed = 0;
        float brakingDistance = 0;
        float leastUprightness = 1;  ///< In a slalom at top speed, with the hand brake now and then.
    };

    static Ref<VehicleBody> spawnCar(const std::string& name) {
        return spawnFromText("from: game/vehicles/" + name + ".yaml")->getComponent<VehicleBody>();
    }

    // Restarts the game first, so nothing from an earlier car or obstacle remains. The ground box
    // is 1 m thick and centred at -0.5, which puts its top at height 0, and it reaches 1000 m each
    // way from the car.
    static Ref<VehicleBody> startOnFlatGround(const std::string& name) {
        restartGame();
        spawnFromText("{position: [0, -0.5, 0], BoxCollider: {size: [2000, 1, 2000]}}");
        return spawnCar(name);
    }

    // The returned setter keeps each value until it is set again, so callers must release a pedal
    // before using the opposite one.
    static VehicleInputSetter& takeTheWheel(const VehicleBody& car) {
        VehicleInputSetter& driver = make<VehicleInputSetter>();
        car.getComponent<VehicleInput>()->setter = driver;
        return driver;
    }

    // The figures are taken one after another on the same car, so the order matters: launch speed
    // after 1 s of throttle, top speed after 10 s, then braking from that speed, then the slalom.
    static Figures testDrive(const std::string& name) {
        const Ref<VehicleBody> car = startOnFlatGround(name);
        // The car gets two seconds to settle on its springs. It must then rest within 8 cm of
        // where it was spawned, which also catches one that sinks, hovers or creeps.
        run(2s);
        EXPECT_TRUE(isNear(car->transform().position(), {}, 0.08f)) << name << " does not stand on its wheels";

        Figures figures;
        VehicleInputSetter& driver = takeTheWheel(*car);
        driver.setAccelerate(1);
        run(1s);
        figures.launchSpeed = car->speed();
        run(9s);
        figures.topSpeed = car->speed();

        const Vec3 brakingPoint = car->transform().position();
        driver.setAccelerate(0);
        driver.setBrake(1);
        // Standing still is taken as less than 0.5 m/s, since a simulated body may never reach
        // exactly zero.
        EXPECT_TRUE(runUntil([&] { return car->speed() < 0.5f; }));
        figures.brakingDistance = distance(brakingPoint, car->transform().position());

        // Six seconds of throttle bring the speed back before the slalom, and the throttle stays
        // down through it because nothing releases it.
        driver.setBrake(0);
        driver.setAccelerate(1);
        run(6s);
        figures.leastUprightness = slalom(*car, driver);
        return figures;
    }

    // Steers full lock to alternate sides for six bends of 70 frames and returns the lowest upward
    // component of the car's up axis: 1 is upright, 0 is on its side, and 0.9 is a tilt of about
    // 26 degrees.
    static float slalom(const VehicleBody& car, VehicleInputSetter& driver) {
        constexpr int framesPerBend = 70;
        float least = 1;
        for (int frame = 0; frame < 6 * framesPerBend; ++frame) {
            const int bend = frame / framesPerBend;
            driver.setSteer(bend % 2 == 0 ? 1.0f : -1.0f);
            // The hand brake is pulled for the first 20 frames of the last three bends. Frame 215,
            // for example, is in bend 3 at frame 5 of it: steering is -1 and the hand brake is on;
            // from frame 230 it is off again.
            driver.setHandBrake(bend >= 3 && frame % framesPerBend < 20 ? 1.0f : 0.0f);
            runFrames();
            least = std::min(least, car.transform().up().y);
        }
        return least;
    }

    /// Follows `route` (x, z) through a location's scenery at `pace` metres a second, and must neither stick nor scrape
    /// along.
    static void driveRoute(const std::string& name, const std::string& location, const List<Vec2>& route, float pace) {
        constexpr float nearEnough = 5;
        SCOPED_TRACE(name + " in the " + location);
        restartGame();
        // With the locations' physics settings, by which the crowns of the trees stop only the camera.
        enterScene("Route", "include: [game/scenes/" + location +
                                "/scenery.parts.yaml]\nobjects: {Physics: {PhysicsSetup: {settings: "
                                "game/settings/physics.yaml}}}");
        const Ref<VehicleBody> car = spawnCar(name);
        // Reads the car's position at each call and drops the height, so slopes do not count
        // towards the distance or the heading.
        const auto wayTo = [&](Vec2 place) {
            return (Vec3(place.x, 0, place.y) - car->transform().position()).withY(0);
        };
        // The position must be set before the heading, because `wayTo` measures from where the car
        // is. A route therefore needs at least two places, and its first one counts as reached at
        // once.
        car->transform().setPosition({route[0].x, 0.2f, route[0].y});
        car->transform().setForward(wayTo(route[1]));
        VehicleInputSetter& driver = takeTheWheel(*car);

        for (const Vec2 place : route) {
            const auto steerAndSeeIfThere = [&] {
                const Vec3 way = car->transform().directionToLocal(wayTo(place));
                // The angle to the place, in radians, is doubled and clamped: 10 degrees to the
                // right gives about 0.35 of the lock, and anything beyond some 29 degrees gives
                // full lock.
                driver.setSteer(clamp(2 * std::atan2(way.x, way.z), -1, 1));
                // The throttle is either full or off and the brake is never used, so the car may
                // run faster than `pace` downhill.
                driver.setAccelerate(car->speed() < pace ? 1.0f : 0.0f);
                return way.length() < nearEnough;
            };
            // Each leg has 12 s of its own. The longest on the desert track, 94 m, takes a little
            // over 7 s at 13 m/s. A failure leaves only this function, so the remaining routes are
            // still driven.
            ASSERT_TRUE(runUntil(steerAndSeeIfThere, 12s)) << "stuck before " << place.x << ", " << place.y << " at "
                                                           << testing::PrintToString(car->transform().position());
        }
        // Scraping along scenery shows up as lost health; less than half a point is let pass.
        const Ref<Brackwater::ObjectHealth> health = car->getComponent<Brackwater::ObjectHealth>();
        EXPECT_GT(health->Health(), health->FullHealth() - 0.5f);
    }
};

TEST_F(HandlingTest, TheCarsDifferAndNoneRollsOverOnFlatGround) {
    const Figures buggy = testDrive("buggy"), racer = testDrive("racer"), truck = testDrive("truck");

    // The cars are compared by ratio, so all three may be retuned together as long as their
    // characters stay apart.
    EXPECT_GT(buggy.launchSpeed, 1.5f * truck.launchSpeed);
    EXPECT_GT(racer.topSpeed, 1.5f * buggy.topSpeed);
    EXPECT_GT(buggy.topSpeed, truck.topSpeed);
    for (const Figures& car : {buggy, racer, truck}) {
        EXPECT_GT(car.topSpeed, 15);
        EXPECT_LT(car.brakingDistance, 45);
        EXPECT_GT(car.leastUprightness, 0.9f);
    }
}

TEST_F(HandlingTest, EveryCarGetsRoundTheTownAndTheCanyonAndOverTheLookout) {
    const List<Vec2> streets{{22, -10}, {22, 31}, {-20, 33}, {-22, -17}, {0, -19}, {0, 0}};
    // The track is a closed loop: it ends where it starts, at (54, 0).
    const List<Vec2> track{{54, 0},    {56, 24},  {56, 76},  {62, 93},  {80, 100}, {98, 94}, {104, 76},
                           {104, -18}, {98, -31}, {80, -35}, {63, -30}, {56, -17}, {54, 0}};
    const List<Vec2> lookout{{84, -8}, {88, 8}, {85, 27}, {84, 36}, {80, 46}, {72, 64}};
    for (const std::string name : {"buggy", "racer", "truck"}) {
        driveRoute(name, "town", streets, 9);
        driveRoute(name, "desert", track, 13);
        driveRoute(name, "desert", lookout, 13);
    }
}

TEST_F(HandlingTest, AtFullSpeedAKerbIsRiddenOverAndAWallOrAPostStopsTheCar) {
    struct Case {
        Vec3 size;
        bool stops;
    };
    for (const std::string name : {"buggy", "racer", "truck"}) {
        // A kerb 0.2 m high and 4 m deep, a wall 0.3 m thick and a post 0.25 m square. The last
        // two are thin enough that a fast car could pass through them between two physics steps.
        for (const Case obstacle : {Case{{40, 0.2f, 4}, false}, {{40, 8, 0.3f}, true}, {{0.25f, 8, 0.25f}, true}}) {
            SCOPED_TRACE(name + " against " + testing::PrintToString(obstacle.size));
            const Ref<VehicleBody> car = startOnFlatGround(name);
            // The centre is put at half the height so that the obstacle stands on the ground: the
            // kerb's is at 0.1, the wall's at 4.
            spawnFromText(fmt::format("{{position: [0, {}, 150], BoxCollider: {{size: [{}, {}, {}]}}}}",
                                      obstacle.size.y / 2, obstacle.size.x, obstacle.size.y, obstacle.size.z));
            takeTheWheel(*car).setAccelerate(1);
            // The watch starts with the car's origin 5 m short of the obstacle's centre, so the
            // frames below take in the impact itself.
            ASSERT_TRUE(runUntil([&] { return car->transform().position().z > 145; }, 15s));

            float highest = 0;
            for (int frame = 0; frame < 120; ++frame) {
                runFrames();
                highest = std::max(highest, car->transform().position().y);
            }
            // Neither a launch off the kerb nor a climb up the wall may lift the car's origin to 2
            // m.
            EXPECT_LT(highest, 2);
            EXPECT_GT(car->transform().up().y, 0.9f);
            if (obstacle.stops)
                EXPECT_LT(car->transform().position().z, 150);
            else
                EXPECT_GT(car->speed(), 15);
        }
    }
}

TEST_F(HandlingTest, AtTownPaceAKeyHeldForAMomentTurnsTheCarByAboutAQuarterOfItsLock) {
    // A key tapped for most of a second is how a player on a keyboard steers round a corner of the town's streets.
    constexpr float townPace = 9;
    for (const std::string name : {"buggy", "racer", "truck"}) {
        SCOPED_TRACE(name);
        const Ref<VehicleBody> car = startOnFlatGround(name);
        run(1s);
        VehicleInputSetter& driver = takeTheWheel(*car);
        // Steering starts only once the car has reached the pace, so all three cars turn from the
        // same speed however they accelerate.
        ASSERT_TRUE(runUntil(
            [&] {
                driver.setAccelerate(car->speed() < townPace ? 1.0f : 0.0f);
                return car->speed() >= townPace;
            },
            10s));
        const float before = car->transform().eulerAngles().y;
        driver.setSteer(1);
        // 54 frames are 0.9 s at 60 frames a second. The throttle is worked in each of them to
        // make up for the speed lost in the bend.
        for (int frame = 0; frame < 54; ++frame) {
            driver.setAccelerate(car->speed() < townPace ? 1.0f : 0.0f);
            runFrames();
        }
        driver.setSteer(0);
        // No frame runs between letting go of the wheel and this reading, so it holds only the
        // turn made while the key was down. A plain subtraction would break where the angle wraps:
        // from 359 to 44 it gives -315 instead of 45.
        const float turned = deltaAngle(before, car->transform().eulerAngles().y);
        EXPECT_GT(turned, 30);
        EXPECT_LT(turned, 60);
    }
}

TEST_F(HandlingTest, ShotsFromEverySideHitTheBodies) {
    for (const std::string name :
         {"vehicles/buggy", "vehicles/racer", "vehicles/truck", "hazards/explosiveBarrel", "hazards/gasTank"}) {
        const Ref<SceneObject> target = spawnFromText("from: game/" + name + ".yaml");
        runFrames();
        // A car's middle is air in the cage over its seat, which a shot passes: its weight sits in its body.
        const Vec3 middle = target->getComponent<Rigidbody>()->worldCenterOfMass();
        for (float heading = 0; heading < 360; heading += 20) {
            // Eighteen headings, each tilted 15 degrees down, with every ray starting 10 m before
            // the middle and passing through it, so a miss means a gap in the colliders on that
            // side.
            const Vec3 direction = Quat::euler(15, heading, 0) * Vec3::forward;
            const std::optional<RayHit> hit = Physics::castRay(middle - direction * 10, direction, infinity,
                                                               Physics::defaultLayers, Triggers::Ignore);
            EXPECT_TRUE(hit && hit->collider->transform().isWithin(target->transform())) << name << " from " << heading;
        }
        // The next target is spawned at the same spot, so this one has to be gone before rays are
        // cast again.
        destroyNow(target);
    }
}

TEST_F(HandlingTest, ShotsMeetTheCarsWhereTheyAreDrawnAndPassThroughTheirCages) {
    // Parallel rays a hand apart from eight sides, level and from above, against every car.
    constexpr float spacing = 0.1f;
    for (const std::string name : {"buggy", "racer", "truck"}) {
        const Ref<SceneObject> car = spawnFromText("from: game/vehicles/" + name + ".yaml");
        runFrames();
        const Bounds box = car->getComponent<Collider>()->bounds();
        // Half the box's diagonal, so a square grid of that half-width covers the car from
        // whichever side it is viewed.
        const float reach = box.extents.length();
        int drawn = 0, missed = 0, strayed = 0;
        for (const float pitch : {0.0f, 35.0f})
            for (float heading = 0; heading < 360; heading += 45) {
                const Quat turn = Quat::euler(pitch, heading, 0);
                for (float across = -reach; across <= reach; across += spacing)
                    for (float up = -reach; up <= reach; up += spacing) {
                        // Rays start two reaches before the centre, outside the box, and the cast
                        // runs for four, so it ends as far behind the car as it began in front.
                        const Vec3 from = box.center + turn * Vec3{across, up, -2 * reach};
                        const Vec3 way = turn * Vec3::forward;
                        const bool seen = Quillmark::distanceToDrawn(*car, {from, way}).has_value();
                        const std::optional<RayHit> shot =
                            Physics::castRay(from, way, 4 * reach, Physics::defaultLayers, Triggers::Ignore);
                        const bool hit = shot && shot->collider->transform().isWithin(car->transform());
                        // Each ray adds 0 or 1: `missed` counts rays that meet the drawn car but
                        // no collider of it, `strayed` those that hit a collider where nothing is
                        // drawn.
                        drawn += seen;
                        missed += seen && !hit;
                        // The tyres keep people out of the wheels with a box each.
                        strayed += hit && !seen && !shot->collider->meetsOnlyMovers();
                    }
            }
        SCOPED_TRACE(name);
        // Guards the divisions below, and fails a car that was not drawn at all instead of passing
        // it with nothing missed.
        ASSERT_GT(drawn, 0);
        // The hulls that bodies meet take in a tenth to a fifth more than is drawn: the air in the buggy's cage, over
        // the truck's bed and under the racer's wing.
        EXPECT_LT(static_cast<float>(missed) / static_cast<float>(drawn), 0.05f);
        EXPECT_LT(static_cast<float>(strayed) / static_cast<float>(drawn), 0.05f);
        destroyNow(car);
    }
}

}  // namespace
