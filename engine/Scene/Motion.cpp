/*
 * Builds motions that change a transform's pose over time. Each one carries a factory that reads
 * the starting value when it runs, not when the motion is built, and returns a function that sets
 * the pose for a given `t`. Paths and shakes work out their whole course in the factory, so that
 * each step only looks up a place in it.
 */
#include "engine/Scene/Motion.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

namespace engine {
namespace {

// More samples follow the curve more closely, at the cost of longer lists to search in each step.
constexpr int samplesPerSegment = 10;

Motion turnTo(Ref<Transform> transform, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to,
              float duration, Ease ease) {
    return {duration, ease, transform, [=]() -> Motion::Apply {
                // `from` is read once, when the factory runs. The unclamped slerp lets a `t` above
                // 1 turn past `to`.
                return [=, from = (*transform.*get)()](float t) { (*transform.*set)(slerpUnclamped(from, to, t)); };
            }};
}

/// Points along a curve, each with the distance travelled up to it.
class Path {
public:
    // Needs at least one point. A single one gives a path of length zero.
    explicit Path(const List<Vec3>& through) : points{through.front()}, distances{0} {
        const auto at = [&](int index) {
            // The curve needs a neighbour on either side of a segment. At the ends there is none,
            // so the end point is used twice: segment 0 takes point 0 as its own predecessor.
            const Vec3 point = through[clampInt(index, 0, through.count() - 1)];
            return glm::vec3(point.x, point.y, point.z);
        };
        for (int segment = 0; segment + 1 < through.count(); ++segment) {
            // Sample 0 is left out because the segment before, or the first point, has added it
            // already. Three points give two segments and 1 + 20 entries.
            for (int sample = 1; sample <= samplesPerSegment; ++sample) {
                const glm::vec3 point = glm::catmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2),
                                                        static_cast<float>(sample) / samplesPerSegment);
                // Must come before the new point is added, since `points.back()` is still the
                // previous one here.
                distances.add(distances.back() + distance(points.back(), {point.x, point.y, point.z}));
                points.add({point.x, point.y, point.z});
            }
        }
    }

    Vec3 at(float t) const {
        // Going by distance rather than by sample keeps the speed even where the given points lie
        // unevenly. The clamp holds the transform at the ends when `t` leaves 0 to 1.
        const float travelled = clamp01(t) * distances.back();
        // With distances 0, 2, 5 and `t` at 0.5, 2.5 is travelled and entry 2 is found, a sixth of
        // the way from point 1 to 2. The strict comparison makes the two distances differ, so
        // repeated points cause no division by zero.
        const int next = distances.indexWhere([&](float reached) { return reached > travelled; });
        // Nothing lies beyond the distance travelled at the end of the path, or on one of length
        // zero.
        if (next < 1) return points.back();
        return lerp(points[next - 1], points[next], inverseLerp(distances[next - 1], distances[next], travelled));
    }

private:
    List<Vec3> points;
    List<float> distances;
};

/// The offsets that a shake passes through, from zero to zero.
List<Vec3> swingsOf(const Shake& shake, float duration, RandomStream random) {
    // At least 2, so that even a very short shake swings out once and back. A vibrato of 10 over 1
    // second gives 10 stretches between 11 entries.
    const int count = std::max(2, toInt(static_cast<float>(shake.vibrato) * duration));
    List<Vec3> swings{Vec3::zero};
    Vec3 direction = random.onUnitSphere();
    for (int swing = 0; swing + 1 < count; ++swing) {
        // With a count of 10 the swings shrink from full strength by a tenth each, down to 0.2 for
        // the last.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(count) : 1;
        swings.add(direction * (shake.strength * fade));
        const Vec3 axis = cross(direction, random.onUnitSphere());
        // Each swing goes back through the middle, tilted by a random angle about an axis at right
        // angles to the last direction. A `randomness` of 0 shakes along one line.
        direction = Quat::angleAxis(random.range(-shake.randomness, shake.randomness), axis) * -direction;
    }
    swings.add(Vec3::zero);
    return swings;
}

