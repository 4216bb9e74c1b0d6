/*
 * Plays clips written as text on a spawned door and reads back the poses and fields they leave.
 * Frames or a hand-made time step drive the player, while `Performer` notes clip events in a
 * string that shows their order.
 */
#include "engine/Animation/ClipPlayer.h"
#include "engine/Content/Content.h"
#include "tests/Support/EngineTest.h"
#include "tests/engine/Animation/Performer.h"

namespace engine {
namespace {

class ClipPlayerTest : public EngineTest {
protected:
    Ref<SceneObject> door = spawnFromText(R"(
Performer:
ClipPlayer:
  clips:
    - name: open
      tracks:
        - {node: Hinge, property: localEulerAngles, keys: [[0, 0, 0, 0], [1, 0, 270, 0]]}
        - {node: Hinge, component: SceneObject, property: active, ease: Step, keys: [[0, 1], [1, 0]]}
      events: [[0, Begin], [1, End]]
    - name: blink
      loop: true
      tracks:
        - {component: Performer, property: glow, ease: In, keys: [[0, 0], [1, 8]]}
        - {component: Performer, property: tint, keys: [[0, 1, 0, 0], [1, 0, 0, 1]]}
    - {name: stray, tracks: [{property: colour, keys: [[0, 1]]}]}
children: {Hinge: }
)");
    // These initialisers read `door`, so it has to be declared before them.
    Ref<ClipPlayer> player = door->getComponent<ClipPlayer>();
    Ref<Performer> performer = door->getComponent<Performer>();
    Ref<Transform> hinge = door->transform().find("Hinge");
};

TEST_F(ClipPlayerTest, EndsOnItsLastPoseAndRunsBackwards) {
    player->play("open");
    runFrames(30);
    player->play("open");
    runFrames(10);
    // The second `play` did not restart the clip: 40 frames at 60 a second give 2/3 of 270
    // degrees.
    EXPECT_NEAR(hinge->localEulerAngles().y, 180, 0.1f);
    runFrames(25);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(hinge->localEulerAngles().y, 270, 0.1f);
    EXPECT_FALSE(hinge->object().active());

    player->setSpeed("open", -1);
    player->setTime("open", player->length("open"));
    player->play("open");
    run(1.1s);
    EXPECT_FALSE(player->isPlaying("open"));
    EXPECT_EQ(hinge->localRotation(), Quat::identity);
    // Forwards gives Begin, End and backwards End, Begin: events on both ends fire each way.
    EXPECT_EQ(performer->heard, "[]][");
}

TEST_F(ClipPlayerTest, LoopsFieldsOfAnyComponentAndReportsATrackThatFitsNothing) {
    player->play("blink");
    player->advance(2.5f);
    // 2.5 wraps to 0.5 in the one-second loop, and easing in squares it: 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(performer->glow, 2);
    EXPECT_EQ(performer->tint, Color(0.5f, 0, 0.5f));

    EXPECT_FALSE(player->play("missing"));
    EXPECT_TRUE(player->isPlaying("blink"));
    expectError("no \"colour\"");
    player->play("stray");
    runFrames();
    // `blink` loops, so it only stops because `stray` took its place.
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace engine
