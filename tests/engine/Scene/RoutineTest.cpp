/*
 * Checks how coroutines owned by components wait, resume, stop and fail, and how tweens move a
 * transform over time. The components leave marks as their routines go on: a count, a list of ids,
 * or a flag set when the routine's frame is freed. Starting a routine runs it at once up to its
 * first co_await, so a count made by tick is one more than the number of resumes.
 */
#include "engine/Scene/Tween.h"
#include "tests/Support/EngineTest.h"

using namespace engine;

namespace {

struct Runner : Component {
    int count = 0;
    RoutineHandle handle;

    Routine tick(Wait wait) {
        while (true) {
            ++count;
            co_await wait;
        }
    }
    // Stopping from inside does not cut the body short: it runs on to the next co_await and ends
    // there, so the count reaches 1 and never -1. This needs the handle to be set before the body
    // first runs.
    Routine stopItself() {
        handle.stop();
        ++count;
        co_await nextFrame();
        count = -1;
    }
    Routine restartItself() {
        co_await nextFrame();
        // Replaces the routine that is running right now. The old one goes on to its next co_await
        // and ends there without adding its 10.
        if (++count < 3) restart(handle, restartItself());
        co_await seconds(1);
        count += 10;
    }
    // Counts only if `inner` ends normally; a failure in it ends this routine as well.
    Routine countAfter(Routine inner) {
        co_await inner;
        ++count;
    }
    static Routine failLater() {
        co_await nextFrame();
        throw Error("inner trouble");
    }
};

struct Recorder : Component {
    std::vector<int> resumed;

