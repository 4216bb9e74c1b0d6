#include "engine/Assets/Private/CapOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace engine {
namespace {

float cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when `point` lies to the left of the way from `from` to `to`.
float side(Vec2 from, Vec2 to, Vec2 point) {
    return cross2(to - from, point - from);
}

std::uint64_t keyOf(int from, int to) {
    return std::uint64_t{static_cast<std::uint32_t>(from)} << 32 | static_cast<std::uint32_t>(to);
}

}  // namespace

CapOutline::CapOutline(Vec3 normal, float tolerance)
    : across(perpendicular(normal).normalized()), up(cross(normal, across)), tolerance(tolerance) {}

void CapOutline::addPoint(Vec3 point) {
    // With across × up along the normal, faces that face along it wind anticlockwise here.
    points.emplace_back(dot(point, across), dot(point, up));
}

void CapOutline::addBorderEdge(int from, int to) {
    if (from != to) border.emplace_back(from, to);
}

std::vector<std::pair<int, int>> CapOutline::holeEdges() const {
    std::unordered_map<std::uint64_t, int> count;
    for (const auto& [from, to] : border) ++count[keyOf(from, to)];
    std::vector<std::pair<int, int>> edges;
    for (const auto& [from, to] : border) {
        const auto ahead = count.find(keyOf(from, to));
        if (ahead->second < 0) continue;  // This pair was settled at its first edge.
        const auto back = count.find(keyOf(to, from));
        const int against = back == count.end() ? 0 : back->second;
        // The cut face runs each uncancelled edge the other way, which keeps the half closed and wound alike.
        for (int extra = ahead->second - against; extra > 0; --extra) edges.emplace_back(to, from);
        for (int extra = against - ahead->second; extra > 0; --extra) edges.emplace_back(from, to);
        ahead->second = -1;
        if (back != count.end()) back->second = -1;
    }
    return edges;
}

std::vector<CapOutline::Loop> CapOutline::followLoops(const std::vector<std::pair<int, int>>& edges) {
    std::vector<std::vector<int>> leaving(points.size());
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
        leaving[edges[edge].first].push_back(static_cast<int>(edge));
    std::vector<bool> used(edges.size(), false);

    // Where outlines touch at a point, the way on is the one that turns furthest right, which keeps to one outline.
    const auto next = [&](int from, int at) {
        const Vec2 back = points[from] - points[at];
        int best = -1;
        float bestTurn = 0;
        for (const int edge : leaving[at]) {
            if (used[edge]) continue;
            const Vec2 way = points[edges[edge].second] - points[at];
            float turn = -std::atan2(cross2(back, way), back.x * way.x + back.y * way.y);
            if (turn <= 0) turn += 2 * std::numbers::pi_v<float>;
            if (best < 0 || turn < bestTurn) best = edge, bestTurn = turn;
        }
        return best;
    };

    std::vector<Loop> loops;
    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        Loop loop{edges[first].first};
        int from = edges[first].first, at = edges[first].second;
        bool closed = true;
        while (at != loop.front()) {
            const int edge = next(from, at);
            if (edge < 0) {
                closed = false;
                break;
            }
            used[edge] = true;
            loop.push_back(at);
            from = at;
            at = edges[edge].second;
        }
        if (!closed)
            dangling += static_cast<int>(loop.size());
        else if (loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}

float CapOutline::area(const Loop& loop) const {
    float twice = 0;
    for (std::size_t index = 0; index < loop.size(); ++index)
        twice += cross2(points[loop[index]], points[loop[(index + 1) % loop.size()]]);
    return twice / 2;
}

bool CapOutline::encloses(const Loop& outer, const Loop& hole) const {
    const auto inside = [&](Vec2 point) {
        bool odd = false;
        for (std::size_t index = 0, last = outer.size() - 1; index < outer.size(); last = index++) {
            const Vec2 a = points[outer[index]], b = points[outer[last]];
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
                odd = !odd;
        }
        return odd;
    };
    // A hole may touch its outline where the plane runs through a corner: a point that it shares says nothing.
    for (const int point : hole) {
        const bool shared = std::ranges::any_of(
            outer, [&](int other) { return (points[other] - points[point]).lengthSquared() <= tolerance * tolerance; });
        if (!shared) return inside(points[point]);
    }
    return inside((points[hole[0]] + points[hole[1]]) / 2);
}

std::vector<std::array<int, 3>> CapOutline::triangulate() {
    std::vector<Loop> outers, holes;
    const float least = tolerance * tolerance;
    for (Loop& loop : followLoops(holeEdges())) {
        const float size = area(loop);
        if (size > least)
            outers.push_back(std::move(loop));
        else if (size < -least)
            holes.push_back(std::move(loop));
    }

    // Each hole goes into the smallest outline around it.
    std::vector<std::vector<const Loop*>> holesOf(outers.size());
    for (const Loop& hole : holes) {
        int home = -1;
        for (std::size_t outer = 0; outer < outers.size(); ++outer)
            if (encloses(outers[outer], hole) && (home < 0 || area(outers[outer]) < area(outers[home])))
                home = static_cast<int>(outer);
        if (home >= 0) holesOf[home].push_back(&hole);
    }

    std::vector<std::array<int, 3>> triangles;
    for (std::size_t outer = 0; outer < outers.size(); ++outer) {
        const auto rightmost = [&](const Loop* loop) {
            return std::ranges::max(*loop, {}, [&](int point) { return points[point].x; });
        };
        std::ranges::sort(holesOf[outer], std::greater{}, [&](const Loop* loop) { return points[rightmost(loop)].x; });
        for (const Loop* hole : holesOf[outer]) bridge(outers[outer], *hole);
        clipEars(outers[outer], triangles);
    }
    return triangles;
}

/// Joins a hole to its outline by a seam from the hole's rightmost point to a point of the outline that it sees,
/// so that one outline, which runs along both sides of the seam, goes round both.
void CapOutline::bridge(Loop& outer, const Loop& hole) const {
    const auto start = std::ranges::max_element(hole, {}, [&](int point) { return points[point].x; });
    const Vec2 from = points[*start];

    // The nearest edge to the right that climbs: seen from inside, since the outline winds anticlockwise.
    int hitEdge = -1;
    float hitX = std::numeric_limits<float>::infinity();
    for (std::size_t index = 0; index < outer.size(); ++index) {
        const Vec2 a = points[outer[index]], b = points[outer[(index + 1) % outer.size()]];
        if (!(a.y <= from.y && b.y >= from.y && a.y < b.y)) continue;
        const float x = a.x + (from.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= from.x - tolerance && x < hitX) hitX = x, hitEdge = static_cast<int>(index);
    }
    if (hitEdge < 0) return;

    const std::size_t edgeEnd = (static_cast<std::size_t>(hitEdge) + 1) % outer.size();
    std::size_t target = points[outer[hitEdge]].x > points[outer[edgeEnd]].x ? hitEdge : edgeEnd;
    const Vec2 hit{hitX, from.y};
    if ((hit - points[outer[hitEdge]]).lengthSquared() <= tolerance * tolerance) target = hitEdge;
    if ((hit - points[outer[edgeEnd]]).lengthSquared() <= tolerance * tolerance) target = edgeEnd;

    // A point of the outline inside the triangle of the hole's point, the hit and the chosen end would hide that end:
    // of those the one at the smallest angle from the ray is seen.
    const Vec2 end = points[outer[target]];
    const auto within = [&](Vec2 point) {
        const float first = side(from, hit, point), second = side(hit, end, point), third = side(end, from, point);
        return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
    };
    float bestCosine = -2;
    for (std::size_t index = 0; index < outer.size(); ++index) {
        const Vec2 point = points[outer[index]];
        if (index == target || (point - end).lengthSquared() <= tolerance * tolerance || !within(point)) continue;
        const Vec2 way = point - from;
        const float cosine = way.x / std::max(way.length(), 1e-30f);
        if (cosine > bestCosine) bestCosine = cosine, target = index;
    }

    Loop joined(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(target) + 1);
    joined.insert(joined.end(), start, hole.end());
    joined.insert(joined.end(), hole.begin(), start + 1);
    joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(target), outer.end());
    outer = std::move(joined);
}

