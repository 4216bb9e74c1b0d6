/*
 * Checks which icon characterStateIconSystem shows for a named state, where it shows it, and when
 * it hides it. The fixture spawns a character with two states, and the tests set a state by name
 * and read the icons' active flags. A state has an icon in the world and one on the screen, and
 * the player controller's view decides between them. Hiding clears the current state, which later
 * calls rely on.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// A character with a surprised state that hides itself after 2 seconds and beeps, and a wondering state; each has
/// an icon above the head and one on the screen. The camera stands 10 m to the west.
class CharacterStateIconTest : public EngineTest {
protected:
    CharacterStateIconTest() {
        spawnFromText(R"(
objects:
  Camera: {position: [-10, 2, 0]}
  Hero:
    AudioSource: {}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: .}
    characterStateIconSystem:
      playerControllerManager: .
      mainCameraTransform: Camera
      characterStateInfoList:
        - {Name: Surprised, stateIcon: Hero/Bang, stateIconOnScreen: Screen/Bang, hideAfterTime: true,
           hideAfterTimeAmount: 2, useSound: true}
        - {Name: Wondering, stateIcon: Hero/Question, stateIconOnScreen: Screen/Question}
    children:
      Bang: {active: false, position: [0, 2, 0]}
      Question: {active: false, position: [0, 2, 0]}
  Screen:
    children:
      Bang: {active: false}
      Question: {active: false}
)");
        icons = findComponent<characterStateIconSystem>();
        // The scene text gives no clip, so one is made here for the first state, Surprised;
        // without it there would be nothing for the speaker to play.
        icons->characterStateInfoList[0].stateClip =
            makeShared<AudioClip>(std::vector<std::int16_t>(8000, 1000), 1, 8000);
        runFrames(1);
    }

    // The search has to include inactive objects, because the icons start out inactive and become
    // so again when hidden.
    static bool shown(const char* path) { return findObject(path, Inactive::Include)->active(); }
    static AudioSource& speaker() { return *findComponent<AudioSource>(); }

    Ref<characterStateIconSystem> icons;
};

TEST_F(CharacterStateIconTest, ShowsOneStateAboveTheCharacterFacingTheCamera) {
    icons->setCharacterStateIcon("Wondering");
    runFrames(1);
    EXPECT_TRUE(shown("Hero/Question"));
    EXPECT_FALSE(shown("Screen/Question"));
    EXPECT_EQ(icons->currentCharacterStateName, "Wondering");
    // The camera is at (-10, 2, 0) and the icon at (0, 2, 0), so the icon's forward runs from
    // camera to icon, along +x. Equal heights keep the direction exactly on the axis.
    EXPECT_EQ(findObject("Hero/Question", Inactive::Include)->transform().forward(), Vec3::right);

    icons->setCharacterStateIcon("Surprised");
    // No frame has run since the call: the old icon is replaced at once.
    EXPECT_TRUE(shown("Hero/Bang"));
    EXPECT_FALSE(shown("Hero/Question"));
    ASSERT_NE(icons->currentCharacterState(), nullptr);
    EXPECT_EQ(icons->currentCharacterState()->Name, "Surprised");

    icons->disableCharacterStateIcon();
    EXPECT_FALSE(shown("Hero/Bang"));
    EXPECT_EQ(icons->currentCharacterStateName, "");
}

TEST_F(CharacterStateIconTest, ASelfHidingIconKeepsItsTimeWhenSetAgainAndShowsAgainAfterHiding) {
    icons->setCharacterStateIcon("Surprised");
    EXPECT_TRUE(speaker().isPlaying());
    // Silences the first sound, so that any playing after the second call could only come from
    // that call.
    speaker().stop();
    run(1.5s);
    icons->setCharacterStateIcon("Surprised");
    EXPECT_FALSE(speaker().isPlaying()) << "the same state plays its sound once";
    // 1.5 + 0.6 = 2.1 s since the first call, just past the 2 s limit. A timer restarted by the
    // second call would have 1.4 s left.
    run(0.6s);
    EXPECT_FALSE(shown("Hero/Bang")) << "the timer ran from the first call";
    EXPECT_EQ(icons->currentCharacterStateName, "");
    EXPECT_EQ(icons->currentCharacterState(), nullptr);

    // The hidden state no longer counts as current, so the same name is treated as new and plays
    // its sound again.
    icons->setCharacterStateIcon("Surprised");
    EXPECT_TRUE(shown("Hero/Bang"));
    EXPECT_TRUE(speaker().isPlaying());
}

TEST_F(CharacterStateIconTest, FirstPersonOrADeviceMovesTheIconToTheScreen) {
    icons->setCharacterStateIcon("Wondering");
    findComponent<playerController>()->firstPersonActive = true;
    // The flag alone moves nothing in this test; this call compares the view with the icon and
    // swaps the two.
    icons->checkCharacterStateIconForViewChange();
    EXPECT_FALSE(shown("Hero/Question"));
    EXPECT_TRUE(shown("Screen/Question"));

    findComponent<playerController>()->firstPersonActive = false;
    icons->checkCharacterStateIconForViewChange();
    EXPECT_TRUE(shown("Hero/Question"));
    EXPECT_FALSE(shown("Screen/Question"));

    findComponent<playerController>()->setUsingDeviceState(true);
    icons->checkCharacterStateIconForViewChange();
    EXPECT_TRUE(shown("Screen/Question"));

    // A hidden icon stays hidden when the view changes again.
    icons->disableCharacterStateIcon();
    findComponent<playerController>()->setUsingDeviceState(false);
    // The view is back to third person, but with no current state there is no icon to bring back.
    icons->checkCharacterStateIconForViewChange();
    EXPECT_FALSE(shown("Hero/Question"));
    EXPECT_FALSE(shown("Screen/Question"));
    EXPECT_EQ(icons->currentCharacterState(), nullptr);
}

TEST_F(CharacterStateIconTest, ANameOfNoStateChangesNothing) {
    icons->setCharacterStateIcon("Surprised");
    // An unknown name must leave the current state and its running timer alone, and not act as a
    // request to hide.
    icons->setCharacterStateIcon("Asleep");
    EXPECT_TRUE(shown("Hero/Bang"));
    EXPECT_EQ(icons->currentCharacterStateName, "Surprised");
    run(2.1s);
    EXPECT_FALSE(shown("Hero/Bang")) << "its own timer still hides it";
    EXPECT_EQ(icons->currentCharacterStateName, "");
}

TEST_F(CharacterStateIconTest, SwitchedOffShowsNothing) {
    icons->statesEnabled = false;
    // The name stays empty as well, so the request is dropped, not kept for later.
    icons->setCharacterStateIcon("Wondering");
    EXPECT_FALSE(shown("Hero/Question"));
    EXPECT_EQ(icons->currentCharacterStateName, "");
}

}  // namespace
}  // namespace Velmora
