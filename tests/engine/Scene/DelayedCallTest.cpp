/*
 * Checks calls that reach a component by operation name after a delay in game time, and the search
 * for objects by tag. The delay tests schedule rings and knocks on a Bell, move the clock with run
 * and compare how often each arrived. Names are plain strings, so a wrong one comes to light only
 * as an error report at run time.
 */
#include "tests/Support/EngineTest.h"
#include "tests/engine/Scene/Callees.h"

using namespace engine;
using callees::Bell;

namespace {

using DelayedCallTest = EngineTest;
using TagTest = EngineTest;

TEST_F(DelayedCallTest, ComesAfterItsGameSecondsAlsoToAnInactiveObject) {
    auto& bell = make<Bell>();
    bell.callLater("ring", 0.5f);
    bell.callLater("knock", 0.5f);
    run(0.4s);
    EXPECT_TRUE(bell.isCallPending("ring"));
    EXPECT_EQ(bell.rings, 0);

    bell.object().setActive(false);
    // At scale 0 the 0.1 s still left of the 0.5 s do not run down. The 0.2 s after the scale is
    // back bring the game time to 0.6 s, past the due time.
    Time::setScale(0);
    run(1s);
    EXPECT_EQ(bell.rings, 0);

    Time::setScale(1);
    bell.cancelCalls("knock");
    run(0.2s);
    EXPECT_EQ(bell.rings, 1);
    EXPECT_EQ(bell.knocks, 0);
    EXPECT_FALSE(bell.isCallPending("ring"));
}

TEST_F(DelayedCallTest, RepeatsUntilCancelled) {
    auto& bell = make<Bell>();
    bell.callRepeatedly("ring", 0.1f, 0.25f);
    bell.callLater("knock", 0);
    runFrames();
    EXPECT_EQ(bell.knocks, 1);

    // The fifth call would be due at 1.1 s, beyond the one frame and the 1 s run by then.
    run(1s);  // At 0.1, 0.35, 0.6 and 0.85 s.
    EXPECT_EQ(bell.rings, 4);
    EXPECT_TRUE(bell.isCallPending("ring"));

    bell.cancelAllCalls();
    run(1s);
    EXPECT_EQ(bell.rings, 4);
}

TEST_F(DelayedCallTest, AnUnknownOperationIsReportedAndADestroyedTargetIsSkipped) {
    auto& bell = make<Bell>();
    bell.callLater("rnig", 0.1f);
    // The name is misspelt on purpose, and the report is expected when the call falls due, not
    // from callLater.
    expectError("has no operation rnig");
    run(0.2s);

    // The calls belong to the component: neither its object nor a bell made there since, maybe in its memory, gets
    // them, and the others' calls go on.
    auto& kept = make<Bell>();
    SceneObject& holder = kept.object();
    auto& gone = holder.addComponent<Bell>();
    gone.callRepeatedly("ring", 0.1f, 0.1f);
    kept.callRepeatedly("ring", 0.1f, 0.1f);
    destroyNow(gone);
    auto& successor = holder.addComponent<Bell>();
    EXPECT_FALSE(successor.isCallPending("ring"));
    // Long enough for the calls at 0.1, 0.2, 0.3 and 0.4 s, but short of the one at 0.5 s.
    run(0.45s);
    EXPECT_EQ(successor.rings, 0);
    EXPECT_EQ(kept.rings, 4);
}

TEST_F(TagTest, SearchesFindActiveObjectsInHierarchyOrder) {
    SceneObject& first = SceneObject::create("first");
    SceneObject& child = SceneObject::create("child", first.transform());
    SceneObject& hidden = SceneObject::create("hidden");
    SceneObject& last = SceneObject::create("last");
    SceneObject::createTemplate("template").setTag("Player");
    // Tagged in another order than the hierarchy's, so that an answer in tagging order would fail.
    for (SceneObject* object : {&last, &child, &hidden, &first}) object->setTag("Player");
    hidden.setActive(false);

    EXPECT_EQ(findObjectWithTag("Player"), first);
    EXPECT_EQ(findObjectsWithTag("Player"), (List<Ref<SceneObject>>{first, child, last}));
    EXPECT_FALSE(findObjectWithTag("player"));
    EXPECT_TRUE(findObjectsWithTag("enemy").empty());
}

}  // namespace
