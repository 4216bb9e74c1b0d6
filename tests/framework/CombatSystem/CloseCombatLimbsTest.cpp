/*
 * Tests what follows when a limb touches something: which surface entry is heard, whether the
 * fighter bounces, and which sparks, events and healing come of it. It also covers how limb
 * triggers are made, moved to another body, switched and removed. The contact tests start a blow
 * first, since the current attack decides about bouncing and events, and then mostly report the
 * contact by hand instead of waiting for physics. A second fixture builds a fighter from text to
 * check the limbs that are created on a real skeleton.
 */
#include "engine/Animation/Animator.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "tests/framework/CombatSystem/Fighter.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::FighterTest;
using testing::hitTarget;

/// A fighter whose blows know three surfaces, "Swing On Air", "Stone" and "Metal", each bouncing the fighter, with
/// three silent sounds in order.
class CloseCombatLimbsTest : public FighterTest {
protected:
    // Names of the surfaces whose bounce event fired, in the order of firing.
    List<std::string> bounces;
    List<Connection> listening;

    CloseCombatLimbsTest() {
        combat->animator = nullptr;
        combat->getComponent<Animator>()->setEnabled(false);
        destroyNow(Ref(dummy->object()));
        for (const char* name : {"Swing On Air", "Stone", "Metal"}) {
            surfaceInfoOnMeleeAttack surface;
            surface.surfaceName = name;
            surface.useSoundsListOnOrder = true;
            // Empty clips are enough here, because the tests read the index of the chosen sound
            // and not the sound.
            surface.soundsList = List<Shared<AudioClip>>(3);
            surface.surfaceActivatesBounceOnCharacter = true;
            combat->surfaceInfoOnMeleeAttackList.add(std::move(surface));
        }
        combat->InitializeAudioElements();
        // The events are connected on the entries in the list, since the local surface of the loop
        // above was moved away.
        for (surfaceInfoOnMeleeAttack& surface : combat->surfaceInfoOnMeleeAttackList) {
            // The handler takes its own copy of the name, because it runs long after this loop has
            // ended.
            const std::string name = surface.surfaceName;
            listening.add(surface.eventOnBounceCharacter.connect([this, name] { bounces.add(name); }));
        }
        combat->setCurrentPlayerMode(true);
    }

    /// A blow that can be blocked, and so bounces.
    void blockableBlow() {
        // Without hit windows the limb is armed within the call below, so a contact can be
        // reported at once and no frame has to run.
        blow(0).useDamageTriggerActiveInfo = false;
        combat->setAttackStartState("Jab");
    }

    /// A box ahead of the fists, optionally with a surface name.
    SceneObject& wall(const std::string& name, const char* surface = nullptr, bool surfaceEnabled = true) {
        SceneObject& object = SceneObject::create(name);
        // Centred at depth 1.2 and 0.2 thick, the box has its near face at 1.1. In height it
        // reaches from 0.3 to 2.3.
        object.transform().setPosition({0, 1.3f, 1.2f});
        object.addComponent<BoxCollider>([](BoxCollider& box) { box.setSize({2, 2, 0.2f}); });
        // Without a name the object gets no surface component at all, which is a different case
        // from a component that is switched off.
        if (surface) {
            meleeAttackSurfaceInfo& info = object.addComponent<meleeAttackSurfaceInfo>();
            info.surfaceName = surface;
            info.surfaceEnabled = surfaceEnabled;
        }
        return object;
    }

    // Index of the sound chosen last for the entry at this place in the surface list.
    int lastSoundOf(int surface) { return combat->surfaceInfoOnMeleeAttackList[surface].currentSoundIndex; }
};

