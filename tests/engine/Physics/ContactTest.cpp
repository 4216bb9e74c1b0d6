/*
 * Checks which contact reports reach which object, how often and in what order, for triggers,
 * solid contacts and particles. Most tests attach a ContactLog, move or switch something, step the
 * world and compare the log's text: +Name for an enter, -Name for an exit. take() also empties the
 * log, so each comparison covers what came since the one before. Reports are raised during steps,
 * so a change shows in the log after the next step or two. Small components defined here act from
 * within the hooks themselves.
 */
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/PhysicsSetup.h"
#include "engine/Rendering/ParticleSystem.h"
#include "tests/engine/Physics/Private/PhysicsTest.h"

namespace engine {
namespace {

class ContactTest : public PhysicsTest {
protected:
    // A trigger reaching 2 m from the origin to each side, so that a visitor at x = 10 is well
    // outside.
    static BoxCollider& zone() {
        BoxCollider& trigger = box({}, Vec3::one * 4, "Zone");
        trigger.setTrigger(true);
        return trigger;
    }
};

TEST_F(ContactTest, TriggersReportEveryKindOfCollider) {
    ContactLog& log = logOf(zone());
    const Vec3 outside{10, 0, 0};
    const std::function<Component&()> visitors[] = {
        [&]() -> Component& { return box(outside, Vec3::one, "Thing"); },
        [&]() -> Component& { return floating(bodyOn(place<SphereCollider>(outside))); },
        [&]() -> Component& {
            // The comma drops the result of the setter and returns the collider, looked up in the
            // scene by its type. That finds the right one because each visitor is destroyed before
            // the next is made.
            return bodyOn(place<CapsuleCollider>(outside)).setKinematic(true), *findComponent<CapsuleCollider>();
        },
        [&]() -> Component& { return place<CharacterController>(outside); },
        [&]() -> Component& {
            return place<SphereCollider>(outside).setTrigger(true), *findComponent<SphereCollider>();
        }};
    for (const auto& make : visitors) {
        SCOPED_TRACE(&make - visitors);
        Component& visitor = make();
        ContactLog& visitorLog = logOf(visitor);
        step();
        visitor.transform().setPosition({});
        // Of the 100 steps that follow, the first raises the enter and the other 99 a stay each.
        log.stays = 0;
        step(100);
        EXPECT_EQ(log.stays, 99);
        visitor.transform().setPosition(outside);
        step(2);
        EXPECT_EQ(log.take(), "+Thing -Thing");
        EXPECT_EQ(visitorLog.take(), "+Zone -Zone");
        destroyNow(visitor.object());
    }
}

TEST_F(ContactTest, SwitchingRaisesAFreshEnterAndNoExitAndReparentingRaisesNothing) {
    ContactLog& log = logOf(zone());
    BoxCollider& visitor = box({});
    // The comma makes the step happen before the log is read.
    const auto afterAStep = [&] { return step(), log.take(); };
    EXPECT_EQ(afterAStep(), "+Box");
    // Off and on again between two steps: the contact starts afresh, and the zone hears a second
    // enter without an exit between.
    visitor.setEnabled(false);
    visitor.setEnabled(true);
    EXPECT_EQ(afterAStep(), "+Box");

    Rigidbody& carrier = floating(place<Rigidbody>({0, 9, 0}));
    // The box now belongs to the carrier's body, but it is the same collider in the same place, so
    // its contact simply goes on. Making the carrier kinematic does not interrupt it either.
    visitor.transform().setParent(carrier.transform());
    EXPECT_EQ(afterAStep(), "");
    EXPECT_TRUE(visitor.body() == carrier);
    carrier.setKinematic(true);
    EXPECT_EQ(afterAStep(), "");

    visitor.object().setActive(false);
    EXPECT_EQ(afterAStep(), "");
    visitor.object().setActive(true);
    EXPECT_EQ(afterAStep(), "+Box");
    // Takes the box along as the carrier's child; like switching off, destroying raises no exit.
    destroyNow(carrier.object());
    EXPECT_EQ(afterAStep(), "");
}

TEST_F(ContactTest, AnExitComesAlsoWhenTheExitFromAnotherTriggerSwitchesTheLeaverOffAndOn) {
    BoxCollider& visitor = box({});
    BoxCollider& first = zone();
    BoxCollider& second = zone();
    ContactLog& firstLog = logOf(first);
    ContactLog& secondLog = logOf(second);
    first.object().addComponent<SwitchesLeaverOffAndOn>();
    second.object().addComponent<SwitchesLeaverOffAndOn>();
    step();
    // The two zones overlap, and triggers report each other as well.
    EXPECT_EQ(firstLog.take(), "+Box +Zone");
    EXPECT_EQ(secondLog.take(), "+Box +Zone");
    // Whichever exit is raised first switches the box, and the other must still come.
    visitor.transform().setPosition({10, 0, 0});
    step(2);
    EXPECT_EQ(firstLog.take(), "-Box");
    EXPECT_EQ(secondLog.take(), "-Box");
}

TEST_F(ContactTest, ACompoundReportsEachColliderToItsObjectAndToTheBody) {
    ContactLog& floorLog = logOf(floor());
    Rigidbody& table = place<Rigidbody>({0, 0.55f, 0}, "Table");
    BoxCollider& left = place<BoxCollider>({-1, 0, 0}, "Left", table.transform());
    place<BoxCollider>({3, 0, 0}, "Right", table.transform());
    ContactLog& tableLog = logOf(table);
    ContactLog& leftLog = logOf(left);
    // Two equal boxes at x = -1 and x = 3 balance at x = 1.
    EXPECT_TRUE(isNear(table.centerOfMass(), {1, 0, 0}));
    const RayHit hit = *Physics::castRay({-1, 5, 0}, Vec3::down);
    // The hit names the child's collider, while body and transform are those of the table above
    // it.
    EXPECT_TRUE(hit.collider == left && hit.body() == table && hit.transform() == table.transform());

    // The undersides start 0.05 above the floor, so at 3 m/s the table lands within the first
    // steps.
    table.setVelocity({0, -3, 0});
    step(20);
    EXPECT_EQ(floorLog.take(), "+Left +Right");
    // The body hears of the floor once for each of its colliders, while a child's own log holds
    // just its own contact.
    EXPECT_EQ(tableLog.take(), "+Floor +Floor");
    EXPECT_EQ(leftLog.take(), "+Floor");
    // The velocity is that of the other side as seen by the receiver: the floor comes up at the
    // box, the box comes down at the floor. One step of gravity adds 9.81 * 0.02 = 0.2 to the 3
    // m/s.
    EXPECT_NEAR(leftLog.lastEnter.relativeVelocity.y, 3.2f, 0.3f);
    EXPECT_NEAR(floorLog.lastEnter.relativeVelocity.y, -3.2f, 0.3f);
    EXPECT_EQ(floorLog.lastEnter.object().name(), "Table");
    // One contact for each corner of the box's underside; the normals point towards the receiver,
    // so the two logs see them reversed.
    ASSERT_EQ(leftLog.lastStay.contacts.count(), 4);
    EXPECT_TRUE(isNear(leftLog.lastStay.contacts[0].normal, Vec3::up));
    EXPECT_TRUE(isNear(floorLog.lastStay.contacts[0].normal, Vec3::down));

    table.setVelocity({0, 5, 0});
    step(5);
    EXPECT_EQ(floorLog.take(), "-Left -Right");
}

TEST_F(ContactTest, SettingsGiveGravityAndTheLayerMatrix) {
    const auto settings = makeShared<PhysicsSettings>();
    settings->gravity = {0, -20, 0};
    // Sets layers 8 and 9 apart from the standard layer, but not from each other, as the last
    // check shows.
    settings->exceptions = {{LayerMask::of(8) | LayerMask::of(9), LayerMask::of(Layers::standard)}};
    make<PhysicsSetup>([&](PhysicsSetup& setup) { setup.settings = settings; });
    floor();
    Rigidbody& ghost = crate({0, 0.5f, 0});
    ghost.object().setLayer(9);
    step(50);
    // 50 steps make one second, so a free fall under a gravity of 20 reaches 20 m/s; a floor in
    // the way would have stopped the crate.
    EXPECT_NEAR(ghost.velocity().y, -20, 0.01f);
    EXPECT_FALSE(Physics::isLayerCollisionIgnored(8, 9));
}

/// Steps the world itself, as a manager of the simulation does.
class Stepper : public Component {
protected:
    void onPhysicsStep() override { Physics::simulate(Time::physicsStep()); }
};

TEST_F(ContactTest, AComponentMayTakeOverTheStepping) {
    floor();
    Rigidbody& body = crate({0, 3, 0});
    ContactLog& log = logOf(body);
    Physics::setSimulatesAutomatically(false);
    run(1s);
    // A whole second passes without a step, so the crate still hangs where it was made.
    EXPECT_TRUE(isNear(body.position(), {0, 3, 0}));

    make<Stepper>();
    run(0.5s);
    // After half a second it has fallen about 1.2 of the 2.5 m to the floor, so the speed is still
    // that of a free fall. Stepping twice for each tick would double it.
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.5f, 0.25f) << "one step for each step of the clock";
    run(2s);
    EXPECT_EQ(log.take(), "+Floor");
    EXPECT_NEAR(body.position().y, 0.5f, 0.01f);
}

/// Notes where the particles of its object struck.
class SprayLog : public Component {
public:
    List<ParticleHit> hits;

protected:
    void onParticleCollision(SceneObject& other) override {
        // The hook is called for the object that was struck, and the single hits have to be
        // fetched from the particle system.
        for (const ParticleHit& hit : getComponent<ParticleSystem>()->collisionsWith(other)) hits.add(hit);
    }
};

TEST_F(ContactTest, ParticlesHitCollidersAndSayWhere) {
    BoxCollider& wall = box({0, 0, 3}, {20, 20, 1});
    ContactLog& log = logOf(wall);
    ParticleSystem& sparks = make<ParticleSystem>([](ParticleSystem& sparks) {
        sparks.burst = 3;
        sparks.speed = 20;
        sparks.variation = sparks.angle = 0;  // So that all strike in one frame.
        sparks.collidesWith = LayerMask::all;
        sparks.dieOnCollision = true;
    });
    const SprayLog& spray = sparks.object().addComponent<SprayLog>();
    run(0.5s);
    // Three particles strike in the same frame, yet the wall is told once; the three hits are
    // found on the side of the particles.
    EXPECT_EQ(log.take(), "sprayed");
    ASSERT_EQ(spray.hits.count(), 3);
    for (const ParticleHit& hit : spray.hits) {
        EXPECT_TRUE(hit.collider == wall);
        EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
        EXPECT_TRUE(isNear(hit.normal, Vec3::back));
    }
}

class Pickup : public Component {
public:
    // Has to be set before the first enter, which writes through it.
    int* takers = nullptr;

protected:
    void onTriggerEnter(Collider&) override {
        ++*takers;
        // Destroys the trigger from inside its own report, while the enter of the second visitor
        // is still due.
        destroyNow(object());
    }
};

TEST_F(ContactTest, AHookMayDestroyWhatHasMoreReportsComing) {
    int takers = 0;
    zone().object().addComponent<Pickup>().takers = &takers;
    box({});
    crate({1, 0, 0});
    step(2);
    // The second enter must be dropped along with the zone, in this step and in the next.
    EXPECT_EQ(takers, 1);
}

/// Writes the name of its object into a journal that many share whenever something enters its trigger.
class EntryJournal : public Component {
public:
    std::string* journal = nullptr;

protected:
    void onTriggerEnter(Collider&) override { *journal += object().name() + " "; }
};

TEST_F(ContactTest, PairsThatALayerChangeAllowsBeginInTheOrderTheirCollidersWereMade) {
    // Enough zones for their tree to be rebuilt, made from east to west, so that the tree holds them in another order.
    constexpr int zoneCount = 20;
    Physics::ignoreLayerCollision(8, 9);
    std::string journal, expected;
    for (int index = 0; index < zoneCount; ++index) {
        // At 3 m apart, each zone of 1 m holds its own post and no other.
        const Vec3 place{-3.0f * static_cast<float>(index), 0, 0};
        BoxCollider& each = box(place, Vec3::one, fmt::format("Zone{}", index));
        each.setTrigger(true);
        each.object().setLayer(8);
        each.object().addComponent<EntryJournal>().journal = &journal;
        box(place, Vec3::one / 2, "Post").object().setLayer(9);
        expected += fmt::format("Zone{} ", index);
    }
    step(2);
    ASSERT_EQ(journal, "");
    // Allows the pairs again. Nothing has moved, so the change alone must make all twenty enters
    // come in the next step.
    Physics::ignoreLayerCollision(8, 9, false);
    step();
    EXPECT_EQ(journal, expected);
}

TEST_F(ContactTest, CollidersSeekContactWhileAwakeOrMovedWithAnEnterToGoTo) {
    const auto names = [](const List<Ref<Collider>>& colliders) {
        std::string text;
        for (const Ref<Collider> collider : colliders) text += (text.empty() ? "" : " ") + collider->object().name();
        return text;
    };
    floor();
    const Rigidbody& sleeper = crate({0, 0.5f, 0});
    step(100);
    ASSERT_TRUE(sleeper.isSleeping());
    BoxCollider& listener = box({5, 0.5f, 0}, Vec3::one, "Listener");
    logOf(listener);
    BoxCollider& bystander = box({-5, 0.5f, 0}, Vec3::one, "Bystander");
    bodyOn(box({10, 5, 0}, Vec3::one, "Faller"));
    step();

    listener.transform().setPosition({5, 1, 0});
    bystander.transform().setPosition({-5, 1, 0});
    // Holds a collider that does not belong in the answer, to show that the list is replaced and
    // not added to.
    List<Ref<Collider>> seeking{Ref<Collider>(bystander)};
    Physics::collidersSeekingContact(seeking);
    // The sleeper is at rest, and the bystander has moved but has no component that would hear an
    // enter.
    EXPECT_EQ(names(seeking), "Listener Faller") << "what the list held before is gone";
    step();
    // The step has dealt with the listener's move, while the faller is still awake in the air.
    EXPECT_EQ(names(Physics::collidersSeekingContact()), "Faller");
}

}  // namespace
}  // namespace engine
