/*
 * Drives simulated cars over scenery made of boxes and checks how they move, sound and are filmed.
 * The fixtures build a car with its origin on the ground and its nose along +z, let it settle for
 * a second, and leave the tests to steer it through the shared pedals. Pedals keep their setting
 * until they are changed, so the steps within a test build on each other. The first group of tests
 * runs once for each tuning; the later ones use a buggy whose wheels may carry colliders of their
 * own.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Vehicles/VehicleBody.h"
#include "engine/Vehicles/VehicleCamera.h"
#include "engine/Vehicles/VehicleInput.h"
#include "engine/Vehicles/VehicleSound.h"
#include "engine/Vehicles/VehicleWheel.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

struct Tuning {
    const char* name;
    float mass;
    Drivetrain drivetrain;
    Suspension suspension;
    float grip;
    float wheelRadius;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Tuning& tuning, std::ostream* stream) {
    *stream << tuning.name;
}

// Fields that are left out keep the defaults of Drivetrain and Suspension, so the saloon tests
// those defaults. Every car added here runs through all the VehicleTest cases, whose limits must
// then hold for it too.
const Tuning tunings[] = {{"Saloon", 1200, {}, {}, 1.6f, 0.35f},
                          {"Racer",
                           700,
                           {.driven = DrivenWheels::Rear, .acceleration = 11, .topSpeed = 42},
                           {.travel = 0.2f, .frequency = 2.4f, .lean = 0.2f},
                           2.2f,
                           0.33f},
                          {"Truck",
                           4500,
                           {.driven = DrivenWheels::Front, .acceleration = 5.5f, .topSpeed = 20},
                           {.travel = 0.5f, .frequency = 1.3f, .lean = 0.6f},
                           1.3f,
                           0.55f}};

class VehicleTest : public PhysicsTest, public testing::WithParamInterface<Tuning> {
protected:
    VehicleTest() {
        const Tuning& tuning = GetParam();
        // One unit thick and centred at -0.5, so the ground's surface is at y = 0.
        box({0, -0.5f, 0}, {3000, 1, 3000});
        BoxCollider& hull = box({}, {1.8f, 1.1f, 4}, "Car");
        // Half the hull's height is 0.55, so its underside lies level with the axles and the car's
        // origin on the ground. That is why the tests expect a standing car at y = 0.
        hull.setCenter({0, tuning.wheelRadius + 0.55f, 0});
        body = bodyOn(hull);
        body->setMass(tuning.mass);
        for (const float x : {-0.85f, 0.85f}) {
            for (const float z : {-1.35f, 1.35f}) {
                VehicleWheel& wheel = place<VehicleWheel>({x, tuning.wheelRadius, z}, "Wheel", hull.transform());
                wheel.radius = tuning.wheelRadius;
                SceneObject::create("Tyre", wheel.transform());
            }
        }
        car = hull.object().addComponent<VehicleBody>();
        car->drivetrain = tuning.drivetrain;
        car->suspension = tuning.suspension;
        car->grip = tuning.grip;
        hull.object().addComponent<VehicleInput>().setter = pedals;
        // Lets the suspension settle, so that each test starts from a car at rest.
        run(1s);
    }

    /// Answers the most degrees that the car leaned on the way.
    float leanOver(std::chrono::duration<double> time) const {
        float most = 0;
        // The condition records the greatest lean as a side effect. It ends the run early only
        // past 90 degrees, when the car has tipped over; otherwise the full time passes, so a call
        // also drives the car on.
        runUntil([&] { return (most = std::max(most, angle(car->transform().up(), Vec3::up))) > 90; }, time);
        return most;
    }
    // In degrees: 0 when the car moves the way it points, 180 when it rolls straight back. It
    // means something only while the car moves.
    float slideAngle() const { return angle(body->velocity(), car->transform().forward()); }

    // Initialised before the constructor's body runs, which hands it to the VehicleInput.
    VehicleInputSetter& pedals = make<VehicleInputSetter>();
    Ref<Rigidbody> body;
    Ref<VehicleBody> car;
};

TEST_P(VehicleTest, StandsAtItsAuthoredHeightThenAcceleratesBrakesAndReverses) {
    run(2s);
    EXPECT_TRUE(isNear(body->position(), {}, 0.02f));
    EXPECT_TRUE(body->isSleeping());
    const Transform& tyre = *car->wheels()[0]->visual;
    EXPECT_NEAR(tyre.position().y, GetParam().wheelRadius, 0.005f);

    pedals.setAccelerate(1);
    run(2s);
    // Two seconds of full acceleration would give 2 * acceleration, so this asks for 70 percent of
    // it: 15.4 of 22 for the racer.
    EXPECT_GT(car->speed(), 1.4f * car->drivetrain.acceleration);
    run(10s);
    EXPECT_NEAR(car->speed(), car->drivetrain.topSpeed, 1.5f);
    EXPECT_EQ(car->gear(), 4);
    EXPECT_NEAR(body->position().x, 0, 1);

    pedals.setAccelerate(0);
    pedals.setBrake(1);
    // Speed is signed along the car's nose. The brake, when held, first stops the car and then
    // drives it backwards, so a negative value shows that it has passed through standstill.
    EXPECT_TRUE(runUntil([&] { return car->speed() < 0; }, 3.5s));
    run(5s);
    EXPECT_NEAR(car->speed(), -car->drivetrain.reverseSpeed, 1);
}

TEST_P(VehicleTest, TurnsAtSpeedWithoutRollingOverOrSpinning) {
    pedals.setAccelerate(1);
    run(8s);
    // The car swerves from one side straight to the other, without a pause to level out, which is
    // harder on its balance than a single bend.
    for (const float side : {1.0f, -1.0f, 1.0f}) {
        pedals.setSteer(side);
        EXPECT_LT(leanOver(2s), 14);
        // Yaw rate times speed is the sideways acceleration, and the factor side makes it positive
        // in both directions. The saloon must reach 0.6 * 1.6 * 9.81, about 9.4.
        EXPECT_GT(body->angularVelocity().y * side * car->speed(), 0.6f * car->grip * 9.81f);
        EXPECT_LT(slideAngle(), 15);
    }
    // The wheel is still turned from the last swerve, which gives the tail a side to swing to.
    pedals.setHandBrake(1);
    EXPECT_LT(leanOver(0.7s), 14);
    EXPECT_GT(slideAngle(), 15) << "the hand brake swings the tail out";
    pedals.setHandBrake(0);
    pedals.setSteer(0);
    run(2s);
    EXPECT_LT(slideAngle(), 3);
}

TEST_P(VehicleTest, ClimbsARampAndParksOnIt) {
    // The slab crosses the ground at z = 8 and rises at 20 degrees from there; its near half lies
    // buried. A height of 6 is reached some 16.5 further on, as 6 / tan 20 degrees.
    box({0, 0, 8}, {20, 0.01f, 200}).transform().setEulerAngles({-20, 0, 0});
    pedals.setAccelerate(1);
    ASSERT_TRUE(runUntil([&] { return body->position().y > 6; }, 8s));
    // With the input switched off no pedal holds the car, so it has to stay on the slope by
    // itself.
    pedals.setEnabled(false);
    run(4s);
    const Vec3 parkedAt = body->position();
    run(5s);
    EXPECT_GT(parkedAt.y, 6);
    EXPECT_TRUE(isNear(body->position(), parkedAt, 0.02f));
}

TEST_P(VehicleTest, LandsAJumpAndRollsBackOffItsRoof) {
    // A tilted landing, one on the roof and one on the side. Each drop starts from the pose that
    // is set here, and the car must end on all four wheels without any input.
    for (const Vec3 turn : {Vec3{25, 0, 15}, Vec3{0, 0, 180}, Vec3{0, 0, 90}}) {
        car->transform().setPose({0, 6, 0}, Quat::euler(turn));
        run(8s);
        EXPECT_EQ(car->groundedWheelCount(), 4) << turn.z;
        EXPECT_NEAR(body->position().y, 0, 0.03f);
    }
}

TEST_P(VehicleTest, TheCameraFollowsFromBehindAndStaysOutOfWalls) {
    VehicleCamera& camera = make<VehicleCamera>();
    camera.target = car->transform();
    runFrames();
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 2.6f, -6.5f}, 0.05f));
    box({0, 0, -5}, {20, 20, 1});
    runFrames();
    // The wall's near face is at z = -4.5, so the camera must come to rest at least 0.2 in front
    // of it.
    EXPECT_GT(camera.transform().position().z, -4.3f);
    car->transform().setPose({50, 0, 0}, Quat::euler(0, 90, 0));
    // The camera needs time to swing round. Behind a car at x = 50 that faces +x, its place is 50
    // - 6.5 = 43.5.
    run(3s);
    EXPECT_TRUE(isNear(camera.transform().position(), {43.5f, 2.6f, 0}, 0.1f));
}

TEST_P(VehicleTest, TheCameraKeepsOutOfABuiltPieceButNotOfALooseOne) {
    VehicleCamera& camera = make<VehicleCamera>();
    camera.target = car->transform();
    runFrames();
    // A wall that was built, which stays where it was put, pulls the camera in as the scenery does.
    BoxCollider& built = box({0, 6, -5}, {20, 10, 1}, "Built");
    Rigidbody& piece = bodyOn(built);
    piece.setKinematic(true);
    runFrames();
    EXPECT_GT(camera.transform().position().z, -4.3f);
    // One that is free to roll away does not while it goes by: the camera would jump about with it.
    piece.setKinematic(false);
    piece.setUseGravity(false);
    // In three seconds the wall drifts 6 at most. It is 20 wide, so it still stands across the
    // view, and the camera must return because the wall moves, not because it has gone.
    piece.setVelocity({2, 0, 0});
    run(3s);
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 2.6f, -6.5f}, 0.1f));
}

TEST_P(VehicleTest, TheCameraKeepsOutOfACarOrAWreckThatLiesStillBehind) {
    VehicleCamera& camera = make<VehicleCamera>();
    camera.target = car->transform();
    runFrames();
    // A parked truck, a body that physics moves, at rest across the way behind.
    BoxCollider& parked = box({0, 2, -5}, {20, 4, 1}, "Parked");
    Rigidbody& truck = bodyOn(parked);
    truck.setMass(3000);
    // Unlike the drifting wall of the test before, this body comes to rest, and that is what makes
    // the camera give way to it.
    run(1s);
    EXPECT_GT(camera.transform().position().z, -4.3f);
    // The car that it follows lies still as well, and keeps it out of nothing.
    destroy(parked.object());
    run(3s);
    EXPECT_TRUE(isNear(camera.transform().position(), {0, 2.6f, -6.5f}, 0.1f));
}

TEST_P(VehicleTest, TheCameraFadesAPostThatItStandsByButNotACharacter) {
    VehicleCamera& camera = make<VehicleCamera>();
    camera.target = car->transform();
    camera.postGirth = 1;
    runFrames();
    // The props below are placed relative to the eye, so the camera must have taken up its place
    // first.
    const Vec3 eye = camera.transform().position();
    // A character as tall as a post, whose capsule the camera stands in: a foe come up behind the car stays whole.
    CharacterController& walker = place<CharacterController>(eye + Vec3::down * 1.5f, "Walker");
    // The capsule is 0.76 across, slimmer than postGirth, and reaches from 1.5 below the eye to
    // 0.7 above it. Girth alone would therefore fade it as well.
    walker.setRadius(0.38f);
    walker.setHeight(2.2f);
    walker.setCenter({0, 1.1f, 0});
    MeshRenderer& figure = walker.object().addComponent<MeshRenderer>();
    figure.setMesh(Mesh::primitive(Primitive::Cube));
    // A lamp post beside it fades.
    BoxCollider& post = box(eye + Vec3{0.4f, -1, 0}, {0.3f, 4, 0.3f}, "Post");
    MeshRenderer& lamp = post.object().addComponent<MeshRenderer>();
    lamp.setMesh(Mesh::primitive(Primitive::Cube));
    runFrames();
    EXPECT_LT(lamp.shownShare, 0.5f);
    EXPECT_EQ(figure.shownShare, 1);
}

TEST_P(VehicleTest, TheCameraFadesACaseThatItPassesCloseByButNotABuilding) {
    VehicleCamera& camera = make<VehicleCamera>();
    camera.target = car->transform();
    camera.propSize = 2;
    runFrames();
    const Vec3 eye = camera.transform().position();
    const auto drawnOn = [](Collider& collider) -> MeshRenderer& {
        MeshRenderer& drawn = collider.object().addComponent<MeshRenderer>();
        drawn.setMesh(Mesh::primitive(Primitive::Cube));
        return drawn;
    };
    // A packing case a step to the side of the camera.
    MeshRenderer& packingCase = drawnOn(box(eye + Vec3{1.2f, -0.5f, 0}, {1.5f, 1.5f, 1.5f}, "Case"));
    // A step as small as a case on the other side, with the hall that it belongs to on the same object.
    BoxCollider& step = box(eye + Vec3{-1.2f, -1, 0}, {1, 0.3f, 1}, "Hall");
    BoxCollider& hall = step.object().addComponent<BoxCollider>();
    // The hall begins 2.2 to the side of the eye and is 10 wide, well over propSize. The object
    // has to be judged by all its colliders, since the step alone would pass for a prop.
    hall.setCenter({-6, 2, 0});
    hall.setSize({10, 6, 10});
    MeshRenderer& building = drawnOn(step);
    runFrames();
    EXPECT_LT(packingCase.shownShare, 0.5f);
    EXPECT_EQ(building.shownShare, 1);

    // One a few strides off stays whole.
    MeshRenderer& farCase = drawnOn(box(eye + Vec3{4, -0.5f, 0}, {1.5f, 1.5f, 1.5f}, "FarCase"));
    runFrames();
    EXPECT_EQ(farCase.shownShare, 1);
}

TEST_P(VehicleTest, TheMotorIsHeardWhileDrivenAndACrashWhenItHappens) {
    // Silent samples are enough, because the test reads only the state and pitch of the sources.
    const auto clip = makeShared<AudioClip>(std::vector<std::int16_t>(8000), 1, 8000);
    car->object().addComponent<VehicleSound>().motor = clip;
    car->crashSounds = {clip};
    box({0, 0, 15}, {20, 20, 0.1f});
    runFrames(2);
    // The two sources are told apart by their order alone, motor first and crash last. Another
    // AudioSource under the car could upset that.
    const List<Ref<AudioSource>> sources = car->getComponentsInChildren<AudioSource>();
    const AudioSource& motor = *sources.front();
    const AudioSource& crash = *sources.back();
    const float idlePitch = motor.pitch;

    pedals.setAccelerate(1);
    run(1s);
    // Within this second even the racer covers only about 0.5 * 11 = 5.5, while its nose meets the
    // wall at z = 12.95, so no crash may be heard yet.
    EXPECT_TRUE(motor.isPlaying() && motor.pitch > idlePitch && !crash.isPlaying());
    EXPECT_TRUE(runUntil([&] { return crash.isPlaying(); }, 3s));
    pedals.setEnabled(false);
    runFrames();
    EXPECT_FALSE(motor.isPlaying());
    EXPECT_LT(body->position().z, 13.2f);
}

INSTANTIATE_TEST_SUITE_P(Cars, VehicleTest, testing::ValuesIn(tunings),
                         [](const auto& test) { return test.param.name; });

/// How a car's tyres are solid.
enum class Tyres { None, MeetOnlyMovers, Solid };

/// A buggy: a narrow tub above the axles, with the wheels outside it.
class TyreTest : public PhysicsTest {
protected:
    static constexpr float wheelRadius = 0.4f;
    // Measured from the centre line to the middle of a tyre, so the wheels are 1.9 apart; axle is
    // likewise half the distance between front and rear. The tyres reach from 0.8 to 1.1, clear of
    // the tub, which ends at 0.6.
    static constexpr float track = 0.95f;
    static constexpr float tyreWidth = 0.3f;
    static constexpr float axle = 1.3f;

    explicit TyreTest(Tyres tyres = Tyres::MeetOnlyMovers) {
        box({0, -0.5f, 0}, {3000, 1, 3000}, "Ground");
        BoxCollider& hull = box({}, {1.2f, 0.6f, 3.6f}, "Car");
        hull.setCenter({0, wheelRadius + 0.3f, 0});
        body = bodyOn(hull);
        body->setMass(800);
        for (const float x : {-track, track}) {
            for (const float z : {-axle, axle}) {
                VehicleWheel& wheel = place<VehicleWheel>({x, wheelRadius, z}, "Wheel", hull.transform());
                wheel.radius = wheelRadius;
                SceneObject::create("Tyre", wheel.transform());
                // The wheel itself stays and still carries the car; it only goes without a
                // collider.
                if (tyres == Tyres::None) continue;
                BoxCollider& tyre = wheel.object().addComponent<BoxCollider>();
                // A box and not a cylinder: its upright front face is what can catch on a kerb.
                tyre.setSize({tyreWidth, 2 * wheelRadius, 2 * wheelRadius});
                tyre.setMeetsOnlyMovers(tyres == Tyres::MeetOnlyMovers);
            }
        }
        car = hull.object().addComponent<VehicleBody>();
        hull.object().addComponent<VehicleInput>().setter = pedals;
        run(1s);
    }

    static CharacterController& character(Vec3 position) {
        CharacterController& controller = place<CharacterController>(position, "Character");
        controller.setRadius(0.34f);
        controller.setHeight(1.8f);
        // Half the height, so that the position given is that of the feet. The step offset of 0.4
        // is half a tyre's height, too little to climb one.
        controller.setCenter({0, 0.9f, 0});
        controller.stepOffset = 0.4f;
        return controller;
    }

    VehicleInputSetter& pedals = make<VehicleInputSetter>();
    Ref<Rigidbody> body;
    Ref<VehicleBody> car;
};

TEST_F(TyreTest, KeepsCharactersAndCratesOutOfTheWheels) {
    const float outside = -(track + tyreWidth / 2);
    CharacterController& walker = character({-2.5f, 0, axle});
    // Unhindered, sixty steps of 0.05 would take the walker from -2.5 to 0.5, right into the car.
    // The tyre's outer face at -1.1 has to stop it a radius sooner, near -1.44.
    for (int frame = 0; frame < 60; ++frame) walker.move(Vec3{0.05f, -0.1f, 0});
    EXPECT_LT(walker.transform().position().x, outside - walker.radius() + 0.01f);
    EXPECT_FALSE(walker.fitsAt({-track, 0, axle}));
    EXPECT_TRUE(walker.fitsAt({-2, 0, axle}));

    Rigidbody& crate = bodyOn(box({2.5f, wheelRadius, -axle}, Vec3::one * 0.4f, "Crate"));
    crate.setVelocity({-6, 0, 0});
    run(1s);
    // The crate's half width is 0.2, and 0.01 of overlap is allowed.
    EXPECT_GT(crate.position().x, track + tyreWidth / 2 + 0.19f);
    EXPECT_TRUE(isNear(body->position(), {}, 0.1f)) << "a walker does not shove the car";
}

TEST_F(TyreTest, RaysFindATyreWhileBlastsAndTheCarsMassPassItBy) {
    const Vec3 wheel{-track, wheelRadius, axle};
    const std::optional<RayHit> hit = Physics::castRay({-3, wheelRadius, axle}, Vec3::right);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "Wheel");
    // The collider sits on the wheel's object, but a hit on it has to report the car's body, which
    // is on the parent.
    EXPECT_EQ(hit->body(), body);
    // The sphere is centred in the tyre's box, so an ordinary collider there would be found.
    const List<Ref<Collider>> blasted = Physics::overlapSphere(wheel, 0.3f);
    EXPECT_TRUE(std::ranges::none_of(blasted, [](Ref<Collider> found) { return found->object().name() == "Wheel"; }));

    const Vec3 inertia = body->inertia();
    // If the tyres counted towards the car's mass distribution, switching them off would change
    // its inertia.
    for (const Ref<VehicleWheel> each : car->wheels()) each->getComponent<BoxCollider>()->setEnabled(false);
    runFrames();
    EXPECT_TRUE(isNear(body->inertia(), inertia, 1e-3f));
}

TEST_F(TyreTest, SlidesOffABlockUnderItsBellyWithItsWheelsInTheAir) {
    box({0, 0.5f, 0}, {0.6f, 1, 0.8f}, "Bollard");
    // Puts the tub's underside at 1.1, just above the block's top at 1, so the car drops onto its
    // belly with the wheels hanging.
    car->transform().setPose({0, 0.7f, 0}, Quat());
    run(2s);
    ASSERT_EQ(car->groundedWheelCount(), 0);
    pedals.setAccelerate(1);
    // No wheel touches the ground at first, so the accelerator has to get the car off the block
    // without any grip.
    EXPECT_TRUE(runUntil([&] { return car->groundedWheelCount() == 4; }, 4s));
    run(1s);
    EXPECT_GT(body->position().z, 4);
}

class KerbTest : public TyreTest, public testing::WithParamInterface<Tyres> {
protected:
    // GetParam is static, so it can be called here, before the WithParamInterface base has been
    // constructed.
    KerbTest() : TyreTest(GetParam()) {}
};

TEST_P(KerbTest, DrivesOverAKerbWithoutStoppingDead) {
    box({0, 0.075f, 30}, {20, 0.15f, 0.4f}, "Kerb");
    pedals.setAccelerate(1);
    ASSERT_TRUE(runUntil([&] { return body->position().z > 22; }, 10s));
    const float before = car->speed();
    ASSERT_GT(before, 10);
    // Kept as a value and not asserted, because a car on solid tyres may fail to get across at
    // all. From 22 to 35 takes 1.3 seconds at a speed of 10, so two seconds suffice for a car that
    // is not held up.
    const bool crossed = runUntil([&] { return body->position().z > 35; }, 2s);
    if (GetParam() == Tyres::Solid) {
        EXPECT_FALSE(crossed && car->speed() > 0.8f * before) << "a solid tyre catches on the kerb";
    } else {
        EXPECT_TRUE(crossed);
        EXPECT_GT(car->speed(), 0.8f * before);
    }
}

std::string nameOf(const testing::TestParamInfo<Tyres>& test) {
    // Indexed by the enumerator's value, so the names must follow the order of Tyres, with one for
    // each enumerator.
    const char* const names[] = {"None", "MeetOnlyMovers", "Solid"};
    return names[static_cast<int>(test.param)];
}

INSTANTIATE_TEST_SUITE_P(Tyres, KerbTest, testing::Values(Tyres::None, Tyres::MeetOnlyMovers, Tyres::Solid), nameOf);

}  // namespace
}  // namespace engine
