/*
 * Checks the virtual inputs of an avatar and their transfer to another avatar. Input records are
 * looked up by name in a map that is built from the Inputs list on the first read, and everyone
 * who looks one up shares the same record. The transfer controller copies the records that both
 * avatars have in each frame, in the direction its mode gives. The tests therefore write to one
 * avatar, run frames and read the other. Buttons and the player flag raise their events on
 * changes, before the new value is stored.
 */
#include "engine/Content/Content.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/InputTransferController.h"
#include "tests/Support/EngineTest.h"

namespace Fundamentals {
namespace {

using namespace engine;

class AvatarInputTest : public EngineTest {
protected:
    static Ref<AvatarOverallInput> spawnAvatar(std::string_view inputs) {
        return spawnFromText(fmt::format("{{AvatarOverallInput: {{Inputs: {}}}, InputTransferController: }}", inputs))
            ->getComponent<AvatarOverallInput>();
    }

    /// Counts the presses and releases of a button, and notes whether it read as pressed during its own press.
    struct Listener {
        int presses = 0;
        int releases = 0;
        bool pressedDuringPress = false;
        Connection onPress, onRelease;

        explicit Listener(VirtualInputComponent& button) {
            // The handlers capture this, so a Listener has to stay at its address while it is
            // connected.
            onPress = button.OnPress.connect([this, &button] {
                ++presses;
                pressedDuringPress = button.isPressed();
            });
            onRelease = button.OnRelease.connect([this] { ++releases; });
        }
    };

