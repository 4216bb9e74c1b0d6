/*
 * Feeds made-up touches, mouse moves and keys to the engine and checks which widgets answer them,
 * and how. A test usually builds a canvas from scene text, attaches listeners to named widgets,
 * queues input, runs frames and then compares a text log, a click count or a hit list with what it
 * expects. The order matters: widgets must exist before they are watched, and input shows its
 * effect when frames run, not when it is fed. The log, the last event and the click counter are
 * shared by all listeners of a test, so steps empty or reset them before measuring anew. Positions
 * are pixels with y pointing up and fit a view of 1280 by 720.
 */
#include "engine/Input/Input.h"
#include "engine/Rendering/Camera.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Ui/PointerCallbacks.h"
#include "engine/Ui/Pointers.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/WidgetGroup.h"
#include "tests/engine/Ui/UiTest.h"

namespace engine {
namespace {

class PointerTest : public UiTest {
protected:
    /// Notes the presses, drags and clicks on a widget.
    void watch(const std::string& name) {
        PointerCallbacks& callbacks = get(name).object().addComponent<PointerCallbacks>();
        const auto note = [&](CallbackList<PointerEvent>& list, const char* what) {
            // The inner lambda copies the name and the label because it outlives this call;
            // captured by reference, the name would dangle once watch returns.
            list.subscribe(&callbacks, [=, this](const PointerEvent& event) {
                // Entries end in a space and go into one string, so a comparison also checks the
                // order of events across widgets.
                heard += name + ":" + what + " ";
                // Overwritten by every watched event, whichever widget it came from, so read it
                // right after the frame whose final event is the one of interest.
                last = event;
            });
        };
        note(callbacks.onDown, "down");
        note(callbacks.onUp, "up");
        note(callbacks.onClick, "click");
        note(callbacks.onDragged, "drag");
    }

    void countClicks(std::string_view name) {
        // All counted buttons add to the same counter; a test with two of them learns how many
        // clicks there were, not whose they were.
        get<Button>(name).onClick.subscribe(canvas.get(), [this] { ++clicks; });
    }

    /// What was heard up to the end of the next frame.
    std::string nextFrame() {
        runFrames();
        // Emptying the log as it is returned makes the next call report new events alone. Whatever
        // was logged by earlier runs and not yet taken is still included.
        return std::exchange(heard, {});
    }

