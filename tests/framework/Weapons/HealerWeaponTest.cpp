#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/healthManagement.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/healerWeapon.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/framework/Weapons/SoldierWithRifle.h"

namespace Velmora {
namespace {

using namespace engine;

/// A character with health, fuel and energy that writes down what it is given and what it loses.
class patient : public healthManagement {
public:
    float healthAmount = 50, maxHealth = 100;
    float energy = 50, maxEnergy = 100;
    float fuel = 50, maxFuel = 100;
    float damageTaken = 0;
    // These count calls, not amounts, so a test can multiply them by the amount per step and does
    // not depend on the exact number of steps that fit into a wait.
    int heals = 0, refuels = 0, charges = 0;

    // Health is not held at 0 here, and the remaining parameters are ignored, so `damageTaken` is
    // the plain sum of the amounts handed in.
    void setDamageWithHealthManagement(float amount, Vec3, Vec3, Ref<SceneObject>, Ref<SceneObject>, bool, bool, bool,
                                       bool, bool, bool, int, int) override {
        damageTaken += amount;
        healthAmount -= amount;
    }
    bool checkIfDeadWithHealthManagement() override { return healthAmount <= 0; }
    bool checkIfMaxHealthWithHealthManagement() override { return healthAmount >= maxHealth; }
    void setHealWithHealthManagement(float amount) override {
        ++heals;
        // Health is the one value held at its maximum; fuel and energy may go past theirs, and
        // their checks use `>=` for that reason.
        healthAmount = std::min(maxHealth, healthAmount + amount);
    }
    bool isCharacterWithHealthManagement() override { return true; }
    void setFuelWithHealthManagement(float amount) override {
        ++refuels;
        fuel += amount;
    }
    void removeFuelWithHealthManagement(float amount) override { fuel -= amount; }
    float getCurrentFuelAmountWithHealthManagement() override { return fuel; }
    bool checkIfMaxFuelWithHealthManagement() override { return fuel >= maxFuel; }
    void setEnergyWithHealthManagement(float amount) override {
        ++charges;
        energy += amount;
    }
    void removeEnergyWithHealthManagement(float amount) override { energy -= amount; }
    float getCurrentEnergyAmountWithHealthManagement() override { return energy; }
    bool checkIfMaxEnergyWithHealthManagement() override { return energy >= maxEnergy; }
};

/// A soldier at x = 10 holding the beam weapon, its camera's eye at the origin looking along +z at a patient 5 m away.
class HealerWeaponTest : public testing::SoldierWithRifleTest {
protected:
    // Builds the scene, then adds the weapon with common settings before `setUp` runs, so a test
    // can override them. The button is pressed last, when the settings are complete. Each call
    // replaces `target` with the patient of the new scene.
    healerWeapon& spawnHealer(int rounds, const std::function<void(healerWeapon&)>& setUp) {
        spawnSoldier(rounds, besideTheEye, "",
                     "  Patient:\n    position: [0, 0, 5]\n    BoxCollider: {size: [1, 2, 0.5]}\n");
        target = findObject("Patient")->addComponent<patient>();
        healerWeapon& healer = rifle->object().addComponent<healerWeapon>([&](healerWeapon& healer) {
            healer.weaponManager = rifle;
            healer.layer = LayerMask::of(Layers::standard);
            healer.useWithCharacters = true;
            setUp(healer);
        });
        healer.downButtonAction();
        return healer;
    }

