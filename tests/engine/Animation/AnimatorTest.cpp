/*
 * Checks the animator on a small skeleton written as text, with clips whose poses can be told
 * apart by one number. Each test builds a graph on top of the shared clips, drives it with
 * `advance` or with whole frames, and reads the height of the hips, the yaw of the spine, or the
 * string of events that the `Performer` has collected. `advance` gives exact steps, and
 * `advance(0)` poses the bones without moving time. The tests run from fades, layers and events
 * through root motion and limb goals to the messages for faulty graphs.
 */
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Animation/LimbTarget.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Animation/Performer.h"

namespace engine {
namespace {

// The tests rely on these measures. The hips are at height 1, the left shoulder at (-0.2, 1.5, 0)
// and the head at 1.6. The upper arm's turn of 90 degrees about z lays the arm along -x, so with
// two bones of 0.3 the hand rests at (-0.8, 1.5, 0).
constexpr const char* character = R"(
Animator:
Performer:
children:
  Root:
    children:
      Hips:
        position: [0, 1, 0]
        children:
          Spine:
            position: [0, 0.2, 0]
            children:
              Neck: {position: [0, 0.3, 0], children: {Head: {position: [0, 0.1, 0], rotation: [0, 0, 90]}}}
              LeftUpperArm:
                position: [-0.2, 0.3, 0]
                rotation: [0, 0, 90]
                children: {LeftLowerArm: {position: [0, 0.3, 0], children: {LeftHand: {position: [0, 0.3, 0]}}}}
)";

// The first four hold the hips and the spine at a height or a yaw that tells which of them is playing.
constexpr const char* clips = R"(
type: AnimatorGraph
floats: {X: 0, Y: 0, Rate: 1}
ints: {Mode: -1}
bools: [Go, Busy]
triggers: [Act, Die]
clips:
  - {name: Idle, loop: true, length: 2, nodeTracks: [{node: Hips, position: [[0], [[0, 1, 0]]]}]}
  - {name: Low, loop: true, length: 1, nodeTracks: [{node: Hips, position: [[0], [[0, 0, 0]]]}]}
  - name: High
    loop: true
    length: 1
    nodeTracks: [{node: Hips, position: [[0], [[0, 3, 0]]]}, {node: Spine, rotation: [[0], [40]]}]
  - {name: Twist, nodeTracks: [{node: Spine, rotation: [[0, 1], [10, 70]]}]}
  - {name: Act, length: 1, events: [[0, Begin], [0.4, Say, a], [0.5, Count, 2], [1, End]]}
  - name: Stride
    loop: true
    nodeTracks: [{node: Root, position: [[0, 1], [[0, 0, 0], [0, 0, 2]]]}]
  - name: Bounce
    nodeTracks: [{node: Hips, restPosition: [0, 2, 0], position: [[0], [[0, 2.5, 0]]]}]
layers: [{states: [{name: Idle}]}]
)";

// Each test gets a new character. The graph is left to the test, which may replace it at any time
// with `use`.
class AnimatorTest : public EngineTest {
protected:
    // Must be registered before a graph is made, since `graph` names this file as the base of
    // each.
    AnimatorTest() { ContentFiles::provide("clips.yaml", clips); }

    // The text needs to give only what differs from the base. Without `layers`, as in `use("")`,
    // the base's single layer with `Idle` remains.
    static Shared<AnimatorGraph> graph(const std::string& yaml) {
        return assetFromText<AnimatorGraph>("base: clips.yaml\n" + yaml);
    }
    void use(const std::string& yaml) { animator->setGraph(graph(yaml)); }
    Transform& bone(const char* name) const { return *actor->transform().findDescendant(name); }
    float height() const { return bone("Hips").localPosition().y; }
    float yaw() const { return deltaAngle(0, bone("Spine").localEulerAngles().y); }
    // Empties the log as it reads, so each call tells what came since the last one.
    std::string heard() const { return std::exchange(performer->heard, {}); }

    // The order matters: the two members below are initialised from this one.
    Ref<SceneObject> actor = spawnFromText(character);
    Ref<Animator> animator = actor->getComponent<Animator>();
    Ref<Performer> performer = actor->getComponent<Performer>();
};

