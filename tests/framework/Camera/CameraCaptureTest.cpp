/*
 * Tests photographing with an in-game camera from three sides: saving pictures and browsing them
 * in a gallery, solving a puzzle by taking a photo from the right spot, and telling objects that
 * they were photographed. Each fixture spawns its scene from text and runs one frame before the
 * test body begins. The gallery tests work on real files, and the folder's contents link taking a
 * photo to the slots that opening the gallery makes. In the other two, a Recorder in the scene
 * collects what the events send, so a test can check which fired and how often.
 */
#include <filesystem>
#include <fstream>

#include "engine/Assets/Image.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content/Content.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Storage/Files.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Camera/cameraCaptureSystem.h"
#include "framework/Camera/cameraPerspectiveSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Camera/remoteEventOnCameraCaptureSystem.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/Weapons/smartphoneDevice.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
namespace fs = std::filesystem;

/// A camera looking at a red cube, and the gallery with its slot template, enlarged view and buttons.
class CameraCaptureTest : public EngineTest {
protected:
    // The unlit cube stays pure red whatever the lighting and covers the middle of the picture,
    // while the corners show the blue background; a photo can thus be checked by two pixels.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Eye: {Camera: {background: Color, backgroundColor: "#00f"}}
  Cube: {position: [0, 0, 3], MeshRenderer: {mesh: cube, materials: [{shading: Unlit, color: "#f00"}]}}
  Gallery:
    Canvas:
    cameraCaptureSystem:
      captureResolution: [64, 48]
      captureSlotTemplate: Gallery/List/Slot
      expandedCaptureMenu: Gallery/Expanded
      expandedCaptureImage: Gallery/Expanded
      disableButtonsColor: "#808080"
    children:
      List:
        children:
          Slot: {Widget: {size: 40}, Button: , RawPicture: }
      Expanded: {Widget: {size: 200}, RawPicture: }
)");
    cameraCaptureSystem& captures = *findComponent<cameraCaptureSystem>();
    Ref<Camera> eye = findComponent<Camera>();

    CameraCaptureTest() { runFrames(1); }

    fs::path folder() const { return captures.currentSaveDataPath; }
    // Sorted because a directory is read in no fixed order. The iterator throws if the folder does
    // not exist, so a test that may not have saved anything has to check that first.
    List<std::string> files() const {
        List<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.add(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
    /// The name between "Photo_" and ".png".
    static std::string drawnPart(const std::string& file) { return file.substr(6, file.size() - 10); }
};

TEST_F(CameraCaptureTest, APhotoIsAPngOfTheCamerasPictureUnderARandomName) {
    EXPECT_EQ(folder(), (Files::dataFolder() / "Captures").generic_string() + "/");
    captures.takeCapture(eye);
    captures.takeCapture(eye);
    const List<std::string> names = files();
    ASSERT_EQ(names.count(), 2);
    EXPECT_NE(names[0], names[1]);
    for (const std::string& name : names) {
        EXPECT_TRUE(name.starts_with("Photo_") && name.ends_with(".png")) << name;
        EXPECT_GE(drawnPart(name).size(), 10u);
        EXPECT_LE(drawnPart(name).size(), 19u);
    }
    const Shared<Image> photo = Image::read(folder() / names[0]);
    EXPECT_EQ(photo->width(), 64);
    EXPECT_EQ(photo->height(), 48);
    EXPECT_GT(photo->pixel(32, 24).r, 0.9f);
    EXPECT_GT(photo->pixel(2, 2).b, 0.9f);
    EXPECT_EQ(eye->target, nullptr) << "the camera draws to the screen again";
}

TEST_F(CameraCaptureTest, APlayerCameraTakesItsPhotoThroughItsOwnCamera) {
    playerCamera& rig = *spawnFromText("{playerCamera: {}}")->getComponent<playerCamera>();
    rig.mainCamera = eye;
    rig.takeCapture();  // nothing to take it with yet
    EXPECT_TRUE(!fs::exists(folder()) || files().empty());

    rig.mainCameraCaptureSystem = findComponent<cameraCaptureSystem>();
    rig.takeCapture();
    ASSERT_EQ(files().count(), 1);
    EXPECT_GT(Image::read(folder() / files()[0])->pixel(32, 24).r, 0.9f);
}

TEST_F(CameraCaptureTest, ANameThatIsTakenGrowsUntilItIsFreeSoThatNoPhotoIsOverwritten) {
    for (int photo = 0; photo < 3; photo++) {
        // The same seed makes each round draw the same name first, so the second and third photo
        // find it taken. Each clash adds one character: a name of n is followed by n + 1 and n +
        // 2.
        Random::seed(7);
        captures.takeCapture(eye);
    }
    const List<std::string> names = files();
    ASSERT_EQ(names.count(), 3);
    std::vector<std::size_t> lengths;
    for (const std::string& name : names) lengths.push_back(drawnPart(name).size());
    std::ranges::sort(lengths);
    EXPECT_EQ(lengths[1], lengths[0] + 1);
    EXPECT_EQ(lengths[2], lengths[0] + 2);
}

TEST_F(CameraCaptureTest, TheGalleryShowsThePhotosAndReloadsOnlyWhenTheNamesChange) {
    captures.takeCapture(eye);
    captures.takeCapture(eye);
    { std::ofstream(folder() / "notes.txt") << "not a photo"; }
    captures.openCaptureGallery();
    ASSERT_EQ(captures.captureList.count(), 2);
    // Kept to tell a reload from a reuse: the reference turns false once the slot's object is
    // destroyed.
    const Ref<SceneObject> first = captures.captureList[0].slotObject;
    EXPECT_EQ(first->name(), "Capture Slot 1");
    EXPECT_TRUE(first->active());
    EXPECT_TRUE(captures.captureList[0].capture->texture);

    captures.openCaptureGallery();
    // Gives a pending destruction time to happen, so that a needless reload would show in the next
    // check.
    runFrames(1);
    EXPECT_TRUE(first) << "nothing changed in the folder";

    // One photo replaced by another: the same count, other names.
    fs::remove(folder() / captures.captureList[1].fileName);
    captures.takeCapture(eye);
    captures.openCaptureGallery();
    runFrames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(captures.captureList.count(), 2);
    for (const auto& slot : captures.captureList) EXPECT_TRUE(Files::exists(folder() / slot.fileName));
}

TEST_F(CameraCaptureTest, ADamagedPhotoIsLeftOutWithAnError) {
    captures.takeCapture(eye);
    { std::ofstream(folder() / "Photo_broken.png") << "no picture here"; }
    // Announced before the gallery opens, as that is when the damaged file is read.
    expectError("Photo_broken.png");
    captures.openCaptureGallery();
    ASSERT_EQ(captures.captureList.count(), 1);
}

TEST_F(CameraCaptureTest, TheEnlargedPhotoStepsRoundAndDeletingItMovesToTheNext) {
    for (int photo = 0; photo < 3; photo++) captures.takeCapture(eye);
    captures.openCaptureGallery();
    ASSERT_EQ(captures.captureList.count(), 3);
    const std::string middle = captures.captureList[1].fileName;
    const std::string last = captures.captureList[2].fileName;

    captures.getSaveButtonSelected(captures.captureList[2].button);
    EXPECT_EQ(captures.currentCaptureIndex, 2);
    EXPECT_TRUE(captures.canExpand);
    captures.expandCapture();
    EXPECT_TRUE(captures.expandedCaptureMenu->active());
    // Steps from 2, the last of three, round to 0; the next step lands on 1, the middle photo.
    captures.expandNextCapture();
    EXPECT_EQ(captures.currentCaptureIndex, 0);
    captures.expandNextCapture();

    captures.deleteExpandedCapture();
    EXPECT_FALSE(Files::exists(folder() / middle));
    ASSERT_EQ(captures.captureList.count(), 2);
    // With entry 1 gone, the former entry 2 moves up and becomes the current one.
    EXPECT_EQ(captures.captureList[captures.currentCaptureIndex].fileName, last);

    // Selecting nothing takes back the right to delete, so the call that follows leaves the list
    // alone.
    captures.getSaveButtonSelected(nullptr);
    EXPECT_FALSE(captures.canDelete);
    captures.deleteCapture();
    EXPECT_EQ(captures.captureList.count(), 2) << "nothing is deleted without a selection";
}

/// A perspective puzzle: a zone to stand in with a spot and an aim point, an object that must be in frame, and the
/// player with a phone.
class CameraPerspectiveTest : public EngineTest {
protected:
    // Player and phone look along z: the spot lies at z = -4 and the statue ten ahead of it at z =
    // 6. The zone reaches 10 each way from the origin, so the player starts inside it at z = -8.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Puzzle:
    position: [0, 0, 0]
    BoxCollider: {size: [20, 4, 20], trigger: true}
    AudioSource: {}
    cameraPerspectiveSystem:
      bipAudioSource: .
      objectToLookList: [Statue]
      maxDistance: 1
      maxAngle: 10
      layerForUsers: [Default]
      positionToStay: Puzzle/Spot
      positionToLook: Statue
      useProximitySound: true
      activateObjectOnCapture: true
      objectToActiveList: [Reward]
      useEventFunction: true
      eventFunction: {Log.note: solved}
    children: {Spot: {position: [0, 0, -4]}}
  Statue: {position: [0, 0, 6]}
  Reward: {active: false}
  Player:
    position: [0, 0, -8]
    SphereCollider: {radius: 0.3}
    Rigidbody: {kinematic: true}
    children: {Phone: {smartphoneDevice: , Camera: {depth: -1}}}
)");
    Recorder& log = *findComponent<Recorder>();
    cameraPerspectiveSystem& puzzle = *findComponent<cameraPerspectiveSystem>();
    Ref<SceneObject> player = findObject("Player");
    Ref<Camera> phone = findObject("Player/Phone")->getComponent<Camera>();

    CameraPerspectiveTest() { runFrames(1); }

    void snap() { puzzle.checkCurrentPlayerPosition(Ref(player->transform()), Ref(phone->transform()), phone); }
};

