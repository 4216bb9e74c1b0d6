/*
 * Tests the second weapon of a pair as it moves between sheath and left hand, the restart of a
 * damage window by an attack animation, and the sharing of an attack list through a socket
 * component. The pair tests build their scene from text and then look up the parts they need.
 * Taking the pair up moves the blade, arms its trigger and copies the fighter's filters to it;
 * putting it away reverses the placement and switches the collider off. The template tests need no
 * fighter, just a weapon, a socket and a template that all refer to each other.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Physics.h"
#include "framework/CombatSystem/dualWieldMeleeWeaponObjectSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeCombatAttackStartState.h"
#include "framework/CombatSystem/meleeWeaponAttackInfo.h"
#include "framework/CombatSystem/meleeWeaponAttackListInfoSocket.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

// The second blade's own mask in the scene is Default, so finding this layer on it later proves
// that the mask came from the fighter.
constexpr int surfaceLayer = 9;

/// A fighter whose left hand takes the second of a pair of sabres, which otherwise rests in a sheath on the first.
class MeleeWeaponPairTest : public EngineTest {
protected:
    // These stay empty until the constructor has spawned the scene, because the objects do not
    // exist before that.
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<dualWieldMeleeWeaponObjectSystem> pair;
    Ref<hitCombat> secondBlade;
    Ref<BoxCollider> secondBox;
    Ref<Transform> leftHand;
    Ref<Transform> sheath;

    MeleeWeaponPairTest() {
        // The second sabre starts with its box off, its messages off and no rotation, while Rest
        // Pose is turned by 180 degrees. Each of these values differs from what a test expects
        // later, so a step that did nothing would be noticed.
        spawnFromText(R"(
objects:
  Fighter:
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    playerController: {}
    grabbedObjectMeleeAttackSystem:
      mainPlayerController: .
      leftHandMountPoint: Left Hand
      useCustomLayerToDetectSurfaces: true
    children:
      Left Hand: {position: [-0.3, 1.2, 0.3]}
  Sabre:
    position: [2, 1, 0]
    dualWieldMeleeWeaponObjectSystem:
      mainHitCombat: Second Sabre
      meleeWeaponObject: Second Sabre
      meleeWeaponParent: Sheath
      meleeWeaponTransformReference: Sheath/Rest Pose
      meleeWeaponHandTransformReference: Hand Pose
    children:
      Hand Pose: {position: [0, 0.05, 0.1], rotation: [0, 0, 90]}
      Sheath:
        position: [0.2, 0, 0]
        children:
          Rest Pose: {position: [0, -0.3, 0], rotation: [180, 0, 0]}
          Second Sabre:
            position: [0, -0.3, 0]
            BoxCollider: {trigger: true, size: [0.05, 0.8, 0.1], center: [0, 0.4, 0], enabled: false}
            hitCombat: {layerMask: [Default], sendMessageOnDamageDetected: false}
)");
        // Looking up by type is unambiguous here, as the scene holds one fighter and one pair.
        melee = findComponent<grabbedObjectMeleeAttackSystem>();
        pair = findComponent<dualWieldMeleeWeaponObjectSystem>();
        secondBlade = pair->mainHitCombat;
        secondBox = secondBlade->getComponent<BoxCollider>();
        leftHand = melee->leftHandMountPoint;
        sheath = pair->meleeWeaponParent;
        // The text above turns on the use of a custom layer; the mask itself is set here, before a
        // test takes the pair up.
        melee->customLayerToDetectSurfaces = LayerMask::of(surfaceLayer);
        runFrames(1);
    }
};

TEST_F(MeleeWeaponPairTest, TheSecondWeaponGoesToTheLeftHandArmedForTheFighterAndBackToItsSheath) {
    // The box is learned when the pair is taken up. A resize before that has nothing to work on
    // and leaves the collider as it was.
    pair->setHitCombatScale({1, 1, 1});
    EXPECT_TRUE(isNear(secondBox->size(), {0.05f, 0.8f, 0.1f})) << "no box is known before the pair is taken up";

    // The second argument decides whether the blade sends damage messages to the fighter: true
    // here, and false in the next test.
    pair->enableDualWieldMeleeweapobObject(melee, true);
    EXPECT_EQ(pair->meleeWeaponObject->parent(), leftHand);
    // Hand Pose is a child of the sabre, yet its local position and rotation are applied under the
    // left hand. The numbers are those of Hand Pose in the scene text.
    EXPECT_TRUE(isNear(pair->meleeWeaponObject->localPosition(), {0, 0.05f, 0.1f}));
    EXPECT_LT(angle(pair->meleeWeaponObject->localRotation(), Quat::euler(0, 0, 90)), 0.1f);
    EXPECT_TRUE(pair->meleeWeaponObject->object().active());
    EXPECT_TRUE(secondBox->enabled());
    EXPECT_EQ(secondBlade->currentPlayer, Ref(melee->object()));
    // The blade moves close to its bearer, so its box has to ignore the fighter's own capsule or
    // it would register the fighter as a hit.
    EXPECT_TRUE(Physics::isCollisionIgnored(*melee->getComponent<CapsuleCollider>(), *secondBox));
    EXPECT_EQ(secondBlade->layerMask, LayerMask::of(surfaceLayer));
    EXPECT_FALSE(secondBlade->useIgnoreTags) << "no custom tags: the trigger filters none";
    EXPECT_TRUE(secondBlade->sendMessageOnDamageDetected);
    EXPECT_EQ(secondBlade->customObjectToSendMessage, Ref(melee->object()));

    // The damage window resizes the box; the originals come back.
    pair->setHitCombatScale({0.2f, 1.2f, 0.3f});
    pair->setHitCombatOffset({0, 0.6f, 0});
    EXPECT_TRUE(isNear(secondBox->size(), {0.2f, 1.2f, 0.3f}));
    // Size and centre are restored by separate calls, so a window that changed both must call
    // both. The expected values are the ones the box had in the scene text.
    pair->setOriginalHitCombatScale();
    pair->setOriginalHitCombatOffset();
    EXPECT_TRUE(isNear(secondBox->size(), {0.05f, 0.8f, 0.1f}));
    EXPECT_TRUE(isNear(secondBox->center(), {0, 0.4f, 0}));

    pair->enableOrDisableDualWieldMeleeWeaponObject(false);
    EXPECT_FALSE(pair->meleeWeaponObject->object().active());
    pair->enableOrDisableDualWieldMeleeWeaponObject(true);
    EXPECT_TRUE(pair->meleeWeaponObject->object().active());

    // Hidden on purpose before it is put away, so that the visible weapon below shows that putting
    // it away turns it on again.
    pair->enableOrDisableDualWieldMeleeWeaponObject(false);
    pair->disableDualWieldMeleeweapobObject();
    EXPECT_FALSE(secondBox->enabled());
    EXPECT_TRUE(pair->meleeWeaponObject->object().active()) << "it shows where it rests";
    EXPECT_EQ(pair->meleeWeaponObject->parent(), sheath);
    EXPECT_TRUE(isNear(pair->meleeWeaponObject->localPosition(), {0, -0.3f, 0}));
    // The 180 degrees come from Rest Pose; the sabre itself was spawned without a rotation.
    EXPECT_LT(angle(pair->meleeWeaponObject->localRotation(), Quat::euler(180, 0, 0)), 0.1f);
}

// The filters are read from the fighter each time the pair is taken up. The second call follows
// without putting the pair away, and it still has to clear the tag filter left by the first.
TEST_F(MeleeWeaponPairTest, TheSecondTriggerTakesTheFightersIgnoredTagsOrNone) {
    melee->useCustomIgnoreTags = true;
    melee->customTagsToIgnoreList = {"friend"};
    pair->enableDualWieldMeleeweapobObject(melee, false);
    EXPECT_TRUE(secondBlade->useIgnoreTags);
    EXPECT_EQ(secondBlade->tagsToIgnoreList, List<std::string>{"friend"});
    EXPECT_FALSE(secondBlade->sendMessageOnDamageDetected);

    melee->useCustomIgnoreTags = false;
    pair->enableDualWieldMeleeweapobObject(melee, false);
    EXPECT_FALSE(secondBlade->useIgnoreTags);
    EXPECT_EQ(melee->customTagsToIgnoreList, List<std::string>{"friend"}) << "the fighter's list is its own";
}

TEST_F(MeleeWeaponPairTest, AnAttackAnimationRestartsTheOpenDamageWindowOnlyWhenItsResetIsOn) {
    meleeCombatAttackStartState& start = melee->object().addComponent<meleeCombatAttackStartState>(
        [&](meleeCombatAttackStartState& made) { made.mainGrabbedObjectMeleeAttackSystem = melee; });
    // Moves the clock away from 0. Without it the restart time could equal the 0 set below, and
    // the two cases would look the same.
    run(0.2s);
    // Marks a damage window as open by hand, so no attack has to be played. The start time of 0
    // serves as a marker that a restart overwrites with the current time.
    melee->damageTriggerInProcess = true;
    melee->lastTimeDamageTriggerActivated = 0;

    start.attackResetEnabled = false;
    start.resetActivateDamageTriggerCoroutine();
    EXPECT_EQ(melee->lastTimeDamageTriggerActivated, 0);

    start.attackResetEnabled = true;
    start.resetActivateDamageTriggerCoroutine();
    EXPECT_FLOAT_EQ(melee->lastTimeDamageTriggerActivated, Time::now());
}

/// A melee weapon with two attacks and an empty attack-list template.
class MeleeAttackTemplateTest : public EngineTest {
protected:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;

    Ref<grabPhysicalObjectMeleeAttackSystem> weapon;
    Ref<meleeWeaponAttackListInfoSocket> socket;
    // Starts without a list of attacks; it gets one when a weapon that has attacks is copied into
    // it.
    Shared<meleeWeaponAttackInfo> attackSet = makeShared<meleeWeaponAttackInfo>();

    MeleeAttackTemplateTest() {
        SceneObject& sword = SceneObject::create("Sword");
        weapon = Ref(sword.addComponent<grabPhysicalObjectMeleeAttackSystem>());
        weapon->weaponName = "Sword";
        weapon->attackInfoList->add(attackInfo{});
        weapon->attackInfoList->add(attackInfo{});
        socket = Ref(sword.addComponent<meleeWeaponAttackListInfoSocket>());
        // The socket copies between these two references, so both must be set before a copy is
        // asked for.
        socket->mainGrabPhysicalObjectMeleeAttackSystem = weapon;
        socket->mainMeleeWeaponAttackInfo = attackSet;
    }
};

TEST_F(MeleeAttackTemplateTest, CopyingShareOneListBetweenTheWeaponAndTheTemplateButEmptyOnesChangeNothing) {
    // An empty template leaves the weapon's attacks alone.
    socket->copyTemplateToWeaponAttackInfo(false);
    EXPECT_EQ(weapon->getAttackListCount(), 2);

    socket->copyWeaponInfoToTemplate(false);
    EXPECT_EQ(attackSet->Name, "Sword");
    // Checked with ASSERT because the next line goes through this list, and a null one would crash
    // the test run.
    ASSERT_TRUE(attackSet->mainMeleeWeaponInfo.mainAttackInfoList);
    attackSet->mainMeleeWeaponInfo.mainAttackInfoList->add(attackInfo{});
    // The weapon began with 2 attacks and the third was added through the template, so 3 shows
    // that both hold one list.
    EXPECT_EQ(weapon->getAttackListCount(), 3) << "an edit of the template shows on the weapon";

    // A weapon without attacks leaves a template alone; the template's list comes to it.
    SceneObject& club = SceneObject::create("Club");
    grabPhysicalObjectMeleeAttackSystem& unarmed = club.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    unarmed.weaponName = "Club";
    meleeWeaponAttackListInfoSocket& clubSocket = club.addComponent<meleeWeaponAttackListInfoSocket>();
    clubSocket.mainGrabPhysicalObjectMeleeAttackSystem = Ref(unarmed);
    clubSocket.mainMeleeWeaponAttackInfo = attackSet;
    // The club has no attacks, so the whole copy is skipped: the template keeps its 3 attacks and
    // also the name "Sword".
    clubSocket.copyWeaponInfoToTemplate(false);
    EXPECT_EQ(attackSet->Name, "Sword");
    EXPECT_EQ(attackSet->mainMeleeWeaponInfo.mainAttackInfoList->count(), 3);
    // The other direction does work for a weapon without attacks: the club now holds the same list
    // as the sword.
    clubSocket.copyTemplateToWeaponAttackInfo(false);
    EXPECT_EQ(unarmed.attackInfoList, weapon->attackInfoList);
}

}  // namespace
}  // namespace Velmora
