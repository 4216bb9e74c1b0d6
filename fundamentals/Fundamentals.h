#pragma once

// The names that most headers of the physics and input fundamentals mention. Everything here is in `Fundamentals`.

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class ConfigurableJoint;
class ConstantForce;
class LineRenderer;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Rigidbody;
}  // namespace engine

namespace Fundamentals {
class AvatarOverallInput;
class ObjectHealthController;
class RigidbodyInterpolationPhysics;
struct CollisionData;
}  // namespace Fundamentals
