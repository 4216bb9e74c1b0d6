#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace Velmora {

class smartphoneDevice;

/// A perspective puzzle: a photo taken with the phone from the spot `positionToStay`, towards `positionToLook`, with
/// every object of `objectToLookList` in frame, solves it once. While the player stands in the zone a beep repeats
/// faster and higher the nearer the player is to the spot.
class cameraPerspectiveSystem : public engine::Component {
public:
    List<Ref<SceneObject>> objectToLookList;  ///< All must be in frame.
    float maxDistance = 0;  ///< Metres from the spot.
    float maxAngle = 0;  ///< Degrees off the direction to `positionToLook`.
    float proximitySoundRate = 0;
    float maxPitchValue = 3;
    LayerMask layerForUsers;  ///< Who sets the zone off.
    bool activateObjectOnCapture = false;
    List<Ref<SceneObject>> objectToActiveList;
    bool disableObjectOnCapture = false;
    List<Ref<SceneObject>> objectToDisableList;
    bool useCaptureSound = false;
    Shared<engine::AudioClip> captureSound;
    Audio::AudioElement captureAudioElement;
    bool useProximitySound = false;
    Shared<engine::AudioClip> proximitySound;
    Audio::AudioElement proximityAudioElement;
    bool showDebugPrint = false;
    bool captureTakenCorrectly = false;  ///< Solved, for good.
    bool playerInside = false;
    bool useEventFunction = false;
    CallbackList<> eventFunction;
    bool showGizmo = false;
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white;
    Ref<Transform> positionToStay;
    Ref<Transform> positionToLook;
    Ref<engine::AudioSource> bipAudioSource;
    Ref<engine::AudioSource> captureAudioSource;
    Ref<SceneObject> currentPlayer;
    Ref<smartphoneDevice> smartphoneDeviceManager;
    float lastTimePlayed = 0;
    float triggerDistance = 0;
    float distancePercentage = 0;
    float soundRate = 0;  ///< Seconds to the next beep.
    Vec3 screenPoint;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    int screenWidth = 0;
    int screenHeight = 0;

    /// Called by the phone when it takes a photo.
    void checkCurrentPlayerPosition(Ref<Transform> player, Ref<Transform> cameraTransform,
                                    Ref<engine::Camera> deviceCamera);

protected:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    Routine beepWhileInside();
    bool allObjectsInFrame(const engine::Camera& deviceCamera);
    void solve();

    RoutineHandle beepCoroutine;
};

}  // namespace Velmora
