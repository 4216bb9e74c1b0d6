// The camera of a character that the local player does not control, the hand-over of the view when control changes,
// and the turn-around of the camera.
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

// Brings an angle into the range above -180 up to and including 180. The remainder lies between
// -360 and 360, so one correction is enough: 350 becomes -10, and -180 becomes 180.
float wrapTo180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace

void playerCamera::enableOrDisableAICamera(bool state) {
    if (state) {
        // First person is left before the AI state is set, so that state is the last one applied.
        if (firstPersonActive) changeCameraToThirdOrFirstView(false);
        enableOrDisableMainCamera(false);
        enableOrDisableCameraAudioListener(false);
        setCameraState(defaultAICameraStateName);
        resetCurrentCameraStateAtOnce();
        configureCameraAndPivotPositionAtOnce();
        return;
    }
    enableOrDisableMainCamera(true);
    enableOrDisableCameraAudioListener(true);
    // The view is settled before the direction is copied or the flight begins, since both work on
    // the state that is current by then.
    applyViewPolicyOfNewCharacter();
    // With no previous character, or when control returns to the same one, there is no view to
    // take over and the hand-over ends here.
    const bool fromAnotherCharacter =
        previousCharacterControl && previousCharacterControl != playerControllerGameObject;
    if (!fromAnotherCharacter) return;
    if (adjustCameraToPreviousCharacterDirectionActive) adjustCameraToPreviousCharacter();
    if (useSmoothCameraTransitionBetweenCharacters) adjustCameraToPreviousCharacterSmoothly();
}

void playerCamera::applyViewPolicyOfNewCharacter() {
    // Outside first person the state still has to be set by name, as the rig may be holding the
    // one that the AI branch gave it.
    const auto thirdPerson = [this] {
        if (firstPersonActive)
            changeCameraToThirdOrFirstView(false);
        else
            setCameraState(defaultThirdPersonStateName);
    };
    // Following the previous character's view overrules the two fixed choices below. With none of
    // the three set, the view stays as it is.
    if (setNewCharacterAlwaysInPreviousCharacterView) {
        if (!previousCharacterControlInFirstPersonView)
            thirdPerson();
        else if (!firstPersonActive)
            changeCameraToThirdOrFirstView(true);
        return;
    }
    if (setNewCharacterAlwaysInThirdPerson) thirdPerson();
    if (setNewCharacterAlwaysInFirstPerson && !firstPersonActive) changeCameraToThirdOrFirstView(true);
}

// Has to run before enableOrDisableAICamera(false), which reads the character and the view flag,
// and whose smooth flight starts from the stored pose.
void playerCamera::setPreviousCharacterControl(Ref<SceneObject> character, Vec3 cameraPosition, Quat cameraRotation,
                                               bool previousCharacterControlInFirstPersonViewValue) {
    previousCharacterControl = character;
    previousCharacterControlCameraPosition = cameraPosition;
    previousCharacterControlCameraRotation = cameraRotation;
    previousCharacterControlInFirstPersonView = previousCharacterControlInFirstPersonViewValue;
}

void playerCamera::adjustCameraToPreviousCharacter() {
    const Ref<playerController> controller =
        previousCharacterControl ? previousCharacterControl->getComponent<playerController>() : nullptr;
    const Ref<playerCamera> previousRig =
        controller ? Ref<playerCamera>::fromId(controller->getPlayerCameraManager().id()) : nullptr;
    // A null character, or one without a controller or camera rig, ends it before anything is
    // paused.
    if (!previousRig) return;
    pauseOrPlayCamera(false);
    cameraCanRotate = false;
    // The heading is copied to the rig and the pitch to the pivot, each from its counterpart on
    // the previous rig.
    playerCameraTransform->setRotation(previousRig->playerCameraTransform->rotation());
    const Quat pitch = previousRig->pivotCameraTransform->localRotation();
    pivotCameraTransform->setLocalRotation(pitch);
    // The stored pitch is signed, so a pivot angle of 350 is kept as -10. The heading part starts
    // at 0 because the rig's rotation already holds it.
    lookAngle = {0, wrapTo180(pitch.eulerAngles().x)};
    // The smooth flight snaps the state and pivot itself, so here this is done only without it.
    if (!useSmoothCameraTransitionBetweenCharacters) {
        resetCurrentCameraStateAtOnce();
        configureCameraAndPivotPositionAtOnce();
    }
    cameraCanRotate = true;
    setLastTimeCameraRotated();
    pauseOrPlayCamera(true);
}

void playerCamera::adjustCameraToPreviousCharacterSmoothly() {
    restart(adjustCameraToPreviousCharacterCoroutine, adjustCameraToPreviousCharacterSmoothlyRoutine());
}

