#include "framework/AI/AINavMesh.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

AINavMesh::AINavMesh() = default;
AINavMesh::~AINavMesh() = default;

void AINavMesh::onStart() {}
void AINavMesh::onUpdate() {}
Ref<Transform> AINavMesh::walkerTransform() const {
    return characterObject ? Ref<Transform>(characterObject->transform()) : Ref<Transform>(transform());
}

void AINavMesh::setTargetType(bool, bool) {
    notBuilt();
}
void AINavMesh::removeTarget() {
    notBuilt();
}
void AINavMesh::attack(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::follow(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::wait(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::hide(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::setPatrolTarget(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::setExtraMinDistanceState(bool, float) {
    notBuilt();
}
void AINavMesh::setDistanceToEnemy(float) {
    notBuilt();
}
void AINavMesh::resetCustomSpeedAndDistanceValues() {
    notBuilt();
}
void AINavMesh::setOriginalAIWalkSpeed(float) {
    notBuilt();
}
void AINavMesh::setMinDistanceToEnemyFromEditor(float) {
    notBuilt();
}
void AINavMesh::partnerFound(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::setPartnerFoundInfo(Ref<Transform>) {
    notBuilt();
}
void AINavMesh::removeFromPartnerList() {
    notBuilt();
}
void AINavMesh::removePartner() {
    notBuilt();
}
void AINavMesh::setGuidingPartnerActiveState(bool) {
    notBuilt();
}
void AINavMesh::pauseAI(bool) {
    notBuilt();
}
void AINavMesh::setAIStateToDead() {
    notBuilt();
}
void AINavMesh::setAIStateToAlive() {
    notBuilt();
}
void AINavMesh::moveNavMesh(Vec3, bool, bool) {
    notBuilt();
}
void AINavMesh::updateAIControllerInputValues() {
    notBuilt();
}
void AINavMesh::updateAICameraInputValues() {
    notBuilt();
}
void AINavMesh::lookAtTaget(bool) {
    notBuilt();
}
void AINavMesh::setCalculateMoveValueWithDirectionToTargetActiveState(bool) {
    notBuilt();
}
void AINavMesh::setResetVerticalCameraRotationActiveState(bool) {
    notBuilt();
}
float AINavMesh::getRemainingDistanceToTarget() const {
    notBuilt();
    return -100;
}
Vec3 AINavMesh::getMovementDirection() {
    notBuilt();
    return Vec3::zero;
}

bool AINavMesh::checkPausedAndResuming() {
    return false;
}
void AINavMesh::takeInitialTarget() {}
void AINavMesh::keepGuideOnPlace() {}
void AINavMesh::stepAsideForPartner() {}
bool AINavMesh::tryStepAsidePoint(Vec3) {
    return false;
}
bool AINavMesh::chooseDestinationAndSpeed(Vec3&) {
    return false;
}
float AINavMesh::stopDistance() {
    return 0;
}
void AINavMesh::applySpeedOverrides(Vec3&) {}
void AINavMesh::keepPathToDestination(Vec3) {}
void AINavMesh::moveByPathStatus() {}
Vec3 AINavMesh::guidedMove(Vec3 move) {
    return move;
}
Ref<Transform> AINavMesh::stepAsideMarker() {
    return {};
}

}  // namespace Velmora
