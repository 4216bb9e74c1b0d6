/*
 * Drives a ragdollActivator on a small jointed character through deaths, pushes, sedations and
 * get-ups, and checks its public state after chosen spans of simulated time. The fixture spawns
 * the scene text for each test and keeps references to the parts the tests read, while a Recorder
 * counts the events the scene wires to it. The tests call the component directly and advance the
 * clock with run or runFrames, comparing Time::now() with an instant noted at the call. Limits in
 * the checks, such as 0.3 or 4, come from the settings in the scene. A second fixture destroys the
 * framework's trainee in several poses.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/Health/health.h"
#include "framework/Player/ragdollActivator.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using State = ragdollActivator::ragdollState;
using Health = ragdollActivator::healthState;

// A small character on a floor: hips, chest and head, and two legs, each bone with its own body, collider and joint.
// The one clip stands the body up straight, so that whatever the animator shows differs from a body on the ground.
constexpr const char* scene = R"(
objects:
  Log: {Recorder: }
  Floor: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
  Hero:
    tag: enemy
    CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
    ragdollActivator:
      layer: [Default]
      mainCollider: .
      mainAnimator: Model
      characterBody: Model
      playerCOM: Body
      rootMotion: Hips
      headTransform: Head
      leftFootTransform: LeftFoot
      rightFootTransform: RightFoot
      maxRagdollVelocity: 20
      maxVelocityToGetUp: 0.3
      extraForceOnRagdoll: 4
      timeToGetUp: 1
      getUpDelay: 1
      eventOnEnterRagdoll: {Log.note: down}
      eventOnExitRagdoll: {Log.note: up}
      eventOnDeath: {Log.note: death}
      colliderBodyParts: [Hips, Chest, Head, LeftLeg, RightLeg]
      rigidbodyBodyParts: [Hips, Chest, Head, LeftLeg, RightLeg]
      bodyParts:
        - {name: Hips, transform: Hips}
        - {name: Chest, transform: Chest}
        - {name: Head, transform: Head}
        - {name: LeftLeg, transform: LeftLeg}
        - {name: RightLeg, transform: RightLeg}
    children:
      Body:
        children:
          Model:
            Animator:
              graph:
                bools: [Dead, Get Up From Belly, Get Up From Back]
                ints: {Action ID: 0}
                clips:
                  - name: Stand
                    loop: true
                    length: 1
                    nodeTracks:
                      - {node: Hips, position: [[0], [[0, 1, 0]]], rotation: [[0], [0]]}
                      - {node: Chest, rotation: [[0], [0]]}
                layers: [{states: [{name: Stand}]}]
            children:
              Hips:
                position: [0, 1, 0]
                Rigidbody: {mass: 10}
                BoxCollider: {size: [0.3, 0.2, 0.2]}
                children:
                  Chest:
                    position: [0, 0.3, 0]
                    Rigidbody: {mass: 8}
                    BoxCollider: {size: [0.3, 0.3, 0.2]}
                    RagdollJoint: {connectedBody: .., swing1Limit: 30, swing2Limit: 30}
                    children:
                      Head:
                        position: [0, 0.35, 0]
                        Rigidbody: {mass: 3}
                        SphereCollider: {radius: 0.1}
                        RagdollJoint: {connectedBody: .., swing1Limit: 30, swing2Limit: 30}
                  LeftLeg:
                    position: [-0.1, -0.1, 0]
                    Rigidbody: {mass: 5}
                    CapsuleCollider: {radius: 0.07, height: 0.75, center: [0, -0.4, 0]}
                    RagdollJoint: {connectedBody: .., swing1Limit: 30, swing2Limit: 30}
                    children: {LeftFoot: {position: [0, -0.85, 0]}}
                  RightLeg:
                    position: [0.1, -0.1, 0]
                    Rigidbody: {mass: 5}
                    CapsuleCollider: {radius: 0.07, height: 0.75, center: [0, -0.4, 0]}
                    RagdollJoint: {connectedBody: .., swing1Limit: 30, swing2Limit: 30}
                    children: {RightFoot: {position: [0, -0.85, 0]}}
)";

class RagdollActivatorTest : public EngineTest {
protected:
    // Must stay the first member: members are initialised in declaration order, and the lookups
    // below dereference what this spawn creates.
    Ref<SceneObject> stage = spawnFromText(scene);
    Recorder& log = *findComponent<Recorder>();
    Ref<SceneObject> hero = findObject("Hero");
    ragdollActivator& ragdoll = *hero->getComponent<ragdollActivator>();
    Animator& animator = *findObject("Model")->getComponent<Animator>();
    // The bones are looked up once, while the model still hangs under the hero. A limp body can
    // leave the character's hierarchy, and a search from the hero would then miss them.
    Transform& hips = *hero->transform().findDescendant("Hips");
    Transform& chest = *hero->transform().findDescendant("Chest");
    Rigidbody& hipsBody = *hips.object().getComponent<Rigidbody>();

    /// Kills the character with a blow from behind, as its health does.
    void kill() {
        // Set before die, which takes just a position: the direction of the blow reaches the
        // component through this field.
        ragdoll.damageDirection = {0, 0, 1};
        ragdoll.die(hips.position());
    }
    /// Kills the character and lets it come to rest on the floor.
    void dieAndSettle() {
        // The component and the animator need to have started, so that the character dies out of
        // its standing pose.
        runFrames(2);
        kill();
        // Three seconds are enough for the fall: the first test checks that the hips are then
        // slower than 0.3.
        run(3s);
    }
    int heard(const char* text) const { return log.count(text); }
};

// The first half is checked without a frame in between, so the whole switch to a ragdoll has to
// happen inside die. The second half lets the physics work and checks where the body and the
// character end up.
TEST_F(RagdollActivatorTest, ADeathGoesLimpOnTheFloorAndTheCharacterFollowsTheHips) {
    runFrames(2);
    // While animated, the bones follow the animator: kinematic, and with their colliders off so
    // that the hero's own capsule stands for the body.
    EXPECT_TRUE(hipsBody.isKinematic());
    EXPECT_FALSE(hips.object().getComponent<Collider>()->enabled());

    kill();
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    EXPECT_EQ(ragdoll.playerState, Health::dead);
    EXPECT_FALSE(ragdoll.canMove);
    EXPECT_EQ(heard("down"), 1);
    EXPECT_FALSE(animator.enabled());
    // The roles swap here: the capsule goes off, or it would hold up or push the parts that now
    // fall inside it.
    EXPECT_FALSE(hero->getComponent<Collider>()->enabled());
    for (const Ref<Rigidbody>& part : ragdoll.rigidbodyBodyParts) {
        EXPECT_FALSE(part->isKinematic());
        // The limp parts leave the standard layer, and the get-up puts them back on it.
        EXPECT_EQ(part->object().layer(), Layers::ignoreRaycast);
    }

    run(3s);
    // The hips start 1 m up, so a height below 0.4 means the body lies down and does not hang or
    // kneel. The speed limit below equals maxVelocityToGetUp in the scene.
    EXPECT_LT(hips.position().y, 0.4f);
    EXPECT_LT(hipsBody.velocity().length(), 0.3f);
    // Compared exactly, because the character is placed on the hips and does not merely drift
    // along near them.
    EXPECT_EQ(hero->transform().position(), hips.position());
}

TEST_F(RagdollActivatorTest, TheDeathEventWaitsForTheBodyToRestAndComesOnceAlsoWhenTheCountdownEndsOnZero) {
    // One frame's time ends its countdown on exactly zero.
    const float frame = 1.0f / 60;
    // Zero switches the event off, so the first case expects none at all. In the second, 1/60 less
    // one frame of 1/60 leaves exactly 0, which a test for a countdown below zero would miss.
    const std::pair<float, int> cases[] = {{0, 0}, {frame, 1}, {0.5f, 1}};
    for (const auto& [timeToShowMenu, times] : cases) {
        // The cases share one character: the recorder is emptied and the body stood up again, so
        // that a count belongs to its own case.
        log.heard.clear();
        ragdoll.quickGetUp();
        runFrames(2);
        ragdoll.timeToShowMenu = timeToShowMenu;
        kill();
        // Three frames last 0.05 s, longer than the one-frame countdown of the second case.
        // Silence here therefore shows that the countdown had not begun during the fall.
        runFrames(3);
        EXPECT_EQ(heard("death"), 0) << "still falling, " << timeToShowMenu;
        // Covers the rest of the fall and the longest countdown, 0.5 s, and leaves time for a
        // wrong second event to show up.
        run(4s);
        EXPECT_EQ(heard("death"), times) << timeToShowMenu;
    }
}

// The phases, counted from getUp: the lying pose is held at first, the blend is under way at 0.3 s
// and over by 0.57 s. The getUpDelay of 1 s follows, so control and the exit event are there by
// 1.62 s.
TEST_F(RagdollActivatorTest, AGetUpHoldsTheRagdollPoseThenBlendsIntoTheAnimationAndThenGivesControlBack) {
    dieAndSettle();
    // Noted before getUp, which enables the animator again; its clip would stand the chest up
    // straight.
    const Quat lying = chest.rotation();
    ragdoll.getUp();
    const float start = Time::now();
    EXPECT_EQ(ragdoll.currentState, State::blendToAnim);
    EXPECT_EQ(ragdoll.playerState, Health::alive);
    EXPECT_TRUE(animator.enabled());
    // Either parameter will do, since it depends on how the body happened to land. The choice
    // itself is tested with fixed poses further down.
    EXPECT_TRUE(animator.getBool("Get Up From Belly") || animator.getBool("Get Up From Back"));
    for (const Ref<Rigidbody>& part : ragdoll.rigidbodyBodyParts) {
        EXPECT_TRUE(part->isKinematic());
        EXPECT_EQ(part->object().layer(), Layers::standard);
    }

    runFrames(2);
    // Guards the next check: if the clock had run further, the hold could be over and an unchanged
    // pose would no longer be expected.
    EXPECT_LT(Time::now(), start + 0.05f);
    // The animator is already enabled and its clip turns the chest, so an equal rotation means
    // that the ragdoll pose is written over the animated one.
    EXPECT_EQ(chest.rotation(), lying);
    while (Time::now() < start + 0.3f) runFrames();
    EXPECT_NE(chest.rotation(), lying);
    EXPECT_EQ(ragdoll.currentState, State::blendToAnim);

    while (Time::now() < start + 0.57f) runFrames();
    EXPECT_EQ(ragdoll.currentState, State::animated);
    EXPECT_TRUE(ragdoll.enableBehaviour);
    // The clip leaves hips and chest unrotated, so once the blend is finished the chest must have
    // exactly the character's rotation. A blend stopped a little early would fail here.
    EXPECT_EQ(chest.rotation(), hero->transform().rotation());
    EXPECT_TRUE(hero->getComponent<Collider>()->enabled());
    // A limp body may lie outside the character's hierarchy; by the end of the blend the model has
    // to be back in its place under Body.
    EXPECT_TRUE(findObject("Model")->transform().isWithin(findObject("Body")->transform()));
    // Being animated again is not yet being in control: the exit event and canMove both wait for
    // getUpDelay.
    EXPECT_EQ(heard("up"), 0);
    EXPECT_FALSE(ragdoll.canMove);

    while (Time::now() < start + 0.57f + 1.05f) runFrames();
    EXPECT_EQ(heard("up"), 1);
    EXPECT_TRUE(ragdoll.canMove);
    // enableBehaviour is set just for the span between the end of the blend and the return of
    // control.
    EXPECT_FALSE(ragdoll.enableBehaviour);
    EXPECT_FALSE(animator.getBool("Get Up From Belly") || animator.getBool("Get Up From Back"));
    // Compared on the ground plane, with the height of the hips replaced by that of the character,
    // because the hips stand about 1 m above its origin.
    EXPECT_LT(distance(hero->transform().position(), hips.position().withY(hero->transform().position().y)), 0.05f);
}

// Pitched by 60 degrees, the hips' up has a height of cos 60 = 0.5 and counts as lying on the
// belly; at 120 degrees it is -0.5 and counts as the back. The scene sets no chest mount point, so
// the hips decide.
TEST_F(RagdollActivatorTest, WithoutAChestMountPointTheHipsUpDirectionChoosesBellyOrBack) {
    // The hips tipped forward, their up pointing up and away, or tipped back, their up pointing down.
    const std::pair<float, const char*> cases[] = {{60, "Get Up From Belly"}, {120, "Get Up From Back"}};
    for (const auto& [pitch, chosen] : cases) {
        ragdoll.quickGetUp();
        // The parameters are put back by hand, because a case ends at the start of its get-up,
        // before they would be cleared, and the next one must start with both off.
        animator.setBool("Get Up From Belly", false);
        animator.setBool("Get Up From Back", false);
        runFrames(2);
        kill();
        // Turned by hand with no frame before getUp, so that the physics cannot change the angle
        // under test.
        hips.setRotation(Quat::euler({pitch, 0, 0}));
        ragdoll.getUp();
        EXPECT_EQ(ragdoll.currentState, State::blendToAnim) << pitch;
        EXPECT_TRUE(animator.getBool(chosen)) << pitch;
        // The two flags add up as 0 or 1 each, so a sum of 1 rules out both being set.
        EXPECT_EQ(animator.getBool("Get Up From Belly") + animator.getBool("Get Up From Back"), 1) << pitch;
    }
}

TEST_F(RagdollActivatorTest, WithTheGetUpStatesPausedTheGetUpNeitherSetsNorClearsTheirParameters) {
    // Set before the death, so that it holds for the whole get-up.
    ragdoll.pauseAnimatorStatesToGetUp = true;
    dieAndSettle();
    // Raised by hand as a marker: it must survive the get-up, which shows that nothing is cleared,
    // while the back parameter must stay off, which shows that nothing is set.
    animator.setBool("Get Up From Belly", true);
    ragdoll.getUp();
    EXPECT_FALSE(animator.getBool("Get Up From Back"));
    // Longer than the 1.62 s that blend and delay take, so the point where the parameters would be
    // cleared has passed.
    run(2.5s);
    EXPECT_TRUE(ragdoll.canMove);
    EXPECT_TRUE(animator.getBool("Get Up From Belly"));
    EXPECT_FALSE(animator.getBool("Get Up From Back"));
}

TEST_F(RagdollActivatorTest, APushKnocksAStandingCharacterDownTowardsItAndItGetsUpAfterResting) {
    runFrames(2);
    // Aimed at the hips while the character still stands: the push must not move them.
    ragdoll.pushHipsRigidobdy({0, 0, 5});
    EXPECT_EQ(hipsBody.velocity(), Vec3::zero);

    // Sent by name, the way a component that does not know this type would push, which also checks
    // the message's name and argument.
    hero->sendMessage("pushCharacter", Vec3{0, 0, 1});
    EXPECT_EQ(ragdoll.playerState, Health::fallen);
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    // The unit push times extraForceOnRagdoll, 1 * 4, read before a physics step can change it.
    EXPECT_EQ(hipsBody.velocity(), (Vec3{0, 0, 4}));
    runFrames();
    EXPECT_GT(hipsBody.velocity().z, 0);

    // A sideways push on a body that is already down: it must not count as a new fall, so the
    // enter event stays at one.
    ragdoll.pushCharacter({1, 0, 0});
    EXPECT_EQ(heard("down"), 1);
    EXPECT_EQ(ragdoll.playerState, Health::fallen);

    run(2s);
    // The body has really travelled the way it was pushed.
    EXPECT_GT(hips.position().z, 0.3f);
    while (ragdoll.currentState == State::ragdolled && Time::now() < 10) runFrames();
    // Nobody called getUp: a fallen character rises by itself once it has rested for timeToGetUp.
    // The loop above is bounded, so that one which never rises fails here and does not hang the
    // test.
    EXPECT_EQ(ragdoll.playerState, Health::alive);
    EXPECT_EQ(ragdoll.currentState, State::blendToAnim);
}

TEST_F(RagdollActivatorTest, AFullPushGivesEveryPartHalfThePushAndAPushWithoutForceNone) {
    runFrames(2);
    ragdoll.pushFullCharacter({0, 0, 2});
    // Half of the push of 2, times extraForceOnRagdoll: 1 * 4 = 4, the same for the light head as
    // for the heavy hips.
    for (const Ref<Rigidbody>& part : ragdoll.rigidbodyBodyParts) EXPECT_EQ(part->velocity(), (Vec3{0, 0, 4}));
    // The request for all parts is used up by this one push, or the next push would hit all of
    // them too.
    EXPECT_FALSE(ragdoll.pushAllBodyParts);

    ragdoll.quickGetUp();
    runFrames(2);
    // A direction left over from an earlier hit, which a push without force has to ignore.
    ragdoll.damageDirection = {0, 0, 5};
    ragdoll.pushCharacterWithoutForce();
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    for (const Ref<Rigidbody>& part : ragdoll.rigidbodyBodyParts) EXPECT_EQ(part->velocity(), Vec3::zero);
    // Leaving out the force was for this one push; the setting stays on for later ones.
    EXPECT_TRUE(ragdoll.applyForceOnRagdollActive);
}

TEST_F(RagdollActivatorTest, AOneOffKnockDownLengthHoldsOnceAndAPausedCountdownRestartsWhenReleased) {
    runFrames(2);
    // Asks for 3 s once, in place of the scene's timeToGetUp of 1.
    ragdoll.pushCharacterWithoutForceXAmountOfTime(3);
    float down = Time::now();
    while (ragdoll.currentState == State::ragdolled && Time::now() < 20) runFrames();
    // More than 3, since the time the body needs to come to rest is added to the countdown.
    EXPECT_GT(Time::now() - down, 3);
    EXPECT_FALSE(ragdoll.usedCustomGetUpTimeActive);

    // Lets the get-up finish, so that the next knock-down starts from a standing character.
    run(3s);
    ragdoll.pushCharacterWithoutForce();
    ragdoll.setCheckGetUpPausedState(true);
    // Far longer than the fall and the usual 1 s together; without the pause the character would
    // be up.
    run(4s);
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    // Stands for a countdown that was stopped partway. Releasing the pause must reset it to the
    // full timeToGetUp of 1 and not go on from 0.2.
    ragdoll.deadMenuTimer = 0.2f;
    ragdoll.setCheckGetUpPausedState(false);
    EXPECT_EQ(ragdoll.deadMenuTimer, 1);
    down = Time::now();
    while (ragdoll.currentState == State::ragdolled && Time::now() < 20) runFrames();
    // The body has long been at rest, so the fall adds nothing and the wait is the bare countdown,
    // between 1 and 1.2 s.
    EXPECT_GE(Time::now() - down, 1);
    EXPECT_LT(Time::now() - down, 1.2f);
}

TEST_F(RagdollActivatorTest, ASedationKnocksDownAfterItsDelayAndHoldsTheGetUpUntilItEnds) {
    runFrames(2);
    // A delay of 0.5 s before it works, then 2 s of sedation.
    ragdoll.sedateCharacter(0.5f, false, 2);
    run(0.4s);
    // At 0.4 s the delay still runs; the check after the next 0.2 s comes at 0.6 s.
    EXPECT_FALSE(ragdoll.sedateActive);
    EXPECT_EQ(ragdoll.playerState, Health::alive);
    run(0.2s);
    EXPECT_TRUE(ragdoll.sedateActive);
    EXPECT_EQ(ragdoll.playerState, Health::fallen);

    // Sedated again while sedated: at once, and the length starts anew.
    run(1s);
    // The delay of 5 must be skipped, because the character is already under.
    ragdoll.sedateCharacter(5, false, 2);
    runFrames();
    const float again = Time::now();
    EXPECT_TRUE(ragdoll.sedateActive);
    while (ragdoll.sedateActive && Time::now() < 20) runFrames();
    // About 0.9 s of the first sedation were left. Lasting longer than 1.9 s shows that the second
    // one counts its own 2 s.
    EXPECT_GT(Time::now() - again, 1.9f);
    // The end of the sedation is not a get-up: it merely releases the usual countdown, which the
    // next loop waits for.
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    while (ragdoll.currentState == State::ragdolled && Time::now() < 20) runFrames();
    EXPECT_EQ(ragdoll.playerState, Health::alive);
}

// The hero has no health component here, so lastTimeDamageOnImpact is what tells whether an impact
// counted.
TEST_F(RagdollActivatorTest, ImpactsHurtOnlyAboveTheSpeedOnceInTheirIntervalAndNotFromTheBodyItself) {
    ragdoll.ragdollCanReceiveDamageOnImpact = true;
    ragdoll.minVelocityToReceiveDamageOnImpact = 5;
    ragdoll.minTimToReceiveImpactDamageAgain = 1;
    // Keeps the character down for the whole test; impacts are ignored on a standing one.
    ragdoll.timeToGetUp = 100;
    runFrames(2);
    ragdoll.setImpactReceivedInfo({0, 9, 0}, nullptr);
    EXPECT_EQ(ragdoll.lastTimeDamageOnImpact, 0) << "standing";

    ragdoll.pushCharacter({0, 0, 1});
    run(1s);
    const Ref<Collider> floor = findObject("Floor")->getComponent<Collider>();
    ragdoll.setImpactReceivedInfo({0, 5, 0}, floor);
    EXPECT_EQ(ragdoll.lastTimeDamageOnImpact, 0) << "exactly the least speed";
    // Fast enough, but it comes from the second body part, the chest, and limbs knocking together
    // must not hurt.
    ragdoll.setImpactReceivedInfo({0, 9, 0}, ragdoll.colliderBodyParts[1]);
    EXPECT_EQ(ragdoll.lastTimeDamageOnImpact, 0) << "its own chest";
    // The first that passes every test: down, a speed of 6 above 5, and a foreign collider.
    ragdoll.setImpactReceivedInfo({0, 6, 0}, floor);
    const float first = ragdoll.lastTimeDamageOnImpact;
    EXPECT_EQ(first, Time::now());
    run(0.5s);
    // 0.5 s after the hit that counted, within the interval of 1. The next comes after 1.1 s and
    // counts again.
    ragdoll.setImpactReceivedInfo({0, 9, 0}, floor);
    EXPECT_EQ(ragdoll.lastTimeDamageOnImpact, first);
    run(0.6s);
    ragdoll.setImpactReceivedInfo({0, 9, 0}, floor);
    EXPECT_EQ(ragdoll.lastTimeDamageOnImpact, Time::now());
}

/// A rig that is always in first person, for the camera's drop; the rest of the rig is not needed here.
struct FirstPersonRig : playerCamera {
    bool isFirstPersonActive() override { return true; }
};

// The floor reaches 20 m from the centre, so at x = 2 there is ground 5 m down and at x = 30 there
// is none. The first camera comes to rest 0.3 m above the ground, the second must not move.
TEST_F(RagdollActivatorTest, TheDeadFirstPersonCameraSinksToTheGroundAndWithoutGroundBelowStaysPut) {
    // The camera starts above the floor, or beyond its edge with nothing below.
    const std::pair<Vec3, Vec3> cases[] = {{{2, 5, 0}, {2, 0.3f, 0}}, {{30, 5, 0}, {30, 5, 0}}};
    dieAndSettle();
    spawnFromText("objects: {Rig: {}, Eye: {}}");
    SceneObject& rig = *findObject("Rig");
    Transform& camera = findObject("Eye")->transform();
    // Handed over once the body has settled, so that the drop begins inside the loop, from the
    // position each case gives.
    ragdoll.cameraManager = Ref<playerCamera>(rig.addComponent<FirstPersonRig>());
    for (const auto& [from, to] : cases) {
        camera.setPosition(from);
        ragdoll.mainCameraTransform = camera;
        // The first case leaves the flag set; without the reset the second would not start a drop
        // of its own.
        ragdoll.dropCamera = false;
        rig.transform().setPosition(hips.position());
        run(1s);
        // The flag is raised without ground too, so it tells that the drop was handled, not that
        // the camera moved.
        EXPECT_TRUE(ragdoll.dropCamera) << from.x;
        EXPECT_LT(distance(camera.position(), to), 0.001f) << from.x;
    }
}

TEST_F(RagdollActivatorTest, AnAnimatedDeathPlaysTheDeathStateAndAQuickGetUpEndsIt) {
    ragdoll.typeOfDeath = ragdollActivator::deathType::animation;
    runFrames(2);
    ragdoll.die(hips.position());
    // The character is dead but never goes limp: bones stay kinematic and the animator shows the
    // death.
    EXPECT_EQ(ragdoll.currentState, State::animated);
    EXPECT_TRUE(animator.getBool("Dead"));
    EXPECT_EQ(animator.getInt("Action ID"), 1534);
    EXPECT_TRUE(hipsBody.isKinematic());

    ragdoll.quickGetUp();
    EXPECT_FALSE(animator.getBool("Dead"));
    EXPECT_EQ(ragdoll.playerState, Health::alive);
    // At once, without the blend and the getUpDelay that getUp goes through.
    EXPECT_TRUE(ragdoll.canMove);
}

TEST_F(RagdollActivatorTest, AfterAnAnimatedDeathControlReturnsTheGetUpDelayAfterTheGetUpStarts) {
    ragdoll.typeOfDeath = ragdollActivator::deathType::animation;
    runFrames(2);
    kill();
    run(1s);
    ragdoll.getUp();
    const float start = Time::now();
    EXPECT_FALSE(animator.getBool("Dead"));
    // No limp body lies there to be read: the hips are upright, which the pitch rule would take
    // for the belly, yet an animated death rises from the back.
    EXPECT_TRUE(animator.getBool("Get Up From Back"));
    EXPECT_TRUE(ragdoll.enableBehaviour);
    while (Time::now() <= start + 0.9f) runFrames();
    // Cleared while control is still held back, so that the state is not entered again. Control
    // follows after getUpDelay, counted from the call, as there is no blend before it.
    EXPECT_FALSE(animator.getBool("Get Up From Back"));
    EXPECT_FALSE(ragdoll.canMove);
    while (Time::now() <= start + 1.05f) runFrames();
    EXPECT_TRUE(ragdoll.canMove);
    EXPECT_FALSE(ragdoll.enableBehaviour);
    EXPECT_EQ(heard("up"), 0) << "only a ragdoll raises the exit event";
}

TEST_F(RagdollActivatorTest, AnAnimatedDeathCanTurnIntoARagdollAfterItsDelay) {
    ragdoll.typeOfDeath = ragdollActivator::deathType::animation;
    ragdoll.activateRagdollAfterDeath = true;
    ragdoll.delayToActivateRagdollAfterDeath = 0.5f;
    runFrames(2);
    kill();
    run(0.4s);
    // 0.4 s after the death the delay of 0.5 s still runs; the next check comes at 0.6 s.
    EXPECT_EQ(ragdoll.currentState, State::animated);
    run(0.2s);
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    EXPECT_TRUE(ragdoll.applyForceOnRagdollActive);
}

TEST_F(RagdollActivatorTest, ADeathWhileKnockedDownDoesNotSwitchAgainAndTagsAnAIsBody) {
    ragdoll.usedByAI = true;
    ragdoll.tagForColliders = "Body";
    runFrames(2);
    ragdoll.pushCharacter({0, 0, 1});
    const float downAt = ragdoll.lastTimeRagdolled;
    EXPECT_EQ(ragdoll.colliderBodyParts[0]->object().tag(), "Untagged") << "a fallen AI keeps its tags";
    // Moves the clock on, so that a second switch to a ragdoll would leave a later
    // lastTimeRagdolled.
    run(0.5s);
    kill();
    EXPECT_EQ(ragdoll.lastTimeRagdolled, downAt);
    // The dead AI loses its enemy tag and its parts take tagForColliders; getting up gives the tag
    // back.
    EXPECT_EQ(hero->tag(), "Untagged");
    for (const Ref<Collider>& collider : ragdoll.colliderBodyParts) EXPECT_EQ(collider->object().tag(), "Body");

    ragdoll.getUp();
    EXPECT_EQ(hero->tag(), "enemy");
}

TEST_F(RagdollActivatorTest, WithNoGroundBelowEvenAnAnimatedDeathRagdolls) {
    ragdoll.typeOfDeath = ragdollActivator::deathType::animation;
    // The floor is still there, but 20 m down, beyond the reach of the ground test. The hero has
    // no Rigidbody of its own and stays up there.
    hero->transform().setPosition({0, 20, 0});
    runFrames(2);
    ragdoll.die(hips.position());
    EXPECT_EQ(ragdoll.currentState, State::ragdolled);
    EXPECT_FALSE(animator.getBool("Dead"));
}

TEST_F(RagdollActivatorTest, AnAlternativeBodyIsSelectedByItsExactNameAndAnUnknownOneLeavesTheMainSet) {
    ragdoll.addNewExtraRagdollInfo(findObject("Model"), "Wolf", {chest}, {chest.object().getComponent<Rigidbody>()},
                                   {chest.object().getComponent<Collider>()}, chest, 90, false);
    // The same name again replaces the first entry and adds none: one entry remains, now with two
    // parts and an offset of 45.
    ragdoll.addNewExtraRagdollInfo(findObject("Model"), "Wolf", {chest, hips}, {}, {}, chest, 45, false);
    ASSERT_EQ(ragdoll.extraRagdollsInfoList.size(), 1u);
    EXPECT_EQ(ragdoll.extraRagdollsInfoList[0].bodyParts.size(), 2u);
    EXPECT_EQ(ragdoll.extraRagdollsInfoList[0].rotationYOffset, 45);

    // Differs in case alone, so it matches nothing and the main set stays in use.
    ragdoll.setCurrentRagdollInfo("wolf");
    EXPECT_FALSE(ragdoll.usingExtraRagdollActive);
    EXPECT_EQ(ragdoll.getRootMotion(), Ref<Transform>(hips));
    ragdoll.setCurrentRagdollInfo("Wolf");
    EXPECT_TRUE(ragdoll.usingExtraRagdollActive);
    EXPECT_TRUE(ragdoll.extraRagdollsInfoList[0].isCurrentRagdoll);
    EXPECT_EQ(ragdoll.getRootMotion(), Ref<Transform>(chest));
    EXPECT_EQ(ragdoll.getBodyPartsList().size(), 2u);
    // This list still holds the five parts of the main body, while getBodyPartsList already gives
    // the two of the selected one.
    EXPECT_EQ(ragdoll.getBodyPartsTransformList().size(), 5u);
    ragdoll.setCurrentRagdollInfo("");
    EXPECT_EQ(ragdoll.getHipsRigidbody(), Ref<Rigidbody>(hipsBody));
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

TEST_F(RagdollActivatorTest, AKnockDownSwitchesTheFistsOffAndTheGetUpOnAgain) {
    SceneObject& fist = SceneObject::create("Fist", Ref(hero->transform()));
    fist.addComponent<SphereCollider>([](SphereCollider& shape) { shape.setTrigger(true); });
    fist.addComponent<hitCombat>();
    closeCombatSystem& combat = hero->addComponent<closeCombatSystem>();
    combat.addCombatPlace("RightHand", 10, Ref(fist), colliderPlace::right_arm);
    ragdoll.combatManager = Ref(combat);
    // Taken before the push, since the body may be moved about afterwards. The trigger must go off
    // with the fall, so that a limp arm cannot land a hit.
    const Collider& trigger = *fist.getComponent<Collider>();
    runFrames(2);

    ragdoll.pushCharacter({0, 0, 1});
    EXPECT_FALSE(trigger.enabled());
    while (ragdoll.currentState == State::ragdolled && Time::now() < 10) runFrames();
    EXPECT_EQ(ragdoll.playerState, Health::alive);
    // The loop ends when the get-up starts, so the fists are back before control is.
    EXPECT_TRUE(trigger.enabled());
}

// The framework's trainee, whose body parts answer to its health, goes whole however its body lies: standing, lying
// apart from it as a ragdoll, or with its hips pinned to something else.
class RagdollDestroyTest : public EngineTest {};

TEST_F(RagdollDestroyTest, ADestroyedCharacterTakesItsBodyWithItWhereverTheBodyIs) {
    SceneObject& floor = SceneObject::create("Floor");
    floor.addComponent<BoxCollider>([](BoxCollider& box) {
        box.setSize({40, 1, 40});
        box.setCenter({0, -0.5f, 0});
    });
    enum class lying { standing, ragdoll, pinned };
    for (const lying pose : {lying::standing, lying::ragdoll, lying::pinned}) {
        SCOPED_TRACE(static_cast<int>(pose));
        SceneObject& pin = SceneObject::create("Pin");
        const Ref<SceneObject> trainee = spawnFromText("{from: framework/characters/trainee.yaml}");
        // Puts the health's receivers on the body parts, so that the destruction has to cope with
        // parts that refer back to the character.
        trainee->getComponent<health>()->addDamageReceiversToRagdoll();
        ragdollActivator& ragdoll = *trainee->getComponent<ragdollActivator>();
        const Ref<Transform> model = trainee->transform().findDescendant("Model");
        const Ref<Transform> hips = trainee->transform().findDescendant("Hips");
        run(500ms);
        if (pose != lying::standing) {
            trainee->getComponent<health>()->killByButton();
            run(1s);
            // A precondition of the case: a model still under the trainee would be destroyed with
            // it anyway and prove nothing.
            ASSERT_FALSE(model->isWithin(trainee->transform()));
        }
        if (pose == lying::pinned) {
            // The hips now hang under an object that does not belong to the character, and the
            // component is told, so that it can still find them when it is destroyed.
            hips->setParent(Ref(pin.transform()));
            ragdoll.setRagdollOnExternalParent(Ref(pin.transform()));
        }

        destroy(trainee);
        run(1s);
        // A Ref tests false once its object is gone, so these show that the character, the
        // detached model and the pinned hips were all destroyed.
        EXPECT_FALSE(trainee);
        EXPECT_FALSE(model);
        EXPECT_FALSE(hips);
        // The foreign parent must survive; it is removed by hand so that the next pose starts
        // without it.
        EXPECT_TRUE(Ref(pin));
        destroyNow(Ref(pin));
    }
}

}  // namespace
}  // namespace Velmora
