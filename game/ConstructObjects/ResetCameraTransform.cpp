#include "game/ConstructObjects/ResetCameraTransform.h"

#include "engine/Scene/Scene.h"
#include "game/ConstructObjects/ConstructCamera.h"

using namespace engine;

namespace Quillmark {

void ResetCameraTransform::onEnable() {
    // Signed, since the flight clamps its pitch: 350 degrees would be taken for looking straight down.
    const float pitch = deltaAngle(0, cameraRigPivotTransform->localEulerAngles().x);
    constructCamera->SetRotate({pitch, cameraRigTransform->localEulerAngles().y, 0});
    constructCamera->ComeOutOfWalls(cameraRigPivotTransform->position());
}

void ResetCameraTransform::OnResetCameraTransform() {
    mainCameraTransform->setLocalPose(Vec3::zero, Quat::identity);
}

}  // namespace Quillmark
