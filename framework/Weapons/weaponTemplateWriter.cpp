/*
 * Turns a weaponBlueprint into YAML text: write() gives the weapon's template, writeAnimator() the
 * animator graph of a weapon loaded round by round, and templatePath() and animatorPath() the
 * paths that belong to them. Nothing is saved to disk here. The helpers return blocks with their
 * indentation already in place, and write() joins them in the order the nesting needs. Node names
 * such as Walk Recoil or Right Grip appear both in a record's path and as the child that is
 * placed, so the two have to be changed together.
 */
#include "framework/Weapons/weaponTemplateWriter.h"

#include <fmt/format.h>
#include <cctype>

#include "engine/Scene/Scene.h"

namespace Velmora::weaponTemplateWriter {

namespace {

/// How fast a shot's noise ring grows, for each metre of the noise's radius: it reaches its size in under a second
/// and goes. A ring that does not grow never goes.
constexpr float noiseRingGrowthPerMetre = 2;

// The g format keeps at most six significant digits and drops trailing zeros, so float noise stays
// out of the file: 0.1f is written as 0.1, not 0.100000001.
std::string vec(Vec3 v) {
    return fmt::format("[{:g}, {:g}, {:g}]", v.x, v.y, v.z);
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

/// The carry poses of one view: holster, walk and aim, and the recoil poses just behind the last two; `extra` adds
/// more poses to the group.
std::string poses(const std::string& group, Vec3 keep, Vec3 keepRotation, Vec3 walk, Vec3 aim, float recoil,
                  const std::string& extra = {}) {
    // Recoil moves a pose back along z: a walk position at z 0.3 with a recoil of 0.05 puts Walk
    // Recoil at z 0.25.
    const Vec3 back = {0, 0, -recoil};
    // Doubled braces come out as single ones, since fmt takes a single brace for a placeholder.
    // Placeholder 7 stands at the margin, so the extra text must bring its own indentation and
    // line breaks; when empty it adds nothing.
    return fmt::format(R"(  {0}:
    children:
      Keep: {{position: {1}, rotation: {2}}}
      Walk: {{position: {3}}}
      Walk Recoil: {{position: {4}}}
      Aim: {{position: {5}}}
      Aim Recoil: {{position: {6}}}
{7})",
                       group, vec(keep), vec(keepRotation), vec(walk), vec(walk + back), vec(aim), vec(aim + back),
                       extra);
}

/// Across the body: the other hand's side.
Vec3 mirrored(Vec3 position) {
    // Adding zero keeps a zero from being written as -0.
    return {-position.x + 0.0f, position.y, position.z};
}

// A left-to-right mirror keeps the turn about x and reverses those about y and z: (10, 90, 5)
// becomes (10, -90, -5).
Vec3 mirroredTurn(Vec3 euler) {
    return {euler.x, -euler.y + 0.0f, -euler.z + 0.0f};
}

/// The poses of one hand of a pair in one view, below the view's group: "Right Walk", "Left Aim Recoil" and so on.
std::string dualPoses(const std::string& hand, Vec3 keep, Vec3 keepRotation, Vec3 walk, Vec3 aim, float recoil) {
    const Vec3 back = {0, 0, -recoil};
    // These lines have the indentation of the group's children but no header of their own, so they
    // must directly follow the text of poses() for the same view.
    return fmt::format(R"(      {0} Keep: {{position: {1}, rotation: {2}}}
      {0} Walk: {{position: {3}}}
      {0} Walk Recoil: {{position: {4}}}
      {0} Aim: {{position: {5}}}
      {0} Aim Recoil: {{position: {6}}}
)",
                       hand, vec(keep), vec(keepRotation), vec(walk), vec(walk + back), vec(aim), vec(aim + back));
}

/// The one hand of a pair's record, which holds and draws the weapon alone.
std::string dualHand(bool right) {
    // The side picks the limb, the follower and the elbow, but both hands are placed on Right
    // Grip: a weapon held alone in the left hand is still held by its main grip. write() adds the
    // Left Hand child there for a dual weapon.
    const std::string side = right ? "Right" : "Left";
    return fmt::format(R"({{Name: {0} Hand, limb: {0}Hand, usedToDrawWeapon: true, handTransform: ${1}Hand,
           position: ./Body/Right Grip/{0} Hand, waypointFollower: ./Hands/{0} Follower,
           transformFollowByHand: ./Hands/{0} Follower,
           elbowInfo: {{elbow: {0}Elbow, elbowIKWeight: 1, position: ./Hands/{0} Elbow Home/{0} Elbow,
                       elbowOriginalPosition: ./Hands/{0} Elbow Home}}}})",
                       side, right ? "right" : "left");
}

