/*
 * Evaluates and edits a chain of cubic Bezier segments kept in local space. Neighbouring segments
 * share a joint, so n segments need 3n + 1 entries in `points` and n + 1 in `modes`, and adding or
 * removing a segment changes both lists. Queries map a t over the whole chain to a segment and a
 * local t, evaluate there and convert the result to world space. Moving a point with
 * `SetControlPoint` carries a joint's handles along and ends in `EnforceMode`, which adjusts the
 * handle on the other side of the joint.
 */
#include "framework/Others/BezierSpline.h"

#include <cmath>
#include <limits>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float shortestVector = 0.00001f;

}  // namespace

Vec3 BezierSpline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierSpline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vec3 BezierSpline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 BezierSpline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

std::pair<int, float> BezierSpline::segmentAt(float t) const {
    // The end needs its own case, since the division below would give a segment past the last one.
    // With 7 points, so two segments, t = 0.75 gives start index 3 and local t 0.5, and t = 1
    // gives index 3 and local t 1.
    if (t >= 1) return {points.count() - 4, 1.0f};
    const float s = std::clamp(t, 0.0f, 1.0f) * CurveCount();
    const int segment = static_cast<int>(s);
    return {segment * 3, s - static_cast<float>(segment)};
}

Vec3 BezierSpline::GetPoint(float t) const {
    if (!hasCurve()) return transform().position();
    const auto [i, local] = segmentAt(t);
    return transform().pointToWorld(GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], local));
}

Vec3 BezierSpline::GetVelocity(float t) const {
    if (!hasCurve()) return Vec3::zero;
    const auto [i, local] = segmentAt(t);
    const Vec3 derivative = GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], local);
    // `pointToWorld` also adds the spline's position; taking it off again leaves the derivative as
    // a vector. Its length is per unit of the segment's local t, not of the whole spline's t.
    return transform().pointToWorld(derivative) - transform().position();
}

Vec3 BezierSpline::GetDirection(float t) const {
    const Vec3 velocity = GetVelocity(t);
    // Where the velocity all but vanishes there is no direction, and dividing by its length would
    // blow up.
    return velocity.length() > shortestVector ? velocity / velocity.length() : Vec3::zero;
}

int BezierSpline::getPointIndex(float t) const {
    // This is a joint number, not an index into `points`: with two segments t = 0.75 gives 1, and
    // t = 1 gives 2, the last joint.
    return static_cast<int>(std::floor(std::clamp(t, 0.0f, 1.0f) * CurveCount()));
}

Ref<Transform> BezierSpline::GetLookTransform(float t) const {
    if (lookDirectionList.count() == 0) return nullptr;
    // A list shorter than the number of joints repeats its last entry for the rest of the spline.
    return lookDirectionList[std::min(getPointIndex(t), lookDirectionList.count() - 1)];
}

Vec3 BezierSpline::GetLookDirection(float t) const {
    const Ref<Transform> look = GetLookTransform(t);
    return look ? look->localEulerAngles() : Vec3::zero;
}

float BezierSpline::AccuracyToStepSize(float accuracy) {
    if (accuracy <= 0) return 0.2f;
    // An accuracy of 100 gives steps of 0.01; 5 or less gives the coarsest step, 0.2, and 1000 or
    // more the finest, 0.001.
    return std::clamp(1 / accuracy, 0.001f, 0.2f);
}

Vec3 BezierSpline::FindNearestPointTo(Vec3 worldPos, float accuracy, int secondPassIterations,
                                      float secondPassExtents) const {
    float normalizedT = 0;
    return FindNearestPointTo(worldPos, &normalizedT, accuracy, secondPassIterations, secondPassExtents);
}

