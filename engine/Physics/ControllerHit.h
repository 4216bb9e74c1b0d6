#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

/// Something that a character controller ran into while it moved.
struct ControllerHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Ref<Rigidbody> body;  ///< The collider's body, if any.
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
    float moveLength = 0;  ///< Of the whole move that was asked for.
};

}  // namespace engine
