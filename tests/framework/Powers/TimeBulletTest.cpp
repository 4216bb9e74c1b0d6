/*
 * Switches slow motion on and off through one controller and reads the result from the engine's
 * global clock. The toggle, the wheel call, the direct values, the timed span and the shared
 * helper all end in the same pair of values, a time scale and a physics step in proportion to it.
 * Pausing is a two-step exchange: one call switches off and remembers, a later one gives back
 * after a short wait. Since the clock is shared, the order of calls and the frames run between
 * them are part of what is checked.
 */
#include "framework/Powers/timeBullet.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class TimeBulletTest : public EngineTest {
protected:
    timeBullet& controller = make<timeBullet>([](timeBullet& made) { made.timeBulletEnabled = true; });

    // Runs frames before each test body, so the controller has been through its first updates when
    // the first call reaches it.
    TimeBulletTest() { runFrames(); }

    // The normal step is 0.02 s. At a scale of 0.1 it must be 0.002 s of game time, which still
    // takes 0.02 s of real time, so physics runs as often as before.
    static void expectScale(float scale) {
        EXPECT_FLOAT_EQ(Time::scale(), scale);
        EXPECT_FLOAT_EQ(Time::physicsStep(), scale * 0.02f) << "the step keeps in proportion";
    }
};

TEST_F(TimeBulletTest, TheToggleSwitchesBetweenItsSpeedAndNormalSpeed) {
    controller.activateTime();
    EXPECT_TRUE(controller.timeBulletActivated);
    expectScale(0.1f);
    runFrames();
    controller.activateTime();
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);

    // This switch guards the call made for player input. The plain toggle above is a separate way
    // in.
    controller.setTimeBulletByInputEnabledState(false);
    controller.inputActivateBulletTime();
    expectScale(1);
    controller.setTimeBulletByInputEnabledState(true);
    controller.inputActivateBulletTime();
    expectScale(0.1f);
}

TEST_F(TimeBulletTest, NothingChangesWhileSwitchedOffOrWhileTheGameStands) {
    // Three ways in are tried in turn, and with the controller disabled even the direct values are
    // refused.
    controller.timeBulletEnabled = false;
    controller.setBulletTimeState(true, 0.3f);
    controller.activateTime();
    controller.setTimeValues(true, 0.3f);
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);

    controller.timeBulletEnabled = true;
    // Stops the clock from outside, as a pause does, without the controller taking part.
    Time::setScale(0);
    runFrames();
    controller.setBulletTimeState(true, 0.3f);
    controller.activateTime();
    EXPECT_FALSE(controller.timeBulletActivated);
    // Only the scale is read here, because the stop above set nothing else and expectScale would
    // also ask for a physics step of 0.
    EXPECT_EQ(Time::scale(), 0);
    // Direct values act also while the game stands, as the photo mode needs.
    controller.setTimeValues(true, 0.3f);
    EXPECT_TRUE(controller.timeBulletActivated);
    expectScale(0.3f);
}

TEST_F(TimeBulletTest, AWheelSlowsTheGameAtItsScaleWhileOpen) {
    controller.setBulletTimeState(true, 0.25f);
    EXPECT_TRUE(controller.timeBulletActivated);
    EXPECT_FLOAT_EQ(controller.timeBulletTime, 0.25f);
    expectScale(0.25f);
    runFrames(3);
    // A frame is 1/60 s, so at a quarter speed game time moves on by about 0.0042 s. Frames have
    // to run first, since the delta belongs to a frame.
    EXPECT_NEAR(Time::delta(), 0.25f / 60, 1e-5f);
    controller.setBulletTimeState(false, 1);
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);
}

// A pause menu switches bullet time off, stops the game, and gives bullet time back a running frame after resuming.
TEST_F(TimeBulletTest, APauseDuringBulletTimeGivesItBackAfterTheResume) {
    controller.activateTime();
    runFrames();
    controller.disableTimeBullet();
    EXPECT_FALSE(controller.timeBulletActivated);
    // The flag is what separates this call from a plain switching off: it tells the later resume
    // that there is something to give back.
    EXPECT_TRUE(controller.previouslyActivated);
    expectScale(1);
    Time::setScale(0);
    run(1s);
    EXPECT_FALSE(controller.timeBulletActivated) << "nothing comes back during the pause";

    Time::setScale(1);
    // The scale and the step are put back separately, as the resuming menu would do it before it
    // asks for bullet time again.
    Time::setPhysicsStep(0.02f);
    controller.reActivateTime();
    // The flag is used up at once, while the scale stays at 1 until the wait is over. The checks
    // after the next frames see the slow motion return.
    EXPECT_FALSE(controller.previouslyActivated);
    expectScale(1);
    runFrames(3);
    EXPECT_TRUE(controller.timeBulletActivated);
    expectScale(0.1f);

    // A second resume has nothing to give back.
    controller.activateTime();
    // The toggle just above switched bullet time off without setting the flag, so this call finds
    // nothing remembered.
    controller.reActivateTime();
    runFrames(3);
    expectScale(1);
}

TEST_F(TimeBulletTest, SwitchedOffTotallyOrSetDirectlyItDoesNotComeBack) {
    controller.activateTime();
    runFrames();
    controller.disableTimeBulletTotally();
    // Unlike the call in the pause test, this one leaves no memory behind, so the resume that
    // follows has no effect.
    EXPECT_FALSE(controller.previouslyActivated);
    controller.reActivateTime();
    runFrames(3);
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);

    // Values set while the re-activation waits cancel it.
    controller.activateTime();
    runFrames();
    controller.disableTimeBullet();
    controller.reActivateTime();
    // Arrives after the resume was asked for but before any frame has run, so the waiting
    // re-activation must be dropped and not overrule these values.
    controller.setTimeValues(false, 1);
    runFrames(3);
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);
}

