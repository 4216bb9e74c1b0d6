/*
 * Tests a trigger zone that hides the characters inside it from AI, first by its rules and then
 * against a guard that looks for itself. The first fixture jumps a bare character in and out of
 * the zone and enters its detection by hand, so that each rule can be checked within a frame or
 * two. The zone keeps one record for each character inside and goes on deciding its visibility
 * while it stays. The second fixture sets the framework's player, grass and a sensing guard
 * together, where being hidden has to keep the guard from spotting the intruder.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/characterFactionManager.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AI/hideFromEnemiesSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/characterStateIconSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// A zone 4 m across at the origin that hides the player's layer, a character of the player's faction 10 m off with a
// second collider on its own object, a crate on the player's layer that is no character, and a guard of an enemy
// faction far away, through whose faction manager the character counts as detected.
constexpr const char* scene = R"(
objects:
  Factions:
    factionSystem:
      factionList:
        - {Name: Player, relationWithFactions: [{factionName: Guards, relation: enemy}]}
        - {Name: Guards, relationWithFactions: [{factionName: Player, relation: enemy}]}
  Guard: {position: [40, 0, 0], characterFactionManager: {factionName: Guards}}
  Zone:
    BoxCollider: {trigger: true, center: [0, 1, 0], size: [4, 2, 4]}
    hideFromEnemiesSystem:
      layerToCharacters: [Player]
      useCharacterStateIcon: true
      visibleCharacterStateName: Visible
      notVisibleCharacterStateName: Not Visible
  Sneak:
    layer: Player
    position: [10, 0, 0]
    Rigidbody: {kinematic: true}
    CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
    SphereCollider: {radius: 0.2, center: [0, 1.5, 0]}
    playerComponentsManager: {mainPlayerController: ., mainCharacterFactionManager: .}
    playerController: {enabled: false, characterStateIconManager: .}
    characterStateIconSystem: {characterStateInfoList: [{Name: Visible}, {Name: Not Visible}]}
    characterFactionManager: {factionName: Player}
  Crate: {layer: Player, position: [10, 0, 5], Rigidbody: {kinematic: true}, BoxCollider: }
)";

// The references are looked up in the scene that stage spawns, so stage has to stay the first
// member. Members are initialised before the constructor body, so its two frames already run on
// the full scene.
class HidingZoneTest : public EngineTest {
protected:
    HidingZoneTest() { runFrames(2); }

    Ref<SceneObject> stage = (loadProject(), spawnFromText(scene));
    hideFromEnemiesSystem& zone = *findComponent<hideFromEnemiesSystem>();
    Ref<SceneObject> sneak = findObject("Sneak");
    playerController& controller = *sneak->getComponent<playerController>();
    characterFactionManager& guard = *findObject("Guard")->getComponent<characterFactionManager>();

    // The character jumps to its new position, and the zone hears of the entry or exit only as
    // frames run, hence the two frames here and in leave().
    void enter() const {
        sneak->transform().setPosition(Vec3::zero);
        runFrames(2);
    }
    void leave() const {
        sneak->transform().setPosition({10, 0, 0});
        runFrames(2);
    }
    bool seen() const { return controller.isCharacterVisibleToAI(); }
    std::string icon() const { return sneak->getComponent<characterStateIconSystem>()->currentCharacterStateName; }
    // The guard of this scene has a faction manager but no senses, so its detections are entered
    // and removed by hand.
    void detect(bool state) const {
        if (state)
            guard.addDetectedEnemyFromFaction(sneak);
        else
            guard.removeDetectedEnemyFromFaction(sneak);
    }
};

TEST_F(HidingZoneTest, WithoutTheCrouchRuleACharacterEndsEveryFrameInsideHidden) {
    enter();
    // Asserted rather than expected, because the next line indexes the list.
    ASSERT_EQ(zone.hiddenCharacterInfoList.count(), 1);
    EXPECT_EQ(zone.hiddenCharacterInfoList[0].name, "Sneak");
    EXPECT_FALSE(seen());
    EXPECT_EQ(icon(), "Not Visible");

    detect(true);
    // Visibility set from elsewhere lasts no longer than the frame: the zone hides the character
    // again, so a single frame is enough to check it.
    controller.setVisibleToAIState(true);  // A shot, say.
    runFrames(1);
    EXPECT_FALSE(seen()) << "whatever its detection";

    leave();
    EXPECT_TRUE(zone.hiddenCharacterInfoList.empty());
    // The flag goes with the list and has to clear when the last record is gone.
    EXPECT_FALSE(zone.charactersOnHiddenList);
    EXPECT_TRUE(seen());
    EXPECT_EQ(icon(), "Visible");
}

TEST_F(HidingZoneTest, WithTheCrouchRuleOnlyACrouchingUndetectedCharacterIsHidden) {
    zone.characterNeedToCrouch = true;
    // Longer than all the runs of this test together, so a character that waited for this delay
    // would fail the checks made one frame after a change.
    zone.timeDelayToHidenAgainIfDiscovered = 5;
    enter();
    EXPECT_TRUE(seen()) << "it came in standing: hidden on entry, shown on the first frame";
    EXPECT_EQ(icon(), "Visible");

    controller.crouching = true;
    runFrames(1);
    EXPECT_FALSE(seen()) << "at once, without the delay after being discovered";
    EXPECT_EQ(icon(), "Not Visible");

    controller.crouching = false;
    runFrames(1);
    EXPECT_TRUE(seen());

    // Here detection comes while the character is visible, and crouching afterwards does not help
    // it. The next test has it hidden first and detected second, with the opposite result.
    detect(true);
    controller.crouching = true;
    run(1s);
    EXPECT_TRUE(seen()) << "detected, it stays visible";
    detect(false);
    runFrames(1);
    EXPECT_FALSE(seen());
}

TEST_F(HidingZoneTest, AHiddenCrouchingCharacterStaysHiddenWhenDetectedUntilSomethingShowsIt) {
    zone.characterNeedToCrouch = true;
    // Crouched before it enters, so that it is already hidden when the detection comes.
    controller.crouching = true;
    enter();
    ASSERT_FALSE(seen());

    detect(true);
    run(1s);
    EXPECT_FALSE(seen());

    // Detection alone did not uncover it, but now that something else has, the detection keeps it
    // from hiding again. The record shows this by its canBeHidden, which is false at the end.
    controller.setVisibleToAIState(true);
    run(1s);
    EXPECT_TRUE(seen()) << "uncovered while detected";
    EXPECT_EQ(icon(), "Visible");
    EXPECT_FALSE(zone.hiddenCharacterInfoList[0].canBeHidden);
}

TEST_F(HidingZoneTest, OneObjectMakesOneRecordAndOnlyCharactersOnTheLayersCount) {
    Ref<Collider> capsule = sneak->getComponent<Collider>();
    Ref<Collider> sphere = sneak->getComponents<Collider>()[1];
    // The handler is called directly, so that the order of entries and exits is fixed and does not
    // depend on physics.
    zone.checkTriggerInfo(capsule, true);
    zone.checkTriggerInfo(sphere, true);
    EXPECT_EQ(zone.hiddenCharacterInfoList.count(), 1);
    // Records belong to objects, not to colliders: the two entries made one record, and the first
    // exit removes it although the capsule has not left yet. The capsule's own exit then finds no
    // record and has to leave the character visible.
    zone.checkTriggerInfo(sphere, false);
    EXPECT_TRUE(zone.hiddenCharacterInfoList.empty()) << "the first exit";
    EXPECT_TRUE(seen());
    zone.checkTriggerInfo(capsule, false);
    EXPECT_TRUE(seen());

    findObject("Crate")->transform().setPosition(Vec3::zero);
    // From here on the character fails the layer test, since the zone handles the Player layer
    // alone, while the crate passes it and fails for want of a character.
    sneak->setLayer(0);
    enter();
    EXPECT_TRUE(zone.hiddenCharacterInfoList.empty())
        << "a crate is no character, and the default layer is not handled";
    EXPECT_TRUE(seen());
}

TEST_F(HidingZoneTest, ACharacterDestroyedInsideIsDroppedFromTheRecords) {
    enter();
    ASSERT_EQ(zone.hiddenCharacterInfoList.count(), 1);
    // Destroyed where it stands, so the record has to go without the character ever walking out.
    destroy(sneak);
    runFrames(2);
    EXPECT_TRUE(zone.hiddenCharacterInfoList.empty());
    EXPECT_FALSE(zone.charactersOnHiddenList);
}

// A guard of the player's rig at the origin, facing +z, with the decision loop and a detection sphere of 10 m; the
// framework's player 15 m behind it, and the framework's tall grass 5 m ahead of it.
constexpr const char* guardedGrass = R"(
objects:
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}, NavigationSurface: }
  Factions:
    factionSystem:
      factionList:
        - {Name: Guards, relationWithFactions: [{factionName: Player, relation: enemy}]}
        - {Name: Player, relationWithFactions: [{factionName: Guards, relation: enemy}]}
  Grass: {from: framework/ai/hidingZone.yaml, position: [0, 0, 5]}
  Intruder:
    from: framework/characters/player.yaml
    edit:
      Character: {position: [0, 0, -15], health: {placeToShoot: Chest}, children: {Chest: {position: [0, 1.3, 0]}}}
  Guard:
    from: framework/characters/player.yaml
    with: {ai: true}
    remove: [Character/AI]
    edit:
      Camera Rig: {playerCamera: {usedByAI: true}}
      Character:
        playerController: {usedByAI: true}
        health: {placeToShoot: Chest}
        characterFactionManager: {factionName: Guards}
        AINavMesh: {agent: Agent, playerControllerManager: ., playerCameraManager: ../Camera Rig, rayCastPosition: Eyes,
                    minDistanceToEnemy: 1, minDistanceToFriend: 2, minDistanceToObjects: 0.5}
        findObjectivesSystem: {rayCastPosition: Eyes, fovTrigger: Perception, AINavMeshManager: ., factionManager: .,
                               playerControllerManager: ., layerToCheckTargets: [Player], layerMask: [Default, Player],
                               layerToCheckRaycastToViewTarget: [Default, Player], layerToCheckNoises: [Default],
                               layerMaskToRaycastToWander: [Default]}
        children:
          Agent: {NavigationAgent: {speed: 0}}
          Eyes: {position: [0, 1.6, 0]}
          Chest: {position: [0, 1.3, 0]}
          Perception: {layer: Ignore Raycast, SphereCollider: {radius: 10, trigger: true}}
)";

// Nothing marks the intruder as detected by hand here: the guard's own sphere and decision loop
// have to find it or miss it.
class GuardedGrassTest : public EngineTest {
protected:
    Ref<SceneObject> stage = (loadProject(), spawnFromText(guardedGrass));
    findObjectivesSystem& guard = *findObject("Guard/Character")->getComponent<findObjectivesSystem>();
    Ref<SceneObject> intruder = findObject("Intruder/Character");
    playerController& intruderController = *intruder->getComponent<playerController>();
};

TEST_F(GuardedGrassTest, ACrouchingIntruderIsPassedByAndFoundWhenItStepsOut) {
    // The scene starts up while the intruder is 15 m away, outside the detection sphere of 10 m,
    // so the guard cannot sense it before it is in the grass.
    run(0.5s);
    intruderController.crouch();
    ASSERT_TRUE(intruderController.isCrouching());
    intruder->transform().setPosition({0, 0, 5});
    run(1.5s);
    EXPECT_FALSE(intruderController.isCharacterVisibleToAI());
    EXPECT_FALSE(guard.onSpotted) << "5 m ahead, in the middle of its view";
    // Its sphere may have registered the intruder after the grass hid it; once it has lost it, only a new entry
    // into the sphere brings it back.
    VLM_Utils::removeTargetFromAIEnemyList(intruder);
    // With the list empty, a sighting below has to come from sensing the intruder anew, not from
    // an old entry.
    ASSERT_TRUE(guard.enemies.empty());

    intruderController.crouch();
    // Three metres to the side and 5 m ahead is about 5.8 m from the guard, well inside its sphere
    // of 10 m. The step out of the grass therefore brings no new crossing of the sphere's edge.
    intruder->transform().setPosition({3, 0, 5});
    run(1s);
    EXPECT_TRUE(intruderController.isCharacterVisibleToAI());
    EXPECT_TRUE(guard.onSpotted) << "out of the grass, it is sensed anew by the sphere that it never left";
}

}  // namespace
}  // namespace Velmora