// Searches in two passes: even samples along the spline pick the nearest one, then a shrinking
// range around it refines the result. `foundT` must not be null, as it also holds the best t
// during the search.
Vec3 BezierSpline::FindNearestPointTo(Vec3 worldPos, float* foundT, float accuracy, int secondPassIterations,
                                      float secondPassExtents) const {
    float& normalizedT = *foundT;
    normalizedT = -1;
    Vec3 result;
    float best = std::numeric_limits<float>::infinity();
    const float step = AccuracyToStepSize(accuracy);
    const auto nearness = [&](Vec3 point) { return (worldPos - point).lengthSquared(); };
    const auto take = [&](Vec3 point, float t) {
        best = nearness(point);
        result = point;
        normalizedT = t;
    };

    // Counted in steps, so that adding up the step does not drift past a sample.
    for (int sample = 0; static_cast<float>(sample) * step < 1; ++sample) {
        const float t = static_cast<float>(sample) * step;
        const Vec3 point = GetPoint(t);
        if (nearness(point) < best) take(point, t);
    }

    float lower = normalizedT - secondPassExtents;
    float upper = normalizedT + secondPassExtents;
    for (int iteration = 0; iteration < secondPassIterations; ++iteration) {
        // Tries the middle of each half of the range. From a best t of 0.4 and extents of 0.1
        // these are 0.35 and 0.45; if 0.45 wins, the range becomes 0.4 to 0.5 around it.
        const float left = (lower + normalizedT) / 2;
        const float right = (upper + normalizedT) / 2;
        const Vec3 leftPoint = GetPoint(left);
        const Vec3 rightPoint = GetPoint(right);
        const float leftNearness = nearness(leftPoint);
        const float rightNearness = nearness(rightPoint);
        if (leftNearness < best && leftNearness < rightNearness) {
            // The bound has to be set first, because `take` overwrites `normalizedT`.
            upper = normalizedT;
            take(leftPoint, left);
        } else if (rightNearness < best && rightNearness < leftNearness) {
            lower = normalizedT;
            take(rightPoint, right);
        } else {
            // Neither side is nearer, so the range closes in around the same t.
            lower = left;
            upper = right;
        }
    }
    return result;
}

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (!value || !hasCurve()) return;
    modes.back() = modes.front();
    // Setting the first point to its own value moves nothing by itself, but with `loop` already
    // set it copies the point onto the last one and applies the shared mode there.
    SetControlPoint(0, points[0]);
}

