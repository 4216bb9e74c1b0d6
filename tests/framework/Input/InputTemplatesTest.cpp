/*
 * Loads the binding and touch control files that ship as content into a small scene and plays them
 * with simulated devices, so a change to those files that breaks jumping, hints or the stick shows
 * up here. Spawning turns the touch choice into both a device option and a scene field, then runs
 * a frame before anything is looked up. Jumps are counted through the recorder, which the player's
 * action writes to.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Ui/Widget.h"
#include "framework/GameManager/gameManager.h"
#include "framework/Input/inputManager.h"
#include "framework/Input/playerInputManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A player wired to the authored bindings and touch controls.
class InputTemplatesTest : public EngineTest {
protected:
    // The touch option is set outside the scene, so it is put back here and does not reach the
    // tests that run afterwards.
    ~InputTemplatesTest() override { options().touch = false; }

    void spawnPlayer(bool touch) {
        options().touch = touch;
        // The text goes through fmt, so doubled braces stand for single ones and the one empty
        // pair takes the touch flag. The action Jump carries no key: the key has to come from the
        // loaded bindings, which is the point of the test.
        spawnFromText(fmt::format(R"(
objects:
  Log: {{Recorder: }}
  Game: {{gameManager: {{useTouchControls: {}}}}}
  Menu: {{menuPause: }}
  Registry:
    playerCharactersManager:
      playerList: [{{Name: Player 1, playerControllerGameObject: Hero, playerControllerManager: Hero,
                    playerInput: Hero, pauseManager: Menu}}]
  Input: framework/input/input-bindings.yaml
  Controls: framework/input/touch-controls.yaml
  Hero:
    playerController: {{playerID: 1}}
    playerInputManager:
      playerControllerManager: Hero
      touchPanel: Controls/Touch Panel
      touchMovementControl: Controls/Move Stick
      touchCameraControl: Controls/Look Pad
      leftTouchSensitivity: 1
      mainPlayerInputPanelSystem: Hero
      multiAxesList:
        - axesName: Movement
          axesCount: 1
          axes: [{{Name: Jump, buttonPressType: getKeyDown, buttonEvent: {{Log.note: jump}}}}]
    playerInputPanelSystem:
      playerInput: Hero
      touchPanelsInfoList: [{{Name: Action Buttons, touchPanel: Controls/Action Buttons}}]
)",
                                  touch));
        runFrames();
    }

    int jumps() { return findComponent<Recorder>()->count("jump"); }
    bool shown(std::string_view path) { return findObject(path, Inactive::Include)->isActiveInHierarchy(); }
};

TEST_F(InputTemplatesTest, KeysAndAPadJumpAndTheHintsFollowTheDevice) {
    InputFeed::connectPad(1, "Pad");
    runFrames();
    spawnPlayer(false);
    // Both devices have to be allowed at once, or the pad button further down could not follow the
    // space key without a change of settings.
    findComponent<inputManager>()->allowKeyboardAndGamepad = true;
    findComponent<playerInputPanelSystem>()->enableSingleActionScreen("On Foot");
    InputFeed::tap(Key::Space);
    runFrames(2);
    EXPECT_EQ(jumps(), 1);
    EXPECT_TRUE(shown("Controls/Action Screens/On Foot/Keys"));

    // The press is both the second jump and the sign that the player has changed device, so the
    // hints swap from keys to pad without another call.
    InputFeed::press(PadButton::A);
    runFrames();
    InputFeed::release(PadButton::A);
    runFrames();
    EXPECT_EQ(jumps(), 2);
    EXPECT_TRUE(shown("Controls/Action Screens/On Foot/Pad"));
    EXPECT_FALSE(shown("Controls/Action Screens/On Foot/Keys"));
}

TEST_F(InputTemplatesTest, TheTouchButtonAndStickOfTheTemplateDriveThePlayer) {
    spawnPlayer(true);
    ASSERT_TRUE(findObject("Controls/Touch Panel", Inactive::Include));
    EXPECT_TRUE(shown("Controls/Touch Panel"));
    ASSERT_TRUE(findObject("Controls/Touch Panel/Action Buttons/Jump Button"));
    const auto corners = Widget::of(*findObject("Controls/Touch Panel/Action Buttons/Jump Button")).worldCorners();
    // The midpoint of two opposite corners is the centre of the button, so the touch still lands
    // on it when the template moves or resizes the button.
    InputFeed::touchDown(1, ((corners[0] + corners[2]) * 0.5f).xy());
    runFrames(2);
    InputFeed::touchUp(1);
    runFrames();
    EXPECT_EQ(jumps(), 1);

    InputFeed::touchDown(2, {200, 200});
    runFrames();
    // The finger travels 100 pixels straight up from where it went down, enough to push the stick
    // to its limit: nothing sideways and the full 1 upwards.
    InputFeed::touchMove(2, {200, 300});
    runFrames();
    EXPECT_EQ(findComponent<playerInputManager>()->getPlayerMovementAxis(), Vec2(0, 1));
}

}  // namespace
}  // namespace Velmora
