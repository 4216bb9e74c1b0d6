#pragma once

#include "game/DataSystem/DataGameObject.h"

namespace Quillmark {

class AutoPointCreator;
class ConstructPrefabDeck;
class MetaCore;

/// Keeps the objects that were placed in a location, saves them, and restores them on the next visit. One in each
/// location scene. The static operations work on any list of records; the wave spawners use them on their own.
class WorldSystem : public engine::Component {
public:
    /// A placed object.
    struct CreateObect {
        CreateObect() = default;
        CreateObect(Ref<SceneObject> object, int idIndex, int group);

        Ref<SceneObject> gameObject;
        int idIndexPrefab = -1;  ///< In the construct catalogue.
        int idGroup = -1;

        int IDGameObject() const { return _idGameObject; }

    private:
        int _idGameObject = 0;
    };
    using Records = List<CreateObect>;
    using Record = std::optional<CreateObect>;

    Ref<Transform> createTransform;  ///< The parent of restored and spawned objects.
    Ref<Quillmark::ConstructPrefabDeck> constructPrefabDeck;
    Ref<Quillmark::PlayerSystem> playerSystem;

    /// The name of the location's scene: the key of its objects in the module, and of its visited flag.
    static inline std::string NAME_WORLD;

    void Construct(Shared<engine::Container> container, Shared<WorldSystemModule> worldSystemModule,
                   Shared<MetaCore> metaCore);
    /// Early, since spawners and discoverable objects rely on the restored world and the numbered catalogue.
    int executionOrder() const override { return -100; }

    static Ref<WorldSystem> Instance() { return instance; }
    /// Unset without a world.
    static Ref<Quillmark::PlayerSystem> currentPlayerSystem() { return instance ? instance->playerSystem : nullptr; }
    Ref<Quillmark::PlayerSystem> PlayerSystem() const { return playerSystem; }
    Ref<Quillmark::ConstructPrefabDeck> ConstructPrefabDeck() const { return constructPrefabDeck; }
    Ref<Transform> CreateTransform() const { return createTransform; }
    const Records& CreateObects() const { return createObects; }
    const List<Ref<AutoPointCreator>>& AutoPointCreators() const { return autoPointCreators; }
    void SetAutoPointCreators(List<Ref<AutoPointCreator>> spawners) { autoPointCreators = std::move(spawners); }

    /// Whether NPCs act. Setting it also tells the placed ones.
    bool IsActiveAll() const { return isActiveAll; }
    void SetIsActiveAll(bool active);
    void ActiveCombatUnit(bool active) { ActiveCombatUnit(active, createObects); }

    void AddGameObject(Ref<SceneObject> gameObject, int idIndex, int idGroup);
    /// Forgets and destroys an object that the world or an active spawner has a record of, and leaves any other alone.
    void DestroyGameObject(Ref<SceneObject> gameObj);
    void RemoveFromMaxConstructs(int idGroup);

    /// Into the world module, which writes its file when the application is paused.
    void Save();
    void Load() { isLoadFlag = isLoad(); }
    /// Restores the location's objects. False when there were none to restore, or some could not be.
    bool isLoad();
    /// Resets this location, and wipes the preferences, so that every other one counts as unvisited too.
    void Clear();

    int GetIDPrefab(Ref<SceneObject> gameObject) const { return GetIDPrefab(createObects, gameObject); }
    Record GetCreateObect(Ref<SceneObject> gameObject) const { return GetCreateObect(createObects, gameObject); }
    Record FindFirstCreateObectInGroupt(int idGroup) const {
        return FindFirstCreateObectInGroupt(createObects, idGroup);
    }
    bool IsFindInWorldGameObject(Ref<SceneObject> obj) const { return IsFindInWorldGameObject(createObects, obj); }

    /// Replaces `records` by what the module holds under `name`; false when it holds nothing. Objects that the
    /// catalogue does not know are skipped, and reported with an exception once the rest stand.
    static bool isLoad(Ref<Quillmark::ConstructPrefabDeck> deck, Records& records, Ref<Transform> parent,
                       const std::string& name, bool isAutoCreate);
    static void SaveModule(const Records& records, const std::string& name);
    /// Destroys the objects too.
    static void Clear(Records& records);
    /// Unset without a catalogue or an entry.
    static Ref<SceneObject> CreateGameObject(Ref<Quillmark::ConstructPrefabDeck> deck, const DataGameObject& data,
                                             Ref<Transform> parent, bool isAutoCreate);
    static DataGameObject GetDataGameObject(Ref<SceneObject> gameObject, int idIndex, int idGroup);
    static void ActiveCombatUnit(bool active, const Records& records);
    /// The group's oldest record, unless that is of an object which the player did not build.
    static Record FindFirstCreateObectInGroupt(const Records& records, int idGroup);
    static bool IsFindInWorldGameObject(const Records& records, Ref<SceneObject> obj);
    /// -1 when the object has no record.
    static int GetIDPrefab(const Records& records, Ref<SceneObject> gameObject);
    static Record GetCreateObect(const Records& records, Ref<SceneObject> gameObject);
    /// Asks the active spawners, then the world.
    static int GetIDPrefabInScene(Ref<SceneObject> gameObject);
    /// What a record would hold of this unit: the root of an NPC, a vehicle or an explosive. Unset for any other.
    static Ref<SceneObject> placedObjectOf(const CombatUnit& unit);
    static void forget(Records& records, Ref<SceneObject> gameObject);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void beginFirstVisit();
    void resetLocation();
    /// Out of whatever has been built where the player comes in.
    void clearThePlayersPlace() const;
    void OnDieCombatUnit(Ref<CombatUnit> combatUnit);
    static void standAsBuilt(SceneObject& restored);

    Shared<engine::Container> _container;
    Shared<WorldSystemModule> _worldSystemModule;
    Shared<MetaCore> _metaCore;
    bool isActiveAll = true;
    bool isLoadFlag = false;
    Records createObects;  ///< In the order of placing.
    List<Ref<AutoPointCreator>> autoPointCreators;

    static inline Ref<WorldSystem> instance;
};

}  // namespace Quillmark
