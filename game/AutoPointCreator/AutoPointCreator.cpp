#include "game/AutoPointCreator/AutoPointCreator.h"

#include <algorithm>

#include "engine/Injection/Container.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Beat.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"
#include "game/AutoPointCreator/CreatePoint.h"
#include "game/CombatExperience/PlayerExperienceBehavior.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/ManagerSystem.h"
#include "game/Utils/Shuffler.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/World/InfoReader.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float startDelay = 1;
constexpr float stepWithoutCountdown = 0.01f;
constexpr float packGap = 0.1f;  ///< Seconds after the last unit of a wave, as between those of one pack.
constexpr float bossLookStep = 0.2f;  ///< Seconds between the looks for open ground ahead of a boss that waits.
/// Degrees that the view may have turned since the last look for the boss to come out: a spot found while the player
/// turns, at the edge of the view, lay at his side once he had turned on, where it came at him unseen.
constexpr float bossSteadyTurn = 4;
constexpr float bonusHeight = 0.5f;
/// The room that the bonus's chest takes: a ball of this radius, this far above the ground where it lies, clear of flat
/// ground. The bonus is put over that ground, and its chest drawn on it.
constexpr float bonusRoomHeight = 0.6f;
constexpr float bonusRoomRadius = 0.45f;
/// How far from a boss that fell against sandbags or a wall its bonus may be moved to lie in the open.
constexpr float bonusMoveReach = 4;
constexpr float bonusMoveStep = 0.75f;
constexpr float bonusGroundStep = 0.5f;  ///< The most that the ground found may lie above or below the boss's feet.
constexpr int bonusBearings = 8;

List<Ref<AutoPointCreator>> activeSpawners;

bool bonusHasRoomAt(Vec3 spot) {
    static const LayerMask solids = LayerMask::named({"Earth", "Gate", "Prop"});
    return Physics::overlapSphere(spot + Vec3::up * bonusRoomHeight, bonusRoomRadius, solids, Triggers::Ignore).empty();
}

/// Where the boss's bonus lies: where it fell, unless that is on or in something solid, such as the sandbags that
/// it died against, where the radar's star would mark a coin that nobody sees or reaches; then the nearest open
/// ground of the walkable mesh round it.
Vec3 bonusSpotNear(Vec3 feet) {
    if (bonusHasRoomAt(feet)) return feet;
    for (float reach = bonusMoveStep; reach <= bonusMoveReach; reach += bonusMoveStep)
        for (int bearing = 0; bearing < bonusBearings; ++bearing) {
            const Vec3 way = Quat::angleAxis(360.0f * bearing / bonusBearings, Vec3::up) * Vec3::forward;
            const std::optional<Vec3> ground = Navigation::nearestPoint(feet + way * reach, bonusMoveStep);
            if (ground && std::abs(ground->y - feet.y) <= bonusGroundStep && bonusHasRoomAt(*ground)) return *ground;
        }
    return feet;
}

/// Unset unless the record's object still has a unit that is alive and was made by a spawner.
Ref<CombatUnit> livingUnitOf(const WorldSystem::CreateObect& record) {
    const Ref<CombatUnit> unit = record.gameObject ? record.gameObject->getComponentInChildren<CombatUnit>() : nullptr;
    return unit && !unit->IsDeath() && unit->combatUnitData.isAutoCreate ? unit : nullptr;
}

}  // namespace

void AutoPointCreator::Construct(Ref<ObjectPool> pool, Shared<Container> container) {
    _pool = pool;
    _container = container;
}

const List<Ref<AutoPointCreator>>& AutoPointCreator::active() {
    return activeSpawners;
}

void AutoPointCreator::onEnable() {
    activeSpawners.add(this);
}

void AutoPointCreator::onDisable() {
    activeSpawners.remove(this);
    Stop();
}

