/*
 * Plays the tutorial system through in a scene built from text: a player with pause menu and
 * camera, a sign with a trigger, and a tutorial screen. player and a screen text are joined by
 * openScene, which spawns them; the tests then open a tutorial by trigger, by name or from the
 * screen, and turn its pages by keys, touch, calls or the end of a video. What they check is the
 * state around it: panels, input, movement, camera, cursor, time scale, sound and video. Waits are
 * chosen on either side of a time limit, so their lengths matter.
 */
#include "engine/Assets/Image.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Texture.h"
#include "engine/Ui/RawPicture.h"
#include "engine/Video/VideoClip.h"
#include "engine/Video/VideoPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/playerController.h"
#include "framework/TutorialSystem/playerTutorialSystem.h"
#include "framework/TutorialSystem/tutorialActivatorSystem.h"
#include "framework/TutorialSystem/tutorialUISystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The same two clips serve the jump screen and withVideos, in opposite order: here the jump comes
// first and the leap second.
constexpr std::string_view jumpClip = "framework/art/tutorials/jumpOverCrate.ogv";
constexpr std::string_view leapClip = "framework/art/tutorials/leapOverCrate.ogv";

/// Ann with her pause manager, her camera rig and her tutorial system, and a sign whose trigger opens the tutorial
/// "Jump Controls" for whoever walks in.
std::string player(const std::string& tutorialFields) {
    // Doubled braces come out as single ones, and the lone pair takes tutorialFields at the end of
    // the playerTutorialSystem entry. The two-space indent places the objects under the "objects:"
    // line that openScene puts in front. Ann starts at x 10, clear of the sign's 2 m box at the
    // origin, so nothing opens before a test moves her.
    return fmt::format(R"(
  Game: {{gameManager: {{charactersManager: Registry}}}}
  Registry:
    playerCharactersManager:
      playerList: [{{Name: Player 1, playerControllerGameObject: Ann, playerControllerManager: Ann, playerInput: Ann,
                    pauseManager: AnnMenu}}]
  Input: {{inputManager: }}
  AnnTop:
    children:
      AnnMenu:
        menuPause: {{menuPauseEnabled: true, fadeScreenActive: false, playerControllerManager: Ann, playerInput: Ann,
                    playerCameraManager: AnnRig}}
      Ann:
        tag: Player
        position: [10, 0, 0]
        SphereCollider: {{radius: 0.5}}
        AudioSource: {{spatialBlend: 0}}
        playerController: {{playerInput: .}}
        playerInputManager: {{}}
        playerComponentsManager: {{mainPlayerController: ., mainPlayerInputManager: ., mainPauseManager: AnnMenu}}
        playerTutorialSystem: {{playerControllerManager: ., pauseManager: AnnMenu,
                               mainAudioSource: ., {}}}
      AnnRig:
        playerCamera: {{mainCamera: AnnLens, cameraList: [AnnLens]}}
        children: {{AnnLens: {{Camera: }}}}
  Sign:
    BoxCollider: {{trigger: true, size: [2, 2, 2]}}
    eventTriggerSystem:
      useTagToTrigger: true
      tagNeededToTrigger: Player
      dontUseDelay: true
      eventList: [{{sendObjectDetected: true, sendObjectDetectedByEvent: true, eventToSendObjectDetected: Sign.activateTutorial}}]
    tutorialActivatorSystem: {{tutorialName: Jump}}
)",
                       tutorialFields);
}