TEST_F(AnimatorTest, FadesBetweenStatesAndCanTurnBackWithoutAJump) {
    // `and` binds more tightly than `or`. With Go set, Mode 2 and X 0 the condition is (true and
    // false) or false, so the first step must not start a fade; Mode 0 makes it true.
    use(R"(layers: [{states: [{name: Idle}, {name: High}], transitions: [
          {from: Idle, to: High, when: Go and Mode != 2 or X >= 1, fade: 1},
          {from: High, to: Idle, when: not Go, fade: 1}]}])");
    animator->setInt("Mode", 2);
    animator->setBool("Go", true);
    animator->advance(0.5f);
    EXPECT_FALSE(animator->isInTransition());

    animator->setInt("Mode", 0);
    animator->advance(0.5f);
    // Half of a fade of 1 s lies midway between the clips: height (1 + 3) / 2 = 2 and yaw (0 + 40)
    // / 2 = 20. Until the fade ends, the state being left is still the current one.
    EXPECT_FLOAT_EQ(height(), 2);
    EXPECT_NEAR(yaw(), 20, 0.01f);
    EXPECT_TRUE(animator->currentState().is("Idle") && animator->nextState().is("High"));

    // The way back has to begin at the mixed pose, so a millisecond later the height is still
    // about 2 and not 3.
    animator->setBool("Go", false);
    animator->advance(0.001f);
    EXPECT_NEAR(height(), 2, 0.01f);
    run(1.1s);
    EXPECT_FLOAT_EQ(height(), 1);
    EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorTest, AnyStateTransitionsGoByPriorityAndOnlyTriggersRestart) {
    // The order of the list is the priority: with Go and Busy both set, `High` is chosen because
    // it is listed before `Low`. A transition without `from` can start in any state.
    use(R"(layers:
  - states: [{name: Idle}, {name: Low}, {name: High}, {name: Act}]
    transitions: [{to: Act, when: Act, fade: 0}, {to: High, when: Go, fade: 0}, {to: Low, when: Busy, fade: 0}]
  - {states: [{name: Free}, {name: Twist}], transitions: [{to: Twist, when: Act, fade: 0}]})");
    animator->setBool("Go", true);
    animator->setBool("Busy", true);
    run(0.5s);
    EXPECT_TRUE(animator->currentState().is("High"));
    // Go stays set for the whole half second. If it restarted `High` in each frame, the time would
    // remain near 0.
    EXPECT_NEAR(animator->currentState().normalizedTime, 0.5f, 0.02f);

    animator->setBool("Go", false);
    animator->setBool("Busy", false);
    // In the second round `Act` is already playing, and the trigger must start it again: one more
    // "[" and a time of 0.2. One trigger serves both layers, as the time of `Twist` shows.
    for (int repeat = 0; repeat < 2; ++repeat) {
        animator->setTrigger("Act");
        animator->advance(0.1f);
        animator->advance(0.1f);
        EXPECT_EQ(heard(), "[");
        EXPECT_FLOAT_EQ(animator->currentState(1).normalizedTime, 0.2f);
    }
}

TEST_F(AnimatorTest, BlendsAlongOneAndTwoParametersInStep) {
    // The motions are deliberately out of order along X: they have to be sorted by `at` before
    // neighbours can be mixed.
    use(R"(layers: [{states: [
      {name: Line, blend: X, motions: [{clip: High, at: 2}, {clip: Low, at: -1}, {clip: Idle, at: 0}]},
      {name: Plane, blend: [X, Y], motions: [{clip: Idle, at: [0, 0]}, {clip: Low, at: [1, 0]}, {clip: High, at: [0, 1]}]}]}])");
    // The clips stand at heights 0, 1 and 3. On the line, X = -0.25 gives a quarter of `Low` and
    // three quarters of `Idle`, so 0.75; values beyond the ends keep the outermost clip. On the
    // plane, (1, 1) is as near to `Low` as to `High`: (0 + 3) / 2 = 1.5.
    const std::tuple<const char*, Vec2, float> cases[] = {
        {"Line", {-5, 0}, 0}, {"Line", {-0.25f, 0}, 0.75f}, {"Line", {9, 0}, 3},     {"Plane", {0, 0}, 1},
        {"Plane", {0, 4}, 3}, {"Plane", {0.5f, 0}, 0.5f},   {"Plane", {1, 1}, 1.5f}, {"Line", {1, 0}, 2}};
    for (const auto& [state, point, expected] : cases) {
        animator->play(state);
        animator->setFloat("X", point.x);
        animator->setFloat("Y", point.y);
        animator->advance(0);
        EXPECT_NEAR(height(), expected, 1e-4f) << state << toText(point);
    }
    // Lengths are mixed like poses. The last case was X = 1 on the line, halfway between `Idle`
    // with 2 s and `High` with 1 s.
    EXPECT_FLOAT_EQ(animator->currentState().length, 1.5f);
}

