#include "framework/Camera/playerCamera.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

cameraStateInfo cameraStateInfo::copyOf(const cameraStateInfo&) {
    notBuilt();
    return {};
}

void cameraStateInfo::assignCameraStateValues(const cameraStateInfo&, float) {
    notBuilt();
}

FocusArea::FocusArea(const Bounds&, float, float, float, float, float) {
    notBuilt();
}

void FocusArea::Update(const Bounds&) {
    notBuilt();
}

Ref<Camera> playerCamera::getMainCamera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera;
}

void playerCamera::enableOrDisableCameraAudioListener(bool state) {
    const Ref<Camera> camera = getMainCamera();
    if (!camera) return;
    if (const Ref<AudioListener> listener = camera->getComponent<AudioListener>()) listener->setEnabled(state);
}

void playerCamera::changeCameraFov(bool) {
    notBuilt();
}
void playerCamera::crouch(bool) {
    notBuilt();
}
void playerCamera::setMainCameraFovStartAndEnd(float, float, float) {
    notBuilt();
}
void playerCamera::setShakeCameraState(bool, const std::string&) {
    notBuilt();
}
void playerCamera::setPlayerAndCameraParent(Ref<Transform>) {
    notBuilt();
}
void playerCamera::stopShakeCamera() {
    notBuilt();
}
void playerCamera::pauseOrPlayCamera(bool) {
    notBuilt();
}
void playerCamera::inputToogleCameraRotationInputState() {
    notBuilt();
}
void playerCamera::setOriginalRotationSpeed() {
    notBuilt();
}
void playerCamera::onGroundOrOnAir(bool) {
    notBuilt();
}
void playerCamera::resetCameraRotation() {
    notBuilt();
}
void playerCamera::inputResetCameraRotation() {
    notBuilt();
}
void playerCamera::enableOrDisableMainCamera(bool) {
    notBuilt();
}
void playerCamera::checkCurrentRotationSpeed() {
    notBuilt();
}
bool playerCamera::isCameraPlacedInFirstPerson() {
    notBuilt();
    return {};
}
bool playerCamera::playerIsBusy() {
    notBuilt();
    return {};
}
void playerCamera::setCanvasInfo(Vec2, bool, bool) {
    notBuilt();
}
void playerCamera::updateCameraList() {
    notBuilt();
}
void playerCamera::takeCapture() {
    notBuilt();
}
void playerCamera::setScannerManagerState(bool) {
    notBuilt();
}
void playerCamera::updateComponent() {
    notBuilt();
}
float playerCamera::getCurrentDeltaTime() {
    notBuilt();
    return {};
}
void playerCamera::lookInPlayerDirection(float, bool, bool) {
    notBuilt();
}
void playerCamera::clampLookAngle(float) {
    notBuilt();
}
void playerCamera::setCameraState(const std::string&) {
    notBuilt();
}
void playerCamera::setCameraStateOnlyOnThirdPerson(const std::string&) {
    notBuilt();
}
void playerCamera::setDefaultCameraStateOnlyOnThirdPerson() {
    notBuilt();
}
void playerCamera::slerpCameraState(cameraStateInfo&, const cameraStateInfo&, float) {
    notBuilt();
}
void playerCamera::slerpCameraStateAtOnce(cameraStateInfo&, const cameraStateInfo&) {
    notBuilt();
}
void playerCamera::resetCurrentCameraStateAtOnce() {
    notBuilt();
}
void playerCamera::configureCameraAndPivotPositionAtOnce() {
    notBuilt();
}
void playerCamera::resetMainCameraTransformLocalPosition() {
    notBuilt();
}
void playerCamera::resetPivotCameraTransformLocalPosition() {
    notBuilt();
}
void playerCamera::configureCurrentLerpState(Vec3, Vec3) {
    notBuilt();
}
void playerCamera::setOverrideCameraPosition(bool) {
    notBuilt();
}
void playerCamera::startOverride() {
    notBuilt();
}
void playerCamera::stopOverride() {
    notBuilt();
}
void playerCamera::overrideTurretControlState(bool) {
    notBuilt();
}
void playerCamera::updateCameraStateValuesOnEditor(int) {
    notBuilt();
}
void playerCamera::changeCameraView() {
    notBuilt();
}
void playerCamera::changeCameraToThirdOrFirstView() {
    notBuilt();
}
void playerCamera::changeCameraToThirdOrFirstView(bool) {
    notBuilt();
}
void playerCamera::activateFirstPersonCamera() {
    notBuilt();
}
void playerCamera::deactivateFirstPersonCamera() {
    notBuilt();
}
void playerCamera::activateFirstPersonCameraEditor() {
    notBuilt();
}
void playerCamera::deactivateFirstPersonCameraEditor() {
    notBuilt();
}
void playerCamera::setFirstOrThirdPersonInEditor(bool) {
    notBuilt();
}
void playerCamera::setFirstPersonInEditor() {
    notBuilt();
}
void playerCamera::setThirdPersonInEditor() {
    notBuilt();
}
void playerCamera::toggleViewOnEditor() {
    notBuilt();
}
void playerCamera::setFirstOrThirdHeadBobView(bool) {
    notBuilt();
}
void playerCamera::inputChangeCameraView() {
    notBuilt();
}
void playerCamera::changeTypeView() {
    notBuilt();
}
void playerCamera::enableOrDisableAllChangeCameraEnabledView(bool) {
    notBuilt();
}
void playerCamera::setOriginalAllChangeCameraViewEnabledState() {
    notBuilt();
}
void playerCamera::activateAiming() {
    notBuilt();
}
void playerCamera::deactivateAiming() {
    notBuilt();
}
void playerCamera::setAimModeSide(bool) {
    notBuilt();
}
void playerCamera::changeAimSide() {
    notBuilt();
}
void playerCamera::changeAimSide(int) {
    notBuilt();
}
void playerCamera::setUseCustomThirdPersonAimActiveState(bool, const std::string&, const std::string&) {
    notBuilt();
}
void playerCamera::setUseCustomThirdPersonAimCrouchActiveState(bool, const std::string&, const std::string&) {
    notBuilt();
}
void playerCamera::moveAwayCamera() {
    notBuilt();
}
void playerCamera::inputMoveCamerAway() {
    notBuilt();
}
void playerCamera::setZoom(bool) {
    notBuilt();
}
void playerCamera::inputZoom() {
    notBuilt();
}
void playerCamera::disableZoom() {
    notBuilt();
}
void playerCamera::setUsingZoomOnValue(bool) {
    notBuilt();
}
void playerCamera::setZoomStateDuration(bool, float, bool) {
    notBuilt();
}
void playerCamera::setMainCameraFov(float, float) {
    notBuilt();
}
void playerCamera::setOriginalCameraFov() {
    notBuilt();
}
void playerCamera::quickChangeFovValue(float) {
    notBuilt();
}
float playerCamera::getMainCameraCurrentFov() {
    notBuilt();
    return {};
}
void playerCamera::stopFovChangeCoroutine() {
    notBuilt();
}
void playerCamera::stopCameraFovStartAndEndCoroutine() {
    notBuilt();
}
void playerCamera::changeRotationSpeedValue(float, float) {
    notBuilt();
}
void playerCamera::checkCameraPosition() {
    notBuilt();
}
void playerCamera::updatePivotTransformPosition() {
    notBuilt();
}
void playerCamera::enableOrDisableRightLean(bool) {
    notBuilt();
}
void playerCamera::enableOrDisableLeftLean(bool) {
    notBuilt();
}
void playerCamera::disableLean() {
    notBuilt();
}
void playerCamera::inputEnableOrDisableRightLean(bool) {
    notBuilt();
}
void playerCamera::inputEnableOrDisableLeftLean(bool) {
    notBuilt();
}
void playerCamera::setLeanState() {
    notBuilt();
}
void playerCamera::removeMainCameraPivotFromLeanPivot() {
    notBuilt();
}
void playerCamera::moveCameraCloserOrFartherFromPlayer(bool) {
    notBuilt();
}
void playerCamera::inputMoveCameraCloserOrFartherFromPlayer(bool) {
    notBuilt();
}
bool playerCamera::updateCurrentMousWheelCameraState(int) {
    notBuilt();
    return {};
}
void playerCamera::updateCurrentMouseWheelCameraStateByDistance() {
    notBuilt();
}
void playerCamera::checkUpdateReticleActiveState(bool) {
    notBuilt();
}
void playerCamera::updateReticleActive() {
    notBuilt();
}
void playerCamera::enableOrDisableMainCameraReticle(bool) {
    notBuilt();
}
void playerCamera::enableOrDisableCustomReticle(bool, const std::string&) {
    notBuilt();
}
void playerCamera::addNewLockedCameraSystemToLevel() {
    notBuilt();
}
void playerCamera::addNewLockedCameraLimitSystemToLevel() {
    notBuilt();
}
void playerCamera::addLockedCameraPrefabTypeToLevel(int) {
    notBuilt();
}
void playerCamera::setCurrentLockedCameraTypeName(const std::string&) {
    notBuilt();
}
void playerCamera::addCurrentLockedCameraTypeToLevel() {
    notBuilt();
}
void playerCamera::updateRegularPlayerCameraPosition() {
    notBuilt();
}
void playerCamera::updateSmoothPlayerCameraPosition() {
    notBuilt();
}
void playerCamera::setTargetToFollow(Ref<Transform>) {
    notBuilt();
}
void playerCamera::setOriginalTargetToFollow() {
    notBuilt();
}
void playerCamera::death(bool, bool) {
    notBuilt();
}
void playerCamera::setHipsTransform(Ref<Transform>) {
    notBuilt();
}
void playerCamera::activateUseSmoothCameraFollowStateDuration(float) {
    notBuilt();
}
void playerCamera::setCameraPositionOffsetActiveState(bool, Vec3, float) {
    notBuilt();
}
void playerCamera::setShotCameraNoise(Vec2) {
    notBuilt();
}
void playerCamera::setCameraNoiseState(const std::string&) {
    notBuilt();
}
void playerCamera::setShakingCameraActiveState(bool) {
    notBuilt();
}
void playerCamera::startShakeCamera() {
    notBuilt();
}
void playerCamera::playOrPauseHeadBob(bool) {
    notBuilt();
}
void playerCamera::stopAllHeadbobMovements() {
    notBuilt();
}
void playerCamera::pauseHeadBodWithDelay(float) {
    notBuilt();
}
void playerCamera::setHeadbobState(const std::string&) {
    notBuilt();
}
void playerCamera::setDefaultHeadbobState() {
    notBuilt();
}
void playerCamera::calibrateAccelerometer() {
    notBuilt();
}
Vec3 playerCamera::lowpass() {
    notBuilt();
    return {};
}
Vec3 playerCamera::getAccelerometer(Vec3) {
    notBuilt();
    return {};
}
void playerCamera::createRig() {
    notBuilt();
}
void playerCamera::updateLookInput() {
    notBuilt();
}
void playerCamera::rotateCamera(float) {
    notBuilt();
}
void playerCamera::rotateCameraSmoothly(float) {
    notBuilt();
}
void playerCamera::applyAutoRotation() {
    notBuilt();
}
void playerCamera::checkAimAssistTimeOut() {
    notBuilt();
}
void playerCamera::placeRigForThisPass(int) {
    notBuilt();
}
bool playerCamera::regularPlacementSelected() const {
    notBuilt();
    return {};
}
Ref<Transform> playerCamera::characterTransform() const {
    notBuilt();
    return {};
}
void playerCamera::updatePlayerStatesToView() {
    notBuilt();
}
const std::string& playerCamera::aimStateName(sideToAim) const {
    notBuilt();
    return defaultThirdPersonAimRightStateName;
}
void playerCamera::updateLean() {
    notBuilt();
}
void playerCamera::updateDeathFollow() {
    notBuilt();
}
void playerCamera::updateShakeHandOff() {
    notBuilt();
}
void playerCamera::addShotNoise(float) {
    notBuilt();
}
void playerCamera::addCameraNoise(float) {
    notBuilt();
}
void playerCamera::addAccelerometerInput() {
    notBuilt();
}
Routine playerCamera::changeFovValue(float, float) {
    notBuilt();
    co_return;
}
Routine playerCamera::changeFovValueStartAndEnd(float, float, float) {
    notBuilt();
    co_return;
}
Routine playerCamera::setZoomStateDurationRoutine(bool, float, bool) {
    notBuilt();
    co_return;
}
Routine playerCamera::activateUseSmoothCameraFollowStateDurationRoutine(float) {
    notBuilt();
    co_return;
}

}  // namespace Velmora