Vec3 BezierSpline::GetControlPoint(int index) const {
    return points[index];
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    const int last = points.count() - 1;
    // Indices divisible by 3 are joints, the others handles. A joint takes its handles along, so
    // the curve keeps its tangents there. In a loop the first and last points are one joint, whose
    // handles are point 1 and the last but one.
    if (index % 3 == 0) {
        const Vec3 delta = point - points[index];
        if (loop) {
            if (index == 0) {
                points[1] += delta;
                points[last - 1] += delta;
                points[last] = point;
            } else if (index == last) {
                points[0] = point;
                points[1] += delta;
                points[index - 1] += delta;
            } else {
                points[index - 1] += delta;
                points[index + 1] += delta;
            }
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 <= last) points[index + 1] += delta;
        }
    }
    // Stored after the delta was taken from the old value and before `EnforceMode` reads the new
    // one.
    points[index] = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // A joint and the handles on both sides share one mode: points 2, 3 and 4 all give joint 1.
    return modes[(index + 1) / 3];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = (index + 1) / 3;
    modes[joint] = mode;
    if (loop) {
        // The two ends of a loop are the same joint and must keep the same mode.
        if (joint == 0) modes.back() = mode;
        if (joint == modes.count() - 1) modes.front() = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int joint = (index + 1) / 3;
    const BezierControlPointMode mode = modes[joint];
    // An end of an open spline has only one handle, so there is nothing to line up.
    if (mode == BezierControlPointMode::Free || (!loop && (joint == 0 || joint == modes.count() - 1))) return;

    const int count = points.count();
    const int middle = joint * 3;
    // Stepping over either end of a loop skips the duplicate of the joint and lands on the handle
    // beyond it.
    const auto wrapBelow = [&](int at) { return at < 0 ? count - 2 : at; };
    const auto wrapAbove = [&](int at) { return at >= count ? 1 : at; };
    int fixed = 0;
    int enforced = 0;
    // The handle on the edited side stays and the opposite one gives way: index 4 keeps point 4
    // and moves point 2. Editing the joint itself keeps the lower handle.
    if (index <= middle) {
        fixed = wrapBelow(middle - 1);
        enforced = wrapAbove(middle + 1);
    } else {
        fixed = wrapAbove(middle + 1);
        enforced = wrapBelow(middle - 1);
    }

    Vec3 tangent = points[middle] - points[fixed];
    // Aligned keeps the moved handle's own distance from the joint, while the remaining mode
    // mirrors the fixed one. With the joint at 0, the fixed handle at z = -2 and the other 5 away,
    // the results are z = 5 and z = 2.
    if (mode == BezierControlPointMode::Aligned) {
        const float length = tangent.length();
        tangent =
            (length > shortestVector ? tangent / length : Vec3::zero) * distance(points[middle], points[enforced]);
    }
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::setInitialSplinePoint(Vec3 worldPoint) {
    // Only the end point moves; its handle stays and no mode is applied.
    points.front() = transform().pointToLocal(worldPoint);
}

void BezierSpline::setFinalSplinePoint(Vec3 worldPoint) {
    points.back() = transform().pointToLocal(worldPoint);
}

void BezierSpline::AddCurve(int index, bool selectLastPoint) {
    // Copied before the inserts, which may move the list's storage. `index` has to be at least 1.
    const Vec3 start = points[index - 1];
    for (int k = 1; k <= 3; ++k) points.insertAt(index + k - 1, start + Vec3(0, 0, k * newPointOffset));
    modes.add(modes.back());
    EnforceMode(index - 4);
    if (loop) {
        // The curve closes at its last point, wherever the segment went in.
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
    // `index + 2` is the third inserted point, the new joint.
    selectedIndex = selectLastPoint ? points.count() - 1 : index + 2;
}

void BezierSpline::removeCurve(int index) {
    if (index % 3 != 0) {
        Log::warning("This point can't be removed");
        return;
    }
    // Four points are a single segment, which has to remain.
    if (points.count() < 5) {
        Log::warning("At least two points must be configured for the spline");
        return;
    }
    const int last = points.count() - 1;
    // An inner joint goes with both its handles: of 7 points, index 3 removes 2 to 4. At either
    // end the joint goes with the two handles of its segment, and the neighbouring joint becomes
    // the new end.
    const int first = index == last ? index - 2 : index == 0 ? 0 : index - 1;
    points.erase(points.begin() + first, points.begin() + first + 3);
    modes.removeAt(index / 3);
    selectedIndex = index == 0 ? 0 : index - 3;
    if (points.count() == 4) loop = false;
}

void BezierSpline::Reset() {
    points.clear();
    for (int k = 1; k <= 4; ++k) points.add(Vec3(0, 0, k * newPointOffset));
    // One segment has two joints, hence two modes.
    modes = {BezierControlPointMode::Aligned, BezierControlPointMode::Aligned};
    selectedIndex = 0;
}

void BezierSpline::alignLookDirection(bool resetRotation) {
    for (int k = 0; k < lookDirectionList.count(); ++k) {
        Transform& look = *lookDirectionList[k];
        // Entry k belongs to joint k, which is point 3k; entries beyond the last joint go to the
        // local origin.
        look.setLocalPosition(3 * k < points.count() ? points[3 * k] : Vec3::zero);
        if (resetRotation) look.setLocalRotation(Quat::identity);
    }
}

void BezierSpline::setSelectedIndex(int index) {
    selectedIndex = index;
}

void BezierSpline::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
