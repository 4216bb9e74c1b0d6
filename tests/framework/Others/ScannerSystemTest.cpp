/*
 * Drives the scanner visor, its HUD and the stored list of scanned records through scenes spawned
 * from text. A test calls the input methods on scannerSystem directly, then runs frames so that
 * the system can find a target, move the camera's field of view and fill the slider. When a scan
 * completes, the target's scanElementInfo fires its events, which leave notes in a Recorder and
 * store the record in dataBase.txt. Timing matters: some state changes inside the input call
 * itself, while the rest needs simulated time first. The last fixture works on the record file and
 * on the simple layer-switching scanner without the visor scene.
 */
#include <fmt/format.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Time.h"
#include "engine/Rendering/Camera.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Health/health.h"
#include "framework/Input/inputManager.h"
#include "framework/Others/ScannerSystem/scanElementInfo.h"
#include "framework/Others/ScannerSystem/scannerSystem.h"
#include "framework/Others/ScannerSystem/simpleScannerSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Vehicles/vehicleDamageReceiver.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"
#include "tests/framework/Camera/StandingHero.h"
#include "tests/framework/Recorder.h"

namespace Velmora {
namespace {

using namespace engine;
using testing::Recorder;
using record = scanElementInfo::elementInfo;

// A player in third person with the authored scanner HUD, facing a raider 6 m ahead along z whose head is a one-shot
// spot and whose chest takes double damage; a crate without a scan record stands off to the side.
constexpr const char* scannerScene = R"(
objects:
  Notes: {Recorder: }
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  Hero:
    layer: 8
    Rigidbody: {mass: 70, useGravity: false, freezeRotation: true}
    CapsuleCollider: {height: 1.8, radius: 0.4}
    Animator: {graph: standing.yaml}
    playerInputManager: {playerControllerManager: .}
    playerController: {playerInput: ., playerCameraManager: Rig, playerCameraGameObject: Rig, rayDistance: 1.1,
                       layer: all}
    playerStatesManager: {playerManager: ., scannerManager: Scanner}
  Rig:
    from: framework/camera/player-camera-rig.yaml
    with: {character: Hero}
    playerCamera: {scannerManager: Scanner}
    edit:
      Pivot/Lens/Eye:
        children:
          Scanner Camera: {Camera: {depth: 0.5, fieldOfView: 60, background: KeepPicture}}
  Scanner:
    from: framework/hud/scannerHud.yaml
    with: {character: Hero, rig: Rig, eye: Rig/Pivot/Lens/Eye, scannerCamera: Rig/Pivot/Lens/Eye/Scanner Camera}
    scannerSystem:
      scannerSystemEnabled: true
      eventOnScannerEnabled: {Notes.note: visor on}
      eventOnScannerDisabled: {Notes.note: visor off}
  Raider:
    position: [0, 0, 6]
    BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]}
    health:
      characterName: Raider
      healthAmount: 80
      advancedSettings:
        useWeakSpots: true
        weakSpots:
          - {name: Head, spotTransform: Raider/Head, killedWithOneShoot: true}
          - {name: Chest, spotTransform: Raider/Chest, damageMultiplier: 2}
    scanElementInfo:
      dataObject: {name: Raider, info: A scavenger of the salt flats.}
      dataGameObject: .
      useEventFunction: true
      eventFunction: [{Notes.note: scanned}, Raider.saveElement]
    children:
      Head: {position: [0, 1.7, 0]}
      Chest: {position: [0, 1.2, 0]}
  Crate: {position: [30, 0.5, 0], BoxCollider: {size: [1, 1, 1]}}
)";

// The helpers look their objects up afresh on each call, so they keep no reference across a
// destroy or a restart. They dereference the result unchecked, so the object must be present when
// they are called.
class ScannerSystemTest : public EngineTest {
protected:
    ScannerSystemTest() {
        loadProject();  // The layers that the templates name.
        // The Hero's Animator names this graph, so it has to be provided before the scene is
        // spawned.
        ContentFiles::provide("standing.yaml", testing::standingGraph);
        spawnFromText(scannerScene);
        runFrames(2);
    }

