#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
class TerrainData;
}

namespace Velmora {

class footStep;
class footStepSurfaceSystem;
class noiseMeshSystem;

/// The footsteps of a character: a sound that matches the ground, prints, particles and noise, with named step
/// states. Steps come from the feet's triggers while the animator runs, or from a ray under the character.
class footStepManager : public engine::Component {
public:
    enum class footType { left = 0, right = 1, center = 2 };
    enum class footStepType { triggers = 0, raycast = 1 };

    /// One kind of ground: what steps on it sound and look like.
    struct footStepsLayer {
        std::string Name;  ///< The surface name it answers to.
        List<Shared<engine::AudioClip>> poolSounds;
        List<Audio::AudioElement> poolSoundsAudioElements;  ///< One per clip, made at start.
        bool checkSurfaceSystem = true;  ///< Matched by surface name.
        std::string terrainTextureName;  ///< A label; not read.
        bool checkTerrain = false;  ///< Matched by the dominant terrain texture.
        int terrainTextureIndex = 0;
        bool randomPool = false;  ///< A random sound, else the next in turn.
        int poolIndex = 0;  ///< The last sound played in turn.
        bool useFootPrints = false;
        Ref<SceneObject> rightFootPrint;
        Ref<SceneObject> leftFootPrint;
        bool useFootParticles = false;
        Ref<SceneObject> footParticles;
    };

    /// A named step state: how loud, how often and how noisy steps are.
    struct footStepState {
        std::string Name;
        bool stateEnabled = true;
        float stepInterval = 0.3f;  ///< Seconds between ray-cast steps.
        Vec2 feetVolumeRange{0.8f, 1.2f};
        bool playSoundOnce = false;  ///< Ray-cast steps play the state's sound once per activation.
        bool soundPlayed = false;
        bool checkPlayerOnGround = true;  ///< Ray-cast steps need the ground ray to hit.
        bool ignoreOnGround = false;  ///< Ray-cast steps also in the air.
        bool isCurrentState = false;
        bool useNoise = false;
        bool useNoiseDetection = false;  ///< AI is told.
        float noiseRadius = 0;
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;
        bool useNoiseMesh = true;  ///< A visible ring.
        float noiseExpandSpeed = 0;
        bool setNewStateAfterDelay = false;
        float newStateDelay = 0;
        std::string newStateName;
        bool playCustomSound = false;  ///< Ray-cast steps play this whatever the ground.
        Shared<engine::AudioClip> customSound;
        Audio::AudioElement customSoundAudioElement;
        bool useCustomSoundList = false;  ///< A random one of these instead.
        List<Shared<engine::AudioClip>> poolCustomSounds;
        List<Audio::AudioElement> poolCustomSoundsAudioElements;
    };

    // Settings.
    bool stepsEnabled = true;
    bool soundsEnabled = false;
    bool useFeetVolumeRangeClamps = false;
    Vec2 feetVolumeRangeClamps{0.8f, 1.2f};
    bool useFootStepStateList = false;
    std::string currentFootStepStateName;
    LayerMask noiseDetectionLayer;
    List<footStepState> footStepStateList;
    std::string defaultSurfaceName = "Concrete";
    std::string defaultGroundFootStepState = "Walking";
    footStepType typeOfFootStep = footStepType::triggers;
    LayerMask layer;  ///< The ground.
    bool usePoolingSystemEnabled = true;  ///< Prints and particles come from the pool.

    // Prints and particles.
    bool useFootPrints = false;
    Ref<SceneObject> rightFootPrint;
    Ref<SceneObject> leftFootPrint;
    bool useFootPrintsFromStates = false;  ///< A ground's own prints replace these.
    bool useFootPrintMaxAmount = false;
    int footPrintMaxAmount = 0;
    float timeToRemoveFootPrints = 0;
    float maxFootPrintDistance = 0;
    float distanceBetweenPrintsInFisrtPerson = 0;  ///< Sideways offset of centre prints. Content spells it so.
    bool removeFootPrintsInTime = false;
    bool vanishFootPrints = false;
    float vanishSpeed = 0;
    bool useFootParticles = false;
    Ref<SceneObject> footParticles;
    bool useFootParticlesFromStates = false;  ///< A ground's own particles replace these.
    List<footStepsLayer> footSteps;

    // Parts of the character.
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    bool useNoiseMesh = true;
    bool showNoiseDetectionGizmo = false;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<playerController> playerManager;
    Ref<footStep> leftFootStep;
    Ref<footStep> rightFootStep;
    Ref<engine::Collider> leftFootCollider;
    Ref<engine::Collider> rightFootCollider;
    Ref<engine::AudioSource> cameraAudioSource;  ///< Ray-cast steps play through it when set.

