#pragma once

#include <string>
#include <string_view>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Audio/AudioManager.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CraftingSystem/durabilityInfo.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora::testing {

/// Marks the sparks that a blow on stone leaves.
class sparksMark : public engine::Component {};

/// Hears the sounds that go to the scene's outside audio player, by their event names.
class heardSounds : public engine::Component, public Audio::IExternalAudioPlayer {
public:
    List<std::string> heard;

    void Play(Audio::AudioElement* element, Ref<SceneObject>) override { heard.add(element->audioEventName); }
    void PlayOneShot(Audio::AudioElement* element, Ref<SceneObject>, float) override {
        heard.add(element->audioEventName);
    }
    void Stop(Audio::AudioElement*, Ref<SceneObject>) override {}
    void Pause(Audio::AudioElement*, Ref<SceneObject>) override {}
    void UnPause(Audio::AudioElement*, Ref<SceneObject>) override {}
};

/// A knight at the origin facing +z with a sword in the hand: its blade is a box trigger 1 m ahead. A dummy waits
/// behind the knight until `stepIn` puts it in the blade's way; a stone wall stands far ahead. The sword has three
/// attacks, "Cut", "Cut" and "Thrust" (0.6 s each, one window from 0.1 s to 0.3 s). The knight's surfaces are "Swing
/// On Air", "Regular" and "Stone", each a sound of its own name heard through the outside player.
class KnightTest : public engine::EngineTest {
protected:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using damageTriggerActiveInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<grabPhysicalObjectMeleeAttackSystem> sword;
    Ref<playerController> controller;
    Ref<guardedHealth> life;
    Ref<hitTarget> dummy;
    Ref<hitCombat> blade;
    Ref<heardSounds> sounds;
    Ref<durabilityInfoOnMeleeWeapons> wear;

    explicit KnightTest(std::string_view knightLines = "") {
        engine::ContentFiles::provide("sparks.yaml", "sparksMark: ");
        engine::spawnFromText(std::string(R"(
objects:
  Audio: {heardSounds: , AudioManager: }
  Dummy: {position: [0, 1, -5], BoxCollider: {size: [1, 2, 0.3]}, hitTarget: }
  Wall: {position: [0, 1, 6], BoxCollider: {size: [4, 2, 0.4]}, meleeAttackSurfaceInfo: {surfaceName: Stone}}
  Knight:
    layer: 8
    Rigidbody: {useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    Animator: {}
    playerController: {animator: .}
    guardedHealth: {}
    grabbedObjectMeleeAttackSystem:
      mainPlayerController: .
      mainHealth: .
      useStaminaOnAttackEnabled: false
      grabbedWeaponInfoList: [{Name: Blade, useEventsOnDamageDetected: true}]
      surfaceInfoOnMeleeAttackList:
        - {surfaceName: Swing On Air, soundsAudioElements: [{audioPlayMethod: External, audioEventName: swing}]}
        - {surfaceName: Regular, soundsAudioElements: [{audioPlayMethod: External, audioEventName: flesh}]}
        - {surfaceName: Stone, soundsAudioElements: [{audioPlayMethod: External, audioEventName: stone}], useParticlesOnSurface: true, particlesOnSurface: sparks.yaml}
)") + std::string(knightLines) +
                              R"(
  Sword:
    position: [0, 1, 0]
    grabPhysicalObjectMeleeAttackSystem:
      weaponName: Sword
      weaponInfoName: Blade
      minDelayBetweenAttacks: 0
      mainHitCombat: Blade
      objectRotationPoint: .
      raycastCheckTransfrom: .
      mainDamagePositionTransform: .
      raycastCheckTransfromList: [.]
      mainDurabilityInfo: .
    durabilityInfoOnMeleeWeapons: {durabilityAmount: 10, maxDurabilityAmount: 10}
    children:
      Blade: {position: [0, 0, 1], BoxCollider: {trigger: true, size: [0.2, 0.2, 1.2]}, hitCombat: {layerMask: [Default], hitDamage: 0, sendMessageOnSurfaceWithNoDamageDetected: true}}
)");
        melee = engine::findComponent<grabbedObjectMeleeAttackSystem>();
        sword = engine::findComponent<grabPhysicalObjectMeleeAttackSystem>();
        controller = melee->getComponent<playerController>();
        life = melee->getComponent<guardedHealth>();
        dummy = engine::findObject("Dummy")->getComponent<hitTarget>();
        blade = sword->mainHitCombat;
        sounds = engine::findComponent<heardSounds>();
        wear = sword->getComponent<durabilityInfoOnMeleeWeapons>();
        List<attackInfo>& attacks = *sword->attackInfoList;
        for (const char* type : {"Cut", "Cut", "Thrust"}) {
            attackInfo attack;
            attack.Name = type;
            attack.attackType = type;
            attack.attackDamage = 10;
            attack.attackDuration = 0.6f;
            damageTriggerActiveInfo open;
            open.delayToActiveTrigger = 0.1f;
            damageTriggerActiveInfo close;
            close.delayToActiveTrigger = 0.3f;
            close.activateDamageTrigger = false;
            attack.damageTriggerActiveInfoList.add(open);
            attack.damageTriggerActiveInfoList.add(close);
            attacks.add(attack);
        }
        runFrames(1);
        controller->setOnGroundState(true);
        melee->setNewGrabPhysicalObjectMeleeAttackSystem(sword);
    }

    attackInfo& attack(int index) { return (*sword->attackInfoList)[index]; }
    void attackWith(const std::string& type = "") { melee->activateGrabbedObjectMeleeAttack(type); }
    /// Puts the dummy in the blade's way, or back behind the knight.
    void stepIn() { dummy->transform().setPosition({0, 1, 1.2f}); }
    void stepOut() { dummy->transform().setPosition({0, 1, -5}); }
    /// Steps the knight up to the wall, so that the blade meets stone.
    void faceTheWall() {
        melee->transform().setPosition({0, 0, 4.6f});
        sword->transform().setPosition({0, 1, 4.6f});
    }
};

}  // namespace Velmora::testing