    static scannerSystem& scanner() { return *findComponent<scannerSystem>(); }
    static playerCamera& rig() { return *findComponent<playerCamera>(); }
    static scanElementInfo& raider() { return *findObject("Raider")->getComponent<scanElementInfo>(); }
    // The slider on the HUD holds the scan's progress, from 0 for none to 1 for complete.
    static Slider& bar() { return *scanner().slider; }
    static std::string text(const Ref<Label>& label) { return label->text; }
    /// Whether that part of the scanner HUD is switched on.
    static bool shown(const std::string& part) { return findObject("Scanner/" + part, Inactive::Include)->active(); }
    // Takes the notes and leaves an empty list behind, so each check sees just what was noted
    // since the previous call. A bare call discards what came before.
    static List<std::string> heard() { return std::exchange(findComponent<Recorder>()->heard, {}); }

    /// A press and release of the scanner input.
    static void pressScanner() {
        // No time passes between the two calls, so the press adds nothing to the slider. The mode
        // flag changes within the calls, and several tests read it without running a frame.
        scanner().inputHoldScanner();
        scanner().inputReleaseScanner();
    }
    /// Turns the rig about y so that the view looks that many degrees to the right of the raider.
    static void lookAside(float degrees) {
        // The rotation is set, not added, so a second call replaces the first: 90 looks along +x,
        // 180 along -z. Clearing lookAngle keeps an earlier look input from adding to it.
        Transform& yaw = findObject("Rig")->transform();
        yaw.setRotation(Quat::euler({0, degrees, 0}));
        rig().lookAngle = {};
    }
    /// The visor on and its view settled on the raider.
    void visorOnTheRaider() {
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        pressScanner();
        run(1.5s);
        ASSERT_TRUE(scanner().scannerModeIsActivated);
        ASSERT_TRUE(scanner().lookingObject);
    }
    // The markers are kept for reuse, so the list can be longer than what is on show. Entries not
    // marked as used may hold the text of an earlier target and are passed over.
    static List<std::string> markerTexts() {
        List<std::string> texts;
        for (const healthElementInfo& marker : scanner().healtWeakSpotList)
            if (marker.used) texts.add(marker.healthSpot->text);
        return texts;
    }
};

// Follows one scan from the press to the file: visor on, target found, slider filled while the
// input is held, events fired, record stored and read again.
TEST_F(ScannerSystemTest, AScanInFirstPersonFillsTheBarShowsTheNameAndWeakSpotsAndStoresARecordThatLasts) {
    EXPECT_FALSE(rig().isFirstPersonActive());
    EXPECT_FALSE(shown("Visor"));
    pressScanner();
    runFrames(1);
    EXPECT_TRUE(scanner().scannerModeIsActivated);
    EXPECT_TRUE(rig().isFirstPersonActive());
    EXPECT_TRUE(shown("Visor"));
    EXPECT_EQ(heard(), List<std::string>{"visor on"});
    EXPECT_EQ(text(scanner().scanStatus), "SCAN VISOR ACTIVE");
    run(1.5s);
    EXPECT_EQ(scanner().scannerMainCamera->fieldOfView, 45);  // 60 to 45 at 60 degrees a second
    EXPECT_TRUE(scanner().objectToScanLocated);
    EXPECT_TRUE(shown("Visor/Icon"));
    EXPECT_EQ(markerTexts(), (List<std::string>{"Death", "x2"}));
    EXPECT_EQ(text(scanner().objectScannedHealthNameText), "Raider");
    EXPECT_EQ(text(scanner().objectScannedHealthAmountText), "80");

    // Half a unit a second: half full after one second held, full after two.
    scanner().inputHoldScanner();
    run(1s);
    // At half a unit a second the tolerance of 0.03 allows for 0.06 s, a few frames either way.
    EXPECT_NEAR(bar().value(), 0.5f, 0.03f);
    EXPECT_EQ(text(scanner().scanStatus), "SCANNING...");
    // The name stays blank and the record unread until the slider is full; a partial scan gives
    // nothing away.
    EXPECT_EQ(text(scanner().objectName), "");
    EXPECT_FALSE(raider().isScanned());
    // Held for 2.1 s in all against the 2 s needed, so the slider also has to stop at 1 rather
    // than run past it.
    run(1.1s);
    EXPECT_EQ(bar().value(), 1);
    EXPECT_EQ(text(scanner().scanStatus), "SCAN COMPLETED");
    EXPECT_EQ(text(scanner().objectName), "Raider");
    EXPECT_EQ(text(scanner().objectInfo), "A scavenger of the salt flats.");
    EXPECT_TRUE(raider().isScanned());
    // The input was held beyond completion, yet there is a single note: the events fire once for a
    // scan. The visor's own note was taken by the earlier call.
    EXPECT_EQ(heard(), List<std::string>{"scanned"});

    // The completed scan stored the record, and after a restart a fresh scannable reads it back from the file.
    EXPECT_TRUE(raider().objectScanned);
    EXPECT_TRUE(Files::exists(Files::dataFolder() / "dataBase.txt"));
    // The new component is spawned with no data of its own, so whatever it lists must come from
    // the file.
    restart();
    scanElementInfo& later = *spawnFromText("scanElementInfo: ")->getComponent<scanElementInfo>();
    const List<record> stored = later.getList();
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored[0].name, "Raider");
    EXPECT_EQ(stored[0].info, "A scavenger of the salt flats.");
    EXPECT_TRUE(stored[0].read);
    // Numbers start at 1; a record that is not stored has 0.
    EXPECT_EQ(stored[0].id, 1);
}

