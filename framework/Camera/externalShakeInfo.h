#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A timed camera shake: the wave of position and rotation, how long it lasts, whether it fades and repeats.
struct externalShakeInfo {
    Vec3 shakePosition;  ///< Metres per local axis.
    Vec3 shakePositionSpeed;  ///< Radians per second, per axis.
    float shakePositionSmooth = 0;  ///< Follow rate per second.
    Vec3 shakeRotation;  ///< Degrees per axis.
    Vec3 shakeRotationSpeed;
    float shakeRotationSmooth = 0;
    float shakeDuration = 0;  ///< Seconds.
    bool decreaseShakeInTime = false;  ///< The follow rates fade to 0, so the camera freezes where it is.
    float decreaseShakeSpeed = 0;  ///< Per second.
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;  ///< Seconds.
    bool repeatShake = false;
    int numberOfRepeats = 0;
    float delayBetweenRepeats = 0;  ///< Seconds.
    float externalShakeDelay = 0;  ///< Seconds before the shake's own time starts.
    /// Copied with the record; a running shake takes its time base from the bob state instead.
    bool useUnscaledTime = false;
};

/// One named shake of the catalogue, with a record for each view. Copies share the two records.
struct externalShakeInfoListElement {
    std::string name;
    bool sameValueBothViews = false;  ///< The third-person record plays in both views.
    bool useDamageShakeInThirdPerson = false;
    Shared<externalShakeInfo> thirdPersonDamageShake = engine::makeShared<externalShakeInfo>();
    bool useDamageShakeInFirstPerson = false;
    Shared<externalShakeInfo> firstPersonDamageShake = engine::makeShared<externalShakeInfo>();
};

}  // namespace Velmora
