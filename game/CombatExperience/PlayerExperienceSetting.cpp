/*
 * Answers bounds-checked lookups in a level table; a returned pointer aims into the caller's list.
 */
#include "game/CombatExperience/PlayerExperienceSetting.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

const PlayerExperience::LevelUp* PlayerExperience::LevelUp::GetLevelUp(const List<LevelUp>& levelUps, int index) {
    return levelUps.hasIndex(index) ? &levelUps[index] : nullptr;
}

float PlayerExperience::LevelUp::GetSumExperienceLevel(const List<LevelUp>& levelUps, int index) {
    if (!levelUps.hasIndex(index)) return 0;

    float sum = 0;
    // The step at `index` counts too: costs of 10, 20 and 30 give 30 for index 1.
    for (int step = 0; step <= index; ++step) sum += levelUps[step].Experience;
    return sum;
}

}  // namespace Quillmark