/// The records of a pair in one view: each hand's poses, and that hand alone on the grip.
std::string dualRecords(const std::string& group) {
    // The indentation puts this text inside the view's record, so it has to come straight after
    // that record's handsInfo.
    std::string text = "    canBeUsedAsDualWeapon: true\n";
    for (const bool right : {true, false}) {
        const std::string side = right ? "Right" : "Left";
        // The paths lead to the poses that dualPoses() writes: for the left hand in first person,
        // keepPosition is ./First Person/Left Keep.
        text += fmt::format(R"(    {0}:
      keepPosition: ./{1}/{2} Keep
      keepPath: [./{1}/{2} Walk]
      walkPosition: ./{1}/{2} Walk
      walkRecoilPosition: ./{1}/{2} Walk Recoil
      aimPosition: ./{1}/{2} Aim
      aimRecoilPosition: ./{1}/{2} Aim Recoil
      handsInfo:
        - {3}
)",
                            right ? "rightHandDualWeaopnInfo" : "leftHandDualWeaponInfo", group, side, dualHand(right));
    }
    return text;
}

/// The record of one view: its poses and the hands that hold the weapon, the right one drawing it.
std::string viewRecord(const std::string& field, const std::string& group, bool oneHanded, float aimSpeed,
                       bool reloadMovement = false, bool dualWeapon = false, bool hasAttachments = false) {
    // This text is passed to fmt as an argument and is not itself a format, so its braces are
    // single, unlike those in the record below. It begins with a line break because it follows
    // handsInfo: on the same line.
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
    std::string editing;
    // Both views get an Edit pose, but only the third-person one gets a camera place, as write()
    // puts Edit Camera under Third Person alone. The test compares the group's exact text, so
    // renaming that group in write() needs the same change here.
    if (hasAttachments) {
        editing = fmt::format("    hasAttachments: true\n    editAttachmentPosition: ./{}/Edit\n", group);
        if (group == "Third Person") editing += "    attachmentCameraPosition: ./Third Person/Edit Camera\n";
    }
    // Argument 4 holds whole optional lines, each with its own line break, which is why handsInfo
    // follows it directly. With neither reload movement nor attachments it is empty and no blank
    // line is left.
    return fmt::format(R"(  {0}:
    keepPosition: ./{1}/Keep
    keepPath: [./{1}/Walk]
    walkPosition: ./{1}/Walk
    walkRecoilPosition: ./{1}/Walk Recoil
    aimPosition: ./{1}/Aim
    aimRecoilPosition: ./{1}/Aim Recoil
    aimMovementSpeed: {3:g}
{4}    handsInfo:{2}
{5})",
                       field, group, hands, aimSpeed,
                       std::string(reloadMovement ? "    useReloadMovement: true\n" : "") + editing,
                       dualWeapon ? dualRecords(group) : "");
}

/// How long the first-person draw and holster take, and how long a shot holds the other states off. Seconds.
constexpr float animatedDrawTime = 0.5f;
// Also the time of the last key in the shot clips, so the model is back at rest when the other
// states are let in again.
constexpr float animatedShotTime = 0.3f;

/// The animator part of a weapon loaded round by round; it moves the model, and puts it back when the weapon leaves
/// first person.
std::string animatorPart(const weaponBlueprint& weapon) {
    // These durations must agree with the clips of writeAnimator(), which use the same constants
    // and blueprint fields: Draw ends at animatedDrawTime, a reload clip at roundTime. Change one
    // side alone and the next step would begin before the motion ends, or wait after it.
    return fmt::format(R"(weaponAnimatorSystem:
  mainIKWeaponSystem: .
  weaponAnimator: ./Body/Model
  weaponMeshPartInfoList: [{{weaponMeshTransform: ./Body/Model}}]
  shootDuration: {0:g}
  drawDuration: {1:g}
  holsterDuration: {1:g}
  reloadProjectilesOneByOne: true
  useReloadProjectileClose: true
  reloadProjectileOpenDuration: {2:g}
  reloadWithAmmoDuration: {3:g}
  reloadWithoutAmmoDuration: {3:g}
  reloadProjectileCloseDuration: {4:g}
)",
                       animatedShotTime, animatedDrawTime, weapon.reloadOpenTime, weapon.roundTime,
                       weapon.reloadCloseTime);
}

