#include "framework/Weapons/weaponTemplateWriter.h"

#include <fmt/format.h>
#include <cctype>

#include "engine/Scene/Scene.h"

namespace Velmora::weaponTemplateWriter {

namespace {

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
std::string viewRecord(const std::string& field, const std::string& group, bool oneHanded) {
    std::string hands = "{Name: Right Hand, limb: RightHand, position: ./Body/Right Grip, usedToDrawWeapon: true}";
    if (!oneHanded) hands += ", {Name: Left Hand, limb: LeftHand, position: ./Body/Left Grip}";
    return fmt::format(R"(  {0}:
    keepPosition: ./{1}/Keep
    walkPosition: ./{1}/Walk
    walkRecoilPosition: ./{1}/Walk Recoil
    aimPosition: ./{1}/Aim
    aimRecoilPosition: ./{1}/Aim Recoil
    handsInfo: [{2}]
)",
                       field, group, hands);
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
active: false
IKWeaponSystem:
  weaponName: {0}
  weaponGameObject: ./Body
  weaponSystemManager: ./Body
  usingWeaponAsOneHandWield: {1}
)",
        weapon.Name, flag(weapon.oneHanded));
    text += viewRecord("thirdPersonWeaponInfo", "Third Person", weapon.oneHanded);
    text += viewRecord("firstPersonWeaponInfo", "First Person", weapon.oneHanded);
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
    text += poses("Third Person", weapon.holster, weapon.holsterRotation, weapon.walk, weapon.aim, weapon.recoil);
    text += poses("First Person", weapon.holster, weapon.holsterRotation, weapon.firstPersonWalk, weapon.firstPersonAim,
                  weapon.recoil);
    text += fmt::format(R"(  Body:
    AudioSource: {{spatialBlend: 1}}
    playerWeaponSystem:
      weaponProjectile: {0}
      layer: {{except: [Ignore Raycast, UI]}}
      weaponEffectsSource: .
      weaponSettings:
        Name: {1}
        numberKey: {2}
        clipSize: {3}
        ammoPerClip: {3}
        remainAmmo: {4}
        fireRate: {5:g}
        automatic: {6}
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
        useNoiseDetection: true
        weaponMesh: ./Model
        projectilePosition: [./Muzzle]
        shellPosition: [./Shell Port]
        dropClipWhenReload: {14}
        positionToDropClip: ./Magazine
)",
                        weapon.projectile, weapon.Name, weapon.numberKey, weapon.clipSize, weapon.remainAmmo,
                        weapon.fireRate, flag(weapon.automatic), weapon.projectilesPerShoot, flag(weapon.spread > 0),
                        weapon.spread, weapon.damage, weapon.projectileSpeed, weapon.reloadTime, weapon.noiseRadius,
                        flag(dropsMagazine));
    if (dropsMagazine) text += fmt::format("        clipModel: {}\n", weapon.magazineModel);
    text += fmt::format(R"(    children:
      Model: {0}
      Muzzle: {{position: {1}}}
      Right Grip: {{position: {2}, rotation: {3}}}
)",
                        weapon.model, vec(weapon.muzzle), vec(weapon.rightGrip), vec(weapon.rightGripRotation));
    if (!weapon.oneHanded)
        text += fmt::format("      Left Grip: {{position: {}, rotation: {}}}\n", vec(weapon.leftGrip),
                            vec(weapon.leftGripRotation));
    text += fmt::format("      Magazine: {{position: {}}}\n      Shell Port: {{position: {}, rotation: [0, 90, 0]}}\n",
                        vec(weapon.magazine), vec(weapon.shellPort));
    return text;
}

}  // namespace Velmora::weaponTemplateWriter