    Ref<patient> target;
};

// A target at full health is not refused when it is found, but at the first heal step, more than
// 0.5 s later. Being forgotten clears the recorded element, so the next frame finds the same
// character again and restarts the timer. The cycle repeats without a single heal.
TEST_F(HealerWeaponTest, AHealthyCharacterIsForgottenAtEachHealStepAndFoundAgain) {
    healerWeapon& healer = spawnHealer(50, [](healerWeapon& healer) {
        healer.healModeActive = true;
        healer.canHeal = true;
        healer.healRate = 0.5f;
    });
    target->healthAmount = 100;
    runFrames(1);
    EXPECT_TRUE(healer.targetFound);
    const float foundAt = healer.lastTime;
    ASSERT_TRUE(runUntil([&] { return !healer.targetFound; }, 1s));
    EXPECT_GT(Time::now(), foundAt + 0.5f);
    EXPECT_EQ(healer.currentHealthElement, nullptr);
    runFrames(1);
    EXPECT_TRUE(healer.targetFound);
    EXPECT_GT(healer.lastTime, foundAt + 0.5f);  // The shared timer started again.
    EXPECT_EQ(target->heals, 0);
}

// The patient gets the exact amount while the magazine pays a whole number of rounds, with halves
// going to the even neighbour. At 3.5 per step, three steps heal 10.5 and cost 12 rounds, leaving
// 38 of 50.
TEST_F(HealerWeaponTest, TheMagazinePaysEachStepInWholeRoundsHalvesToEven) {
    for (const auto& [amount, paid] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{2.4f, 2}}) {
        spawnHealer(50, [&](healerWeapon& healer) {
            healer.healModeActive = true;
            healer.canHeal = true;
            healer.healRate = 0.1f;
            healer.healtAmount = amount;
            healer.canGatherHealth = true;
        });
        run(0.35s);
        ASSERT_GT(target->heals, 0) << amount;
        EXPECT_EQ(rifle->weaponSettings.clipSize, 50 - paid * target->heals) << amount;
        EXPECT_NEAR(target->healthAmount, 50 + amount * target->heals, 1e-4f);
        // All three objects must go, or the lookups by name in the next pass could return the old
        // ones.
        destroyNow(findObject("Soldier"));
        destroyNow(findObject("Eye"));
        destroyNow(findObject("Patient"));
    }
}

// Each heal restarts the shared timer after 0.2 s, so it never reaches the 0.5 s that a refill
// needs. Two seconds hold about ten steps; asking for 8 leaves room for steps that end on a later
// frame. Ten heals of 1 bring health to 60 at most, so the target is not dropped for being full.
TEST_F(HealerWeaponTest, OneTimerServesEveryStepSoAFastHealStarvesTheFuel) {
    healerWeapon& healer = spawnHealer(50, [](healerWeapon& healer) {
        healer.healModeActive = true;
        healer.canHeal = true;
        healer.healRate = 0.2f;
        healer.healtAmount = 1;
        healer.canRefillFuel = true;
        healer.fuelRate = 0.5f;
        healer.fuelAmount = 10;
    });
    run(2s);
    EXPECT_GE(target->heals, 8);
    EXPECT_EQ(target->refuels, 0);
    EXPECT_TRUE(healer.targetFound);
}

TEST_F(HealerWeaponTest, DrainModeDamagesCollectsAmmunitionAndForgetsATargetWithoutEnergy) {
    healerWeapon& healer = spawnHealer(10, [](healerWeapon& healer) {
        healer.canDamage = true;
        healer.damageRate = 0.25f;
        healer.damageAmount = 5;
        healer.canGatherHealth = true;
        healer.canRefillEnergy = true;
        healer.energyRate = 0.1f;
    });
    target->energy = 0;
    runFrames(1);
    ASSERT_TRUE(healer.targetFound);
    // The energy interval passes before the damage interval: the target goes without being hurt.
    ASSERT_TRUE(runUntil([&] { return !healer.targetFound; }, 1s));
    EXPECT_EQ(target->damageTaken, 0);

    healer.canRefillEnergy = false;
    run(0.6s);
    // With the energy step off, the damage steps fall at about 0.25 s and 0.5 s, and a third would
    // come after 0.75 s: two hits of 5 make 10.
    EXPECT_EQ(target->damageTaken, 10);
    EXPECT_EQ(rifle->weaponSettings.remainAmmo, 10);  // Collected into the reserve.
}

TEST_F(HealerWeaponTest, AimingAwayStopsTheStepsAndAimingBackStartsTheTimerAgain) {
    healerWeapon& healer = spawnHealer(50, [](healerWeapon& healer) {
        healer.healModeActive = true;
        healer.canHeal = true;
        healer.healRate = 0.3f;
        healer.healtAmount = 1;
    });
    runFrames(1);
    Transform& eye = findObject("Eye")->transform();
    eye.setRotation(Quat::lookRotation(Vec3::up));
    runFrames(1);
    EXPECT_FALSE(healer.targetFound);
    // Looking away stops the steps but keeps the element on record. That record is why looking
    // back is not enough below: the beam skips a character it already has, and releasing and
    // pressing the button makes it check again.
    EXPECT_EQ(healer.currentHealthElement, Ref(target->object()));
    run(0.5s);
    // The 0.5 s spent looking away are longer than the heal interval of 0.3 s, so a step would
    // have shown here.
    EXPECT_EQ(target->heals, 0);

    eye.setRotation(Quat::identity);
    runFrames(1);
    EXPECT_FALSE(healer.targetFound);  // Still recorded, so not checked again.
    healer.upButtonAction();
    healer.downButtonAction();
    runFrames(1);
    EXPECT_TRUE(healer.targetFound);
    const float acceptedAt = healer.lastTime;
    // The interval counts from the new acceptance: nothing at 0.25 s, one heal by 0.35 s. Time
    // spent looking away is not credited.
    run(0.25s);
    EXPECT_EQ(target->heals, 0);
    run(0.1s);
    EXPECT_EQ(target->heals, 1);
    EXPECT_GT(acceptedAt, 0.5f);
}

}  // namespace
}  // namespace Velmora
