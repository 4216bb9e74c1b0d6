#pragma once

// The character-action framework's namespace and the names that most of its headers mention. Every framework class
// lives in `Velmora`; a folder holds one area of it (docs/framework.md).

#include "engine/Scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider;
struct RayHit;
}  // namespace engine

namespace Velmora {

class playerComponentsManager;
class playerController;
class playerCamera;
class playerInputManager;
class remoteEventSystem;

}  // namespace Velmora
