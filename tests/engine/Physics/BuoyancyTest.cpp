#include "engine/Physics/Buoyancy.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class BuoyancyTest : public PhysicsTest {
protected:
    // The water pushes in the physics hook, so these run whole frames.
    static Buoyancy& floatingCrate(float density, float x = 0);
};

// A 1 m crate of 400 kg dropped onto water at height 2, with the corners of its underside feeling the water.
Buoyancy& BuoyancyTest::floatingCrate(float density, float x) {
    Rigidbody& body = bodyOn(box({x, 3, 0}));
    body.setMass(400);
    Buoyancy& buoyancy = body.object().addComponent<Buoyancy>();
    buoyancy.waterHeight = 2;
    buoyancy.density = density;
    for (const float x : {-0.5f, 0.5f})
        for (const float z : {-0.5f, 0.5f}) buoyancy.probes.add({x, -0.5f, z});
    return buoyancy;
}

TEST_F(BuoyancyTest, ABodyFloatsAsDeepAsItsDensityAgainstTheWater) {
    const struct {
        float density;
        float floatsAt;  ///< Of the crate's underside below the surface, in probe depths.
    } cases[] = {{400, 0.4f}, {700, 0.7f}};
    List<Ref<Buoyancy>> crates;
    for (const auto& [density, floatsAt] : cases) crates.add(Ref(floatingCrate(density, 3.0f * crates.count())));
    run(15s);
    for (int index = 0; index < crates.count(); ++index) {
        const auto& [density, floatsAt] = cases[index];
        SCOPED_TRACE(density);
        const Buoyancy& buoyancy = *crates[index];
        const Rigidbody& body = *buoyancy.object().getComponent<Rigidbody>();
        EXPECT_NEAR(body.position().y - 0.5f, 2 - floatsAt, 0.03f);
        EXPECT_LT(body.velocity().length(), 0.02f);
        EXPECT_TRUE(buoyancy.isOnWater());
        EXPECT_NEAR(buoyancy.submergence(), floatsAt, 0.03f);
    }
}

TEST_F(BuoyancyTest, ABodyDenserThanTheWaterSinks) {
    Buoyancy& buoyancy = floatingCrate(1500);
    run(6s);
    EXPECT_LT(buoyancy.object().transform().position().y, 0);
    EXPECT_NEAR(buoyancy.submergence(), 1, 1e-4f);
}

TEST_F(BuoyancyTest, TheHandedOverPushActsOnlyOnTheWater) {
    Buoyancy& buoyancy = floatingCrate(500);
    buoyancy.setExternalForce({0, 0, 800});
    buoyancy.setExternalTurn(90, Vec3::up);
    run(0.2s);  // still falling to the water
    const Rigidbody& body = *buoyancy.object().getComponent<Rigidbody>();
    EXPECT_FALSE(buoyancy.isOnWater());
    EXPECT_FLOAT_EQ(body.velocity().z, 0);
    run(4s);
    EXPECT_GT(body.velocity().z, 0.5f) << "it sails, against the drag of the water";
    EXPECT_GT(body.angularVelocity().y, 0.2f);
}

}  // namespace
}  // namespace engine
