#include "framework/Powers/timeBullet.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

namespace {
constexpr float regularPhysicsStep = 0.02f;  ///< Seconds of a physics step at a time scale of 1.
/// Game seconds that the re-activation waits, so that at least one frame runs after a pause.
constexpr float reActivationDelay = 0.001f;

bool gameStands() {
    return Time::delta() == 0;
}
}  // namespace

void timeBullet::onCreate() {
    originalTimeBulletTimeSpeed = timeBulletTimeSpeed;
}

// Switching

void timeBullet::activateTime() {
    if (gameStands() || !timeBulletEnabled) return;
    timeBulletActivated = !timeBulletActivated;
    if (timeBulletActivated) {
        timeBulletTime = timeBulletTimeSpeed;
    } else {
        timeBulletTime = 1;
        restorePitchOfAudioSources();
    }
    applyTimeScale(timeBulletTime);
}

void timeBullet::inputActivateBulletTime() {
    if (timeBulletEnabled && timeBulletByInputEnabled) activateTime();
}

void timeBullet::setBulletTimeState(bool state, float timeScale) {
    if (gameStands()) return;
    setTimeValues(state, timeScale);
}

void timeBullet::setTimeValues(bool state, float timeScale) {
    if (!timeBulletEnabled) return;
    reActivateRoutine.stop();
    timeBulletActivated = state;
    timeBulletTime = timeScale;
    applyTimeScale(timeScale);
    restorePitchOfAudioSources();
}

void timeBullet::applyTimeScale(float scale) {
    Time::setScale(scale);
    Time::setPhysicsStep(scale * regularPhysicsStep);
}

void timeBullet::restorePitchOfAudioSources() const {
    if (!restoreAudioPitch) return;
    for (const Ref<AudioSource>& source : findComponents<AudioSource>(Inactive::Include)) source->pitch = 1;
}

// Pauses

void timeBullet::disableTimeBullet() {
    if (!timeBulletActivated) return;
    activateTime();
    previouslyActivated = true;
}

void timeBullet::disableTimeBulletTotally() {
    if (timeBulletActivated) activateTime();
    previouslyActivated = false;
}

void timeBullet::reActivateTime() {
    if (!previouslyActivated) return;
    restart(reActivateRoutine, reActivateTimeAfterAFrame());
    previouslyActivated = false;
}

Routine timeBullet::reActivateTimeAfterAFrame() {
    co_await seconds(reActivationDelay);
    // The pause left bullet time off, so the toggle switches it on again.
    activateTime();
}

// Timed bullet time

void timeBullet::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    // Game time runs at the new scale, so this many game seconds last the duration in real time.
    restart(timedRoutine, bulletTimeForAWhile(seconds(timeBulletDuration * timeScale), timeScale));
}

void timeBullet::activateTimeBulletXSeconds(float timeScale) {
    restart(timedRoutine, bulletTimeForAWhile(realSeconds(customTimeBulletDuration), timeScale));
}

Routine timeBullet::bulletTimeForAWhile(Wait span, float timeScale) {
    if (!gameStands()) setTimeValues(true, timeScale);
    co_await span;
    // Ending while the game stands leaves bullet time on.
    if (!gameStands()) setTimeValues(false, 1);
}

}  // namespace Velmora
