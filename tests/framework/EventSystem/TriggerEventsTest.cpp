/*
 * Checks the components that run lists of events: a trigger zone that reacts to contacts or direct
 * activation, a list of delayed events and a random pick from a list. The trigger tests share a
 * small stage, in which a tagged hero and an untagged stranger are moved through the zone and a
 * recorder notes what gets called. The list tests build their entries in code, with each listener
 * noting its own delay so that order shows in the log. Tests adjust the component's fields first
 * and then cause the contact or activation, since the fields decide which path is taken.
 */
#include "engine/Content/Content.h"
#include "framework/EventSystem/eventInfoSystem.h"
#include "framework/EventSystem/eventTriggerSystem.h"
#include "framework/EventSystem/randomEventSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using Type = eventTriggerSystem::triggerType;

class TriggerEventsTest : public EngineTest {
protected:
    // The stage must stay the first member: members are initialised in order of declaration, and
    // the references below are looked up in the scene it spawns. The zone reaches 1 unit either
    // side of the origin, so both spheres start well clear of it.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Zone:
    position: [0, 0, 0]
    BoxCollider: {trigger: true, size: [2, 2, 2]}
    eventTriggerSystem:
      useTagToTrigger: true
      tagNeededToTrigger: Player
      dontUseDelay: true
      useSameObjectToCall: true
      sameObjectToCall: Log
      eventList: [{functionNameList: [ping]}]
      enterEventList: [{useEventFunction: true, eventFunction: {Log.note: entered}}]
      exitEventList: [{useEventFunction: true, eventFunction: {Log.note: left}}]
  Hero: {tag: Player, position: [10, 0, 0], SphereCollider: {radius: 0.5}}
  Stranger: {position: [-10, 0, 0], SphereCollider: {radius: 0.5}}
)");
    Recorder& log = *findComponent<Recorder>();
    eventTriggerSystem& zone = *findComponent<eventTriggerSystem>();
    Transform& hero = findObject("Hero")->transform();

    // Positions are set directly, so frames must pass before physics reports the contact that
    // begins or ends there.
    void walk(Transform& who, Vec3 to) {
        who.setPosition(to);
        runFrames(2);
    }
    // Ends at x = 10 for whoever walks, the hero's starting place, so the hero can repeat it from
    // the same state.
    void enterAndLeave(Transform& who) {
        walk(who, Vec3::zero);
        walk(who, {10, 0, 0});
    }
};

TEST_F(TriggerEventsTest, FiresOnceForTheRightTagUntilReArmed) {
    enterAndLeave(findObject("Stranger")->transform());
    EXPECT_TRUE(log.heard.empty());
    enterAndLeave(hero);
    // The second visit adds nothing: the zone fires once and then waits to be reset.
    enterAndLeave(hero);
    EXPECT_EQ(log.heard, (List<std::string>{"ping"}));
    EXPECT_EQ(zone.getLastObjectDetected(), Ref(hero.object()));

    zone.resetEventTriggered();
    enterAndLeave(hero);
    EXPECT_EQ(log.count("ping"), 2);

    // One crossing now adds two pings instead of one, taking the count from 2 to 4.
    zone.callFunctionEveryTimeTriggered = true;
    zone.justCallOnTrigger = true;
    enterAndLeave(hero);
    EXPECT_EQ(log.count("ping"), 4);
}

TEST_F(TriggerEventsTest, ChoosesTheListByTheKindOfContact) {
    // Arriving must stay silent; the ordinary list is called on leaving instead.
    zone.triggerEventType = Type::exit;
    walk(hero, Vec3::zero);
    EXPECT_TRUE(log.heard.empty());
    walk(hero, {10, 0, 0});
    EXPECT_EQ(log.heard, (List<std::string>{"ping"}));

    zone.triggerEventType = Type::both;
    zone.callFunctionEveryTimeTriggered = true;
    log.heard.clear();
    // Direct activation runs the ordinary list, while the contacts that follow use the enter and
    // exit lists. This is why "ping" appears just once, ahead of "entered" and "left".
    zone.activateEvent();
    enterAndLeave(hero);
    EXPECT_EQ(log.heard, (List<std::string>{"ping", "entered", "left"}));
}

