#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// How the two handles of a joint follow each other.
enum class BezierControlPointMode {
    Aligned = 0,  ///< The opposite handle keeps its length and turns to stay in line.
    Free = 1,  ///< Each handle goes its own way.
    Mirrored = 2,  ///< The opposite handle mirrors the moved one.
};

/// A chain of cubic Bézier segments in the object's own space. Cameras, rails and carried objects travel along it by a
/// parameter from 0 (the first point) to 1 (the last).
class BezierSpline : public engine::Component {
public:
    /// A point as the inspector lists it.
    struct splinePointInfo {
        std::string Name;
        Vec3 point;
        BezierControlPointMode mode = BezierControlPointMode::Aligned;
    };

    List<splinePointInfo> splinePointList;
    List<Ref<Transform>> lookDirectionList;  ///< One for each segment.

    // Editing.
    int selectedIndex = -1;
    float directionScale = 0.5f;  ///< Length of the tangent marks.
    float newPointOffset = 0.2f;  ///< Metres along z between the points of a new segment.
    float newPointBezierOffset = 0.2f;
    float handleSize = 0.04f;
    float pickSize = 0.06f;
    bool showGizmo = false;
    bool showLookDirectionGizmo = false;
    float lookDirectionGizmoRadius = 0.05f;
    float lookDirectionArrowLength = 1.0f;

    /// 3n + 1 control points in the object's space for n segments: segment i runs through 3i to 3i + 3.
    List<Vec3> points;
    /// One for each joint: joint k governs points 3k − 1, 3k and 3k + 1.
    List<BezierControlPointMode> modes;
    /// A closed curve, whose last point is its first.
    bool loop = false;

    // Queries. The parameter is clamped to [0, 1]. A spline of fewer than four points has no curve: it answers its
    // own position and no direction.
    Vec3 GetPoint(float t) const;
    /// Not normalised.
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const;
    int getPointIndex(float t) const;
    Ref<Transform> GetLookTransform(float t) const;
    Vec3 GetLookDirection(float t) const;
    Vec3 FindNearestPointTo(Vec3 worldPos, float accuracy = 100, int secondPassIterations = 30,
                            float secondPassExtents = 0.025f) const;
    /// Also gives the parameter of the point found.
    Vec3 FindNearestPointTo(Vec3 worldPos, float* normalizedT, float accuracy = 100, int secondPassIterations = 30,
                            float secondPassExtents = 0.025f) const;
    static float AccuracyToStepSize(float accuracy);
    int CurveCount() const { return (points.count() - 1) / 3; }
    int ControlPointCount() const { return points.count(); }
    bool Loop() const { return loop; }
    /// Closing a curve moves its last point onto the first.
    void SetLoop(bool value);

    // Bézier curves between the given points, t clamped to [0, 1] except for the quadratic derivative.
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);

    // Editing.
    Vec3 GetControlPoint(int index) const;
    /// A joint carries its two handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void setInitialSplinePoint(Vec3 worldPoint);
    void setFinalSplinePoint(Vec3 worldPoint);
    /// Inserts a segment of three points at `index`, the last point before it being its start.
    void AddCurve(int index, bool selectLastPoint);
    /// Only joints can be removed, and only while two segments remain.
    void removeCurve(int index);
    void Reset();
    void alignLookDirection(bool resetRotation);
    void setSelectedIndex(int index);
    void updateComponent();

private:
    void EnforceMode(int index);
    /// The first of the four points of the segment at `t`, and the parameter within it.
    std::pair<int, float> segmentAt(float t) const;
    bool hasCurve() const { return points.count() >= 4; }
};

}  // namespace Velmora
