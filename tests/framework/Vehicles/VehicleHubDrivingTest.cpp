/*
 * Checks how a vehicle hub passes driving on to its controller and writes speed and ammunition to
 * the HUD widgets. The scene wires hub, controller, input manager and rigidbody together on one
 * object, and a frame runs before each test. Most tests put a driver in through the hub first,
 * then read the controller's flags to see what arrived.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// A dot refers to the object the component sits on, so hub and controller point at each other
// without any lookup by name.
constexpr const char* carScene = R"(
objects:
  Car:
    Rigidbody: {useGravity: false}
    inputActionManager: {}
    AudioSource: {}
    vehicleController: {mainVehicleHUDManager: ., mainInputActionManager: ., mainRigidbody: .}
    vehicleHUDManager:
      mainVehicleController: .
      mainRigidbody: .
      audioSourceList: [{audioSourceName: Horn, audioSource: .}]
    children:
      Speed: {Label: {}}
      Ammo: {Label: {}}
      AmmoBar: {Slider: {}}
)";

class VehicleHubDrivingTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(carScene);
    vehicleHUDManager& hub = *findComponent<vehicleHUDManager>();
    vehicleController& kind = *findComponent<vehicleController>();

    VehicleHubDrivingTest() { runFrames(1); }
};

TEST_F(VehicleHubDrivingTest, TheDriverSeatChangingHandsTogglesTheDrivenState) {
    int changes = 0;
    hub.changeVehicleStateEvent.subscribe(&hub, [&] { ++changes; });
    // True stands for the driver's seat and toggles the driven state: the first call gets on, the
    // third gets off. The call with false in between changes nothing, so the event fires twice.
    hub.setPassengerState(true);
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
    hub.setPassengerState(false);
    EXPECT_TRUE(hub.isBeingDriven) << "a passenger seat leaves the driver alone";
    hub.setPassengerState(true);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(kind.driving);
    EXPECT_EQ(changes, 2);
}

TEST_F(VehicleHubDrivingTest, AControllerThatAlreadyDrivesIsNotToggledWhenAPlayerTakesOver) {
    kind.driving = true;  // as under AI
    // A plain toggle would switch the controller off here, since it is already driving. The hub
    // has to bring both to true instead.
    hub.setPassengerState(true);
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
}

TEST_F(VehicleHubDrivingTest, GettingOffBrakesByItselfWhenTheKindAsks) {
    kind.vehicleControllerSettings.autoBrakeOnGetOff = true;
    hub.setPassengerState(true);
    EXPECT_FALSE(kind.braking);
    // The second call is the driver getting off, and that is what applies the brake.
    hub.setPassengerState(true);
    EXPECT_TRUE(kind.braking);
    EXPECT_TRUE(kind.autobrakeActive);
}

TEST_F(VehicleHubDrivingTest, AIDrivesAnEmptyVehicleAndLetsGoOfIt) {
    hub.setUsedByAIState(true);
    EXPECT_TRUE(hub.isBeingDriven);
    EXPECT_TRUE(kind.driving);
    // Unlike the driver's seat call, this one sets a state, so repeating it must not flip the
    // vehicle off.
    hub.setUsedByAIState(true);
    EXPECT_TRUE(kind.driving) << "an unchanged state does nothing";
    hub.setUsedByAIState(false);
    EXPECT_FALSE(hub.isBeingDriven);
    EXPECT_FALSE(kind.driving);
}

TEST_F(VehicleHubDrivingTest, TheInputsReachTheKindOnlyThroughItsOwnGuards) {
    kind.vehicleControllerSettings.canJump = true;
    // Nobody drives yet, so the jump is dropped. The same call goes through below once there is a
    // driver and the vehicle is turned on.
    hub.inputJump();
    EXPECT_FALSE(kind.jumpInputPressed);
    hub.setPassengerState(true);
    kind.turnOnOrOff(true, false);
    hub.inputJump();
    hub.inputHoldOrReleaseBrake(true);
    EXPECT_TRUE(kind.jumpInputPressed);
    EXPECT_TRUE(kind.braking);

    int honks = 0;
    hub.useHornEvent = true;
    hub.hornEvent.subscribe(&hub, [&] { ++honks; });
    hub.inputHorn();
    EXPECT_EQ(honks, 1);
}

TEST_F(VehicleHubDrivingTest, AudioSourcesAreFoundByTheirExactName) {
    EXPECT_EQ(hub.getAudioSourceElement("Horn"), findComponent<AudioSource>());
    EXPECT_FALSE(hub.getAudioSourceElement("horn"));
}

TEST_F(VehicleHubDrivingTest, TheSpeedTextShowsWholeSpeedAndTheTopSpeed) {
    // The test reads the text back through the hub, so it does not matter which of the scene's
    // labels is found.
    hub.currentSpeed = findComponent<Label>();
    kind.vehicleControllerSettings.maxForwardSpeed = 120.5f;
    // The current speed is rounded, 63.7 to 64, while the top speed keeps its fraction.
    kind.currentSpeed = 63.7f;
    hub.setPassengerState(true);
    runFrames(1);
    EXPECT_EQ(hub.currentSpeed->text, "64 / 120.5");
}

TEST_F(VehicleHubDrivingTest, TheAmmunitionTextCountsTheMagazineAndTheReserve) {
    hub.ammoAmountText = findObject("Ammo")->getComponent<Label>();
    hub.weaponNameText = findObject("Speed")->getComponent<Label>();
    hub.vehicleAmmo = findComponent<Slider>();
    hub.setWeaponName("Cannon", 30, 12);
    EXPECT_EQ(hub.weaponNameText->text, "Cannon");
    EXPECT_FLOAT_EQ(hub.vehicleAmmo->maxValue, 30);
    struct Case {
        int clip;
        int reserve;
        const char* text;
    };
    // A reserve of -1 is written as "Inf", while a reserve of 0 stays a plain 0. The slider
    // follows the magazine alone.
    for (const Case& given : {Case{12, 90, "12/90"}, Case{11, -1, "11/Inf"}, Case{0, 0, "0/0"}}) {
        hub.useAmmo(given.clip, given.reserve);
        EXPECT_EQ(hub.ammoAmountText->text, given.text);
        EXPECT_FLOAT_EQ(hub.vehicleAmmo->value(), static_cast<float>(given.clip));
    }
}

TEST_F(VehicleHubDrivingTest, AReducedSpeedScalesTheBodyOnce) {
    Rigidbody& body = *findComponent<Rigidbody>();
    body.setVelocity({0, 0, 10});
    hub.setReducedVehicleSpeed(0.5f);
    EXPECT_FLOAT_EQ(body.velocity().z, 5);
    EXPECT_EQ(hub.currentVehicleVelocity(), body.velocity());
}

}  // namespace
}  // namespace Velmora
