#pragma once

#include <optional>

#include "game/AutoPointCreator/AutoPointCreatorSetting.h"
#include "game/DataSystem/WorldSystem.h"

namespace engine {
class Camera;
}

namespace Quillmark {

class CreatePoint;

/// A wave spawner: plays its scenario at its points in turn, but for a boss, which comes out ahead of the player where
/// he sees it come; pauses in construct mode and while its boss lives, and remembers its progress and its living units
/// across visits. Its countdowns stand still while the greeting pages are under way, and the first countdown after it
/// starts is never shorter than that of its first wave: however a location is entered (afresh, by a replay or after a
/// death), and at whatever wave, the player has the same time to get ready.
class AutoPointCreator : public engine::Component {
public:
    std::string fileName = "00_APC";  ///< The key of what it saves. Every spawner of the game needs its own.
    Shared<AutoPointCreatorSetting> setting;
    Shared<BossSetting> bossSetting;  ///< Optional.
    List<Ref<CreatePoint>> createPoints;
    /// Between the units of one wave, which all come out at its point: more lets a pack out one at a time, strung out
    /// along its way, instead of as one tight crowd.
    float secondsBetweenUnits = 0.1f;
    /// Metres ahead of the player at which a boss comes out: on open ground in the middle of his view, with nothing
    /// between them, and a way from there to him, so that he sees it come and has time to answer it. Where there is no
    /// such ground, as in a narrow street, it tries a little to either side and nearer, down to `bossLeastDistance`,
    /// and then to `bossNearestDistance`.
    float bossDistance = 22;
    /// Metres from the player within which a boss does not come out, where it can farther off.
    float bossLeastDistance = 15;
    /// Where no open ground ahead will do that far off, as in a small yard, the nearer ground in the middle of his
    /// view, down to this: a boss that comes out there is still seen to come, well out of its leap's reach, where one
    /// sent to a point would come out at his side or behind him. Where none will do even so for `bossPatience`, it
    /// comes out at the point, of those farther off than `bossLeastDistance`, that lies nearest the middle of his view;
    /// where none is that far, at the farthest.
    float bossNearestDistance = 10;
    /// Seconds for which a boss whose countdown is over waits for open ground in his view, as while he faces a wall
    /// across the pavement, before it comes out at a point.
    float bossPatience = 15;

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
    /// Where a unit comes out, and which way it faces.
    struct Arrival {
        Vec3 position;
        Quat rotation;
    };
    void OnCreateGameObject(Arrival place, Ref<SceneObject> prefab, Ref<WorldSystem> world, int id, int idGroup);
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
    bool isBossWave(const AutoPointCreatorData& wave) const;
    /// Where the units of `wave` come out: at the point whose turn it is, but for a boss, and for foes of the player
    /// where he would see them come out of nothing.
    Arrival arrivalOf(const AutoPointCreatorData& wave) const;
    /// Its units are foes of the player.
    bool isFoeWave(const AutoPointCreatorData& wave) const;
    /// Whether the camera sees the hips or the head of one who stands on `ground`, in the picture and with nothing
    /// between.
    bool isInSight(Vec3 ground, const engine::Camera& camera) const;
    /// Where `point` lies in his sight, as in the open before the shut bars of a gate, the nearest walkable ground
    /// round it out of his sight, with room for a foe and a way from there to him: foes come out from behind the
    /// sandbags, a pier or a tent, rather than out of thin air before his eyes. None where the point lies out of sight,
    /// or where no such ground lies near it.
    std::optional<Arrival> hiddenArrivalNear(Vec3 point) const;
    /// Open ground ahead of the player, at `bossDistance` or nearer, where a boss is seen to come out.
    std::optional<Arrival> bossArrival() const;
    /// `spot`, lowered onto the navigation mesh, when a boss may come out there, no nearer the player than `least`:
    /// see `bossDistance`.
    std::optional<Vec3> openGroundNear(Vec3 spot, Vec3 feet, const engine::Camera& camera, float least) const;
    /// Of the points, the one that lies nearest the middle of the view, farther off than `bossLeastDistance`.
    Ref<CreatePoint> bossPoint() const;
    /// Degrees about y that the main camera faces, where there is one.
    static std::optional<float> viewHeading();
    void resumeScenario();
    Routine playWaves();
    Routine playWave(AutoPointCreatorData wave, Ref<WorldSystem> world);
    void finishWave();
    void OnActiveNPC(bool active);
    void OnDieCombatUnit(Ref<CombatUnit> unit);
    void OnDieBigMutant(Ref<CombatUnit> unit, Ref<CombatUnit> killer);

    RoutineHandle waves;
    float counterTime = 0;  ///< Of the present countdown; it survives a pause.
    int madeInWave = 0;  ///< Units of the present wave that are out; it survives a pause too.
    float leadIn = 0;  ///< Seconds that the next countdown lasts at the least; 0 once a wave has come.
    int currentIndexPoint = 0;
    int currentIndexScenario = 0;
    Ref<ObjectPool> _pool;
    Shared<engine::Container> _container;
    WorldSystem::Records createObects;
    bool isPlay = true;  ///< False while a boss that it made lives.
};

}  // namespace Quillmark
