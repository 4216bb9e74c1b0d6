#include "framework/GrabObjects/grabObjects.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void grabObjects::onStart() {
    notBuilt();
}

void grabObjects::onUpdate() {
    notBuilt();
}

void grabObjects::onPhysicsStep() {
    notBuilt();
}

void grabObjects::inputGrabObject() {
    notBuilt();
}

void grabObjects::inputHoldToLaunchObject() {
    notBuilt();
}

void grabObjects::inputReleaseToLaunchObject() {
    notBuilt();
}

void grabObjects::inputSetRotateObjectState(bool) {
    notBuilt();
}

void grabObjects::inputZoomObject(bool) {
    notBuilt();
}

void grabObjects::inputResetFixedGrabedTransformPosition() {
    notBuilt();
}

bool grabObjects::canUseInput() {
    notBuilt();
    return false;
}

void grabObjects::grabObject() {
    notBuilt();
}

void grabObjects::grabCurrenObject(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::grabPhysicalObjectExternally(Ref<SceneObject>) {
    notBuilt();
}

int grabObjects::getClosestPhysicalObjectToGrab() {
    notBuilt();
    return 0;
}

void grabObjects::addCurrentPhysicalObjectToGrabFound(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::clearPhysicalObjectToGrabFoundList() {
    notBuilt();
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(Ref<SceneObject>) {
    notBuilt();
    return false;
}

bool grabObjects::physicalObjectToGrabFound() {
    notBuilt();
    return false;
}

bool grabObjects::isCurrentObjectToGrabFound(Ref<SceneObject>) {
    notBuilt();
    return false;
}

bool grabObjects::checkTypeObject(Ref<SceneObject>) {
    notBuilt();
    return false;
}

void grabObjects::changeGrabbedZoom(int) {
    notBuilt();
}

void grabObjects::resetFixedGrabedTransformPosition() {
    notBuilt();
}

void grabObjects::stopResetFixedGrabedTransformPositionCoroutine() {
    notBuilt();
}

void grabObjects::setAimingState(bool) {
    notBuilt();
}

void grabObjects::enableOrDisableGeneralCursorFromExternalComponent(bool) {
    notBuilt();
}

void grabObjects::setKeyText(bool) {
    notBuilt();
}

void grabObjects::checkIfSetNewShaderToObjectToGrabFound(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::checkIfSetOriginalShaderToPreviousObjectToGrabFound() {
    notBuilt();
}

void grabObjects::checkObjectWeight(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::checkDisableWeightPanel() {
    notBuilt();
}

void grabObjects::initializeStrengthAmount(float) {
    notBuilt();
}

void grabObjects::updateStrengthAmountWithoutUpdatingStatManager(int, float) {
    notBuilt();
}

void grabObjects::increaseStrengthAmount(float) {
    notBuilt();
}

void grabObjects::increaseStrengthAmountAndUpdateStat(float) {
    notBuilt();
}

void grabObjects::setUseInfiniteStrengthState(bool) {
    notBuilt();
}

bool grabObjects::isGrabbedObject() {
    notBuilt();
    return false;
}

bool grabObjects::isCarryingMeleeWeapon() {
    notBuilt();
    return false;
}

bool grabObjects::isCarryingRegularPhysicalObject() {
    notBuilt();
    return false;
}

bool grabObjects::isFirstPersonActive() {
    notBuilt();
    return false;
}

void grabObjects::activateReturnProjectilesOnContact() {
    notBuilt();
}

void grabObjects::launchObject() {
    notBuilt();
}

void grabObjects::dropObject() {
    notBuilt();
}

void grabObjects::checkGrabbedObjectAction() {
    notBuilt();
}

void grabObjects::checkIfDropObject(Ref<SceneObject>) {
    notBuilt();
}

void grabObjects::checkIfDropObject() {
    notBuilt();
}

void grabObjects::checkIfDropObjectIfNotPhysical(bool) {
    notBuilt();
}

void grabObjects::checkIfDropObjectIfPhysical() {
    notBuilt();
}

void grabObjects::checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon() {
    notBuilt();
}

bool grabObjects::checkIfObjectCanBePlaced(Ref<SceneObject>) {
    notBuilt();
    return false;
}

void grabObjects::setPowerSliderState(bool) {
    notBuilt();
}

void grabObjects::addForceToThrownRigidbody(Ref<SceneObject>, float) {
    notBuilt();
}

void grabObjects::grabPhysicalObject(Shared<grabPhysicalObjectInfo>) {
    notBuilt();
}

void grabObjects::dropPhysicalObject() {
    notBuilt();
}

void grabObjects::checkPhysicalObjectGrabbedPosition(bool) {
    notBuilt();
}

void grabObjects::keepOrCarryGrabbebObject(bool) {
    notBuilt();
}

void grabObjects::translatePhysicalObject(Vec3) {
    notBuilt();
}

void grabObjects::stopTranslatePhysicalObject() {
    notBuilt();
}

void grabObjects::setGrabbedObjectClonnedColliderEnabledState(bool) {
    notBuilt();
}

void grabObjects::stopSetGrabbedObjectClonnedColliderEnabledState() {
    notBuilt();
}

void grabObjects::updateRotationInput() {
    notBuilt();
}

void grabObjects::holdRegularObject() {
    notBuilt();
}

void grabObjects::holdRail() {
    notBuilt();
}

void grabObjects::holdDoor() {
    notBuilt();
}

void grabObjects::updateSmoke() {
    notBuilt();
}

void grabObjects::searchObjectToGrab() {
    notBuilt();
}

void grabObjects::loseFocus() {
    notBuilt();
}

void grabObjects::updateLockedCameraCursor() {
    notBuilt();
}

void grabObjects::updateCandidateIcon() {
    notBuilt();
}

void grabObjects::storeTagAndLayer(Ref<SceneObject>) {
    notBuilt();
}

bool grabObjects::grabOrRefusePhysically() {
    notBuilt();
    return false;
}

Routine grabObjects::resetFixedGrabedTransform() {
    notBuilt();
    co_return;
}

void grabObjects::setFoundCursor(bool) {
    notBuilt();
}

void grabObjects::setGrabbedCursor(bool) {
    notBuilt();
}

void grabObjects::resetGrabCursorPosition() {
    notBuilt();
}

Ref<Transform> grabObjects::cameraTransform() const {
    notBuilt();
    return {};
}

Ref<SceneObject> grabObjects::characterObject() const {
    notBuilt();
    return {};
}

void grabObjects::chargeThrow() {
    notBuilt();
}

void grabObjects::computeThrowDirection() {
    notBuilt();
}

void grabObjects::restoreHeldObject() {
    notBuilt();
}

void grabObjects::checkJointsInObject(Ref<SceneObject>, float) {
    notBuilt();
}

void grabObjects::checkIfEnableNoise(Ref<SceneObject>, float) {
    notBuilt();
}

void grabObjects::setParticleActive(int, bool) {
    notBuilt();
}

Routine grabObjects::carryObject(Shared<grabPhysicalObjectInfo>) {
    notBuilt();
    co_return;
}

Routine grabObjects::releaseObject() {
    notBuilt();
    co_return;
}

Routine grabObjects::glideIntoPlace(Vec3) {
    notBuilt();
    co_return;
}

Routine grabObjects::enableClonedColliderLater() {
    notBuilt();
    co_return;
}

void grabObjects::followCarriedObject() {
    notBuilt();
}

Ref<Transform> grabObjects::handPlace(const grabPhysicalObjectSystem&, Ref<Transform>) {
    notBuilt();
    return {};
}

Ref<Transform> grabObjects::outOfBodyPlace(Ref<Transform>) {
    notBuilt();
    return {};
}

void grabObjects::applyMovementLimits(const grabPhysicalObjectInfo&) {
    notBuilt();
}

void grabObjects::undoMovementLimits(bool) {
    notBuilt();
}

}  // namespace Velmora
