#include "framework/Health/healthBarManagementSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

int healthBarManagementSystem::addNewTargetSlider(Ref<SceneObject>, Ref<SceneObject>, Vec3, float, float,
                                                  const std::string&, Color, Color, bool, bool, bool) {
    if (!showSlidersActive) return -1;
    notBuilt();
    return -1;
}

void healthBarManagementSystem::removeTargetSlider(int) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::updateSliderAmount(int, float) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::setShieldSliderAmount(int, float) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::updateSliderMaxValue(int, float) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::updateShieldSliderMaxValue(int, float) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::updateSliderOffset(int, float) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::udpateSliderInfo(int, const std::string&, Color, Color) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::setSliderVisibleState(int, bool) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::setSliderLocatedState(int, bool) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::setSliderVisibleStateForPlayer(int, Ref<SceneObject>, bool) {
    if (!showSlidersActive) return;
    notBuilt();
}

void healthBarManagementSystem::setSliderLocatedStateForPlayer(int, Ref<SceneObject>, bool) {
    if (!showSlidersActive) return;
    notBuilt();
}

}  // namespace Velmora
