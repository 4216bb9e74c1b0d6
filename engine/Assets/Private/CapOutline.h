#pragma once

#include <array>
#include <vector>

#include "engine/Core/Vec3.h"

namespace engine {

/// The flat faces that close a cut: gathers the edges that a half left open in the plane, follows them round into
/// outlines, puts the holes into the outlines around them and fills each with triangles by clipping ears.
class CapOutline {
public:
    /// The faces will face along `normal`; points closer than `tolerance` are one.
    CapOutline(Vec3 normal, float tolerance);

    /// Numbered from 0 in the order of adding.
    void addPoint(Vec3 point);
    /// An edge of the half's triangles, in their winding, between two points in the plane. Those that another
    /// triangle of the half runs the other way cancel out; the rest border the hole.
    void addBorderEdge(int from, int to);

    /// Three points for each face, wound so that they face along the normal.
    std::vector<std::array<int, 3>> triangulate();
    /// Edges of the border that led nowhere, once `triangulate` has run: the mesh was open there.
    int openEdges() const { return dangling; }

private:
    using Loop = std::vector<int>;

    std::vector<std::pair<int, int>> holeEdges() const;
    std::vector<Loop> followLoops(const std::vector<std::pair<int, int>>& edges);
    float area(const Loop& loop) const;
    bool encloses(const Loop& outer, const Loop& hole) const;
    void bridge(Loop& outer, const Loop& hole) const;
    void clipEars(Loop polygon, std::vector<std::array<int, 3>>& triangles) const;

    Vec3 across;
    Vec3 up;
    float tolerance;
    std::vector<Vec2> points;
    std::vector<std::pair<int, int>> border;
    int dangling = 0;
};

}  // namespace engine