TEST_F(TriggerEventsTest, AButtonTriggerIgnoresContactsButNotActivation) {
    zone.triggeredByButton = true;
    enterAndLeave(hero);
    EXPECT_TRUE(log.heard.empty());
    // The button setting blocks contacts only. Of these three direct calls two get through, as the
    // zone is still limited in how often it fires.
    zone.activateEvent();
    zone.activateEvent();
    zone.activateEventAtOnce();
    EXPECT_EQ(log.count("ping"), 2);
    zone.stopAllEventsAndDisableTriggerSystem();
    // Contacts are allowed again here, so the unchanged count shows the effect of the stop and not
    // of the button setting.
    zone.triggeredByButton = false;
    enterAndLeave(hero);
    EXPECT_EQ(log.count("ping"), 2);
}

TEST_F(TriggerEventsTest, CallsEntriesAfterTheirDelaysAddedUp) {
    zone.dontUseDelay = false;
    // Each entry must use its own target here. With the shared target left on, the null object of
    // the second entry would be replaced by the Log.
    zone.useSameObjectToCall = false;
    // Each delay counts from the entry before it: the first is due at 1 s, the second at 1 + 0.5 =
    // 1.5 s. The checks at 0.9, 1.1 and 1.6 s fall on either side of these. The entry without a
    // target logs one warning and the run still finishes.
    zone.eventList = {{"first", log.object(), {"ping"}, 1}, {"second", nullptr, {"ping"}, 0.5f}};
    zone.activateEvent();
    run(0.9s);
    EXPECT_TRUE(zone.coroutineActive);
    EXPECT_TRUE(log.heard.empty());
    run(0.2s);
    EXPECT_EQ(log.count("ping"), 1);
    run(0.5s);
    EXPECT_FALSE(zone.coroutineActive);
    EXPECT_EQ(timesLogged("WARNING: no object to call has been configure on the event trigger system Zone, check it "
                          "is correctly assigned"),
              1);
}

TEST_F(TriggerEventsTest, HandsTheDetectedObjectOnAndFiresItsRemoteEvents) {
    SceneObject& heroObject = hero.object();
    remoteEventSystem& events = heroObject.addComponent<remoteEventSystem>();
    events.eventInfoList.add({});
    events.eventInfoList[0].Name = "Greet";
    events.eventInfoList[0].eventToActive.subscribe(&log, [&] { log.note("greeted"); });
    // The hero's components manager refers to the same remote event system that holds "Greet".
    heroObject.addComponent<playerComponentsManager>().mainRemoteEventSystem = events;

    eventTriggerSystem::eventInfo entry;
    entry.sendObjectDetected = true;
    entry.sendObjectDetectedFunction = "noteObject";
    entry.useRemoteEvent = true;
    // The name is listed twice on purpose: a duplicate fires again. The expected log also fixes
    // the order within an entry: the detected object, then remote events, then functions.
    entry.remoteEventNameList = {"Greet", "Greet"};
    entry.functionNameList = {"ping"};
    zone.eventList = {entry};
    walk(hero, Vec3::zero);
    EXPECT_EQ(log.heard, (List<std::string>{"Hero", "greeted", "greeted", "ping"}));
}

TEST_F(TriggerEventsTest, BroadcastsToTheTargetAndItsChildren) {
    SceneObject& child = SceneObject::create("Child", log.transform());
    Recorder& below = child.addComponent<Recorder>();
    // The entry still lists "ping" among its functions from the stage text, yet the Log hears it
    // only once. Broadcasting thus takes the place of the plain function calls.
    zone.eventList[0].useBroadcastMessage = true;
    zone.eventList[0].broadcastMessageStringList = {"ping"};
    zone.activateEvent();
    EXPECT_EQ(log.heard, (List<std::string>{"ping"}));
    EXPECT_EQ(below.heard, (List<std::string>{"ping"}));

    // callThisObject counts only while useSameObjectToCall is on; once that is off, the object
    // passed in comes back unchanged.
    zone.callThisObject = true;
    EXPECT_EQ(zone.getObjectToCall(log.object()), Ref(zone.object()));
    zone.useSameObjectToCall = false;
    EXPECT_EQ(zone.getObjectToCall(log.object()), Ref(log.object()));
}

TEST_F(TriggerEventsTest, KeepsTheListenersThatCodeAddedToAnEntry) {
    // Takes the delayed path, where listeners added in code must survive until the entry is run.
    // The missing "ping" shows that the event function replaces the function names.
    zone.dontUseDelay = false;
    zone.eventList[0].useEventFunction = true;
    zone.eventList[0].eventFunction.subscribe(&log, [this] { log.note("heard in code"); });
    zone.activateEvent();
    runFrames(2);
    EXPECT_EQ(log.heard, (List<std::string>{"heard in code"}));
}

