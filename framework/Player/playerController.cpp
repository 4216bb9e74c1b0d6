#include "framework/Player/playerController.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerController::checkIfPlayerDeadFromHealthComponent() {
    notBuilt();
    return false;
}

void playerController::setOriginalSprintEnabledValue() {
    notBuilt();
}

void playerController::stopSprint() {
    notBuilt();
}

void playerController::setOriginalWalkSpeed() {
    notBuilt();
}

void playerController::setWalkSpeedValue(float) {
    notBuilt();
}

void playerController::setOriginalIncreaseWalkSpeedEnabledValue() {
    notBuilt();
}

void playerController::setIncreaseWalkSpeedEnabled(bool) {
    notBuilt();
}

void playerController::setIncreaseWalkSpeedValue(float) {
    notBuilt();
}

void playerController::setStairsValues(float, float, float) {
    notBuilt();
}

void playerController::setMainColliderState(bool) {
    notBuilt();
}

void playerController::changeScriptState(bool) {
    notBuilt();
}

void playerController::setPlayerDeadState(bool) {
    notBuilt();
}

void playerController::activateOrDeactivateStrafeMode(bool) {
    notBuilt();
}

void playerController::setLastTimeMoved() {
    notBuilt();
}

Vec3 playerController::getCurrentNormal() {
    notBuilt();
    return Vec3::up;
}

}  // namespace Velmora
