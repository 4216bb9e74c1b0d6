#include "framework/Player/characterSlowDownVelocity.h"

#include "framework/Player/playerController.h"

namespace Velmora {

namespace {
/// Below this multiplier the character stands still instead of crawling.
constexpr float slowestMovingAmount = 0.09f;
}  // namespace

void characterSlowDownVelocity::activateStateAffected(float duration, float amount) {
    if (!animationSpeedCanBeChanged || !mainPlayerController->isCharacterUsedByAI()) return;

    mainPlayerController->setNewAnimSpeedMultiplierDuringXTime(duration);
    mainPlayerController->setReducedVelocity(amount);
    if (amount < slowestMovingAmount) mainPlayerController->setCanMoveAIState(false);
}

}  // namespace Velmora
