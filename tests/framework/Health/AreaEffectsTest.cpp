/*
 * Moves a kinematic walker in and out of trigger volumes and lets time pass, to check when an area
 * acts on what is inside and when it lets go. The list of detected objects is the state to watch:
 * an entry or an overlap check fills it, and a finished effect, full health, death or switching
 * the area off empties it. Most tests change the fields of a running area before the walker
 * enters, since an object already inside is not looked for again. The second fixture adds a
 * trigger that looks after one object at a time.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Devices/dissolveObject.h"
#include "framework/Health/applyDamageOnArea.h"
#include "framework/Health/applyDissolveOnArea.h"
#include "framework/Health/applyHealOnArea.h"
#include "framework/Health/damageOrHealTrigger.h"
#include "framework/Health/health.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// A pit of fire and a pool of healing water, each a trigger of 2 m, and someone who walks in and out of them. A
/// zombie with two body parts stands aside.
class AreaEffectsTest : public EngineTest {
protected:
    // Fire covers x -1 to 1 and water x 19 to 21, so the walker at 10 and the zombie at -10 start
    // outside both. Fire has no rate here; tests that need one switch it on.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Fire:
    position: [0, 0, 0]
    BoxCollider: {trigger: true, size: [2, 2, 2]}
    applyDamageOnArea:
      activateAreaEffectAtStart: true
      effectAmount: 10
      tagToAffectList: [Player, enemy]
      eventOnEffectActive: {Log.note: fire on}
      eventOnEffectDeactivate: {Log.note: fire off}
  Water:
    position: [20, 0, 0]
    BoxCollider: {trigger: true, size: [2, 2, 2]}
    applyHealOnArea: {activateAreaEffectAtStart: true, useEffectRate: true, effectRate: 0.5, effectAmount: 10,
                      tagToAffectList: [Player]}
  Walker:
    tag: Player
    position: [10, 0, 0]
    SphereCollider: {radius: 0.4}
    Rigidbody: {kinematic: true}
    health: {deadFuncionCall: {Log.note: walker dead}}
  Zombie:
    tag: enemy
    position: [-10, 0, 0]
    health: {checkDamageReceiverOnChildrenTransform: true}
    children:
      Chest: {tag: enemy, position: [0, 0.2, 0], SphereCollider: {radius: 0.3}, Rigidbody: {kinematic: true},
              characterDamageReceiver: {}}
      Legs: {tag: enemy, position: [0, -0.4, 0], SphereCollider: {radius: 0.3}, Rigidbody: {kinematic: true},
             characterDamageReceiver: {}}
)");
    Recorder& log = *findComponent<Recorder>();
    applyDamageOnArea& fire = *findComponent<applyDamageOnArea>();
    applyHealOnArea& water = *findComponent<applyHealOnArea>();
    Ref<SceneObject> walker = findObject("Walker");
    health& walkerHealth = *walker->getComponent<health>();

    // A jump, not a walk, so nothing between the two places is touched. The frames afterwards let
    // the trigger and then the area respond.
    void walkTo(Vec3 place) {
        walker->transform().setPosition(place);
        runFrames(3);
    }
    void intoFire() { walkTo({0, 0, 0}); }
    void away() { walkTo({10, 0, 0}); }
};

TEST_F(AreaEffectsTest, AnAreaWithoutARateHurtsOnceForEachEntry) {
    runFrames(1);
    EXPECT_EQ(log.heard, List<std::string>{"fire on"});
    intoFire();
    EXPECT_EQ(walkerHealth.healthAmount, 90);
    run(1s);
    EXPECT_EQ(walkerHealth.healthAmount, 90);
    // Without a rate the walker is dropped from the list once hurt, which is why another second in
    // the fire costs nothing. Only leaving and coming back makes a new entry.
    EXPECT_TRUE(fire.detectedObjectList.empty());

    away();
    intoFire();
    EXPECT_EQ(walkerHealth.healthAmount, 80);
}

TEST_F(AreaEffectsTest, ARatedAreaHurtsEveryIntervalAndForgetsTheDead) {
    fire.useEffectRate = true;
    fire.effectRate = 1;
    // Enough for two steps of 10 with 5 left over, so the third step takes more than there is and
    // has to end in death.
    walkerHealth.healthAmount = 25;
    intoFire();
    EXPECT_EQ(fire.detectedObjectList, List<Ref<SceneObject>>{walker});
    EXPECT_EQ(walkerHealth.healthAmount, 25);  // the first interval counts from when the area came on
    run(1s);
    EXPECT_EQ(walkerHealth.healthAmount, 15);
    run(1s);
    EXPECT_EQ(walkerHealth.healthAmount, 5);
    run(1s);
    EXPECT_TRUE(walkerHealth.dead);
    EXPECT_EQ(log.count("walker dead"), 1);
    EXPECT_TRUE(fire.detectedObjectList.empty());
    EXPECT_FALSE(fire.objectsInside);
}

TEST_F(AreaEffectsTest, TheWholeHealthAtOnceKillsOnTheFirstApplication) {
    // effectAmount is still 10 against a health of 100, so dying on entry shows that the whole
    // health was taken instead.
    fire.applyValueAtOnce = true;
    intoFire();
    EXPECT_TRUE(walkerHealth.dead);
}

TEST_F(AreaEffectsTest, ACharacterWhoseBodyPartsEnterIsListedOnceByItsRoot) {
    fire.useEffectRate = true;
    fire.effectRate = 1;
    const Ref<SceneObject> zombie = findObject("Zombie");
    zombie->transform().setPosition({0, 0, 0});
    runFrames(3);
    // Chest and legs both touch the fire, but they share one health. Listing each part would cost
    // 20 in an interval instead of 10.
    EXPECT_EQ(fire.detectedObjectList, List<Ref<SceneObject>>{zombie});
    run(1s);
    EXPECT_EQ(zombie->getComponent<health>()->healthAmount, 90);
}

TEST_F(AreaEffectsTest, SwitchingAnAreaOffAndOnForgetsWhatWasInsideAndItsOverlapFindsItAgain) {
    fire.useEffectRate = true;
    fire.effectRate = 1;
    intoFire();
    fire.setEffectActiveState(false);
    EXPECT_TRUE(fire.detectedObjectList.empty());
    EXPECT_FALSE(fire.mainCollider);  // none was given, so nothing to switch
    // Switching on does not ask who is already inside: the trigger reports entries, and the walker
    // makes none by standing still.
    fire.setEffectActiveState(true);
    run(2s);
    EXPECT_EQ(walkerHealth.healthAmount, 100);  // still inside, but no longer known

    fire.useOverlapSphereForDetection = true;
    fire.overlapSphereRadius = 1;
    // The overlap finds only what is on these layers, so the walker's own has to be among them.
    fire.layerToAffect = LayerMask::of(walker->layer());
    fire.setEffectActiveState(true);
    EXPECT_EQ(fire.detectedObjectList, List<Ref<SceneObject>>{walker});
    runFrames(1);  // the interval counts from time 0, which is long past
    EXPECT_EQ(walkerHealth.healthAmount, 90);
    // The last "fire on" comes from switching on an area that was already on: the event is raised
    // again even then.
    EXPECT_EQ(log.heard, (List<std::string>{"fire on", "fire off", "fire on", "fire on"}));
}

TEST_F(AreaEffectsTest, AHealAreaForgetsWhatIsFullSoThatItHealsOnlyAfterAnotherEntry) {
    walkTo({20, 0, 0});
    run(1s);
    EXPECT_TRUE(water.detectedObjectList.empty());
    // Hurt while standing in the water, but already dropped from the list for being full, so no
    // healing follows.
    walkerHealth.setDamage(30, Vec3::zero, Vec3::zero, nullptr, nullptr, true, false, false, true, false, false, -1,
                           -1);
    run(1s);
    EXPECT_EQ(walkerHealth.healthAmount, 70);

    away();
    walkTo({20, 0, 0});
    // From 70 to 100 takes three steps, yet only two whole intervals of 0.5 s fit in, so the first
    // step cannot wait a full interval after entry.
    run(1.2s);
    EXPECT_EQ(walkerHealth.healthAmount, 100);
}

TEST_F(AreaEffectsTest, ADurationSwitchesTheAreaOffAgain) {
    fire.areaEffectDuration = 2;
    // The duration counts from this call: after 1 s the area is still on, after 2.1 s it is off
    // and entering costs nothing.
    fire.setEffectActiveStateWithDuration();
    run(1s);
    EXPECT_TRUE(fire.effectActive);
    run(1.1s);
    EXPECT_FALSE(fire.effectActive);
    intoFire();
    EXPECT_EQ(walkerHealth.healthAmount, 100);
}

TEST_F(AreaEffectsTest, ADissolveAreaForgetsWhatIsDissolvingAlready) {
    // Shares the water's trigger box. The fields are set in the initialiser because the area
    // decides at its start whether to switch itself on.
    applyDissolveOnArea& acid = findObject("Water")->addComponent<applyDissolveOnArea>([](applyDissolveOnArea& area) {
        area.useEffectRate = true;
        area.effectRate = 0.1f;
        area.tagToAffectList = {"Player"};
        area.activateAreaEffectAtStart = true;
    });
    water.setEffectActiveState(false);
    // Already there before the walker enters, so the acid must drop him from its list and not add
    // a second one.
    walker->addComponent<dissolveObject>();
    walkTo({20, 0, 0});
    EXPECT_EQ(acid.detectedObjectList, List<Ref<SceneObject>>{walker});
    run(0.2s);
    EXPECT_TRUE(acid.detectedObjectList.empty());
    EXPECT_EQ(walker->getComponents<dissolveObject>().count(), 1);
}

/// A spring that heals the player who stands in it, and the same walker.
class DamageOrHealTriggerTest : public AreaEffectsTest {
protected:
    damageOrHealTrigger& spring = SceneObject::create("Spring").addComponent<damageOrHealTrigger>([](auto& trigger) {
        trigger.transform().setPosition({30, 0, 0});
        // The trigger is an auto parameter, so the call needs the word template to be parsed as
        // one.
        trigger.object().template addComponent<BoxCollider>([](BoxCollider& box) {
            box.setTrigger(true);
            box.setSize({2, 2, 2});
        });
        trigger.useWithPlayer = true;
        trigger.canHeal = true;
        trigger.healRate = 0.5f;
        trigger.healtAmount = 10;
    });

    void intoSpring() { walkTo({30, 0, 0}); }
};

// Entering gives nothing yet. The steps then go 75, 85, 95 and 100, the last cut off at full
// health, and one more interval passes before the walker is let go.
TEST_F(DamageOrHealTriggerTest, HealsAStepAtEachIntervalAndLetsGoAtFullHealth) {
    spring.addAmountEnabled = true;
    walkerHealth.healthAmount = 75;
    intoSpring();
    EXPECT_EQ(spring.objectWithHealth, walker);
    EXPECT_EQ(walkerHealth.healthAmount, 75);
    run(0.55s);
    EXPECT_EQ(walkerHealth.healthAmount, 85);
    run(1.1s);
    EXPECT_EQ(walkerHealth.healthAmount, 100);
    run(0.6s);
    EXPECT_FALSE(spring.objectWithHealth);
    EXPECT_FALSE(spring.objectInside);
}

TEST_F(DamageOrHealTriggerTest, HurtsUntilDeathAndLetsTheDeadGo) {
    spring.removeAmountEnabled = true;
    // Takes the whole health in one step, so a single interval of 0.5 s is enough.
    spring.applyValueAtOnce = true;
    intoSpring();
    run(0.6s);
    EXPECT_TRUE(walkerHealth.dead);
    EXPECT_FALSE(spring.objectWithHealth);
}

TEST_F(DamageOrHealTriggerTest, APlayerWhoDrivesInIsNotLookedAfterAndLeavingEndsTheVisit) {
    spring.addAmountEnabled = true;
    walkerHealth.healthAmount = 50;
    walker->addComponent<playerController>().driving = true;
    intoSpring();
    EXPECT_EQ(spring.player, walker);
    EXPECT_FALSE(spring.objectWithHealth);

    away();
    // Cleared outside the spring, so the next entry is the first one made on foot.
    walker->getComponent<playerController>()->driving = false;
    intoSpring();
    EXPECT_EQ(spring.objectWithHealth, walker);
    // The visit lasted a few frames, shorter than one interval, so no step was due and the health
    // stays at 50.
    away();
    EXPECT_FALSE(spring.objectWithHealth);
    run(1s);
    EXPECT_EQ(walkerHealth.healthAmount, 50);
}

}  // namespace
}  // namespace Velmora
