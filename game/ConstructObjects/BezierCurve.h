#pragma once

#include <array>

#include "game/Game.h"

namespace Quillmark {

/// A cubic Bézier curve.
class BezierCurve {
public:
    BezierCurve() = default;
    explicit BezierCurve(std::array<Vec3, 4> points) : Points(points) {}

    std::array<Vec3, 4> Points;

    Vec3 StartPosition() const { return Points.front(); }
    Vec3 EndPosition() const { return Points.back(); }
    /// `t` is clamped to [0, 1].
    Vec3 GetSegment(float t) const;
    /// Where each of `count` even steps begins; the end is not among them.
    List<Vec3> GetSegments(int count) const;
    List<Vec3> GetSegments(int count, Vec3 end) const;
};

}  // namespace Quillmark