void AutoPointCreator::onStart() {
    if (bossSetting)
        PlayerExperienceBehavior::OnDiedBigMutantStaticEvent.subscribe(this, &AutoPointCreator::OnDieBigMutant);
    if (!setting->isManualSetCreatePoint) createPoints = getComponentsInChildren<CreatePoint>();
    Shuffle();
    if (waveCount() > 0) leadIn = setting->autoPointCreatorDatas[0].timeCreate;
    resumeScenario();
    if (setting->isSaveObjects && Preferences::has(WorldSystem::NAME_WORLD)) OnLoad();

    ManagerSystem::OnActiveNPCEvent.subscribe(this, &AutoPointCreator::OnActiveNPC);
    CombatUnit::OnDieEvent.subscribe(this, &AutoPointCreator::OnDieCombatUnit);
    callLater("Play", startDelay);
}

void AutoPointCreator::resumeScenario() {
    const int stored = setting->isSaveProgress ? CurrentIndexScenario() : 0;
    if (stored != waveCount())
        SetCurrentIndexScenario(stored);
    else if (setting->isLoop)
        SetCurrentIndexScenario(0);
    else
        Stop();
}

int AutoPointCreator::CurrentIndexScenario() {
    // Clamped, since the scenario may have been longer when the index was stored.
    if (setting->isSaveProgress && Preferences::has(fileName))
        currentIndexScenario = clampInt(Preferences::getInt(fileName), 0, waveCount());
    return currentIndexScenario;
}

void AutoPointCreator::SetCurrentIndexScenario(int index) {
    if (index < waveCount()) {
        currentIndexScenario = index;
    } else if (setting->isLoop) {
        currentIndexScenario = 0;
        if (setting->isShuffle) Shuffle();
    } else {
        ++currentIndexScenario;
        OnSave();
        Stop();
    }
}

void AutoPointCreator::Shuffle() {
    if (setting->isShuffle) Shuffler::Shuffle(createPoints);
    for (int index = 0; index < createPoints.count(); ++index) {
        createPoints[index]->SetName("[" + toText(index) + "]");
        createPoints[index]->SetColorAreaNorm(setting->_color);
    }
}

void AutoPointCreator::OnSave() {
    if (setting->isSaveObjects && WorldSystem::Instance()) WorldSystem::SaveModule(createObects, fileName);
    if (!setting->isSaveProgress) return;
    Preferences::setInt(fileName, currentIndexScenario);
    Preferences::save();
}

void AutoPointCreator::OnLoad() {
    if (const Ref<WorldSystem> world = WorldSystem::Instance(); world && setting->isSaveObjects) {
        try {
            WorldSystem::isLoad(world->constructPrefabDeck, createObects, world->createTransform, fileName,
                                setting->IsWaveUnits());
        } catch (const std::exception& failure) {
            Log::error("File name AutoPointCreator is not found: {}", failure.what());
        }
    }
    if (setting->isSaveProgress) currentIndexScenario = Preferences::getInt(fileName);
}

void AutoPointCreator::OnClear() {
    WorldSystem::Clear(createObects);
    Preferences::remove(fileName);
    Preferences::save();
    SetCurrentIndexScenario(0);
}

void AutoPointCreator::Play() {
    if (!isPlay) return Stop();
    if (waves.isRunning() || !object().isActiveInHierarchy() || waveCount() == 0) return;

    if (CurrentIndexScenario() == waveCount()) {
        if (!setting->isLoop) return;
        SetCurrentIndexScenario(0);
        OnSave();  // Or the stored index would come first again.
    }
    restart(waves, playWaves());
}

Routine AutoPointCreator::playWaves() {
    while (true) {
        if (!isPlay || IsBoss()) {
            co_await nextFrame();
            Stop();  // The next wave is still announced, and one step of it counted.
        }

        const Ref<WorldSystem> world = WorldSystem::Instance();
        const int index = CurrentIndexScenario();
        if (world && !world->constructPrefabDeck)
            Stop();
        else if (world && index < waveCount())
            co_await playWave(setting->autoPointCreatorDatas[index], world);
        finishWave();
        co_await nextFrame();
    }
}

