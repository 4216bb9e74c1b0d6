/*
 * Hands the experience, skill point and multiplier calls to notBuilt; their unnamed parameters are
 * not read and no state changes here.
 */
#include "framework/ExperienceSystem/playerExperienceSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerExperienceSystem::getExperienceAmount(int, Ref<Transform>, bool, const std::string&) {
    notBuilt();
}

void playerExperienceSystem::getSkillPoints(int) {
    notBuilt();
}

void playerExperienceSystem::setExperienceMultiplier(float, float) {
    notBuilt();
}

}  // namespace Velmora
