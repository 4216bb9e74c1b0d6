/*
 * Builds a phone with its lens, screen, flash and photo ray out of plain scene objects, then
 * drives it through its public calls and checks what scene and events show. The fixture's members
 * are both the setup and the recorders: handlers connected to the phone's events write into the
 * counter and list that the tests read. Targets are added per test by a helper that gives each its
 * own counter. The zoom and flash tests depend on simulated time, so they step frames or seconds
 * between calls and read the state in between.
 */
#include <deque>

#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/eventObjectFoundOnCaptureSystem.h"
#include "framework/Weapons/smartphoneDevice.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {
namespace {

using namespace engine;

/// A phone with its camera, screen and flash, and its photo ray along z from the origin.
class SmartphoneDeviceTest : public EngineTest {
protected:
    SceneObject& phoneObject = SceneObject::create("Phone");
    SceneObject& lens = SceneObject::create("Phone Camera", Ref(phoneObject.transform()));
    SceneObject& screen = SceneObject::create("Screen", Ref(phoneObject.transform()));
    SceneObject& flash = SceneObject::create("Flash", Ref(phoneObject.transform()));
    SceneObject& eye = SceneObject::create("Eye");
    // Members initialise in declaration order, so the five scene objects above must stay ahead of
    // this one: the lambda takes references to them and adds the Camera to the lens.
    smartphoneDevice& phone = phoneObject.addComponent<smartphoneDevice>([&](smartphoneDevice& it) {
        it.smartphoneCamera = Ref(lens);
        it.smartphoneScreenCanvas = Ref(screen);
        it.smartphoneMainCamera = Ref(lens.addComponent<Camera>());
        it.cameraFlash = Ref(flash);
        it.canMakePhotos = it.canUseFlash = it.checkObjectFoundOnCapture = true;
        it.raycastTransform = Ref(eye.transform());
        it.layerToCheckObjectFound = LayerMask::of(Layers::standard);
        it.rayDistanceToCheckObjectFound = 50;
        it.useEventOnCapture = true;
        it.useEventsOnSmartphoneTurnOnOff = true;
    });
    int captures = 0;
    List<std::string> power;
    Connection captured = phone.eventOnCapture.connect([this] { ++captures; });
    Connection on = phone.eventOnSmartphoneTurnedOn.connect([this] { power.add("on"); });
    Connection off = phone.eventOnSmartphoneTurnedOff.connect([this] { power.add("off"); });

    /// A photographed target of `colliders` boxes side by side, which counts each report.
    int& target(const char* name, Vec3 at, int colliders) {
        SceneObject& made = SceneObject::create(name);
        made.transform().setPosition(at);
        // Centres step by 0.6 from -0.3, so two colliders sit at x = -0.3 and x = 0.3 of the same
        // object.
        for (int index = 0; index < colliders; ++index)
            made.addComponent<BoxCollider>([&](BoxCollider& box) { box.setCenter({index * 0.6f - 0.3f, 0, 0}); });
        eventObjectFoundOnCaptureSystem& reaction = made.addComponent<eventObjectFoundOnCaptureSystem>();
        reaction.callEventMultipleTimes = true;
        reports.push_back(0);
        // The handler below keeps this reference, and the caller does too. A deque leaves
        // references to its elements valid when more are pushed at the end, where a vector could
        // move them.
        int& count = reports.back();
        connections.add(reaction.eventToCallOnCapture.connect([&count] { ++count; }));
        return count;
    }
    std::deque<int> reports;
    List<Connection> connections;
};

TEST_F(SmartphoneDeviceTest, TurnsItsScreenAndCameraOnAndOffAndStopsTheZoom) {
    runFrames();
    phone.changeZoom();
    phone.turnOn();
    EXPECT_TRUE(screen.active());
    EXPECT_TRUE(lens.active());
    EXPECT_FALSE(phone.changingZoom);
    phone.changeSmartphoneState();
    EXPECT_FALSE(screen.active());
    EXPECT_EQ(power, (List<std::string>{"on", "off"}));
    // Left is a half turn about z and right goes back to 0, read here with the phone already
    // turned off.
    phone.rotateScreenToLeft();
    EXPECT_NEAR(lens.transform().localEulerAngles().z, 180, 1e-3f);
    phone.rotateScreenToRight();
    EXPECT_NEAR(lens.transform().localEulerAngles().z, 0, 1e-3f);
}

TEST_F(SmartphoneDeviceTest, TheZoomSweepsNarrowerFirstOvershootingByAtMostOneStepThenWider) {
    phone.canUseZoom = true;
    phone.minZoomAmount = 20;
    phone.maxZoomAmout = 60;
    phone.zoomSpeed = 40;
    runFrames();
    phone.turnOn();
    phone.changeZoom();
    // Starts at the wide limit, so any narrower frame replaces it.
    float narrowest = 60;
    bool widened = false;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = phone.smartphoneMainCamera->fieldOfView;
        runFrames();
        const float now = phone.smartphoneMainCamera->fieldOfView;
        narrowest = std::min(narrowest, now);
        if (now > before) widened = true;
        // Until the first widening, each frame has to be strictly narrower than the last, so even
        // a frame that stands still fails. After the turn the direction is no longer checked.
        if (!widened) {
            EXPECT_LT(now, before);
        }
    }
    EXPECT_TRUE(widened);
    EXPECT_LT(narrowest, 20);
    // One step is 40 / 30, about 1.33 degrees, so the sweep may dip under 20 but has to stay above
    // about 18.67.
    EXPECT_GT(narrowest, 20 - 40.f / 30);
}

TEST_F(SmartphoneDeviceTest, APhotoReportsWhatItsRayOrCapsuleFindsAndAlwaysFiresItsEvent) {
    int& near = target("Near", {0, 0, 5}, 2);
    runFrames();
    phone.takePhoto();
    EXPECT_EQ(near, 1) << "the object hit, once";
    phone.useCapsuleRaycast = true;
    phone.capsuleCastRadius = 1;
    phone.takePhoto();
    // The count carries on from the ray's single report: 1 + 2 colliders = 3.
    EXPECT_EQ(near, 3) << "once for each of its colliders in the capsule";

    eye.transform().setRotation(Quat::lookRotation(Vec3::up));
    phone.takePhoto();
    EXPECT_EQ(near, 3) << "open sky reports nothing";
    // The capture event fired for all three photos, the one of empty sky included.
    EXPECT_EQ(captures, 3);
    phone.canMakePhotos = false;
    phone.takePhoto();
    EXPECT_EQ(captures, 3);
}

TEST_F(SmartphoneDeviceTest, TwoQuickPhotosKeepTheFlashOnUntilAfterTheSecond) {
    runFrames();
    flash.setActive(false);
    phone.takePhoto();
    EXPECT_TRUE(flash.active());
    run(0.06s);
    phone.takePhoto();
    // The second photo came at 0.06 s, so this reaches 0.13 s after the first but only 0.07 s
    // after the second. The last step ends 0.13 s after the second, by when the flash must be off;
    // a timer left over from the first photo must not end it early.
    run(0.07s);
    EXPECT_TRUE(flash.active()) << "0.13 s after the first";
    run(0.06s);
    EXPECT_FALSE(flash.active());
}

}  // namespace
}  // namespace Velmora