TEST_F(CameraPerspectiveTest, ThePhoneLinksInTheZoneAndTheBeepQuickensAndRisesNearTheSpot) {
    player->transform().setPosition({0, 0, 0});
    run(0.1s);
    ASSERT_TRUE(puzzle.playerInside);
    EXPECT_EQ(findObject("Player/Phone")->getComponent<smartphoneDevice>()->currentPerspectiveSystem, Ref(puzzle));
    // Both the starting place, z = -8, and the present one, z = 0, are 4 away from the spot at z =
    // -4.
    EXPECT_NEAR(puzzle.triggerDistance, 4, 1e-3f);

    player->transform().setPosition({0, 0, -3});
    run(1.2s);
    // Now 1 away from the spot, a quarter of the trigger distance of 4, which matches the rate of
    // 0.25.
    EXPECT_NEAR(puzzle.soundRate, 0.25f, 1e-3f);
    EXPECT_NEAR(puzzle.bipAudioSource->pitch, 2.5f, 1e-3f);
}

TEST_F(CameraPerspectiveTest, APhotoFromTheSpotWithTheStatueInFrameSolvesItOnce) {
    player->transform().setPosition({0, 0, -4});
    run(0.1s);
    // The player already stands on the spot, so the failure can only come from where the statue
    // is.
    findObject("Statue")->transform().setPosition({0, 30, 6});
    snap();
    EXPECT_FALSE(puzzle.captureTakenCorrectly) << "the statue is out of frame";

    findObject("Statue")->transform().setPosition({0, 0, 6});
    snap();
    // A second photo after the puzzle is solved must not raise the event again; the count below
    // stays at 1.
    snap();
    EXPECT_TRUE(puzzle.captureTakenCorrectly);
    EXPECT_TRUE(puzzle.objectToActiveList[0]->active());
    EXPECT_EQ(log.count("solved"), 1);
    EXPECT_FALSE(findObject("Player/Phone")->getComponent<smartphoneDevice>()->currentPerspectiveSystem);
}

