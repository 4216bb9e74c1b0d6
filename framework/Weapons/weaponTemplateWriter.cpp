#include "framework/Weapons/weaponTemplateWriter.h"

#include <fmt/format.h>
#include <cctype>

#include "engine/Scene/Scene.h"

namespace Velmora::weaponTemplateWriter {

namespace {

/// How fast a shot's noise ring grows, for each metre of the noise's radius: it reaches its size in under a second
/// and goes. A ring that does not grow never goes.
constexpr float noiseRingGrowthPerMetre = 2;

std::string vec(Vec3 v) {
    return fmt::format("[{:g}, {:g}, {:g}]", v.x, v.y, v.z);
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

/// The carry poses of one view: holster, walk and aim, and the recoil poses just behind the last two.
std::string poses(const std::string& group, Vec3 keep, Vec3 keepRotation, Vec3 walk, Vec3 aim, float recoil) {
    const Vec3 back = {0, 0, -recoil};
    return fmt::format(R"(  {0}:
    children:
      Keep: {{position: {1}, rotation: {2}}}
      Walk: {{position: {3}}}
      Walk Recoil: {{position: {4}}}
      Aim: {{position: {5}}}
      Aim Recoil: {{position: {6}}}
)",
                       group, vec(keep), vec(keepRotation), vec(walk), vec(walk + back), vec(aim), vec(aim + back));
}

/// The record of one view: its poses and the hands that hold the weapon, the right one drawing it.
std::string viewRecord(const std::string& field, const std::string& group, bool oneHanded, float aimSpeed) {
    std::string hands = R"(
      - {Name: Right Hand, limb: RightHand, usedToDrawWeapon: true, handTransform: $rightHand,
         position: ./Body/Right Grip/Right Hand, waypointFollower: ./Hands/Right Follower,
         transformFollowByHand: ./Hands/Right Follower,
         elbowInfo: {elbow: RightElbow, elbowIKWeight: 1, position: ./Hands/Right Elbow Home/Right Elbow,
                     elbowOriginalPosition: ./Hands/Right Elbow Home}})";
    // A one-handed weapon leaves the left hand free: it is not brought to the weapon, and counts as in place to aim.
    if (oneHanded)
        hands += R"(
      - {Name: Left Hand, limb: LeftHand, handUsedInWeapon: false, handTransform: $leftHand,
         position: ./Hands/Left Follower, waypointFollower: ./Hands/Left Follower,
         transformFollowByHand: ./Hands/Left Follower,
         elbowInfo: {elbow: LeftElbow, position: ./Hands/Left Elbow Home/Left Elbow,
                     elbowOriginalPosition: ./Hands/Left Elbow Home}})";
    else
        hands += R"(
      - {Name: Left Hand, limb: LeftHand, handTransform: $leftHand, position: ./Body/Left Grip/Left Hand,
         waypointFollower: ./Hands/Left Follower, transformFollowByHand: ./Hands/Left Follower,
         elbowInfo: {elbow: LeftElbow, elbowIKWeight: 1, position: ./Hands/Left Elbow Home/Left Elbow,
                     elbowOriginalPosition: ./Hands/Left Elbow Home}})";
    return fmt::format(R"(  {0}:
    keepPosition: ./{1}/Keep
    keepPath: [./{1}/Walk]
    walkPosition: ./{1}/Walk
    walkRecoilPosition: ./{1}/Walk Recoil
    aimPosition: ./{1}/Aim
    aimRecoilPosition: ./{1}/Aim Recoil
    aimMovementSpeed: {3:g}
    handsInfo:{2}
)",
                       field, group, hands, aimSpeed);
}

}  // namespace

std::string templatePath(const weaponBlueprint& blueprint) {
    std::string file;
    for (char c : blueprint.Name)
        if (c != ' ') file += c;
    if (!file.empty()) file[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(file[0])));
    return "framework/weapons/" + file + ".yaml";
}

