/*
 * Exercises small event components one at a time and checks what they fire, in what order and how
 * often. Listeners write words into a Recorder, so a whole sequence of calls is checked by
 * comparing its heard list with the expected one. The components are driven by direct calls, by
 * messages sent to an object by name, or by letting engine time and frames run. Later expectations
 * in a test build on the words already heard, so its steps can't be reordered freely.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Input/InputFeed.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/EventSystem/animatorTriggerEnterExitEvent.h"
#include "framework/EventSystem/animatorTriggerEvent.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/EventSystem/eventObjectFoundOnRaycastSystem.h"
#include "framework/EventSystem/onEnableCheckSystem.h"
#include "framework/EventSystem/remoteAnimatorEventTriggerSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/EventSystem/simpleActionButton.h"
#include "framework/EventSystem/simpleEventSystem.h"
#include "framework/EventSystem/taskCounterSystem.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class SmallEventsTest : public EngineTest {
protected:
    // One recorder per test, made before the test body runs, so the heard list starts empty. Its
    // object also serves as the target for messages sent by name.
    Recorder& log = make<Recorder>();

    // Makes a callback list leave a trace in the log. The text is captured by value because the
    // listener runs long after this call has returned; the recorder is passed along as the
    // listener's owner.
    void noteOn(CallbackList<>& list, std::string text) {
        list.subscribe(&log, [this, text] { log.note(text); });
    }
};

// Each activateDevice call flips the state, whether called directly or through a message: on, then
// off. Setting the state to true gives the second "on", and callEventsForCurrentActivatedState
// repeats the current state's list without flipping it, which gives the third.
TEST_F(SmallEventsTest, ADeviceSwitchesBetweenItsTwoLists) {
    simpleEventSystem& device = make<simpleEventSystem>();
    noteOn(device.eventToCallOnActivate, "on");
    noteOn(device.eventToCallOnDisable, "off");
    device.activateDevice();
    device.object().sendMessage("activateDevice");
    device.setActivatedStateAndCallEvents(true);
    device.callEventsForCurrentActivatedState();
    EXPECT_EQ(log.heard, (List<std::string>{"on", "off", "on", "on"}));

    // With the on/off pair switched off, callEvent goes to the single regular list instead.
    device.useEventsOnActivateAndDisabled = false;
    noteOn(device.regularEventToCall, "regular");
    device.callEvent();
    EXPECT_EQ(log.heard.back(), "regular");
}

// The first call at 0 s would fire at 1 s, but the second at 0.6 s moves that to 1.6 s. Hence
// silence at 1.2 s and one word at 1.7 s. That word is "on", so the two calls together count as a
// single switch; two switches would have ended in "off".
TEST_F(SmallEventsTest, ASecondActivationDuringTheDelayRestartsIt) {
    simpleEventSystem& device = make<simpleEventSystem>();
    device.useDelayToEvent = true;
    device.delayToEvent = 1;
    noteOn(device.eventToCallOnActivate, "on");
    noteOn(device.eventToCallOnDisable, "off");
    device.activateDevice();
    run(0.6s);
    device.activateDevice();
    run(0.6s);
    EXPECT_TRUE(log.heard.empty());
    run(0.5s);
    EXPECT_EQ(log.heard, (List<std::string>{"on"}));
}

// The button delivers functionName as a message to objectToActive. The recorder's object answers
// to "ping" by noting that word, so no listener has to be subscribed.
TEST_F(SmallEventsTest, AButtonSendsItsMessage) {
    simpleActionButton& button = make<simpleActionButton>();
    button.functionName = "ping";
    button.objectToActive = log.object();
    button.activateDevice();
    EXPECT_EQ(log.heard, (List<std::string>{"ping"}));
}

TEST_F(SmallEventsTest, CountsTasksToCompletionOnce) {
    taskCounterSystem& counter = make<taskCounterSystem>();
    counter.numberOfTasks = 3;
    noteOn(counter.eventOnTaskCounterComplete, "done");
    noteOn(counter.eventOnUndoTaskComplete, "undone");
    // Taking away more than there is stops at zero rather than going negative.
    counter.decreaseMultipleTaskCounter(2);
    EXPECT_EQ(counter.currentTaskCounter, 0);
    // Five increases against three tasks: the counter stays at 3 and the completion event fires
    // only once.
    for (int task = 0; task < 5; ++task) counter.increaseTaskCounter();
    EXPECT_EQ(counter.currentTaskCounter, 3);
    // While checkIfUndoTaskComplete is off, a decrease leaves the finished state alone: no
    // "undone" is heard and taskComplete stays true.
    counter.decreaseTaskCounter();
    EXPECT_EQ(log.heard, (List<std::string>{"done"}));
    EXPECT_TRUE(counter.taskComplete);

    // With the check on, a decrease takes completion back and fires the undo event. That also
    // re-arms completion, so completeTaskCounter can fire "done" a second time.
    counter.checkIfUndoTaskComplete = true;
    counter.decreaseTaskCounter();
    EXPECT_FALSE(counter.taskComplete);
    counter.completeTaskCounter();
    EXPECT_EQ(log.heard, (List<std::string>{"done", "undone", "done"}));
}

// The number of tasks follows the list, here 2. A name counts once however often it is added, and
// a name outside the list, "Blue", counts for nothing. Removing "Red" twice likewise takes off
// only one, so the counter returns to 0 and both names are needed again for "done".
TEST_F(SmallEventsTest, CountsNamedTasksOnceEach) {
    taskCounterSystem& counter = make<taskCounterSystem>();
    counter.taskInfoList = {{"Red"}, {"Green"}};
    noteOn(counter.eventOnTaskCounterComplete, "done");
    counter.addTaskCompleteState("Red");
    counter.addTaskCompleteState("Red");
    counter.addTaskCompleteState("Blue");
    EXPECT_EQ(counter.numberOfTasks, 2);
    EXPECT_EQ(counter.currentTaskCounter, 1);
    counter.removeTaskCompleteState("Red");
    counter.removeTaskCompleteState("Red");
    EXPECT_EQ(counter.currentTaskCounter, 0);
    counter.addTaskCompleteState("Red");
    counter.addTaskCompleteState("Green");
    EXPECT_EQ(log.heard, (List<std::string>{"done"}));
}

TEST_F(SmallEventsTest, ACaptureReactsOnceForEachKindUnlessToldOtherwise) {
    eventObjectFoundOnCaptureSystem& found = make<eventObjectFoundOnCaptureSystem>();
    noteOn(found.eventToCallOnCapture, "captured");
    found.useEventToSendObject = true;
    found.eventToSendObject.subscribe(&log, [this](Ref<SceneObject> object) { log.noteObject(object); });
    found.callEventOnCapture();
    found.callEventOnCapture();
    // The null object is not passed on, and it doesn't use up the single report either: the real
    // object in the next call is still heard. The plain capture and the capture with an object are
    // limited separately, giving one word each.
    found.callEventOnCaptureWithGameObject(nullptr);
    found.callEventOnCaptureWithGameObject(log.object());
    found.callEventOnCaptureWithGameObject(log.object());
    EXPECT_EQ(log.heard, (List<std::string>{"captured", "Object"}));

    // The flag set by the earlier captures is cleared by hand along with allowing repeats. Both
    // following calls then fire: 1 + 2 = 3.
    found.callEventMultipleTimes = true;
    found.eventTriggered = false;
    found.callEventOnCapture();
    found.callEventOnCapture();
    EXPECT_EQ(log.count("captured"), 3);
}

TEST_F(SmallEventsTest, ARayReactsOnceToEachObjectUntilItLooksAway) {
    SceneObject& target = SceneObject::create("Target");
    target.transform().setPosition({0, 0, 5});
    target.addComponent<BoxCollider>();
    eventObjectFoundOnCaptureSystem& capture = target.addComponent<eventObjectFoundOnCaptureSystem>();
    // The target itself may fire without limit, so a single "seen" proves that the ray side holds
    // back repeats while it keeps hitting the same object.
    capture.callEventMultipleTimes = true;
    noteOn(capture.eventToCallOnCapture, "seen");
    remoteEventSystem& events = target.addComponent<remoteEventSystem>();
    events.eventInfoList.add({"Flash"});
    noteOn(events.eventInfoList[0].eventToActive, "flash");

    eventObjectFoundOnRaycastSystem& eye = make<eventObjectFoundOnRaycastSystem>();
    eye.rayDistanceToCheckObjectFound = 10;
    eye.layerToCheckObjectFound = LayerMask::all;
    eye.checkEventsOnRemoteEventSystem = true;
    eye.remoteEventToCall = "Flash";
    // Detection is running but has no transform to cast from yet, so nothing is found even though
    // the target is in range.
    eye.activateRaycastDetectionOnUpdate();
    run(0.2s);
    EXPECT_TRUE(log.heard.empty());

    eye.setRaycastTransform(eye.transform());
    run(0.2s);
    EXPECT_EQ(log.heard, (List<std::string>{"seen", "flash"}));
    // Looking away clears the current object. Without that, turning back would count as still
    // seeing the same one and no second "seen" would come.
    eye.transform().setForward(Vec3::right);
    run(0.1s);
    EXPECT_FALSE(eye.currentObjectDetected);
    eye.transform().setForward(Vec3::forward);
    run(0.1s);
    EXPECT_EQ(log.count("seen"), 2);
}

TEST_F(SmallEventsTest, AnimationStatesSendMessagesOrFireNamedEvents) {
    // The animator sits on the recorder's object because the state behaviours address their
    // messages and named events to the object of the animator they are given.
    Animator& animator = log.object().addComponent<Animator>();
    const StateInfo state;
    animatorTriggerEvent message;
    message.eventMessage = "note";
    message.eventMessageParameter = "stepped";
    message.onStateEnter(animator, state, 0);
    // Without the parameter the message goes out bare, so it has to name a function that takes
    // none.
    message.useMessageParameter = false;
    message.eventMessage = "ping";
    message.onStateEnter(animator, state, 0);

    remoteAnimatorEventTriggerSystem& events = log.object().addComponent<remoteAnimatorEventTriggerSystem>();
    events.eventInfoList.add({"Swing"});
    noteOn(events.eventInfoList[0].eventToActive, "swing");
    // The named event now replaces the message: eventMessage is still "ping", yet only "swing" is
    // added.
    message.useRemoteAnimatorTriggerEventSystem = true;
    message.RemoteAnimatorTriggerEventName = "Swing";
    message.onStateEnter(animator, state, 0);

    animatorTriggerEnterExitEvent both;
    both.enterEventMessage = both.exitEventMessage = "note";
    both.enterEventMessageParameter = "in";
    both.exitEventMessageParameter = "out";
    both.onStateEnter(animator, state, 0);
    both.onStateExit(animator, state, 0);
    EXPECT_EQ(log.heard, (List<std::string>{"stepped", "ping", "swing", "in", "out"}));
}

TEST_F(SmallEventsTest, FiresEachTimeItIsEnabled) {
    SceneObject& object = SceneObject::create("Checked");
    // The setup function runs before the component is first enabled. Creation therefore already
    // counts as one, followed by enabling the component and activating its object, which makes
    // three.
    onEnableCheckSystem& check = object.addComponent<onEnableCheckSystem>([&](onEnableCheckSystem& made) {
        made.checkEnabled = true;
        noteOn(made.eventOnEnabled, "enabled");
    });
    check.setEnabled(false);
    check.setEnabled(true);
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(log.count("enabled"), 3);
}

TEST_F(SmallEventsTest, FiresAsThePointerComesAndGoes) {
    // The listeners are bound in the content text to the Watcher's recorder, so this test reads
    // that one rather than the fixture's log.
    spawnFromText(R"(
objects:
  Watcher: {Recorder: }
  Screen:
    Canvas:
    children:
      Card: {Widget: {size: 200}, Picture: , UIMouseHoverEvent: {eventOnTriggerEnter: {Watcher.note: over},
                                                              eventOnTriggerExit: {Watcher.note: away}}}
)");
    const Recorder& watcher = *findObject("Watcher")->getComponent<Recorder>();
    // Starting off the card makes the later move onto it a real entry. The frames after each move
    // let the interface notice the new position before the next one.
    InputFeed::moveMouseTo({20, 20});
    runFrames(2);
    InputFeed::moveMouseTo({640, 360});
    runFrames(2);
    InputFeed::moveMouseTo({20, 20});
    runFrames(2);
    EXPECT_EQ(watcher.heard, (List<std::string>{"over", "away"}));
}

}  // namespace
}  // namespace Velmora