// The same input has two outcomes. With a scannable object in view its release resets the scan and
// keeps the visor on; with nothing in view it switches the visor off.
TEST_F(ScannerSystemTest, ThePressOnAScannableObjectClearsTheScanAndTheVisorSwitchesOffOnceTheViewIsEmpty) {
    visorOnTheRaider();
    scanner().inputHoldScanner();
    run(1s);
    ASSERT_GT(bar().value(), 0.4f);

    // The release on the raider keeps the visor on and starts the scan over; the next step finds the raider again.
    scanner().inputReleaseScanner();
    EXPECT_TRUE(scanner().scannerModeIsActivated);
    EXPECT_EQ(bar().value(), 0);
    // The release drops the target at once, and it takes a step of the system to find it again,
    // hence the short run before the next check.
    EXPECT_FALSE(scanner().objectToScanLocated);
    run(0.1s);
    EXPECT_TRUE(scanner().objectToScanLocated);

    // Looking at the sky, the ray hits nothing at all: the visor switches off again and the view returns.
    rig().lookAngle = {};
    // The pivot tilts the view up by 60 degrees and the rig turns it away from the raider, so
    // neither the raider nor the ground is in the ray's way.
    findObject("Rig/Pivot")->transform().setLocalRotation(Quat::euler({-60, 0, 0}));
    lookAside(180);
    run(0.5s);
    EXPECT_FALSE(scanner().lookingObject);
    // Drops the notes gathered so far, such as the visor coming on, so that the next check holds
    // the switch-off alone.
    heard();
    pressScanner();
    EXPECT_FALSE(scanner().scannerModeIsActivated);
    EXPECT_EQ(heard(), List<std::string>{"visor off"});
    EXPECT_FALSE(rig().isFirstPersonActive());
    // The mode and the first person view end with the call, but the field of view needs time: 45
    // back to 60 at 60 degrees a second takes 0.25 s. The camera is disabled by the end of the
    // run.
    run(1s);
    EXPECT_EQ(scanner().scannerMainCamera->fieldOfView, 60);
    EXPECT_FALSE(scanner().scannerMainCamera->enabled());
    EXPECT_FALSE(shown("Visor"));
}

// What counts is the scan record, not the hit: a collider that carries none ends the look just as
// empty air does, and the HUD goes back to its placeholder text.
TEST_F(ScannerSystemTest, AColliderWithoutARecordEndsTheLookAndTheObjectOffScreenIsLost) {
    visorOnTheRaider();
    // The crate 30 m to the right: the ray rests on it, and the raider behind the camera's side is off screen.
    lookAside(90);
    run(0.2s);
    EXPECT_FALSE(scanner().lookingObject);
    EXPECT_FALSE(scanner().objectToScanLocated);
    EXPECT_FALSE(scanner().scannedObject);
    EXPECT_FALSE(shown("Visor/Icon"));
    EXPECT_FALSE(shown("Visor/Weak Spots"));
    EXPECT_EQ(text(scanner().objectInfo), "...");
}

