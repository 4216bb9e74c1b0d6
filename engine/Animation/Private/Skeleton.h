#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Transform.h"

namespace engine {

/// The bones of one animator, found by name, with their rest poses.
class Skeleton {
public:
    struct Bone {
        RestPose rest;  ///< Its `bone` is unset where the skeleton has none of that name.
        Quat restInCharacter;  ///< The rest rotation as seen from the animator's object.
    };

    /// Looks below `root`. A bone that is not among `restPoses` yet is added as it stands.
    Skeleton(const List<std::string>& names, Transform& character, Transform& root, List<RestPose>& restPoses);

    Transform& character() const { return *owner; }
    /// In the order of the names.
    const std::vector<Bone>& bones() const { return found; }
    /// Null when it is missing or destroyed.
    Transform* transform(int bone) const { return found[bone].rest.bone.get(); }
    Transform* transform(HumanBone bone) const { return transform(static_cast<int>(bone)); }
    /// Whether the bone, or an object between it and the character, has one of the names.
    bool isWithin(int bone, const List<std::string>& names) const;

private:
    Transform* owner;
    std::vector<Bone> found;
};

}  // namespace engine
