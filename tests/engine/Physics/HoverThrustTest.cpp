/*
 * Checks the push of a hover thrust against its formula, ((maxHeight - height) / maxHeight) ^
 * exponent * force, less a damping that grows with the square of the speed. Two tests read the
 * result of apply() without stepping the world, so the body keeps its speed; the third lets four
 * thrusts carry a crate until it settles.
 */
#include "engine/Physics/HoverThrust.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

using HoverThrustTest = PhysicsTest;

TEST_F(HoverThrustTest, ThePushRisesFromNothingAtTheTopOfTheRayToTheFullForceAtTheGround) {
    floor();
    Rigidbody& body = floating(crate({0, 10, 0}));
    const HoverThrust thrust{.maxHeight = 2, .force = 300, .damping = 10, .exponent = 2};
    const struct {
        float height;
        float power;
    } cases[] = {{2.5f, 0}, {2, 0}, {1, 0.25f}, {0.5f, 0.5625f}, {0.001f, 1}};
    // With a reach of 2 and a height of 0.5, the power is (1.5 / 2)² = 0.5625. At exactly 2 the
    // ray still hits, with no power.
    for (const auto& [height, power] : cases) {
        const HoverThrust::Result result = thrust.apply(body, {0, height, 0}, Vec3::up);
        EXPECT_EQ(result.hit.has_value(), height <= 2) << height;
        EXPECT_NEAR(result.power, power, 1e-3f) << height;
        EXPECT_NEAR(result.push, power * 300, 0.5f) << "a body at rest is not damped";
    }
}

TEST_F(HoverThrustTest, FourThrustsHoldABodyAtTheHeightWhereTheyCarryItsWeight) {
    floor();
    Rigidbody& body = crate({0, 1.5f, 0});
    body.setMass(10);
    // Each carries a quarter of 98.1 N where power = 98.1 / 4 / 100 = ((2 - h) / 2)², so h is about 1.
    const HoverThrust thrust{.maxHeight = 2, .force = 100, .damping = 10, .exponent = 2};
    const Vec3 corners[] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
    for (int count = 0; count < 400; ++count) {
        // A push lasts for one step, so it is applied anew before each.
        for (Vec3 corner : corners) thrust.apply(body, body.transform().pointToWorld(corner), body.transform().up());
        step();
    }
    const float expected = 2 - 2 * std::sqrt(9.81f * 10 / 4 / 100);
    EXPECT_NEAR(body.position().y - 0.5f, expected, 0.05f);
    EXPECT_NEAR(body.velocity().length(), 0, 0.05f) << "the damping has settled it";
    EXPECT_NEAR(body.transform().up().y, 1, 1e-3f) << "level";
}

TEST_F(HoverThrustTest, DampingWorksAgainstTheSpeedAlongThePushWithItsSquare) {
    floor();
    Rigidbody& body = floating(crate({0, 10, 0}));
    body.setVelocity({0, -2, 0});
    // With no force, the push is damping alone: 10 * 2² = 40 upwards against a fall, and 10 * 3² =
    // 90 downwards against a rise.
    const HoverThrust thrust{.maxHeight = 20, .force = 0, .damping = 10};
    EXPECT_NEAR(thrust.apply(body, {0, 9.5f, 0}, Vec3::up).push, 40, 1e-3f);
    body.setVelocity({0, 3, 0});
    EXPECT_NEAR(thrust.apply(body, {0, 9.5f, 0}, Vec3::up).push, -90, 1e-3f);
}

}  // namespace
}  // namespace engine