TEST_F(ScannerSystemTest, AnObjectAlreadyScannedShowsAtOnceAndWithAutoScanningNoInputIsNeeded) {
    // Set before the visor comes on, so that the record already counts as read when the view first
    // meets it. That fills the slider without any time spent scanning.
    raider().dataObject.read = true;
    scanner().useAutoScanner = true;
    visorOnTheRaider();
    EXPECT_EQ(bar().value(), 1);
    EXPECT_EQ(text(scanner().objectName), "Raider");
    EXPECT_EQ(text(scanner().scanStatus), "SCAN COMPLETED");
    EXPECT_TRUE(heard().contains("visor on"));
    EXPECT_FALSE(raider().objectScanned);  // no scan completed here, so nothing was stored
}

// The measured distance includes the depth as well as the offset on screen, so a limit smaller
// than the depth can't be met even by an object in the very centre.
TEST_F(ScannerSystemTest, TheCentreLimitCountsTheDepthAndADeactivatedObjectEndsTheScan) {
    scanner().useMaxDistanceToCameraCenter = true;
    scanner().maxDistanceToCameraCenter = 3;  // pixels; the raider stands some 6 m deep
    pressScanner();
    run(1.5s);
    // The limit does not touch the ray: the raider is still looked at, but its icon stays hidden.
    EXPECT_TRUE(scanner().lookingObject);
    EXPECT_FALSE(shown("Visor/Icon"));
    EXPECT_GT(scanner().currentDistanceToTarget, 3);

    // With both parts counted the distance is about the root of 240 * 240 + 6 * 6, some 240.1,
    // well within 400. The depth hardly matters at this scale.
    scanner().maxDistanceToCameraCenter = 400;  // some 240 pixels below the centre, and 6 deep
    run(0.1s);
    EXPECT_TRUE(shown("Visor/Icon"));
    scanner().inputHoldScanner();
    run(0.5s);
    ASSERT_GT(bar().value(), 0.2f);

    // The input is still held here. Losing the target has to drop the hold too, or the slider
    // could go on filling for the next object found.
    findObject("Raider")->setActive(false);
    run(0.1s);
    EXPECT_FALSE(scanner().holdScannerInputActive);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_FALSE(scanner().scannedObject);
}

// Destruction is a harder case than deactivation, as the scanner still refers to the object and
// its weak spots. The HUD must be cleared without reading them, while the visor itself stays on.
TEST_F(ScannerSystemTest, ALocatedObjectThatIsDestroyedLeavesNothingOfItsScanOnTheHud) {
    visorOnTheRaider();
    scanner().inputHoldScanner();
    run(0.5s);
    ASSERT_GT(bar().value(), 0.2f);
    ASSERT_TRUE(shown("Visor/Weak Spots"));

    destroy(findObject("Raider"));
    run(0.1s);
    EXPECT_FALSE(scanner().objectToScanLocated);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(text(scanner().scanStatus), "SCAN VISOR ACTIVE");
    EXPECT_EQ(text(scanner().objectInfo), "...");
    EXPECT_FALSE(shown("Visor/Icon"));
    EXPECT_FALSE(shown("Visor/Weak Spots")) << "the markers of what is gone";
    EXPECT_TRUE(scanner().scannerModeIsActivated);
}

TEST_F(ScannerSystemTest, OnACanvasDrawnByACameraTheIconMovesInCanvasUnitsAndTheCentreLimitStaysInPixels) {
    // The canvas size and its half are set by hand and must agree: 640 and 360 are half of 1280
    // and 720. They are in place before the visor opens, so the icon is placed with them from the
    // start.
    scanner().usingScreenSpaceCamera = true;
    scanner().mainCanvasSizeDelta = {1280, 720};
    scanner().halfMainCanvasSizeDelta = {640, 360};
    scanner().useMaxDistanceToCameraCenter = true;
    scanner().maxDistanceToCameraCenter = 400;
    visorOnTheRaider();
    EXPECT_TRUE(shown("Visor/Icon"));
    // The raider's feet, below the middle of the view: the icon has glided there from the centre.
    const Vec2 icon = scanner().iconRectTransform->offset();
    // Compares the icon with the position it is heading for, within one canvas unit. Offsets count
    // from the centre, so a negative y lies below it.
    EXPECT_TRUE(isNear({icon.x, icon.y, 0}, {scanner().iconPosition2d.x, scanner().iconPosition2d.y, 0}, 1));
    EXPECT_LT(icon.y, -100);
    EXPECT_NEAR(icon.x, 0, 1);
    // This distance is not scaled to the canvas: it is compared with the limit of 400 in pixels.
    EXPECT_GT(scanner().currentDistanceToTarget, 100);
    EXPECT_LT(scanner().currentDistanceToTarget, 400);
}

