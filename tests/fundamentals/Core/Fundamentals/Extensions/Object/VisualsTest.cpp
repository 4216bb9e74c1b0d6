/*
 * Checks the components that turn object state into something seen or heard: texture offsets,
 * animator parameters, material colours, camera pictures and sounds. The tests spawn an object
 * from text, change fields or time, run frames and read the result from the engine component that
 * was driven. Animator tests share one small graph, which the fixture provides as a content file.
 * The time scale matters to two of them: the flip book has to ignore it, while sound has to follow
 * it.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorGraph.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderTexture.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/CameraTextureVisual.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/MaterialOffsetAnimator.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectColorVisual.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectMovementAnimator.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectOverallAudio.h"
#include "fundamentals/Core/Fundamentals/Extensions/Object/ObjectStateAnimator.h"
#include "tests/Support/EngineTest.h"

using namespace engine;
using namespace Fundamentals;

namespace {

// Declares the parameters that the animator tests read back by name. The layer has a single
// looping state, so no transition can disturb the values.
constexpr const char* graph = R"(
type: AnimatorGraph
floats: {DX: 0, DY: 0, DZ: 0, MovementDamp: 0.05, Speed: 0}
ints: {Gear: 0}
bools: [Lit]
clips: [{name: Still, loop: true}]
layers: [{states: [{name: Still}]}]
)";

class VisualsTest : public EngineTest {
protected:
    // The graph has to be in place before a test spawns an Animator that refers to graph.yaml.
    VisualsTest() { ContentFiles::provide("graph.yaml", graph); }
};

TEST_F(VisualsTest, AFlipBookStepsInRealTimeAndResumesWhereItStopped) {
    const Ref<SceneObject> made =
        spawnFromText("{MeshRenderer: {mesh: cube}, MaterialOffsetAnimator: {Frames: 4, Axis: X}}");
    MeshRenderer& renderer = *made->getComponent<MeshRenderer>();
    MaterialOffsetAnimator& flipBook = *made->getComponent<MaterialOffsetAnimator>();
    // With game time stopped, a step can come only from real time.
    Time::setScale(0);
    std::vector<float> offsets;
    for (int frame = 0; frame < 5; ++frame) {
        // The offset is noted before time passes, so the first entry is the untouched 0. Four
        // frames give steps of a quarter, and the fifth entry has wrapped from 0.75 back to 0.
        offsets.push_back(renderer.material()->offset.x);
        run(0.1s);
    }
    EXPECT_EQ(offsets, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 0}));
    EXPECT_EQ(renderer.material()->offset.y, 0);

    // The loop's last run left the offset at 0.25, and this one brings it to 0.5. Half a second
    // disabled would be five more steps, ending at 0.75, if the flip book kept counting or caught
    // up.
    run(0.1s);
    flipBook.setEnabled(false);
    run(0.5s);
    flipBook.setEnabled(true);
    EXPECT_EQ(renderer.material()->offset.x, 0.5f);
}

TEST_F(VisualsTest, MovementFeedsTheRootsOwnSpeedsAndIgnoresACarryingParent) {
    const Ref<SceneObject> platform = spawnFromText(R"(
children:
  Figure:
    rotation: 90
    Animator: {graph: graph.yaml}
    ObjectMovementAnimator: {RootTransform: .}
)");
    const Ref<SceneObject> figure = findObject("Figure");
    const Ref<Animator> animator = figure->getComponent<Animator>();
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The platform moves 0.05 in a frame of 1/60 s, which is 3 metres a second. The figure
        // itself does not move relative to its parent, so its parameters have to stay near zero.
        platform->transform().translate({0, 0, 0.05f}, Space::World);
        runFrames(1);
        // The largest value of the whole ride is kept, because a short spike at the start would be
        // gone by the last frame.
        fastest = std::max(fastest, std::abs(animator->getFloat("DX")) + std::abs(animator->getFloat("DZ")));
    }
    // Not even the first physics step sees the ride.
    EXPECT_LT(fastest, 1e-3f);
    EXPECT_NEAR(animator->getFloat("DX"), 0, 1e-3f);

    // A metre a second along its own forward axis, which points along the world's x.
    for (int frame = 0; frame < 60; ++frame) {
        figure->transform().translate({0, 0, 1 / 60.0f}, Space::Local);
        runFrames(1);
    }
    // The speed appears in DZ although the figure travels along the world's x, so speeds are
    // measured along the axes of the root.
    EXPECT_NEAR(animator->getFloat("DZ"), 1, 0.1f);
    EXPECT_NEAR(animator->getFloat("DX"), 0, 0.1f);
}

TEST_F(VisualsTest, AStatePushesItsValuesEveryFrameAndAnUnknownOneFallsBack) {
    const Ref<SceneObject> made = spawnFromText(R"(
Animator: {graph: graph.yaml}
ObjectStateAnimator:
  States:
    - {name: Fast, Floats: [{name: Speed, Value: 1, Lerp: 0.5}], Booleans: [{name: Lit, Value: true}], Integers: [{name: Gear, Value: 3}]}
  Default: {Integers: [{name: Gear, Value: -1}]}
)");
    ObjectStateAnimator& states = *made->getComponent<ObjectStateAnimator>();
    const Ref<Animator> animator = made->getComponent<Animator>();
    // No state has been set yet, so the Default entry supplies Gear.
    runFrames(1);
    EXPECT_EQ(animator->getInt("Gear"), -1);

    states.SetActiveState("Fast");
    std::vector<float> speeds;
    for (int frame = 0; frame < 3; ++frame) {
        runFrames(1);
        speeds.push_back(animator->getFloat("Speed"));
    }
    // A Lerp of 0.5 covers half of the remaining way to 1 in each frame: 0, 0.5, 0.75, 0.875.
    // These are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(speeds, (std::vector<float>{0.5f, 0.75f, 0.875f}));
    EXPECT_TRUE(animator->getBool("Lit"));
    EXPECT_EQ(animator->getInt("Gear"), 3);

    states.SetActiveState("Nowhere");
    runFrames(1);
    EXPECT_EQ(animator->getInt("Gear"), -1);
    // With the default switched off as well, an unknown state pushes nothing, and the 8 set from
    // outside survives the frame.
    states.UseDefaultState = false;
    animator->setInt("Gear", 8);
    runFrames(1);
    EXPECT_EQ(animator->getInt("Gear"), 8);
}

TEST_F(VisualsTest, ColoursGoToTheMaterialSlotOrToBothEndsOfALine) {
    const Ref<SceneObject> made = spawnFromText(R"(
MeshRenderer: {mesh: cube, materials: [{color: red}, {color: blue}]}
ObjectColorVisual: {MaterialSlot: 1, AlbedoColor: "#0f0", EmissionColor: "#fff", EmissionPower: 0}
)");
    runFrames(1);
    const Ref<MeshRenderer> renderer = made->getComponent<MeshRenderer>();
    EXPECT_EQ(renderer->materials[1]->color, Color(0, 1, 0));
    // White times a power of 0 gives zero in the alpha channel too, not an opaque black.
    EXPECT_EQ(renderer->materials[1]->getColor("_EmissionColor"), Color(0, 0, 0, 0));
    made->getComponent<ObjectColorVisual>()->EmissionPower = 0.5f;
    // Slot 4 does not exist on a renderer with two materials. The frame has to pass without a
    // write, so slot 1 keeps its old emission despite the new power.
    made->getComponent<ObjectColorVisual>()->MaterialSlot = 4;
    runFrames(1);
    EXPECT_EQ(renderer->materials[1]->getColor("_EmissionColor"), Color(0, 0, 0, 0));

    const Ref<SceneObject> line = spawnFromText("{LineRenderer: , ObjectColorVisual: {AlbedoColor: \"#f00\"}}");
    runFrames(1);
    EXPECT_EQ(line->getComponent<LineRenderer>()->startColor, Color(1, 0, 0));
    EXPECT_EQ(line->getComponent<LineRenderer>()->endColor, Color(1, 0, 0));
}

TEST_F(VisualsTest, ACameraPictureIsShownOnTheSurface) {
    spawnFromText(R"(
objects:
  Screen: {MeshRenderer: {mesh: cube}}
  Eye: {Camera: , CameraTextureVisual: {Renderer: Screen, Resolution: [64.7, 32.2]}}
)");
    runFrames(1);
    const Shared<RenderTexture> picture = findObject("Eye")->getComponent<Camera>()->target;
    ASSERT_TRUE(picture);
    // The fractions are cut off, not rounded: 64.7 gives 64 and 32.2 gives 32.
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(findObject("Screen")->getComponent<MeshRenderer>()->material()->texture, picture);
}

TEST_F(VisualsTest, SoundsFollowTheTimeScaleAndMissingVariantsAreSilent) {
    AudioSource& source = make<AudioSource>();
    // 4800 samples in one channel at 48000 a second last 0.1 s, so the clip has ended after the
    // 0.2 s run below.
    std::vector<std::int16_t> samples(4800, 1000);
    const Shared<AudioClip> clip = makeShared<AudioClip>(std::move(samples), 1, 48000);
    // The fields are set in the callback so that they are there when the component awakes and
    // PlayOnAwake is acted on.
    ObjectOverallAudio& audio = source.object().addComponent<ObjectOverallAudio>([&](ObjectOverallAudio& made) {
        made.PlayOnAwake = true;
        made.SoundVariants.add({.clips = {clip}});
        made.SoundVariants.add({});
    });
    EXPECT_TRUE(source.isPlaying());
    run(0.2s);
    EXPECT_FALSE(source.isPlaying());

    Time::setScale(0.5f);
    runFrames(1);
    // Variant 1 has no clips and variant 5 does not exist. Both calls have to return without
    // starting the source.
    audio.PlaySound(1);
    audio.PlaySound(5);
    EXPECT_FALSE(source.isPlaying());
    audio.PlaySound(0);
    EXPECT_TRUE(source.isPlaying());
    // At half time scale the clip plays at half pitch.
    EXPECT_EQ(source.pitch, 0.5f);
}

}  // namespace