Routine AutoPointCreator::playWave(AutoPointCreatorData wave, Ref<WorldSystem> world) {
    // A boss that came out before the wave was stopped, and has fallen since, ends its wave: it is not made again, nor
    // waited for, nor announced afresh, or the boss's bar would come back and count down the next wave as if another
    // boss were coming.
    if (isBossWave(wave) && madeInWave > 0) {
        OnFinishAutoCreateEvent(wave);
        co_return;
    }

    const int id = world->constructPrefabDeck->GetID(wave.prefab);
    int wanted = wave.count;
    if (setting->isSaveCount) {
        wanted -= CountAutoCreateObjInWorld(id);
        OnStartAutoCreateEvent(wanted, wave);
    }

    const float countdown = countdownOf(wave);
    const float step = setting->isTimeWait ? setting->stepTime : stepWithoutCountdown;
    // On a beat, or each step would last a part of a frame longer, and a minute's countdown seconds longer at a low
    // frame rate.
    Beat beat;
    const bool counted = counterTime <= countdown;
    // Of the view at the last look, or as the last step of the countdown began; a wave taken up again past its
    // countdown looks at once.
    std::optional<float> heading = viewHeading();
    while (counterTime <= countdown) {
        if (isHeld()) {
            while (isHeld()) co_await nextFrame();
            beat = Beat();
        }
        counterTime += step;
        OnUpdateTimeAutoCreateEvent(counterTime, wave);
        heading = viewHeading();
        co_await beat.next(step);
    }
    if (id < 0) co_return;

    // A wave stopped once some of its units were out, as by the switch that holds the NPCs, makes only the rest when
    // it goes on, or a first-aid kit would lie twice on its spot; a wave that tops up has counted them off already.
    const int owed = setting->isSaveCount ? wanted : wanted - madeInWave;
    // A boss comes out where he sees it come: while he faces a wall or a shop's back, the bar says that it is coming
    // until he looks out on open ground, and only after a long wait does it go to a point of the waves.
    const bool bossOwed = isBossWave(wave) && owed > 0;
    std::optional<Arrival> seen;
    // Taken up again past its countdown, as after construct mode, the wave has been announced afresh: the bar says
    // again that the boss is coming, rather than show a countdown that stands still.
    if (bossOwed && !counted) OnUpdateTimeAutoCreateEvent(counterTime, wave);
    // Only while the view holds still: one that turns on carries the spot found to his side.
    const auto holdsStill = [&heading] {
        const std::optional<float> now = viewHeading(), before = std::exchange(heading, now);
        return now && before && std::abs(deltaAngle(*before, *now)) <= bossSteadyTurn;
    };
    if (bossOwed)
        for (float waited = 0; !(holdsStill() && (seen = bossArrival())) && waited < bossPatience;
             waited += bossLookStep) {
            co_await beat.next(bossLookStep);
            if (isHeld()) {
                while (isHeld()) co_await nextFrame();
                beat = Beat();
            }
        }
    const Arrival place = seen ? *seen : arrivalOf(wave);
    for (int made = 0; made < owed; ++made) {
        OnCreateGameObject(place, wave.prefab, world, id, -1);
        ++madeInWave;
        // The wave is done once its last unit is out: only the short gap of a pack is waited after it, so that a
        // player who leaves just then does not meet the whole wave again.
        co_await beat.next(made + 1 < owed ? secondsBetweenUnits : std::min(secondsBetweenUnits, packGap));
    }
    OnFinishAutoCreateEvent(wave);
}

float AutoPointCreator::countdownOf(const AutoPointCreatorData& wave) const {
    return setting->isTimeWait ? std::max(wave.timeCreate, leadIn) : 0;
}

bool AutoPointCreator::isHeld() const {
    if (!setting->isTimeWait) return false;
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    return InfoReader::isUnderWay() || (player && !player->IsAlive());
}

void AutoPointCreator::finishWave() {
    counterTime = 0;
    madeInWave = 0;
    leadIn = 0;
    createPoints[currentIndexPoint]->SetIsActive(false);
    createPoints[currentIndexPoint]->SetName("");
    SetCurrentIndexPoint(currentIndexPoint + 1);
    SetCurrentIndexScenario(CurrentIndexScenario() + 1);
    OnSave();
}