// Covers the scanner's own zoom first, then its link to the player camera, and last an unlimited
// scan distance.
TEST_F(ScannerSystemTest, ZoomAddsItsDistanceEachTimeAndThePlayerCamerasZoomDrivesIt) {
    scanner().scanDistanceAffectedByZoom = true;
    scanner().scanDistanceExtraWithZoom = 10;
    visorOnTheRaider();
    EXPECT_EQ(scanner().distanceToScan, 30);
    scanner().enableOrDisableScannerZoom(true);
    // A repeated switch-on is not ignored: 30 + 10 + 10 gives 50. A single switch-off then goes
    // all the way back to 30, not to 40.
    scanner().enableOrDisableScannerZoom(true);
    EXPECT_EQ(scanner().distanceToScan, 50);
    // From 45 to 25 is 20 degrees, a third of a second at 60 degrees a second, so one second is
    // ample.
    run(1s);
    EXPECT_EQ(scanner().scannerMainCamera->fieldOfView, 25);
    scanner().enableOrDisableScannerZoom(false);
    EXPECT_EQ(scanner().distanceToScan, 30);
    run(1s);
    EXPECT_EQ(scanner().scannerMainCamera->fieldOfView, 45);

    // The player camera's zoom switches the scanner's with it; while it is on, the scanner follows the main view.
    rig().setZoom(true);
    EXPECT_TRUE(scanner().zoomActive);
    EXPECT_EQ(scanner().targetScannerCameraFov, 25);
    rig().setUsingZoomOnValue(true);
    // While the player camera reports its zoom as in use, the scanner can't leave zoom by its own
    // call; it takes the main camera's current field of view as its target. Only disableZoom below
    // releases it.
    scanner().enableOrDisableScannerZoom(false);
    EXPECT_TRUE(scanner().zoomActive);
    EXPECT_EQ(scanner().targetScannerCameraFov, rig().getMainCameraCurrentFov());
    rig().disableZoom();
    EXPECT_FALSE(scanner().zoomActive);
    EXPECT_EQ(scanner().targetScannerCameraFov, 45);

    // This adds a second scanner to the scene, which is why the last one found is read. The
    // infinite flag wins over the scanDistance of 5.
    spawnFromText("{scannerSystem: {infiniteScanDistance: true, scanDistance: 5}}");
    runFrames(1);
    EXPECT_EQ(findComponents<scannerSystem>().back()->distanceToScan, std::numeric_limits<float>::infinity());
}

// A release with the raider in view would leave the visor on, so the states manager has to switch
// it off by another path. That path must also end a held input, and must leave nothing behind that
// blocks the next press.
TEST_F(ScannerSystemTest, TheStatesManagerSwitchesTheVisorOffAndItCanBeSwitchedOnAgain) {
    visorOnTheRaider();
    rig().changeCameraToThirdOrFirstView();  // the view input, refused while the visor is on
    EXPECT_TRUE(rig().isFirstPersonActive());
    scanner().inputHoldScanner();
    findComponent<playerStatesManager>()->checkPlayerStates();
    EXPECT_FALSE(scanner().scannerModeIsActivated);
    EXPECT_FALSE(scanner().holdScannerInputActive);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_TRUE(heard().contains("visor off"));

    // The raider is still in view, but the visor that was switched off from outside switches on again.
    pressScanner();
    EXPECT_TRUE(scanner().scannerModeIsActivated);
}

// Each obstacle is lifted before the next one is set, so that each refusal has a single cause:
// aiming, a device in use, a locked camera, then the system disabled.
TEST_F(ScannerSystemTest, TheVisorIsRefusedWhileAimingUsingADeviceOrInALockedCamera) {
    playerController& hero = *findComponent<playerController>();
    hero.aimingInThirdPerson = true;
    pressScanner();
    EXPECT_FALSE(scanner().scannerModeIsActivated);
    hero.aimingInThirdPerson = false;
    hero.usingDevice = true;
    // The hold is refused at the press itself, so no release is needed to undo it.
    scanner().inputHoldScanner();
    EXPECT_FALSE(scanner().holdScannerInputActive);
    hero.usingDevice = false;
    rig().cameraType = playerCamera::typeOfCamera::locked;
    pressScanner();
    EXPECT_FALSE(scanner().scannerModeIsActivated);
    rig().cameraType = playerCamera::typeOfCamera::free;
    scanner().setScannerSystemEnabledState(false);
    pressScanner();
    EXPECT_FALSE(scanner().scannerModeIsActivated);
    // The notes were never taken during the test, so an empty list shows that none of the attempts
    // fired an event.
    EXPECT_TRUE(heard().empty());
}

