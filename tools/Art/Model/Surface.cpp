/*
 * Builds shapes as faces that index into one shared list of points, and turns them into shaded
 * triangles. Faces are added through the merging of points, and toMesh depends on that: it smooths
 * an edge only where the faces on both sides use the same index. The order of a face's corners
 * decides which way it faces, so the hull is built with one consistent winding and then flipped as
 * a whole if it came out inside out.
 */
#include "tools/Art/Model/Surface.h"

namespace art {
namespace {

constexpr float samePlace = 1e-5f;  ///< Metres.
constexpr float noArea = 1e-10f;  ///< Square metres.

}  // namespace

// Needs at least one ring, as the first and last loops become the caps. The sides pair corners by
// index, so corner i of one ring joins corner i of the next.
Surface Surface::overRings(const std::vector<Ring>& rings, bool capped) {
    Surface surface;
    std::vector<std::vector<int>> loops;
    for (const Ring& ring : rings) {
        std::vector<int>& loop = loops.emplace_back();
        for (const vec3 position : ring.positions) loop.push_back(surface.addPoint(position, ring.influences));
    }
    for (size_t band = 0; band + 1 < loops.size(); ++band) {
        const std::vector<int>& from = loops[band];
        const std::vector<int>& to = loops[band + 1];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            surface.addFace({from[i], from[next], to[next], to[i]}, rings[band].color);
        }
    }

    // The caps are needed to tell inside from outside even where they are not wanted.
    const size_t sideCount = surface.faces.size();
    // The first cap runs backwards so that it walks each shared edge in the opposite direction to
    // the side next to it, as the last cap does unreversed. The volume test needs this
    // consistency.
    surface.addFace({loops.front().rbegin(), loops.front().rend()}, rings.front().color);
    surface.addFace(loops.back(), rings.back().color);
    surface.faceOutwards();
    // The caps were added last and flipping keeps the order of the faces, so cutting the list back
    // removes just them.
    if (!capped) surface.faces.resize(sideCount);
    return surface;
}

void Surface::addFace(const std::vector<vec3>& positions, Color color, const Influences& influences) {
    std::vector<int> corners;
    for (const vec3 position : positions) corners.push_back(addPoint(position, influences));
    addFace(std::move(corners), color);
}

int Surface::addPoint(vec3 position, const Influences& influences) {
    // The first point that is near enough wins and keeps its own influences; those passed in are
    // then ignored.
    const auto isHere = [&](const Point& point) { return glm::distance(point.position, position) < samePlace; };
    const auto index = std::ranges::find_if(points, isHere) - points.begin();
    if (index == std::ssize(points)) points.push_back({position, influences});
    return static_cast<int>(index);
}

void Surface::addFace(std::vector<int> corners, Color color) {
    // Merged points leave repeats where a ring shrinks to a tip: corners 4, 5, 7, 7 become the
    // triangle 4, 5, 7. The next line handles a repeat across the ends of the list.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    Face face{std::move(corners), color};
    if (glm::length(areaOf(face)) > noArea) faces.push_back(std::move(face));
}

// Sums a fan of signed triangles from the first corner, so the parts of a concave outline that lie
// outside cancel out. The length is the area and the direction is the normal; fewer than three
// corners give zero.
vec3 Surface::areaOf(const Face& face) const {
    vec3 area(0);
    for (size_t i = 2; i < face.points.size(); ++i) {
        const vec3 first = points[face.points[0]].position;
        area += glm::cross(points[face.points[i - 1]].position - first, points[face.points[i]].position - first);
    }
    return area / 2.0f;
}

vec3 Surface::normalOf(const Face& face) const {
    return unitOr(areaOf(face), {0, 1, 0});
}

// Adds up signed cones from one point to each face. For a closed hull the sum is three times its
// volume, and it is negative when the faces look inwards.
void Surface::faceOutwards() {
    float volume = 0;
    for (const Face& face : faces) {
        volume += glm::dot(areaOf(face), points[face.points[0]].position - points[0].position);
    }
    if (volume >= 0) return;
    for (Face& face : faces) std::ranges::reverse(face.points);
}

/// Ear clipping, since outlines may be concave.
std::vector<std::array<int, 3>> Surface::trianglesOf(const Face& face) const {
    const vec3 normal = normalOf(face);
    const auto turn = [&](int a, int b, int c) {
        const vec3 from = points[a].position;
        return glm::dot(glm::cross(points[b].position - from, points[c].position - from), normal);
    };

    std::vector<int> left = face.points;
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const auto liesInside = [&](int point) {
            const auto [a, b, c] = corner;
            if (point == a || point == b || point == c) return false;
            // The slack counts a corner that lies on the edge of the ear as inside, so the cut
            // cannot run through it.
            return std::min({turn(a, b, point), turn(b, c, point), turn(c, a, point)}) > -noArea;
        };
        return turn(corner[0], corner[1], corner[2]) > noArea && std::ranges::none_of(left, liesInside);
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the tip stops at the last corner, which is cut all the same. Each
        // round thus removes one corner and the loop ends.
        size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(cornerAt(tip))) ++tip;
        const std::array<int, 3> corner = cornerAt(tip);
        if (std::abs(turn(corner[0], corner[1], corner[2])) > noArea) triangles.push_back(corner);
        left.erase(left.begin() + tip);
    }
    return triangles;
}

void Surface::triangulate() {
    std::vector<Face> triangles;
    for (const Face& face : faces) {
        for (const auto& [a, b, c] : trianglesOf(face)) triangles.push_back({{a, b, c}, face.color});
    }
    faces = std::move(triangles);
}

Mesh Surface::toMesh(float smoothAngle, Material material) const {
    std::vector<std::vector<vec3>> normalsAround(points.size());
    for (const Face& face : faces) {
        for (const int point : face.points) normalsAround[point].push_back(normalOf(face));
    }
    const float leastAlike = std::cos(glm::radians(smoothAngle));
    const auto vertexAt = [&](int point, const Face& face) {
        const vec3 flat = normalOf(face);
        vec3 sum(0);
        for (const vec3 other : normalsAround[point]) {
            // A larger cosine means a smaller bend. At 65 degrees the limit is about 0.42, so
            // faces that meet at 45 degrees (0.71) blend and those at 90 (0) stay apart.
            if (glm::dot(other, flat) > leastAlike) sum += other;
        }
        const vec3 normal = smoothAngle > 0 ? unitOr(sum, flat) : flat;
        return Vertex{points[point].position, normal, face.color, points[point].influences};
    };

    Mesh mesh;
    for (const Face& face : faces) {
        for (const auto& [a, b, c] : trianglesOf(face)) {
            mesh.push_back({{vertexAt(a, face), vertexAt(b, face), vertexAt(c, face)}, material});
        }
    }
    return mesh;
}

}  // namespace art
