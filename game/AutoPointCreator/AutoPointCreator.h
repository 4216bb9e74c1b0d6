#pragma once

#include "game/AutoPointCreator/AutoPointCreatorSetting.h"
#include "game/DataSystem/WorldSystem.h"

namespace Quillmark {

class CreatePoint;

/// A wave spawner: plays its scenario at its points in turn, pauses in construct mode and while its boss lives, and
/// remembers its progress and its living units across visits. Its countdowns stand still while the greeting pages are
/// under way, and the first countdown after it starts is never shorter than that of its first wave: however a location
/// is entered (afresh, by a replay or after a death), and at whatever wave, the player has the same time to get ready.
class AutoPointCreator : public engine::Component {
public:
    std::string fileName = "00_APC";  ///< The key of what it saves. Every spawner of the game needs its own.
    Shared<AutoPointCreatorSetting> setting;
    Shared<BossSetting> bossSetting;  ///< Optional.
    List<Ref<CreatePoint>> createPoints;
    /// Between the units of one wave, which all come out at its point: more lets a pack out one at a time, strung out
    /// along its way, instead of as one tight crowd.
    float secondsBetweenUnits = 0.1f;

    CallbackList<int, AutoPointCreatorData> OnStartAutoCreateEvent;  ///< How many units the wave will make.
    CallbackList<float, AutoPointCreatorData> OnUpdateTimeAutoCreateEvent;  ///< Seconds counted so far.
    CallbackList<AutoPointCreatorData> OnFinishAutoCreateEvent;

    void Construct(Ref<ObjectPool> pool, Shared<engine::Container> container);

    /// The enabled spawners. The world asks at every death, which is too often to search the scene.
    static const List<Ref<AutoPointCreator>>& active();

    WorldSystem::Records& CreateObects() { return createObects; }
    /// The stored index, where there is one, comes first. The number of waves means that the scenario is finished.
    int CurrentIndexScenario();
    /// An index past the last wave loops or finishes the scenario.
    void SetCurrentIndexScenario(int index);
    int CurrentIndexPoint() const { return currentIndexPoint; }
    void SetCurrentIndexPoint(int index) { currentIndexPoint = index < createPoints.count() ? index : 0; }

    void Play();
    void Stop() { waves.stop(); }
    void Shuffle();
    void OnSave();
    void OnLoad();
    void OnClear();

    void OnCreateGameObject(Ref<CreatePoint> point, Ref<SceneObject> prefab, Ref<WorldSystem> world, int id,
                            int idGroup);
    /// Its own living units of that catalogue id.
    int CountAutoCreateObjInWorld(int id) const;
    /// Whether a boss of its own is alive.
    bool IsBoss() const;
    /// The living boss that this spawner has made, or null.
    Ref<CombatUnit> LivingBoss() const;
    /// To the nearest tenth of a metre.
    static Vec3 AdjustmentGrid(Vec3 position);
    /// Seconds of countdown that `wave` waits for.
    float countdownOf(const AutoPointCreatorData& wave) const;
    /// Whether the countdown stands still now: while the greeting pages are up, and while the player lies dead.
    bool isHeld() const;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    int waveCount() const { return setting->autoPointCreatorDatas.count(); }
    bool isBossUnit(const CombatUnit& unit) const;
    void resumeScenario();
    Routine playWaves();
    Routine playWave(AutoPointCreatorData wave, Ref<WorldSystem> world);
    void finishWave();
    void OnActiveNPC(bool active);
    void OnDieCombatUnit(Ref<CombatUnit> unit);
    void OnDieBigMutant(Ref<CombatUnit> unit, Ref<CombatUnit> killer);

    RoutineHandle waves;
    float counterTime = 0;  ///< Of the present countdown; it survives a pause.
    float leadIn = 0;  ///< Seconds that the next countdown lasts at the least; 0 once a wave has come.
    int currentIndexPoint = 0;
    int currentIndexScenario = 0;
    Ref<ObjectPool> _pool;
    Shared<engine::Container> _container;
    WorldSystem::Records createObects;
    bool isPlay = true;  ///< False while a boss that it made lives.
};

}  // namespace Quillmark
