#include "engine/Navigation/Navigation.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/TerrainCollider.h"
#include "game/Advertising/Coin.h"
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/AutoPointCreator/CreatePoint.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/Levels/Gates/OpenLocationCollider.h"
#include "game/shooter/Health/FirstAidKit.h"
#include "game/shooter/Inventory/InventoryWeaponUp.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace Quillmark;
using Brackwater::FirstAidKit;
using Brackwater::InventoryWeaponUp;

namespace {

constexpr const char* locations[] = {"Town", "Desert", "Harbour"};

class LocationsTest : public GameTest {
protected:
    static void enter(const std::string& name) {
        Scenes::load(name);
        runFrames(2);
    }
    static bool isSupply(Ref<AutoPointCreator> spawner) { return !spawner->setting->isSaveProgress; }
    static void openEveryGate() {
        for (const auto gate : findComponents<OpenLocationCollider>()) gate->OnDestroyObj();
        // A spawner puts out its find a second after it wakes.
        run(2s);
    }
    /// What solid stands where the player would stand to take a find: a prop, a piece of scenery or a vehicle, which
    /// would hide it or keep him from it. The ground and the people about do not count, nor does the find itself.
    static std::string inTheWayOf(Transform& find) {
        constexpr float body = 0.45f;
        constexpr float ankle = 0.25f;
        constexpr float head = 1.6f;
        const Vec3 spot = find.position();
        std::string solid;
        for (const Ref<Collider> collider :
             Physics::overlapCapsule(spot + Vec3::up * (ankle + body), spot + Vec3::up * (head - body), body,
                                     Physics::defaultLayers, Triggers::Ignore)) {
            if (collider.as<TerrainCollider>() || collider.as<CharacterController>() ||
                collider->transform().isWithin(find))
                continue;
            solid += " " + collider->object().path();
        }
        return solid;
    }
    static bool canWalkTo(Vec3 goal) {
        const std::optional<Vec3> spot = Navigation::nearestPoint(goal, 1.5f);
        return spot && Navigation::findPath(Vec3::zero, *spot).status == PathStatus::Complete;
    }
};

TEST_F(LocationsTest, EveryCardCanBeDiscoveredSomewhereAndSpawnersKeepTheirSavesApart) {
    std::set<int> offered;
    std::set<std::string> keys;
    for (const char* name : locations) {
        enter(name);
        for (const auto spawner : findComponents<AutoPointCreator>(Inactive::Include)) {
            EXPECT_TRUE(isSupply(spawner) || keys.insert(spawner->fileName).second) << spawner->describe();
            for (const AutoPointCreatorData& wave : spawner->setting->autoPointCreatorDatas) {
                const int id = WorldSystem::Instance()->constructPrefabDeck->GetID(wave.prefab);
                EXPECT_GE(id, 0) << spawner->describe() << " names a template that the catalogue lacks";
                offered.insert(id);
            }
        }
    }
    for (const auto& group : WorldSystem::Instance()->constructPrefabDeck->groupPrefabsSetting->groupPrefabs)
        for (const auto& entry : group.constructPrefabs)
            EXPECT_TRUE(!entry->prefab->getComponent<OpenConstructPrefab>() || offered.contains(entry->idIndex))
                << entry->iconName;
}

TEST_F(LocationsTest, GatesCloseTheirAreasAndOnceOpenEverythingIsWithinWalkingReach) {
    for (const char* name : locations) {
        SCOPED_TRACE(name);
        enter(name);
        run(0.9s);
        for (const auto spawner : findComponents<AutoPointCreator>(Inactive::Include)) {
            if (isSupply(spawner)) continue;
            for (const auto point : spawner->getComponentsInChildren<CreatePoint>())
                EXPECT_EQ(canWalkTo(point->transform().position()), spawner->isActiveAndEnabled()) << point->describe();
        }

        for (const auto spawner : findComponents<AutoPointCreator>(Inactive::Include)) destroyNow(spawner);
        for (const auto gate : findComponents<OpenLocationCollider>()) gate->OnDestroyObj();
        run(1s);
        for (const auto point : findComponents<CreatePoint>()) {
            const Vec3 position = point->transform().position();
            const bool hangsOverARamp = point->object().name() == "CoinsInTheAir";
            EXPECT_TRUE(hangsOverARamp || canWalkTo(position)) << point->describe() << toText(position);
        }
        for (const auto stand : findComponents<InventoryWeaponUp>())
            EXPECT_TRUE(canWalkTo(stand->transform().position())) << stand->describe();
    }
}

TEST_F(LocationsTest, EveryFindStandsClearOfPropsSceneryAndVehicles) {
    // A first-aid kit in the tracks of a tank is neither seen nor reached; nor is a coin in a crate.
    for (const char* name : locations) {
        SCOPED_TRACE(name);
        enter(name);
        openEveryGate();
        int finds = 0;
        const auto check = [&](Component& find) {
            ++finds;
            const std::string solid = inTheWayOf(find.transform());
            EXPECT_TRUE(solid.empty()) << find.describe() << " at " << toText(find.transform().position())
                                       << " lies in " << solid;
        };
        for (const auto kit : findComponents<FirstAidKit>()) check(*kit);
        for (const auto coin : findComponents<Coin>()) check(*coin);
        for (const auto stand : findComponents<InventoryWeaponUp>()) check(*stand);
        EXPECT_GT(finds, 10);
    }
}

TEST_F(LocationsTest, NoBenchOrFlowerBedLeavesASlotThatABodyWalksIntoAlongIt) {
    // Beside a bench or a bed, the way to the next solid thing is either too narrow for a body or wide enough to turn
    // in: a slot a little wider than a body along one of its sides, such as between a bench's back and a railing,
    // takes in a player who walks along it and holds him there, with no room for the camera behind him. A short gap,
    // such as between the end of a bench and a bed, is a way through. The benches to be found count too, as they
    // stand once put out, such as the one in Old Town's park before the park's own bench.
    constexpr float bodyWidth = 0.7f;
    constexpr float roomToTurn = 1.3f;
    constexpr float longestSlot = 1;
    constexpr float step = 0.1f;
    constexpr float kneeHeight = 0.25f;
    const auto isFurniture = [](std::string name) {
        if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        return name.starts_with("bench") || name.starts_with("flowerBed");
    };

    for (const char* location : locations) {
        SCOPED_TRACE(location);
        enter(location);
        openEveryGate();
        int pieces = 0;
        for (const Ref<Collider> collider : findComponents<Collider>()) {
            if (collider->isTrigger() || !isFurniture(collider->object().name())) continue;
            ++pieces;
            const Bounds box = collider->bounds();
            for (const Vec3 outwards : {Vec3::right, -Vec3::right, Vec3::forward, -Vec3::forward}) {
                const Vec3 along = cross(Vec3::up, outwards);
                const float halfLength = std::abs(dot(box.extents, along));
                const Vec3 face = box.center + outwards * (std::abs(dot(box.extents, outwards)) + 0.01f);
                float slot = 0;
                float longest = 0;
                for (float at = -halfLength + step / 2; at < halfLength; at += step) {
                    const Vec3 from = (face + along * at).withY(box.min().y + kneeHeight);
                    const auto hit =
                        Physics::castRay(from, outwards, roomToTurn, Physics::defaultLayers, Triggers::Ignore);
                    slot = hit && hit->distance > bodyWidth ? slot + step : 0;
                    longest = std::max(longest, slot);
                }
                EXPECT_LT(longest, longestSlot)
                    << collider->object().path() << " at " << toText(box.center) << " towards " << toText(outwards);
            }
        }
        // Dust Base has neither.
        EXPECT_EQ(pieces > 0, std::string_view(location) != "Desert");
    }
}

TEST_F(LocationsTest, NoStackOfCratesLeavesAWayBesideItThatLooksOpenButHoldsABody) {
    // Between a stack of cases and drums and the next solid thing, the way is either wide enough for a body or so
    // narrow that nobody would try it: one as wide as a slim figure and narrower than the player's body, such as 0.6 m
    // between a crate and the pole of a shade net, takes him in and holds him there.
    constexpr float slimFigure = 0.2f;
    constexpr float body = 0.36f;
    constexpr float step = 0.05f;
    constexpr float reach = 1.2f;
    const auto isSolid = [](const Ref<Collider>& collider) {
        if (collider.as<TerrainCollider>() || collider.as<CharacterController>()) return false;
        const Ref<Rigidbody> rigidbody = collider->body();
        return !rigidbody || rigidbody->isKinematic();
    };
    const auto solidsAround = [&](Vec3 feet, float radius) {
        std::vector<Ref<Collider>> solids;
        for (const Ref<Collider> collider : Physics::overlapCapsule(feet + Vec3::up * 0.45f, feet + Vec3::up * 1.5f,
                                                                    radius, Physics::defaultLayers, Triggers::Ignore))
            if (isSolid(collider)) solids.push_back(collider);
        return solids;
    };
    // Whether the two stand on either side of `feet`.
    const auto facing = [](const Collider& one, const Collider& other, Vec3 feet) {
        const Vec3 middle = feet + Vec3::up;
        const Vec3 toOne = (one.closestPoint(middle) - middle).withY(0);
        const Vec3 toOther = (other.closestPoint(middle) - middle).withY(0);
        return dot(toOne.normalized(), toOther.normalized()) < -0.5f;
    };

    for (const char* location : locations) {
        SCOPED_TRACE(location);
        enter(location);
        openEveryGate();
        std::set<const SceneObject*> stacks;
        for (const Ref<Collider> collider : findComponents<Collider>())
            if (collider->object().name() == "Supplies" || collider->object().name() == "Cargo")
                stacks.insert(&collider->object());
        // Old Town has none.
        EXPECT_EQ(stacks.empty(), std::string_view(location) == "Town");
        for (const SceneObject* stack : stacks) {
            Bounds area = stack->getComponent<Collider>()->bounds();
            for (const Ref<Collider> collider : stack->getComponents<Collider>()) area.include(collider->bounds());
            std::set<std::string> ways;
            for (float x = area.min().x - reach; x <= area.max().x + reach; x += step) {
                for (float z = area.min().z - reach; z <= area.max().z + reach; z += step) {
                    const Vec3 feet{x, area.min().y, z};
                    if (!solidsAround(feet, slimFigure).empty()) continue;
                    const std::vector<Ref<Collider>> solids = solidsAround(feet, body);
                    for (const Ref<Collider>& mine : solids) {
                        if (&mine->object() != stack) continue;
                        for (const Ref<Collider>& other : solids)
                            if (&other->object() != stack && facing(*mine, *other, feet))
                                ways.insert(other->object().path() + " at " + toText(feet));
                    }
                }
            }
            EXPECT_TRUE(ways.empty()) << stack->path() << " at " << toText(stack->transform().position()) << " and "
                                      << *ways.begin();
        }
    }
}

}  // namespace
