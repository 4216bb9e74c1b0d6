/*
 * Finds a character's bones by name and works out how each is turned at rest, as seen from the
 * character. The caller's list of rest poses is updated on the way: an entry already there wins
 * over how the bone stands now, since a bone may be in mid-movement when it is looked up again.
 */
#include "engine/Animation/Private/Skeleton.h"

#include "engine/Scene/SceneObject.h"

namespace engine {
namespace {

/// The character's own object is no bone: only root motion moves it.
Ref<Transform> findBone(const std::string& name, Transform& character, Transform& root) {
    if (&root != &character) return root.findDescendant(name);
    for (Transform* child : root.childrenView())
        if (const Ref<Transform> bone = child->findDescendant(name)) return bone;
    return nullptr;
}

const RestPose* findRestPose(const List<RestPose>& restPoses, Ref<Transform> bone) {
    return restPoses.find([&](const RestPose& rest) { return rest.bone == bone; });
}

}  // namespace

Skeleton::Skeleton(const List<std::string>& names, Transform& character, Transform& root, List<RestPose>& restPoses)
    : owner(&character), found(names.size()) {
    restPoses.removeWhere([](const RestPose& rest) { return !rest.bone; });
    for (int index = 0; index < names.count(); ++index) {
        const Ref<Transform> bone = findBone(names[index], character, root);
        // The slot stays, unset, so that indices keep matching `names`.
        if (!bone) continue;
        if (!findRestPose(restPoses, bone))
            restPoses.add({bone, bone->localPosition(), bone->localRotation(), bone->localScale()});
        found[index].rest = *findRestPose(restPoses, bone);
    }
    // A second pass, because a parent may come later in `names` and its rest pose must be known
    // first.
    for (Bone& bone : found) {
        for (Ref<Transform> link = bone.rest.bone; link && link != owner; link = link->parent()) {
            const RestPose* rest = findRestPose(restPoses, link);
            // Parents multiply from the left on the way up: a hand below an arm gives arm * hand.
            // Links without a rest pose count as they stand now.
            bone.restInCharacter = (rest ? rest->rotation : link->localRotation()) * bone.restInCharacter;
        }
    }
}

bool Skeleton::isWithin(int bone, const List<std::string>& names) const {
    for (Ref<Transform> link = transform(bone); link && link != owner; link = link->parent())
        if (names.contains(link->object().name())) return true;
    return false;
}

}  // namespace engine