TEST_F(AnimatorTest, LayersOverrideOrAddWithinTheirMasks) {
    use(R"(layers:
  - {states: [{name: Low}]}
  - {name: Upper, mask: Spine, states: [{name: High}, {name: Free}]}
  - {additive: true, weight: 0, states: [{name: Twist}]})");
    // `High` would lift the hips to 3, but its mask begins at the spine, so they stay at 0 while
    // the spine turns by 40.
    animator->advance(1);
    EXPECT_EQ(height(), 0);
    EXPECT_NEAR(yaw(), 40, 0.01f);

    animator->setLayerWeight(animator->layerIndex("Upper"), 0.5f);
    animator->setLayerWeight(2, 0.5f);
    animator->advance(0);
    // Half of `High` gives 20. `Twist` has gone from 10 to 70 meanwhile, even at weight 0, and an
    // additive layer adds the change since its start: half of 60 is 30.
    EXPECT_NEAR(yaw(), 20 + 30, 0.01f);

    // `Free` has no clip, so its layer leaves the spine to the others and the 30 of the additive
    // layer remain.
    animator->play("Upper.Free");
    animator->advance(0);
    EXPECT_NEAR(yaw(), 30, 0.01f);
}

TEST_F(AnimatorTest, EachEventFiresOnceForEachPassWhateverTheFrames) {
    // `Act` gives "[" at 0, "a" at 0.4, "**" at 0.5 and "]" at 1. Nine steps of 0.25 make 2.25
    // passes, so a third "[" ends the string; one step of 2.45 also reaches the third "a".
    // Backwards the order turns round, and 1.5 passes end with the event that lies exactly at 0.5.
    const std::tuple<const char*, float, int, const char*> cases[] = {
        {"", 1 / 60.0f, 200, "[a**]"},
        {"", 0.25f, 8, "[a**]"},
        {"", 50, 2, "[a**]"},
        {"speed: -2", 0.1f, 20, "]**a["},
        {"loop: true", 0.25f, 9, "[a**][a**]["},
        {"loop: true", 2.45f, 1, "[a**][a**][a"},
        {"loop: true, speed: -1", 0.25f, 6, "]**a[]**"},
    };
    for (const auto& [options, step, count, expected] : cases) {
        // The layer has weight 0 and moves no bone, yet its events must come.
        use(fmt::format("layers: [{{weight: 0, states: [{{name: Act, {}}}]}}]", options));
        animator->advance(0);
        for (int frame = 0; frame < count; ++frame) animator->advance(step);
        EXPECT_EQ(heard(), expected) << options << " by " << step;
    }
}

TEST_F(AnimatorTest, AWindowsEventsFireOnceThroughAHitPauseAndAgainWhenTheStateStartsOver) {
    // Melee blows open and close their damage windows on these events: a pause in the swing must not repeat them,
    // and a swing played again from its start must give each of them once more.
    use("layers: [{states: [{name: Act}, {name: Idle}]}]");
    animator->advance(0);
    // Stops between the events at 0.4 and 0.5.
    animator->advance(0.45f);
    EXPECT_EQ(heard(), "[a");
    animator->speed = 0;
    for (int frame = 0; frame < 30; ++frame) animator->advance(1 / 60.0f);
    EXPECT_EQ(heard(), "");
    animator->speed = 1;
    // From 0.45 to 0.75 only the event at 0.5 is passed; "a" must not come again after the pause.
    animator->advance(0.3f);
    EXPECT_EQ(heard(), "**");

    animator->play("Act", 0, 0);
    animator->advance(0);
    animator->advance(0.45f);
    // Cuts the second swing off at 0.45. Its remaining events are dropped, and the third swing,
    // with 80 frames or 1.33 s, gives the full set.
    animator->play("Act", 0, 0);
    for (int frame = 0; frame < 80; ++frame) animator->advance(1 / 60.0f);
    EXPECT_EQ(heard(), "[a[a**]");
}

