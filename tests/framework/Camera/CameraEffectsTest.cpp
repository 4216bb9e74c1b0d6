/*
 * Drives the switching of camera effects and the photo mode in small scenes spawned from text,
 * then reads back what the camera, the effect materials and the event recorder hold. Both fixtures
 * run one frame before a test acts. The effect tests switch by name or by step and let a frame
 * pass before they read the camera, or ask an effect directly for its result. The photo mode tests
 * toggle the mode, press inputs frame by frame and follow the eye as it leaves the rig and
 * returns. Time scale and physics step are checked wherever the mode slows or stops time.
 */
#include "engine/Assets/Image.h"
#include "engine/Content/Content.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Texture.h"
#include "framework/Camera/Effects/cameraEffectSystem.h"
#include "framework/Camera/Effects/extraCameraEffectSystem.h"
#include "framework/Camera/Effects/pixelCameraEffect.h"
#include "framework/Camera/Effects/solidCameraEffect.h"
#include "framework/Camera/photoModeSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Menu/menuPause.h"
#include "framework/Powers/timeBullet.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;

/// The main camera with three pixelation effects of 16, 32 and 64 blocks in its effect list, each of whose lists
/// notes its switching.
class CameraEffectsTest : public EngineTest {
protected:
    // The order of the three entries matters, as the tests expect index 0 for Coarse and 2 for
    // Finest. The saturation of 0.5 belongs to the camera's own effect, by which the tests
    // recognise it when it comes back.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Eye:
    tag: MainCamera
    Camera: {effect: {saturation: 0.5}}
    cameraEffectSystem:
      cameraEffectInfoList:
        - {Name: Coarse, mainCameraEffect: Effects/Coarse, eventToEnableEffect: {Log.note: on coarse},
           eventToDisableEffect: {Log.note: off coarse}}
        - {Name: Fine, mainCameraEffect: Effects/Fine, eventToEnableEffect: {Log.note: on fine},
           eventToDisableEffect: {Log.note: off fine}}
        - {Name: Finest, mainCameraEffect: Effects/Finest, eventToEnableEffect: {Log.note: on finest},
           eventToDisableEffect: {Log.note: off finest}}
  Effects:
    children:
      Coarse: {pixelCameraEffect: {BlockCount: 16}}
      Fine: {pixelCameraEffect: {BlockCount: 32}}
      Finest: {pixelCameraEffect: {BlockCount: 64}}
)");
    // These references must stay below the stage: members are initialised in the order of their
    // declaration, and the lookups need the spawned objects.
    Recorder& log = *findComponent<Recorder>();
    cameraEffectSystem& effects = *findComponent<cameraEffectSystem>();
    Camera& eye = *findComponent<Camera>();

    CameraEffectsTest() { runFrames(1); }
};

TEST_F(CameraEffectsTest, AnEffectShowsOnTheCameraWhileOnAndTheCamerasOwnComesBackAfterwards) {
    EXPECT_FALSE(effects.enabled()) << "off at the start unless told otherwise";
    effects.setCameraEffectByName("Fine");
    // The switch raises its event list, but the camera is read after a frame, by which time the
    // effect has to be on it.
    runFrames(1);
    EXPECT_EQ(eye.effect.blocks, 32);
    EXPECT_EQ(log.heard, (List<std::string>{"on fine"}));

    // No entry has this name. The call stands before the switch-off to show that an unknown name
    // does not keep the camera from getting its own effect back.
    effects.setCameraEffectByName("Nothing");
    effects.setCameraEffectActiveState(false);
    runFrames(1);
    EXPECT_EQ(eye.effect.blocks, 0);
    EXPECT_EQ(eye.effect.saturation, 0.5f);
}

TEST_F(CameraEffectsTest, NextWrapsRoundRaisingTheListsOfBothEffects) {
    effects.setCameraEffectByName("Finest");
    // Drops the "on finest" of the call above, so that the comparison below sees just the events
    // of the step.
    log.heard.clear();
    // From the last index, 2, the next one is 0. The list of the effect that ends is raised before
    // that of the one that begins. The step back then goes from 0 to 2.
    effects.setNextCameraEffect();
    EXPECT_EQ(effects.currentCameraEffectIndex, 0);
    EXPECT_EQ(log.heard, (List<std::string>{"off finest", "on coarse"}));
    effects.setPreviousCameraEffect();
    EXPECT_EQ(effects.currentCameraEffectIndex, 2);
}

