/*
 * Keeps the list of objects built in the current scene and stores it under the scene's name, so
 * that they can be rebuilt on the next visit. onCreate sets the shared instance and NAME_WORLD,
 * which the static load and save functions depend on; onStart then either resets the location or
 * loads it. Records tie a scene object to its catalogue id and group, and every lookup, save and
 * removal goes through them. Objects made by spawners are kept in the spawners' own record lists,
 * which the same static helpers search.
 */
#include "game/DataSystem/WorldSystem.h"

#include "engine/Injection/Container.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Preferences.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/ConstructObjects/ConstructControl.h"
#include "game/ConstructObjects/ConstructObject.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/Core/Meta/MetaCore.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/Utils/SaveResetter.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Health/ObjectExplosive.h"

using namespace engine;

namespace Quillmark {

namespace {

const StateReset reset([] { WorldSystem::NAME_WORLD.clear(); });

}  // namespace

// The object must exist, as its instance id is read here. The id is kept beside the reference
// because GetCreateObect matches by number.
WorldSystem::CreateObect::CreateObect(Ref<SceneObject> object, int idIndex, int group)
    : gameObject(object), idIndexPrefab(idIndex), idGroup(group), _idGameObject(object->instanceId()) {}

void WorldSystem::Construct(Shared<Container> container, Shared<WorldSystemModule> worldSystemModule,
                            Shared<MetaCore> metaCore) {
    _container = container;
    _worldSystemModule = worldSystemModule;
    _metaCore = metaCore;
}

void WorldSystem::onCreate() {
    NAME_WORLD = Scenes::activeName();
    autoPointCreators = findComponents<AutoPointCreator>(Inactive::Include);
    instance = this;
    // Has to come before onStart, where a first visit clears the player system and so uses the
    // captured start position.
    playerSystem->SetStartPosition();
    constructPrefabDeck->InitMaxConstruct();
}

void WorldSystem::onStart() {
    CombatUnit::OnDieEvent.subscribe(this, &WorldSystem::OnDieCombatUnit);
    _metaCore->OnPreSave.subscribe(this, &WorldSystem::Save);

    // A preference named after the scene marks it as visited. The deck's Init runs after a
    // first-visit reset but before the load of a later visit.
    const bool visited = Preferences::has(NAME_WORLD);
    if (!visited) beginFirstVisit();
    constructPrefabDeck->Init();
    if (visited) Load();
    // Comes last because a restored object may stand where the player is.
    clearThePlayersPlace();
}

void WorldSystem::clearThePlayersPlace() const {
    const Ref<Transform> player = playerSystem->PlayerTransform();
    const Ref<CharacterController> body = player ? player->getComponent<CharacterController>() : nullptr;
    // A player without a CharacterController is left where he is.
    if (!body) return;

    if (const std::optional<Vec3> place = body->nearestFreePlace(player->position())) player->setPosition(*place);
}

void WorldSystem::beginFirstVisit() {
    resetLocation();
    Save();
    // Set after Save, so the scene counts as visited only once there is a record to load.
    Preferences::setInt(NAME_WORLD, 1);
    Preferences::save();
    for (const Ref<AutoPointCreator> spawner : autoPointCreators) spawner->OnSave();
}

void WorldSystem::Clear() {
    SaveResetter::wipePreferences();
    resetLocation();
}

void WorldSystem::resetLocation() {
    Clear(createObects);
    playerSystem->Clear();
    // Inactive spawners are included here, so a reset reaches them too, whereas Save covers only
    // those that AutoPointCreator::active() returns.
    autoPointCreators = findComponents<AutoPointCreator>(Inactive::Include);
    // Goes over a copy because Save and DestroyGameObject replace autoPointCreators.
    for (const Ref<AutoPointCreator> spawner : autoPointCreators.snapshot()) {
        spawner->OnClear();
        spawner->OnSave();
    }
}

void WorldSystem::Save() {
    SaveModule(createObects, NAME_WORLD);
    autoPointCreators = AutoPointCreator::active();
    for (const Ref<AutoPointCreator> spawner : autoPointCreators) spawner->OnSave();
}

bool WorldSystem::isLoad() {
    try {
        // The false marks the restored units as not auto-created, so OnDieCombatUnit will handle
        // their deaths.
        return isLoad(constructPrefabDeck, createObects, createTransform, NAME_WORLD, false);
    } catch (const std::exception& failure) {
        // An unknown catalogue id ends here. The objects that could be restored are already built
        // and recorded by then, even though the result is false.
        Log::error("Error data WorldSystem.sLoad(): {}", failure.what());
        return false;
    }
}

void WorldSystem::SetIsActiveAll(bool active) {
    isActiveAll = active;
    ActiveCombatUnit(active);
}

void WorldSystem::AddGameObject(Ref<SceneObject> gameObject, int idIndex, int idGroup) {
    if (gameObject) createObects.add({gameObject, idIndex, idGroup});
}

void WorldSystem::DestroyGameObject(Ref<SceneObject> gameObj) {
    // When the location is left, its objects report their end too; they stay built and counted.
    if (!object().isActiveInHierarchy()) return;

    // An object the player built also gives back its place in the group count. One that belongs to
    // a spawner is handled further down, with no change to the count and no save here.
    if (const Record record = GetCreateObect(gameObj)) {
        Log::debug("{} --- 1 ----- {}", gameObj ? gameObj->name() : "null", record->idGroup);
        if (!_worldSystemModule->RemoveMaxConstruct(record->idGroup)) Log::debug("NO FOUND CreateObect");
        // Forgotten before the save below, so the stored list no longer contains it.
        forget(createObects, gameObj);
        destroy(gameObj);
        // At once, or what was sold or collected would be back after a change of scene.
        SaveModule(createObects, NAME_WORLD);
        return;
    }

    autoPointCreators = AutoPointCreator::active();
    for (const Ref<AutoPointCreator> spawner : autoPointCreators) {
        if (!GetCreateObect(spawner->CreateObects(), gameObj)) continue;
        forget(spawner->CreateObects(), gameObj);
        destroy(gameObj);
    }
}

void WorldSystem::RemoveFromMaxConstructs(int idGroup) {
    _worldSystemModule->RemoveMaxConstruct(idGroup);
}

void WorldSystem::OnDieCombatUnit(Ref<CombatUnit> combatUnit) {
    // Spawned units are not in createObects, so their deaths change nothing here.
    if (!combatUnit || combatUnit->combatUnitData.isAutoCreate || !combatUnit->IsDeath()) return;
    const Ref<SceneObject> placed = placedObjectOf(*combatUnit);
    if (!placed) return;

    // Only the record goes; the dead object itself is not destroyed here. The save that follows
    // leaves it out, so it does not return on the next visit.
    forget(createObects, placed);
    Save();
}

bool WorldSystem::isLoad(Ref<Quillmark::ConstructPrefabDeck> deck, Records& records, Ref<Transform> parent,
                         const std::string& name, bool isAutoCreate) {
    // Clearing first means that a repeated load does not double the objects. It also means that
    // the list ends up empty when nothing is stored under the name.
    Clear(records);
    DataGameObjects saved;
    if (!instance->_worldSystemModule->TryGetWorldSystemInfo(name, saved)) return false;

    // Unknown ids are gathered rather than thrown at once, so one bad entry does not cost the
    // rest. With ids 4, 99 and 7, where 99 is not in the catalogue, 4 and 7 are built and the
    // error then names 99.
    List<int> unknown;
    for (const DataGameObject& data : saved.objs) {
        if (const Ref<SceneObject> restored = CreateGameObject(deck, data, parent, isAutoCreate))
            records.add({restored, data.idIndex, data.idGroup});
        else
            unknown.add(data.idIndex);
    }
    if (!unknown.empty())
        throw Error(fmt::format("the catalogue has no entry {} for {}", fmt::join(unknown, ", "), name));
    return true;
}

void WorldSystem::SaveModule(const Records& records, const std::string& name) {
    DataGameObjects saved;
    // Records whose object has been destroyed are passed over but stay in the list.
    for (const CreateObect& record : records)
        if (record.gameObject)
            saved.objs.add(GetDataGameObject(record.gameObject, record.idIndexPrefab, record.idGroup));
    instance->_worldSystemModule->SetWorldSystemInfo(name, std::move(saved));
}

void WorldSystem::Clear(Records& records) {
    for (const CreateObect& record : records) destroy(record.gameObject);
    records.clear();
}

Ref<SceneObject> WorldSystem::CreateGameObject(Ref<Quillmark::ConstructPrefabDeck> deck, const DataGameObject& data,
                                               Ref<Transform> parent, bool isAutoCreate) {
    // No deck, no such entry and an entry without a prefab all give null, which isLoad reports as
    // an unknown id.
    const auto entry = deck ? deck->GetPrefabConstruct(data.idIndex) : nullptr;
    if (!entry || !entry->prefab) return nullptr;

    // Born in its place, so that nothing in it ever acts at the origin.
    const Ref<SceneObject> created =
        instance->_container->instantiate(entry->prefab, {parent, data.trans.pos, data.trans.rot});
    // Switched off while its parts are changed and on again at the end, when scale, height and the
    // auto-create flag are set.
    created->setActive(false);
    created->getOrAddComponent<ConstructObject>();
    standAsBuilt(*created);
    // Instantiation was given only position and rotation; this adds the scale.
    data.Load(created);
    // The lift must follow Load, which would overwrite it. It applies only when the
    // ZombieBehaviour sits on the created object itself, not on a child.
    if (created->getComponent<ZombieBehaviour>())
        created->transform().translate(Vec3::up * ConstructControl::HightCreateEnemy, Space::World);
    if (const Ref<CombatUnit> unit = created->getComponentInChildren<CombatUnit>())
        unit->combatUnitData.isAutoCreate = isAutoCreate;
    created->setActive(true);
    return created;
}

/// What the player built comes back as he built it: free to move and no find, though its kind is to be found again on
/// this visit before more of it can be built.
void WorldSystem::standAsBuilt(SceneObject& restored) {
    if (const Ref<OpenConstructPrefab> marker = restored.getComponent<OpenConstructPrefab>()) {
        marker->OffKinematic();
        // Removed immediately, after its last use. FindFirstCreateObectInGroupt takes an object
        // that still has this marker as not built.
        destroyNow(marker);
    }
}

DataGameObject WorldSystem::GetDataGameObject(Ref<SceneObject> gameObject, int idIndex, int idGroup) {
    DataGameObject data{idIndex, idGroup};
    data.Save(gameObject->transform());
    return data;
}

void WorldSystem::ActiveCombatUnit(bool active, const Records& records) {
    for (const CreateObect& record : records) {
        if (!record.gameObject) continue;
        if (const Ref<ZombieBehaviour> npc = record.gameObject->getComponentInChildren<ZombieBehaviour>())
            npc->SetIsActive(active);
    }
}

// Judges only the first record of the group. If its object is gone or still carries a marker, the
// result is empty and later records are not tried.
WorldSystem::Record WorldSystem::FindFirstCreateObectInGroupt(const Records& records, int idGroup) {
    const CreateObect* first = records.find([&](const CreateObect& record) { return record.idGroup == idGroup; });
    if (!first || !first->gameObject) return std::nullopt;

    const bool built =
        first->gameObject->getComponent<ConstructObject>() && !first->gameObject->getComponent<OpenConstructPrefab>();
    return built ? Record(*first) : std::nullopt;
}

bool WorldSystem::IsFindInWorldGameObject(const Records& records, Ref<SceneObject> obj) {
    return obj && GetCreateObect(records, obj);
}

int WorldSystem::GetIDPrefab(const Records& records, Ref<SceneObject> gameObject) {
    // Without a match this is the idIndexPrefab of a default record; GetIDPrefabInScene reads a
    // negative value as not found.
    return GetCreateObect(records, gameObject).value_or(CreateObect()).idIndexPrefab;
}

WorldSystem::Record WorldSystem::GetCreateObect(const Records& records, Ref<SceneObject> gameObject) {
    // Compares id numbers, while forget compares the references themselves.
    const auto identity = static_cast<int>(gameObject.id().serial);
    const CreateObect* found =
        records.find([&](const CreateObect& record) { return record.IDGameObject() == identity; });
    return found ? Record(*found) : std::nullopt;
}

// Spawner records are searched before the built ones, and the first id of 0 or more wins. Without
// a world the answer is -1.
int WorldSystem::GetIDPrefabInScene(Ref<SceneObject> gameObject) {
    if (!instance) return -1;
    for (const Ref<AutoPointCreator> spawner : AutoPointCreator::active())
        if (const int id = GetIDPrefab(spawner->CreateObects(), gameObject); id >= 0) return id;
    return instance->GetIDPrefab(gameObject);
}

Ref<SceneObject> WorldSystem::placedObjectOf(const CombatUnit& unit) {
    if (unit.getComponent<ZombieBehaviour>()) {
        // An NPC's unit sits two levels below the object that was placed: for root/rig/body with
        // the unit on body, this gives root. Explosives and vehicles are the placed object
        // themselves, and any other unit gives null, so its death is ignored.
        const Ref<Transform> root = unit.transform().find("../..");
        return root ? Ref(root->object()) : nullptr;
    }
    return unit.getComponent<ObjectExplosive>() || unit.getComponent<VehicleBody>() ? Ref(unit.object()) : nullptr;
}

// Drops every record of the object without destroying it; when there is none, the list stays as it
// was.
void WorldSystem::forget(Records& records, Ref<SceneObject> gameObject) {
    records.removeWhere([&](const CreateObect& record) { return record.gameObject == gameObject; });
}

}  // namespace Quillmark
