/*
 * Exercises the object pool through its static calls: copies are spawned from a template, given
 * back, and spawned again, and the tests compare references, generated names and the pool's
 * counters. Reuse shows as the same reference coming back, while a fresh copy shows as a higher
 * number in its name. The last two tests reach the same pool through components described in scene
 * text, one that preloads copies and one that spawns at its own position.
 */
#include "framework/PoolingSystem/VLM_PoolingSystem.h"

#include "framework/PoolingSystem/poolSpawnPoint.h"

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;

class PoolTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so each test gets its own template, which is
    // why the expected names can start at "Bullet (1)".
    Ref<SceneObject> bullet = SceneObject::createTemplate("Bullet");
    static Ref<SceneObject> spawnAt(Ref<SceneObject> prefab, Vec3 position) {
        return VLM_PoolingSystem::Spawn(prefab, position, Quat::identity);
    }
};

TEST_F(PoolTest, ReusesAGivenBackCopyMovedAndWokenAgain) {
    const Ref<SceneObject> first = spawnAt(bullet, {1, 0, 0});
    EXPECT_EQ(first->name(), "Bullet (1)");
    EXPECT_EQ(first->transform().position(), Vec3(1, 0, 0));
    VLM_PoolingSystem::Despawn(first);
    EXPECT_FALSE(first->active());

    const Ref<SceneObject> again = spawnAt(bullet, {0, 2, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->active());
    EXPECT_EQ(again->transform().position(), Vec3(0, 2, 0));
    // Reuse takes no new number: the first spawn moved nextId to 2 and the second left it there,
    // so the next real copy is "Bullet (2)".
    EXPECT_EQ(VLM_PoolingSystem::poolOf(bullet)->nextId, 2);
    EXPECT_EQ(spawnAt(bullet, Vec3::zero)->name(), "Bullet (2)");
}

TEST_F(PoolTest, NeverHandsOneCopyToTwoUsers) {
    const Ref<SceneObject> copy = spawnAt(bullet, Vec3::zero);
    VLM_PoolingSystem::Despawn(copy);
    // The second call must not store the copy again, or both spawns below would return it.
    VLM_PoolingSystem::Despawn(copy);
    EXPECT_EQ(spawnAt(bullet, Vec3::zero), copy);
    EXPECT_NE(spawnAt(bullet, Vec3::zero), copy);
}

TEST_F(PoolTest, SkipsCopiesThatWereDestroyedInTheStack) {
    const Ref<SceneObject> first = spawnAt(bullet, Vec3::zero);
    const Ref<SceneObject> second = spawnAt(bullet, Vec3::zero);
    VLM_PoolingSystem::Despawn(first);
    VLM_PoolingSystem::Despawn(second);
    // The destroyed copy is the one given back last, so the next spawn meets it first and has to
    // pass over it to reach the other.
    destroyNow(second);
    runFrames(1);
    EXPECT_EQ(spawnAt(bullet, Vec3::zero), first);
    EXPECT_EQ(spawnAt(bullet, Vec3::zero)->name(), "Bullet (3)");

    // A template that lived in a scene and went with it makes no more copies.
    const Ref<SceneObject> sceneTemplate = SceneObject::create("Spark");
    spawnAt(sceneTemplate, Vec3::zero);
    destroyNow(sceneTemplate);
    runFrames(1);
    EXPECT_FALSE(spawnAt(sceneTemplate, Vec3::zero));
}

TEST_F(PoolTest, DestroysWhatNoPoolMadeAlsoAtTimeScaleZero) {
    // Scale 0 stops scaled time, so a destruction that waited on it would not happen within the
    // single frame allowed here.
    for (const float scale : {1.0f, 0.0f}) {
        Time::setScale(scale);
        runFrames(1);
        const Ref<SceneObject> stranger = SceneObject::create("Stranger");
        VLM_PoolingSystem::Despawn(stranger);
        runFrames(1);
        EXPECT_FALSE(stranger) << scale;
    }
    // One message for each of the two scales.
    EXPECT_EQ(timesLogged("Object 'Stranger' wasn't spawned from a pool. Destroying it instead."), 2);
    VLM_PoolingSystem::Despawn(nullptr);
    EXPECT_FALSE(VLM_PoolingSystem::Spawn(nullptr, Vec3::zero, Quat::identity));
}

TEST_F(PoolTest, PreloadsCopiesAtTheStartOfTheScene) {
    ContentFiles::provide("shell.yaml", "{}");
    spawnFromText(R"(
objects:
  Preloader:
    VLM_SimplePoolPreloadSystem: {poolObjectPreloadInfoList: [{prefabObject: shell.yaml, objectAmount: 2}]}
)");
    runFrames(1);
    const Ref<SceneObject> shell = loadTemplate("shell.yaml");
    // The pool is looked up by template, so this relies on loadTemplate giving the same object
    // that the preloader used.
    const Shared<VLM_PoolingSystem::Pool> pool = VLM_PoolingSystem::poolOf(shell);
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->inactive.count(), 2);
    EXPECT_FALSE(pool->inactive[0]->active());
    // The last given back comes out first.
    EXPECT_EQ(spawnAt(shell, Vec3::zero)->name(), "shell (2)");

    VLM_PoolingSystem::Preload(bullet, 0);
    EXPECT_EQ(VLM_PoolingSystem::poolOf(bullet)->inactive.count(), 0);
    // The trailing 10 does not add copies: nextId is 2 afterwards, as after one plain spawn.
    VLM_PoolingSystem::Spawn(bullet, Vec3::zero, Quat::identity, 10);
    EXPECT_EQ(VLM_PoolingSystem::poolOf(bullet)->nextId, 2);
}

TEST_F(PoolTest, ASpawnPointHandsOutItsCopyAndTakesTheSameOneBack) {
    ContentFiles::provide("ball.yaml", "{}");
    spawnFromText(R"(
objects:
  Log: {Recorder: }
  Spawner:
    position: [2, 1, 0]
    poolSpawnPoint: {prefab: ball.yaml, poolSize: 1, eventOnSpawn: Log.noteObject}
)");
    poolSpawnPoint& spawner = *findComponent<poolSpawnPoint>();
    spawner.spawn();
    const Ref<SceneObject> ball = spawner.getLastSpawned();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->transform().position(), Vec3(2, 1, 0));
    EXPECT_EQ(findComponent<testing::Recorder>()->count("ball (1)"), 1);

    spawner.despawnLast();
    spawner.despawnLast();  // already back: the pool must not hold it twice
    EXPECT_FALSE(ball->active());
    spawner.spawn();
    EXPECT_EQ(spawner.getLastSpawned(), ball);
    // The ball is still out, so another copy is needed; had the double despawn stored it twice, it
    // would come back here.
    spawner.spawn();
    EXPECT_NE(spawner.getLastSpawned(), ball);
}

}  // namespace
}  // namespace Velmora
