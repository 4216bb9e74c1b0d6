#include "engine/Physics/Collider.h"
#include "engine/Vehicles/VehicleBody.h"
#include "engine/Vehicles/VehicleInput.h"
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

    static Figures testDrive(const std::string& name) {
        restartGame();
        spawnFromText("{position: [0, -0.5, 0], BoxCollider: {size: [2000, 1, 2000]}}");
        const Ref<VehicleBody> car =
            spawnFromText("from: game/vehicles/" + name + ".yaml")->getComponent<VehicleBody>();
        VehicleInputSetter& driver = make<VehicleInputSetter>();
        run(2s);
        EXPECT_TRUE(isNear(car->transform().position(), {}, 0.08f)) << name << " does not stand on its wheels";

        Figures figures;
        car->getComponent<VehicleInput>()->setter = driver;
        driver.setAccelerate(1);
        run(1s);
        figures.launchSpeed = car->speed();
        run(9s);
        figures.topSpeed = car->speed();

        const Vec3 brakingPoint = car->transform().position();
        driver.setAccelerate(0);
        driver.setBrake(1);
        EXPECT_TRUE(runUntil([&] { return car->speed() < 0.5f; }));
        figures.brakingDistance = distance(brakingPoint, car->transform().position());

        driver.setBrake(0);
        driver.setAccelerate(1);
        run(6s);
        figures.leastUprightness = slalom(*car, driver);
        return figures;
    }

    static float slalom(const VehicleBody& car, VehicleInputSetter& driver) {
        constexpr int framesPerBend = 70;
        float least = 1;
        for (int frame = 0; frame < 6 * framesPerBend; ++frame) {
            const int bend = frame / framesPerBend;
            driver.setSteer(bend % 2 == 0 ? 1.0f : -1.0f);
            driver.setHandBrake(bend >= 3 && frame % framesPerBend < 20 ? 1.0f : 0.0f);
            runFrames();
            least = std::min(least, car.transform().up().y);
        }
        return least;
    }
};

TEST_F(HandlingTest, TheCarsDifferAndNoneRollsOverOnFlatGround) {
    const Figures buggy = testDrive("buggy"), racer = testDrive("racer"), truck = testDrive("truck");

    EXPECT_GT(buggy.launchSpeed, 1.5f * truck.launchSpeed);
    EXPECT_GT(racer.topSpeed, 1.5f * buggy.topSpeed);
    EXPECT_GT(buggy.topSpeed, truck.topSpeed);
    for (const Figures& car : {buggy, racer, truck}) {
        EXPECT_GT(car.topSpeed, 15);
        EXPECT_LT(car.brakingDistance, 45);
        EXPECT_GT(car.leastUprightness, 0.9f);
    }
}

TEST_F(HandlingTest, ShotsFromEverySideHitTheBodies) {
    for (const std::string name :
         {"vehicles/buggy", "vehicles/racer", "vehicles/truck", "hazards/explosiveBarrel", "hazards/gasTank"}) {
        const Ref<SceneObject> target = spawnFromText("from: game/" + name + ".yaml");
        const Ref<Collider> hull = target->getComponent<Collider>();
        for (float heading = 0; heading < 360; heading += 20) {
            const Vec3 direction = Quat::euler(15, heading, 0) * Vec3::forward;
            EXPECT_TRUE(hull->castRay({hull->bounds().center - direction * 10, direction}))
                << name << " from " << heading;
        }
        destroyNow(target);
    }
}

}  // namespace
