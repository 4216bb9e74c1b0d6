/*
 * Checks two devices that use a rifle's magazine as their battery: a flame and a light. Both take
 * rounds from the rifle's clipSize at a fixed rate, go out at zero and mark themselves as
 * reloading; they differ once the magazine is refilled, when the flame stays out and the light
 * comes back. Each test spawns the soldier with a chosen number of rounds, adds the device to the
 * rifle's object, and then plays the reload by writing clipSize directly.
 */
#include "engine/Content/Content.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Ui/Slider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/flamethrowerWeapon.h"
#include "framework/Weapons/flashlight.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/framework/Weapons/SoldierWithRifle.h"

namespace Velmora {
namespace {

using namespace engine;

/// A carried fire weapon whose magazine feeds a flame or a light instead of shots.
class MagazineBatteryTest : public testing::SoldierWithRifleTest {
protected:
    // The magazine's size is fixed at 30 whatever the number of rounds loaded, so a test can start
    // with a partly filled battery. The last argument is a piece of a field list, which is why it
    // ends in a comma.
    void spawnWeapon(int rounds) {
        spawnSoldier(rounds, "", "ammoPerClip: 30, ");
        rifle->carryingWeaponInFirstPerson = true;
    }
};

TEST_F(MagazineBatteryTest, AFlameBurnsTheMagazineGoesOutDryAndStaysOutAfterAReload) {
    spawnWeapon(30);
    SceneObject& flameObject = SceneObject::create("Flame", Ref(rifle->transform()));
    ParticleSystem& particles = flameObject.addComponent<ParticleSystem>();
    int lit = 0, putOut = 0;
    flamethrowerWeapon& flame = rifle->object().addComponent<flamethrowerWeapon>([&](flamethrowerWeapon& flame) {
        flame.weaponManager = rifle;
        flame.mainParticleSystem = Ref(particles);
        flame.useEnergyRate = 0.1f;
        flame.amountEnergyUsed = 1;
        flame.useEventsOnWeaponStateChange = true;
    });
    const Connection lighting = flame.eventOnWeaponEnabled.connect([&] { ++lit; });
    const Connection puttingOut = flame.eventOnWeaponDisabled.connect([&] { ++putOut; });
    runFrames(1);
    flame.enableWeapon();
    flame.enableWeapon();  // No change, no second event.
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(lit, 1);

    // One round a tenth of a second, counted in whole frames.
    const float litAt = Time::now();
    ASSERT_TRUE(runUntil([&] { return !flame.weaponEnabled; }, 5s));
    // 30 rounds at 0.1 s each take 3.0 s at the least in theory; waiting for whole frames
    // stretches each round a little. The accepted span is 2.9 to 3.7 s.
    EXPECT_NEAR(Time::now() - litAt, 3.3f, 0.4f);
    EXPECT_EQ(rifle->weaponSettings.clipSize, 0);
    EXPECT_FALSE(flame.weaponEnabled);
    EXPECT_TRUE(flame.reloading);
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_EQ(putOut, 1);

    // With an empty magazine the call has no effect.
    flame.enableWeapon();
    EXPECT_FALSE(flame.weaponEnabled);
    rifle->weaponSettings.clipSize = 30;
    // The refill clears the reloading flag but does not relight the flame, and the untouched 30
    // rounds show that nothing burns meanwhile.
    run(0.5s);
    EXPECT_FALSE(flame.reloading);
    EXPECT_FALSE(flame.weaponEnabled);
    EXPECT_EQ(rifle->weaponSettings.clipSize, 30);
}

class FlashlightTest : public MagazineBatteryTest {
protected:
    // Builds a lamp of intensity 2 that starts inactive, and a panel with a slider. setUp runs
    // after the defaults and can override them; an empty function is skipped.
    flashlight& spawnLight(int rounds, const std::function<void(flashlight&)>& setUp = {}) {
        spawnWeapon(rounds);
        SceneObject& lamp = SceneObject::create("Lamp", Ref(rifle->transform()));
        lamp.addComponent<Light>().intensity = 2;
        lamp.setActive(false);
        SceneObject& panel = SceneObject::create("Battery");
        Slider& slider = panel.addComponent<Slider>();
        flashlight& light = rifle->object().addComponent<flashlight>([&](flashlight& light) {
            light.mainLight = Ref(lamp);
            light.useEnergyRate = 0.5f;
            light.amountEnergyUsed = 1;
            light.useFlashlightIndicatorPanel = true;
            light.mainSlider = Ref(slider);
            light.flahslightIndicatorPanel = Ref(panel);
            if (setUp) setUp(light);
        });
        runFrames(1);
        light.enableOrDisableFlashlightIndicator(true);
        return light;
    }
};

TEST_F(FlashlightTest, TheLightDrainsItsBatteryShowsItGoesOutDryAndComesBackAfterAReload) {
    flashlight& light = spawnLight(3);
    // spawnLight does not set weaponManager, so the light has to find the rifle on its own object.
    EXPECT_EQ(light.weaponManager, rifle);
    EXPECT_EQ(light.originalIntensity, 2);
    // The slider's range comes from the magazine's size, 30, and not from the 3 rounds loaded.
    EXPECT_EQ(light.mainSlider->maxValue, 30);

    light.changeFlashLightState();
    EXPECT_TRUE(light.isActivated);
    EXPECT_TRUE(light.mainLight->active());
    ASSERT_TRUE(runUntil([&] { return rifle->weaponSettings.clipSize == 2; }, 1s));
    EXPECT_EQ(light.mainSlider->value(), 2);

    // Two rounds are left at 0.5 s each, about 1 s, so the 2 s limit leaves room.
    ASSERT_TRUE(runUntil([&] { return !light.isActivated; }, 2s));
    EXPECT_EQ(rifle->weaponSettings.clipSize, 0);
    EXPECT_FALSE(light.isActivated);
    EXPECT_FALSE(light.mainLight->active());
    EXPECT_TRUE(light.reloading);

    rifle->weaponSettings.clipSize = 30;
    runFrames(1);
    EXPECT_TRUE(light.isActivated);
    EXPECT_TRUE(light.mainLight->active());
    EXPECT_FALSE(light.reloading);
}

TEST_F(FlashlightTest, AnEndlessLightNeverDrainsNorMovesItsSlider) {
    flashlight& light = spawnLight(5, [](flashlight& light) { light.infiniteEnergy = true; });
    // An odd value that no count of rounds would give, so any write to the slider would show. In 2
    // s a draining light would use about four of the five rounds.
    light.mainSlider->setValue(0.5f);
    light.setFlashlightState(true);
    run(2s);
    EXPECT_EQ(rifle->weaponSettings.clipSize, 5);
    EXPECT_EQ(light.mainSlider->value(), 0.5f);
    EXPECT_TRUE(light.isActivated);
}

TEST_F(FlashlightTest, APausedToggleOrAnEmptyMagazineLeavesTheLightOffAndTurnOnLeavesTheLampAlone) {
    flashlight& light = spawnLight(0);
    light.setFlashlightState(true);
    EXPECT_FALSE(light.isActivated);
    light.turnOn();
    EXPECT_FALSE(light.isActivated);

    rifle->weaponSettings.clipSize = 5;
    // The pause stops the toggle but not turnOn, which sets isActivated even so and leaves the
    // lamp object inactive.
    light.setFlashLightInputPausedState(true);
    light.changeFlashLightState();
    EXPECT_FALSE(light.isActivated);

    light.turnOn();
    EXPECT_TRUE(light.isActivated);
    EXPECT_FALSE(light.mainLight->active());
}

TEST_F(FlashlightTest, TheHighIntensityIsUsedOnlyWhenTheLightHasOne) {
    for (const bool hasOne : {false, true}) {
        flashlight& light = spawnLight(5, [&](flashlight& light) {
            light.useHighIntentity = hasOne;
            light.highIntensityAmount = 6;
        });
        light.setHighIntensity();
        EXPECT_EQ(light.mainFlashlight->intensity, hasOne ? 6 : 2);
        EXPECT_EQ(light.highIntensityActivated, hasOne);
        light.setOriginalIntensity();
        EXPECT_EQ(light.mainFlashlight->intensity, 2);
        // The next pass spawns objects of the same names, so the old ones must go first or a
        // lookup by name could find them.
        destroyNow(findObject("Soldier"));
        destroyNow(findObject("Eye"));
        destroyNow(findObject("Battery"));
    }
}

}  // namespace
}  // namespace Velmora
