#pragma once

#include "game/shooter/AI/CombatUnitData.h"

namespace Quillmark {

/// What earns experience, and what the levels cost.
struct PlayerExperience {
    struct LevelUp {
        float Experience = 0;  ///< What this step alone takes.
        float BonusCoin = 0;

        /// Null past the end of the table.
        static const LevelUp* GetLevelUp(const List<LevelUp>& levelUps, int index);
        /// What it takes to pass the step at `index`, counted from nothing; 0 past the end.
        static float GetSumExperienceLevel(const List<LevelUp>& levelUps, int index);
    };
    struct GameExperience {
        float createObjectPlayer = 0;  ///< For building an object.
        float openCreatePrefabPlayer = 0;  ///< For discovering one.
        CombatUnitType bossType = CombatUnitType::BigMutant;
    };

    GameExperience gameExperience;
    List<LevelUp> levelUps;

    const LevelUp* GetLevelUp(int index) const { return LevelUp::GetLevelUp(levelUps, index); }
    float GetSumExperienceLevel(int index) const { return LevelUp::GetSumExperienceLevel(levelUps, index); }
};

class PlayerExperienceSetting : public engine::Asset {
public:
    float timeUpdateUI = 0.25f;  ///< Real seconds over which gains are summed into one floating text.
    Ref<SceneObject> vfxLevelUpPrefab;
    Ref<SceneObject> uIExperienceUpPrefab;  ///< Carries a `UIExperienceUp`.
    PlayerExperience::LevelUp startValue;  ///< Its experience is what a reset starts from.
    PlayerExperience playerExperience;
};

}  // namespace Quillmark
