/*
 * Checks what the ground and the movement around the player do to sound and view: the footstep
 * chosen by the texture underfoot, and the bob and sway of the weapon in hand. The helicopter
 * tests need no player and therefore build on `ScreenTest`, spawning the aircraft from its
 * template.
 */
#include "engine/Audio/AudioSource.h"
#include "game/shooter/Player/FootstepSounds.h"
#include "tests/game/shooter/PlayerTest.h"

using namespace engine;
using namespace Brackwater;

TEST_F(PlayerTest, StepsSoundLikeTheGroundAndNotTwiceInQuickSuccession) {
    // The YAML anchor gives the collider and the visible terrain the same layers. Sand covers a
    // circle of 3 m around the terrain's origin, and grass the rest, so moving the terrain by 20 m
    // puts the player on grass.
    const std::string terrain =
        "TerrainCollider: {data: &data {layers: [{texture: game/player/grass.png}, "
        "{texture: game/player/sand.png, areas: [{at: [0, 0], radius: 3, blend: 1}]}]}}\nTerrain: {data: *data}\n";
    const std::pair<std::string, std::string> cases[] = {
        {"position: [0, -0.4, 0]\nBoxCollider:\nMeshRenderer: {mesh: cube, material: {texture: game/player/wood.png}}",
         "footstepWood"},
        {terrain + "position: [0, 0.1, 0]", "footstepSand"},
        {terrain + "position: [20, 0.1, 0]", "footstepGrass"},
    };
    for (const auto& [yaml, sound] : cases) {
        SceneObject& ground = spawn(yaml);
        // Two steps 0.1 s apart must give one sound. Each ground has a sound name of its own, so
        // the counts of earlier cases do not disturb.
        get<FootstepSounds>("Player").PlayFootstepSound();
        run(0.1s);
        get<FootstepSounds>("Player").PlayFootstepSound();
        run(0.1s);
        EXPECT_EQ(timesPlayed(sound), 1) << sound;
        destroyNow(ground);
    }
}

TEST_F(PlayerTest, AKindOfGroundWithoutSoundsEndsTheSearch) {
    FootstepSounds& steps = get<FootstepSounds>("Player");
    // A copy is changed, so the data that the scene loaded stays as it was for its other users.
    steps.footsetpData = makeShared<FootsetpData>(*steps.footsetpData);
    // An empty entry at the front matches before the real kinds are reached. The search has to
    // stop there in silence and not go on to a later kind.
    steps.footsetpData->textureTypes.insertAt(0, {});
    steps.PlayFootstepSound();
    EXPECT_EQ(timesPlayed("footstep"), 0);
}

// He walks and turns from the start, yet the model must stay exactly at rest until he aims. The
// bob is read on `ViewModel`, the sway on the rifle's `Model` below it.
TEST_F(PlayerTest, TheViewModelBobsAndSwaysOnlyWhileAiming) {
    InputController::VerticalMovement = 1;
    InputController::HorizontalRotation = 2;
    run(0.1s);
    EXPECT_EQ(object("ViewModel").transform().localPosition(), Vec3::zero);

    const Transform& model = object("AssaultRifle/Model").transform();
    Events::AimActivateRequested.Call();
    run(0.1s);
    EXPECT_GT(object("ViewModel").transform().localPosition().y, 0);
    EXPECT_LT(model.localPosition().x, -0.001f);

    // The same event ends the aim, and one frame later the sway must be gone entirely.
    Events::AimActivateRequested.Call();
    runFrames();
    EXPECT_EQ(model.localPosition(), Vec3::zero);
}

using HelicopterTest = ScreenTest;

// One corner is due every 3 s. Six checks over four corners take it past the full round: leg 4 is
// back at corner 0 and leg 5 at corner 1.
TEST_F(HelicopterTest, FliesRoundItsCheckpointsAndIsSilentInThePause) {
    spawnFromText("{from: game/level/helicopter.yaml, with: {legTime: 1}}");
    for (int leg = 0; leg <= 5; ++leg) {
        const Transform& corner = object("Corner " + toText(leg % 4)).transform();
        EXPECT_TRUE(isNear(object("Aircraft").transform().position(), corner.position(), 0.5f)) << leg;
        EXPECT_LT(angle(object("Aircraft").transform().rotation(), corner.rotation()), 2) << leg;
        run(3s);
    }
    Events::GamePaused.Call();
    EXPECT_FALSE(get<AudioSource>("Aircraft").isPlaying());
    Events::GameResumed.Call();
    EXPECT_TRUE(get<AudioSource>("Aircraft").isPlaying());
}

TEST_F(HelicopterTest, ComplainsOfASingleCheckpointAndStays) {
    // Announced before the spawn, which is what sets off the error. The edit leaves the aircraft a
    // single point, so it has no leg to fly.
    expectError("Helicopter: points count must be more than 1.");
    spawnFromText("{from: game/level/helicopter.yaml, edit: {Aircraft: {Helicopter: {points: [[Corner 1, 1]]}}}}");
    run(1s);
    EXPECT_EQ(object("Aircraft").transform().position(), Vec3::zero);
}
