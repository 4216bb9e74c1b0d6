#pragma once

#include "game/shooter/AI/CombatUnitData.h"

namespace Quillmark {

/// One wave.
struct AutoPointCreatorData {
    Ref<SceneObject> prefab;  ///< Must be in the construct catalogue, or the wave makes nothing.
    int count = 0;
    float timeCreate = 0;  ///< Seconds of countdown.
};

/// The scenario of a wave spawner.
class AutoPointCreatorSetting : public engine::Asset {
public:
    ::Color _color{0, 1, 0.5f};  ///< Given to the spawn points.
    float stepTime = 1;  ///< Seconds of one step of the countdown.
    bool isTimeWait = true;  ///< Without it, waves come at once.
    bool isLoop = true;
    bool isShuffle = true;  ///< The points, at the start and at every loop.
    bool isSaveCount = true;  ///< A wave only tops up the living units of its template.
    bool isSaveProgress = true;  ///< The wave index lasts across visits.
    bool isSaveObjects = true;  ///< So do the living units.
    bool isManualSetCreatePoint = false;  ///< The spawner lists its points, instead of finding them below itself.
    /// Its units are marked as a wave's (`isAutoCreate`). Without it, as for one that only puts a location's own things
    /// where they stand, they count as placed by hand: what they kill pays the player, and they are named for their
    /// side.
    bool isWaveUnits = true;
    Ref<SceneObject> vfxCreatePrefab;  ///< Not used by the spawner, nor is the next.
    float vfxDestroyTime = 3;
    List<AutoPointCreatorData> autoPointCreatorDatas;

    const List<AutoPointCreatorData>& AutoPointCreatorDatas() const { return autoPointCreatorDatas; }
    Ref<SceneObject> VfxCreatePrefab() const { return vfxCreatePrefab; }
    float VfxDestroyTime() const { return vfxDestroyTime; }
    float StepTime() const { return stepTime; }
    bool IsTimeWait() const { return isTimeWait; }
    bool IsLoop() const { return isLoop; }
    bool IsShuffle() const { return isShuffle; }
    bool IsSaveCount() const { return isSaveCount; }
    bool IsSaveProgress() const { return isSaveProgress; }
    bool IsSaveObjects() const { return isSaveObjects; }
    bool IsManualSetCreatePoint() const { return isManualSetCreatePoint; }
    bool IsWaveUnits() const { return isWaveUnits; }
    ::Color Color() const { return _color; }
};

/// Which units hold a scenario up until they are killed, and what they leave behind.
class BossSetting : public engine::Asset {
public:
    CombatUnitType boss = CombatUnitType::BigMutant;
    Ref<SceneObject> bonusPrefab;  ///< Optional; must be in the construct catalogue.

    CombatUnitType Boss() const { return boss; }
    Ref<SceneObject> BonusPrefab() const { return bonusPrefab; }
};

}  // namespace Quillmark
