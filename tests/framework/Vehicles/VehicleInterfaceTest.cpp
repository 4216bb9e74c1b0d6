/*
 * Builds a vehicle's control board from scene text and works it as the user interface would: a
 * test sets a slider or names a panel, calls the board's press handler, then reads the board's
 * fields, the labels and what the Recorder heard. Presses do not count in the first frame, so the
 * tests let one pass before those they expect to work. A panel's parent shows its state: Carrier
 * while it is held, Board otherwise. The look input moves and turns the Carrier, and the held
 * panel goes with it.
 */
#include "engine/Content/Content.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Vehicles/vehicleInterface.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

// A throttle slider worth 0 to 200, a lamp switch on a scrollbar stored as on, a horn toggle without a value, and two
// panels that the driver can move.
constexpr const char* boardScene = R"(
objects:
  Listener: {Recorder: }
  Driver: {playerInputManager: {manualControlActive: true}}
  Cockpit:
    vehicleInterface:
      interfaceCanvas: Board
      interfacePanelParent: Carrier
      useInterfacePanelInfoList: true
      interfaceElementList:
        - {Name: Throttle, uiElement: Board/Throttle, eventSendValues: true, containsAmount: true, containsRange: true,
           range: [0, 200], setValueOnText: true, valuetText: Board/Throttle Text,
           eventToCallAmount: {/Listener:Recorder.noteAmount: }}
        - {Name: Lamps, uiElement: Board/Lamps, eventSendValues: true, containsBool: true, currentBoolValue: true,
           disableWhenVehicleOff: true, setValueOnText: true, valuetText: Board/Lamps Text, useCustomValueOnText: true,
           boolActiveCustomText: "On", boolNoActiveCustomText: "Off",
           eventToCallBool: {/Listener:Recorder.noteBool: }}
        - {Name: Horn, uiElement: Board/Horn, eventToCall: {/Listener:Recorder.ping: }}
      interfacePanelInfoList:
        - {Name: Left, uiRectTransform: Board/Left, panelParent: Board}
        - {Name: Right, uiRectTransform: Board/Right, panelParent: Board}
    children:
      Carrier: {}
      Board:
        children:
          Throttle: {Slider: {}}
          Throttle Text: {Label: {}}
          Lamps: {Slider: {}}
          Lamps Text: {Label: {}}
          Horn: {Toggle: {}}
          Left: {position: [-1, 0, 0]}
          Right: {position: [1, 0, 0]}
)";

class VehicleInterfaceTest : public EngineTest {
protected:
    // The scene has to be spawned first: members are initialised in the order they are declared,
    // and the lookups below search what this line creates.
    Ref<SceneObject> stage = spawnFromText(boardScene);
    vehicleInterface& board = *findComponent<vehicleInterface>();
    Recorder& listener = *findComponent<Recorder>();
    Ref<SceneObject> throttle = findObject("Throttle");
    Ref<SceneObject> lamps = findObject("Lamps");

    /// Found below the cockpit, since the board is hidden while it is off.
    SceneObject& node(const char* path) { return findObject("Cockpit")->transform().find(path)->object(); }
    // The path follows the current parent, so a panel has to be looked up before it is picked;
    // afterwards it hangs under Carrier and Board/Left no longer leads to it.
    Ref<Transform> panel(const char* path) { return Ref(node(path).transform()); }
};

TEST_F(VehicleInterfaceTest, AChangeInTheFirstFrameIsIgnoredAndLaterOnesSendTheirValues) {
    board.checkPressedUIElememt(throttle);
    EXPECT_EQ(listener.count("amount 0"), 0);
    runFrames(1);

    // Set silently so that the call below is what sends the value. A quarter of the range 0 to 200
    // gives 50, which is expected in the event, the stored amount and the label.
    throttle->getComponent<Slider>()->setValueSilently(0.25f);
    board.checkPressedUIElememt(throttle);
    EXPECT_EQ(listener.count("amount 50"), 1);
    EXPECT_FLOAT_EQ(board.interfaceElementList[0].currentAmountValue, 50);
    EXPECT_EQ(node("Board/Throttle Text").getComponent<Label>()->text, "50");

    board.checkPressedUIElememt(Ref(node("Board/Horn")));
    EXPECT_EQ(listener.count("ping"), 1);
}

TEST_F(VehicleInterfaceTest, ASwitchOnAScrollbarReturnsToItsFirstValueWhenTheBoardTurnsOff) {
    runFrames(1);
    Slider& scrollbar = *lamps->getComponent<Slider>();
    // Stored as on, and set to 0 as the board turned off at start, as saved boards have it.
    EXPECT_FLOAT_EQ(scrollbar.value(), 0);
    // The one True comes from the start: turning the board off there put the switch back to its
    // stored value, on, and sent it.
    EXPECT_EQ(listener.heard, (List<std::string>{"True"}));

    board.enableOrDisableInterface(true);
    EXPECT_TRUE(node("Board").active());
    // A press is read from the scrollbar's value: 1 sends True and 0 sends False, which add the
    // second and third entries to the one from the start.
    scrollbar.setValueSilently(1);
    board.checkPressedUIElememt(lamps);
    scrollbar.setValueSilently(0);
    board.checkPressedUIElememt(lamps);
    EXPECT_EQ(listener.heard, (List<std::string>{"True", "True", "False"}));
    EXPECT_EQ(node("Board/Lamps Text").getComponent<Label>()->text, "Off");

    // The last press left the switch off, so True in the event, the field and the label can come
    // only from the reset.
    board.enableOrDisableInterface(false);
    EXPECT_FALSE(node("Board").active());
    EXPECT_EQ(listener.heard.back(), "True");
    EXPECT_TRUE(board.interfaceElementList[1].currentBoolValue);
    EXPECT_EQ(node("Board/Lamps Text").getComponent<Label>()->text, "On");
}

