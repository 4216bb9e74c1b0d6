/*
 * Saves the local poses of a weapon's transforms into a data asset and writes them back, matching
 * first by weapon ID, then by group name, then by place in the group. Groups must exist before a
 * copy, and a copy must come before a paste, because paste only accepts an asset that carries this
 * weapon's ID. A second set of methods works on the scene alone: children are first collected from
 * listed parents, then shifted by a world offset. The weapon's own transform is looked up once and
 * shared by the third-person shift and the holster adjustment.
 */
#include "framework/Weapons/weaponTransformInfoSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// A vector as the log prints it: seven decimals on each axis.
std::string printed(Vec3 v) {
    return fmt::format("({:.7f}, {:.7f}, {:.7f})", v.x, v.y, v.z);
}

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so negative
// results need one more turn: 450 gives 90, while -90 stays -90 and becomes 270.
float wrapDegrees(float angle) {
    const float wrapped = std::fmod(angle, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

Vec3 wrapDegrees(Vec3 angles) {
    return {wrapDegrees(angles.x), wrapDegrees(angles.y), wrapDegrees(angles.z)};
}

/// Every transform below `root`, parents before their children, `root` itself first when asked.
void hierarchyOf(Transform& root, bool withRoot, List<Ref<Transform>>& into) {
    // The recursion always passes true, so only the topmost root can be left out. A parent is
    // added before its children, and this order later pairs stored poses with transforms.
    if (withRoot) into.add(Ref(root));
    for (int index = 0; index < root.childCount(); ++index) hierarchyOf(root.child(index), true, into);
}

}  // namespace

// Storing and restoring poses

void weaponTransformInfoSystem::copyTransformValuesToBuffer() {
    weaponTransformData& data = *mainWeaponTransformData;
    // An asset holds one weapon at a time: copying a different weapon drops all groups of the
    // previous one. Copying the same weapon again keeps stored groups that are not in its current
    // list and refreshes the others.
    if (data.weaponID != weaponID) {
        data.objectsTransformInfoList.clear();
        data.weaponID = weaponID;
    }
    for (const weaponsTransformInfo& group : weaponsTransformInfoList) {
        currentListName = group.Name;
        const int index = getListIndex(group.Name);
        objectsTransformInfo added;
        added.Name = group.Name;
        // Refers either to the group already in the asset or to the local one, so the loop below
        // fills both the same way. The local one is moved into the asset only after it is filled.
        objectsTransformInfo& stored = index >= 0 ? data.objectsTransformInfoList[index] : added;
        stored.objectTransformInfoList.clear();
        for (const Ref<Transform>& pose : group.objectTransformInfoList) {
            // Local values keep a pose relative to its parent, so it still fits after the whole
            // weapon has been moved.
            stored.objectTransformInfoList.add({pose->localPosition(), pose->localRotation()});
            Log::info("Copied transform values of {}: {}_{}", pose->object().name(), printed(pose->localPosition()),
                      printed(pose->localEulerAngles()));
        }
        if (index < 0) data.objectsTransformInfoList.add(std::move(added));
    }
}

void weaponTransformInfoSystem::pasteTransformValuesToBuffer() {
    const weaponTransformData& data = *mainWeaponTransformData;
    // A cleaned asset has ID -1 and is refused here too for a weapon with an ordinary ID. The
    // return comes before the counter is reset, so a refused paste leaves the last count standing.
    if (data.weaponID != weaponID) {
        Log::info(
            "WARNING: You are trying to use the stored positions from another weapon, make sure to make a note of the "
            "positions of this weapon before pasting the new values.");
        return;
    }
    numberOfElements = 0;
    for (const weaponsTransformInfo& group : weaponsTransformInfoList) {
        const int index = getListIndex(group.Name);
        if (index < 0) continue;
        const List<objectTransformInfo>& stored = data.objectsTransformInfoList[index].objectTransformInfoList;
        // Poses stored beyond the group's transforms have nowhere to go.
        const int count = std::min(stored.count(), group.objectTransformInfoList.count());
        // Pairing is by index alone, so reordering a group between copy and paste gives poses to
        // different transforms. With 3 stored poses and 5 transforms, the last 2 transforms keep
        // their current pose.
        for (int element = 0; element < count; ++element) {
            const objectTransformInfo& pose = stored[element];
            Transform& target = *group.objectTransformInfoList[element];
            target.setLocalPose(pose.objectPosition, pose.objectRotation);
            // The angles are wrapped for the log only; the transform received the stored
            // quaternion unchanged.
            Log::info("Pasted transform values to {}: {}_{}", target.object().name(), printed(pose.objectPosition),
                      printed(wrapDegrees(pose.objectRotation.eulerAngles())));
            ++numberOfElements;
        }
    }
    // The editor keeps the restored poses of the weapon.
    if (const Ref<IKWeaponSystem> handling = getComponent<IKWeaponSystem>()) VLM_Utils::updateComponent(handling);
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Weapon Positions " + std::to_string(weaponID), Ref(object()));
}

// Searches the asset's groups, not the weapon's own list. Index 0 is a valid hit, so callers test
// the sign.
int weaponTransformInfoSystem::getListIndex(const std::string& listName) {
    const List<objectsTransformInfo>& stored = mainWeaponTransformData->objectsTransformInfoList;
    for (int index = 0; index < stored.count(); ++index)
        if (stored[index].Name == listName) return index;
    return -1;
}

void weaponTransformInfoSystem::cleanPositionsOnScriptable() {
    // With -1 the next copy claims the asset for its own weapon.
    mainWeaponTransformData->weaponID = -1;
    mainWeaponTransformData->objectsTransformInfoList.clear();
}

// Groups

void weaponTransformInfoSystem::addNewList() {
    if (!newListToAddParent) {
        Log::info("WARNING: Please, configure a list name and set a parent to get it's child transform data.");
        return;
    }
    if (newListToAddName.empty()) {
        newListToAddName = newListToAddParent->object().name();
        Log::info("No name for the list used, using the name of the parent, called {}", newListToAddName);
    }
    const bool exists = std::any_of(weaponsTransformInfoList.begin(), weaponsTransformInfoList.end(),
                                    [&](const weaponsTransformInfo& group) { return group.Name == newListToAddName; });
    // A refusal keeps both inputs, including a name just taken from the parent, so that changing
    // the name is enough to try again.
    if (exists) {
        Log::info(
            "WARNING: A list called '{}' already exists! Configure a new list name and set a parent to get the child "
            "transform data.",
            newListToAddName);
        return;
    }
    weaponsTransformInfo group;
    group.Name = newListToAddName;
    // The parent itself is left out; all its descendants are taken, not just its direct children.
    hierarchyOf(*newListToAddParent, false, group.objectTransformInfoList);
    // The inputs are emptied only once the group has its name and transforms, since both are read
    // from them.
    newListToAddName.clear();
    newListToAddParent = {};
    weaponsTransformInfoList.add(std::move(group));
}

void weaponTransformInfoSystem::addNewEmptyList() {
    weaponsTransformInfoList.add({"New List", {}});
}

// Collecting and shifting pose transforms

void weaponTransformInfoSystem::collectPoseTransforms(const List<Ref<Transform>>& parents,
                                                      List<Ref<Transform>>& children) {
    // Starting empty makes a repeated collection replace the earlier result.
    children.clear();
    for (const Ref<Transform>& parent : parents) {
        if (!parent) continue;
        List<Ref<Transform>> hierarchy;
        hierarchyOf(*parent, true, hierarchy);
        for (const Ref<Transform>& found : hierarchy) {
            // Drops each listed parent, including one nested below another listed parent, so that
            // only what lies beneath them is collected.
            if (std::find(parents.begin(), parents.end(), found) != parents.end()) continue;
            children.add(found);
            Log::info("{}", found->object().name());
        }
    }
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsThirdPerson() {
    collectPoseTransforms(mainWeaponPositionsParentThirdPerson, mainWeaponPositionChildsThirdPerson);
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsFirstPerson() {
    collectPoseTransforms(mainWeaponPositionsParentFirstPerson, mainWeaponPositionChildsFirstPerson);
}

// Moves along the world axes whatever the rotation of the transform or its parents. The offset is
// relative, so applying a y of 0.1 twice raises the transform by 0.2.
void weaponTransformInfoSystem::moveByWorldOffset(Transform& moved, Vec3 offset) {
    moved.translate(Vec3::right * offset.x, Space::World);
    moved.translate(Vec3::up * offset.y, Space::World);
    moved.translate(Vec3::forward * offset.z, Space::World);
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnThirdPerson() {
    for (const Ref<Transform>& pose : mainWeaponPositionChildsThirdPerson)
        if (pose) moveByWorldOffset(*pose, currentOffsetParentThirdPerson);
    checkMainWeaponTransformNull();
    // In third person the weapon moves along with its poses; the first-person shift leaves it
    // where it is.
    if (mainWeaponTransform) moveByWorldOffset(*mainWeaponTransform, currentOffsetParentThirdPerson);
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnFirstPerson() {
    for (const Ref<Transform>& pose : mainWeaponPositionChildsFirstPerson)
        if (pose) moveByWorldOffset(*pose, currentOffsetParentFirstPerson);
}

void weaponTransformInfoSystem::checkMainWeaponTransformNull() {
    if (mainWeaponTransform) return;
    // Inactive children are searched too, so a switched-off weapon is found. The result may still
    // be null, which is why callers check it afterwards.
    if (const Ref<playerWeaponSystem> firing = getComponentInChildren<playerWeaponSystem>(Inactive::Include))
        mainWeaponTransform = Ref(firing->transform());
}

void weaponTransformInfoSystem::adjustDrawKeepPositionToWeaponPosition() {
    const Ref<IKWeaponSystem> handling = getComponent<IKWeaponSystem>();
    if (!handling) return;
    checkMainWeaponTransformNull();
    if (!mainWeaponTransform) return;
    // Both views receive the same pose, read from the weapon as it stands now; a view without a
    // holster transform is skipped.
    for (const Shared<IKWeaponInfo>& record : {handling->thirdPersonWeaponInfo, handling->firstPersonWeaponInfo})
        if (record->keepPosition)
            record->keepPosition->setPose(mainWeaponTransform->position(), mainWeaponTransform->rotation());
    VLM_Utils::updateComponent(handling);
    VLM_Utils::updateDirtyScene("Adjust Draw Keep Position To Weapon Position ", Ref(object()));
}

}  // namespace Velmora
