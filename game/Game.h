#pragma once

// The two namespaces of the game, which see each other, and the names that most of its headers mention.
// `Quillmark` is the flow, the progress and construct mode; `Brackwater` is everything in shooter/.

#include "engine/Scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Collider;
class Container;
class Label;
class Material;
class ParticleSystem;
class Picture;
class RawPicture;
class Renderer;
class Rigidbody;
class Texture;
struct RayHit;
}  // namespace engine

namespace Quillmark {
class AdvertisingModule;
class CashCoinsModule;
class IAnalyticsProvider;
class ObjectPool;
class PlayerSystem;
class ProgressBar;
class SceneLoader;
class WeaponsModule;
class WorldSystem;
class WorldSystemModule;
}  // namespace Quillmark

namespace Brackwater {
class AbstractProjectile;
class CombatUnit;
class DamageRegistrationHelper;
class GrenadeModule;
class ObjectHealth;
class PlayerBehaviour;
class PlayerWeapon;
class ZombieBehaviour;

using namespace Quillmark;
}  // namespace Brackwater

namespace Quillmark {
using namespace Brackwater;
}