void AutoPointCreator::OnCreateGameObject(Ref<CreatePoint> point, Ref<SceneObject> prefab, Ref<WorldSystem> world,
                                          int id, int idGroup) {
    const Transform& place = point->transform();
    OnCreateGameObject(Arrival{place.position(), place.rotation()}, prefab, world, id, idGroup);
}

void AutoPointCreator::OnCreateGameObject(Arrival place, Ref<SceneObject> prefab, Ref<WorldSystem> world, int id,
                                          int idGroup) {
    if (!world) return;

    const Ref<SceneObject> created =
        _container->instantiate(prefab, AdjustmentGrid(place.position), place.rotation, world->createTransform);
    if (const Ref<CombatUnit> unit = created->getComponentInChildren<CombatUnit>()) {
        if (const Ref<ZombieBehaviour> npc = unit->getComponent<ZombieBehaviour>())
            npc->SetIsActive(world->IsActiveAll());
        unit->combatUnitData.isAutoCreate = setting->IsWaveUnits();
        if (isBossUnit(*unit)) isPlay = false;
    }
    createObects.add({created, id, idGroup});
}

Vec3 AutoPointCreator::AdjustmentGrid(Vec3 position) {
    return Vec3(roundToEven(position.x * 10), roundToEven(position.y * 10), roundToEven(position.z * 10)) / 10;
}

int AutoPointCreator::CountAutoCreateObjInWorld(int id) const {
    return static_cast<int>(std::ranges::count_if(
        createObects, [&](const auto& record) { return record.idIndexPrefab == id && livingUnitOf(record); }));
}

bool AutoPointCreator::IsBoss() const {
    return LivingBoss() != nullptr;
}

Ref<CombatUnit> AutoPointCreator::LivingBoss() const {
    for (const auto& record : createObects)
        if (const Ref<CombatUnit> unit = livingUnitOf(record); unit && isBossUnit(*unit)) return unit;
    return nullptr;
}

bool AutoPointCreator::isBossUnit(const CombatUnit& unit) const {
    return bossSetting && unit.combatUnitData.IsCompare(bossSetting->boss);
}

bool AutoPointCreator::isBossWave(const AutoPointCreatorData& wave) const {
    const Ref<CombatUnit> unit = wave.prefab ? wave.prefab->getComponentInChildren<CombatUnit>() : nullptr;
    return unit && isBossUnit(*unit);
}

void AutoPointCreator::OnActiveNPC(bool active) {
    if (CurrentIndexScenario() != waveCount()) active ? Play() : Stop();
    WorldSystem::ActiveCombatUnit(active, createObects);
}

void AutoPointCreator::OnDieCombatUnit(Ref<CombatUnit> unit) {
    // What it puts of a location's own is unmarked, as what the player builds is: such a unit is its own where its
    // list holds it, and kept there once dead it would come back alive with the next visit.
    const auto isOwn = [&] {
        if (setting->IsWaveUnits()) return unit->combatUnitData.isAutoCreate;
        const Ref<SceneObject> placed = WorldSystem::placedObjectOf(*unit);
        return placed &&
               std::ranges::any_of(createObects, [&](const auto& record) { return record.gameObject == placed; });
    };
    if (setting->isSaveObjects && unit->IsDeath() && isOwn()) {
        if (const Ref<SceneObject> placed = WorldSystem::placedObjectOf(*unit))
            WorldSystem::forget(createObects, placed);
        OnSave();
    }
    if (isBossUnit(*unit)) {
        isPlay = true;
        Play();
    }
}

void AutoPointCreator::OnDieBigMutant(Ref<CombatUnit> unit, Ref<CombatUnit>) {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    const Ref<SceneObject> bonus = bossSetting->bonusPrefab;
    if (!isBossUnit(*unit) || !bonus || !world) return;

    const Vec3 position = bonusSpotNear(unit->transform().position()) + Vec3::up * bonusHeight;
    world->AddGameObject(_container->instantiate(bonus, position, Quat::identity, world->createTransform),
                         world->constructPrefabDeck->GetID(bonus), world->constructPrefabDeck->GetIDGroup(bonus));
    world->Save();  // The world ignores the death of a spawner's unit, so nothing else would save the bonus.
}

}  // namespace Quillmark