Motion shakeProperty(Ref<Transform> transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                     float duration, Shake shake) {
    return {duration, Ease::Linear, transform, [=]() -> Motion::Apply {
                // Seeded with the frame number, so equal shakes begun in the same frame swing
                // alike.
                const List<Vec3> swings = swingsOf(shake, duration, RandomStream(Time::frame()));
                return [=, rest = (*transform.*get)()](float t) {
                    const float place = t * static_cast<float>(swings.count() - 1);
                    // At `t` = 1 with 11 entries `place` is 10, which has no entry after it. The
                    // cap gives index 9 and a part of 1, which lands on the final zero and so on
                    // `rest`.
                    const int index = std::min(toInt(place), swings.count() - 2);
                    // Each stretch starts fast and slows towards its swing: at `t` = 0.25 `place`
                    // is 2.5, and the half way into stretch 2 is eased to 0.75.
                    const float part = eased(Ease::OutQuad, place - static_cast<float>(index));
                    (*transform.*set)(rest + lerp(swings[index], swings[index + 1], part));
                };
            }};
}

}  // namespace

Motion moveTo(Ref<Transform> transform, Vec3 position, float duration, Ease ease) {
    return changeTo(transform, &Transform::position, &Transform::setPosition, position, duration, ease);
}

Motion moveLocallyTo(Ref<Transform> transform, Vec3 position, float duration, Ease ease) {
    return changeTo(transform, &Transform::localPosition, &Transform::setLocalPosition, position, duration, ease);
}

Motion rotateTo(Ref<Transform> transform, Quat rotation, float duration, Ease ease) {
    return turnTo(transform, &Transform::rotation, &Transform::setRotation, rotation, duration, ease);
}

Motion rotateLocallyTo(Ref<Transform> transform, Quat rotation, float duration, Ease ease) {
    return turnTo(transform, &Transform::localRotation, &Transform::setLocalRotation, rotation, duration, ease);
}

Motion scaleTo(Ref<Transform> transform, Vec3 scale, float duration, Ease ease) {
    return changeTo(transform, &Transform::localScale, &Transform::setLocalScale, scale, duration, ease);
}

Motion moveAlong(Ref<Transform> transform, List<Vec3> points, float duration, Ease ease) {
    return {duration, ease, transform, [=]() -> Motion::Apply {
                List<Vec3> through = points;
                // The path starts where the transform is when the factory runs, which also gives
                // `Path` the point it needs when `points` is empty.
                through.insertAt(0, transform->position());
                return [transform, path = Path(through)](float t) { transform->setPosition(path.at(t)); };
            }};
}

Motion jumpLocallyTo(Ref<Transform> transform, Vec3 position, float height, int jumps, float duration) {
    return {
        duration, Ease::Linear, transform, [=]() -> Motion::Apply {
            return [=, from = transform->localPosition()](float t) {
                // Splits the time evenly among the jumps: with 2 jumps, `t` = 0.75 is half way
                // through the second. A count below 1 is taken as 1.
                const float inJump = repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
                // The arc is 0 at both ends of a jump and peaks in the middle, where 4 * height *
                // 0.5 * 0.5 is just `height`. It comes on top of the straight line to `position`.
                transform->setLocalPosition(lerp(from, position, t) + Vec3::up * (4 * height * inJump * (1 - inJump)));
            };
        }};
}

Motion shakePosition(Ref<Transform> transform, float duration, Shake shake) {
    return shakeProperty(transform, &Transform::localPosition, &Transform::setLocalPosition, duration, shake);
}

Motion shakeRotation(Ref<Transform> transform, float duration, Shake shake) {
    // The swings are added to the Euler angles, so `strength` is measured in their unit.
    return shakeProperty(transform, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, duration, shake);
}

Motion shakeScale(Ref<Transform> transform, float duration, Shake shake) {
    // The swings are added, not multiplied: a strength of 0.1 keeps an axis scaled by 2 between
    // 1.9 and 2.1.
    return shakeProperty(transform, &Transform::localScale, &Transform::setLocalScale, duration, shake);
}

}  // namespace engine
