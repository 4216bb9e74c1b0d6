/*
 * Plays the shooter through simulated input: it picks a target among the scene's combat units,
 * steers the camera with mouse moves and holds the left button while on target. Defender::act runs
 * these steps once a frame, and Aim carries its gain and last offset between calls.
 */
#include "tools/Bench/Defender.h"

#include "engine/Input/InputFeed.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "tools/Bench/Location.h"

namespace bench {

using namespace engine;
using namespace Brackwater;

namespace {

constexpr float sightOfTheDefender = 45;  ///< Metres: the rifle's bullets scatter too far beyond.
constexpr float firingCone = 2.5f;  ///< Degrees off the target within which the defender holds fire.

/// Degrees to the right and up of where the main camera looks.
Vec2 bearingOf(Vec3 point) {
    const Transform& camera = Camera::main()->transform();
    const Vec3 wanted = Quat::lookRotation(point - camera.position()).eulerAngles();
    const Vec3 present = camera.eulerAngles();
    // The pitch arguments are swapped because pitch grows downwards, while the result counts up as
    // positive.
    return {deltaAngle(present.y, wanted.y), deltaAngle(wanted.x, present.x)};
}

}  // namespace

void closeTheGreeting() {
    for (int page = 0; page < 3; ++page) {
        runFor(0.7f);
        InputFeed::tap(Key::Return);
    }
    runFor(0.5f);
    InputFeed::tap(Key::Digit2);
    runFor(1);
}

Ref<CombatUnit> nearestEnemy() {
    const Ref<CombatUnit> me = PlayerBehaviour::instance->getComponent<CombatUnit>();
    const Vec3 here = me->transform().position();
    Ref<CombatUnit> nearest;
    // Starting at the limit leaves out units at 45 m or beyond; with none nearer, the result stays
    // null.
    float best = sightOfTheDefender;
    for (const Ref<CombatUnit> unit : findComponents<CombatUnit>()) {
        if (unit == me || unit->IsDeath() || !me->IsEnemy(unit)) continue;
        if (const float away = distance(unit->transform().position(), here); away < best) {
            best = away;
            nearest = unit;
        }
    }
    return nearest;
}

bool Aim::follow(Vec3 point) {
    constexpr float longestNudge = 60;
    const Vec2 before = std::exchange(off, bearingOf(point));
    for (const int axis : {0, 1}) {
        // A change of sign means overshoot. Going from 10 to 9 degrees is lag, as 9 exceeds 80% of
        // 10, so a gain of 0.5 grows to 0.575.
        if (off[axis] * before[axis] < 0)
            pixelsPerDegree[axis] = std::max(pixelsPerDegree[axis] / 2, 0.05f);
        else if (std::abs(off[axis]) > std::abs(before[axis]) * 0.8f && pixelsPerDegree[axis] < 20)
            pixelsPerDegree[axis] *= 1.15f;
    }
    InputFeed::moveMouseBy((off * pixelsPerDegree).clampedLength(longestNudge));
    return off.length() < firingCone;
}

Defender::~Defender() {
    InputFeed::releaseAll();
}

Ref<CombatUnit> Defender::act() {
    // An advertisement pauses the game every few minutes, and the button held before it no longer fires.
    if (Time::scale() == 0 && firing) {
        InputFeed::release(Key::MouseLeft);
        // Cleared so that the comparison below presses anew, in this same call, if the camera is
        // on target.
        firing = false;
    }
    const Ref<CombatUnit> target = nearestEnemy();
    const bool onTarget = target && aim.follow(target->transform().position() + Vec3::up * chestHeight);
    // Input is sent only on a change; losing the target also releases the button.
    if (onTarget != firing) onTarget ? InputFeed::press(Key::MouseLeft) : InputFeed::release(Key::MouseLeft);
    firing = onTarget;
    return target;
}

}  // namespace bench