/// A clip of the model's own pose: keys of time, position and Euler angles.
struct PoseKey {
    // Counted from the start of the clip, in seconds; the keys are given in rising order.
    float time;
    Vec3 position;
    Vec3 rotation;
};

std::string clip(const std::string& name, std::initializer_list<PoseKey> keys, bool loop = false) {
    std::string positions;
    std::string rotations;
    for (const PoseKey& key : keys) {
        // Chosen before positions grows and used for both lists, which gain their entries
        // together.
        const char* separator = positions.empty() ? "" : ", ";
        // The time comes first, then the three values: a key at 0.4 with position (0, -0.008, 0)
        // becomes [0.4, 0, -0.008, 0].
        positions += fmt::format("{}[{:g}, {:g}, {:g}, {:g}]", separator, key.time, key.position.x, key.position.y,
                                 key.position.z);
        rotations += fmt::format("{}[{:g}, {:g}, {:g}, {:g}]", separator, key.time, key.rotation.x, key.rotation.y,
                                 key.rotation.z);
    }
    // The loop text brings its own line break and indentation, so a clip that plays once leaves no
    // blank line after its name.
    return fmt::format(R"(  - name: {}{}
    tracks:
      - {{property: localPosition, ease: Smooth, keys: [{}]}}
      - {{property: localEulerAngles, ease: Smooth, keys: [{}]}}
)",
                       name, loop ? "\n    loop: true" : "", positions, rotations);
}

/// What fitting an attachment changes, as listeners of its activate (true) and deactivate (false) events on the
/// weapon's own firing part.
std::string attachmentEvents(const attachmentBlueprint& attachment, bool fitted) {
    // Both events list the same calls with opposite values, so taking an attachment off sets back
    // what fitting it set. A silencer gives setSilencerState: true when fitted and false when
    // removed, and a scope gives two calls. An attachment with neither gives {}, an empty map.
    std::string calls;
    const auto add = [&](const std::string& call) {
        calls += (calls.empty() ? "" : ", ") + call + ": " + flag(fitted);
    };
    if (attachment.silencer) add("./Body:playerWeaponSystem.setSilencerState");
    if (attachment.scope) {
        add("./Body:playerWeaponSystem.setUsingSightState");
        add("./Body:playerWeaponSystem.setSniperSightState");
    }
    return "{" + calls + "}";
}

/// The attachment part: the places, each with the attachments that fit it. Whoever places the weapon on a character
/// links it to the character's editor menus.
std::string attachmentSystem(const weaponBlueprint& weapon) {
    std::string text = R"(weaponAttachmentSystem:
  weaponsManager: $character
  weaponSystem: ./Body
  IKWeaponManager: .
  mainAudioSource: ./Body
  showCurrentAttachmentHoverInfo: true
  # The view glides to the weapon in about half a second; the menu waits until it has come.
  thirdPersonCameraMovementSpeed: 2.5
  attachmentInfoList:
)";
    for (const attachmentPlaceBlueprint& place : weapon.attachmentPlaces) {
        // The name of a place is also the name of its node: one called Rail is looked for at
        // ./Body/Attachments/Rail, where write() puts it, with its attachments one level below
        // under their own names.
        text += fmt::format("    - Name: {0}\n      attachmentPlaceTransform: ./Body/Attachments/{0}\n", place.Name);
        if (!place.noAttachmentText.empty())
            text += fmt::format("      noAttachmentText: {}\n", place.noAttachmentText);
        text += "      attachmentPlaceInfoList:\n";
        for (const attachmentBlueprint& attachment : place.attachments) {
            text += fmt::format("        - Name: {}\n          attachmentActive: {}\n", attachment.Name,
                                flag(attachment.active));
            text +=
                fmt::format("          attachmentGameObject: ./Body/Attachments/{}/{}\n", place.Name, attachment.Name);
            // The quotes keep a colon or a comma as part of the text. Without a text both keys are
            // left out, the switch included.
            if (!attachment.hoverInfo.empty())
                text += fmt::format("          useAttachmentHoverInfo: true\n          attachmentHoverInfo: \"{}\"\n",
                                    attachment.hoverInfo);
            text += fmt::format("          activateEvent: {}\n          deactivateEvent: {}\n",
                                attachmentEvents(attachment, true), attachmentEvents(attachment, false));
        }
    }
    return text;
}

}  // namespace

