#include "game/ConstructObjects/ManagerSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/KeyBinding.h"
#include "game/ConstructObjects/ResetCameraTransform.h"
#include "game/shooter/InputControllers/PlayerWeaponMobileInput.h"
#include "game/shooter/Player/BrackwaterCamera.h"

using namespace engine;

namespace Quillmark {

void ManagerSystem::SetType(ManagerType mode) {
    type = mode;
    // Each mode has controls of its own: a click that waited for a button of the one being left, as one on the view
    // in building with no card chosen, must not fire the gun that comes back, nor build once building comes.
    KeyBinding::dropWaiting();
    if (mode == ManagerType::Player) enterPlayerMode();
    if (mode == ManagerType::Construct) enterConstructMode();
}

void ManagerSystem::enterPlayerMode() {
    cancelCalls("OffBrackwaterCamera");  // Or switching back quickly would leave the player mode without its player.
    OnActiveNPCEvent(npcsActive);
    resetCameraTransform->OnResetCameraTransform();
    Active(constructObjs, false);
    OnBrackwaterCamera();
    Active(playerObjs, true);
}

void ManagerSystem::enterConstructMode() {
    OnActiveNPCEvent(false);
    if (playerWeaponMobileInput->IsAimActivate())
        callLater("OffBrackwaterCamera", TIME_OFF_BRACKWATER_CAMERA);
    else
        OffBrackwaterCamera();
    playerWeaponMobileInput->SetIsAimActivate(false);
}

void ManagerSystem::SetNPCState(bool active) {
    npcsActive = active;
    OnActiveNPCEvent(active);
}

void ManagerSystem::OffBrackwaterCamera() {
    brackwaterCamera->setEnabled(false);
    Active(playerObjs, false);
    Active(constructObjs, true);
}

void ManagerSystem::OnBrackwaterCamera() {
    brackwaterCamera->setEnabled(true);
}

void ManagerSystem::Active(const List<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject> switched : objects)
        if (switched) switched->setActive(active);
}

}  // namespace Quillmark
