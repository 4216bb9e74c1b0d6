#pragma once

#include <string>

#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hitCombat.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/CombatSystem/meleeCombatThrowReturnWeaponSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Player/playerController.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/CombatSystem/meleeTargets.h"

namespace Velmora::testing {

/// Writes down the surface names that the melee attack component plays for, by the bounce events of its records.
class surfaceListener : public engine::Component {
public:
    List<std::string> heard;
    void heardSurface(std::string name) { heard.add(name); }
};

/// A thrower at the origin looking along +z from its eye at 1.6 m, with an axe in its right hand (on layer 8, which no
/// probe sees) and a wall of stone 10 m ahead. The axe flies at 20 m/s, spins at two turns a second, drops after 1 s
/// in the air without a surface, deals 30 where it lands and 20 to what it passes on the way back.
class AxeThrowerTest : public engine::EngineTest {
public:
    Ref<SceneObject> thrower;
    Ref<meleeCombatThrowReturnWeaponSystem> throwing;
    Ref<grabbedObjectMeleeAttackSystem> melee;
    Ref<playerController> controller;
    Ref<surfaceListener> surfaces;
    Ref<grabPhysicalObjectMeleeAttackSystem> axe;
    Ref<engine::Rigidbody> axeBody;
    Ref<hitCombat> blade;
    Ref<Transform> eye;
    Ref<Transform> hand;
    Ref<Transform> grip;
    Ref<SceneObject> wall;

    AxeThrowerTest() {
        engine::spawnFromText(R"(
objects:
  Wall: {position: [0, 1.5, 10], BoxCollider: {size: [6, 4, 0.2]}, meleeAttackSurfaceInfo: {surfaceName: Stone}}
  Thrower:
    Rigidbody: {useGravity: false, kinematic: true}
    CapsuleCollider: {height: 1.8, radius: 0.3, center: [0, 0.9, 0]}
    cameraControllerManager: {}
    playerController: {playerCameraManager: .}
    surfaceListener: {}
    grabObjects: {}
    grabbedObjectMeleeAttackSystem:
      mainPlayerController: .
      mainMeleeCombatThrowReturnWeaponSystem: .
      useThrowReturnMeleeWeaponSystemEnabled: true
      surfaceInfoOnMeleeAttackList:
        - {surfaceName: Swing On Air, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Swing On Air}}
        - {surfaceName: Stone, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Stone}}
        - {surfaceName: Flesh, surfaceActivatesBounceOnCharacter: true,
           eventOnBounceCharacter: {.:surfaceListener.heardSurface: Flesh}}
    meleeCombatThrowReturnWeaponSystem:
      mainGrabbedObjectMeleeAttackSystem: .
      mainPlayerController: .
      mainGrabObjects: .
      playerControllerGameObject: .
      mainCameraTransform: Eye
      handPositionReference: Hand Reference
      throwObjectsLayerToCheck: [Default]
      throwObjectsForceMode: Impulse
      useStaminaOnThrowObjectEnabled: false
      useStaminaOnReturnObjectEnabled: false
    children:
      Eye: {position: [0, 1.6, 0]}
      Hand:
        position: [0.4, 1.2, 0.5]
        children:
          Hand Reference: {}
          Grip: {position: [0, 0, 0.1]}
          Axe:
            treeLayer: 8
            position: [0, 0, 0.1]
            Rigidbody: {useGravity: false, kinematic: true, mass: 2}
            BoxCollider: {size: [0.1, 0.5, 0.1], enabled: false}
            grabPhysicalObjectSystem: {currentObjectParent: .., referencePositionThirdPerson: ../Grip}
            grabPhysicalObjectMeleeAttackSystem:
              weaponName: Axe
              weaponInfoName: Axe
              canThrowObject: true
              canReturnObject: true
              throwSpeed: 20
              returnSpeed: 10
              resetObjectRotationSpeed: 10
              maxTimeOnAirIfNoSurfaceFound: 1
              throwObjectRotationSpeed: 720
              returnObjectWithRotation: false
              useSplineForReturn: false
              capsuleCastRadius: 0.15
              capsuleCastDistance: 0.3
              damageOnSurfaceDetectedOnThrow: 30
              applyDamageOnObjectReturnPath: true
              damageOnObjectReturnPath: 20
              mainHitCombat: Blade
              mainObjectCollider: .
              objectRotationPoint: Pivot
              objectRotationPointParent: Pivot Parent
              raycastCheckTransfrom: Probe
              mainDamagePositionTransform: Blade
              mainGrabPhysicalObjectSystem: .
            children:
              Pivot Parent:
                children:
                  Pivot:
                    children:
                      Probe: {position: [0, 0.2, -0.15]}
                      Blade:
                        position: [0, 0.2, 0]
                        BoxCollider: {trigger: true, size: [0.05, 0.2, 0.2]}
                        hitCombat: {layerMask: [Default], hitDamage: 5, sendMessageOnDamageDetected: false}
)");
        throwing = engine::findComponent<meleeCombatThrowReturnWeaponSystem>();
        thrower = Ref(throwing->object());
        melee = thrower->getComponent<grabbedObjectMeleeAttackSystem>();
        controller = thrower->getComponent<playerController>();
        surfaces = thrower->getComponent<surfaceListener>();
        axe = engine::findComponent<grabPhysicalObjectMeleeAttackSystem>();
        axeBody = axe->getComponent<engine::Rigidbody>();
        blade = axe->mainHitCombat;
        eye = thrower->transform().find("Eye");
        hand = thrower->transform().find("Hand");
        grip = hand->find("Grip");
        wall = engine::findObject("Wall");

        // The grabber hands the axe to the melee attack component, which hands it on.
        melee->setNewGrabPhysicalObjectSystem(axe->mainGrabPhysicalObjectSystem);
        melee->setNewGrabPhysicalObjectMeleeAttackSystem(axe);
        runFrames(1);
        controller->setOnGroundState(true);
    }

    /// A box with a receiver of its own on the default layer.
    static hitTarget& dummy(const std::string& name, Vec3 position) {
        SceneObject& object = SceneObject::create(name);
        object.transform().setPosition(position);
        object.addComponent<engine::BoxCollider>([](engine::BoxCollider& box) { box.setSize({0.6f, 1.8f, 0.6f}); });
        return object.addComponent<hitTarget>();
    }

    /// Presses the throw and, as the throw animation's event would, lets the axe go a frame later.
    void throwAxe() {
        throwing->inputThrowOrReturnObject();
        runFrames(1);
        throwing->continueThrowObject();
    }

    bool landed() const { return throwing->objectThrown && !throwing->objectThrownTravellingToTarget; }
    bool inHand() const { return !throwing->objectThrown && !throwing->returningThrownObject; }
};

}  // namespace Velmora::testing
