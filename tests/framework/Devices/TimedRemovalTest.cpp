/*
 * Covers two ways for an object to go away after some time: a plain timer and a fade to invisible.
 * Both can either destroy the object or switch it off and return it to the pool, and a pooled copy
 * has to work afresh when it is used again. Tests hold a Ref to what may vanish, since it turns
 * false once its object is destroyed. Checks are placed shortly before and after the expected
 * moment.
 */
#include "framework/Devices/destroyGameObject.h"
#include "framework/Devices/fadeObject.h"

#include "engine/Assets/Mesh.h"
#include "engine/Rendering/MeshRenderer.h"

#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

class DestroyGameObjectTest : public EngineTest {
protected:
    // The timer may destroy the object behind the returned reference, so a test that runs past it
    // keeps a Ref and not this.
    destroyGameObject& makeRemoval(const std::function<void(destroyGameObject&)>& setUp) {
        SceneObject& spark = SceneObject::create("Spark");
        return spark.addComponent<destroyGameObject>(setUp);
    }
};

TEST_F(DestroyGameObjectTest, RemovesItsObjectAndItsListWhenTheTimerEnds) {
    SceneObject& smoke = SceneObject::create("Smoke");
    const Ref<SceneObject> spark = Ref(makeRemoval([&](destroyGameObject& removal) {
                                           removal.timer = 0.5f;
                                           removal.useGameObjectList = true;
                                           // The null entry must be skipped without stopping the
                                           // removal of the others.
                                           removal.gameObjectList = {Ref(smoke), nullptr};
                                       }).object());
    run(0.4s);
    EXPECT_TRUE(spark);
    run(0.2s);
    EXPECT_FALSE(spark);
    EXPECT_FALSE(Ref(smoke));
}

TEST_F(DestroyGameObjectTest, PutsAPooledCopyBackAndStartsAgainWhenItIsReused) {
    SceneObject& sound = SceneObject::createTemplate("Impact Sound");
    sound.addComponent<destroyGameObject>([](destroyGameObject& removal) {
        removal.timer = 0.3f;
        // Without this the countdown would begin by itself, and the copy would already be off at
        // the check after 0.5 seconds.
        removal.destroyObjectAtStart = false;
        removal.setSendObjectToPoolSystemToDisableState(true);
    });
    const Ref<SceneObject> copy = VLM_PoolingSystem::Spawn(Ref(sound), Vec3::zero, Quat::identity);
    run(0.5s);
    EXPECT_TRUE(copy->active());  // Not from the start: only when asked.

    copy->getComponent<destroyGameObject>()->checkToDestroyObjectInTime(false);
    run(0.2s);
    // This comes 0.2 seconds into a wait of 0.3. A restart would move the end to 0.5, but the copy
    // is already off at 0.35.
    copy->getComponent<destroyGameObject>()->checkToDestroyObjectInTime(false);  // One is pending: no restart.
    run(0.15s);
    EXPECT_FALSE(copy->active());
    // Getting the same object proves that it went back to the pool and was not merely switched
    // off.
    EXPECT_EQ(VLM_PoolingSystem::Spawn(Ref(sound), Vec3::zero, Quat::identity), copy);
    copy->getComponent<destroyGameObject>()->checkToDestroyObjectInTime(false);
    run(0.35s);
    EXPECT_FALSE(copy->active());
}

TEST_F(DestroyGameObjectTest, KeepsTheObjectWhenCancelledSwitchedOffOrAskedForItsChildrenOnly) {
    const Ref<SceneObject> cancelled =
        Ref(makeRemoval([](destroyGameObject& removal) { removal.timer = 0.2f; }).object());
    // Gives the component a frame to begin its countdown, so that cancelDestroy has something
    // pending to stop.
    runFrames(1);
    cancelled->getComponent<destroyGameObject>()->cancelDestroy();
    const Ref<SceneObject> switchedOff =
        Ref(makeRemoval([](destroyGameObject& removal) { removal.destroyObjectEnabled = false; }).object());
    destroyGameObject& parent =
        makeRemoval([](destroyGameObject& removal) { removal.destroyJustAllChildObjects = true; });
    const Ref<SceneObject> child = Ref(SceneObject::create("Ember", Ref(parent.transform())));
    // Not a direct child of the parent. It goes because it hangs below the ember.
    const Ref<SceneObject> grandchild = Ref(SceneObject::create("Ash", Ref(child->transform())));

    run(1s);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(switchedOff);
    EXPECT_TRUE(Ref(parent.object()));
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
}

class FadeObjectTest : public EngineTest {
protected:
    /// A decal of a quad: one alpha a second, so it fades in 1 s.
    fadeObject& makeMark(bool pooled) {
        SceneObject& mark = SceneObject::createTemplate("Mark");
        mark.addComponent<MeshRenderer>().setMesh(Mesh::primitive(Primitive::Quad));
        mark.addComponent<fadeObject>([&](fadeObject& fade) {
            fade.vanishSpeed = 1;
            fade.sendObjectToPoolSystemToDisable = pooled;
        });
        // The mark is a template, so what fades is a copy from the pool and each call works with
        // its own.
        const Ref<SceneObject> copy = VLM_PoolingSystem::Spawn(Ref(mark), Vec3::zero, Quat::identity);
        return *copy->getComponent<fadeObject>();
    }
};

TEST_F(FadeObjectTest, FadesOutAndGoesOrComesBackFromThePoolAsNew) {
    fadeObject& lost = makeMark(false);
    const Ref<SceneObject> lostObject = Ref(lost.object());
    // A speed of 0 leaves vanishSpeed in force. At 1 a second the alpha is 1 - 0.5 = 0.5 after
    // half a second, and the object is gone by 1.1.
    lost.activeVanish(0);
    run(0.5s);
    EXPECT_NEAR(lost.meshRenderer->material()->color.a, 0.5f, 0.05f);
    run(0.6s);
    EXPECT_FALSE(lostObject);

    fadeObject& pooled = makeMark(true);
    pooled.activeVanish(4);  // A quarter of a second.
    run(0.4s);
    EXPECT_FALSE(pooled.object().active());
    // The copy was switched off at the end of its fade, with nothing left of its alpha. Above 0.9
    // after the new start means that it was set back to full.
    pooled.object().setActive(true);
    pooled.activeVanish(0);
    EXPECT_GT(pooled.meshRenderer->material()->color.a, 0.9f);  // Its first frame of fading already ran.
}

}  // namespace
}  // namespace Velmora