    // Run-time.
    int currentFootStepState = -1;  ///< Index of the current state.
    bool currentFootStepStateAssigned = false;
    bool usingAnimator = true;  ///< Trigger steps.
    float lastFootstepTime = 0;
    Ref<SceneObject> currentSurface;
    Ref<SceneObject> currentObjectBelowPlayer;
    Ref<SceneObject> previousObjectBelowPlayer;
    Ref<SceneObject> currentTerrain;
    Shared<engine::TerrainData> terrainData;
    Vec3 currentTerrainPosition;
    bool terrainDetected = false;
    Ref<footStepSurfaceSystem> currentFootStepSurfaceSystem;
    std::string currentSurfaceName;
    bool soundFound = false;
    int footStepIndex = -1;  ///< The picked ground.
    int poolSoundIndex = -1;  ///< The picked sound of it.
    Ref<Transform> footPrintsParent;
    List<Ref<SceneObject>> footPrints;  ///< Prints made without the pool, oldest first.
    float destroyFootPrintsTimer = 0;
    bool footPrintsNotEmpty = false;
    Ref<SceneObject> currentRightFootSurface;
    Ref<SceneObject> currentLeftFootSurface;
    Ref<Transform> currentRightFootSurfaceParent;
    Ref<Transform> currentLeftFootSurfaceParent;
    bool usingCenterSideToLeft = false;
    Vec3 raycastDirection;
    bool wallRunningActive = false;
    bool wallRunningOnRightSide = false;
    bool footStepPaused = false;
    bool footStepsCanBePlayed = false;
    float currentVolumeValue = 0;
    bool delayToNewStateActive = false;  ///< A timed change of state is under way.
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;

    void onStart() override;
    void onUpdate() override;

    /// Switches to the enabled step state of that exact name.
    void setFootStepState(const std::string& stateName);
    void setDefaultGroundFootStepState();
    void setNewFootStepStateAfterDelay(const std::string& newState, float delayAmount);
    void stopSetNewFootStepStateAfterDelayCoroutine();
    bool isDelayToNewStateActive() const { return delayToNewStateActive; }
    /// Trigger steps while the animator runs (and the type is triggers), ray-cast steps otherwise.
    void changeFootStespType(bool state);
    /// Switches the feet's colliders.
    void enableOrDisableFootSteps(bool state);
    /// Switches the feet's step components.
    void enableOrDisableFootStepsComponents(bool state);
    void enableOrDisableFootStepsWithDelay(bool state, float delayAmount);
    void setWallRunningState(bool wallRunningActiveValue, bool wallRunningOnRightSideValue);
    void setFootStepPausedState(bool state) { footStepPaused = state; }
    void setUseNoiseMeshState(bool state) { useNoiseMesh = state; }
    void setRightFootStep(Ref<SceneObject> foot);
    void setLeftFootStep(Ref<SceneObject> foot);
    /// Both feet's volume ranges become the clamps.
    void setDefaultFeelVolumeRange();

    /// The sound of a step at the position on that ground, with its print, particles and noise; null for none.
    Audio::AudioElement* getSound(Vec3 pos, Ref<SceneObject> ground, footType footSide);
    void placeFootPrint(footType footSide, int layerIndex);
    void createFootPrint(Ref<SceneObject> print, Vec3 position, Quat rotation, Vec3 normal, Ref<Transform> parent);
    void createParticles(footType footSide, int layerIndex);
    void setNoiseOnStep(Vec3 footPosition);
    /// The dominant texture of the current terrain at the position.
    int GetMainTexture(Vec3 pos);

private:
    Routine setNewStateAfterDelay(std::string newState, float delayAmount);
    void raycastStep();
    void checkFootPrintsRemoval();
    Ref<Transform> surfaceParentOf(Ref<SceneObject> surface);

    engine::RoutineHandle delayedStateRoutine;
    Audio::AudioElement* lastSound = nullptr;
};

/// A walkable object's surface name for footsteps.
class footStepSurfaceSystem : public engine::Component {
public:
    std::string surfaceName;

    const std::string& getSurfaceName() const { return surfaceName; }
};

/// One foot: its trigger steps when it touches the ground.
class footStep : public engine::Component {
public:
    bool footStepEnabled = true;
    LayerMask layer;  ///< The ground.
    footStepManager::footType footSide = footStepManager::footType::left;
    float waitTimeBetweenWalkSteps = 0.4f;
    float waitTimeBetwennRunSteps = 0.1f;  ///< Content spells it so.
    Ref<footStepManager> mainFootStepManager;
    Ref<engine::AudioSource> audioSource;
    Ref<playerController> playerControllerManager;  ///< May be unset.
    Vec2 volumeRange{0.8f, 1.2f};

    // Run-time.
    bool running = false;
    bool touching = false;
    Ref<SceneObject> currentSurface;
    float lastTimeStep = 0;
    Audio::AudioElement* soundEffect = nullptr;

    void onTriggerEnter(engine::Collider& other) override;

    /// Plays once on this object at a volume drawn from the range.
    void playSound(Audio::AudioElement* clip);
    void setStepVolumeRange(Vec2 range) { volumeRange = range; }
    void setOriginalStepVolume();
    void enableOrDisableFootStep(bool state) { footStepEnabled = state; }
    void setFooStepStateWithDelay(bool state, float delayAmount);

private:
    Routine setStateWithDelay(bool state, float delayAmount);

    engine::RoutineHandle delayedStateRoutine;
};

}  // namespace Velmora
