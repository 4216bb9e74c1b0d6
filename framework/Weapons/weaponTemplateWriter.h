#pragma once

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// An attachment that fits a place of a weapon: its model, placed at the place, and what it changes while fitted.
struct attachmentBlueprint {
    std::string Name;
    std::string model;  ///< A baked model, such as framework/art/rangeSilencer.glb, with its origin on the place.
    bool active = false;  ///< Fitted from the start.
    std::string hoverInfo;  ///< Told in the editor's hover panel when given.
    bool silencer = false;  ///< Fitted, the shot takes the silenced sound and raises no noise.
    bool scope = false;  ///< Fitted, aiming looks through it: the sniper sight, its view and field of view.
};

/// A named place on a weapon and the attachments that fit it.
struct attachmentPlaceBlueprint {
    std::string Name;
    Vec3 position;  ///< On the weapon.
    Vec3 rotation;
    std::string noAttachmentText;  ///< The caption of the editor's button for none, when given.
    List<attachmentBlueprint> attachments;
};

/// The short description of a fire weapon from which the weapon builder writes its template: what it is called and
/// looks like, where its muzzle, grips, magazine and casing port sit on the model, how it is carried, and how it fires.
/// Positions are in metres; those on the weapon are from its model's origin, the poses from the character's carry
/// parent (third person) or camera (first person).
struct weaponBlueprint {
    std::string Name;
    std::string model;  ///< A baked model, such as framework/art/rangeRifle.glb.
    std::string projectile = "framework/weapons/bullet.yaml";
    std::string magazineModel;  ///< Dropped on reload when given.
    int numberKey = 0;
    bool oneHanded = false;  ///< The left hand stays off it.

    // On the weapon
    Vec3 muzzle;
    Vec3 rightGrip;
    Vec3 rightGripRotation;  ///< Euler degrees of the hand's goal.
    Vec3 leftGrip;
    Vec3 leftGripRotation;
    Vec3 magazine;
    Vec3 shellPort;

    // Held: where each hand's bone goes below its grip, so that the hand closes on it. A grip's forward runs out
    // through the knuckles and its up toward the thumb; these fit the framework's biped.
    Vec3 rightHand = {0.01f, 0, -0.07f};
    Vec3 rightHandRotation = {-90, -90, 0};
    Vec3 leftHand = {-0.01f, 0, -0.07f};
    Vec3 leftHandRotation = {-90, 90, 0};

    // Carried
    Vec3 holster = {0, 1.3f, -0.2f};  ///< On the back.
    Vec3 holsterRotation = {0, 0, 90};
    Vec3 firstPersonKeep = {0.2f, -0.55f, 0.2f};  ///< Below the view.
    Vec3 firstPersonKeepRotation = {45, 0, 0};
    Vec3 walk = {0.2f, 1.1f, 0.35f};
    Vec3 aim = {0.15f, 1.45f, 0.45f};
    Vec3 firstPersonWalk = {0.2f, -0.2f, 0.4f};
    Vec3 firstPersonAim = {0, -0.12f, 0.3f};
    float recoil = 0.05f;  ///< How far the recoil poses sit behind the walk and aim poses.

    // One of a pair, one in each hand, for a one-handed weapon: the right hand's poses, which the left hand's mirror
    // across the body. The left hand takes the same grip as the right.
    bool dualWeapon = false;
    Vec3 dualWalk = {0.2f, 1.05f, 0.2f};
    Vec3 dualAim = {0.17f, 1.38f, 0.3f};
    Vec3 dualFirstPersonWalk = {0.2f, -0.2f, 0.35f};
    Vec3 dualFirstPersonAim = {0.12f, -0.13f, 0.35f};
    float aimSpeed = 8;  ///< Inverse seconds of the move to and from the aim pose.

    // Firing
    int clipSize = 30;
    int remainAmmo = 90;
    float fireRate = 0.1f;
    bool automatic = false;
    bool rayCastShot = false;  ///< Each shot is resolved along a ray at once; else its projectile flies.
    int projectilesPerShoot = 1;
    float spread = 0;  ///< Degrees; 0 fires straight.
    float damage = 10;
    float projectileSpeed = 60;
    float reloadTime = 2;
    float noiseRadius = 15;

    // Loaded a round at a time: in first person the weapon's own animator opens it, pushes each round in and closes
    // it, and the firing part waits as long. Seconds.
    bool reloadRoundByRound = false;
    float reloadOpenTime = 0.5f;
    float roundTime = 0.5f;
    float reloadCloseTime = 0.5f;

    // Attachments, chosen in the attachment editor. The weapon is brought before the eye to edit them: the edit poses
    // are from the carry parent and the camera, and the third-person camera goes to the edit camera, from the carry
    // parent too.
    List<attachmentPlaceBlueprint> attachmentPlaces;
    Vec3 edit = {0.1f, 1.35f, 0.45f};
    Vec3 editRotation = {0, -60, 0};
    Vec3 editCamera = {-0.25f, 1.5f, 0.75f};
    Vec3 editCameraRotation = {10, 150, 0};
    Vec3 firstPersonEdit = {0.05f, -0.1f, 0.5f};
    Vec3 firstPersonEditRotation = {0, -50, 0};
};

/// The fire weapons of the framework, written into templates by the weapon builder.
class weaponBlueprintList : public engine::Asset {
public:
    List<weaponBlueprint> weapons;
};

/// Writes weapon templates from their blueprints.
namespace weaponTemplateWriter {

/// The template of one weapon: its handling part and builder on the root, its carry poses in two groups, and its firing
/// part on "Body" with the model, the muzzle, the grips, the magazine and the casing port below it. A weapon with
/// attachment places has its attachment part on the root too, the places below "Body/Attachments" with each
/// attachment's model; whoever places it links it to the character's editor menus.
std::string write(const weaponBlueprint& blueprint);
/// framework/weapons/<name>.yaml, the name's first letter lower-case and without blanks.
std::string templatePath(const weaponBlueprint& blueprint);
/// The first-person animator of a weapon loaded round by round: a state of each name that its animator part plays,
/// with clips that move the model. Empty for any other weapon.
std::string writeAnimator(const weaponBlueprint& blueprint);
/// framework/weapons/<name>Animator.yaml.
std::string animatorPath(const weaponBlueprint& blueprint);

}  // namespace weaponTemplateWriter

}  // namespace Velmora