TEST_F(CloseCombatLimbsTest, ABlowHitsTheNamedSurfaceOrTheCharactersOrNothing) {
    SceneObject& character = SceneObject::create("Character");
    struct Case {
        const char* what;
        // Called inside the loop, so the touched object exists only while its own case runs.
        std::function<Ref<SceneObject>()> make;
        int heardEntry;  ///< -1: no sound
        bool bounces;
    };
    blockableBlow();
    // heardEntry counts in the fixture's list: 0 is "Swing On Air", 1 "Stone" and 2 "Metal". A
    // switched-off surface falls back to entry 0 without a bounce and a plain wall is not heard at
    // all, while part of a character counts as entry 0 and does bounce.
    const Case cases[] = {
        {"stone wall", [&] { return Ref(wall("Wall", "Stone")); }, 1, true},
        {"surface switched off", [&] { return Ref(wall("Wall", "Stone", false)); }, 0, false},
        {"plain wall", [&] { return Ref(wall("Wall")); }, -1, false},
        {"a character's part",
         [&] {
             SceneObject& part = wall("Arm");
             part.addComponent<hitTarget>().belongsTo = Ref(character);
             return Ref(part);
         },
         0, true},
        {"a character that is metal",
         [&] {
             SceneObject& part = wall("Arm");
             part.addComponent<hitTarget>().belongsTo = Ref(character);
             // The surface sits on the character and not on the touched part, so it has to be
             // found through the hit target. The character outlives the case and stays metal, so
             // this case must remain the last one that uses it.
             character.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Metal";
             return Ref(part);
         },
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bounces.clear();
        // Without this reset, a case that hears nothing would still show the entry of the case
        // before it. The list of bounces is cleared for the same reason.
        combat->lastSurfaceDetecetedIndex = -1;
        const Ref<SceneObject> touched = c.make();
        combat->setNoDamageDetectedOnTriggerById(touched);
        EXPECT_EQ(combat->lastSurfaceDetecetedIndex, c.heardEntry);
        EXPECT_EQ(bounces.count(), c.bounces ? 1 : 0);
        destroyNow(touched);
    }
}

TEST_F(CloseCombatLimbsTest, OneSurfaceIsHeardOnceInHalfASecondAndSoundsGoInOrder) {
    // Two limbs arm in the same frame: one swing.
    blow(0).limbForAttack = colliderPlace::both_arms;
    // With no delay the window opens on the next frame, which is why a single frame is run below.
    blow(0).damageTriggerActiveInfoList[0].delayToActiveTrigger = 0;
    combat->setAttackStartState("Jab");
    runFrames(1);
    EXPECT_EQ(lastSoundOf(0), 2) << "advanced twice from 0";
    const float heardAt = combat->lastTimeSurfaceAudioPlayed;

    // Another surface sounds at once; the swing again only half a second after it sounded.
    combat->setNoDamageDetectedOnTriggerById(Ref(wall("Wall", "Stone")));
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 1);
    EXPECT_GT(combat->lastTimeSurfaceAudioPlayed, heardAt - 1);
    run(0.6s);
    List<int> order;
    // The index moves on with each call, although no time passes between them: it stood at 2,
    // wraps to 0, and then gives 1, 2 and 0 again.
    for (int swing = 0; swing < 4; ++swing) {
        // A call that reports no surface and no object is a swing through the air and uses entry
        // 0.
        combat->checkSurfaceFoundOnAttack(false, nullptr, 0);
        order.add(lastSoundOf(0));
    }
    EXPECT_EQ(order, (List<int>{0, 1, 2, 0}));
    EXPECT_EQ(combat->lastSurfaceDetecetedIndex, 0);
}

TEST_F(CloseCombatLimbsTest, AnUnblockableBlowBouncesOffNothingAndABounceCanStopTheAttack) {
    // Entry 1 is "Stone", the surface of both walls below.
    combat->surfaceInfoOnMeleeAttackList[1].stopAttackOnBounce = true;
    blow(0).useDamageTriggerActiveInfo = false;
    blow(0).attackCantBeBlocked = true;
    combat->inputAttack("Punch");
    combat->setAttackStartState("Jab");
    combat->setNoDamageDetectedOnTriggerById(Ref(wall("Wall", "Stone")));
    // An attack that cannot be blocked does not bounce, so the stop that is tied to the bounce
    // does not happen either.
    EXPECT_TRUE(bounces.empty());
    EXPECT_TRUE(combat->isAttackInProcess());

    // The second blow is not marked as unblockable. The same stone now bounces the fighter, and
    // stopAttackOnBounce ends the attack along with it.
    blow(1).useDamageTriggerActiveInfo = false;
    combat->setAttackStartState("Cross");
    combat->setNoDamageDetectedOnTriggerById(Ref(wall("Wall 2", "Stone")));
    EXPECT_EQ(bounces, List<std::string>{"Stone"});
    EXPECT_FALSE(combat->isAttackInProcess());
}