TEST_F(TimeBulletTest, TimedBulletTimeLastsItsRealSecondsAndARepeatRestartsIt) {
    controller.activateTimeBulletXSeconds(2, 0.25f);
    EXPECT_TRUE(controller.timeBulletActivated);
    expectScale(0.25f);
    const float startedGame = Time::now();
    const float startedReal = Time::real();
    run(1s);
    // Comes 1 s into a span of 2 s. After another 1.9 s the first span would have been over for
    // 0.9 s, so a scale still at 0.25 shows that the count began again; the end is due 3 s after
    // the start.
    controller.activateTimeBulletXSeconds(2, 0.25f);
    run(1.9s);
    expectScale(0.25f);
    EXPECT_TRUE(runUntil([] { return Time::scale() == 1; }, 0.3s));
    EXPECT_FALSE(controller.timeBulletActivated);
    EXPECT_NEAR(Time::real() - startedReal, 3, 0.05f);
    EXPECT_NEAR(Time::now() - startedGame, 0.75f, 0.05f) << "3 real seconds at a quarter speed";
    expectScale(1);
}

TEST_F(TimeBulletTest, TheOneArgumentFormLastsTheCustomDuration) {
    controller.setCustomTimeBulletDuration(1.5f);
    // The single argument is the speed, not the seconds. The length comes from the duration set
    // above.
    controller.activateTimeBulletXSeconds(0.5f);
    expectScale(0.5f);
    run(1.4s);
    expectScale(0.5f);
    EXPECT_TRUE(runUntil([] { return Time::scale() == 1; }, 0.2s));
}

TEST_F(TimeBulletTest, ATimedSpanEndingWhileTheGameStandsLeavesBulletTimeOn) {
    controller.activateTimeBulletXSeconds(0.25f);  // no custom duration: it ends in the next frame
    Time::setScale(0);
    runFrames(3);
    // The span runs out, but its end is refused at a scale of 0 like the other switches, so the
    // controller still counts as active.
    EXPECT_TRUE(controller.timeBulletActivated);
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(TimeBulletTest, TheSpeedCanBeChangedAndPutBack) {
    controller.setNewTimeBulletTimeSpeedValue(0.4f);
    controller.activateTime();
    expectScale(0.4f);
    // The toggle switches off first, so the speed is put back while no slow motion is using it.
    controller.activateTime();
    controller.setOriginalTimeBulletTimeSpeed();
    EXPECT_FLOAT_EQ(controller.timeBulletTimeSpeed, 0.1f);
    EXPECT_FLOAT_EQ(controller.originalTimeBulletTimeSpeed, 0.1f);
}

TEST_F(TimeBulletTest, ThePitchOfEverySourceGoesBackToOneOnlyWhenAsked) {
    AudioSource& near = make<AudioSource>([](AudioSource& source) { source.pitch = 0.1f; });
    SceneObject& hidden = SceneObject::create("Hidden");
    AudioSource& far = hidden.addComponent<AudioSource>([](AudioSource& source) { source.pitch = 0.3f; });
    // An inactive object is easy to miss in a search for sources, so this one shows that hidden
    // ones are reached too.
    hidden.setActive(false);
    controller.activateTime();
    controller.activateTime();
    EXPECT_FLOAT_EQ(near.pitch, 0.1f) << "the controller leaves the pitch alone by default";

    controller.restoreAudioPitch = true;
    controller.activateTime();
    EXPECT_FLOAT_EQ(near.pitch, 0.1f) << "switching on never lowers it";
    controller.activateTime();
    EXPECT_FLOAT_EQ(near.pitch, 1);
    EXPECT_FLOAT_EQ(far.pitch, 1);
    near.pitch = 0.5f;
    controller.setTimeValues(true, 0.5f);
    // With the option on, direct values reset the pitch even though they switch slow motion on.
    EXPECT_FLOAT_EQ(near.pitch, 1);
}

// The framework's shared timed slow motion, as a cut surface and the bow reach it: a span of real time when it has a
// duration, else held on at any scale other than 1 until it is called with 1.
TEST_F(TimeBulletTest, ACutSurfaceSlowsTheGameForItsSecondsThroughTheSharedCall) {
    surfaceToSlice& surface = make<surfaceToSlice>([](surfaceToSlice& made) {
        made.timeBulletDuration = 1;
        made.timeScale = 0.2f;
    });
    // The surface has its seconds and scale already but has not been told to use them, so the cut
    // leaves the clock alone.
    surface.checkTimeBulletOnCut();
    expectScale(1);
    surface.setUseTimeBulletValue(true);
    surface.checkTimeBulletOnCut();
    expectScale(0.2f);
    run(0.9s);
    // The surface's one second is real time. Counted in game time at 0.2 it would last 5 s, and
    // the wait below would run out.
    expectScale(0.2f);
    EXPECT_TRUE(runUntil([] { return Time::scale() == 1; }, 0.2s));

    VLM_Utils::activateTimeBulletXSeconds(0, 0.5f);
    // A duration of 0 means no end is planned: 2 s later the scale still holds, and it takes the
    // call with a scale of 1 to let go.
    EXPECT_TRUE(controller.timeBulletActivated);
    run(2s);
    expectScale(0.5f);
    VLM_Utils::activateTimeBulletXSeconds(0, 1);
    EXPECT_FALSE(controller.timeBulletActivated);
    expectScale(1);
}

}  // namespace
}  // namespace Velmora
