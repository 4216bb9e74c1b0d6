/*
 * Drives the health, hazard, state, timer and object switching components through events authored
 * in text. In most tests an event is wired to the probe's Receive with a fixed number, so the
 * probe's list records which events ran and in what order. The health tests share a helper that
 * also logs the values passed to the change events. The hazard test instead lets physics report
 * the contacts and measures the health lost over time. Several tests clear the list or run a frame
 * first, so that setup does not count in the result.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Physics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/CollisionHealthController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectActiveController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectDestroyController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectHealthController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectSpawnController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectStateController.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectTimerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/fundamentals/Core/Fundamentals/Extensions/EventProbes.h"

using namespace engine;
using namespace Fundamentals;

namespace {

class ObjectControllersTest : public EngineTest {
protected:
    /// Its events write 1 for increased, 2 for decreased, 3 for death and 4 for resurrection into the probe; a change
    /// writes the old and the new value, and the health that it still reads.
    static Ref<ObjectHealthController> health() {
        const Ref<SceneObject> made = spawnFromText(R"(
ObjectHealthController:
  OnHealthIncreased: {Receive: 1}
  OnHealthDecreased: {Receive: 2}
  OnDeath: {Receive: 3}
  OnResurrect: {Receive: 4}
EventProbe:
)");
        const Ref<ObjectHealthController> health = made->getComponent<ObjectHealthController>();
        const Ref<EventProbe> probe = made->getComponent<EventProbe>();
        // The handler reads the health back during the event, so the third number shows whether
        // the new value has been stored yet.
        health->OnHealthChanged.subscribe(probe.get(), [health, probe](float from, float to) {
            probe->received.add(int(from));
            probe->received.add(int(to));
            probe->received.add(int(health->Health()));
        });
        health->OnMaxHealthChanged.subscribe(probe.get(), [probe](float from, float to) {
            // Changes of the maximum are logged as negative numbers, to tell them from changes of
            // the health in the same list.
            probe->received.add(-int(from));
            probe->received.add(-int(to));
        });
        return health;
    }
    static const List<int>& raised(const Ref<ObjectHealthController>& health) {
        return health->getComponent<EventProbe>()->received;
    }
};

TEST_F(ObjectControllersTest, HealthIsClampedAndAnnouncedBeforeItIsStored) {
    // Going to 150 is clamped to 100, which is no change, so nothing is raised. Going from 100 to
    // -5 is clamped to 0: the change logs 100, 0 and the still unchanged 100, then death (3) comes
    // before decreased (2). Likewise resurrection (4) comes before increased (1).
    const struct {
        float from;
        float to;
        List<int> events;
        float stored;
    } cases[] = {
        {100, 150, {}, 100},
        {100, -5, {100, 0, 100, 3, 2}, 0},
        {0, 10, {0, 10, 0, 4, 1}, 10},
        {40, 60, {40, 60, 40, 1}, 60},
    };
    for (const auto& step : cases) {
        const Ref<ObjectHealthController> controller = health();
        controller->SetHealth(step.from);
        // Drops what bringing the health to its starting value has raised.
        controller->getComponent<EventProbe>()->received.clear();
        controller->SetHealth(step.to);
        EXPECT_EQ(raised(controller), step.events) << step.from << " to " << step.to;
        EXPECT_EQ(controller->Health(), step.stored);
    }
}

TEST_F(ObjectControllersTest, ALowerMaximumPullsTheHealthDownWithIt) {
    const Ref<ObjectHealthController> controller = health();
    controller->SetHealth(80);
    controller->getComponent<EventProbe>()->received.clear();
    controller->SetMaxHealth(50);
    // The maximum is announced first, as -100 and -50. Only then does the health follow from 80 to
    // 50, still reading 80 during its event, and the decrease (2) comes last.
    EXPECT_EQ(raised(controller), (List<int>{-100, -50, 80, 50, 80, 2}));
    EXPECT_FLOAT_EQ(controller->NormalizedHealth(), 1);
    // A negative maximum becomes 0 and takes the health with it. The normalized health is then
    // defined as 0 instead of dividing 0 by 0.
    controller->SetMaxHealth(-3);
    EXPECT_EQ(controller->MaxHealth(), 0);
    EXPECT_EQ(controller->Health(), 0);
    EXPECT_EQ(controller->NormalizedHealth(), 0);
    controller->SetMaxHealth(10);
    controller->SetFullHealth();
    EXPECT_EQ(controller->Health(), 10);
}

TEST_F(ObjectControllersTest, AHazardDrainsWhatStaysInItAtTheTimeScale) {
    // The trigger's events are bound by method name: entering adds a collision to the hazard and
    // leaving removes it. The box reaches 2 units to each side, so both bodies spawned below start
    // inside it.
    spawnFromText(R"(
BoxCollider: {trigger: true, size: 4}
ObjectTriggerPhysics: {OnCollisionEnterEvent: AddCollision, OnCollisionExitEvent: RemoveCollision}
CollisionHealthController: {HealthDelta: -1}
)");
    const Ref<ObjectHealthController> victim =
        spawnFromText("{ObjectHealthController: , children: {Body: {SphereCollider: }}}")
            ->getComponent<ObjectHealthController>();
    spawnFromText("{position: [1, 0, 0], SphereCollider: }");  // Has no health.
    // Lets the contacts be reported before the starting health is read.
    runFrames(1);
    Time::setScale(0.5f);
    const float before = victim->Health();
    run(1s);
    // 25 steps of half a game step each.
    EXPECT_NEAR(before - victim->Health(), 0.5f * 25, 0.6f);

    // Far outside the box. The next two frames give the exit time to arrive, so the health read
    // after them must stay as it is.
    victim->transform().setPosition({20, 0, 0});
    runFrames(2);
    const float outside = victim->Health();
    run(0.5s);
    EXPECT_EQ(victim->Health(), outside);
}

TEST_F(ObjectControllersTest, AOneOffChangeFindsTheHealthAboveTheCollider) {
    CollisionHealthController& hazard = make<CollisionHealthController>([](auto& made) { made.HealthDelta = -30; });
    const Ref<ObjectHealthController> victim =
        spawnFromText("{ObjectHealthController: , children: {Body: {SphereCollider: }}}")
            ->getComponent<ObjectHealthController>();
    const Shared<CollisionData> touch = makeShared<CollisionData>();
    touch->OtherCollider = findObject("Body")->getComponent<Collider>();
    // Called directly, without physics. Each call applies the full delta, even for the same
    // contact: two times -30 leaves 40 of 100. The health sits on the parent of the collider's
    // object.
    hazard.SetHealth(touch);
    hazard.SetHealth(touch);
    EXPECT_EQ(victim->Health(), 40);
    // This collider has no health on or above it, so the call changes nothing.
    touch->OtherCollider = spawnFromText("{SphereCollider: }")->getComponent<Collider>();
    hazard.SetHealth(touch);
    EXPECT_EQ(victim->Health(), 40);
}

TEST_F(ObjectControllersTest, StatesWrapAroundAndAnnounceEveryChange) {
    const Ref<SceneObject> made = spawnFromText(R"(
ObjectStateController:
  OnBeforeStateChange: {Receive: 0}
  States: [{name: Red, OnSelect: {Receive: 1}}, {name: Amber, OnSelect: {Receive: 2}}, {name: Green, OnSelect: {Receive: 3}}]
EventProbe:
)");
    ObjectStateController& states = *made->getComponent<ObjectStateController>();
    const List<int>& raised = made->getComponent<EventProbe>()->received;
    // Starts at Red, index 0, and wraps back to Green, index 2.
    states.SelectPrevious();
    EXPECT_EQ(states.StateName(), "Green");
    states.SelectNext();
    EXPECT_EQ(states.StateIndex(), 0);
    // An index out of range is clamped, not wrapped: 7 gives 2, where wrapping over three states
    // would give 1.
    states.SetStateIndex(7);
    EXPECT_EQ(states.StateIndex(), 2);
    states.SetStateIndex(2);
    states.SetStateName("Amber");
    states.SetStateName("Blue");
    // Each change logs 0 before the number of the new state: Green, Red, Green, Amber. Selecting
    // index 2 again and the unknown name Blue log nothing.
    EXPECT_EQ(raised, (List<int>{0, 3, 0, 1, 0, 3, 0, 2}));

    ObjectStateController& empty = make<ObjectStateController>();
    // Without states there is nothing to wrap or clamp to; the index stays 0 and the name is
    // empty.
    empty.SelectNext();
    empty.SetStateIndex(1);
    EXPECT_EQ(empty.StateIndex(), 0);
    EXPECT_EQ(empty.StateName(), "");
}

TEST_F(ObjectControllersTest, ATimerRunsItsSectionsOnceAndRewinds) {
    const Ref<SceneObject> made = spawnFromText(R"(
ObjectTimerController:
  PlayOnAwake: true
  OnReset: {Receive: 9}
  Sequence: [{Time: 0, OnTimeElapsed: {Receive: 1}}, {Time: 2, OnTimeElapsed: {Receive: 2}}, {Time: 0, OnTimeElapsed: {Receive: 3}}]
EventProbe:
)");
    ObjectTimerController& timer = *made->getComponent<ObjectTimerController>();
    const List<int>& raised = made->getComponent<EventProbe>()->received;
    // The first section has no wait, so it has already run by the time the object is spawned, and
    // the timer is waiting in the second.
    EXPECT_EQ(raised, (List<int>{1}));
    EXPECT_EQ(timer.CurrentSection(), 1);
    run(1s);
    EXPECT_NEAR(timer.NormalizedTime(), 0.5f, 0.02f);
    // Starting a running timer does nothing. A restart would log another 1 and lose the second
    // already passed.
    timer.StartTimer();
    run(0.98s);
    EXPECT_EQ(raised, (List<int>{1}));
    // These frames carry the timer past 2 seconds. The third section has no wait and follows at
    // once, then the finished timer rewinds itself and raises its reset event (9).
    runFrames(2);
    EXPECT_EQ(raised, (List<int>{1, 2, 3, 9}));
    EXPECT_EQ(timer.Timer(), 0);
    EXPECT_EQ(timer.CurrentSection(), 0);

    // Idle again, it starts anew; a reset midway stops it.
    timer.StartTimer();
    run(0.5s);
    timer.ResetTimer();
    run(2s);
    // The second start logs 1 and the manual reset 9. No 2 follows in the next 2 seconds, since
    // the reset also stopped the timer.
    EXPECT_EQ(raised, (List<int>{1, 2, 3, 9, 1, 9}));
}

TEST_F(ObjectControllersTest, EventsCanSwitchDestroyAndSpawnObjects) {
    const Ref<SceneObject> made = spawnFromText(R"(
ObjectActiveController:
ObjectDestroyController:
ObjectSpawnController:
children: {A: , B: {children: {C: }}}
)");
    const Ref<SceneObject> pattern = SceneObject::createTemplate("Crate");
    pattern->transform().setPosition({0, 1, 0});
    made->transform().setPosition({5, 0, 0});
    made->getComponent<ObjectSpawnController>()->Instantiate(pattern);
    runFrames(1);
    // The template's position counts as local to the spawner: {5, 0, 0} plus {0, 1, 0}.
    EXPECT_TRUE(isNear(made->transform().find("Crate")->position(), {5, 1, 0}));

    made->getComponent<ObjectDestroyController>()->Destroy(findObject("C"));
    runFrames(1);
    EXPECT_EQ(findObject("C"), nullptr);
    // Takes A, B and the spawned Crate together.
    made->getComponent<ObjectDestroyController>()->DestroyChildren();
    runFrames(1);
    EXPECT_EQ(made->transform().childCount(), 0);

    ObjectActiveController& switcher = *made->getComponent<ObjectActiveController>();
    switcher.SetActive(false);
    EXPECT_FALSE(switcher.Active());
    EXPECT_FALSE(made->isActiveInHierarchy());
    // The component can still be called while its own object is inactive, so it can switch that
    // object back on.
    switcher.SetActive(true);
    EXPECT_TRUE(made->active());
}

}  // namespace
