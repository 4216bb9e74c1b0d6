/*
 * Evaluates a cubic curve from its four points and samples it at even steps of `t`, not of
 * distance.
 */
#include "game/ConstructObjects/BezierCurve.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

Vec3 BezierCurve::GetSegment(float t) const {
    t = clamp01(t);
    const float rest = 1 - t;
    return Points[0] * (rest * rest * rest) + Points[1] * (3 * rest * rest * t) + Points[2] * (3 * rest * t * t) +
           Points[3] * (t * t * t);
}

List<Vec3> BezierCurve::GetSegments(int count) const {
    List<Vec3> positions;
    // A count of 4 samples 0, 0.25, 0.5 and 0.75; zero gives an empty list.
    for (int step = 0; step < count; ++step)
        positions.add(GetSegment(static_cast<float>(step) / static_cast<float>(count)));
    return positions;
}

List<Vec3> BezierCurve::GetSegments(int count, Vec3 end) const {
    List<Vec3> positions = GetSegments(count);
    // Added as given, whether or not it lies on the curve.
    positions.add(end);
    return positions;
}

}  // namespace Quillmark