/// A small tutorial screen of its own: "Basics" with two pages and the fields given, and "Empty" without pages.
std::string smallScreen(const std::string& basicsFields) {
    // The fields land at the end of the Basics entry. An empty string leaves a trailing comma
    // there, which YAML allows in a flow mapping. Page One starts active and Two inactive inside a
    // hidden Basics, and the VideoPlayer does not start by itself, so a playing video was started
    // by the tutorial.
    return fmt::format(R"(
  Screen:
    Canvas:
    tutorialUISystem:
      mainPlayerTutorialSystem: Ann
      tutorialsPanel: Panels
      videoAudioSource: Player
      mainVideoPlayerPanel: Player
      tutorialInfoList:
        - {{Name: Basics, panelGameObject: Basics, tutorialPanelList: [{{Name: One, panelGameObject: One}},
           {{Name: Two, panelGameObject: Two}}], {}}}
        - {{Name: Empty, panelGameObject: EmptyPanel, pressAnyButtonToNextTutorial: true}}
    children:
      Player: {{VideoPlayer: {{playOnEnable: false}}, AudioSource: {{spatialBlend: 0}}}}
      Panels:
        Widget:
        children:
          Basics:
            active: false
            Widget:
            children: {{One: {{Widget: }}, Two: {{active: false, Widget: }}, Picture: {{Widget: , RawPicture: }}}}
          EmptyPanel: {{active: false, Widget: }}
)",
                       basicsFields);
}

// Takes the screen from its template file. The two-space indent makes it one more object beside
// those of player.
const std::string jumpScreen = "\n  TutorialScreen: {from: framework/menus/tutorialScreen.yaml}\n";

// Holds the scene set-up and short names for the parts under test. The accessors search the scene
// again with each call and dereference the result, so they need a scene with that component in it.
class TutorialSystemTest : public EngineTest {
protected:
    void openScene(const std::string& screen, const std::string& tutorialFields = "tutorialsEnabled: true") {
        // player's text has to come right after "objects:", as its first line break ends that
        // line. The frames that follow give the new objects time to start before a test uses them.
        spawnFromText("objects:" + player(tutorialFields) + screen);
        runFrames();
    }

    static playerTutorialSystem& tutorials() { return *findComponent<playerTutorialSystem>(); }
    static menuPause& pauseManager() { return *findComponent<menuPause>(); }
    static playerController& controller() { return *findComponent<playerController>(); }
    static playerInputManager& input() { return *findComponent<playerInputManager>(); }
    static VideoPlayer& video() { return *findComponent<VideoPlayer>(); }
    // Hidden objects have to be included, or the search would not find a closed panel. The answer
    // is the object's own flag and not its parent's: after a reset, page One counts as shown while
    // Basics around it is hidden.
    static bool shown(const std::string& name) { return findObject(name, Inactive::Include)->active(); }

    static void walkInto(const std::string& place) {
        // Ann is set down inside the trigger rather than walked there; the frames let the trigger
        // notice her and the tutorial open.
        findObject("Ann")->transform().setPosition(findObject(place)->transform().position());
        runFrames(2);
    }
    static void press(Key key = Key::Space) {
        InputFeed::tap(key);
        runFrames(2);
    }
    static void open(const std::string& name = "Basics") {
        // Asks by name as the sign does in the end, but without trigger or activator. A tutorial
        // with an opening delay is not open yet when this returns.
        tutorials().activateTutorialByName(name);
        runFrames();
    }
    static void turnBothPages() {
        for (int page = 0; page < 2; ++page) {
            // Half a second is more than the 0.4 s that must lie between two presses. It is enough
            // for the jump screen; on the small screen the first press would fall within the first
            // second and be ignored.
            run(0.5s);
            press();
        }
    }
    /// The character stands still with its input paused, and the pause manager is in menu mode for it.
    static testing::AssertionResult frozen() {
        // Returns at the first condition that fails, so a failed EXPECT_TRUE(frozen()) says which
        // part was still free.
        if (controller().canPlayerMove()) return testing::AssertionFailure() << "the character can move";
        if (!input().isInputPaused()) return testing::AssertionFailure() << "the input runs";
        // All three flags have to be set. A driving character does not pass this, as usingDevice
        // stays false for it.
        if (!pauseManager().playerMenuActive || !pauseManager().usingDevice || !pauseManager().usingSubMenu)
            return testing::AssertionFailure() << "the pause manager is not in menu mode";
        return testing::AssertionSuccess();
    }
};