// The scan record sits on the Hull, whose damage receiver points to the Truck. Name, health and
// markers are therefore reached through the vehicle, not through a health component on the object
// that was hit.
TEST_F(ScannerSystemTest, AVehicleShowsItsDamageReceiversWithItsNameAndHealth) {
    spawnFromText(R"(
objects:
  Truck:
    position: [0, 0, 20]
    vehicleHUDManager:
      vehicleName: Hauler
      healthAmount: 350
      advancedSettings:
        damageReceiverList:
          - {spotTransform: Truck/Tank, damageMultiplier: 1.5}
          - {spotTransform: Truck/Wheel, killedWithOneShoot: true}
          - {spotTransform: Truck/Door, damageMultiplier: 3}
    children:
      Tank: {position: [0, 1, 0]}
      Wheel: {position: [1, 0.4, 0]}
      Door: {position: [-1, 1, 0]}
      Hull:
        BoxCollider: {size: [2, 2, 2], center: [0, 1, 0]}
        vehicleDamageReceiver: {vehicle: Truck, hudManager: Truck}
        scanElementInfo: {dataObject: {name: Hauler}, dataGameObject: .}
)");
    // The raider stands at 6 m on the line to the truck at 20 m, so it has to go for the ray to
    // reach the hull.
    findObject("Raider")->setActive(false);
    visorOnTheRaider();
    // A spot killed with one shot reads Death; the others read x and their multiplier, so 1.5
    // becomes x1.5 and 3 becomes x3. The order is that of the list.
    EXPECT_EQ(markerTexts(), (List<std::string>{"x1.5", "Death", "x3"}));
    EXPECT_EQ(text(scanner().objectScannedHealthNameText), "Hauler");
    EXPECT_EQ(text(scanner().objectScannedHealthAmountText), "350");
    for (const healthElementInfo& marker : scanner().healtWeakSpotList)
        EXPECT_TRUE(marker.healthElementGameObject->active());

    // Back to the raider: two of the three markers are used again, the third is hidden.
    findObject("Truck")->setActive(false);
    // The raider was deactivated above, so the search has to include inactive objects.
    findObject("Raider", Inactive::Include)->setActive(true);
    run(0.5s);
    EXPECT_EQ(markerTexts(), (List<std::string>{"Death", "x2"}));
    // A target with fewer spots leaves the list at its longest length so far: two markers take new
    // texts, and the third is hidden, not removed.
    EXPECT_EQ(scanner().healtWeakSpotList.count(), 3);
    EXPECT_FALSE(scanner().healtWeakSpotList[2].healthElementGameObject->active());
}

