#include "framework/Camera/playerCamera.h"

#include "engine/Scene/Scene.h"

// Lock-on, the locked views, the AI camera and the transitions between characters.

namespace Velmora {

using namespace engine;

// --- Lock-on ---

// --- Locked views ---

// --- Locked views: input, cursor and aim point ---

// --- AI camera and switching characters ---

void playerCamera::enableOrDisableAICamera(bool) {
    notBuilt();
}

void playerCamera::setPreviousCharacterControl(Ref<SceneObject>, Vec3, Quat, bool) {
    notBuilt();
}

void playerCamera::adjustCameraToPreviousCharacter() {
    notBuilt();
}

void playerCamera::adjustCameraToPreviousCharacterSmoothly() {
    notBuilt();
}

Routine playerCamera::adjustCameraToPreviousCharacterSmoothlyRoutine() {
    notBuilt();
    co_return;
}

void playerCamera::setExtraRotationToCamera() {
    notBuilt();
}

Routine playerCamera::setExtraRotationToCameraRoutine() {
    notBuilt();
    co_return;
}

void playerCamera::inputSetExtraCameraRotation() {
    notBuilt();
}

}  // namespace Velmora