std::string write(const weaponBlueprint& weapon) {
    const bool dropsMagazine = !weapon.magazineModel.empty();
    std::string text = fmt::format(
        R"(# Written by the weapon builder from framework/weapons/blueprints.yaml: change the blueprint, not this file.
# The character that carries it hands it itself, its eye, camera rig, hand bones and the grips below them.
params: {{key: {1}, character: null, camera: null, rig: null, rightHand: null, leftHand: null, rightGrip: null,
         leftGrip: null}}
active: false
IKWeaponSystem:
  weaponName: {0}
  weaponGameObject: ./Body
  weaponSystemManager: ./Body
  weaponsManager: $character
  player: $character
  rightHandMountPoint: $rightGrip
  leftHandMountPoint: $leftGrip
)",
        weapon.Name, weapon.numberKey);
    text += viewRecord("thirdPersonWeaponInfo", "Third Person", weapon.oneHanded, weapon.aimSpeed);
    text += viewRecord("firstPersonWeaponInfo", "First Person", weapon.oneHanded, weapon.aimSpeed);
    text += fmt::format(R"(weaponBuilder:
  weaponName: {0}
  mainIKWeaponSystem: .
  mainPlayerWeaponSystem: ./Body
  weaponMeshParent: ./Body
  weaponPartInfoList:
    - {{Name: Body, weaponMeshParent: ./Body, currentWeaponMesh: ./Body/Model, objectAlwaysUsed: true, containsIKTransform: true,
       IKPositionsListOnMesh: [{1}]}}
children:
)",
                        weapon.Name, weapon.oneHanded ? "./Body/Right Grip" : "./Body/Right Grip, ./Body/Left Grip");
    // The hands follow these on their way to the grips; the elbows point at the hints, in the character's space.
    text += R"(  Hands:
    children:
      Right Follower:
      Left Follower:
      Right Elbow Home: {position: [0.5, 0.95, -0.15], children: {Right Elbow: }}
      Left Elbow Home: {position: [-0.45, 1.0, 0.05], children: {Left Elbow: }}
)";
    text += poses("Third Person", weapon.holster, weapon.holsterRotation, weapon.walk, weapon.aim, weapon.recoil);
    text += poses("First Person", weapon.firstPersonKeep, weapon.firstPersonKeepRotation, weapon.firstPersonWalk,
                  weapon.firstPersonAim, weapon.recoil);
    text += fmt::format(R"(  Body:
    AudioSource: {{spatialBlend: 1}}
    playerWeaponSystem:
      playerControllerGameObject: $character
      playerCameraGameObject: $rig
      weaponsManager: $character
      IKWeaponManager: ..
      playerCollider: $character
      mainCamera: $camera
      mainCameraTransform: $camera
      weaponProjectile: {0}
      layer: {{except: [Ignore Raycast, UI]}}
      weaponEffectsSource: .
      weaponSettings:
        Name: {1}
        numberKey: $key
        clipSize: {3}
        ammoPerClip: {3}
        remainAmmo: {4}
        fireRate: {5:g}
        automatic: {6}
        useRayCastShoot: {15}
        projectilesPerShoot: {7}
        useProjectileSpread: {8}
        thirdPersonSpreadAmountAiming: {9:g}
        thirdPersonSpreadAmountNoAiming: {9:g}
        firstPersonSpreadAmountAiming: {9:g}
        firstPersonSpreadAmountNoAiming: {9:g}
        projectileDamage: {10:g}
        projectileSpeed: {11:g}
        reloadTimeThirdPerson: {12:g}
        reloadTimeFirstPerson: {12:g}
        useNoise: true
        noiseRadius: {13:g}
        noiseExpandSpeed: {16:g}
        useNoiseDetection: true
        weaponMesh: ./Model
        weaponParent: ..
        projectilePosition: [./Muzzle]
        shellPosition: [./Shell Port]
        dropClipWhenReload: {14}
        positionToDropClip: ./Magazine
)",
                        weapon.projectile, weapon.Name, weapon.numberKey, weapon.clipSize, weapon.remainAmmo,
                        weapon.fireRate, flag(weapon.automatic), weapon.projectilesPerShoot, flag(weapon.spread > 0),
                        weapon.spread, weapon.damage, weapon.projectileSpeed, weapon.reloadTime, weapon.noiseRadius,
                        flag(dropsMagazine), flag(weapon.rayCastShot), weapon.noiseRadius * noiseRingGrowthPerMetre);
    if (dropsMagazine) text += fmt::format("        clipModel: {}\n", weapon.magazineModel);
    text += fmt::format(R"(    children:
      Model: {0}
      Muzzle: {{position: {1}}}
      Right Grip:
        position: {2}
        rotation: {3}
        children: {{Right Hand: {{position: {4}, rotation: {5}}}}}
)",
                        weapon.model, vec(weapon.muzzle), vec(weapon.rightGrip), vec(weapon.rightGripRotation),
                        vec(weapon.rightHand), vec(weapon.rightHandRotation));
    if (!weapon.oneHanded)
        text += fmt::format(R"(      Left Grip:
        position: {}
        rotation: {}
        children: {{Left Hand: {{position: {}, rotation: {}}}}}
)",
                            vec(weapon.leftGrip), vec(weapon.leftGripRotation), vec(weapon.leftHand),
                            vec(weapon.leftHandRotation));
    text += fmt::format("      Magazine: {{position: {}}}\n      Shell Port: {{position: {}}}\n", vec(weapon.magazine),
                        vec(weapon.shellPort));
    return text;
}

}  // namespace Velmora::weaponTemplateWriter