std::string animatorPath(const weaponBlueprint& blueprint) {
    std::string path = templatePath(blueprint);
    // Cuts the ending that templatePath() adds and puts another in its place:
    // framework/weapons/pumpShotgun.yaml gives framework/weapons/pumpShotgunAnimator.yaml. write()
    // links the model to this path, so the graph has to be saved there.
    return path.substr(0, path.size() - std::string_view(".yaml").size()) + "Animator.yaml";
}

std::string writeAnimator(const weaponBlueprint& weapon) {
    // An empty text means that there is no graph to save. write() tests the same field before it
    // links one.
    if (!weapon.reloadRoundByRound) return {};
    // The model at rest, rolled onto its side with the muzzle up to take rounds, and a round pushed in.
    const Vec3 rest;
    const Vec3 loading = {0.03f, -0.05f, 0};
    const Vec3 loadingTurn = {-20, 0, 35};
    // Given relative to the loading pose, so it follows when that pose is changed; here it comes
    // to (0.03, -0.038, 0.025).
    const Vec3 pushed = loading + Vec3{0, 0.012f, 0.025f};
    const Vec3 kicked = {0, 0.01f, -0.06f};
    const Vec3 kickedTurn = {-12, 0, 0};
    const Vec3 lowered = {0, -0.3f, -0.05f};
    const Vec3 loweredTurn = {45, 0, 0};
    const Vec3 pumped = {0, 0, -0.04f};
    const float round = weapon.roundTime;
    const float close = weapon.reloadCloseTime;

    std::string text = fmt::format(
        R"(# Written by the weapon builder from framework/weapons/blueprints.yaml: change the blueprint, not this file.
# The first-person states of the {}: its animator part cross-fades to each by name, and each moves the model.
type: AnimatorGraph
clips:
)",
        weapon.Name);
    // The rest value serves both as a position and as Euler angles.
    text += clip("Idle", {{0, rest, rest}});
    // Looping clips end on the pose they start with, so there is no jump when they begin again.
    // The reload clips below keep to this too.
    text += clip("Walk", {{0, rest, rest}, {0.4f, {0, -0.008f, 0}, {0, 0, 1}}, {0.8f, rest, rest}}, true);
    text += clip("Run", {{0, rest, rest}, {0.25f, {0.01f, -0.02f, 0}, {4, 0, 3}}, {0.5f, rest, rest}}, true);
    // The three shots share one motion: the kick is reached at 0.05 s and the remaining 0.25 s of
    // animatedShotTime bring the model back to rest.
    for (const char* shot : {"Shoot", "Aim Shoot", "Shoot Last Projectile"})
        text += clip(shot, {{0, rest, rest}, {0.05f, kicked, kickedTurn}, {animatedShotTime, rest, rest}});
    // One push a round; the reload that loads them all at once does the same.
    for (const char* reload : {"Reload With Ammo", "Reload Without Ammo"})
        text +=
            clip(reload,
                 {{0, loading, loadingTurn}, {round * 0.5f, pushed, loadingTurn}, {round, loading, loadingTurn}}, true);
    // Starts in the loading pose, where the reload clips end. With a close time of 0.5 the model
    // is upright and pulled back at 0.25 and at rest at 0.5.
    text += clip("Reload Close", {{0, loading, loadingTurn}, {close * 0.5f, pumped, rest}, {close, rest, rest}});
    text += clip("Draw", {{0, lowered, loweredTurn}, {animatedDrawTime, rest, rest}});
    // The keys of Draw in reverse, over the same time.
    text += clip("Holster", {{0, rest, rest}, {animatedDrawTime, lowered, loweredTurn}});
    // A single key holds the model still. These states have no motion of their own but are still
    // needed, as states are faded to by name.
    for (const char* still : {"Aim In", "Aim Out", "No Ammo"}) text += clip(still, {{0, rest, rest}});
    text += clip("Melee Attack", {{0, rest, rest}, {0.15f, {0, 0, 0.15f}, rest}, {0.5f, rest, rest}});
    // Every clip above needs a state of the same name here, so a new clip means a new entry. This
    // is a plain text and not a format, so its braces are single.
    text += R"(layers:
  - name: Base
    states: [{name: Idle}, {name: Walk}, {name: Run}, {name: Shoot}, {name: Aim Shoot}, {name: Shoot Last Projectile},
             {name: Reload With Ammo}, {name: Reload Without Ammo}, {name: Reload Close}, {name: Draw}, {name: Holster},
             {name: Aim In}, {name: Aim Out}, {name: No Ammo}, {name: Melee Attack}]
)";
    return text;
}