void CapOutline::clipEars(Loop polygon, std::vector<std::array<int, 3>>& triangles) const {
    const auto same = [&](Vec2 a, Vec2 b) { return (a - b).lengthSquared() <= tolerance * tolerance; };
    // How far `point` lies to the left of the line through `from` and `to`.
    const auto offLine = [&](Vec2 from, Vec2 to, Vec2 point) {
        return side(from, to, point) / std::max((to - from).length(), tolerance);
    };
    const auto corner = [&](std::size_t ear, int step) {
        const std::size_t count = polygon.size();
        return points[polygon[(ear + count + static_cast<std::size_t>(step + 1) - 1) % count]];
    };
    // Whether a point of the polygon other than the ear's own lies in the ear: on its edges too, when `edges`.
    const auto blocked = [&](std::size_t ear, bool edges) {
        const std::size_t count = polygon.size();
        const Vec2 a = corner(ear, -1), b = corner(ear, 0), c = corner(ear, 1);
        for (std::size_t other = 0; other < count; ++other) {
            if (other == ear || other == (ear + 1) % count || other == (ear + count - 1) % count) continue;
            const Vec2 point = points[polygon[other]];
            if (same(point, a) || same(point, b) || same(point, c)) continue;
            const float first = offLine(a, b, point), second = offLine(b, c, point), third = offLine(c, a, point);
            const float margin = edges ? -tolerance : tolerance;
            if (first > margin && second > margin && third > margin) return true;
        }
        return false;
    };

    while (polygon.size() > 3) {
        const std::size_t count = polygon.size();
        std::size_t chosen = count;
        // A clean ear first; then one that is flat, which keeps every point of the border on a face; then any.
        for (int pass = 0; pass < 3 && chosen == count; ++pass) {
            for (std::size_t ear = 0; ear < count && chosen == count; ++ear) {
                const float turn = offLine(corner(ear, -1), corner(ear, 1), corner(ear, 0));
                // The ear's corner lies to the right of the line that would cut it off.
                if (pass == 0 && turn < -tolerance && !blocked(ear, true)) chosen = ear;
                if (pass == 1 && turn <= tolerance && !blocked(ear, false)) chosen = ear;
                if (pass == 2) chosen = ear;
            }
        }
        triangles.push_back({polygon[(chosen + count - 1) % count], polygon[chosen], polygon[(chosen + 1) % count]});
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    if (polygon.size() == 3) triangles.push_back({polygon[0], polygon[1], polygon[2]});
}

}  // namespace engine
