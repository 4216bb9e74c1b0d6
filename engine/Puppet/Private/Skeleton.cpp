/*
 * Looks up the bones by name, the hips below the character and the rest below the hips, and writes
 * poses over the animated one without losing it. `moveCharacter` and `applyBlend` save that pose
 * before they write, and a second save does nothing until `restoreAnimatedPose` has put the first
 * back. A blend holds another set of local poses and fades it out.
 */
#include "engine/Puppet/Private/Skeleton.h"

#include "engine/Scene/Scene.h"

namespace engine {

Skeleton::Skeleton(Transform& character) : character(character) {
    for (int index = 0; index < humanBoneCount; ++index) {
        const std::string_view name = boneName(static_cast<HumanBone>(index));
        bones[index] = (index == 0 ? character : bone(HumanBone::Hips)).findDescendant(name);
        if (!bones[index]) throw Error(fmt::format("{} has no bone \"{}\"", character.object().path(), name));
    }
}

bool Skeleton::isWhole() const {
    return std::ranges::all_of(bones, [](Ref<Transform> bone) { return static_cast<bool>(bone); });
}

float Skeleton::scale() const {
    return std::abs(bone(HumanBone::Hips).worldScale().y);
}

// Adds up local positions on the way up the parents, without turning them. `from` must be `to`
// itself, which gives zero, or stand above it, as the walk ends nowhere else.
Vec3 Skeleton::restOffset(HumanBone from, HumanBone to) const {
    Vec3 offset;
    for (Ref<Transform> link = bone(to); link != bone(from); link = link->parent()) offset += link->localPosition();
    return offset;
}

Skeleton::LocalPoses Skeleton::localPoses() const {
    LocalPoses poses;
    for (int index = 0; index < humanBoneCount; ++index)
        poses[index] = {bones[index]->localPosition(), bones[index]->localRotation()};
    return poses;
}

void Skeleton::keepAnimatedPose() {
    if (keepsAnimated) return;

    animated = localPoses();
    keepsAnimated = true;
}

void Skeleton::restoreAnimatedPose() {
    if (!keepsAnimated) return;

    for (int index = 0; index < humanBoneCount; ++index)
        bones[index]->setLocalPose(animated[index].position, animated[index].rotation);
    keepsAnimated = false;
}

void Skeleton::moveCharacter(Vec3 position, Quat rotation) {
    Transform& hips = bone(HumanBone::Hips);
    const BonePose shown{hips.position(), hips.rotation()};
    keepAnimatedPose();
    character->setPose(position, rotation);
    // The hips went along with the character, so their world pose is put back; the other bones
    // hang below them and follow.
    hips.setPose(shown.position, shown.rotation);
}

void Skeleton::startBlend(float seconds) {
    held = localPoses();
    blendTime = blendLeft = seconds;
}

void Skeleton::applyBlend(float delta) {
    blendLeft -= delta;
    if (blendLeft <= 0) return stopBlend();

    keepAnimatedPose();
    // The share of the held pose: 0.5 with 0.1 of 0.2 seconds left.
    const float weight = smoothStep(0, 1, blendLeft / blendTime);
    for (int index = 0; index < humanBoneCount; ++index) {
        Transform& bone = *bones[index];
        bone.setLocalPose(lerp(bone.localPosition(), held[index].position, weight),
                          slerp(bone.localRotation(), held[index].rotation, weight));
    }
}

}  // namespace engine
