/*
 * Checks that links copy a value from one component's member to another's as frames run,
 * converting it to the type of the target. A link finds each end by an object path, a component
 * type and a member name, all given as text. The fixture builds a rig whose links cover floats,
 * ints, bools, strings, properties and a nested field. The other tests spawn smaller linkers for
 * ends that do not resolve, values that do not convert, a changed parent and a custom starting
 * point. Each sets the source, runs frames and reads the target.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectHealthController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ParameterLinkerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/Object/LinkProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

// The links address these parameters by name as if they were members of the Animator. Their kind
// decides the conversion: Speed takes a float, Gear an int and Lit a bool.
constexpr const char* graph = R"(
type: AnimatorGraph
floats: {Speed: 0}
ints: {Gear: 0}
bools: [Lit]
triggers: [Jump]
clips: [{name: Still, loop: true}]
layers: [{states: [{name: Still}]}]
)";

class ParameterLinkerTest : public EngineTest {
protected:
    ParameterLinkerTest() {
        // Must come before the spawn, whose text names this file as the Animator's graph.
        ContentFiles::provide("graph.yaml", graph);
        // The paths start at the linker's own object, so "../Body" goes up to Rig and down to its
        // sibling. Level and Caption are reached through their getters and setters, text and whole
        // as plain fields, and dial.needle through the nested record.
        spawnFromText(R"(
objects:
  Rig:
    children:
      Body: {ObjectHealthController: , Readout: , Animator: {graph: graph.yaml}}
      Linker:
        ParameterLinkerController:
          Links:
            - {name: speed, SourceObjectPath: ../Body, SourceComponentType: ObjectHealthController, SourceParameterName: Health,
               TargetObjectPath: ../Body, TargetComponentType: Animator, TargetParameterName: Speed}
            - {name: lit, SourceObjectPath: ../Body, SourceComponentType: ObjectHealthController, SourceParameterName: Health,
               TargetObjectPath: ../Body, TargetComponentType: Animator, TargetParameterName: Lit}
            - {name: text, SourceObjectPath: ../Body, SourceComponentType: Readout, SourceParameterName: Level,
               TargetObjectPath: ../Body, TargetComponentType: Readout, TargetParameterName: text}
            - {name: caption, SourceObjectPath: ../Body, SourceComponentType: Readout, SourceParameterName: Level,
               TargetObjectPath: ../Body, TargetComponentType: Readout, TargetParameterName: Caption}
            - {name: gear, SourceObjectPath: ../Body, SourceComponentType: Readout, SourceParameterName: Level,
               TargetObjectPath: ../Body, TargetComponentType: Animator, TargetParameterName: Gear}
            - {name: nested, SourceObjectPath: ../Body, SourceComponentType: Readout, SourceParameterName: dial.needle,
               TargetObjectPath: ../Body, TargetComponentType: Readout, TargetParameterName: whole}
)");
        body = findObject("Body");
        health = body->getComponent<ObjectHealthController>();
        readout = body->getComponent<Readout>();
        animator = body->getComponent<Animator>();
    }

    Ref<SceneObject> body;
    Ref<ObjectHealthController> health;
    Ref<Readout> readout;
    Ref<Animator> animator;
};

TEST_F(ParameterLinkerTest, ValuesAreCopiedEveryFrameAndConvertedToTheTarget) {
    health->SetHealth(40);
    readout->SetLevel(3.14159f);
    readout->dial.needle = 2.5f;
    runFrames(1);
    EXPECT_EQ(animator->getFloat("Speed"), 40);
    // A number becomes true when it is not zero: 40 sets Lit, and the 0 further down clears it.
    EXPECT_TRUE(animator->getBool("Lit"));
    // Text gets two decimals, for the field and the property alike.
    EXPECT_EQ(readout->text, "3.14");
    EXPECT_EQ(readout->Caption(), "3.14");
    EXPECT_EQ(animator->getInt("Gear"), 3);
    // A half rounds to the even neighbour, so 2.5 becomes 2. The second round has 3.5 becoming 4,
    // which rules out cutting off the fraction.
    EXPECT_EQ(readout->whole, 2);

    health->SetHealth(0);
    readout->SetLevel(2.5f);
    readout->dial.needle = 3.5f;
    runFrames(1);
    EXPECT_EQ(animator->getFloat("Speed"), 0);
    EXPECT_FALSE(animator->getBool("Lit"));
    EXPECT_EQ(animator->getInt("Gear"), 2);
    EXPECT_EQ(readout->whole, 4);
}

TEST_F(ParameterLinkerTest, APathThroughNothingOrToNothingCopiesNothing) {
    // Three links lead nowhere: one passes through the null reference dial.next, one names an
    // absent source object and one an absent target member. The fourth is complete and comes last,
    // so it works only if the others are passed over without stopping the run.
    const Ref<SceneObject> linker = spawnFromText(R"(
children:
  Meter: {Readout: }
ParameterLinkerController:
  Links:
    - {SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: dial.next.whole,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: lit}
    - {SourceObjectPath: Nowhere, SourceComponentType: Readout, SourceParameterName: whole,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: lit}
    - {SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: whole,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: missing}
    - {SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: whole,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: lit}
)");
    const Ref<Readout> meter = linker->transform().find("Meter")->getComponent<Readout>();
    meter->whole = 7;
    runFrames(2);
    EXPECT_TRUE(meter->lit);
}

TEST_F(ParameterLinkerTest, AValueThatDoesNotConvertFailsAndHoldsTheLaterLinksBack) {
    const Ref<SceneObject> linker = spawnFromText(R"(
children: {Meter: {Readout: {text: plenty}}}
ParameterLinkerController:
  Links:
    - {name: bad, SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: text,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: Level}
    - {SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: whole,
       TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: lit}
)");
    const Ref<Readout> meter = linker->transform().find("Meter")->getComponent<Readout>();
    meter->whole = 1;
    // The error names the link, which is how a broken one can be found among many. It is announced
    // before the frames that raise it.
    expectError("link \"bad\"");
    runFrames(2);
    // The second link is valid and its source is 1, but the failure before it ends the pass for
    // that frame.
    EXPECT_FALSE(meter->lit);
    // The failed link is tried again in later frames, so text that reads as a number is enough to
    // get both links going.
    meter->text = "12.5";
    runFrames(1);
    EXPECT_EQ(meter->Level(), 12.5f);
    EXPECT_TRUE(meter->lit);
}

TEST_F(ParameterLinkerTest, LinksAreResolvedAgainUnderANewParent) {
    // Both parents have a child called Meter, so the same path "../Meter" means a different object
    // after the move.
    spawnFromText(R"(
objects:
  Old: {children: {Meter: {Readout: {whole: 1}}, Mover: {ParameterLinkerController: {Links: [
    {SourceObjectPath: ../Meter, SourceComponentType: Readout, SourceParameterName: whole,
     TargetObjectPath: ../Meter, TargetComponentType: Readout, TargetParameterName: text}]}}}}
  New: {children: {Meter: {Readout: {whole: 2}}}}
)");
    runFrames(1);
    const Ref<Readout> oldMeter = findObject("Old/Meter")->getComponent<Readout>();
    const Ref<Readout> newMeter = findObject("New/Meter")->getComponent<Readout>();
    EXPECT_EQ(oldMeter->text, "1");
    // The new parent makes the linker look up its paths again; otherwise it would go on using the
    // old Meter.
    findObject("Mover")->transform().setParent(findObject("New")->transform());
    runFrames(1);
    EXPECT_EQ(newMeter->text, "2");
    // Changes the old source to show that the old pair is no longer linked: its text stays "1".
    oldMeter->whole = 5;
    runFrames(1);
    EXPECT_EQ(oldMeter->text, "1");
}

TEST_F(ParameterLinkerTest, ACustomEntryPointStartsAtTheHeldComponent) {
    // The linker reads the member "pointer" of Holder's Readout and starts its paths at the
    // transform held there. "Meter" is therefore looked for under Far, although the linker itself
    // has no such child. Both ends must ask for the custom entry point, as each has its own
    // setting.
    spawnFromText(R"(
objects:
  Far: {children: {Meter: {Readout: {whole: 9}}}}
  Holder: {Readout: {pointer: Far:Transform}}
  Linker:
    ParameterLinkerController:
      CustomEntryComponent: Holder:Readout
      CustomEntryParameter: pointer
      Links:
        - {SourceObjectPath: Meter, SourceComponentType: Readout, SourceParameterName: whole, SourceEntryPoint: CustomEntryPoint,
           TargetObjectPath: Meter, TargetComponentType: Readout, TargetParameterName: Level, TargetEntryPoint: CustomEntryPoint}
)");
    runFrames(1);
    // The int 9 arrives through the float property's setter.
    EXPECT_EQ(findObject("Far/Meter")->getComponent<Readout>()->Level(), 9);
}

}  // namespace
