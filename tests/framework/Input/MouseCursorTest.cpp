/*
 * Checks the cursor that a pad moves in menus, and the conversion between the engine's mouse
 * position and one counted from the top of the screen. The shared setup connects a pad, frees the
 * cursor and hands control to the player's cursor, after which tests push the stick or the mouse
 * and compare the cursor's target before and after some frames. The real mouse has priority for a
 * while after it moves, so tests of the pad must first let it rest.
 */
#include "engine/Input/Input.h"
#include "framework/Input/MouseOperations.h"
#include "framework/Input/mouseCursorController.h"
#include "framework/Menu/menuPause.h"
#include "tests/framework/Input/InputFixture.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::InputFixture;

class MouseCursorTest : public InputFixture {
protected:
    mouseCursorController& spawnCursor() {
        InputFeed::connectPad(1, "Pad");
        spawnScene("", "", "  Cursor: {mouseCursorController: {input: Input}}");
        InputFeed::moveMouseTo({640, 360});
        runFrames();
        mouseCursorController& cursor = *findComponent<mouseCursorController>();
        cursor.setIgnoreSetSelectedGameObjectOnUIByGamepadState(true);
        // The pause manager hid and locked the cursor at the start; a menu that opens frees it again.
        findComponent<menuPause>()->showOrHideCursor(true);
        cursor.showOrHideMouseController(Ref(player()), true, 1, false);
        return cursor;
    }
};

TEST_F(MouseCursorTest, APadMovesTheCursorAtItsSpeedOnceTheMouseRests) {
    mouseCursorController& cursor = spawnCursor();
    ASSERT_TRUE(cursor.isCursorCurrentlyActive());
    InputFeed::movePadAxis(PadAxis::RightX, 1);
    // The setup moved the mouse, which then drives for a second. Waiting 1.1 s makes sure the pad
    // has taken over before the first position is read.
    run(1.1s);
    const float before = cursor.getCursorTarget().x;
    runFrames(10);
    // Ten frames of a sixtieth of a second at the speed of 400 give 4000 / 60, about 66.7 pixels.
    EXPECT_NEAR(cursor.getCursorTarget().x - before, 4000.0f / 60, 0.5f);
    EXPECT_GT(Input::mousePosition().x, 640) << "the system's cursor follows";

    // With the time scale at 0, scaled frame time is 0 and speed times time would give no
    // movement, so a fixed step a frame takes over: 10 frames of 7 pixels are 70.
    Time::setScale(0);
    const float paused = cursor.getCursorTarget().x;
    runFrames(10);
    EXPECT_NEAR(cursor.getCursorTarget().x - paused, 70, 0.01f) << "7 pixels a frame in a paused menu";
    Time::setScale(1);

    InputFeed::moveMouseBy({40, 0});
    runFrames();
    const float afterMouse = cursor.getCursorTarget().x;
    // The stick is still pushed during this half second, so only the priority of the mouse keeps
    // the target in place.
    run(0.5s);
    EXPECT_FLOAT_EQ(cursor.getCursorTarget().x, afterMouse) << "the real mouse drives for a second";
}

TEST_F(MouseCursorTest, APadButtonClicksAtTheCursor) {
    spawnCursor();
    InputFeed::press(PadButton::A);
    runFrames(2);
    EXPECT_TRUE(Input::isHeld(Key::MouseLeft));
    InputFeed::release(PadButton::A);
    runFrames(2);
    EXPECT_FALSE(Input::isHeld(Key::MouseLeft));
}

TEST_F(MouseCursorTest, AKeyboardOnlyPlayerNeverGetsTheCursorAndTheSpeedComesBack) {
    InputFeed::connectPad(1, "Pad");
    spawnScene("", "", "  Cursor: {mouseCursorController: {input: Input}}");
    mouseCursorController& cursor = *findComponent<mouseCursorController>();
    player().useOnlyKeyboard = true;
    cursor.showOrHideMouseController(Ref(player()), true, 1, false);
    EXPECT_FALSE(cursor.isCursorCurrentlyActive());

    cursor.setMouseCursorControllerSpeedOnGameValue(100);
    cursor.setMouseCursorControllerSpeedOnGameValue(50);
    // Two speeds were set one after the other. The original is the 400 from before the first of
    // them, not the 100 that the second replaced.
    cursor.setOriginalMouseCursorControllerSpeedOnGameValue();
    EXPECT_FLOAT_EQ(cursor.cursorSpeedOnGame, 400);
}

TEST_F(MouseCursorTest, CursorPlacesCountFromTheUpperLeft) {
    InputFeed::moveMouseTo({100, 700});
    runFrames();
    // The window is 720 high and the engine counts from the bottom, so 700 becomes 719 - 700 = 19.
    // The other way round, row 0 from the top becomes 719.
    EXPECT_EQ(MouseOperations::GetCursorPosition().Y, 19);
    MouseOperations::SetCursorPosition(5, 0);
    runFrames();
    EXPECT_EQ(Input::mousePosition(), Vec2(5, 719));

    options().touch = true;
    EXPECT_FALSE(MouseOperations::SetCursorPosition(1, 1));
    EXPECT_EQ(MouseOperations::GetCursorPosition().X, 0);
}

}  // namespace
}  // namespace Velmora