    // Horn exists only here and Lights only on the car, which shows what happens to names without
    // a partner.
    Ref<AvatarOverallInput> driver = spawnAvatar(
        "[{key: Jump}, {key: Movement, value: {Type: Direction}}, {key: Throttle, value: {Type: Axis}}, {key: Horn}]");
    // The shared names come in another order than the driver's, so a transfer that went by
    // position in the list would fail.
    Ref<AvatarOverallInput> car = spawnAvatar(
        "[{key: Throttle, value: {Type: Axis}}, {key: Jump}, {key: Movement, value: {Type: Direction}}, {key: "
        "Lights}]");
    Ref<InputTransferController> transfer = driver->getComponent<InputTransferController>();
};

TEST_F(AvatarInputTest, AButtonRaisesItsEventsOnChangesOnlyAndBeforeStoringTheState) {
    VirtualInputComponent& jump = driver->input("Jump");
    Listener listener(jump);

    jump.setIsPressed(true);
    jump.setIsPressed(true);
    EXPECT_EQ(listener.presses, 1);
    // The handler runs before the state is stored, so a listener that asks the button during the
    // press still reads false.
    EXPECT_FALSE(listener.pressedDuringPress);
    EXPECT_TRUE(jump.isPressed());

    jump.setIsPressed(false);
    jump.setIsPressed(false);
    EXPECT_EQ(listener.releases, 1);
    EXPECT_FALSE(jump.isPressed());
}

TEST_F(AvatarInputTest, NamesAreLookedUpExactlyInTheMapOfTheFirstRead) {
    EXPECT_EQ(driver->inputs().entries().count(), 4);
    EXPECT_EQ(driver->inputs().find("Movement")->Type, InputType::Direction);
    EXPECT_FALSE(driver->inputs().contains("movement"));
    // An unknown name makes input throw, whereas contains merely answers false.
    EXPECT_THROW(driver->input("Brake"), Error);

    // The map was built by the reads above, so an entry added to the list now is not found.
    driver->Inputs.add({.key = "Brake"});
    EXPECT_FALSE(driver->inputs().contains("Brake"));
}

TEST_F(AvatarInputTest, TwoInputsOfOneNameMakeTheFirstReadFail) {
    const Ref<AvatarOverallInput> twice = spawnAvatar("[{key: Jump}, {key: Jump}]");
    // Spawning with a doubled name succeeds. The error comes when the map is first built.
    EXPECT_THROW(twice->inputs(), Error);
}

TEST_F(AvatarInputTest, TheRecordIsSharedByEveryoneWhoLooksItUp) {
    driver->inputs().find("Movement")->Direction = {0.5f, 1};
    EXPECT_EQ(driver->input("Movement").Direction, Vec2(0.5f, 1));
    // The map hands out the list's own record and no copy, so the addresses are equal.
    EXPECT_EQ(&driver->input("Movement"), driver->Inputs[1].value.get());
}

TEST_F(AvatarInputTest, HasPlayerRaisesItsEventWhileTheOldValueIsStillThere) {
    List<std::string> heard;
    const Connection enter =
        driver->OnPlayerEnter.connect([&] { heard.add(fmt::format("enter {}", driver->HasPlayer())); });
    const Connection exit =
        driver->OnPlayerExit.connect([&] { heard.add(fmt::format("exit {}", driver->HasPlayer())); });

    driver->SetHasPlayer(true);
    // Setting the same value again raises nothing, so two events are heard in all.
    driver->SetHasPlayer(true);
    driver->SetHasPlayer(false);
    EXPECT_EQ(heard, (List<std::string>{"enter false", "exit true"}));
}

TEST_F(AvatarInputTest, SendingMirrorsEachInputThatBothAvatarsHaveEveryFrame) {
    transfer->setOtherAvatar(car);
    Listener carJump(car->input("Jump"));

    driver->input("Jump").setIsPressed(true);
    driver->input("Movement").Direction = {0, 1};
    driver->input("Throttle").Axis = 0.7f;
    driver->input("Horn").setIsPressed(true);
    runFrames();

    // The press goes through the car's button as a change, so its own listeners hear it.
    EXPECT_EQ(carJump.presses, 1);
    EXPECT_EQ(car->input("Movement").Direction, Vec2(0, 1));
    EXPECT_FLOAT_EQ(car->input("Throttle").Axis, 0.7f);
    // Names that one side lacks are skipped and not added to it.
    EXPECT_FALSE(car->inputs().contains("Horn"));
    EXPECT_FALSE(driver->inputs().contains("Lights"));

    driver->input("Jump").setIsPressed(false);
    runFrames();
    EXPECT_EQ(carJump.releases, 1);
}

TEST_F(AvatarInputTest, ReceivingMirrorsTheOtherWay) {
    transfer->mode = TransferMode::Receive;
    transfer->setOtherAvatar(car);

    car->input("Throttle").Axis = -1;
    // The car's Movement is zero, and receiving overwrites what the driver had with it.
    driver->input("Movement").Direction = {1, 0};
    runFrames();
    EXPECT_FLOAT_EQ(driver->input("Throttle").Axis, -1);
    EXPECT_EQ(driver->input("Movement").Direction, Vec2());
}

TEST_F(AvatarInputTest, ReplacingTheCounterpartReleasesAndZeroesWhatTheOldOneWasFed) {
    transfer->setOtherAvatar(car);
    driver->input("Jump").setIsPressed(true);
    driver->input("Movement").Direction = {1, 1};
    driver->input("Throttle").Axis = 1;
    runFrames();
    // Connected after the press has been passed on, so the listener counts just what the
    // replacement causes.
    Listener carJump(car->input("Jump"));

    const Ref<AvatarOverallInput> boat = spawnAvatar("[{key: Jump}]");
    transfer->setOtherAvatar(boat);
    // The old counterpart is released within setOtherAvatar, before another frame runs. Without
    // this its Jump would stay held and its Throttle at 1.
    EXPECT_EQ(carJump.releases, 1);
    EXPECT_EQ(car->input("Movement").Direction, Vec2());
    EXPECT_FLOAT_EQ(car->input("Throttle").Axis, 0);

    runFrames();
    EXPECT_TRUE(boat->input("Jump").isPressed());
    // The driver still points to (1, 1), so a zero after this frame shows that the car is no
    // longer fed.
    EXPECT_EQ(car->input("Movement").Direction, Vec2());
}

TEST_F(AvatarInputTest, ACounterpartThatIsTheAvatarItselfOrNoneSwitchesTheTransferOff) {
    // Feeding an avatar to itself is refused by disabling the component, and the driver's own
    // Throttle of 1 is left as it was.
    transfer->setOtherAvatar(driver);
    EXPECT_FALSE(transfer->enabled());
    driver->input("Throttle").Axis = 1;
    runFrames();
    EXPECT_FLOAT_EQ(driver->input("Throttle").Axis, 1);

    transfer->setOtherAvatar(car);
    // A proper counterpart enables the component again without further calls.
    EXPECT_TRUE(transfer->enabled());
    transfer->setOtherAvatar(nullptr);
    EXPECT_FALSE(transfer->enabled());
    EXPECT_FLOAT_EQ(car->input("Throttle").Axis, 0);
}

}  // namespace
}  // namespace Fundamentals
