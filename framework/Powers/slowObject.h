#pragma once

#include "framework/Player/characterStateAffectedInfo.h"

namespace Velmora {

/// A character state that slows its object down for a while: reached by its state name through the character's
/// `characterPropertiesSystem`, or found by a slowing projectile. It tints the object's materials and tells its
/// components by message to run slower, then puts everything back (through a `slowObjectsColor` that it adds).
class slowObject : public characterStateAffectedInfo {
public:
    bool useCustomSlowSpeed = false;  ///< `customSlowSpeed` replaces the slow factor it is given.
    float customSlowSpeed = 0;
    Ref<SceneObject> objectToCallFunction;  ///< The object slowed; its own object when not set.
    bool useSlowObjectColor = true;  ///< Tint its materials while slowed, when slowed as a state.
    Color customSlowObjectsColor;  ///< The tint when slowed as a state.
    bool useMeshesToIgnore = false;
    List<Ref<Transform>>
        meshesToIgnore;  ///< Parts whose renderers, and those of all their children, keep their colour.
    CallbackList<> eventOnReducedSpeed;
    CallbackList<> eventOnRegularSpeed;

    List<Ref<Transform>> objectsToIgnoreChildren;  ///< Every transform under `meshesToIgnore`, gathered at start.

    /// Slows the object for `stateDuration` game seconds by the factor `stateAmount`.
    void activateStateAffected(float stateDuration, float stateAmount) override;
    using characterStateAffectedInfo::activateStateAffected;

    Ref<SceneObject> getObjectToCallFunction() const { return objectToCallFunction; }
    bool isUseCustomSlowSpeedEnabled() const { return useCustomSlowSpeed; }
    float getCustomSlowSpeed() const { return customSlowSpeed; }
    bool useMeshesToIgnoreEnabled() const { return useMeshesToIgnore; }
    /// The transform is one of `meshesToIgnore` or below one.
    bool checkChildsObjectsToIgnore(Ref<Transform> transformToCheck) const;
    void checkEventOnReducedSpeed() { eventOnReducedSpeed(); }
    void checkEventOnRegularSpeed() { eventOnRegularSpeed(); }

    /// Slows `objectToCallFunction` with these values, reusing the tint component that a slow left on it.
    void startSlowOn(bool useColor, Color color, float slowValue, float slowDownDuration);

protected:
    void onCreate() override;
};

}  // namespace Velmora