TEST_F(CameraEffectsTest, SwitchingOffMakesTheMainEffectCurrentAndRaisesItsList) {
    // The main effect differs from the one switched on next, so the switch-off has to move the
    // index from 2 to 0.
    effects.setMainCameraEffectByName("Coarse");
    effects.setCameraEffectByName("Finest");
    log.heard.clear();
    effects.setCameraEffectActiveState(false);
    EXPECT_EQ(effects.currentCameraEffectIndex, 0);
    // The list raised is that of Coarse, which has just become current, and not that of Finest,
    // which was showing.
    EXPECT_EQ(log.heard, (List<std::string>{"off coarse"}));
    EXPECT_EQ(timesLogged("main camera effect active Coarse"), 1);

    // Switching on again by this call keeps the index where the switch-off left it.
    effects.setIfCurrentCameraEffectRemainActive(true);
    EXPECT_TRUE(effects.cameraEffectActive);
    EXPECT_EQ(effects.currentCameraEffectIndex, 0);
}

TEST_F(CameraEffectsTest, WithChangesDisabledOnlyTheSwitchOnAtTheStartIsMade) {
    // This flag alone refuses even the first switch-on; startWithCameraEffectActive has to be set
    // as well to let that one through.
    effects.cameraEffectChangeDisabled = true;
    effects.setCameraEffectActiveState(true);
    EXPECT_FALSE(effects.cameraEffectActive) << "without a start with effects no change is ever made";

    effects.startWithCameraEffectActive = true;
    EXPECT_TRUE(effects.canUseCameraEffect());
    effects.setCameraEffectActiveState(true);
    EXPECT_TRUE(effects.cameraEffectActive);
    // With the effect on, both the step and the switch-off are refused: the index stays 0 and the
    // effect stays active.
    effects.setNextCameraEffect();
    effects.setCameraEffectActiveState(false);
    EXPECT_TRUE(effects.cameraEffectActive);
    EXPECT_EQ(effects.currentCameraEffectIndex, 0);
}

TEST_F(CameraEffectsTest, PixelationCountsItsBlocksUpByTheAspect) {
    pixelCameraEffect& pixels = *findObject("Effects/Coarse")->getComponent<pixelCameraEffect>();
    pixels.BlockCount = 128;
    eye.viewport = {0, 0, 1, 1};
    options().width = 1600;
    options().height = 900;
    pixels.screenEffect(Ref(eye));
    // The viewport covers the whole screen, so the aspect is 1600 / 900 = 16 / 9. 128 blocks
    // across then need 128 / (16 / 9) = 72 up to stay square, and each is 1 / 72 of the height,
    // the same as 16 / 9 / 128.
    EXPECT_EQ(pixels.mainMaterial->getColor("BlockCount"), Color(128, 72, 0, 0));
    EXPECT_NEAR(pixels.mainMaterial->getColor("BlockSize").g, 16.0f / 9 / 128, 1e-6f);
}

TEST_F(CameraEffectsTest, EffectsShowUnderThePropertyNamesTheirShadersGive) {
    pixelCameraEffect& pixels = *findObject("Effects/Coarse")->getComponent<pixelCameraEffect>();
    // The material properties are renamed here, so the block count and colour reach the result
    // only if writing and reading both go by these fields.
    pixels.blockCountName = "Cells";
    pixels.colorName = "Shade";
    pixels.useEffectColor = true;
    pixels.effectColor = Color(1, 0.5f, 0);
    solidCameraEffect& mosaic = findObject("Effects")->addComponent<solidCameraEffect>([](solidCameraEffect& it) {
        it.mainTexture = makeShared<Texture>(makeShared<Image>(8, 8, Color::white));
        it.blockCountName = "Cells";
        it.colorName = "Base";
        it.tintColorName = "Glow";
        it.sprTexName = "Stitch";
        it.regularColor = Color(0.5f, 1, 1);
        it.useEffectColor = true;
        it.effectColor = Color(1, 1, 0.5f);
    });
    options().width = 1600;
    options().height = 800;

    const ScreenEffect pixelated = pixels.screenEffect(Ref(eye));
    EXPECT_EQ(pixelated.blocks, 16);
    EXPECT_EQ(pixelated.color, Color(1, 0.5f, 0));
    const ScreenEffect tiled = mosaic.screenEffect(Ref(eye));
    // 1600 pixels across, divided by the picture's 8, make 200 blocks.
    EXPECT_EQ(tiled.blocks, 200);
    // The regular and the effect colour multiply channel by channel: 0.5 * 1, 1 * 1 and 1 * 0.5.
    EXPECT_EQ(tiled.color, Color(0.5f, 1, 0.5f));
    EXPECT_EQ(tiled.blockPicture, mosaic.mainTexture);
}