TEST_F(AnimatorTest, EventsThatTheGameWaitsForSurviveAnEarlyExit) {
    // Leaving by time still gives each event. Leaving on a condition at 0.1 s drops those to come,
    // even though the fade of 0.5 s runs past 0.4, unless `finishEvents` is set.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"false", "after: 0.2", "[a**]"}, {"false", "when: Die", "["}, {"true", "when: Die", "[a**]"}};
    for (const auto& [finishes, exit, expected] : cases) {
        use(
            fmt::format("layers: [{{states: [{{name: Act, finishEvents: {}}}, {{name: Idle}}], "
                        "transitions: [{{from: Act, to: Idle, fade: 0.5, {}}}]}}]",
                        finishes, exit));
        run(0.1s);
        animator->setTrigger("Die");
        run(2s);
        // No transition uses up `Die` in the first case, so it is cleared before the next graph is
        // set.
        animator->resetTrigger("Die");
        EXPECT_EQ(heard(), expected) << finishes << exit;
    }
}

TEST_F(AnimatorTest, AnEventMaySwapTheGraphOrDestroyTheCharacter) {
    use("layers: [{states: [{name: Act}]}]");
    animator->setFloat("X", 3);
    // The graph is replaced from inside `advance`, while events of the old one are still due. They
    // must all arrive, and the value of X must pass over to the new graph.
    performer->onBegin = [&] { use("layers: [{states: [{name: High}]}]"); };
    animator->advance(1);
    runFrames();
    EXPECT_EQ(heard(), "[a**]");
    EXPECT_EQ(height(), 3);
    EXPECT_EQ(animator->getFloat("X"), 3);

    use("layers: [{states: [{name: Act}]}]");
    // Here the character goes in the middle of its own update. Afterwards `animator` and
    // `performer` refer to destroyed components as well, so the test must end without using them.
    performer->onBegin = [&] { destroyNow(actor); };
    runFrames(2);
    EXPECT_FALSE(actor);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnStateBehaviours) {
    use("layers: [{states: [{name: Idle, behaviours: [{type: StayCounter, label: idle}]}, {name: Low}]}]");
    runFrames(3);
    // The copy plays the same graph for the next three frames. If the two shared one counter, the
    // number would include those frames too.
    instantiate(actor);
    runFrames(3);
    animator->play("Low");
    runFrames();
    EXPECT_EQ(heard(), "idle5");
}

TEST_F(AnimatorTest, RewritesBonesButNotTheirScaleAndOnlyWhileEnabled) {
    use("layers: [{states: [{name: Bounce}]}]");
    runFrames();
    // The clip's height is scaled by the ratio of the rest heights: 2.5 × 1 / 2 = 1.25.
    EXPECT_FLOAT_EQ(height(), 1.25f) << "The clip was made for a skeleton twice as tall.";
    // Three changes from outside: a turn, which the next frame must undo although `Bounce` has no
    // track for the spine; a scale, which must stay; and a lost bone, which must be passed over.
    bone("Spine").rotate({0, 30, 0});
    bone("Head").setLocalScale({});
    destroyNow(bone("LeftLowerArm").object());
    // Copied while the spine is turned by 30. The copy must not take that turn for its rest pose.
    const Ref<SceneObject> copy = instantiate(actor);
    runFrames();
    EXPECT_NEAR(yaw(), 0, 0.01f);
    EXPECT_EQ(copy->transform().findDescendant("Spine")->localRotation(), Quat::identity);
    EXPECT_EQ(bone("Head").localScale(), Vec3::zero);

    // A disabled animator writes nothing, so this turn remains.
    animator->setEnabled(false);
    bone("Spine").rotate({0, 30, 0});
    runFrames();
    EXPECT_NEAR(yaw(), 30, 0.01f);
}

