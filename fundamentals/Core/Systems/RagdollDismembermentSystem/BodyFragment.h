#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Fundamentals {

/// One part of a dismemberable body: a bone, and a box round the part of the mesh that goes with it.
struct BodyFragment {
    bool ShowWireframe = true;  ///< Whether whoever edits the content sees the box.
    bool ShowProperties = false;
    std::string Name;  ///< That of the object that carries the fragment's joint.
    Ref<engine::Transform> bone;
    bool BoundsDetails = false;
    /// The box, in the bone's space: centre, rotation in degrees and whole size.
    Vec3 Position;
    Vec3 Rotation;
    Vec3 Size;

    /// Spawned on the bone that comes off, with its local pose in degrees and its scale.
    Ref<engine::SceneObject> BoneEffect;
    bool BoneEffectDetails = false;
    Vec3 BoneEffectPosition;
    Vec3 BoneEffectRotation;
    Vec3 BoneEffectSize = Vec3::one;
    /// Spawned on the stump, the parent of the bone.
    Ref<engine::SceneObject> BoneParentEffect;
    bool BoneParentEffectDetails = false;
    Vec3 BoneParentEffectPosition;
    Vec3 BoneParentEffectRotation;
    Vec3 BoneParentEffectSize = Vec3::one;

    Color color;  ///< Of the box, for whoever edits the content.
    /// The renderers that draw this fragment now.
    List<Ref<engine::SkinnedMeshRenderer>> SkinnedMeshes;

    /// The one of `Parents` whose bone is the nearest ancestor of this fragment's bone; unset when there is none.
    Shared<BodyFragment> GetNearestParent(const List<Shared<BodyFragment>>& Parents) const;
};

}  // namespace Fundamentals