TEST_F(TriggerEventsTest, AddsAnEntryForATag) {
    // Switched off first so that the last check proves setSimpleFunctionByTag turns it on. The
    // list is cleared so that the new entry is at index 0.
    zone.useTagToTrigger = false;
    zone.eventList.clear();
    zone.setSimpleFunctionByTag("noteObject", log.object(), "Player");
    zone.useSameObjectToCall = false;
    zone.eventList[0].sendGameObject = true;
    zone.eventList[0].objectToSend = hero.object();
    walk(hero, Vec3::zero);
    EXPECT_EQ(log.heard, (List<std::string>{"Hero"}));
    EXPECT_TRUE(zone.useTagToTrigger);
}

class EventListTest : public EngineTest {
protected:
    Recorder& log = make<Recorder>();
    eventInfoSystem& list = make<eventInfoSystem>();

    // Each entry notes its own delay when it fires, so the log tells which entry ran and in which
    // order.
    void give(std::initializer_list<float> delays) {
        for (const float delay : delays) {
            list.eventInfoList.add({delay});
            list.eventInfoList.back().eventToUse.subscribe(&log, [this, delay] { log.noteAmount(delay); });
        }
    }
};

TEST_F(EventListTest, MeasuresDelaysFromTheStartAndNeverOnTheFrameOfActivation) {
    // The delays are out of order on purpose. All count from the activation, so 0.5 fires before 1
    // although it is listed after it, and the entry with delay 0 waits for the next frame.
    give({0, 1, 0.5f});
    list.activateActionEventInfoList();
    EXPECT_TRUE(log.heard.empty());
    EXPECT_TRUE(list.eventInProcess);
    runFrames(1);
    EXPECT_EQ(log.heard, (List<std::string>{"amount 0"}));
    run(1.1s);
    EXPECT_EQ(log.heard, (List<std::string>{"amount 0", "amount 0.5", "amount 1"}));
    EXPECT_FALSE(list.eventInProcess);
}

TEST_F(EventListTest, AddsDelaysUpWhenAccumulating) {
    // Added up, the entries are due at 1, 2 and 3 s: two have fired by 2.1 s and the third by 3.1
    // s. Counted from the start, all three would fire at 1 s.
    give({1, 1, 1});
    list.useAccumulativeDelay = true;
    list.activateActionEventInfoList();
    run(2.1s);
    EXPECT_EQ(log.heard.count(), 2);
    run(1s);
    EXPECT_EQ(log.heard.count(), 3);
}

// With nothing to wait for, the process flag must not stay set, or the list would look busy for
// good.
TEST_F(EventListTest, AnEmptyListIsDoneAtOnce) {
    list.activateActionEventInfoList();
    runFrames(1);
    EXPECT_FALSE(list.eventInProcess);
}

TEST_F(EventListTest, StopsAndRunsAtOnceWithoutDelays) {
    give({0.5f});
    list.activateActionEventInfoList();
    list.stopCheckActionEventInfoList();
    run(1s);
    EXPECT_TRUE(log.heard.empty());
    // With delays off the entry fires inside the activating call, with no frame run in between,
    // despite its 0.5 s.
    list.useDelayEnabled = false;
    list.mainRemoteEventSystem = log.object().addComponent<remoteEventSystem>();
    list.activateActionEventInfoList();
    EXPECT_EQ(log.heard.count(), 1);
}

TEST_F(EventListTest, ARandomEntryFiresWithinItsChance) {
    randomEventSystem& dice = make<randomEventSystem>();
    dice.randomEventInfoList.add({"Rare", true, false, true, 30});
    int fired = 0;
    dice.randomEventInfoList[0].eventToActive.subscribe(&dice, [&] { ++fired; });
    for (int draw = 0; draw < 1000; ++draw) dice.callRandomEvent();
    // The list has one entry, so the count depends on its chance alone. For about 310 hits in 1000
    // draws the standard deviation is near 15, so a margin of 60 is some four deviations and
    // rarely fails by luck.
    EXPECT_NEAR(fired, 310, 60);

    // Without the chance each draw would fire, so the second call is silent only because the entry
    // disabled itself after the first.
    dice.randomEventInfoList[0].useProbabilityToActivateEvent = false;
    dice.randomEventInfoList[0].disableEventAfterActivation = true;
    fired = 0;
    dice.callRandomEvent();
    dice.callRandomEvent();
    EXPECT_EQ(fired, 1);
    dice.useSameIndexValue = true;
    // Index 4 lies beyond the single entry. The test asks only that the call returns.
    dice.sameIndexValueToUse = 4;
    dice.callRandomEvent();
}

}  // namespace
}  // namespace Velmora