/// The framework's player template, whose visor a scene switches on, before a raider whose record is stored when a scan
/// completes.
class AuthoredScannerTest : public EngineTest {
protected:
    AuthoredScannerTest() {
        loadProject();  // The layers that the templates name.
        spawnFromText(R"(
objects:
  Input: framework/input/input-bindings.yaml
  Player:
    from: framework/characters/player.yaml
    edit:
      Scanner: {scannerSystem: {scannerSystemEnabled: true}}
  Ground: {position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  Raider:
    position: [0, 0, 5]
    BoxCollider: {size: [0.8, 1.8, 0.5], center: [0, 0.9, 0]}
    health:
      characterName: Raider
      advancedSettings: {useWeakSpots: true, weakSpots: [{name: Head, spotTransform: Raider/Head, damageMultiplier: 3}]}
    scanElementInfo:
      dataObject: {name: Raider, info: Armed.}
      dataGameObject: .
      useEventFunction: true
      eventFunction: Raider.saveElement
    children:
      Head: {position: [0, 1.6, 0]}
)");
        runFrames(2);
    }
};

TEST_F(AuthoredScannerTest, ThePlayersVisorScansInFirstPersonThroughItsOwnNarrowerCamera) {
    scannerSystem& scanner = *findComponent<scannerSystem>();
    // The reference is taken once, while the camera is still disabled; the same camera is then
    // watched as the visor comes on.
    const Ref<Camera> visorView = findObject("Player/Camera Rig/Pivot/Lens/Eye/Scanner Camera")->getComponent<Camera>();
    EXPECT_FALSE(visorView->enabled());
    // A hold and a release without a frame between them make a plain press, which opens the visor
    // without starting a scan.
    scanner.inputHoldScanner();
    scanner.inputReleaseScanner();
    run(1.5s);
    EXPECT_TRUE(findComponent<playerCamera>()->isFirstPersonActive());
    EXPECT_TRUE(visorView->enabled());
    EXPECT_EQ(visorView->fieldOfView, 45);
    ASSERT_TRUE(scanner.objectToScanLocated);
    scanner.inputHoldScanner();
    // The input stays held until the end, long enough for the slider to fill; name, info and the
    // stored record appear only with completion.
    run(2.2s);
    EXPECT_EQ(scanner.objectName->text, "Raider");
    EXPECT_EQ(scanner.objectInfo->text, "Armed.");
    EXPECT_EQ(scanner.healtWeakSpotList[0].healthSpot->text, "x3");
    EXPECT_TRUE(scanner.healtWeakSpotList[0].healthElementGameObject->isActiveInHierarchy());
    // The raider's event calls saveElement, so a count of 1 shows that the completed scan stored
    // its record exactly once.
    EXPECT_EQ(findComponent<scanElementInfo>()->getList().count(), 1);
}

// The database on its own.

class ScanDataBaseTest : public EngineTest {
protected:
    // The doubled braces come out of fmt as single ones, and {0} is used twice: First gives the
    // name First and the info "about First". Nothing is stored until saveElement is called.
    scanElementInfo& scannable(const std::string& name) {
        return *spawnFromText(fmt::format("scanElementInfo: {{dataObject: {{name: {0}, info: about {0}}}}}", name))
                    ->getComponent<scanElementInfo>();
    }
    static std::string path() { return (Files::dataFolder() / "dataBase.txt").string(); }
    // Any element will do, since the list is read from the file they share and not from the
    // element passed in.
    static List<int> storedIds(scanElementInfo& any) {
        List<int> ids;
        for (const record& stored : any.getList()) ids.add(stored.id);
        return ids;
    }
};

// Numbers identify records for removal, so two records must not share one. With First, Second and
// Third as 1, 2 and 3 and Second removed, a number taken from the count would be 3 again, and
// removing Third would then take Fourth with it.
TEST_F(ScanDataBaseTest, ARemovalNeverLetsANumberRepeatSoLaterRemovalsTakeOnlyTheirOwnRecord) {
    scanElementInfo& first = scannable("First");
    scanElementInfo& second = scannable("Second");
    scanElementInfo& third = scannable("Third");
    first.saveElement();
    second.saveElement();
    third.saveElement();
    second.saveElement();  // stored already: nothing
    EXPECT_EQ(storedIds(first), (List<int>{1, 2, 3}));

    second.removeELement();
    EXPECT_FALSE(second.objectScanned);
    // A removal also resets the element itself, so it counts as not stored.
    EXPECT_EQ(second.dataObject.id, 0);
    scanElementInfo& fourth = scannable("Fourth");
    fourth.saveElement();
    // Three is still held by Third, so the new record gets 4.
    EXPECT_EQ(fourth.dataObject.id, 4);

    third.removeELement();
    const List<record> left = first.getList();
    ASSERT_EQ(left.count(), 2);
    EXPECT_EQ(left[0].name, "First");
    EXPECT_EQ(left[1].name, "Fourth");

    // Never stored, or stored no more: nothing changes.
    scannable("Stranger").removeELement();
    third.removeELement();
    EXPECT_EQ(storedIds(first), (List<int>{1, 4}));
}

// Runs through four kinds of bad content: a list of another type, one record where a list belongs,
// a list cut off after 40 bytes, and plain text.
TEST_F(ScanDataBaseTest, AFileOfAnythingElseIsLoggedAndKeptAsideAndTheNextSaveStartsAfresh) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const List<Case> cases{
        {"other records", Nrbf::encode(List<inputManager::multiAxes>{{.axesName = "Movements"}})},
        {"a single record", Nrbf::encode(record{.name = "Alone", .id = 7})},
        {"a cut list", Nrbf::encode(List<record>{{.name = "Cut", .id = 1}}).substr(0, 40)},
        {"no graph", "name=Raider\n"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        ASSERT_TRUE(Files::write(path(), bad.bytes));
        // Announced before the read, because it is getList that logs the error.
        expectError("dataBase.txt");
        scanElementInfo& element = scannable("Raider");
        EXPECT_TRUE(element.getList().empty());
        // Reading alone has moved the bad file away, before any save could write over it.
        EXPECT_FALSE(Files::exists(path()));
        element.saveElement();
        // Nothing carries over from the bad file: even after the single record with id 7,
        // numbering starts at 1.
        EXPECT_EQ(element.dataObject.id, 1);
        EXPECT_EQ(storedIds(element), List<int>{1});
        std::filesystem::remove(path());
    }
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Files::dataFolder()))
        if (entry.path().filename().string().starts_with("dataBase.txt.unreadable")) ++keptAside;
    // One file for each case, so a file set aside later must not replace an earlier one. The
    // prefix check leaves the rest of the name open.
    EXPECT_EQ(keptAside, cases.count());
}

