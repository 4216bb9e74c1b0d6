/*
 * Loads each listed location and checks its boss spawner: that each kind of NPC in its waves can
 * reach the player from each of its points, and that the first three points lie ahead of the
 * player at the start. The first test silences the location's own spawners and NPCs and then
 * places the waves' prefabs itself, so it does not depend on the timing of the waves.
 */
#include "game/AutoPointCreator/AutoPointCreator.h"
#include "game/AutoPointCreator/CreatePoint.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace Brackwater {
namespace {

class WavesInLocationsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Returns the first active spawner that has a boss setting, or null if there is none, which
    // the tests check before they use it.
    static Ref<AutoPointCreator> bossSpawner() {
        for (const Ref<AutoPointCreator> spawner : AutoPointCreator::active())
            if (spawner->bossSetting) return spawner;
        return nullptr;
    }

    /// Sends one from each of the spawner's points.
    static List<Ref<ZombieBehaviour>> send(const AutoPointCreator& spawner, Ref<SceneObject> kind) {
        // An entry is null where the prefab holds no `ZombieBehaviour`; the caller asserts on
        // that.
        List<Ref<ZombieBehaviour>> sent;
        for (const Ref<CreatePoint> point : spawner.getComponentsInChildren<CreatePoint>()) {
            const Transform& start = point->transform();
            sent.add(SceneContext::current()
                         ->instantiate(kind, {nullptr, start.position(), start.rotation()})
                         ->getComponentInChildren<ZombieBehaviour>());
        }
        return sent;
    }
};

TEST_P(WavesInLocationsTest, EveryKindGetsFromEveryPointToThePlayerPastTheLocals) {
    constexpr float arrivalDistance = 18;  // Riflemen stop a little nearer than this.
    Scenes::load(GetParam());
    run(6s);
    // The spawners are stopped before the locals are switched off, so that no newcomer joins after
    // the sweep.
    for (const Ref<AutoPointCreator> spawner : AutoPointCreator::active()) spawner->Stop();
    for (const Ref<ZombieBehaviour> local : findComponents<ZombieBehaviour>()) local->SetIsActive(false);
    const Ref<PlayerBehaviour> player = findComponent<PlayerBehaviour>();
    player->transform().setPosition({6, 0.2f, -4});

    const Ref<AutoPointCreator> spawner = bossSpawner();
    ASSERT_TRUE(spawner) << "the location has no boss spawner";
    const List<AutoPointCreatorData>& waves = spawner->setting->autoPointCreatorDatas;
    ASSERT_FALSE(waves.empty());
    for (const AutoPointCreatorData& wave : waves) {
        List<Ref<ZombieBehaviour>> onTheWay = send(*spawner, wave.prefab);
        ASSERT_FALSE(onTheWay.empty()) << "the spawner has no points";
        for (const Ref<ZombieBehaviour>& npc : onTheWay) ASSERT_TRUE(npc) << wave.prefab->name() << " is no NPC";
        const auto haveAllArrived = [&] {
            // Healing at each check keeps the player alive while the arrivals attack him.
            player->IncreaseHP(100);
            // The loop runs over a snapshot because arrivals are removed from the list within it.
            for (const Ref<ZombieBehaviour> npc : onTheWay.snapshot()) {
                if (distance(npc->transform().position(), player->transform().position()) > arrivalDistance) continue;
                EXPECT_EQ(npc->CombatUnit(), player->getComponent<CombatUnit>());
                onTheWay.remove(npc);
                // Takes away the whole NPC from its root, as the behaviour may sit on a child, so
                // that those who have arrived do not stand in the way of the rest.
                destroy(npc->transform().root().object());
            }
            return onTheWay.empty();
        };
        // The 25 s are for one kind from all points together, and the next kind is sent only when
        // the list is empty.
        ASSERT_TRUE(runUntil(haveAllArrived, 25s)) << wave.prefab->name();
    }
}

TEST_P(WavesInLocationsTest, TheFirstWavesComeFromWhereThePlayerLooksOnTheWayIn) {
    constexpr int firstWaves = 3;
    constexpr float widestBearing = 60;  // Degrees either side of ahead.
    Scenes::load(GetParam());
    run(2s);
    const Ref<AutoPointCreator> spawner = bossSpawner();
    ASSERT_TRUE(spawner) << "the location has no boss spawner";
    ASSERT_GE(spawner->createPoints.count(), firstWaves);
    const Transform& player = findComponent<PlayerBehaviour>()->transform();
    for (int wave = 0; wave < firstWaves; ++wave) {
        Vec3 way = spawner->createPoints[wave]->transform().position() - player.position();
        // Height is dropped so that a raised point does not widen the angle. A point 10 ahead and
        // 10 to the side of a level gaze is at 45 degrees and passes; one 10 ahead and 20 to the
        // side is at about 63 and fails.
        way.y = 0;
        EXPECT_LT(angle(player.forward(), way), widestBearing)
            << "wave " << wave + 1 << " comes from " << way.x << ", " << way.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, WavesInLocationsTest, testing::Values("Town", "Desert", "Harbour"));

}  // namespace
}  // namespace Brackwater
