/*
 * Puts a rifle on the biped for the tests that derive from this fixture. Member initialisers first
 * add the IK hub, the camera and the weapon manager to the hero; the constructor body then builds
 * the rifle's objects and poses and wires the components to each other. A test next calls
 * drawAtOnce(), or useFirstPerson() followed by drawInFirstPerson(), lets frames pass and compares
 * the gun with a pose through weaponAt().
 */
#pragma once

#include "engine/Core/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "tests/framework/Player/AnimatorIK/Biped.h"

namespace Velmora {

/// The biped with its weapon manager and hand IK, and a rifle built in code: its handling component on "Rifle" under
/// the weapons parent, its firing component on "Rifle/Gun", and the poses as children of "Rifle", where the gun hangs
/// while it is carried. The holster is on the back; the left hand steadies the rifle and the right hand draws it.
class RifleOnBipedTest : public BipedTest {
protected:
    RifleOnBipedTest() {
        // Disabled, the camera runs no updates of its own, so firstPersonActive keeps the value
        // that useFirstPerson() writes.
        camera.setEnabled(false);
        weapons.playerManager = controller;
        weapons.IKManager = ik;
        weapons.playerCameraManager = camera;
        weapons.weaponsParent = marker("Weapons", {}, true);
        weapons.temporalParentForWeapons = marker("Weapons Outside", {});

        SceneObject& rifleObject = SceneObject::create("Rifle", weapons.weaponsParent);
        // Must be set before the first pose() without a parent, because pose() falls back to this
        // transform.
        rifleTransform = rifleObject.transform();
        holster = marker("Holster", {0, 1.3f, -0.2f}, true);
        // Hangs on the holster and not on the rifle, with a zero local pose, so it coincides with
        // the holster and moves with it.
        keep = pose("Keep", {}, holster);
        walk = pose("Walk", {0.15f, 1.1f, 0.4f});
        aim = pose("Aim", {0.2f, 1.4f, 0.5f});
        wall = pose("Wall", {0.15f, 1.0f, 0.2f});
        wallRay = pose("Wall Ray", {0.2f, 1.4f, 0.6f});
        runPose = pose("Run", {0.1f, 1.0f, 0.3f});

        SceneObject& gunObject = SceneObject::create("Gun", Ref(rifleObject.transform()));
        // The same numbers as the holster, so the gun starts behind the body while the walk, aim
        // and run poses lie in front of it.
        gunObject.transform().setPosition({0, 1.3f, -0.2f});
        SceneObject& mesh = SceneObject::create("Mesh", Ref(gunObject.transform()));
        gun = gunObject.addComponent<playerWeaponSystem>([&](playerWeaponSystem& firing) {
            firing.weaponSettings.Name = "Rifle";
            firing.weaponSettings.weaponMesh = mesh;
            firing.weaponSettings.weaponParent = holster;
            firing.playerControllerGameObject = hero;
            firing.weaponsManager = weapons;
        });

        rifle = rifleObject.addComponent<IKWeaponSystem>([&](IKWeaponSystem& handling) {
            handling.weaponGameObject = gunObject;
            handling.weaponSystemManager = gun;
            handling.weaponsManager = weapons;
            handling.player = hero;
            handling.weaponEnabled = true;
            handling.layer = LayerMask::all;
            handling.rightHandMountPoint = marker("Right Mount", {}, true);
            // Keeping the local pose, not the world pose, carries the mount over to the hand bone
            // and lets it move with the hand from then on.
            handling.rightHandMountPoint->setParent(Ref(bone(engine::HumanBone::RightHand)), engine::Keep::LocalPose);
            handling.leftHandMountPoint = marker("Left Mount", {}, true);
            handling.leftHandMountPoint->setParent(Ref(bone(engine::HumanBone::LeftHand)), engine::Keep::LocalPose);
            IKWeaponInfo& third = *handling.thirdPersonWeaponInfo;
            third.keepPosition = keep;
            third.walkPosition = walk;
            third.aimPosition = aim;
            third.surfaceCollisionPosition = wall;
            third.surfaceCollisionRayPosition = wallRay;
            third.runPosition = runPose;
            third.aimMovementSpeed = 10;
            third.handsInfo = {hand("Left", engine::IkGoal::LeftHand, false, gunObject),
                               hand("Right", engine::IkGoal::RightHand, true, gunObject)};
        });
        // The two components refer to each other. The gun had to exist before the rifle's callback
        // could store it, so the way back is set only here.
        gun->IKWeaponManager = rifle;
        ik.IKWeaponsSettings = rifle->thirdPersonWeaponInfo;
        ik.weaponsManager = weapons;
        weapons.currentIKWeapon = rifle;
    }

    // Initialisers run in declaration order, after the base class and before the constructor body.
    // The hub can therefore use hero, animator and controller, but weapons is declared below it
    // and is handed over in the body.
    IKSystem& ik = hero->addComponent<IKSystem>([&](IKSystem& hub) {
        hub.animator = animator;
        hub.playerControllerManager = controller;
        hub.IKBodyCOM = hero->transform().find("Body");
        hub.IKSpeed = 2;
    });
    playerCamera& camera = hero->addComponent<playerCamera>();
    playerWeaponsManager& weapons = hero->addComponent<playerWeaponsManager>();
    // Empty until the constructor body fills them, so no member initialiser may read them.
    Ref<Transform> rifleTransform, holster, keep, walk, aim, wall, wallRay, runPose;
    Ref<playerWeaponSystem> gun;
    Ref<IKWeaponSystem> rifle;