TEST_F(CameraEffectsTest, AMosaicHasABlockForEachPixelOfItsPictureAndAnotherCameraCanShareIt) {
    solidCameraEffect& mosaic = findObject("Effects")->addComponent<solidCameraEffect>([](solidCameraEffect& it) {
        it.mainTexture = makeShared<Texture>(makeShared<Image>(8, 8, Color::white));
        it.regularColor = Color(1, 0.5f, 0.5f);
    });
    effects.cameraEffectInfoList.add({.Name = "Mosaic", .mainCameraEffect = Ref(mosaic)});
    options().width = 1600;
    options().height = 800;
    SceneObject& side = SceneObject::create("Side");
    Camera& sideCamera = side.addComponent<Camera>();
    // Differs from the 0.5 of the main camera, so the end of the test can tell whose effect came
    // back.
    sideCamera.effect.saturation = 0.3f;
    // The extra system ties a second camera to the effects of the first: it shows the same effect
    // while one is on and its own one afterwards.
    side.addComponent<extraCameraEffectSystem>([&](extraCameraEffectSystem& it) {
        it.maincameraEffectSystem = Ref(effects);
        it.mainCamera = Ref(sideCamera);
    });

    effects.setCameraEffectByName("Mosaic");
    runFrames(1);
    // One block for each 8 by 8 pixels of the screen: 1600 / 8 = 200 across and 800 / 8 = 100 up.
    EXPECT_EQ(mosaic.mainMaterial->getColor("BlockCount"), Color(200, 100, 0, 0));
    EXPECT_EQ(eye.effect.blocks, 200);
    EXPECT_EQ(eye.effect.color, Color(1, 0.5f, 0.5f));
    EXPECT_EQ(sideCamera.effect, eye.effect);

    effects.setCameraEffectActiveState(false);
    runFrames(1);
    EXPECT_EQ(sideCamera.effect.saturation, 0.3f) << "its own again";
    EXPECT_EQ(sideCamera.effect.blocks, 0);
}

/// The player's rig, whose pivot holds the main camera, and the photo mode's own yaw and pitch.
class PhotoModeTest : public EngineTest {
protected:
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Rig:
    position: [0, 1, 0]
    playerCamera: {pivotCameraTransform: Rig/Pivot}
    children: {Pivot: {children: {Eye: {position: [0, 0, -3], Camera: }}}}
  Menu: {menuPause: }
  Photo:
    photoModeSystem:
      mainTransform: .
      pivotTransform: Photo/Pitch
      mainCameraTransform: Rig/Pivot/Eye
      mainPlayerCamera: Rig
      pauseManager: Menu
      movementSpeed: 20
      clampTiltX: [30, 60]
      eventOnPhotoModeActive: {Log.note: photo on}
      eventOnPhotoModeDeactive: {Log.note: photo off}
    children: {Pitch: {}}
)");
    Recorder& log = *findComponent<Recorder>();
    photoModeSystem& photo = *findComponent<photoModeSystem>();
    Transform& eye = findObject("Rig/Pivot/Eye")->transform();

    PhotoModeTest() { runFrames(1); }
};

TEST_F(PhotoModeTest, TheCameraFliesFreeAndGlidesBackIntoTheRigWhereToggling) {
    photo.setPhotoModeActiveState(true);
    EXPECT_EQ(eye.parent(), findObject("Photo/Pitch")->transform());
    // Hanging the eye under the photo mode's pitch transform keeps its place in the world: the
    // rig's height of 1 and three metres back.
    EXPECT_TRUE(isNear(eye.position(), {0, 1, -3}));
    // At 20 metres a second and 60 frames a second a press moves the camera a third of a metre, so
    // three lift it from 1 to 2.
    for (int press = 0; press < 3; press++) {
        photo.inputMoveCameraUp();
        runFrames(1);
    }
    EXPECT_TRUE(isNear(eye.position(), {0, 2, -3}, 0.01f));

    // Switching off clears photoModeActive at once, while resetingCamera stays set until the eye
    // is back in the rig.
    photo.setPhotoModeActiveState(false);
    EXPECT_TRUE(photo.resetingCamera);
    photo.enableOrDisablePhotoMode();
    EXPECT_FALSE(photo.photoModeActive) << "toggling during the return does nothing";
    // The way back from {0, 2, -3} to the pivot at {0, 1, 0} is about 3.2 metres, or 0.16 seconds
    // at this speed, so half a second is ample.
    run(0.5s);
    EXPECT_FALSE(photo.resetingCamera);
    EXPECT_TRUE(isNear(eye.localPosition(), Vec3::zero));
    EXPECT_EQ(log.heard, (List<std::string>{"photo on", "photo off"}));
}

