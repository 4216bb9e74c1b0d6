/*
 * Plays small scripts against the workbench scene and the specimen components, and compares how
 * they end. `outcomeOf` starts the engine afresh, writes a script that loads the scene and spawns
 * a Watch, appends the steps under test and plays it. Since it returns the failure's text or
 * "passed", tests can assert on success and on the wording of an error alike.
 */
#include "tools/Playtest/Run.h"

#include "engine/Content/ContentFiles.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ProjectContext.h"
#include "engine/Storage/Files.h"
#include "tests/Support/EngineTest.h"
#include "tests/tools/Playtest/Specimens.h"

namespace playtest {
namespace {

using namespace engine;

class RunTest : public EngineTest {
protected:
    /// Answers why the steps fail, or "passed". The first of them is on line 4.
    std::string outcomeOf(const std::string& steps) {
        restart();
        ProjectContext::createWith([](Container& container) { container.bind<specimens::Purse>(); });
        ContentFiles::provide("watch.yaml", "Stopwatch: {laps: [3, 4]}");
        Files::write(dataFolder() / "script.yaml",
                     "steps:\n- scene: common/scenes/workbench.yaml\n- {spawn: watch.yaml, name: Watch}\n" + steps);
        // Reading the script is inside the try as well, so a step that is refused before anything
        // plays is reported like one that fails while playing.
        try {
            const Script script(dataFolder() / "script.yaml");
            playtest::Run(script, {}).play();
        } catch (const Error& failure) {
            return failure.what();
        }
        return "passed";
    }
};

// The counts add up across steps: two rounds of Space and A make 4 presses, and the Purse holds 1
// coin from the Shopper's Construct plus 5 from the call. Complaining logs an error, which both
// the fixture and the script have to allow.
TEST_F(RunTest, PlaysStepsThatHold) {
    expectError("The spring is broken");
    EXPECT_EQ(outcomeOf(R"(
- until: Stopwatch.elapsed >= 1
- expect: [Watch.elapsed < 1.1, Watch.laps.count == 2, Watch.laps contains 4, Watch.twice(4) == 8]
- set: {Watch.laps.0: 9, Watch.position: [1, 2, 3]}
- expect: ["Watch.laps == [9, 4]", Watch.position.y == 2]
- {repeat: 2, steps: [press: Space, pad: A]}
- expect: Watch.presses == 4
- pause: true
- expect: Watch.pauses == 1
- pause: false
- expect: Watch.pauses == 0
- tap: Switch
- expect: Caption.text contains Dark
- allowError: spring
- call: Watch.complain
- expectLog: is broken
- spawn: {Shopper: }
- call: {Purse.add: 5}
- expect: [Purse.coins == 6, Purse.largestCoin == 50]
- destroy: Watch
- expect: not exists(Watch)
)"),
              "passed");
}

// The condition is tested before a round, not within it: presses go 0, 2, 4, passing 3 in
// mid-round. The second loop plays no round, as 4 already holds. In the nested one, the inner loop
// goes from 4 to 7 and the pad makes 8; next the inner loop is skipped and the pad makes 9, which
// ends the outer loop. In the last, the remembered count is met at once.
TEST_F(RunTest, LeavesARepeatBeforeTheRoundInWhichItsConditionHolds) {
    EXPECT_EQ(outcomeOf(R"(
- {repeat: 5, until: Watch.presses >= 3, steps: [press: Space, pad: A]}
- expect: Watch.presses == 4
- {repeat: 3, until: Watch.presses >= 4, steps: [press: Space]}
- expect: Watch.presses == 4
- repeat: 3
  until: Watch.presses >= 9
  steps:
  - {repeat: 4, until: Watch.presses >= 7, steps: [press: Space]}
  - pad: A
- expect: Watch.presses == 9
- {repeat: 2, steps: [remember: {count: Watch.presses}, {repeat: 9, until: Watch.presses >= $count, steps: [pad: A]}]}
- expect: Watch.presses == 9
)"),
              "passed");
}

// The offset [-6, 8, 0] has length 10, hence the expected direction [-0.6, 0.8, 0]. The Swivel
// lags behind the mouse, so the aim has to settle as well as turn far enough.
TEST_F(RunTest, AimsWhateverTheSensitivity) {
    for (const float sensitivity : {0.5f, 4.0f, 20.0f})
        EXPECT_EQ(outcomeOf(fmt::format(R"(
- destroy: Camera
- spawn: {{tag: MainCamera, Camera: , Swivel: {{sensitivity: {}}}}}
- aim: [-6, 8, 0]
- expect: Swivel.transform.forward == [-0.6, 0.8, 0] +- 0.02
)",
                                        sensitivity)),
                  "passed")
            << sensitivity;
}

TEST_F(RunTest, TellsWhatIsSolidBetweenACameraAndItsTarget) {
    EXPECT_EQ(outcomeOf(R"steps(
- expect: ["clear(Camera, Lamp)", "blocker(Camera, Lamp) == nothing"]
- {spawn: {BoxCollider: {trigger: true}}, at: [0, 1, -2]}
- {spawn: {BoxCollider: {size: [0.5, 0.5, 0.5]}}, at: [0, 1, -5.3]}
- expect: "clear(Camera, Lamp)"
- {spawn: {BoxCollider: }, at: [0, 1, -2], name: Wall}
- expect: ["not clear(Camera, Lamp)", "blocker(Camera, Lamp) == Wall", "clear(Lamp, [0, 1, 2])"]
- destroy: Wall
- {spawn: {BoxCollider: {size: [0.08, 0.08, 0.08]}}, at: [0.1, 1.05, -4.9], name: Speck}
- expect: "blocker(Camera, Lamp) == Speck"
- destroy: Speck
- spawn: {BoxCollider: {center: [0, 1, 0], size: [1, 2, 1]}, children: {Head: {position: [0, 1.8, 0]}}}
  at: [0, 0, 3]
  name: Figure
- expect: ["clear(Camera, Figure/Head)", "clear(Camera, Figure)"]
- {spawn: {BoxCollider: }, at: [0, 1.5, 1], name: Wall}
- expect: "blocker(Camera, Figure/Head) == Wall"
)steps"),
              "passed");
}

// The Watch that `outcomeOf` spawns gives the distance 0 at first. Once it is gone, Near at 2 wins
// over Hidden at 1, which is inactive. From Near to Far is 3 across and 2 along, so sqrt(13),
// about 3.6055.
TEST_F(RunTest, MeasuresToTheNearestOfAKind) {
    EXPECT_EQ(outcomeOf(R"(
- {spawn: watch.yaml, at: [3, 0, 4], name: Far}
- {spawn: watch.yaml, at: [0, 0, 2], name: Near}
- {spawn: watch.yaml, at: [0, 0, 1], name: Hidden}
- set: {Hidden.active: false}
- expect: ["nearest(Stopwatch, [0, 0, 0]) == 0 +- 0.001", "nearest(Stopwatch, Far) == 0"]
- destroy: Watch
- frames: 1
- expect: ["nearest(Stopwatch, [0, 0, 0]) == 2", "nearest(Near, Far) == 3.6055 +- 0.001"]
- destroy: [Near, Far]
- frames: 1
- expect: "nearest(Stopwatch, [0, 0, 0]) > 1000"
)"),
              "passed");
}

TEST_F(RunTest, AStepThatFailsIsNamedWithItsLine) {
    expectError("The spring is broken");
    const std::pair<std::string, std::string> cases[] = {
        {"expect: Watch.laps.0 > 3", "Watch.laps.0 is 3"},
        {"expect: not shown(Lamp)", "expected not shown(Lamp)"},
        {"expect: Watch.position == [0, 1, 0]", "but Watch.position is"},
        {"expect: Watch.lapse == 1", "lapse"},
        {"expect: Watch.elapsed", "has to be compared"},
        {"{expect: Watch.elapsed < 1, for: 2}", "but Watch.elapsed is 1"},
        {"{until: Watch.elapsed > 3, within: 2}", "(at 2.02 s)"},
        {"{until: exists(Ghost), within: 0.1}", "exists(Ghost)"},
        {"{expectLog: never, within: 0.1}", "no line of the log"},
        {"{expectFile: script.yaml, lines: [expectFile, workbench]}", "out of order"},
        {"call: Watch.complain", "an error was logged: The spring"},
        {"tap: Lid", "is not active"},
        {"{repeat: 1, steps: [set: {Lid.active: true}, tap: Switch]}", "meets Panel/Lid instead"},
        {"{repeat: 2, until: Watch.lapse, steps: [press: Space]}", "lapse"},
        {"lift: 2", "not down"},
        {"scene: Nowhere", "no scene"},
        {"wiat: 1", "did you mean `wait`"},
        {"{wait: 1, within: 2}", "no option `within`"},
    };
    for (const auto& [step, reason] : cases) {
        const std::string outcome = outcomeOf("- " + step);
        EXPECT_TRUE(outcome.find("script.yaml:4: ") != outcome.npos && outcome.find(reason) != outcome.npos)
            << step << "\n"
            << outcome;
    }
}

}  // namespace
}  // namespace playtest