    /// A pose below "Rifle" (or `parent`) at a world position, turned a little about y so that rotations count too.
    Ref<Transform> pose(const std::string& name, Vec3 position, Ref<Transform> parent = {}) {
        SceneObject& made = SceneObject::create(name, parent ? parent : rifleTransform);
        // With a parent the position is local and there is no turn: Keep, at {}, lies exactly on
        // the holster. Without one the position is in world space and the pose hangs below the
        // rifle.
        if (parent)
            made.transform().setLocalPose(position, Quat::identity);
        else
            made.transform().setPose(position, Quat::euler(0, 10, 0));
        return made.transform();
    }
    Shared<IKWeaponsPosition> hand(const std::string& name, engine::IkGoal limb, bool draws, SceneObject& gunObject) {
        auto entry = engine::makeShared<IKWeaponsPosition>();
        entry->Name = name;
        entry->limb = limb;
        entry->usedToDrawWeapon = draws;
        // Any limb other than RightHand takes the left-hand bone.
        entry->handTransform =
            Ref(bone(limb == engine::IkGoal::RightHand ? engine::HumanBone::RightHand : engine::HumanBone::LeftHand));
        entry->position = marker(name + " Grip", {}, true);
        // Hung on the gun, the grip follows it through every pose, and the hand has a point to
        // hold wherever the gun goes.
        entry->position->setParent(Ref(gunObject.transform()), engine::Keep::LocalPose);
        entry->waypointFollower = marker(name + " Follower", {}, true);
        // Both fields name one marker, so moving the follower moves the other target too.
        entry->transformFollowByHand = entry->waypointFollower;
        entry->elbowInfo.elbowOriginalPosition = marker(name + " Elbow Home", {}, true);
        entry->elbowInfo.position = marker(name + " Elbow Hint", {}, true);
        return entry;
    }

    Transform& weaponTransform() { return gun->transform(); }
    // Compares local poses, so the answer means something only while gun and target share a
    // parent. Walk and aim need the gun below "Rifle"; keep has a zero local pose and needs the
    // gun hung on the holster.
    bool weaponAt(const Transform& target, float tolerance = 1e-3f) {
        return isNear(weaponTransform().localPosition(), target.localPosition(), tolerance) &&
               engine::angle(weaponTransform().localRotation(), target.localRotation()) < 0.5f;
    }
    /// First person, with the first-person poses beside the third-person ones.
    void useFirstPerson() {
        // Only sets the flag and the poses and draws nothing. Call it before drawInFirstPerson(),
        // which does not call it.
        camera.firstPersonActive = true;
        IKWeaponInfo& first = *rifle->firstPersonWeaponInfo;
        // Unlike the third-person keep pose, this one hangs below "Rifle" and not on the holster.
        first.keepPosition = pose("First Keep", {0.3f, 0.9f, 0.2f});
        first.walkPosition = pose("First Walk", {0.25f, 1.4f, 0.35f});
        first.aimPosition = pose("First Aim", {0, 1.5f, 0.3f});
        first.sightPosition = pose("First Sight", {0, 1.55f, 0.25f});
        first.crouchPosition = pose("First Crouch", {0.25f, 1.3f, 0.35f});
        first.surfaceCollisionPosition = pose("First Wall", {0.25f, 1.3f, 0.1f});
        first.surfaceCollisionRayPosition = pose("First Wall Ray", {0.25f, 1.4f, 0.6f});
        first.lowerWeaponPosition = pose("First Lower", {0.25f, 1.0f, 0.3f});
        first.jumpStartPosition = pose("First Jump Start", {0.25f, 1.5f, 0.35f});
        first.jumpEndPosition = pose("First Jump End", {0.25f, 1.2f, 0.35f});
        first.aimMovementSpeed = 10;
    }
    /// Makes the rifle current and drawn in first person, and waits until the draw has ended.
    void drawInFirstPerson() {
        runFrames();
        rifle->setCurrentWeaponState(true);
        rifle->drawOrKeepWeaponFirstPerson(true);
        // The draw is asked of the handling component directly, so the firing component's carry
        // flag is written by hand.
        gun->carryingWeaponInFirstPerson = true;
        // After 3 s without an end the assertion fails, but it leaves only this helper; the
        // calling test goes on unless it checks for a fatal failure itself.
        ASSERT_TRUE(runUntil([&] { return !rifle->moving; }, 3s));
        runFrames(2);
    }
    /// Makes the rifle current and drawn in third person at once, and lets its update loop start.
    void drawAtOnce() {
        runFrames();
        rifle->setCurrentWeaponState(true);
        rifle->quickDrawWeaponThirdPerson();
        gun->carryingWeaponInThirdPerson = true;
        runFrames(2);
    }
    // The box gets no parent, so it stays at its centre while the biped moves.
    Ref<engine::BoxCollider> box(const std::string& name, Vec3 center, Vec3 size, bool trigger = false) {
        SceneObject& made = SceneObject::create(name);
        made.transform().setPosition(center);
        return made.addComponent<engine::BoxCollider>([&](engine::BoxCollider& collider) {
            collider.setSize(size);
            collider.setTrigger(trigger);
        });
    }
};

}  // namespace Velmora
