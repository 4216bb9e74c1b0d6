/*
 * Entering the zone records the player, finds the phone, registers this puzzle with it and starts
 * the beep routine. A photo then arrives at checkCurrentPlayerPosition, which tests distance,
 * direction and framing in turn and calls solve when they all hold. solve sets
 * captureTakenCorrectly, which silences the beep and turns later photos away. The distance on
 * entry, kept in triggerDistance, is the scale for the beep, and usingScreenSpaceCamera, read from
 * the player's camera, decides how framing is measured.
 */
#include "framework/Camera/cameraPerspectiveSystem.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/smartphoneDevice.h"

namespace Velmora {

using namespace engine;

void cameraPerspectiveSystem::onCreate() {
    captureAudioElement.clip = captureSound;
    captureAudioElement.audioSource = captureAudioSource;
    proximityAudioElement.clip = proximitySound;
    proximityAudioElement.audioSource = bipAudioSource;
}

void cameraPerspectiveSystem::onTriggerEnter(Collider& other) {
    if (!layerForUsers.contains(other.object().layer()) || playerInside) return;

    currentPlayer = Ref(other.object());
    playerInside = true;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    smartphoneDeviceManager = currentPlayer->getComponentInChildren<smartphoneDevice>(Inactive::Include);
    const Ref<playerCamera> rig =
        mainPlayerComponentsManager ? mainPlayerComponentsManager->getPlayerCamera() : nullptr;
    // The phone may sit under the camera rig instead of the player, and inactive objects are
    // searched as well.
    if (!smartphoneDeviceManager && rig)
        smartphoneDeviceManager = rig->getComponentInChildren<smartphoneDevice>(Inactive::Include);
    if (smartphoneDeviceManager) smartphoneDeviceManager->setCurrentPerspectiveSystem(Ref(*this));
    if (rig) usingScreenSpaceCamera = rig->usingScreenSpaceCamera;
    if (positionToStay)
        triggerDistance = VLM_Utils::distance(currentPlayer->transform().position(), positionToStay->position());
    if (bipAudioSource) bipAudioSource->pitch = 1;
    restart(beepCoroutine, beepWhileInside());
}

void cameraPerspectiveSystem::onTriggerExit(Collider& other) {
    // The visit ends with the recorded player; another object leaving the zone changes nothing.
    if (!currentPlayer || &other.object() != &*currentPlayer) return;
    currentPlayer = nullptr;
    playerInside = false;
    beepCoroutine.stop();
}

Routine cameraPerspectiveSystem::beepWhileInside() {
    while (true) {
        // The wait stands at the top so that each continue below passes through it; otherwise the
        // loop would spin without giving control back.
        co_await afterPhysicsStep();
        if (captureTakenCorrectly || !playerInside || !useProximitySound || !currentPlayer || !positionToStay) continue;
        if (Time::now() <= lastTimePlayed + soundRate) continue;

        const float distance = VLM_Utils::distance(currentPlayer->transform().position(), positionToStay->position());
        // With triggerDistance 8 and maxPitchValue 3, a player at 4 metres gives 0.5, a pitch of
        // 0.5 * 2 + 1 = 2 and the next beep after 0.5 seconds. At 12 metres the result is 1.5 and
        // the pitch 0, which is raised to 0.1.
        distancePercentage = triggerDistance > 0 ? distance / triggerDistance : 0;
        float pitch = (1 - distancePercentage) * (maxPitchValue - 1) + 1;
        if (pitch <= 0) pitch = 0.1f;
        pitch = std::min(pitch, maxPitchValue);
        if (bipAudioSource) bipAudioSource->pitch = pitch;
        Audio::AudioPlayer::PlayOneShot(&proximityAudioElement, Ref(object()), 1);
        lastTimePlayed = Time::now();
        soundRate = distancePercentage;
    }
}

// Tests the position of each target, not its outline or whether something stands in front of it. A
// missing entry fails the test; an empty list passes it.
bool cameraPerspectiveSystem::allObjectsInFrame(const Camera& deviceCamera) {
    const Vec2 screen = VLM_Utils::getScreenResolution();
    screenWidth = toInt(screen.x);
    screenHeight = toInt(screen.y);
    for (const Ref<SceneObject>& target : objectToLookList) {
        if (!target) return false;
        const Vec3 point = target->transform().position();
        screenPoint = usingScreenSpaceCamera ? deviceCamera.worldToViewport(point) : deviceCamera.worldToScreen(point);
        // Viewport coordinates run from 0 to 1 and screen coordinates in pixels, hence the two
        // ranges. The test on z turns away points behind the camera, whose x and y could still
        // fall inside the frame.
        targetOnScreen =
            usingScreenSpaceCamera
                ? screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1
                : screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth && screenPoint.y > 0 &&
                      screenPoint.y < screenHeight;
        if (!targetOnScreen) return false;
    }
    return true;
}

void cameraPerspectiveSystem::checkCurrentPlayerPosition(Ref<Transform> player, Ref<Transform> cameraTransform,
                                                         Ref<Camera> deviceCamera) {
    if (captureTakenCorrectly || !player || !cameraTransform || !deviceCamera || !positionToStay || !positionToLook)
        return;
    // Distance is measured from the player and may equal maxDistance. The angle is measured from
    // the camera and must stay below maxAngle, so a maxAngle of 0 accepts nothing.
    if (VLM_Utils::distance(player->position(), positionToStay->position()) > maxDistance) return;
    const Vec3 toLook = positionToLook->position() - cameraTransform->position();
    if (angle(cameraTransform->forward(), toLook) >= maxAngle) return;
    if (!allObjectsInFrame(*deviceCamera)) return;
    solve();
}

void cameraPerspectiveSystem::solve() {
    if (useCaptureSound) {
        if (captureAudioSource) captureAudioSource->pitch = Time::scale();
        Audio::AudioPlayer::PlayOneShot(&captureAudioElement, Ref(object()), 1);
    }
    if (activateObjectOnCapture)
        for (const Ref<SceneObject>& target : objectToActiveList)
            if (target && !target->active()) target->setActive(true);
    if (disableObjectOnCapture)
        for (const Ref<SceneObject>& target : objectToDisableList)
            if (target && target->active()) target->setActive(false);
    // The event runs before captureTakenCorrectly is set, so its listeners still find the puzzle
    // unsolved.
    if (useEventFunction && eventFunction.authoredCount() > 0) eventFunction();
    captureTakenCorrectly = true;
    if (smartphoneDeviceManager) smartphoneDeviceManager->removeCurrentPerspectiveSystem();
    beepCoroutine.stop();
    if (showDebugPrint) Log::debug("capture done correctly");
}

}  // namespace Velmora