std::string templatePath(const weaponBlueprint& blueprint) {
    std::string file;
    // Pump Shotgun becomes framework/weapons/pumpShotgun.yaml. Names that differ only in their
    // spaces lead to the same path.
    for (char c : blueprint.Name)
        if (c != ' ') file += c;
    // A plain char can be negative, for which std::tolower is not defined, hence the cast. An
    // empty name has no first letter to change.
    if (!file.empty()) file[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(file[0])));
    return "framework/weapons/" + file + ".yaml";
}

std::string write(const weaponBlueprint& weapon) {
    // An empty magazineModel marks a weapon that drops no magazine: dropClipWhenReload is then
    // false and clipModel is left out.
    const bool dropsMagazine = !weapon.magazineModel.empty();
    const bool hasAttachments = !weapon.attachmentPlaces.empty();
    // Only the key has a value in params; the rest are null until a character hands them over.
    // Placeholder 2 adds a second comment line for a weapon with attachments, and its text begins
    // with the line break, so nothing is left behind without them.
    std::string text = fmt::format(
        R"(# Written by the weapon builder from framework/weapons/blueprints.yaml: change the blueprint, not this file.
# The character that carries it hands it itself, its eye, camera rig, hand bones and the grips below them.{2}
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
        weapon.Name, weapon.numberKey,
        hasAttachments
            ? "\n# Its attachments are chosen in the character's attachment editor, whose menus it is given too."
            : "");
    // Continues the IKWeaponSystem block begun above. These lines, the two view records and the
    // animator switch all have to come before the next top-level key, or they would fall under
    // another component.
    if (hasAttachments) text += "  mainWeaponAttachmentSystem: .\n  weaponUsesAttachment: true\n";
    text += viewRecord("thirdPersonWeaponInfo", "Third Person", weapon.oneHanded, weapon.aimSpeed, false,
                       weapon.dualWeapon, hasAttachments);
    // A weapon loaded round by round is reloaded in first person by its animator, which the reload motion starts.
    if (weapon.reloadRoundByRound) text += "  useWeaponAnimatorFirstPerson: true\n  mainWeaponAnimatorSystem: .\n";
    // Reload movement is passed on for this view only; the third-person record above is given
    // false.
    text += viewRecord("firstPersonWeaponInfo", "First Person", weapon.oneHanded, weapon.aimSpeed,
                       weapon.reloadRoundByRound, weapon.dualWeapon, hasAttachments);
    if (hasAttachments) text += attachmentSystem(weapon);
    if (weapon.reloadRoundByRound) text += animatorPart(weapon);
    // The last top-level keys. children has to end this block, because everything appended later
    // is indented to lie below it. The grips listed for the mesh must exist: a one-handed weapon
    // names the right one alone, as no Left Grip is written for it.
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
    // Passed to poses() as its extra text, hence the six spaces and the closing line breaks. They
    // stay empty for a weapon without attachments.
    std::string thirdPersonEdit, firstPersonEdit;
    if (hasAttachments) {
        thirdPersonEdit = fmt::format(
            "      Edit: {{position: {}, rotation: {}}}\n      Edit Camera: {{position: {}, rotation: {}}}\n",
            vec(weapon.edit), vec(weapon.editRotation), vec(weapon.editCamera), vec(weapon.editCameraRotation));
        firstPersonEdit = fmt::format("      Edit: {{position: {}, rotation: {}}}\n", vec(weapon.firstPersonEdit),
                                      vec(weapon.firstPersonEditRotation));
    }
    text += poses("Third Person", weapon.holster, weapon.holsterRotation, weapon.walk, weapon.aim, weapon.recoil,
                  thirdPersonEdit);
    // The blueprint holds poses for the right hand only, and the left hand gets them mirrored: a
    // dualWalk at x 0.2 becomes x -0.2. The recoil is along z and is the same for both.
    if (weapon.dualWeapon) {
        text +=
            dualPoses("Right", weapon.holster, weapon.holsterRotation, weapon.dualWalk, weapon.dualAim, weapon.recoil);
        text += dualPoses("Left", mirrored(weapon.holster), mirroredTurn(weapon.holsterRotation),
                          mirrored(weapon.dualWalk), mirrored(weapon.dualAim), weapon.recoil);
    }
    text += poses("First Person", weapon.firstPersonKeep, weapon.firstPersonKeepRotation, weapon.firstPersonWalk,
                  weapon.firstPersonAim, weapon.recoil, firstPersonEdit);
    if (weapon.dualWeapon) {
        text += dualPoses("Right", weapon.firstPersonKeep, weapon.firstPersonKeepRotation, weapon.dualFirstPersonWalk,
                          weapon.dualFirstPersonAim, weapon.recoil);
        text += dualPoses("Left", mirrored(weapon.firstPersonKeep), mirroredTurn(weapon.firstPersonKeepRotation),
                          mirrored(weapon.dualFirstPersonWalk), mirrored(weapon.dualFirstPersonAim), weapon.recoil);
    }
    // The arguments are placed by number, and some fill several keys: clipSize is also
    // ammoPerClip, so the weapon starts with a full magazine, and one spread and one reload time
    // serve both views. Add a new argument at the end, or the numbers after it shift. A
    // noiseRadius of 20 gives a noiseExpandSpeed of 40, so the ring is full after half a second.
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
    // Still part of weaponSettings, as the indentation shows, so it has to be added before the
    // children of Body begin.
    if (dropsMagazine) text += fmt::format("        clipModel: {}\n", weapon.magazineModel);
    // Either the bare model path or a map that also puts an Animator on the model, with the graph
    // from writeAnimator(). That Animator starts disabled, so it does not move the model until it
    // is enabled.
    const std::string model =
        weapon.reloadRoundByRound
            ? fmt::format("{{from: {}, Animator: {{graph: {}, enabled: false}}}}", weapon.model, animatorPath(weapon))
            : weapon.model;
    // Placeholder 6 is a second entry in the same children map, which is why its text begins with
    // a comma. dualHand() refers to it as ./Body/Right Grip/Left Hand.
    text += fmt::format(R"(    children:
      Model: {0}
      Muzzle: {{position: {1}}}
      Right Grip:
        position: {2}
        rotation: {3}
        children: {{Right Hand: {{position: {4}, rotation: {5}}}{6}}}
)",
                        model, vec(weapon.muzzle), vec(weapon.rightGrip), vec(weapon.rightGripRotation),
                        vec(weapon.rightHand), vec(weapon.rightHandRotation),
                        // Held alone in the left hand, one of a pair takes the same grip.
                        weapon.dualWeapon ? fmt::format(", Left Hand: {{position: {}, rotation: {}}}",
                                                        vec(weapon.leftHand), vec(weapon.leftHandRotation))
                                          : "");
    // Leaving the grip out for a one-handed weapon agrees with viewRecord(), which then gives the
    // left hand its follower as position and not a place on the weapon.
    if (!weapon.oneHanded)
        text += fmt::format(R"(      Left Grip:
        position: {}
        rotation: {}
        children: {{Left Hand: {{position: {}, rotation: {}}}}}
)",
                            vec(weapon.leftGrip), vec(weapon.leftGripRotation), vec(weapon.leftHand),
                            vec(weapon.leftHandRotation));
    // Written for every weapon, because positionToDropClip and shellPosition name these nodes even
    // when no magazine is dropped.
    text += fmt::format("      Magazine: {{position: {}}}\n      Shell Port: {{position: {}}}\n", vec(weapon.magazine),
                        vec(weapon.shellPort));
    // The places, each with the models of the attachments that fit it; a model is shown while its attachment is fitted.
    if (hasAttachments) {
        text += "      Attachments:\n        children:\n";
        for (const attachmentPlaceBlueprint& place : weapon.attachmentPlaces) {
            // These names form the paths that attachmentSystem() has written, so both must take
            // them from the same blueprint fields.
            text += fmt::format("          {}:\n            position: {}\n            rotation: {}\n", place.Name,
                                vec(place.position), vec(place.rotation));
            // A place without attachments ends after its rotation, so that no children key is left
            // with nothing below it.
            if (place.attachments.empty()) continue;
            text += "            children:\n";
            // The model's active flag is the value attachmentSystem() writes as attachmentActive,
            // so the list and the visible models agree from the start.
            for (const attachmentBlueprint& attachment : place.attachments)
                text += fmt::format("              {}: {{from: {}, active: {}}}\n", attachment.Name, attachment.model,
                                    flag(attachment.active));
        }
    }
    return text;
}

}  // namespace Velmora::weaponTemplateWriter
