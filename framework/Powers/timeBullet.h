#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's one bullet-time controller: it switches the whole game between normal speed and a slow time scale,
/// keeps the physics step in proportion, and can run bullet time for a span of real time. Menus and wheels slow the
/// game with it while they are open; the pause menu switches it off and gives it back after the pause. Place one in
/// the scene; the others find it by type or are handed it.
class timeBullet : public engine::Component {
public:
    // Settings
    bool timeBulletEnabled = false;  ///< The controller acts at all.
    float timeBulletTimeSpeed = 0.1f;  ///< Time scale of the bullet time that `activateTime` switches on.
    bool restoreAudioPitch = false;  ///< Put every audio source's pitch back to 1 when bullet time ends or is set.
    bool timeBulletByInputEnabled = true;  ///< The input action may toggle bullet time.
    float customTimeBulletDuration = 0;  ///< Real seconds of the one-argument timed bullet time.

    // State
    float originalTimeBulletTimeSpeed = 0;  ///< `timeBulletTimeSpeed` as it was before the first frame.
    float timeBulletTime = 1;  ///< The time scale the controller applies now.
    bool timeBulletActivated = false;  ///< Bullet time is on.
    bool previouslyActivated = false;  ///< Switched off by `disableTimeBullet`, to come back with `reActivateTime`.

    /// Toggles bullet time at `timeBulletTimeSpeed`; nothing while the game stands or the controller is off.
    void activateTime();
    /// The input action: toggles only while the controller and its input are enabled.
    void inputActivateBulletTime();
    void setTimeBulletByInputEnabledState(bool state) { timeBulletByInputEnabled = state; }

    /// Wheels and menus pass (true, their scale) on opening and (false, 1) on closing. Ignored while the game stands.
    void setBulletTimeState(bool state, float timeScale);
    /// Applies the state and the scale at once, also while the game stands; stops a pending re-activation.
    void setTimeValues(bool state, float timeScale);

    /// Switches a running bullet time off and remembers to bring it back.
    void disableTimeBullet();
    /// Switches a running bullet time off for good.
    void disableTimeBulletTotally();
    /// Brings back what `disableTimeBullet` switched off, once the game has run a frame.
    void reActivateTime();
    void stopReactivateTime() { reActivateRoutine.stop(); }

    /// Bullet time at that scale for that many seconds of real time, restarting a timed one that runs.
    void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);
    /// The same for `customTimeBulletDuration` seconds of real time.
    void activateTimeBulletXSeconds(float timeScale);
    void setCustomTimeBulletDuration(float duration) { customTimeBulletDuration = duration; }

    void setNewTimeBulletTimeSpeedValue(float value) { timeBulletTimeSpeed = value; }
    void setOriginalTimeBulletTimeSpeed() { timeBulletTimeSpeed = originalTimeBulletTimeSpeed; }

protected:
    void onCreate() override;

private:
    /// Sets the game's time scale and the physics step in proportion.
    static void applyTimeScale(float scale);
    void restorePitchOfAudioSources() const;
    engine::Routine reActivateTimeAfterAFrame();
    engine::Routine bulletTimeForAWhile(engine::Wait span, float timeScale);

    engine::RoutineHandle reActivateRoutine;
    engine::RoutineHandle timedRoutine;
};

}  // namespace Velmora
