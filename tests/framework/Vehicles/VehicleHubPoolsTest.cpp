/*
 * Exercises the health, energy and fuel of a vehicle hub: damage and its repeat filter, weak
 * spots, pickups, regeneration, damage over time and the state a vehicle starts in. The first
 * fixture spawns one car with known amounts and lets a frame pass, after which tests change the
 * hub's fields directly and call its methods. The second fixture writes the starting amounts into
 * the scene, because they must be in place before the first frame. Expected values rest on
 * simulated time, moved on with run.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/ParticleSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

constexpr const char* carScene = R"(
objects:
  Car:
    vehicleHUDManager: {healthAmount: 100, boostAmount: 50, maxBoostAmount: 50, vehicleUseFuel: true,
                        fuelAmount: 80, useDamageParticles: false}
  Bullet: {}
)";

class VehicleHubPoolsTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(carScene);
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    Ref<SceneObject> bullet = findObject("Bullet");

    VehicleHubPoolsTest() { runFrames(1); }

    void shoot(float amount, Ref<SceneObject> projectile) {
        // The first flag marks constant damage and the second asks for the weak spots to be
        // considered. Ordinary shots leave both off.
        hub.setDamage(amount, Vec3::forward, Vec3{}, nullptr, projectile, false, false, false);
    }
};

TEST_F(VehicleHubPoolsTest, OneProjectileDamagesOnceWithinTheWindowAfterTheLastAcceptedHit) {
    shoot(10, bullet);
    run(0.2s);
    // Dropped, as the same bullet hit 0.2 s earlier. The next shot comes 0.7 s after the accepted
    // one and counts, which leaves 100 - 10 - 10 = 80.
    shoot(10, bullet);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
    run(0.5s);
    shoot(10, bullet);
    EXPECT_FLOAT_EQ(hub.healthAmount, 80);

    // Constant damage is never filtered.
    hub.setDamage(5, Vec3::forward, Vec3{}, nullptr, bullet, true, false, false);
    // Same source and same instant as the hit before, yet both count: 80 - 5 - 5 = 70.
    hub.setDamage(5, Vec3::forward, Vec3{}, nullptr, bullet, true, false, false);
    EXPECT_FLOAT_EQ(hub.healthAmount, 70);
}

TEST_F(VehicleHubPoolsTest, AKillJustAfterTheVehicleDamagedItselfStillDestroysIt) {
    hub.damageVehicle(10);
    run(0.1s);
    // Only 0.1 s after the last damage, so the kill would be lost if the repeat filter applied to
    // it.
    hub.destroyVehicle();
    EXPECT_TRUE(hub.destroyed);
    EXPECT_FLOAT_EQ(hub.healthAmount, 0);
    EXPECT_TRUE(hub.isDead());
    EXPECT_FALSE(hub.isVehicleWithHealthManagement());
}

TEST_F(VehicleHubPoolsTest, AHitIsCappedAtTheHealthLeftAndNothingComesBack) {
    hub.healthAmount = 20;
    // The hit takes the 20 that are left and not 30, so neither the health nor the amount reserved
    // for pickups falls below zero.
    shoot(30, bullet);
    EXPECT_TRUE(hub.destroyed);
    EXPECT_FLOAT_EQ(hub.auxHealthAmount, 0);

    // On a destroyed vehicle the refills do nothing, while the removals further down still work:
    // 50 - 20 = 30 energy and 80 - 30 = 50 fuel.
    hub.getHealth(50);
    hub.getEnergy(10);
    hub.getFuel(10);
    EXPECT_FLOAT_EQ(hub.healthAmount, 0);
    EXPECT_FLOAT_EQ(hub.boostAmount, 50);
    EXPECT_FLOAT_EQ(hub.fuelAmount, 80);
    hub.removeEnergy(20);
    hub.removeFuel(30);
    EXPECT_FLOAT_EQ(hub.boostAmount, 30) << "removals still apply";
    EXPECT_FLOAT_EQ(hub.fuelAmount, 50);
}

TEST_F(VehicleHubPoolsTest, InvincibleOrNonPositiveDamageIsDropped) {
    hub.setInvencibleState(true);
    shoot(10, bullet);
    hub.setInvencibleState(false);
    // The two hits that follow name other sources than the bullet, so it is the amount that gets
    // them dropped.
    shoot(0, findObject("Car"));
    shoot(-5, nullptr);
    EXPECT_FLOAT_EQ(hub.healthAmount, 100);
}

TEST_F(VehicleHubPoolsTest, AWeakSpotKillsAtOnceOnlyAboveItsThreshold) {
    Ref<SceneObject> spot = spawnFromText("{name: Spot, position: [0, 0, 2]}");
    hub.useWeakSpots = true;
    hub.advancedSettings.damageReceiverList.add({.name = "Spot 1",
                                                 .spotTransform = spot->transform(),
                                                 .killedWithOneShoot = true,
                                                 .needMinValueToBeKilled = true,
                                                 .minValueToBeKilled = 50});
    struct Case {
        float health;
        float hit;
        float left;
    };
    int shot = 0;
    // A hit of 40 is under the threshold of 50 and does ordinary damage, 100 - 40 = 60. A hit of
    // 60 passes it and kills, where ordinary damage would leave 40. In the last row 40 is again
    // under the threshold but exceeds the 30 health left.
    for (const Case& given : {Case{100, 40, 60}, Case{100, 60, 0}, Case{30, 40, 0}}) {
        hub.healthAmount = given.health;
        hub.destroyed = false;
        // No time passes between the rows, so each needs a new projectile to get past the repeat
        // filter.
        const Ref<SceneObject> projectile = Ref(SceneObject::create(fmt::format("Shot {}", shot++)));
        hub.setDamage(given.hit, Vec3::forward, {0, 0, 2.1f}, nullptr, projectile, false, true, false);
        EXPECT_FLOAT_EQ(hub.healthAmount, given.left) << given.hit;
        EXPECT_EQ(hub.lastWeakSpotIndex, -1);
    }
}

TEST_F(VehicleHubPoolsTest, TheNearestConfiguredSpotWinsAndTheFirstOfEqualOnes) {
    Ref<SceneObject> near = spawnFromText("{name: Near, position: [1, 0, 0]}");
    Ref<SceneObject> same = spawnFromText("{name: Same, position: [-1, 0, 0]}");
    List<vehicleHUDManager::damageReceiverInfo>& spots = hub.advancedSettings.damageReceiverList;
    // This spot has no transform. Each search skips it and logs the warning, hence two warnings
    // for the two searches below.
    spots.add({.name = "Spot 1"});
    spots.add({.name = "Spot 2", .spotTransform = near->transform()});
    spots.add({.name = "Spot 3", .spotTransform = same->transform()});
    // Both placed spots are 1 away from the origin, so the earlier index wins. From x = -0.9 the
    // distances are 1.9 and 0.1, and the later one is chosen.
    EXPECT_EQ(hub.getClosesWeakSpotIndex({0, 0, 0}), 1);
    EXPECT_EQ(hub.getClosesWeakSpotIndex({-0.9f, 0, 0}), 2);
    EXPECT_EQ(timesLogged("WARNING: some damage spot is not configured properly in the vehicle"), 2);
}

TEST_F(VehicleHubPoolsTest, ASpotWithItsOwnHealthFiresOnceAndCanKill) {
    Ref<SceneObject> spot = spawnFromText("{name: Spot, position: [0, 0, 2]}");
    hub.useWeakSpots = true;
    hub.advancedSettings.damageReceiverList.add({.name = "Spot 1",
                                                 .spotTransform = spot->transform(),
                                                 .useHealthAmountOnSpot = true,
                                                 .healhtAmountOnSpot = 15,
                                                 .killCharacterOnEmtpyHealthAmountOnSpot = true});
    int emptied = 0;
    hub.advancedSettings.damageReceiverList[0].eventOnEmtpyHealthAmountOnSpot.subscribe(&hub, [&] { ++emptied; });
    // The spot's own 15 drops to 5 while the vehicle loses 10 as usual. The second hit empties the
    // spot, which fires the event and kills the vehicle despite its 90 health. Both are constant
    // damage, so they count in the same instant.
    hub.setDamage(10, Vec3::forward, {0, 0, 2}, nullptr, nullptr, true, true, false);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
    hub.setDamage(10, Vec3::forward, {0, 0, 2}, nullptr, nullptr, true, true, false);
    EXPECT_TRUE(hub.destroyed);
    EXPECT_EQ(emptied, 1);
}

TEST_F(VehicleHubPoolsTest, FuelRunsDryOnTheFrameAfterTheLastDrop) {
    hub.fuelAmount = 0.01f;
    hub.fuelUseRate = 100;
    // The call that uses up the last drop still succeeds and stops at zero. It is the next call
    // that reports an empty tank.
    EXPECT_TRUE(hub.useFuel());
    EXPECT_FLOAT_EQ(hub.fuelAmount, 0);
    EXPECT_FALSE(hub.useFuel());
    EXPECT_FALSE(hub.hasFuel());

    hub.setPauseVehicleUseFuelState(true);
    // With consumption paused the engine is allowed to run although the tank is empty.
    EXPECT_TRUE(hub.useFuel());
    hub.setPauseVehicleUseFuelState(false);
    hub.setInfiniteFuelState(true);
    EXPECT_TRUE(hub.useFuel());
    // Infinite fuel fills the tank to its maximum of 100, not to the 80 authored in the scene.
    EXPECT_FLOAT_EQ(hub.fuelAmount, 100);
}

TEST_F(VehicleHubPoolsTest, BoostIsGrantedWhileMovingAndTheEnergyLasts) {
    // High enough to drain all 50 energy in one call, so the second request while moving finds
    // none left.
    hub.boostUseRate = 1e6f;
    EXPECT_FALSE(hub.useBoost(false));
    EXPECT_TRUE(hub.useBoost(true));
    EXPECT_FLOAT_EQ(hub.boostAmount, 0);
    EXPECT_FALSE(hub.useBoost(true));

    hub.setInfiniteEnergyState(true);
    EXPECT_TRUE(hub.useBoost(true));
    EXPECT_FLOAT_EQ(hub.boostAmount, 50);
}

TEST_F(VehicleHubPoolsTest, PickupsReserveTheGapUntilThePoolChanges) {
    hub.healthAmount = 70;
    hub.auxHealthAmount = 70;
    // The gap is 100 - 70 = 30. The first pickup reserves 20 of it, the second gets the remaining
    // 10 and the third nothing, although the health itself has not moved yet.
    EXPECT_FLOAT_EQ(hub.getHealthAmountToPick(20), 20);
    EXPECT_FLOAT_EQ(hub.getHealthAmountToPick(20), 10);
    EXPECT_FLOAT_EQ(hub.getHealthAmountToPick(20), 0);
    EXPECT_FLOAT_EQ(hub.getHealthAmountToLimit(), 0);
    hub.getHealth(5);
    EXPECT_FLOAT_EQ(hub.auxHealthAmount, 75) << "every change resets the reservation";
}

TEST_F(VehicleHubPoolsTest, ContinuousRegenerationWaitsForTheDelayAndRunsOnlyWhileDriven) {
    hub.regenerateHealth = hub.constantHealthRegenerate = true;
    hub.regenerateHealthSpeed = 10;
    hub.regenerateHealthTime = 5;
    hub.isBeingDriven = true;
    // The delay of 5 s counts from this damage. At 4.5 s nothing has come back; at 6 s about one
    // second at 10 per second has, so the value lies near 60 and the bounds leave room for frame
    // steps.
    hub.damageVehicle(50);
    run(4.5s);
    EXPECT_FLOAT_EQ(hub.healthAmount, 50);
    run(1.5s);
    EXPECT_GT(hub.healthAmount, 52);
    EXPECT_LT(hub.healthAmount, 62);

    hub.isBeingDriven = false;
    const float left = hub.healthAmount;
    run(1s);
    EXPECT_FLOAT_EQ(hub.healthAmount, left);
}

TEST_F(VehicleHubPoolsTest, StepRegenerationAddsOneStepAfterEveryDelay) {
    hub.regenerateBoost = true;
    hub.regenerateBoostTime = 1;
    hub.regenerateBoostAmount = 5;
    hub.isBeingDriven = true;
    hub.removeEnergy(20);
    // Starts the delay at this moment. In 3.5 s three full delays of 1 s pass, so the energy goes
    // from 30 to 30 + 3 x 5 = 45.
    hub.lastBoostTime = Time::now();
    run(3.5s);
    EXPECT_FLOAT_EQ(hub.boostAmount, 45);
}

TEST_F(VehicleHubPoolsTest, DamageOverTimeStartsAfterItsDelayAndEachRate) {
    // After 1 s of delay, 10 damage falls every 0.5 s for 2.2 s: at 1.5, 2, 2.5 and 3 s. The next
    // would come at 3.5 s, after the end at 3.2 s, so 60 remains.
    hub.setDamageTargetOverTimeState(1, 2.2f, 10, 0.5f, false, 0);
    run(1.4s);
    EXPECT_FLOAT_EQ(hub.healthAmount, 100);
    run(0.2s);
    EXPECT_FLOAT_EQ(hub.healthAmount, 90);
    run(3s);
    EXPECT_FLOAT_EQ(hub.healthAmount, 60);

    // With the flag set it runs until removed, whatever the duration of 0. Hits at 0.5 and 1 s
    // bring 60 down to 40, and the removal at 1.2 s stops the rest.
    hub.setDamageTargetOverTimeState(0, 0, 10, 0.5f, true, 0);
    run(1.2s);
    hub.removeDamagetTargetOverTimeStateWithHealthManagement();
    run(2s);
    EXPECT_FLOAT_EQ(hub.healthAmount, 40);
}

// A car that starts damaged, with smoke under it.
constexpr const char* damagedCarScene = R"(
objects:
  Car:
    vehicleHUDManager: {{healthAmount: {}, maxHealthAmount: {}, healthPercentageDamageParticles: {},
                        damageParticles: Smoke, fireParticles: [Smoke/Plume]}}
    children:
      Smoke:
        children:
          Plume: {{ParticleSystem: {{size: 1, playOnEnable: false}}}}
)";

class VehicleHubStartTest : public EngineTest {
protected:
    vehicleHUDManager& spawnCar(float health, float maximum, float percentage) {
        // The scene goes through fmt, which is why its own braces are doubled and the single ones
        // take the three numbers.
        spawnFromText(fmt::format(damagedCarScene, health, maximum, percentage));
        runFrames(1);
        return *findComponent<vehicleHUDManager>();
    }
};

TEST_F(VehicleHubStartTest, AVehicleThatStartsDamagedSmokesAndStillTakesPickups) {
    vehicleHUDManager& hub = spawnCar(40, 100, 50);
    ParticleSystem& plume = *findComponent<ParticleSystem>();
    EXPECT_TRUE(plume.object().active());
    EXPECT_TRUE(plume.isPlaying());
    EXPECT_NEAR(plume.size, 1.2f, 1e-5f) << "grown by 40 / 10 x 0.05";
    EXPECT_FLOAT_EQ(hub.auxHealthAmount, 40);
    // The reservation starts at the damaged 40 and not at the maximum, otherwise no pickup would
    // be granted.
    EXPECT_FLOAT_EQ(hub.getHealthAmountToPick(100), 60);

    hub.getHealth(30);
    EXPECT_FALSE(plume.loop) << "above the threshold it dies out";
}

TEST_F(VehicleHubStartTest, AVehicleThatStartsWithAnEmptyTankAndLowEnergyTakesPickupsOfBoth) {
    spawnFromText(R"(
name: Van
vehicleHUDManager: {healthAmount: 100, vehicleUseFuel: true, fuelAmount: 80, maxFuelAmount: 80,
                    startWithGasTankEmpty: true, boostAmount: 10, maxBoostAmount: 50}
)");
    runFrames(1);
    const vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    EXPECT_FLOAT_EQ(hub.fuelAmount, 0);
    // The reservation has to follow the emptied tank: 80 - 0 = 80 can be picked up. For energy it
    // is 50 - 10 = 40.
    EXPECT_FLOAT_EQ(hub.getFuelAmountToLimit(), 80);
    EXPECT_FLOAT_EQ(hub.getEnergyAmountToLimit(), 40);
}

TEST_F(VehicleHubStartTest, TheParticleThresholdIsAPercentageOfTheMaximum) {
    vehicleHUDManager& hub = spawnCar(200, 200, 25);
    ParticleSystem& plume = *findComponent<ParticleSystem>(Inactive::Include);
    EXPECT_FALSE(plume.object().active());
    // The threshold is 25 % of 200, so 50. This leaves 51 and no smoke; one more point reaches
    // exactly 50, which already counts.
    hub.damageVehicle(149);
    EXPECT_FALSE(plume.object().active());
    hub.setDamage(1, Vec3::forward, Vec3{}, nullptr, nullptr, true, false, false);
    EXPECT_TRUE(plume.object().active());
}

TEST_F(VehicleHubStartTest, AMaximumOfZeroTakesTheAuthoredAmount) {
    vehicleHUDManager& hub = spawnCar(60, 0, 0);
    EXPECT_FLOAT_EQ(hub.maxHealthAmount, 60);
    EXPECT_TRUE(hub.checkIfMaxHealthWithHealthManagement());
}

}  // namespace
}  // namespace Velmora