    Routine note(int id) {
        while (true) {
            resumed.push_back(id);
            co_await nextFrame();
        }
    }
};

/// Tells, from the routine's locals, when the routine has been ended and its frame freed.
struct EndSignal {
    // Points to a flag of the test, which must outlive the routine.
    bool* ended;
    ~EndSignal() { *ended = true; }
};

struct Keeper : Component {
    Routine holdUntilEnded(bool* ended) {
        const EndSignal signal{ended};
        while (true) co_await seconds(100);
    }
};

using RoutineTest = EngineTest;
using TweenTest = EngineTest;

TEST_F(RoutineTest, WaitsResumeAtTheirPace) {
    // Each entry gives the wait, the time scale and the resumes expected in 1 s. Waits shorter
    // than a frame resume once per frame, waits in game time not at all at scale 0, and those in
    // real time regardless of the scale.
    const std::tuple<Wait, float, int> resumesInASecond[] = {
        {nextFrame(), 0, 60},   {seconds(0), 1, 60},       {seconds(1e-6f), 1, 60},     {seconds(0.25f), 1, 4},
        {seconds(0.25f), 0, 0}, {realSeconds(0.5f), 0, 2}, {afterPhysicsStep(), 1, 50}, {endOfFrame(), 1, 60}};
    for (const auto& [wait, scale, resumes] : resumesInASecond) {
        restart();
        Time::setScale(scale);
        auto& runner = make<Runner>();
        runner.start(runner.tick(wait));
        run(1s);
        EXPECT_EQ(runner.count, 1 + resumes) << static_cast<int>(wait.kind) << " " << wait.duration;
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotTasksAndDisablingEndsNeither) {
    auto& runner = make<Runner>();
    const RoutineHandle routine = runner.start(runner.tick(nextFrame()));
    const RoutineHandle task = runner.startTask(runner.tick(nextFrame()));
    runner.setEnabled(false);
    runFrames();
    // Two from the starts and two from the frame, although the runner is disabled.
    EXPECT_EQ(runner.count, 4);

    // Going inactive ends the routine for good, even if the object is active again before the next
    // frame. Only the task counts on, from 4 to 5.
    runner.object().setActive(false);
    runner.object().setActive(true);
    runFrames();
    EXPECT_EQ(runner.count, 5);
    EXPECT_FALSE(routine.isRunning());

    destroyNow(runner);
    runFrames();
    EXPECT_FALSE(task.isRunning());
}

TEST_F(RoutineTest, MayStopOrRestartItself) {
    auto& runner = make<Runner>();
    runner.restart(runner.handle, runner.stopItself());
    runFrames(3);
    EXPECT_EQ(runner.count, 1);

    runner.restart(runner.handle, runner.restartItself());
    run(2s);
    // The count starts at 1. The first run raises it to 2 and restarts; the second raises it to 3,
    // waits its second and adds 10.
    EXPECT_EQ(runner.count, 13);
}

TEST_F(RoutineTest, ResumeInTheOrderOfTheirStartAsOthersEndAroundThem) {
    auto& recorder = make<Recorder>();
    std::vector<RoutineHandle> handles;
    for (int id = 0; id < 8; ++id) handles.push_back(recorder.start(recorder.note(id)));
    for (const int id : {0, 2, 3, 5, 6}) handles[id].stop();
    // Gives the scheduler a frame to drop the stopped routines. The ids noted so far are cleared
    // after it.
    runFrames();
    recorder.resumed.clear();
    runFrames();
    EXPECT_EQ(recorder.resumed, (std::vector{1, 4, 7}));

    // Those that ended have made way, and the others still answer to their handles.
    handles[4].stop();
    handles.push_back(recorder.start(recorder.note(8)));
    recorder.resumed.clear();
    runFrames(2);
    EXPECT_EQ(recorder.resumed, (std::vector{1, 7, 8, 1, 7, 8}));
    EXPECT_FALSE(handles[4].isRunning());
    EXPECT_TRUE(handles[7].isRunning());
}

TEST_F(RoutineTest, AmongManyEachWakesOnTimeAndEndsInTheFrameInWhichItsOwnerEndsIt) {
    // Enough routines for the scheduler to walk them in several groups, with waits of every length mixed in each.
    std::vector<Wait> waits;
    for (int index = 0; index < 50; ++index)
        waits.push_back(index % 5 == 0 ? nextFrame() : seconds(0.25f * (index % 4 + 1)));
    // Pointers, as each routine has a runner and a count of its own.
    std::vector<Runner*> runners;
    for (const Wait wait : waits) {
        runners.push_back(&make<Runner>());
        runners.back()->start(runners.back()->tick(wait));
    }
    const std::function<void(Keeper&)> endings[] = {
        [](Keeper& keeper) { keeper.object().setActive(false); },
        [](Keeper& keeper) { keeper.stopAllRoutines(); },
        [](Keeper& keeper) { destroyNow(keeper.object()); },
    };
    std::vector<Keeper*> keepers;
    bool ended[std::size(endings)] = {};
    for (bool& flag : ended) {
        keepers.push_back(&make<Keeper>());
        keepers.back()->start(keepers.back()->holdUntilEnded(&flag));
    }

    run(2s);
    for (std::size_t index = 0; index < waits.size(); ++index) {
        // A wait for the next frame resumes 120 times in 2 s. The others are rounded down: 0.25 s
        // gives 8, 0.5 s gives 4, and 0.75 s gives 2 from 2.67.
        const int resumes =
            waits[index].kind == Wait::Kind::NextFrame ? 120 : static_cast<int>(2 / waits[index].duration);
        EXPECT_EQ(runners[index]->count, 1 + resumes) << index;
    }
    for (std::size_t index = 0; index < keepers.size(); ++index) {
        endings[index](*keepers[index]);
        // Ending a routine does not free its frame within the call; that happens in the course of
        // the next frame.
        EXPECT_FALSE(ended[index]) << index;
        runFrames();
        EXPECT_TRUE(ended[index]) << index;
    }
}

TEST_F(RoutineTest, AwaitsEventsWorkersAndOtherRoutinesWhoseFailureEndsIt) {
    auto& runner = make<Runner>();
    Event<int> event;
    runner.start(runner.countAfter(raised(event)));
    runner.start(runner.countAfter(onWorker([] {})));
    runner.start(runner.countAfter(Runner::failLater()));

    expectError("inner trouble");
    runFrames(3);
    // Only the one that waited for the worker has counted. The event has not been raised, and the
    // failure ended both the inner routine and the one awaiting it.
    EXPECT_EQ(runner.count, 1);
    event(5);
    runFrames();
    EXPECT_EQ(runner.count, 2);
}

TEST_F(TweenTest, StepsTakeTheirStartValuesInTurnAndRealTimeIgnoresThePause) {
    Transform& transform = SceneObject::create("box").transform();
    std::string calls;
    Time::setScale(0);
    // The Tween made here is not kept, and the animation plays on without it.
    Tween(transform)
        .then(moveTo(transform, {2, 0, 0}, 1, Ease::Linear))
        .with(scaleTo(transform, Vec3::zero, 0.5f))
        .call([&] { calls += "between "; })
        .then(moveTo(transform, {2, 4, 0}, 1, Ease::InQuad))
        .onComplete([&] { calls += "end"; })
        .realTime();

    run(0.5s);
    // Halfway through the first step, x is 1 of 2, while the scaling beside it takes 0.5 s and is
    // done.
    EXPECT_TRUE(isNear(transform.position(), {1, 0, 0}));
    EXPECT_EQ(transform.localScale(), Vec3::zero);
    run(1s);
    // At 1.5 s the second step is half done, and InQuad gives 0.5 squared, a quarter of the way to
    // y = 4. That x stays at 2 shows that the step took its start when it began; from the origin x
    // would be 0.5.
    EXPECT_TRUE(isNear(transform.position(), {2, 1, 0}));
    run(1s);
    EXPECT_EQ(calls, "between end");
}

TEST_F(TweenTest, ShakesAndJumpsEndWhereTheyBeganAndPathsPassTheirPoints) {
    Transform& transform = SceneObject::create("box").transform();
    const Tween endless = Tween(transform)
                              .then(shakeRotation(transform, 0.5f, {8}))
                              .with(jumpLocallyTo(transform, Vec3::zero, 2, 1, 0.5f))
                              .loops(Tween::forever);
    // 1.25 s are two and a half loops of 0.5 s, so the jump is at the top of its height of 2 and
    // the shake is in full course.
    run(1.25s);
    EXPECT_NEAR(transform.position().y, 2, 1e-3f);
    EXPECT_GT(angle(transform.rotation(), Quat::identity), 1);
    // Completing a tween that loops forever still puts the target at the end of a loop, exactly
    // and not just nearly.
    endless.complete();
    EXPECT_EQ(transform.rotation(), Quat::identity);
    EXPECT_EQ(transform.position(), Vec3::zero);

    Tween(transform).then(moveAlong(transform, {{5, 5, 0}, {10, 0, 0}}, 1, Ease::Linear));
    // Both parts of the path are equally long, so half the time leads to the point between them.
    run(0.5s);
    EXPECT_TRUE(isNear(transform.position(), {5, 5, 0}, 0.01f));
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
    SceneObject& box = SceneObject::create("box");
    // The tween has no owner, so only the loss of the transform it moves can end it early. The box
    // goes at 0.5 s, before the 1 s move is done, and onComplete must then not be called.
    const Tween tween =
        Tween(nullptr).then(moveTo(box.transform(), Vec3::one, 1)).onComplete([] { ADD_FAILURE() << "completed"; });
    destroy(box, 0.5f);
    run(2s);
    EXPECT_FALSE(tween.isRunning());
}

}  // namespace
