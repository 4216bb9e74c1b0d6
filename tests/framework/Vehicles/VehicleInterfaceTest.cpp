#include "engine/Content/Content.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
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
    Ref<SceneObject> stage = spawnFromText(boardScene);
    vehicleInterface& board = *findComponent<vehicleInterface>();
    Recorder& listener = *findComponent<Recorder>();
    Ref<SceneObject> throttle = findObject("Throttle");
    Ref<SceneObject> lamps = findObject("Lamps");

    /// Found below the cockpit, since the board is hidden while it is off.
    SceneObject& node(const char* path) { return findObject("Cockpit")->transform().find(path)->object(); }
    Ref<Transform> panel(const char* path) { return Ref(node(path).transform()); }
};

TEST_F(VehicleInterfaceTest, AChangeInTheFirstFrameIsIgnoredAndLaterOnesSendTheirValues) {
    board.checkPressedUIElememt(throttle);
    EXPECT_EQ(listener.count("amount 0"), 0);
    runFrames(1);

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
    EXPECT_EQ(listener.heard, (List<std::string>{"True"}));

    board.enableOrDisableInterface(true);
    EXPECT_TRUE(node("Board").active());
    scrollbar.setValueSilently(1);
    board.checkPressedUIElememt(lamps);
    scrollbar.setValueSilently(0);
    board.checkPressedUIElememt(lamps);
    EXPECT_EQ(listener.heard, (List<std::string>{"True", "True", "False"}));
    EXPECT_EQ(node("Board/Lamps Text").getComponent<Label>()->text, "Off");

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

    board.setRotateInterfacePanelPressed(left);
    board.setMoveInterfacePanelPressed(left);
    EXPECT_FALSE(board.interfacePanelSelected);
    EXPECT_TRUE(board.movingPanel);
    EXPECT_TRUE(board.rotatingPanel);

    left->setLocalPosition({3, 3, 0});
    board.resetInterfacePanelInfoPressed(left);
    EXPECT_EQ(left->localPosition(), (Vec3{-1, 0, 0}));
}

}  // namespace
}  // namespace Velmora