TEST_F(CameraPerspectiveTest, AnObjectOnTheBorderOfThePictureIsNotInFrame) {
    player->transform().setPosition({0, 0, -4});
    run(0.1s);
    // Exactly on the left edge of the phone's picture.
    const Vec3 edge = phone->screenToWorld({0, 60, 10});
    findObject("Statue")->transform().setPosition(edge);
    // Widened from 10 so that the aim cannot be what fails; only the test for being in frame is
    // left.
    puzzle.maxAngle = 90;
    snap();
    EXPECT_FALSE(puzzle.captureTakenCorrectly);
}

/// A camera that looks at a character's body part and, beside it, a crate.
class RemoteEventOnCaptureTest : public EngineTest {
protected:
    // The eye looks along z from the origin. The target is straight ahead, while the crate's near
    // side is at x = 0.25 (0.5 less half its width), so a thin ray passes it by and reaches the
    // target.
    Ref<SceneObject> stage = spawnFromText(R"(
objects:
  Log: {Recorder: }
  Eye:
    remoteEventOnCameraCaptureSystem: {cameraTransform: ., layermaskToUse: [Default], sendObjectOnSurfaceDetected: true,
                                       objectToSendOnSurfaceDetected: Log}
  Crate:
    position: [0.5, 0, 3]
    BoxCollider: {size: [0.5, 0.5, 0.5]}
    eventObjectFoundOnCaptureSystem: {eventToCallOnCapture: {Log.note: crate}, useEventToSendObject: true,
                                      eventToSendObject: {Log.noteObject: }}
  Target:
    position: [0, 0, 5]
    BoxCollider: {size: [0.5, 0.5, 0.5]}
    eventObjectFoundOnCaptureSystem: {eventToCallOnCapture: {Log.note: target}}
)");
    Recorder& log = *findComponent<Recorder>();
    remoteEventOnCameraCaptureSystem& capture = *findComponent<remoteEventOnCameraCaptureSystem>();

    RemoteEventOnCaptureTest() { runFrames(1); }
};

TEST_F(RemoteEventOnCaptureTest, WhatIsInSightLearnsThatItWasPhotographedAndAWideSightReachesItsNeighbours) {
    capture.checkCapture();
    EXPECT_EQ(log.heard, (List<std::string>{"target"}));

    capture.useCapsuleRaycast = true;
    // A radius of 0.5 bridges the gap of 0.25 between the line of sight and the crate.
    capture.capsuleCastRadius = 0.5f;
    findObject("Target")->getComponent<eventObjectFoundOnCaptureSystem>()->callEventMultipleTimes = true;
    log.heard.clear();
    capture.checkCapture();
    EXPECT_EQ(log.count("crate"), 1);
    // Log is the object that the eye hands on, noted by its name; the target has no event to
    // receive it.
    EXPECT_EQ(log.count("Log"), 1) << "the crate also takes the object handed on";
}

}  // namespace
}  // namespace Velmora
