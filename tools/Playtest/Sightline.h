#pragma once

#include <optional>

#include "engine/Content/Authored.h"
#include "engine/Scene/Vocabulary.h"

namespace playtest {

/// One end of a sight line: an object, or a bare point.
struct SightEnd {
    Ref<SceneObject> object;
    Vec3 point;
    /// What belongs to the end and so hides nothing of it: the object, or for a bone of a character, which has no
    /// collider of its own, the character whose colliders it lies in.
    Ref<SceneObject> body;
};

/// The end that a script names. An object's end is the middle of its own colliders, where it has some (the chest of a
/// character rather than its feet), and otherwise its position: `Player/Head` is the player's head, seen past his own
/// capsule.
SightEnd sightEnd(const engine::Authored& value);

/// What solid, other than the eye, the target's body and what lies below them, crosses the line from `eye` to `target`,
/// or lies within reach of `eye`: within its near plane when it is a camera, so that it also catches what the picture
/// cuts open. Triggers do not count. Nothing when the view is clear.
std::optional<std::string> blockerOfSight(const SightEnd& eye, const SightEnd& target);

}  // namespace playtest