TEST_F(AnimatorTest, LeavesAloneWhatTakesThePlaceOfADestroyedBone) {
    use("layers: [{states: [{name: High}]}]");
    runFrames();
    // Five descendants go with the spine, which frees six places, fewer than the twelve newcomers
    // take. `High` turns the spine by 40, so a write to a reused place would show as a rotation.
    destroyNow(bone("Spine").object());
    runFrames();
    // The freed places go to the next transforms that are made.
    std::vector<Ref<Transform>> newcomers;
    for (int index = 0; index < 12; ++index) newcomers.push_back(SceneObject::create("Newcomer").transform());
    runFrames(2);
    EXPECT_FLOAT_EQ(height(), 3);
    for (const Ref<Transform>& newcomer : newcomers) EXPECT_EQ(newcomer->localRotation(), Quat::identity);
}

TEST_F(AnimatorTest, APropertySetterMayAdvanceAnotherAnimator) {
    animator->setGraph(assetFromText<AnimatorGraph>(R"(
type: AnimatorGraph
clips:
  - {name: Loud, loop: true, length: 1, tracks: [{component: Performer, property: loudness, keys: [[0, 5], [1, 5]]}]}
  - {name: Glowing, loop: true, length: 1, tracks: [{component: Performer, property: glow, keys: [[0, 2], [1, 2]]}]}
layers: [{name: Base, states: [{name: Loud}]}, {name: Over, states: [{name: Glowing}]}]
)"));
    const Ref<SceneObject> other = spawnFromText(character);
    const Ref<Animator> otherAnimator = other->getComponent<Animator>();
    otherAnimator->setGraph(graph("layers: [{states: [{name: High}]}]"));
    // Writing `loudness` advances the other animator in the middle of this one's frame. Both
    // properties here and the pose over there must come out right.
    performer->onLoudness = [&] { otherAnimator->advance(0.1f); };
    runFrames();
    EXPECT_EQ(performer->loudness(), 5);
    EXPECT_EQ(performer->glow, 2);
    EXPECT_FLOAT_EQ(other->transform().findDescendant("Hips")->localPosition().y, 3);
}

TEST_F(AnimatorTest, EachSkeletonGetsOnlyItsOwnPoseFromTheMixFramesApart) {
    use("layers: [{states: [{name: High}]}]");
    // This skeleton ends at the spine, and its clip moves only the hips. A yaw of 40 or a height
    // of 3 here would have come from the other character.
    const Ref<SceneObject> smaller = spawnFromText(R"(
Animator:
children: {Root: {children: {Hips: {position: [0, 1, 0], children: {Spine: {position: [0, 0.2, 0]}}}}}})");
    smaller->getComponent<Animator>()->setGraph(graph("layers: [{states: [{name: Low}]}]"));
    runFrames(2);

    const Transform& hips = *smaller->transform().findDescendant("Hips");
    const Transform& spine = *smaller->transform().findDescendant("Spine");
    EXPECT_FLOAT_EQ(height(), 3);
    EXPECT_NEAR(yaw(), 40, 0.01f);
    EXPECT_EQ(hips.localPosition(), Vec3::zero);
    EXPECT_EQ(spine.localPosition(), Vec3(0, 0.2f, 0));
    EXPECT_EQ(spine.localRotation(), Quat::identity);
}

TEST_F(AnimatorTest, CharactersOfOtherProportionsFitOneGraphEachInTheirOwnWay) {
    use("layers: [{states: [{name: Bounce}]}]");
    const Ref<SceneObject> twin = instantiate(actor);
    std::string tallerText = character;
    // The first match is the position of the hips, and the 9 is the length of the replaced text.
    tallerText.replace(tallerText.find("[0, 1, 0]"), 9, "[0, 4, 0]");
    const Ref<SceneObject> taller = spawnFromText(tallerText);
    // Three characters share one graph object, so the scale has to belong to each animator: 2.5 ×
    // 1 / 2 = 1.25 for two of them and 2.5 × 4 / 2 = 5 for this one.
    taller->getComponent<Animator>()->setGraph(animator->graph());
    runFrames();

    EXPECT_FLOAT_EQ(height(), 1.25f);
    EXPECT_FLOAT_EQ(twin->transform().findDescendant("Hips")->localPosition().y, 1.25f);
    EXPECT_FLOAT_EQ(taller->transform().findDescendant("Hips")->localPosition().y, 5) << "Its hips are twice as high.";
}

TEST_F(AnimatorTest, FollowsItsClockAndStartsAnewAfterDeactivation) {
    use("layers: [{states: [{name: Low, speedParameter: Rate}]}]");
    // Stops the game's time, while `run` goes by real time, so frames still pass.
    Time::setScale(0);
    run(0.5s);
    EXPECT_EQ(animator->currentState().normalizedTime, 0);
    animator->clock = Animator::Clock::Real;
    animator->speed = 2;
    animator->setFloat("Rate", 3);
    run(0.5s);
    // Speed 2 × Rate 3 × 0.5 s makes three passes of a clip of 1 s, and the time counts whole
    // passes instead of wrapping. One frame is worth 6 / 60 = 0.1, hence the tolerance.
    EXPECT_NEAR(animator->currentState().normalizedTime, 3, 0.11f);

    // Deactivation resets the parameters along with the state: Rate is back at the graph's default
    // of 1.
    actor->setActive(false);
    EXPECT_EQ(animator->currentState().normalizedTime, 0);
    EXPECT_EQ(animator->getFloat("Rate"), 1);

    // The last two arguments are the damping time and the time step. When they are equal, the
    // value covers 1 - 1/e = 0.632 of the way.
    animator->setFloat("X", 1, 0.1f, 0.1f);
    EXPECT_NEAR(animator->getFloat("X"), 0.632f, 0.001f);
    // Unknown names and layers are ignored when set and read as 0.
    animator->setFloat("Unknown", 1);
    animator->play("Unknown");
    animator->setLayerWeight(9, 1);
    EXPECT_EQ(animator->getFloat("Unknown") + animator->currentState(9).length, 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAComponentTakesOver) {
    use("rootBone: Root\nlayers: [{states: [{name: Stride}, {name: Low, velocity: [1, 0, 0], turn: 90}]}]");
    actor->transform().setEulerAngles({0, 90, 0});
    animator->applyRootMotion = true;
    animator->advance(0.75f);
    // `Stride` moves the root bone 2 m forward in each pass, so 0.75 + 1.75 = 2.5 passes make 5 m,
    // along x because the object is turned by 90. The second step runs over the loop's end more
    // than once. The bone stays at 0, as its motion has gone to the object.
    animator->advance(1.75f);
    EXPECT_TRUE(isNear(actor->transform().position(), {5, 0, 0}));
    EXPECT_EQ(bone("Root").localPosition(), Vec3::zero);

    animator->play("Low");
    animator->advance(1);
    // The velocity of 1 to the right uses the facing at the start of the step: at a yaw of 90,
    // right is -z. The turn then brings the yaw to 180.
    EXPECT_TRUE(isNear(actor->transform().position(), {5, 0, -1}));
    EXPECT_TRUE(isNear(actor->transform().forward(), Vec3::back));

    // From here on the component receives the motion and the object stays put. At a yaw of 180,
    // right is -x.
    const Odometer& odometer = actor->addComponent<Odometer>();
    animator->advance(1);
    EXPECT_TRUE(isNear(odometer.total, {-1, 0, 0}));
    EXPECT_TRUE(isNear(actor->transform().position(), {5, 0, -1}));
}

TEST_F(AnimatorTest, RootMotionGoesOnFromWhereAnEventTurnedOrMovedTheObject) {
    use("rootBone: Root\nlayers: [{states: [{name: Act}]}]");
    actor->addComponent<RootFollower>();
    // A blow that turns to its target as it starts.
    performer->onBegin = [&] {
        actor->transform().setPosition({1, 0, 0});
        actor->transform().setEulerAngles({0, 90, 0});
    };
    // The event at time 0 moves the object within this step. The rest of the step has to go on
    // from there instead of restoring the place and facing it began with.
    animator->advance(0.5f);
    EXPECT_EQ(heard(), "[a**");
    EXPECT_TRUE(isNear(actor->transform().position(), {1, 0, 0}));
    EXPECT_TRUE(isNear(actor->transform().forward(), Vec3::right));
}

TEST_F(AnimatorTest, TargetMatchingBringsTheHandToItsPlaceInTime) {
    use("layers: [{states: [{name: Twist}]}]");
    animator->applyRootMotion = true;
    // The window is given as parts of the clip, which lasts 1 s. After 0.15 s the object must not
    // have moved yet, and by 0.85 s the match must be over. The target is higher than the hand
    // could reach from the origin, so the whole object has to move.
    animator->matchTarget({.position = {2, 4, 1}, .part = BodyPart::LeftHand, .start = 0.2f, .end = 0.8f});
    run(0.15s);
    EXPECT_EQ(actor->transform().position(), Vec3::zero);
    ASSERT_TRUE(runUntil([&] { return !animator->isMatchingTarget(); }, 0.7s));
    EXPECT_TRUE(isNear(bone("LeftHand").position(), {2, 4, 1}));
}

TEST_F(AnimatorTest, IkReachesItsGoalWithTheElbowTowardsTheHint) {
    use("");
    const Vec3 shoulder{-0.2f, 1.5f, 0}, restHand{-0.8f, 1.5f, 0}, goal{-0.2f, 1.5f, 0.4f};
    // Full weight reaches the goal and half weight ends midway between it and the resting hand. A
    // target 9 m up is out of reach, so the arm stretches straight towards it, 0.6 from the
    // shoulder.
    const std::tuple<Vec3, float, Vec3> cases[] = {
        {goal, 1, goal}, {goal, 0.5f, (goal + restHand) / 2}, {{-0.2f, 9, 0}, 1, shoulder + Vec3::up * 0.6f}};
    for (const auto& [target, weight, expected] : cases) {
        performer->pose = [&](IkPass& pass) { pass.goal(IkGoal::LeftHand).reach(target, Quat::identity, weight); };
        runFrames();
        EXPECT_TRUE(isNear(bone("LeftHand").position(), expected));
    }

    performer->pose = [&](IkPass& pass) {
        pass.goal(IkGoal::LeftHand).reach(goal, Quat::euler(0, 90, 0));
        // The hint lies below, so the elbow bends downwards. Two bones of 0.3 over a distance of
        // 0.4 leave it √(0.09 - 0.04) = 0.2236 under the middle, at height 1.2764.
        pass.hint(IkHint::LeftElbow) = {{-0.2f, 0, 0}, 1};
    };
    runFrames();
    EXPECT_TRUE(isNear(bone("LeftLowerArm").position(), {-0.2f, 1.2764f, 0.2f}));
    // The goal's rotation is applied on top of the rest pose: at rest the hand's up points left,
    // and a turn of 90 about y brings that forward.
    EXPECT_TRUE(isNear(bone("LeftHand").up(), Vec3::forward));

    performer->pose = [](IkPass& pass) { pass.bodyPosition.y -= 0.5f; };
    // Two frames, to show that the lowering by 0.5 does not add up from frame to frame.
    runFrames(2);
    EXPECT_TRUE(isNear(bone("LeftHand").position(), restHand.withY(1)));
}

TEST_F(AnimatorTest, AHandGoalCanLayTheHandAlongADirection) {
    use("");
    // The left arm lies along -x at rest, turned 90 degrees about z; the goal lays the hand forward, back up.
    const Quat forwardDown = Quat::euler(30, 0, 0);
    performer->pose = [&](IkPass& pass) {
        pass.goal(IkGoal::LeftHand)
            .reach({-0.2f, 1.3f, 0.45f}, animator->handGoalRotation(IkGoal::LeftHand, forwardDown));
    };
    runFrames();
    const Quat restTurn = Quat::euler(0, 0, 90);
    // With the rest turn taken off, what remains is the turn since the rest pose, in which the
    // fingers pointed left and the back of the hand up.
    const Quat hand = bone("LeftHand").rotation() * restTurn.inverse();
    EXPECT_TRUE(isNear(hand * Vec3::left, forwardDown * Vec3::forward)) << "The fingers point along the direction.";
    EXPECT_TRUE(isNear(hand * Vec3::up, forwardDown * Vec3::up));
    // A foot needs no such conversion and gets the rotation back as it is.
    EXPECT_TRUE(animator->handGoalRotation(IkGoal::LeftFoot, forwardDown) == forwardDown);
}

TEST_F(AnimatorTest, ALimbTargetHoldsTheHandWithTheElbowTowardsItsHint) {
    use("");
    const Vec3 restHand{-0.8f, 1.5f, 0}, goal{-0.2f, 1.5f, 0.4f};
    const Ref<SceneObject> rail = SceneObject::create("Rail");
    const Ref<SceneObject> elbow = SceneObject::create("Elbow");
    rail->transform().setPosition(goal);
    elbow->transform().setPosition({-0.2f, 0, 0});
    // The fields are set before `onCreate` runs. The goal and the hint are those of the test
    // above, so the elbow must come to the same place.
    LimbTarget& grip = actor->addComponent<LimbTarget>([&](LimbTarget& limb) {
        limb.limb = IkGoal::LeftHand;
        limb.target = rail->transform();
        limb.hint = elbow->transform();
    });
    runFrames();
    EXPECT_TRUE(isNear(bone("LeftHand").position(), goal));
    EXPECT_TRUE(isNear(bone("LeftLowerArm").position(), {-0.2f, 1.2764f, 0.2f}));

    grip.weight = 0.5f;
    grip.hint = {};
    runFrames();
    EXPECT_TRUE(isNear(bone("LeftHand").position(), (goal + restHand) / 2));
    // The hand goes back to the clip's pose on the next frame, with nothing left of the hold.
    grip.setEnabled(false);
    runFrames();
    EXPECT_TRUE(isNear(bone("LeftHand").position(), restHand));
}

TEST_F(AnimatorTest, LookAtSharesTheTurnAndKeepsToItsLimit) {
    use("");
    // Target with weights, then the expected yaw of spine and head. (9, 1.6, 9) is at head height,
    // 45 degrees to the right; half weight gives 22.5. With a share of 0.4 the spine takes 18, and
    // the head still ends at 45 in all. The last target lies about 174 degrees to the left and is
    // cut to 90.
    const std::tuple<IkPass::LookAt, float, float> cases[] = {{{{9, 1.6f, 9}, 1}, 0, 45},
                                                              {{{9, 1.6f, 9}, 0.5f}, 0, 22.5f},
                                                              {{{9, 1.6f, 9}, 1, 0.4f}, 18, 45},
                                                              {{{-1, 1.6f, -9}, 1}, 0, -90}};
    for (const auto& [look, spine, head] : cases) {
        performer->pose = [&](IkPass& pass) { pass.lookAt = look; };
        runFrames();
        EXPECT_NEAR(yaw(), spine, 0.1f);
        EXPECT_TRUE(isNear(bone("Head").forward(), Quat::euler(0, head, 0) * Vec3::forward));
    }
}

TEST_F(AnimatorTest, AGraphCanReplaceClipsAndSaysWhereItIsWrong) {
    // The text gives no layers, so the base's `Idle` state plays, now with the clip that holds the
    // hips at 3.
    use("replace: {Idle: High}");
    runFrames();
    EXPECT_EQ(height(), 3);

    // Each text has one fault, and the message must name it. The last one is a blend whose motion
    // has no place along X.
    const std::pair<const char*, const char*> cases[] = {
        {"replace: {Idle: Nap}", "no clip \"Nap\""},
        {"layers: [{states: [{name: A, clip: Nap}]}]", "State \"A\": There is no clip \"Nap\""},
        {"layers: [{states: [{name: A}], transitions: [{to: B}]}]", "no state \"B\""},
        {"layers: [{states: [{name: A}], transitions: [{to: A, when: Go and Gone}]}]", "no parameter \"Gone\""},
        {"layers: [{states: [{name: A, blend: X, motions: [{clip: Low}]}]}]", "needs `at`"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            graph(yaml);
            // Reached only when the faulty graph loads without an error.
            ADD_FAILURE() << yaml;
        } catch (const Error& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
}  // namespace engine
