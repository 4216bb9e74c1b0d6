/*
 * Drives canvas elements and delayed actions through events, pauses and cancellations. A probe
 * panel turns each phase into a letter, so one string comparison checks both which hooks ran and
 * in what order. Time runs on in steps that end just short of a deadline or just past it.
 */
#include "game/shooter/Framework/CanvasElement.h"

#include "engine/Scene/Application.h"
#include "game/shooter/Framework/CanvasManager.h"
#include "tests/game/shooter/ScreenTest.h"

using namespace engine;
using namespace Brackwater;

namespace {

/// Writes down its hooks: S and s for the start and the finish of showing, H and h for hiding.
class Panel : public CanvasElement {
public:
    std::string hooks;

    void Subscribe() override {
        showOn(Events::GamePaused);
        hideOn(Events::GameResumed);
    }

protected:
    void OnStartShowing() override { hooks += 'S'; }
    void OnFinishShowing() override { hooks += 's'; }
    void OnStartHiding() override { hooks += 'H'; }
    void OnFinishHiding() override { hooks += 'h'; }
};

using CanvasElementTest = ScreenTest;

TEST_F(CanvasElementTest, StartsHiddenAndListensForAsLongAsItsManagerLives) {
    SceneObject& canvas = SceneObject::create("Canvas");
    Panel& panel = SceneObject::create("Panel", canvas.transform()).addComponent<Panel>();
    // The panel is hidden from here on without a hook being run, and a GameResumed that finds it
    // hidden adds none either.
    CanvasManager& manager = canvas.addComponent<CanvasManager>();
    EXPECT_FALSE(shown("Panel"));

    Events::GameResumed.Call();
    EXPECT_EQ(panel.hooks, "");
    Events::GamePaused.Call();
    EXPECT_TRUE(shown("Panel"));
    Events::GameResumed.Call();
    // With showTime and hideTime left alone, both phases finish inside the event call, so no time
    // has to run.
    EXPECT_EQ(panel.hooks, "SsHh");

    destroyNow(manager);
    Events::GamePaused.Call();
    EXPECT_FALSE(shown("Panel"));
}

TEST_F(CanvasElementTest, PhasesRunInRealTimeAndAShowCancelsAHide) {
    Panel& panel = make<Panel>();
    panel.showTime = panel.hideTime = 1;
    Time::setScale(0);

    panel.Hide();
    run(0.9s);
    // Comes 0.9 s into a 1 s hide. Had the hide gone on, an h would follow 0.1 s later; the show
    // takes its own full second, so after another 0.9 s its s is still due.
    panel.Show();
    run(0.9s);
    EXPECT_EQ(panel.hooks, "HS");
    run(0.2s);
    panel.Hide();
    run(0.9s);
    EXPECT_TRUE(panel.object().active());
    run(0.2s);
    EXPECT_FALSE(panel.object().active());

    panel.InstantShow();
    panel.InstantHide();
    EXPECT_EQ(panel.hooks, "HSsHhSsHh");
}

TEST_F(CanvasElementTest, SequencesAreKilledByIdAndOnlyThoseOfTheInterfaceRunInAPause) {
    std::string done;
    BaseBehaviour& world = make<BaseBehaviour>();
    BaseBehaviour& screen = make<BaseBehaviour>();
    screen.object().setLayer(Layers::ui);
    world.DelayAction(1, [&] { done += "world "; });
    screen.DelayAction(
        1, [&] { done += "killed "; }, "aim");
    screen.DelayAction(
        1, [&] { done += "killed "; }, "aim");
    screen.DelayAction(
        1, [&] { done += "screen "; }, "fire");
    // Both delays under this id go at once, while the one named fire stays.
    screen.KillSequences("aim");

    Time::setScale(0);
    run(1.1s);
    EXPECT_EQ(done, "screen ");
    Time::setScale(1);
    run(1.1s);
    EXPECT_EQ(done, "screen world ");
}

TEST_F(CanvasElementTest, TweensWaitWhileTheApplicationIsInTheBackground) {
    spawnFromText("{ApplicationManager: , TweenManager: }");
    bool done = false;
    make<BaseBehaviour>().DelayAction(0.5f, [&] { done = true; });

    Application::setPaused(true);
    run(1s);
    EXPECT_FALSE(done);
    Application::setPaused(false);
    run(0.6s);
    EXPECT_TRUE(done);
}

}  // namespace