    std::string heard;
    PointerEvent last;
    int clicks = 0;
};

TEST_F(PointerTest, TwoFingersWorkTwoWidgetsAtOnce) {
    show(R"(
  Stick: {Widget: {anchor: BottomLeft, size: 200}, Picture: }
  Fire: {Widget: {anchor: BottomRight, size: 200}, children: {Icon: {Picture: }}})");
    watch("Stick");
    // Fire has no picture of its own: the finger lands on its child Icon, and the listener on the
    // parent hears of it.
    watch("Fire");

    InputFeed::touchDown(1, {100, 100});
    InputFeed::touchDown(2, {1200, 100});
    EXPECT_EQ(nextFrame(), "Stick:down Fire:down ");
    InputFeed::touchMove(1, {101, 100});
    EXPECT_EQ(nextFrame(), "Stick:drag ");
    // From x 100 to x 101 is one pixel, and that already counts as a drag.
    EXPECT_EQ(last.delta, Vec2(1, 0));

    // x 600 lies between Stick, which ends at 200, and Fire, which begins at 1080. Stick still
    // hears the drag, since a press stays with the widget it began on.
    InputFeed::touchMove(1, {600, 100});
    InputFeed::touchUp(2);
    EXPECT_EQ(nextFrame(), "Stick:drag Fire:up Fire:click ");
    EXPECT_FALSE(Pointers::isPointerOverWidget(0));
    // Finger 1 is over no picture here, but it counts as over a widget as long as it holds Stick.
    EXPECT_TRUE(Pointers::isPointerOverWidget(1));
    InputFeed::touchUp(1);
    // No click follows, because the finger was lifted away from Stick; Fire got its click above
    // because finger 2 never left it.
    EXPECT_EQ(nextFrame(), "Stick:up ");
}

TEST_F(PointerTest, TheRayListsHitsFromTheTopAndHeedsMasksGroupsAndRoundShapes) {
    show(R"(
  Back: {Picture: {color: clear}}
  Window: {Widget: {size: 100}, WidgetMask: , children: {Masked: {Widget: {size: 400}, Picture: }}}
  Disc: {Widget: {size: 100}, Picture: {round: true}}
  Ghost: {WidgetGroup: {takesPointer: false}, children: {Through: {Picture: }}}
  Words: {Label: {text: Hello}})");
    // A second canvas with a lower sort order, so its picture must come last in every list.
    spawnFromText("{name: Below, Canvas: {sortOrder: -1}, Picture: }");
    const auto namesAt = [](Vec2 pixel) {
        std::string names;
        for (const WidgetHit& hit : Pointers::raycast(pixel)) names += hit.object->name() + " ";
        return names;
    };
    // Back is hit although its color is clear. Through and Words would cover this point too if
    // they took hits: the first is silenced by its group, the second is mere text.
    EXPECT_EQ(namesAt({640, 360}), "Disc Masked Back Below ");
    // 45 pixels right of and above the middle is about 64 away, outside the disc's radius of 50
    // though inside its 100 pixel square. The point is still within the window, which reaches from
    // 590 to 690 across.
    EXPECT_EQ(namesAt({685, 405}), "Masked Back Below ");
    // Masked is 400 wide and reaches x 840, but its parent's mask cuts it off at 690.
    EXPECT_EQ(namesAt({750, 360}), "Back Below ");
}

TEST_F(PointerTest, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    const Ref<Camera> camera = spawnFromText("{tag: MainCamera, rotation: 30, Camera: }")->getComponent<Camera>();
    show("\n  Corner: {Widget: {anchor: TopRight, size: 100}, Picture: }");
    // The same canvas is switched to being drawn through the camera; its widgets must still be hit
    // at the pixels they had, whatever the camera's rotation.
    canvas->getComponent<Canvas>()->mode = CanvasMode::Camera;
    spawnFromText(
        "{position: [2, 0, 5], scale: 0.01, Widget: {size: 100}, Canvas: {mode: World, pointableInWorld: true}, "
        "Picture: }");
    runFrames();

    // Corner covers x 1180 to 1280 and y 620 to 720, so these two points lie 5 pixels inside and
    // outside its left edge.
    EXPECT_TRUE(Pointers::isOverWidget({1185, 625}));
    EXPECT_FALSE(Pointers::isOverWidget({1175, 625}));
    // 100 units at a scale of 0.01 make a square one unit wide around x 2, that is 1.5 to 2.5: 2.4
    // is on it and 2.6 is not.
    EXPECT_TRUE(Pointers::isOverWidget(camera->worldToScreen({2.4f, 0, 5}).xy()));
    EXPECT_FALSE(Pointers::isOverWidget(camera->worldToScreen({2.6f, 0, 5}).xy()));
}

TEST_F(PointerTest, ControlsAnswerClicksUnlessTheirGroupForbidsIt) {
    show(R"(
  Form:
    WidgetGroup:
    children:
      Ok: {Widget: {anchor: BottomLeft, size: 100}, Picture: , Button: }
      Sound: {Widget: {anchor: TopLeft, size: 100}, Picture: , Toggle: {onLook: Tick}, children: {Tick: {Widget: }}}
      Volume:
        Widget: {size: [200, 40]}
        Picture:
        Slider: {value: 5, maxValue: 10, wholeNumbers: true, bar: Bar}
        children: {Bar: {Picture: }})");
    countClicks("Ok");
    // Value 5 of 10 fills half of the 200 pixel slider.
    EXPECT_EQ(onScreen("Bar").width, 100);
    // The forbidden round goes first, so its expected results are simply the starting state; the
    // second round then changes each control once.
    for (const bool interactable : {false, true}) {
        get<WidgetGroup>("Form").interactable = interactable;
        // The points lie on Ok, Sound and Volume in turn. The slider begins at x 540, so 697 is
        // 157 of 200 pixels along, which gives 7.85 and rounds to 8.
        for (const Vec2 pixel : {Vec2(50, 50), Vec2(50, 700), Vec2(697, 360)}) {
            InputFeed::moveMouseTo(pixel);
            InputFeed::tap(Key::MouseLeft);
            // A tap is pressed in one frame and released in the next, so it needs two.
            runFrames(2);
        }
        EXPECT_EQ(clicks, interactable ? 1 : 0);
        EXPECT_EQ(get("Tick").object().active(), interactable);
        EXPECT_EQ(get<Slider>("Volume").value(), interactable ? 8 : 5);
    }
    EXPECT_EQ(onScreen("Bar").width, 160);
}

TEST_F(PointerTest, AButtonThatGrowsIntoPlaceTakesClicksWhereItIsAboutToStand) {
    show(R"(
  Growing: {Widget: {anchor: BottomLeft, size: 200}, Picture: , Button: {takesPointerAtFullSize: true}, children: {Icon: {Widget: {size: 20}, Picture: }}}
  Shrunk: {Widget: {anchor: BottomRight, size: 200}, Picture: , Button: })");
    countClicks("Growing");
    countClicks("Shrunk");
    // Zero is the hard case, as a widget flattened to nothing has no area and its transform cannot
    // be inverted.
    for (const float scale : {0.0f, 0.25f, 1.0f}) {
        for (const char* name : {"Growing", "Shrunk"}) get<Transform>(name).setLocalScale(Vec3::one * scale);
        clicks = 0;
        for (const Vec2 pixel : {Vec2(180, 180), Vec2(1100, 150)}) tap(pixel);
        // Both points are near the far corners of the full-size buttons. At 0.25 each button is
        // drawn 50 pixels wide in its screen corner, so only Growing, which takes the pointer at
        // full size, is clicked.
        EXPECT_EQ(clicks, scale == 1 ? 2 : 1) << "at the scale of " << scale;
    }
    get<Transform>("Growing").setLocalScale(Vec3::one * 0.5f);
    // At half scale, shrunk towards the bottom left corner, Icon's middle moves from (100, 100) to
    // (50, 50). It comes before Growing in the list.
    const List<WidgetHit> hits = Pointers::raycast({50, 50});
    ASSERT_EQ(hits.size(), 2u) << "its children are hit where they are drawn";
    EXPECT_EQ(hits.front().object->name(), "Icon");
    // Icon would be here at full size, but it is hit where it is drawn, so Growing alone remains.
    EXPECT_EQ(Pointers::raycast({100, 100}).size(), 1u);
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingItsButton) {
    show(R"(
  View:
    Widget: {size: 200}
    ScrollView:
    children: {Card: {Widget: {anchor: FillTop, size: [0, 600]}, Picture: , Button: }})");
    countClicks("Card");
    const auto swipe = [](float by) {
        InputFeed::touchDown(0, {640, 300});
        runFrames();
        InputFeed::touchMove(0, {640, 300 + by});
        // The finger rests for a second before it lifts, so what is measured is the drag itself
        // and not a flick.
        run(1s);
        InputFeed::touchUp(0);
        runFrames();
    };
    // Three pixels are too few to become a scroll, so the button still gets its click and the list
    // stays where it was.
    swipe(3);
    EXPECT_EQ(clicks, 1);
    swipe(100);
    EXPECT_EQ(clicks, 1);
    // The card is 600 high in a view of 200, leaving 400 to scroll. The position starts at 1 for
    // the top, and 100 of 400 pixels take it to 0.75.
    EXPECT_NEAR(get<ScrollView>("View").position().y, 0.75f, 1e-3f);

    InputFeed::moveMouseTo({640, 360});
    InputFeed::scroll({0, -50});
    runFrames();
    // Equal lower edges mean the list stands at its end: the wheel asked for more than was left,
    // and the scroll stopped there.
    EXPECT_EQ(onScreen("Card").y, onScreen("View").y);
}

TEST_F(PointerTest, AButtonHiddenWhileHeldIsReleasedWhenItReturns) {
    show("\n  Fire: {Picture: }");
    watch("Fire");
    InputFeed::touchDown(0, {5, 5});
    EXPECT_EQ(nextFrame(), "Fire:down ");
    get("Fire").object().setActive(false);
    InputFeed::touchUp(0);
    EXPECT_EQ(nextFrame(), "");
    get("Fire").object().setActive(true);
    // The release is held back until the widget is active again, so its listeners do not go on
    // believing it is pressed. It comes without a click.
    EXPECT_EQ(nextFrame(), "Fire:up ");
}

TEST_F(PointerTest, AButtonShownAgainUnderTheFingerThatHeldItIsClickedByItsRelease) {
    show("\n  Ok: {Widget: {anchor: BottomLeft, size: 100}, Picture: , Button: }");
    countClicks("Ok");
    const Button& ok = get<Button>("Ok");
    struct Case {
        const char* what;
        int framesHidden;
        bool releasedWhileHidden;
        int clicks;
    };
    // Zero frames means the button goes off and on with no frame between. In the first two cases
    // the finger stays down throughout and its later release clicks; in the third the press ends
    // without a click.
    for (const Case& test :
         {Case{"shown again in the same frame", 0, false, 1}, Case{"shown again frames later", 3, false, 1},
          Case{"let go while it was away", 3, true, 0}}) {
        clicks = 0;
        InputFeed::touchDown(0, {50, 50});
        runFrames(2);
        get("Ok").object().setActive(false);
        runFrames(test.framesHidden);
        if (test.releasedWhileHidden) InputFeed::touchUp(0);
        runFrames(test.releasedWhileHidden ? 2 : 0);
        get("Ok").object().setActive(true);
        runFrames(2);
        // The press survives the absence if the finger is still down, and is dropped by now if it
        // was lifted meanwhile.
        EXPECT_EQ(ok.isPressed(), !test.releasedWhileHidden) << test.what;
        if (!test.releasedWhileHidden) InputFeed::touchUp(0);
        runFrames(2);
        EXPECT_EQ(clicks, test.clicks) << test.what;
        EXPECT_FALSE(ok.isPressed()) << test.what;
    }

    // A finger that slid off while it was away does not count as on it when it returns.
    InputFeed::touchDown(0, {50, 50});
    runFrames(2);
    get("Ok").object().setActive(false);
    runFrames();
    InputFeed::touchMove(0, {400, 300});
    runFrames();
    get("Ok").object().setActive(true);
    runFrames();
    // Held and held with the finger on it are separate answers: the finger at (400, 300) keeps the
    // first true and makes the second false.
    EXPECT_TRUE(ok.isPressed());
    EXPECT_FALSE(ok.isPressedOnIt());
    InputFeed::touchUp(0);
    runFrames(2);
    // The last case above left the counter at zero, so this shows that the release off the button
    // added nothing.
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, APressThatSlidOffAButtonStillHoldsItButWouldNotClickIt) {
    show("\n  Ok: {Widget: {anchor: BottomLeft, size: 100}, Picture: , Button: }");
    countClicks("Ok");
    const Button& ok = get<Button>("Ok");

    InputFeed::touchDown(0, {50, 50});
    runFrames();
    EXPECT_TRUE(ok.isPressed());
    EXPECT_TRUE(ok.isPressedOnIt());
    InputFeed::touchMove(0, {400, 300});
    runFrames();
    EXPECT_TRUE(ok.isPressed());
    EXPECT_FALSE(ok.isPressedOnIt());
    InputFeed::touchMove(0, {60, 60});
    runFrames();
    // Sliding back on restores the state, so leaving the button does not cancel a press for good.
    EXPECT_TRUE(ok.isPressedOnIt());

    // A second finger that slides off does not take the first one's press away.
    InputFeed::touchDown(1, {40, 40});
    InputFeed::touchMove(1, {400, 300});
    runFrames();
    EXPECT_TRUE(ok.isPressedOnIt());
    InputFeed::touchUp(0);
    runFrames();
    // The first finger has clicked and gone; the second still holds the button, but from outside
    // it.
    EXPECT_FALSE(ok.isPressedOnIt());
    InputFeed::touchUp(1);
    runFrames();
    EXPECT_FALSE(ok.isPressed());
    // One click from the first finger, none from the second, which was lifted away from the
    // button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AKeyPressesItsButtonOnlyWhileAFingerCould) {
    show(R"(
  Jump: {Widget: {size: 100}, Picture: , KeyPress: {key: Space, padButton: A}}
  Dialog: {active: false, Picture: })");
    watch("Jump");
    EXPECT_EQ(get<KeyPress>("Jump").hintText(), "Space");

    InputFeed::tap(Key::Space);
    EXPECT_EQ(nextFrame(), "Jump:down ");
    EXPECT_EQ(nextFrame(), "Jump:up Jump:click ");

    InputFeed::press(PadButton::A);
    EXPECT_EQ(nextFrame(), "Jump:down ");
    // Dialog fills the canvas and covers Jump while the pad button is down. The press ends as it
    // would for a covered finger: released, not clicked.
    get<Transform>("Dialog").object().setActive(true);
    EXPECT_EQ(nextFrame(), "Jump:up ");
    get<Transform>("Dialog").object().setActive(false);
    EXPECT_EQ(nextFrame(), "") << "a button that was held already does not count";
}

TEST_F(PointerTest, ACoverHidesAButtonThatPartlyLiesOffThePicture) {
    show(R"(
  Slot: {Widget: {anchor: Bottom, offset: [0, -60], size: 100}, Picture: , KeyPress: {key: Digit1}}
  Cover: {Picture: })");
    watch("Slot");
    // Slot reaches from y -60 to 40, so its middle is below the view. Whether it can be reached
    // has to be judged by the 40 pixels that show, and Cover lies over those.
    EXPECT_FALSE(get<KeyPress>("Slot").isReachable());
    InputFeed::tap(Key::Digit1);
    EXPECT_EQ(nextFrame() + nextFrame(), "");

    get<Transform>("Cover").object().setActive(false);
    EXPECT_TRUE(get<KeyPress>("Slot").isReachable()) << "by the part that shows";
}

TEST_F(PointerTest, APressThatNoWidgetCouldTakeWaitsAMomentForOne) {
    show(R"(
  Jump: {Widget: {size: 100}, Picture: , KeyPress: {key: Space}}
  Dialog: {active: false, Picture: })");
    watch("Jump");
    const auto pressWhile = [&](const char* hidden, std::chrono::duration<double> hiddenFor) {
        SceneObject& cover = get<Transform>(hidden).object();
        // Flipping the state serves both uses: it shows Dialog, which starts inactive, and hides
        // Jump, which starts active.
        cover.setActive(!cover.active());
        runFrames();
        InputFeed::tap(Key::Space);
        run(hiddenFor);
        cover.setActive(!cover.active());
        // Entries from the wait itself are kept in front, so a test that expects silence also
        // notices a press that worked too early.
        std::string heardAll = std::exchange(heard, {});
        heardAll += nextFrame();
        return heardAll + nextFrame();
    };

    EXPECT_EQ(pressWhile("Dialog", 0.5s), "Jump:down Jump:up Jump:click ") << "covered, as by a menu that is closing";
    EXPECT_EQ(pressWhile("Jump", 0.5s), "Jump:down Jump:up Jump:click ") << "hidden, as between two pages";
    // Together with the cases above this puts the limit for a waiting press between 0.5 and 1.1
    // seconds.
    EXPECT_EQ(pressWhile("Dialog", 1.1s), "") << "longer than the patience";
}

TEST_F(PointerTest, EachPressThatWaitedWorksOneButtonAndAHeldOneTakesNoOther) {
    show(R"(
  Turn: {active: false, Widget: {size: 100}, Picture: , KeyPress: {key: Return}, Button: {onClick: [{Turn.setActive: false}]}})");
    countClicks("Turn");
    SceneObject& turn = get<Transform>("Turn").object();
    // Turn is inactive, so both taps have no button to work and must wait, each as a press of its
    // own. Turn hides itself when clicked, which stands for a page being turned.
    InputFeed::tap(Key::Return);
    run(0.1s);
    InputFeed::tap(Key::Return);
    run(0.1s);

    for (int page = 1; page <= 3; ++page) {
        turn.setActive(true);
        run(0.2s);
        // The counts run 1, 2, 2: each showing uses up one waiting press, and the third page finds
        // none left.
        EXPECT_EQ(clicks, std::min(page, 2)) << "page " << page;
    }
    EXPECT_TRUE(turn.active()) << "two presses turn two pages, not three";

    // A press in each of two frames: the second ends the click of the first, which turns the page, and waits for the
    // next page.
    InputFeed::tap(Key::Return);
    runFrames();
    InputFeed::tap(Key::Return);
    run(0.1s);
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(turn.active());
    turn.setActive(true);
    run(0.2s);
    // The second tap was fed while the first still held the button. It is neither lost nor merged
    // with it, and works the page that appears next.
    EXPECT_EQ(clicks, 4);
}

TEST_F(PointerTest, AKeyThatClosedAMenuDoesNotAlsoWorkWhatLayBelowIt) {
    show(R"(
  Pause: {Widget: {size: 100}, Picture: , KeyPress: {key: Escape, tap: true}, Button: }
  Menu:
    Picture:
    children:
      Resume: {Widget: {size: 100}, Picture: , KeyPress: {key: Escape, tap: true}, Button: {onClick: [{Menu.setActive: false}]}})");
    watch("Pause");
    watch("Resume");

    InputFeed::tap(Key::Escape);
    // Long enough for a press that was wrongly left waiting to reach Pause, which is uncovered as
    // soon as the menu closes.
    run(0.5s);
    EXPECT_FALSE(get<Transform>("Menu").object().active());
    // The click entry is not asked for, since the same click also hides the menu that Resume
    // belongs to.
    EXPECT_TRUE(heard.starts_with("Resume:down Resume:up ")) << heard;
    EXPECT_EQ(heard.find("Pause:"), std::string::npos) << heard;
}

TEST_F(PointerTest, AClickAsAMenuClosesFiresOnceTheCursorIsLockedUnlessItWorkedTheMenu) {
    show(R"(
  Look: {Widget: {anchor: FillTop, size: [0, 500]}, Picture: , MouseLook: , CursorLock: }
  Fire: {Widget: {anchor: BottomRight, size: 100}, Picture: , KeyPress: {key: MouseLeft}}
  Menu:
    FreeCursor:
    children:
      Resume: {Widget: {anchor: BottomLeft, size: 100}, Picture: , KeyPress: {key: Escape, tap: true}, Button: {onClick: [{Menu.setActive: false}]}})");
    watch("Fire");
    countClicks("Resume");
    const auto closeMenu = [&](Vec2 mouseAt, bool byClick, std::chrono::duration<double> clickAfter) {
        get<Transform>("Menu").object().setActive(true);
        // Gives the menu time to free the cursor before the mouse is placed; what is logged on the
        // way is dropped below.
        run(0.2s);
        InputFeed::moveMouseTo(mouseAt);
        runFrames();
        heard.clear();
        if (!byClick) InputFeed::tap(Key::Escape);
        if (clickAfter > 0s) run(clickAfter);
        InputFeed::tap(Key::MouseLeft);
        // Leaves time for the cursor to lock again and for a waiting click to reach Fire, whose
        // key is the left mouse button.
        run(0.3s);
        return std::exchange(heard, {});
    };

    // The Escape and the click in one frame: the cursor is still free when the click comes, over nothing.
    EXPECT_EQ(closeMenu({640, 600}, false, 0s), "Fire:down Fire:up Fire:click ");
    EXPECT_EQ(closeMenu({640, 600}, false, 0.05s), "Fire:down Fire:up Fire:click ");
    // The two rounds before closed the menu by Escape, which also clicks Resume, so the count
    // starts afresh.
    clicks = 0;
    EXPECT_EQ(closeMenu({50, 50}, true, 0s), "") << "the click on Resume closed the menu, and fires nothing";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(get<Transform>("Menu").object().active());

    // Held down on Resume while the key closes the menu, the button is gone before the click: the press fires.
    get<Transform>("Menu").object().setActive(true);
    run(0.2s);
    InputFeed::moveMouseTo({50, 50});
    InputFeed::press(Key::MouseLeft);
    runFrames();
    heard.clear();
    InputFeed::tap(Key::Escape);
    run(0.2s);
    EXPECT_EQ(std::exchange(heard, {}), "Fire:down ");
    InputFeed::release(Key::MouseLeft);
    EXPECT_EQ(nextFrame(), "Fire:up Fire:click ");
    // One click came from the mouse in the round before and one from Escape here. The mouse button
    // held on Resume added none.
    EXPECT_EQ(clicks, 2) << "the key's click";
}

TEST_F(PointerTest, FourKeysDragAStick) {
    show("\n  Stick: {Widget: {anchor: BottomLeft, size: 200}, Picture: , KeyStick: {reach: 0.25, farReach: 0.5}}");
    watch("Stick");
    InputFeed::press(Key::W);
    // The stick is pressed at its middle and dragged within the same frame.
    EXPECT_EQ(nextFrame(), "Stick:down Stick:drag ");
    EXPECT_TRUE(isNear(Vec3(last.pressPosition), {100, 100, 0}));
    // A reach of 0.25 of the 200 pixel stick is 50 pixels, so W alone pulls from (100, 100) up to
    // (100, 150).
    EXPECT_TRUE(isNear(Vec3(last.position), {100, 150, 0}));
    // Keys that stay as they are send no further drags.
    EXPECT_EQ(nextFrame(), "");

    InputFeed::press(Key::A);
    InputFeed::press(Key::LeftShift);
    EXPECT_EQ(nextFrame(), "Stick:drag ");
    // With Shift the reach is 0.5, or 100 pixels. Up and left together keep that length, so each
    // axis moves 100 / √2 = 70.71: 100 - 70.71 = 29.29 and 100 + 70.71 = 170.71.
    EXPECT_TRUE(isNear(Vec3(last.position), {29.29f, 170.71f, 0}, 0.01f));
    InputFeed::releaseAll();
    EXPECT_TRUE(nextFrame().starts_with("Stick:up"));
}

TEST_F(PointerTest, TheMouseLooksAndFiresOnlyWhileTheCursorIsLocked) {
    show(R"(
  Look: {Widget: {anchor: FillTop, size: [0, 500]}, Picture: , MouseLook: , CursorLock: }
  Crosshair: {Widget: {size: 300}, Picture: }
  Fire: {Widget: {anchor: BottomRight, size: 100}, Picture: , KeyPress: {key: MouseLeft}}
  Menu: {active: false, FreeCursor: })");
    watch("Look");
    watch("Fire");
    InputFeed::moveMouseTo({5, 5});
    // Lets the cursor lock settle; events from that time are thrown away so that the next look
    // starts with an empty log.
    run(0.5s);
    heard.clear();
    ASSERT_TRUE(Input::isCursorLocked());

    InputFeed::moveMouseBy({7, -2});
    // Look gets the motion although the mouse was last placed at (5, 5), below the pad, and
    // although Crosshair lies over part of it.
    EXPECT_EQ(nextFrame(), "Look:down Look:drag ");
    EXPECT_EQ(last.delta, Vec2(7, -2));
    InputFeed::press(Key::MouseLeft);
    EXPECT_EQ(nextFrame(), "Fire:down ");

    get<Transform>("Menu").object().setActive(true);
    InputFeed::release(Key::MouseLeft);
    run(0.5s);
    heard.clear();
    EXPECT_FALSE(Input::isCursorLocked());
    InputFeed::moveMouseTo({20, 20});
    InputFeed::press(Key::MouseLeft);
    // With the cursor free, the left button is an ordinary click at (20, 20), where neither
    // watched widget lies, and no longer Fire's key.
    EXPECT_EQ(nextFrame(), "");

    get<Transform>("Menu").object().setActive(false);
    runFrames();
    EXPECT_TRUE(Input::isCursorLocked());
    // Holding Left Alt frees the cursor even though Menu is inactive again.
    InputFeed::press(Key::LeftAlt);
    runFrames();
    EXPECT_FALSE(Input::isCursorLocked());
}

TEST_F(PointerTest, AFreeCursorClicksThroughALookPadThatHandsOnClicksAndLocksWhileTheDragKeyIsHeld) {
    show(R"(
  Look: {Widget: {anchor: FillTop, size: [0, 500]}, Picture: , MouseLook: {dragKey: MouseRight, handsOnClicks: true}, CursorLock: }
  Card: {Widget: {anchor: TopLeft, size: 100}, Picture: }
  Fire: {Widget: {anchor: BottomRight, size: 100}, Picture: , KeyPress: {key: MouseLeft}}
  Mode: {FreeCursor: {lockWhileHeld: MouseRight}})");
    watch("Card");
    watch("Fire");
    run(0.5s);
    ASSERT_FALSE(Input::isCursorLocked());

    InputFeed::moveMouseTo({50, 670});
    InputFeed::press(Key::MouseLeft);
    // Card lies above the pad and takes the click, so Fire, which has the same mouse button as its
    // key, stays silent.
    EXPECT_EQ(nextFrame(), "Card:down ");
    InputFeed::release(Key::MouseLeft);
    nextFrame();

    InputFeed::moveMouseTo({640, 400});
    InputFeed::press(Key::MouseLeft);
    // Here the pad itself is on top, and it hands the press on to Fire's key.
    EXPECT_EQ(nextFrame(), "Fire:down ");
    InputFeed::release(Key::MouseLeft);
    EXPECT_EQ(nextFrame(), "Fire:up Fire:click ");

    InputFeed::press(Key::MouseRight);
    runFrames();
    EXPECT_TRUE(Input::isCursorLocked());
    InputFeed::release(Key::MouseRight);
    runFrames();
    EXPECT_FALSE(Input::isCursorLocked());
    // The cursor comes back where it was before the lock.
    EXPECT_EQ(Input::mousePosition(), Vec2(640, 400));

    get<MouseLook>("Look").handsOnClicks = false;
    InputFeed::press(Key::MouseLeft);
    // Without the flag the pad keeps the press to itself and Fire hears nothing.
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(PointerTest, AFreeCursorsClickOnAPanelOverALookPadThatHandsOnClicksWorksNoKeyWhenTheCursorGoesOnToThePad) {
    show(R"(
  Look: {Widget: {anchor: FillTop, size: [0, 500]}, Picture: , MouseLook: {handsOnClicks: true}, CursorLock: }
  Panel: {Widget: {anchor: TopLeft, size: 100}, Picture: }
  Fire: {Widget: {anchor: BottomRight, size: 100}, Picture: , KeyPress: {key: MouseLeft}}
  Question: {FreeCursor: })");
    watch("Fire");
    run(0.5s);
    ASSERT_FALSE(Input::isCursorLocked());

    // The panel has no use for the click, yet it was on the panel: it is no shot on the way back to the view.
    InputFeed::moveMouseTo({50, 670});
    InputFeed::press(Key::MouseLeft);
    InputFeed::release(Key::MouseLeft);
    EXPECT_EQ(nextFrame(), "");
    InputFeed::moveMouseTo({640, 400});
    // Half a second is a time that a waiting press can outlast, so a click wrongly kept from the
    // panel would fire during it.
    run(0.5s);
    EXPECT_EQ(heard, "");

    InputFeed::press(Key::MouseLeft);
    // Shows that the pad does pass clicks on, so the silence above was due to the panel.
    EXPECT_EQ(nextFrame(), "Fire:down ");
}

TEST_F(PointerTest, TheFreeCursorsWayBackFromACardIsNoLookWhenTheDragKeyGoesDownAtItsEnd) {
    // The drag key locks the cursor while it is held, or, with no lock about, drags the free cursor's look.
    const struct {
        const char* lock;
        bool locks;
    } cases[] = {{"CursorLock: ", true}, {"", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.locks ? "locked" : "free");
        // The text goes through fmt, so doubled braces stand for single ones and the lone pair
        // receives the lock component or nothing.
        show(fmt::format(R"(
  Look: {{Widget: {{anchor: FillTop, size: [0, 500]}}, Picture: , MouseLook: {{dragKey: MouseRight}}, {}}}
  Card: {{Widget: {{anchor: BottomLeft, size: 100}}, Picture: }}
  Mode: {{FreeCursor: {{lockWhileHeld: MouseRight}}}})",
                         each.lock));
        watch("Look");
        run(0.5s);
        InputFeed::moveMouseTo({50, 50});
        InputFeed::press(Key::MouseLeft);
        InputFeed::release(Key::MouseLeft);
        run(0.2s);
        heard.clear();

        // Back to the middle and the button down, within one frame of a busy machine; then a small drag.
        InputFeed::moveMouseTo({640, 360});
        InputFeed::press(Key::MouseRight);
        Vec2 looked;
        // A drag may or may not come in this frame. If one does, its movement is added, so the
        // jump of (590, 310) from the card would spoil the sum.
        if (nextFrame().find("Look:drag") != std::string::npos) looked += last.delta;
        EXPECT_EQ(Input::isCursorLocked(), each.locks);
        for (int step = 0; step < 4; ++step) {
            InputFeed::moveMouseBy({0, -5});
            if (nextFrame().find("Look:drag") != std::string::npos) looked += last.delta;
        }
        // Four steps of -5 make -20, so the way back from the card has added nothing.
        EXPECT_EQ(looked, Vec2(0, -20));
        InputFeed::release(Key::MouseRight);
        // The next round builds its own canvas with the same widget names, so this one has to be
        // gone first.
        destroyNow(canvas);
        runFrames();
    }
}

}  // namespace
}  // namespace engine
