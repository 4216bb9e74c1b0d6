/*
 * Copies a small hierarchy with instantiate() and checks where the references, shared records and
 * authored calls of the copy lead, then checks callback lists and messages on the originals. The
 * fixture's probe has a child that carries inner, and both are copied with it, while outsider lies
 * elsewhere and stands for what a copy must go on pointing to. Calls leave their trace in the
 * heard list of the Probe they reach, so the text found there tells both the receiver and the
 * overload.
 */
#include "engine/Scene/AuthoredCall.h"
#include "engine/Scene/SharedByCopies.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Reflection/Specimens.h"

namespace engine {
namespace {

using namespace specimens;
using reflection::Value;
using Texts = List<std::string>;

class CopyAndCallTest : public EngineTest {
protected:
    // The overload is picked by the type of the constant: Value::of(0) binds "hear" to the one for
    // int, Value::of(Ref(child)) to the one for objects.
    static AuthoredCall entry(SceneNode& target, std::string_view name, Value constant) {
        const reflection::View argument = constant;
        const auto overloads = reflection::View::of(target).type().findMethods(name);
        return {target, reflection::chooseOverload(overloads, {&argument, 1}), {constant}};
    }

    // Members are initialised from top to bottom, and child needs probe as inner needs child, so
    // the order must stay.
    Probe& probe = make<Probe>();
    SceneObject& child = SceneObject::create("Child", probe.transform());
    Probe& inner = child.addComponent<Probe>();
    Probe& outsider = make<Probe>();
};

TEST_F(CopyAndCallTest, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    probe.SetHealth(40);
    // A unique_ptr and a raw pointer are not reflected as fields, so the copy keeps the null both
    // start with, even though raw points at the probe itself.
    probe.scratch = std::make_unique<int>();
    probe.raw = &probe;
    probe.victim = inner;
    inner.victim = outsider;
    probe.ends = {child.transform(), outsider.transform()};
    // The key is a reference too and has to be redirected like a value: the copy's map is looked
    // up by the copied child below.
    probe.scores[child] = {1, 2};
    probe.route.add({.name = "gate", .branches = {{.place = child.transform()}}});
    inner.setEnabled(false);
    child.setActive(false);
    child.setTag("Player");
    child.transform().setLocalPosition(Vec3::up);

    const Ref<Probe> copy = instantiate(Ref(probe), Vec3::right, Quat());
    SceneObject& copiedChild = copy->transform().child(0).object();
    const Ref<Probe> copiedInner = copiedChild.getComponent<Probe>();
    EXPECT_EQ(copy->Health(), 40);
    EXPECT_FALSE(copy->scratch || copy->raw);
    EXPECT_EQ(copy->victim, copiedInner);
    EXPECT_EQ(copiedInner->victim, outsider);
    EXPECT_EQ(copy->ends[0], copiedChild.transform());
    EXPECT_EQ(copy->ends[1], outsider.transform());
    EXPECT_EQ(copy->scores.at(copiedChild), (List<int>{1, 2}));
    EXPECT_EQ(copy->route[0].branches[0].place, copiedChild.transform());
    EXPECT_FALSE(copiedInner->enabled() || copiedChild.active());
    EXPECT_EQ(copiedChild.tag(), "Player");
    // The copy stands at right, (1, 0, 0), unrotated, and its child keeps the local offset up, (0,
    // 1, 0), which adds up to (1, 1, 0).
    EXPECT_EQ(copiedChild.transform().position(), Vec3(1, 1, 0));
    EXPECT_TRUE(copy->isActiveAndEnabled());
}

TEST_F(CopyAndCallTest, SharedRecordsAreCopiedOnceButAssetsAndServicesAreNot) {
    // One record is held by two components of the hierarchy and by itself. The copy must hold one
    // new record in all three places, and following next must not go round for ever.
    probe.start = inner.current = makeShared<Stop>(Stop{.place = child.transform()});
    probe.start->next = probe.start;
    probe.shape = makeShared<Square>();
    // The field is a Shared<Shape>, so an area of 3 * 3 = 9 in the copy shows that the Square
    // behind it was copied, with its own field.
    probe.shape.as<Square>()->edge = 3;
    probe.paint = makeShared<Paint>();
    probe.current = makeShared<Stop>();
    // An ordinary record would be copied like start. Registering its owner here is what lets the
    // copy share current with the original.
    keepSharedByCopies(probe.current.owner());

    const Ref<Probe> copy = instantiate(Ref(probe));
    const Transform& copiedChild = copy->transform().child(0);
    EXPECT_NE(copy->start, probe.start);
    EXPECT_EQ(copy->start, copiedChild.getComponent<Probe>()->current);
    EXPECT_EQ(copy->start->next, copy->start);
    EXPECT_EQ(copy->start->place, copiedChild);
    EXPECT_NE(copy->shape, probe.shape);
    EXPECT_EQ(copy->shape->area(), 9);
    EXPECT_EQ(copy->paint, probe.paint);
    EXPECT_EQ(copy->current, probe.current);
    // A record that holds itself through next would keep itself alive, so both loops are cut by
    // hand.
    probe.start->next = copy->start->next = nullptr;
}

TEST_F(CopyAndCallTest, AClassDerivedFromACallbackListIsCopiedAsOne) {
    const reflection::Type& type = reflection::typeOf<GuardedCalls>();
    EXPECT_EQ(type.kind, reflection::Kind::CallbackList);
    ASSERT_EQ(type.arguments.size(), 1u);
    EXPECT_EQ(type.arguments[0], &reflection::typeOf<int>());

    AuthoredCall passing = entry(outsider, "hear", Value::of(0));
    // With this set the argument of the call takes the place of the constant, so the outsider
    // hears 3 and not 0.
    passing.passesArguments = true;
    probe.onGuardedHit.setAuthored({passing});
    const Ref<Probe> copy = instantiate(Ref(probe));
    copy->onGuardedHit(3);
    EXPECT_EQ(outsider.heard, Texts{"int 3"});
}

TEST_F(CopyAndCallTest, AComponentWithoutATableIsReported) {
    // A class local to a function has no reflection table. The copy is still made, without this
    // component, and the error is reported instead of thrown.
    struct Local : Component {};
    child.addComponent<Local>();
    expectError("cannot be copied");
    EXPECT_FALSE(instantiate(Ref(child))->getComponent<Local>());
}

TEST_F(CopyAndCallTest, AuthoredCallsFollowTheCopy) {
    AuthoredCall passing = entry(outsider, "hear", Value::of(0));
    passing.passesArguments = true;
    // The three entries cover a target and a constant inside the hierarchy, a target outside it,
    // and a target that is the child object itself.
    probe.onHit.setAuthored(
        {entry(inner, "hear", Value::of(Ref(child))), passing, entry(child, "setActive", Value::of(false))});

    const Ref<Probe> copy = instantiate(Ref(probe));
    SceneObject& copiedChild = copy->transform().child(0).object();
    // The original is still called "Child", so hearing "Copied" proves that the constant argument
    // was redirected along with the target.
    copiedChild.setName("Copied");
    copy->onHit(7);
    EXPECT_EQ(copiedChild.getComponent<Probe>()->heard, Texts{"object Copied"});
    EXPECT_EQ(outsider.heard, Texts{"int 7"});
    EXPECT_FALSE(copiedChild.active());
    EXPECT_TRUE(child.active() && inner.heard.empty());
}

TEST_F(CopyAndCallTest, AListThatSharesTheEntriesOfAnotherCallsThemAll) {
    AuthoredCall passing = entry(outsider, "hear", Value::of(0));
    passing.passesArguments = true;
    probe.onHit.setAuthored({passing});
    int heardInCode = 0;
    probe.onHit.subscribe(&probe, [&heardInCode](int amount) { heardInCode += amount; });

    CallbackList<int> alias;
    alias.shareEntriesOf(probe.onHit);
    alias(4);
    EXPECT_EQ(outsider.heard, Texts{"int 4"});
    EXPECT_EQ(heardInCode, 4);
}

// Sharing has to join the two lists even while there is nothing to share yet. Each listener then
// hears both calls, 2 + 3 = 5, whichever list it subscribed to.
TEST_F(CopyAndCallTest, AListThatSharesAnotherBeforeItHasListenersHearsTheLaterOnesBothWays) {
    CallbackList<int> alias;
    alias.shareEntriesOf(probe.onHit);
    int heardByTheOriginal = 0;
    int heardByTheAlias = 0;
    probe.onHit.subscribe(&probe, [&heardByTheOriginal](int amount) { heardByTheOriginal += amount; });
    alias.subscribe(&probe, [&heardByTheAlias](int amount) { heardByTheAlias += amount; });
    alias(2);
    probe.onHit(3);
    EXPECT_EQ(heardByTheOriginal, 5);
    EXPECT_EQ(heardByTheAlias, 5);
}

TEST_F(CopyAndCallTest, AListGoesOnPastFailuresAndDestroyedTargets) {
    const auto* fail = reflection::typeOf<Probe>().findMethods("fail").front();
    // The first entry throws and the second has lost its target by the time of the call. The third
    // must still run, with its constant 2, as it does not pass on the 0.
    probe.onHit.setAuthored({{probe, fail}, entry(inner, "hear", Value::of(1)), entry(outsider, "hear", Value::of(2))});
    destroyNow(child);
    runFrames();
    expectError("on purpose");
    probe.onHit(0);
    EXPECT_EQ(outsider.heard, Texts{"int 2"});
}

// A disabled component still hears messages, while an inactive object does not. "whisper" is
// private and is reached all the same. No overload takes a Vec3, so "hear" falls back to the one
// without parameters, and a name that nothing answers to is ignored.
TEST_F(CopyAndCallTest, MessagesReachActiveObjectsWithTheFittingOverload) {
    probe.setEnabled(false);
    probe.sendMessage("whisper", true);
    probe.sendMessage("hear", Vec3::up);
    probe.sendMessage("nobodyHasThis");
    probe.broadcastMessage("hear", 2);
    child.setActive(false);
    probe.broadcastMessage("hear", child);
    EXPECT_EQ(probe.heard, (Texts{"loud", "nothing", "int 2", "object Child"}));
    EXPECT_EQ(inner.heard, Texts{"int 2"});
}

TEST_F(CopyAndCallTest, AMessageStartsARoutine) {
    probe.sendMessage("countFrames");
    runFrames(3);
    // frames goes up when the routine resumes after its co_await, so a routine that was made but
    // not run on would leave it at 0.
    EXPECT_GE(probe.frames, 2);
}

}  // namespace
}  // namespace engine