TEST_F(CloseCombatLimbsTest, SparksComeWhereTheRayFromTheFistMeetsTheSurface) {
    // The spark is a template, so findObject is expected to find a copy placed by the blow.
    SceneObject& spark = SceneObject::createTemplate("Spark");
    surfaceInfoOnMeleeAttack& stone = combat->surfaceInfoOnMeleeAttackList[1];
    stone.useParticlesOnSurface = true;
    stone.particlesOnSurface = Ref(spark);
    SceneObject& stoneWall = wall("Wall", "Stone");
    blockableBlow();
    // The index 0 names the left fist, and the ray that looks for the point of contact starts from
    // there.
    combat->checkSurfaceFoundOnAttack(true, Ref(stoneWall), 0);

    const Ref<SceneObject> made = findObject("Spark");
    // A hard assertion, because the lines below follow this reference.
    ASSERT_TRUE(made);
    // The fist is at x -0.2 and height 1.3. Straight ahead it meets the near face of the wall at
    // 1.2 - 0.1 = 1.1, and the spark looks back at the fighter.
    EXPECT_TRUE(isNear(made->transform().position(), {-0.2f, 1.3f, 1.1f}));
    EXPECT_TRUE(isNear(made->transform().forward(), {0, 0, -1}));

    // Without a limb there is no point of the blow, so no sparks; the bounce still comes.
    destroyNow(made);
    // The first contact has already put one "Stone" in the list, which would hide whether the
    // second one bounces.
    bounces.clear();
    combat->setNoDamageDetectedOnTriggerById(Ref(stoneWall));
    EXPECT_FALSE(findObject("Spark"));
    EXPECT_EQ(bounces, (List<std::string>{"Stone"}));
}

TEST_F(CloseCombatLimbsTest, AHitReportFiresTheAttacksEventsOnTheObjectHitAndHealsOnlyWhenAsked) {
    SceneObject& target = wall("Target");
    target.addComponent<hitTarget>();
    remoteEventSystem& remote = target.addComponent<remoteEventSystem>();
    int remoteCalls = 0;
    remote.eventInfoList.add({.Name = "Stagger"});
    // Connected to the entry inside the list, after it was added, because that is the entry the
    // blow will look up.
    const Connection staggered = remote.eventInfoList[0].eventToActive.connect([&] { ++remoteCalls; });
    int damaged = 0;
    combatAttackInfo& jab = blow(0);
    jab.useEventOnDamage = true;
    const Connection onDamage = jab.eventOnDamage.connect([&] { ++damaged; });
    jab.useRemoteEvent = true;
    // The attack knows the remote event only by name. It fires because the object hit carries an
    // event called "Stagger".
    jab.remoteEventNameList = {"Stagger"};
    jab.getHealthFromDamagingObjects = true;
    jab.healthFromDamagingObjectsMultiplier = 0.5f;
    jab.useDamageTriggerActiveInfo = false;

    combat->inputAttack("Punch");
    combat->setAttackStartState("Jab");
    // Calls the limb's own detection directly, so the test needs no overlap of colliders and no
    // frame.
    limb(0).checkObjectDetected(Ref(target), false);
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(remoteCalls, 1);
    EXPECT_FLOAT_EQ(life->healed, 0) << "blows heal no one by default";

    // The report names the attack stored at the blow, also after the combat was reset.
    combat->ignoreGetHealthFromDamagingObjects = false;
    combat->disableCombat();
    // The report below carries nothing but the limb's index, so the limb must already know which
    // object it touched.
    limb(0).setLastSurfaceDetected(Ref(target));
    combat->setDamageDetectedOnTriggerById(0);
    EXPECT_EQ(damaged, 2);
    // Half of a blow's 10 damage comes back as health. The sum is 5 and not 10 because the first
    // hit healed nothing.
    EXPECT_FLOAT_EQ(life->healed, 5);
}

TEST_F(CloseCombatLimbsTest, TheLimbsMoveToAnotherBodyAndBackAndTheRagdollSwitchesThem) {
    SceneObject& body = SceneObject::create("Creature");
    body.transform().setPosition({3, 0, 0});
    // The limbs give up their places on the fighter and gather at the new body's own position.
    // Each also has a kinematic Rigidbody while it is there.
    combat->setNewParentForDamageTriggers(Ref(body.transform()));
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(limb(index).transform().parent(), Ref(body.transform()));
        EXPECT_TRUE(isNear(limb(index).transform().position(), {3, 0, 0}));
        EXPECT_TRUE(limb(index).getComponent<Rigidbody>()->isKinematic());
    }
    // Changes one limb on purpose, so that the way back has a radius to restore besides the parent
    // and the place.
    limb(1).setNewSphereColliderTriggerRadius(0.5f);
    combat->setOriginalParentForDamageTriggers();
    // A frame is run before the checks, so that a removal of the Rigidbody left to the end of the
    // frame counts as done.
    runFrames(1);
    EXPECT_EQ(limb(1).transform().parent(), Ref(combat->transform()));
    EXPECT_TRUE(isNear(limb(1).transform().localPosition(), {0.2f, 1.3f, 0.45f}));
    EXPECT_FLOAT_EQ(limb(1).mainSphereCollider->radius(), 0.15f);
    EXPECT_FALSE(limb(1).getComponent<Rigidbody>());

    // Limb 2 stands for the others here. The trigger is read after both calls, since off and on
    // must each work.
    combat->enableOrDisableTriggers(false);
    EXPECT_FALSE(combat->combatLimbList[2].trigger->enabled());
    combat->enableOrDisableTriggers(true);
    EXPECT_TRUE(combat->combatLimbList[2].trigger->enabled());
}