TEST_F(TutorialSystemTest, ATriggerOpensTheJumpTutorialWithItsVideoAndTwoKeysCloseIt) {
    openScene(jumpScreen);
    walkInto("Sign");

    ASSERT_TRUE(tutorials().tutorialOpened) << "the sign opens \"Jump\" and \"Controls\"";
    EXPECT_TRUE(shown("JumpControls"));
    EXPECT_TRUE(shown("RunUp"));
    EXPECT_FALSE(shown("Leap"));
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(controller().isHeadBobPaused()) << "the bob is paused while open";
    EXPECT_FALSE(findComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_EQ(Time::scale(), 0) << "the tutorial's own time scale";
    EXPECT_FALSE(menuPause::isCursorVisible());

    const RawPicture& clip = *findObject("Clip")->getComponent<RawPicture>();
    EXPECT_EQ(video().clip, loadAsset<VideoClip>(jumpClip));
    EXPECT_TRUE(video().isPlaying()) << "on real time, while the game stands";
    EXPECT_EQ(clip.texture, video().texture());
    const int firstFrame = video().frame();
    // The colour is copied, so it can be compared after the picture has changed. The frame number
    // alone would not show that the new frame reaches the texture on screen.
    const Color firstPixel = clip.texture->image()->pixel(54, 72);
    run(1s);
    // At least 14 frames have to go by in one second although the time scale is 0.
    EXPECT_GE(video().frame(), firstFrame + 14);
    EXPECT_FALSE(clip.texture->image()->pixel(54, 72) == firstPixel) << "the jumper has run on";

    press();
    EXPECT_TRUE(tutorials().tutorialOpened);
    EXPECT_FALSE(shown("RunUp"));
    EXPECT_TRUE(shown("Leap"));
    EXPECT_EQ(video().clip, loadAsset<VideoClip>(leapClip)) << "the second page's video";
    EXPECT_TRUE(video().isPlaying());
    // Just two frames after the press that turned the page, so it has to be ignored; the one after
    // another 0.4 s closes the tutorial.
    press();
    EXPECT_TRUE(tutorials().tutorialOpened) << "too soon after the last press";

    run(0.4s);
    press();
    EXPECT_FALSE(tutorials().tutorialOpened);
    EXPECT_FALSE(shown("JumpControls"));
    EXPECT_FALSE(video().isPlaying());
    EXPECT_EQ(Time::scale(), 1) << "the scale from before";
    EXPECT_TRUE(controller().canPlayerMove());
    EXPECT_FALSE(input().isInputPaused()) << "at time scale 0 the input comes back at once";
    EXPECT_FALSE(controller().isHeadBobPaused());
    EXPECT_FALSE(pauseManager().playerMenuActive);
    EXPECT_FALSE(pauseManager().usingDevice);
    EXPECT_TRUE(findComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_TRUE(tutorials().currentTutorialInfo->tutorialPlayed);
    // The second page had moved the index on to 1. Closing sets it back, so a later opening starts
    // with the first page's video again.
    EXPECT_EQ(tutorials().currentTutorialInfo->currentVideoIndex, 0);
}

// The first half opens at scale 0.5, and closing brings 0.5 back. The second opens inside a pause,
// where the scale in force is the pause's 0 and must not be kept for later.
TEST_F(TutorialSystemTest, ItsOwnTimeScaleGivesBackOnlyAScaleThatItStored) {
    openScene(jumpScreen);
    Time::setScale(0.5f);
    open("Jump Controls");
    EXPECT_EQ(Time::scale(), 0);
    turnBothPages();
    EXPECT_FALSE(tutorials().tutorialOpened);
    EXPECT_EQ(Time::scale(), 0.5f);

    // Opened in the pause, whose scale is 0, and closed after it: the pause's resume set 1, and 1 it stays.
    Time::setScale(1);
    // pause() is a switch: this call pauses, and the next one, with the tutorial still open,
    // resumes.
    pauseManager().pause();
    open("Jump Controls");
    ASSERT_TRUE(tutorials().tutorialOpened) << "at once, without its delay";
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(controller().isHeadBobPaused()) << "the pause leaves the bob alone";
    // Resuming sets the scale to 1 under the open tutorial, and the tutorial does not force its 0
    // again.
    pauseManager().pause();
    EXPECT_EQ(Time::scale(), 1);
    turnBothPages();
    EXPECT_FALSE(tutorials().tutorialOpened);
    EXPECT_EQ(Time::scale(), 1) << "not the 0 of the pause";
}

TEST_F(TutorialSystemTest, PressesCountOnlyAfterTheFirstSecondAndApartFromEachOther) {
    openScene(smallScreen("pressAnyButtonToNextTutorial: true, unlockCursorOnTutorialActive: true"));
    // The pad is connected before the tutorial opens; its A button closes the tutorial at the end.
    InputFeed::connectPad(1, "Pad");
    open();
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(menuPause::isCursorVisible());
    EXPECT_EQ(Time::scale(), 1);

    // The presses fall at about 0.5 s, ignored, and 1.1 s, which turns the page. Then comes one
    // 0.1 s later, ignored, and one about 0.5 s after the page turn, which closes the tutorial.
    run(0.5s);
    press(Key::MouseLeft);
    EXPECT_TRUE(shown("One")) << "within the first second";
    run(0.6s);
    press(Key::MouseLeft);
    EXPECT_TRUE(shown("Two"));
    EXPECT_FALSE(shown("One"));
    run(0.1s);
    press(Key::A);
    EXPECT_TRUE(shown("Two")) << "within 0.4 s of the last";
    run(0.4s);
    InputFeed::press(PadButton::A);
    runFrames(2);
    EXPECT_FALSE(tutorials().tutorialOpened) << "a pad's button counts as well";
    EXPECT_FALSE(shown("Basics"));
    EXPECT_FALSE(shown("Two"));
    // Unlike the video index, the page index is not set back by closing.
    EXPECT_EQ(tutorials().currentTutorialPanelIndex, 1) << "left on the last page";
    EXPECT_FALSE(menuPause::isCursorVisible());
}

TEST_F(TutorialSystemTest, OnATouchScreenATapTurnsThePage) {
    // Set before the scene is spawned, so that whatever reads the option at its start already
    // finds touch switched on.
    options().touch = true;
    openScene(jumpScreen);
    walkInto("Sign");
    ASSERT_TRUE(tutorials().tutorialOpened);
    run(0.5s);
    InputFeed::touchDown(1, {640, 360});
    runFrames(2);
    // The finger has to lift before the next touch, or the second touchDown with the same id would
    // not be a new tap. The second tap closes the tutorial on the way down, with no lift needed.
    InputFeed::touchUp(1);
    runFrames(2);
    EXPECT_TRUE(shown("Leap")) << "the finger is the left mouse button there";
    run(0.5s);
    InputFeed::touchDown(1, {640, 360});
    runFrames(2);
    EXPECT_FALSE(tutorials().tutorialOpened);
}

TEST_F(TutorialSystemTest, PagesTurnOnlyTheWayTheTutorialAsks) {
    openScene(smallScreen("useActionButtonToMoveThroughTutorial: true"));
    open();
    // Past the first second, so the press is refused because of the tutorial's setting and not
    // because it came too early.
    run(1.5s);
    press();
    EXPECT_TRUE(shown("One")) << "no key turns this one";

    tutorials().setPreviousPanelOnTutorial();
    EXPECT_TRUE(shown("One")) << "back from the first page stays there";
    EXPECT_EQ(tutorials().currentTutorialPanelIndex, 0);
    tutorials().callNextTutorialPanel();
    EXPECT_TRUE(shown("Two"));
    tutorials().setPreviousPanelOnTutorial();
    EXPECT_TRUE(shown("One"));
    EXPECT_FALSE(shown("Two"));
    // Two calls in a row, from One to Two and from Two to closed: the 0.4 s between key presses
    // does not apply to direct calls.
    tutorials().callNextTutorialPanel();
    tutorials().callNextTutorialPanel();
    EXPECT_FALSE(tutorials().tutorialOpened);
    tutorials().callNextTutorialPanel();
    EXPECT_FALSE(shown("Basics")) << "a closed tutorial turns nothing";

    // Outlasts the half second after which a close gives the input back, so that this does not
    // fall into the next tutorial.
    run(1s);
    open("Empty");
    EXPECT_TRUE(shown("EmptyPanel"));
    run(1.1s);
    press();
    EXPECT_FALSE(tutorials().tutorialOpened) << "a tutorial without pages closes on its first turn";
    EXPECT_FALSE(shown("EmptyPanel"));
}

TEST_F(TutorialSystemTest, SwitchedOffOrPlayedOnceTutorialsStillOpenWhilePausedOrAsAReplay) {
    openScene(smallScreen("playTutorialOnlyOnce: true, useSoundOnTutorialOpen: true, soundOnTutorialOpen: "
                          "framework/sounds/bell.wav"),
              "tutorialsEnabled: false");
    int sounds = 0;
    // The signal reports sounds from anywhere, so the counts hold as long as the tutorial's bell
    // is the one sound played.
    const Connection listening = engine::Audio::soundStarted.connect([&](const AudioClip&) { ++sounds; });

    open();
    EXPECT_FALSE(tutorials().tutorialOpened) << "switched off";
    // The pause overrides the switched-off state. Such an opening is silent and does not mark the
    // tutorial as played, so it doesn't use up the single showing that follows.
    pauseManager().pause();
    open();
    EXPECT_TRUE(tutorials().tutorialOpened) << "the pause opens it all the same";
    EXPECT_EQ(sounds, 0) << "no sound in the pause";
    tutorials().closeTutorial();
    pauseManager().pause();
    EXPECT_FALSE(tutorials().currentTutorialInfo->tutorialPlayed);

    // Enabled and outside the pause, this is the showing that counts: it plays the bell and sets
    // tutorialPlayed, and the next request by name is refused.
    tutorials().setTutorialsEnabledState(true);
    open();
    ASSERT_TRUE(tutorials().tutorialOpened);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(tutorials().currentTutorialInfo->tutorialPlayed);
    tutorials().closeTutorial();
    run(1s);
    open();
    EXPECT_FALSE(tutorials().tutorialOpened) << "shown once already";

    // The request goes through the screen instead of the player's tutorial system. It opens a
    // tutorial that was already played, and with its sound, which brings the count to 2.
    findComponent<tutorialUISystem>()->activateTutorialByName("Basics");
    runFrames();
    EXPECT_TRUE(tutorials().tutorialOpened) << "the screen's own replay";
    EXPECT_EQ(sounds, 2);
}

TEST_F(TutorialSystemTest, TheOpeningDelayHoldsTheInputAndTheCloseGivesItBackHalfASecondLater) {
    openScene(smallScreen("openTutorialDelay: 1"));
    // Called directly and not through open, because the input has to be paused before a single
    // frame has run.
    tutorials().activateTutorialByName("Basics");
    EXPECT_TRUE(input().isInputPaused()) << "from the request on";
    // The two waits enclose the delay of 1 s: still closed at 0.9 s, open at 1.1 s.
    run(0.9s);
    EXPECT_FALSE(tutorials().tutorialOpened);
    run(0.2s);
    EXPECT_TRUE(tutorials().tutorialOpened);

    tutorials().closeTutorial();
    EXPECT_FALSE(shown("Basics"));
    // Movement returns at once but the input does not: it is still paused at 0.4 s and free at 0.6
    // s.
    EXPECT_TRUE(controller().canPlayerMove());
    run(0.4s);
    EXPECT_TRUE(input().isInputPaused());
    run(0.2s);
    EXPECT_FALSE(input().isInputPaused());

    // Closed before its delay has passed, while nothing is shown yet. The 1.5 s go beyond the 1 s
    // delay, so an opening that was still waiting would show up.
    tutorials().activateTutorialByName("Basics");
    tutorials().closeTutorial();
    run(1.5s);
    EXPECT_FALSE(tutorials().tutorialOpened) << "a close cancels the opening that waits";
}

TEST_F(TutorialSystemTest, ADrivingCharacterKeepsItsCameraAndControllerAndLosesOnlyItsInput) {
    openScene(smallScreen("unlockCursorOnTutorialActive: true"));
    // The test sets the flag itself, as the scene has no vehicle. The cursor stays hidden although
    // the tutorial asks for it; the same field shows it to a character on foot.
    controller().driving = true;
    open();
    EXPECT_TRUE(tutorials().tutorialOpened);
    EXPECT_FALSE(input().inputCurrentlyActive);
    EXPECT_TRUE(input().isInputPaused());
    EXPECT_TRUE(controller().canPlayerMove());
    EXPECT_FALSE(pauseManager().usingDevice);
    EXPECT_TRUE(pauseManager().playerMenuActive);
    EXPECT_TRUE(findComponent<playerCamera>()->cameraCanBeUsed);
    EXPECT_FALSE(menuPause::isCursorVisible());
    tutorials().closeTutorial();
    EXPECT_TRUE(input().inputCurrentlyActive);
}

/// "Basics" with the short leap on its first page, looping, and the jump on its second, which does not loop.
std::string withVideos(const std::string& fields) {
    // The result is passed to smallScreen as a value, so its single braces are not read as format
    // fields again. The first entry leaves loopVideo out and loops all the same, so looping is the
    // default.
    return fmt::format(
        "containsVideo: true, videoInfoList: [{{videoRawImage: Picture, videoFile: {}}}, {{videoRawImage: Picture, "
        "videoFile: {}, loopVideo: false}}], {}",
        leapClip, jumpClip, fields);
}

TEST_F(TutorialSystemTest, ALoopingVideoPlaysAgainUntilThePageTurns) {
    openScene(smallScreen(withVideos("pressAnyButtonToNextTutorial: true")));
    open();
    EXPECT_EQ(video().clip, loadAsset<VideoClip>(leapClip));
    EXPECT_EQ(findObject("Picture")->getComponent<RawPicture>()->texture, video().texture());
    // The leap clip lasts 2 s, so after 2.5 s a looping player stands about 0.5 s into its second
    // run; one that had stopped would fail the isPlaying check.
    run(2.5s);
    EXPECT_TRUE(shown("One"));
    EXPECT_TRUE(video().isPlaying());
    EXPECT_LT(video().time(), 1) << "started again after its 2 s";
    press();
    EXPECT_EQ(video().clip, loadAsset<VideoClip>(jumpClip));
    // Long enough for the jump clip to end. The page stays, because a video's end turns it only
    // where setNextPanelWhenVideoEnds is set.
    run(3.5s);
    EXPECT_FALSE(video().isPlaying()) << "the second does not loop";
    EXPECT_TRUE(shown("Two"));
}

TEST_F(TutorialSystemTest, AVideoThatEndsTurnsThePageAndTheLastOneClosesTheTutorial) {
    openScene(smallScreen(withVideos("setNextPanelWhenVideoEnds: true")));
    open();
    // The leap ends after 2 s and takes the page with it even though it loops. The jump has then
    // been playing for about 0.5 s, and the 3 s below carry it past its end, which closes the
    // tutorial.
    run(2.5s);
    EXPECT_TRUE(shown("Two"));
    EXPECT_EQ(video().clip, loadAsset<VideoClip>(jumpClip)) << "the page's own video replaces the restarted one";
    EXPECT_TRUE(video().isPlaying());
    EXPECT_EQ(tutorials().currentTutorialInfo->currentVideoIndex, 1);
    run(3s);
    EXPECT_FALSE(tutorials().tutorialOpened);
    EXPECT_FALSE(shown("Basics"));
    EXPECT_EQ(tutorials().currentTutorialInfo->currentVideoIndex, 0);
}

TEST_F(TutorialSystemTest, TheScreenIsMadeFromItsTemplateWhenTheSceneHasNone) {
    // The system is told to make a missing screen but has no template for it yet, so the first
    // request just logs a warning.
    openScene("", "tutorialsEnabled: true, instantiateTutorialPanelIfNotFound: true");
    open("Jump Controls");
    EXPECT_EQ(timesLogged("WARNING: No tutorial UI system found, make sure to drop it on the scene"), 1);

    tutorials().tutorialPanelPrefab = loadTemplate("framework/menus/tutorialScreen.yaml");
    // The same request works once the template is there: the failed attempt does not stop a later
    // one. The new screen also has to point back to the player's system, since its own replay goes
    // through that link.
    open("Jump Controls");
    ASSERT_TRUE(tutorials().mainTutorialUISystemFound);
    EXPECT_EQ(tutorials().mainTutorialUISystem->mainPlayerTutorialSystem, Ref(tutorials()));
    EXPECT_TRUE(tutorials().tutorialOpened);
    EXPECT_TRUE(shown("JumpControls"));
    // A second screen is refused with a message, and the scene must still hold exactly one.
    tutorials().instantiateTutorialPanelPrefab();
    EXPECT_EQ(timesLogged("Tutorial Panel is already on the scene"), 1);
    EXPECT_EQ(findComponents<tutorialUISystem>().count(), 1);

    tutorials().closeTutorial();
    open("Swimming");
    EXPECT_EQ(timesLogged("WARNING: no tutorial was found with the name Swimming, check if the name is properly "
                          "configured in the event and in the player tutorial system inspector"),
              1);
}

TEST_F(TutorialSystemTest, TheActivatorOpensTheNameWithItsExtraWordOnTheScenesPlayer) {
    openScene(smallScreen(""));
    tutorialActivatorSystem& sign = *findComponent<tutorialActivatorSystem>();
    sign.tutorialName = "Basics";
    // The activator puts tutorialName and extraString together into the name it asks for. With the
    // extra word empty, "Basics" has to match by itself.
    sign.extraString = "";
    sign.setTutorialEnabledState(false);
    sign.activateTutorial(nullptr);
    runFrames();
    EXPECT_FALSE(tutorials().tutorialOpened);
    sign.setTutorialEnabledState(true);
    sign.activateTutorial(nullptr);
    runFrames();
    EXPECT_TRUE(tutorials().tutorialOpened) << "the player passed in does not matter";

    destroy(*findObject("Ann"));
    // Ann's tutorial system must be gone before the sign looks for it, so the frames come between
    // destroying her and the request.
    runFrames();
    sign.activateTutorial(nullptr);
    EXPECT_EQ(timesLogged("WARNING: no tutorial system has been found in the scene, make sure to drop the tutorial "
                          "system prefab into it"),
              1);
}

TEST_F(TutorialSystemTest, ResettingShowsEachTutorialClosedOnItsFirstPage) {
    openScene(smallScreen("pressAnyButtonToNextTutorial: true"));
    open();
    // Turns the page by a direct call, so there is no need to wait out the first second as with a
    // key.
    tutorials().setNextPanelOnTutorial();
    ASSERT_TRUE(shown("Two"));
    tutorials().resetAllTutorials();
    EXPECT_FALSE(shown("Basics"));
    EXPECT_TRUE(shown("One"));
    EXPECT_FALSE(shown("Two"));
    // The reset puts back the panels and nothing else checked here; closeTutorial is what ends the
    // open state.
    EXPECT_TRUE(tutorials().tutorialOpened) << "the open state stays";
}

}  // namespace
}  // namespace Velmora
