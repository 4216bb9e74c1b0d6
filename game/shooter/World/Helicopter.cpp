/*
 * Lines the helicopter up on its first checkpoint, then loops by a sequence that ends by calling
 * `fly()` again, while each frame turns the rotor.
 */
#include "game/shooter/World/Helicopter.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float turnTime = 2;  ///< Seconds.

}  // namespace

void Helicopter::onCreate() {
    if (points.count() == 1) Log::error("Helicopter: points count must be more than 1.");
    Events::GamePaused.Add(this, [this] { motorSound->stop(); });
    Events::GameResumed.Add(this, [this] { motorSound->play(); });
    if (points.count() < 2) return;

    // The last point faces the first: of three, point 2 looks at point 0.
    for (int index = 0; index < points.count(); ++index)
        points[index].point->lookAt(points[(index + 1) % points.count()].point->position());
    transform().setPose(points.front().point->position(), points.front().point->rotation());
    advance();
    fly();
}

void Helicopter::onUpdate() {
    rotor->rotate(Vec3::up, rotorSpeed * Time::delta());
}

void Helicopter::advance() {
    // Incremented before use, so with three points the order is 1, 2, 0, 1.
    nextPoint = points[++nextPointIndex % points.count()];
}

void Helicopter::fly() {
    // The goal's pose is read while the sequence is built, before `advance()` replaces
    // `nextPoint`.
    const Transform& goal = *nextPoint.point;
    Sequence()
        .then(moveTo(transform(), goal.position(), nextPoint.moveTime, Ease::InOutQuad))
        .call([this] { advance(); })
        .then(rotateTo(transform(), goal.rotation(), turnTime, Ease::InOutQuad))
        .call([this] { fly(); });
}

}  // namespace Brackwater