TEST_F(VehicleInterfaceTest, PickingAPanelTwiceReleasesItWhileMovingTogglesOnItsOwn) {
    runFrames(1);
    board.enableOrDisableInterface(true);
    const Ref<Transform> left = panel("Board/Left");
    board.setMoveInterfacePanelPressed(left);
    EXPECT_TRUE(board.interfacePanelSelected);
    EXPECT_TRUE(board.movingPanel);
    EXPECT_TRUE(left->parent() == panel("Carrier"));
    EXPECT_EQ(left->localPosition(), Vec3::zero);

    board.setMoveInterfacePanelPressed(left);
    EXPECT_FALSE(board.interfacePanelSelected);
    EXPECT_FALSE(board.movingPanel);
    EXPECT_TRUE(left->parent() == panel("Board"));

    // The two buttons share one selection but have a flag each. Rotate picks the panel and sets
    // its flag; move is then a second press on a held panel, so it lets go, yet turns its own flag
    // on. Both flags end up true with nothing held.
    board.setRotateInterfacePanelPressed(left);
    board.setMoveInterfacePanelPressed(left);
    EXPECT_FALSE(board.interfacePanelSelected);
    EXPECT_TRUE(board.movingPanel);
    EXPECT_TRUE(board.rotatingPanel);

    left->setLocalPosition({3, 3, 0});
    board.resetInterfacePanelInfoPressed(left);
    EXPECT_EQ(left->localPosition(), (Vec3{-1, 0, 0}));
}

TEST_F(VehicleInterfaceTest, ThePanelOnTheCarrierGoesHomeWhenAnotherPanelsButtonIsPressed) {
    runFrames(1);
    board.enableOrDisableInterface(true);
    const Ref<Transform> left = panel("Board/Left");
    const Ref<Transform> right = panel("Board/Right");
    board.setMoveInterfacePanelPressed(left);
    ASSERT_TRUE(left->parent() == panel("Carrier"));

    // This press is spent on letting the left panel go: the right one is not picked up, so the
    // selection ends empty and the Carrier has no child left.
    board.setMoveInterfacePanelPressed(right);
    EXPECT_FALSE(board.interfacePanelSelected);
    EXPECT_FALSE(board.currentInterfacePanelSelected);
    EXPECT_TRUE(left->parent() == panel("Board"));
    EXPECT_TRUE(right->parent() == panel("Board"));
    EXPECT_EQ(panel("Carrier")->childCount(), 0);
}

TEST_F(VehicleInterfaceTest, APickedPanelMovesAndTurnsByTheLookInputEachFrameWhateverTheFrameTime) {
    runFrames(1);
    board.enableOrDisableInterface(true);
    const Ref<Transform> left = panel("Board/Left");
    board.setMoveInterfacePanelPressed(left);
    playerInputManager& look = *findComponent<playerInputManager>();
    board.playerInput = Ref(look);
    look.manualMouseHorizontalInput = 0.5f;
    look.manualMouseVerticalInput = -0.25f;
    runFrames(2);

    Transform& carrier = *panel("Carrier");
    const Vec3 start = carrier.localPosition();
    // Horizontal input 0.5 gives 1 unit a frame and so 10 in x; vertical input -0.25 gives -0.5 a
    // frame and so -5 in y.
    runFrames(10);
    // Two units a frame at full input, ten frames, however long they last.
    EXPECT_NEAR(carrier.localPosition().x - start.x, 10, 1e-3f);
    EXPECT_NEAR(carrier.localPosition().y - start.y, -5, 1e-3f);

    // Rotate lets the panel go and starts the turn; move picks it again and ends the move.
    board.setRotateInterfacePanelPressed(left);
    board.setMoveInterfacePanelPressed(left);
    ASSERT_TRUE(board.interfacePanelSelected && board.rotatingPanel && !board.movingPanel);
    board.playerInput = Ref(look);
    runFrames(2);
    const Vec3 before = carrier.localEulerAngles();
    runFrames(5);
    // At 2 degrees a frame for full input, five frames at -0.25 give -2.5 about x. Yaw runs
    // against the horizontal input, so 0.5 gives -5 about y. deltaAngle compares across the jump
    // between 0 and 360.
    EXPECT_NEAR(deltaAngle(before.x, carrier.localEulerAngles().x), -2.5f, 1e-2f);
    EXPECT_NEAR(deltaAngle(before.y, carrier.localEulerAngles().y), -5, 1e-2f);

    // Switched off, the board leaves the panel where it is.
    board.enableOrDisableInterface(false);
    const Vec3 off = carrier.localEulerAngles();
    runFrames(3);
    EXPECT_EQ(carrier.localEulerAngles(), off);
}

TEST_F(VehicleInterfaceTest, OnlyAnElementAddedInSetUpIsNamedNewElement) {
    const Ref<SceneObject> plain =
        spawnFromText("{vehicleInterface: {interfaceElementList: [{eventSendValues: true}]}}");
    vehicleInterface& other = *plain->getComponent<vehicleInterface>();
    // The scene text leaves the name out, and an element loaded that way keeps an empty one; the
    // default name comes from addInterfaceElement().
    EXPECT_EQ(other.interfaceElementList[0].Name, "");
    other.addInterfaceElement();
    EXPECT_EQ(other.interfaceElementList.back().Name, "New Element");
}

}  // namespace
}  // namespace Velmora
