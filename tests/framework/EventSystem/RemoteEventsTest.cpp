/*
 * Checks named events that are fired on an object from elsewhere, and the helpers that fire them.
 * A call goes through the object's list and takes the first enabled entry whose name matches
 * exactly. An entry may switch itself off after use, which lets the next one of the same name
 * answer. The helpers differ in how they reach their target: an activator is given one or uses the
 * main player, and a searcher looks around itself. What was fired is read in order from one shared
 * recorder.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/EventSystem/remoteAnimatorEventTriggerSystem.h"
#include "framework/EventSystem/remoteEventActivator.h"
#include "framework/EventSystem/remoteEventSearcher.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/GameManager/playerCharactersManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

class RemoteEventsTest : public EngineTest {
protected:
    // Names are repeated on purpose. The first Open works once and the second keeps working, while
    // the two Push entries have lists of different kinds.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Crate:
    remoteEventSystem:
      eventInfoList:
        - {Name: Open, eventToActive: {Log.note: first open}, disableEventAfterActivation: true}
        - {Name: Open, eventToActive: {Log.note: second open}}
        - {Name: Push, useRegularEvent: false, eventToActive: {Log.note: plain push},
           useAmountOnEvent: true, eventToActiveAmount: Log.noteAmount}
        - {Name: Push, useBoolOnEvent: true, eventToActiveBool: Log.noteBool}
        - {Name: Carry, disableEventAfterActivation: true, useGameObjectOnEvent: true,
           eventToActiveGameObject: Log.noteObject, useTransformOnEvent: true, eventToActiveTransform: Log.noteTransform}
)");
    Recorder& log = *findComponent<Recorder>();
    remoteEventSystem& crate = *findComponent<remoteEventSystem>();
};

TEST_F(RemoteEventsTest, FiresTheFirstEnabledEntryOfTheExactName) {
    // Wrong case, a trailing space and an unknown name must all miss without an error.
    for (const char* name : {"open", "Open ", "Missing"}) crate.callRemoteEvent(name);
    EXPECT_TRUE(log.heard.empty());
    crate.callRemoteEvent("Open");
    crate.callRemoteEvent("Open");
    crate.callRemoveEvent("Open");
    EXPECT_EQ(log.heard, (List<std::string>{"first open", "second open", "second open"}));
    EXPECT_EQ(crate.currentEventInfo()->Name, "Open");

    // Switching on by name reaches the first entry again, so it answers before the second.
    crate.setEnabledEventState("Open");
    crate.callRemoteEvent("Open");
    EXPECT_EQ(log.heard.back(), "first open");
}

TEST_F(RemoteEventsTest, EachKindOfFireInvokesOnlyItsOwnList) {
    crate.callRemoteEventWithAmount("Push", 3);
    // This Push entry has its regular event switched off, so a plain call finds it but adds
    // nothing to the log.
    crate.callRemoteEvent("Push");
    // The first entry of the name ends the search even where it has no list of that kind.
    crate.callRemoteEventWithBool("Push", true);
    EXPECT_EQ(log.heard, (List<std::string>{"amount 3"}));

    // Carry has no amount list, so nothing is heard, yet the entry counts as used and switches
    // itself off. That is why the next call is silent too and the entry has to be enabled again.
    crate.callRemoteEventWithAmount("Carry", 1);
    crate.callRemoteEventWithGameObject("Carry", log.object());
    EXPECT_EQ(log.heard.count(), 1);
    crate.setEnabledEventState("Carry");
    crate.callRemoteEventWithTransform("Carry", log.transform());
    // The entry also has a list for game objects. Had that been invoked as well, it would have
    // left its own note in the log.
    EXPECT_EQ(log.heard.back(), "at Log");
}

TEST_F(RemoteEventsTest, ASwitchedOffSystemFiresNothingButStillTakesStateChanges) {
    crate.remoteEventsEnabled = false;
    crate.callRemoteEvent("Open");
    // A state change works while firing is switched off. Afterwards the first Open is skipped and
    // the second answers.
    crate.setDisabledEventState("Open");
    crate.remoteEventsEnabled = true;
    crate.callRemoteEvent("Open");
    EXPECT_EQ(log.heard, (List<std::string>{"second open"}));
    crate.setEnabledOrDisabledEventState(true, "Open");
    crate.callRemoteEvent("Open");
    EXPECT_EQ(log.heard.back(), "first open");
}

TEST_F(RemoteEventsTest, FiresItsStartListAtTheEndOfTheFirstFrame) {
    crate.remoteEventsOnStartList = {"Open", "Nothing", "Open"};
    remoteEventSystem& copy = *instantiate(Ref(crate));
    // Set on the copy before its first frame, when the start list is fired. Open appears twice and
    // its first entry works once, so both entries answer in turn, and the unknown name is passed
    // over.
    copy.activateRemoteEventsOnStart = true;
    runFrames(1);
    EXPECT_EQ(log.heard, (List<std::string>{"first open", "second open"}));
}

TEST_F(RemoteEventsTest, AnActivatorFiresOnItsTargetOrTheMainPlayer) {
    remoteEventActivator& activator = make<remoteEventActivator>();
    activator.remoteEventToCall = "Push";
    activator.useAmount = true;
    activator.amountValue = 2;
    activator.callRemoteEvent(crate.object());
    EXPECT_EQ(log.heard, (List<std::string>{"amount 2"}));

    activator.assignObjectManually = true;
    // Manual assignment is on but no object was given, so this warns and fires nothing.
    activator.callEvent();
    EXPECT_EQ(timesLogged("WARNING: no object has been assigned manually on remote event activator"), 1);

    activator.searchPlayerOnSceneIfNotAssigned = true;
    make<playerCharactersManager>().playerList.add({.Name = "Player 1", .playerControllerGameObject = crate.object()});
    activator.useRemoveEventInfoList = true;
    // Each entry then calls its own event name. The first entry is a plain call, and the second
    // passes the recorder's object, which is noted by its name.
    activator.useSameRemoteEvenToCall = false;
    activator.removeEventInfoList = {{"a", "Open"}, {"b", "Carry", false, 0, false, false, true, log.object()}};
    activator.callEvent();
    EXPECT_EQ(activator.objectToAssign, crate.object());
    EXPECT_EQ(log.heard, (List<std::string>{"amount 2", "first open", "Log"}));
}

TEST_F(RemoteEventsTest, ASearcherFiresOnWhatItFindsAndSparesWhomItIsTold) {
    // Added before the copies are made, so they have a collider too and the search by radius can
    // find them.
    crate.object().addComponent<SphereCollider>();
    remoteEventSystem& friendly = *instantiate(Ref(crate));
    friendly.object().setTag("friend");
    friendly.transform().setPosition({1, 0, 0});
    remoteEventSystem& far = *instantiate(Ref(crate));
    // The search starts at the origin with a radius of 5. The crate at 0 and the friend at 1 lie
    // within it, while this one at 20 does not.
    far.transform().setPosition({20, 0, 0});

    remoteEventSearcher& searcher = make<remoteEventSearcher>();
    remoteEventSearcher::remoteEventSearcherInfo blast;
    blast.Name = "Blast";
    blast.remoteEventToCall = "Open";
    blast.ignoreCharacters = true;
    blast.tagsToIgnore = {"friend"};
    blast.radiusToSearch = 5;
    blast.radiusLayer = LayerMask::all;
    // The copy keeps the name Blast and differs only in the event to call. A plain Push is silent
    // on these crates, so the log shows the Open alone, and the index ends at the second entry.
    remoteEventSearcher::remoteEventSearcherInfo unused = blast;
    unused.remoteEventToCall = "Push";
    searcher.remoteEventSearcherInfoList = {unused, blast};
    runFrames(1);

    searcher.activateRemoteEventSearcher("Blast");
    EXPECT_EQ(log.heard, (List<std::string>{"first open"}));
    EXPECT_EQ(searcher.currentRemoteEventSearcherInfoIndex, 1);
    EXPECT_EQ(searcher.mainTransformCenter, Ref(searcher.transform()));

    searcher.activateRemoteEventSearcher("Unknown");
    EXPECT_EQ(log.heard.count(), 1);
}

TEST_F(RemoteEventsTest, AnAnimatedObjectKeepsItsOwnNamedEvents) {
    remoteAnimatorEventTriggerSystem& animated = make<remoteAnimatorEventTriggerSystem>();
    // The recorder is still the target of the copied events, so the log can be read as before.
    animated.eventInfoList = crate.eventInfoList;
    animated.showDebugPrint = true;
    animated.callRemoteEvent("Open");
    animated.callRemoteEvent("Open");
    // Disabling by name reaches the first entry of the name, which is off already.
    animated.setDisabledEventState("Open");
    animated.callRemoteEvent("Open");
    EXPECT_EQ(log.heard, (List<std::string>{"first open", "second open", "second open"}));
    // With debug printing on, the three calls leave one message each, whichever entry answered.
    EXPECT_EQ(timesLogged("Open"), 3);
}

}  // namespace
}  // namespace Velmora