Routine playerCamera::adjustCameraToPreviousCharacterSmoothlyRoutine() {
    constexpr float closeEnoughDegrees = 0.2f;
    constexpr float closeEnoughDistance = 0.01f;
    constexpr float extraSeconds = 1;
    pauseOrPlayCamera(false);
    cameraCanRotate = false;
    const Ref<Transform> cameraParent = mainCameraTransform->parent();
    // Detached, the camera is not carried along while the rig snaps to its final place.
    mainCameraTransform->setParent(nullptr);
    resetCurrentCameraStateAtOnce();
    configureCameraAndPivotPositionAtOnce();
    mainCameraTransform->setParent(cameraParent);
    // Set only after the rig has settled and the camera is its child again, so that the local pose
    // is exactly what remains to be flown.
    mainCameraTransform->setPose(previousCharacterControlCameraPosition, previousCharacterControlCameraRotation);

    // The flight ends at the parent's origin, so the local length is the distance: 6 units at
    // speed 3 take 2 seconds. A speed of 0 or less gives duration 0, and the first pass lands.
    const float flight = mainCameraTransform->localPosition().length();
    const float duration =
        smoothCameraTransitionBetweenCharactersSpeed > 0 ? flight / smoothCameraTransitionBetweenCharactersSpeed : 0;
    float progress = 0;
    float elapsed = 0;
    while (true) {
        const float step = getCurrentDeltaTime();
        elapsed += step;
        progress += duration > 0 ? step / duration : 1;
        // Each pass blends from the current pose, not the starting one, so the gap closes faster
        // than progress grows. With steps of 0.1, 0.9 of the way is left after the first pass and
        // 0.72 after the second.
        mainCameraTransform->setLocalPosition(slerp(mainCameraTransform->localPosition(), Vec3::zero, progress));
        mainCameraTransform->setLocalRotation(slerp(mainCameraTransform->localRotation(), Quat(), progress));
        const bool arrived = angle(mainCameraTransform->localRotation(), Quat()) < closeEnoughDegrees &&
                             mainCameraTransform->localPosition().length() < closeEnoughDistance;
        // The time limit ends the loop even if the pose never comes close enough: a flight of 2
        // seconds stops after 3.
        if (arrived || elapsed > duration + extraSeconds) break;
        co_await nextFrame();
    }
    co_await nextFrame();
    cameraCanRotate = true;
    pauseOrPlayCamera(true);
}

void playerCamera::setExtraRotationToCamera() {
    restart(extraRotationCoroutine, setExtraRotationToCameraRoutine());
}

Routine playerCamera::setExtraRotationToCameraRoutine() {
    constexpr float closeEnoughDegrees = 1;
    constexpr float longestTurn = 4;  // Seconds.
    pauseOrPlayCamera(false);
    cameraCanRotate = false;
    const Transform& reference =
        useCameraForwardDirection ? *playerCameraTransform : playerControllerGameObject->transform();
    // Both targets are fixed before the loop, because the reference may be the rig itself and
    // would turn along with it. This direction serves only to test for arrival; the rotation below
    // drives the turn.
    const Vec3 targetDirection =
        Quat::angleAxis(extraCameraRotationAmount, playerCameraTransform->up()) * reference.forward();
    // For an upright reference, up times the amount adds heading alone: 30 degrees with an amount
    // of 180 gives 210.
    const Quat targetRotation = Quat::euler(reference.eulerAngles() + reference.up() * extraCameraRotationAmount);
    // The loop levels the pivot, so the stored pitch is cleared to match it once rotation is
    // allowed again.
    lookAngle.y = 0;

    float progress = 0;
    float elapsed = 0;
    while (true) {
        const float step = getCurrentDeltaTime();
        elapsed += step;
        // At speed 2, progress reaches 1 after half a second. At speed 0 nothing turns, and the
        // limit of 4 seconds ends the loop.
        progress += step * extraCameraRotationSpeed;
        pivotCameraTransform->setLocalRotation(slerp(pivotCameraTransform->localRotation(), Quat(), progress));
        playerCameraTransform->setRotation(slerp(playerCameraTransform->rotation(), targetRotation, progress));
        setLastTimeCameraRotated();
        // Pitch is measured between pivot and rig, and turn between rig and target. Both must be
        // under a degree, so a finished turn still waits for the pivot to level.
        const float pitch = signedAngle(pivotCameraTransform->forward(), playerCameraTransform->forward(),
                                        playerCameraTransform->right());
        const float turn = signedAngle(playerCameraTransform->forward(), targetDirection, playerCameraTransform->up());
        if ((std::abs(pitch) < closeEnoughDegrees && std::abs(turn) < closeEnoughDegrees) || elapsed > longestTurn)
            break;
        co_await nextFrame();
    }
    resetingCameraActive = false;
    co_await nextFrame();
    cameraCanRotate = true;
    pauseOrPlayCamera(true);
}

void playerCamera::inputSetExtraCameraRotation() {
    // These conditions hold for the input alone; a direct call to setExtraRotationToCamera starts
    // the turn without them.
    if (cameraActionsInputEnabled && setExtraCameraRotationEnabled && isCameraTypeFree() && cameraCanBeUsed)
        setExtraRotationToCamera();
}

}  // namespace Velmora
