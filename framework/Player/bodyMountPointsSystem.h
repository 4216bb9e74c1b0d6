#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
}

namespace Velmora {

/// Names the places on a character's body where things are attached ("Chest" and the like): each lists the bone it
/// belongs to, a second bone for skeletons without the first, and the holsters and sockets that live there. Place it
/// on the character; the character builder parents the sockets to their bones once.
class bodyMountPointsSystem : public engine::Component {
public:
    /// A transform that lives on a mount point, and how it sits on its bone.
    struct objectPointInfo {
        Ref<Transform> objectTransform;  ///< May be empty.
        bool usePositionOffset = false;
        Vec3 positionOffset;
        bool useEulerOffset = false;
        Vec3 eulerOffset;  ///< Degrees.
        bool setPreviousLocalValues = false;  ///< Keeps its local pose when it moves to the bone.
    };

    /// One named place on the body.
    struct bodyMountPointInfo {
        std::string Name;  ///< Matched exactly in the game.
        engine::HumanBone boneToAttach = engine::HumanBone::Chest;
        engine::HumanBone alternativeBoneToAttach = engine::HumanBone::Spine;  ///< For skeletons without the first.
        List<objectPointInfo> objectPointInfoList;
    };

    List<bodyMountPointInfo> bodyMountPointInfoList;
    Ref<engine::Animator> mainAnimator;  ///< Whose skeleton has the bones.

    // Scene setup aids.
    Ref<SceneObject> mountPointMarkerTemplate;  ///< A visible marker placed on the mount point being edited.
    std::string mountPointToEditName;
    Vec3 mountPointInitialPositionOffset{-0.008f, -0.1237f, -0.0205f};
    Vec3 mountPointInitialEulerOffset{47.453f, 0, -15.026f};
    bool showGizmo = false;
    bool editingMountPoint = false;
    Ref<Transform> temporalMountPointTransform;
    Ref<SceneObject> temporalMountPointObjectReference;

    /// The first object of the mount point of that name, or null.
    Ref<Transform> getMountPointTransformByName(const std::string& mountPointName);
    /// The humanoid bone of that mount point, or null.
    Ref<Transform> getHumanoBoneMountPointTransformByName(const std::string& mountPointName);
    /// Parents every listed transform to its bone.
    void setCharacterBodyMountPointsInfoList();
    void setNewAnimator(Ref<engine::Animator> newAnimator);
    void toggleShowHandleGizmo() { showGizmo = !showGizmo; }
    /// Shows a marker on the first object of the mount point named `mountPointToEditName`, or takes it away.
    void toggleEditMountPoint();
    /// Scene setup only.
    void updateComponent() {}

private:
    bodyMountPointInfo* findMountPoint(const std::string& mountPointName);
    Ref<Transform> boneFor(const bodyMountPointInfo& mountPoint) const;
};

}  // namespace Velmora
