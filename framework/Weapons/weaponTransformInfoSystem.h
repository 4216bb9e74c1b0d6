#pragma once

#include "engine/Core/Asset.h"
#include "framework/Framework.h"

namespace Velmora {

/// One stored local pose.
struct objectTransformInfo {
    Vec3 objectPosition;
    Quat objectRotation;
};

/// The stored poses of one named group of transforms.
struct objectsTransformInfo {
    std::string Name;
    List<objectTransformInfo> objectTransformInfoList;
};

/// The weapon manager's buffer of copied poses, filled and read by the weapon editing tools.
class objectTransformData : public engine::Asset {
public:
    List<objectTransformInfo> objectTransformInfoList;
};

/// The stored poses of one weapon, by group.
class weaponTransformData : public engine::Asset {
public:
    int weaponID = -1;  ///< -1: no weapon has claimed it.
    List<objectsTransformInfo> objectsTransformInfoList;
};

/// An authoring aid beside a weapon's `IKWeaponSystem`: stores the weapon's pose transforms in a data asset and puts
/// them back, collects the pose transforms under their parents and shifts them together. Nothing of it runs in play.
class weaponTransformInfoSystem : public engine::Component {
public:
    /// A named group of transforms whose poses are stored together.
    struct weaponsTransformInfo {
        std::string Name;
        List<Ref<Transform>> objectTransformInfoList;
    };

    List<weaponsTransformInfo> weaponsTransformInfoList;
    Shared<weaponTransformData> mainWeaponTransformData;  ///< Receives and supplies the stored poses.
    int weaponID = 0;  ///< This weapon in the asset.
    std::string newListToAddName;  ///< Input of `addNewList`.
    Ref<Transform> newListToAddParent;
    std::string currentListName;  ///< The group being processed.
    int numberOfElements = 0;  ///< Poses put back by the last paste.
    Ref<Transform> mainWeaponTransform;  ///< Found on demand.
    List<Ref<Transform>> mainWeaponPositionsParentThirdPerson;
    List<Ref<Transform>> mainWeaponPositionChildsThirdPerson;
    Vec3 currentOffsetParentThirdPerson;  ///< World offset of the collected third-person poses.
    List<Ref<Transform>> mainWeaponPositionsParentFirstPerson;
    List<Ref<Transform>> mainWeaponPositionChildsFirstPerson;
    Vec3 currentOffsetParentFirstPerson;

    void copyTransformValuesToBuffer();
    void pasteTransformValuesToBuffer();
    /// The first stored group of that name, or -1.
    int getListIndex(const std::string& listName);
    void cleanPositionsOnScriptable();
    void addNewList();
    void addNewEmptyList();
    void getMainWeaponPositionChildsThirdPerson();
    void getMainWeaponPositionChildsFirstPerson();
    void setCurrentOffsetParentOnThirdPerson();
    void setCurrentOffsetParentOnFirstPerson();
    /// The holster poses of both views take the weapon's current place.
    void adjustDrawKeepPositionToWeaponPosition();
    void checkMainWeaponTransformNull();

private:
    static void collectPoseTransforms(const List<Ref<Transform>>& parents, List<Ref<Transform>>& children);
    static void moveByWorldOffset(Transform& moved, Vec3 offset);
};

}  // namespace Velmora