TEST_F(PhotoModeTest, WithoutASpeedTheCameraIsBackAtOnceAndPhotoModeCanStartAgain) {
    // Flown away, the glide would take for ever; only rolled where it stands, it would divide 0 metres by 0.
    for (const bool flown : {true, false}) {
        // The second pass starts at the parent's zero, where the return ends too, so that the
        // distance to cover is 0.
        eye.setLocalPosition(flown ? Vec3{0, 0, -3} : Vec3::zero);
        eye.setLocalRotation({});
        photo.setPhotoModeActiveState(true);
        if (flown) photo.inputMoveCameraUp();
        photo.inputRotateCameraToLeft();
        runFrames(1);
        // Zeroed after the frame above, which still needs the speed to carry the camera away.
        photo.movementSpeed = 0;
        photo.setPhotoModeActiveState(false);
        runFrames(3);
        EXPECT_FALSE(photo.resetingCamera) << flown;
        EXPECT_TRUE(isNear(eye.localPosition(), Vec3::zero)) << flown;
        EXPECT_TRUE(eye.localRotation() == Quat()) << flown;
        // A return that had not finished would block this start, since toggling is ignored until
        // then.
        photo.setPhotoModeActiveState(true);
        EXPECT_TRUE(photo.photoModeActive) << flown;
        photo.setPhotoModeActiveState(false);
        runFrames(3);
        photo.movementSpeed = 20;
    }
}

TEST_F(PhotoModeTest, TheTiltAndTheDistanceFromTheStartAreBounded) {
    photo.clampCameraDistance = true;
    photo.maxCameraRadius = 10;
    // About 16.7 metres in one frame, so a single press already overshoots the radius of 10.
    photo.movementSpeed = 1000;
    photo.setPhotoModeActiveState(true);
    // Looking up is negative: -100 is held at -30 by the first number of clampTiltX, and 100
    // further down at 60 by the second.
    photo.currentLookAngle.y = -100;
    photo.inputMoveCameraUp();
    runFrames(2);
    EXPECT_EQ(photo.currentLookAngle.y, -30) << "thirty degrees up at most";
    photo.currentLookAngle.y = 100;
    runFrames(1);
    EXPECT_EQ(photo.currentLookAngle.y, 60);
    // The radius is measured from where the eye stood when the mode began, and it is the photo
    // mode's main transform that is held back.
    EXPECT_NEAR((findObject("Photo")->transform().position() - Vec3{0, 1, -3}).length(), 10, 1e-3f);
}

TEST_F(PhotoModeTest, ASlowPhotoModeGoesThroughTheScenesBulletTimeAndEndsIt) {
    timeBullet& slowMotion = make<timeBullet>([](timeBullet& made) { made.timeBulletEnabled = true; });
    photo.mainTimeBullet = Ref(slowMotion);
    photo.setCustomTimeScale = true;
    photo.customTimeScale = 0.25f;
    photo.setPhotoModeActiveState(true);
    EXPECT_TRUE(slowMotion.timeBulletActivated);
    EXPECT_FLOAT_EQ(Time::scale(), 0.25f);
    // The physics step shrinks with the time scale: 0.02 * 0.25 = 0.005.
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.005f);
    run(0.5s);

    photo.setPhotoModeActiveState(false);
    // The slow motion ends with the call itself and does not wait for the camera to glide back.
    EXPECT_FALSE(slowMotion.timeBulletActivated);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::physicsStep(), 0.02f);
}

TEST_F(PhotoModeTest, TheCameraStillFliesWhenPhotoModeStopsTime) {
    photo.setCustomTimeScale = true;
    photo.customTimeScale = 0;
    photo.setPhotoModeActiveState(true);
    EXPECT_EQ(Time::scale(), 0);
    photo.inputMoveCameraUp();
    runFrames(2);
    // With the scale at 0 scaled frame time is 0 too, so the flight has to run on unscaled time.
    // One press lifts the eye from 1 to about 1.33.
    EXPECT_GT(eye.position().y, 1.2f);

    photo.setPhotoModeActiveState(false);
    EXPECT_EQ(Time::scale(), 1);
    run(0.5s);
    EXPECT_TRUE(isNear(eye.localPosition(), Vec3::zero));
}

}  // namespace
}  // namespace Velmora