TEST_F(ScanDataBaseTest, TheFileIsAListOfTheRecordTypeWrittenWholeWithNothingLeftAside) {
    scanElementInfo& raider = scannable("Raider");
    raider.showDebugPrint = true;
    raider.saveElement();
    scannable("Crate").saveElement();
    raider.removeELement();  // rewrites the list, then logs what is stored

    // Decodes the bytes directly instead of calling getList, so the format on disk is checked
    // apart from the code that normally reads it.
    const List<record> stored = Nrbf::decode<List<record>>(Files::read(path()));
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored[0].name, "Crate");
    EXPECT_EQ(stored[0].info, "about Crate");
    // The remaining record keeps its number; a removal does not renumber the list.
    EXPECT_EQ(stored[0].id, 2);
    // The stream carries its type names as text, and the plus sign joins a nested type to its
    // outer class. Renaming either one would change the files written.
    EXPECT_NE(Files::read(path()).find("scanElementInfo+elementInfo"), std::string::npos);
    // After three writes the folder holds this one file, with no temporary or set-aside copy.
    for (const auto& entry : std::filesystem::directory_iterator(Files::dataFolder()))
        EXPECT_EQ(entry.path().filename(), "dataBase.txt");
}

TEST_F(ScanDataBaseTest, TheSimpleScannerSwitchesItsCamerasLayersOnceEachWay) {
    // This fixture does not load the project by itself, and the layer Npc has to be known before
    // the scene names it.
    loadProject();
    spawnFromText(R"(
objects:
  Notes: {Recorder: }
  Lens:
    Camera: {cullingMask: [Default]}
    simpleScannerSystem:
      mainCamera: .
      regularLayerMask: [Default]
      scannerLayerMask: [Default, Npc]
      useEventsOnCameraStateChange: true
      eventOnCameraActive: {Notes.note: on}
      eventOnCameraDeactivate: {Notes.note: off}
)");
    simpleScannerSystem& simple = *findComponent<simpleScannerSystem>();
    Camera& lens = *findObject("Lens")->getComponent<Camera>();
    simple.toggleCameraEnabledState();
    // The camera is already on from the toggle, so this second request must change nothing and
    // fire no event.
    simple.enableOrDisableCamera(true);
    EXPECT_EQ(lens.cullingMask,
              LayerMask::of(Layers::find("Default").value()) | LayerMask::of(Layers::find("Npc").value()));
    simple.toggleCameraEnabledState();
    EXPECT_EQ(lens.cullingMask, LayerMask::of(Layers::find("Default").value()));
    simple.simpleScannerCameraEnabled = false;
    // With the scanner disabled the request is refused, and the notes stay at one on and one off.
    simple.enableOrDisableCamera(true);
    EXPECT_FALSE(simple.cameraActive);
    EXPECT_EQ(findComponent<Recorder>()->heard, (List<std::string>{"on", "off"}));
}

}  // namespace
}  // namespace Velmora
