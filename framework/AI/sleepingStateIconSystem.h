#pragma once

#include "framework/Framework.h"

namespace engine {
class WorldLabel;
}

namespace Velmora {

class health;

/// Floating icons over a sedated character for as long as the sedation lasts: each drifts up and sideways, grows,
/// faces the camera, and takes the end colour as the sedation runs out. Bind `setSleepState` to the character's
/// sedation and waking.
class sleepingStateIconSystem : public engine::Component {
public:
    struct sleepIconInfo {
        Ref<Transform> iconTransform;
        float spawnTime = 0;
        Ref<engine::WorldLabel> meshText;
    };

    Ref<SceneObject> sleepIcon;  ///< The template of an icon, a text.
    Ref<Transform> spawnPosition;  ///< Above the character; the icons are placed below it.
    float spawnPositionOffset = 0;  ///< Metres up from it.
    float spawnRate = 0;  ///< Seconds between icons.
    int maxNumberOfIconsAtTime = 0;
    float lifeTime = 0;  ///< Seconds that each icon lasts.
    float movementSpeed = 0;
    float verticalSpeed = 0;
    float horizontalMovementAmount = 0;
    float horizontalMovementSpeed = 0;
    float increaseSizeSpeed = 0;  ///< Scale gained each second.
    bool changeTextColorToDuration = false;
    Color startColor = Color::white;
    Color endColor = Color::red;  ///< Reached as the sedation ends.
    Ref<Transform> parentToAttach;  ///< Where this object goes, at `localOffset`.
    Vec3 localOffset{0, 0, 0.13f};
    Ref<health> healthManager;

    bool sleepStateActive = false;
    float sleepDuration = 0;
    float transitionColor = 0;
    float lastTimeSpawn = 0;
    Ref<Transform> mainCameraTransform;
    List<sleepIconInfo> sleepIconList;

    void setSleepState(bool state);
    void getComponents();
    /// One step of the icons.
    void updateSleepState();
    void stopUpdateSleepStateCoroutine();

private:
    Routine updateSleepStateCoroutine();
    void spawnIcon();
    void removeIcons();

    RoutineHandle iconRoutine;
};

}  // namespace Velmora