TEST_F(CloseCombatLimbsTest, NewLimbsNeedTheTemplateAndTheirRemovalTakesEveryTriggerAway) {
    // Without a template the call only logs, and the four limbs the fighter already has are left
    // as they are.
    combat->hitCombatPrefab = nullptr;
    combat->assignBasicCombatTriggers();
    EXPECT_EQ(timesLogged("Assign the hit combat prefab to create the combat limbs"), 1);
    EXPECT_EQ(combat->combatLimbList.count(), 4);

    combat->removeLimbParts();
    runFrames(1);
    EXPECT_TRUE(combat->combatLimbList.empty());
    // Inactive objects are searched too, so a trigger that was merely switched off would be
    // noticed.
    EXPECT_TRUE(combat->getComponentsInChildren<hitCombat>(Inactive::Include).empty());
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// Uses the plain engine fixture, because the test spawns a fighter of its own, without limbs, from
// text.
class CloseCombatSetUpTest : public EngineTest {};

TEST_F(CloseCombatSetUpTest, NewLimbsHangOnTheFeetAndHandsOfTheBodysSkeleton) {
    // Must be provided before the spawn, which refers to it by name. The radius of 0.3 differs
    // from the 0.15 expected below, so that value cannot simply come from the template.
    ContentFiles::provide("fist.yaml", "SphereCollider: {trigger: true, radius: 0.3}\nhitCombat: {}\n");
    spawnFromText(R"(
objects:
  Fighter:
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    closeCombatSystem: {hitCombatPrefab: fist.yaml, layerMaskToDamage: [Default], defaultArmHitDamage: 8,
                        defaultLegHitDamage: 12, useCustomIgnoreTags: true, customTagsToIgnoreList: [friend]}
    children:
      Body: {from: game/art/characters/humanWorker.glb, Animator: {graph: framework/animators/player.yaml}}
)");
    closeCombatSystem& combat = *findComponent<closeCombatSystem>();
    // Nothing has created limbs up to here. This call finds the bones, makes a trigger for each
    // and copies the damage and tag settings to it.
    combat.assignBasicCombatTriggers();

    struct Expected {
        const char* bone;
        const char* object;
        colliderPlace type;
        float damage;
    };
    // The order counts, as a row's place is also the limb's index and trigger id. Feet come first
    // here, while the fighter of the other tests has its arms at 0 and 1. Legs take the damage of
    // 12 and arms that of 8 from the text above.
    const Expected expected[] = {
        {"LeftFoot", "Hit Combat Left Foot", colliderPlace::left_leg, 12},
        {"RightFoot", "Hit Combat Right Foot", colliderPlace::right_leg, 12},
        {"LeftHand", "Hit Combat Left Hand", colliderPlace::left_arm, 8},
        {"RightHand", "Hit Combat Right Hand", colliderPlace::right_arm, 8},
    };
    // A hard assertion, since the loop below reads four entries.
    ASSERT_EQ(combat.combatLimbList.count(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const closeCombatSystem::combatLimbInfo& limb = combat.combatLimbList[index];
        const hitCombat& trigger = *limb.hitCombatManager;
        EXPECT_EQ(limb.name, expected[index].bone);
        EXPECT_EQ(limb.limb->name(), expected[index].object);
        EXPECT_EQ(limb.limbType, expected[index].type);
        // The bone is remembered as the parent to return to after the limbs have been moved to
        // another body.
        EXPECT_EQ(limb.originalParent->object().name(), expected[index].bone);
        // New triggers start switched off.
        EXPECT_FALSE(limb.trigger->enabled());
        EXPECT_FLOAT_EQ(trigger.hitDamage, expected[index].damage);
        EXPECT_EQ(trigger.triggerId, index);
        EXPECT_EQ(trigger.currentPlayer, Ref(combat.object()));
        EXPECT_FLOAT_EQ(trigger.mainSphereCollider->radius(), 0.15f);
        EXPECT_TRUE(trigger.useIgnoreTags);
        EXPECT_EQ(trigger.tagsToIgnoreList, List<std::string>{"friend"});
    }
    // The text names no animator for the combat, so it has to be found on the child that carries
    // the body.
    EXPECT_EQ(combat.animator, combat.getComponentInChildren<Animator>());
}

}  // namespace
}  // namespace Velmora
