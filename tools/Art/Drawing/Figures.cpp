/*
 * Turns the description of a shape into a function that tells how far a point is from its edge,
 * negative inside. Lines and arcs become strokes along a path of points; stars and polygons become
 * closed loops. Circles and boxes are computed directly. The functions own copies of their points
 * and sizes, so they do not depend on the description afterwards.
 */
#include "tools/Art/Drawing/Figures.h"

namespace art {
namespace {

using Points = std::vector<vec2>;

constexpr float degreesPerArcStep = 6;

/// Degrees are clockwise from the top.
vec2 onCircle(float radius, float degrees) {
    // Sine gives x and cosine y, so 0 degrees is (0, radius) and 90 is (radius, 0).
    return radius * vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

Points readPoints(const Value& list, size_t atLeast) {
    Points points;
    for (const Value& point : list.items(atLeast)) points.push_back(point.pair());
    return points;
}

Points readArc(const Value& arc) {
    const vec3 numbers = arc.triple();
    const float radius = numbers.x, from = numbers.y, to = numbers.z;
    // A sweep of 90 degrees gives 16 steps and 17 points. The added 1 keeps the division below
    // from meeting zero when both angles are equal.
    const int steps = 1 + static_cast<int>(std::min(std::abs(to - from), 360.0f) / degreesPerArcStep);
    Points points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(onCircle(radius, glm::mix(from, to, static_cast<float>(step) / steps)));
    return points;
}

Points readStar(const Value& star) {
    const std::vector<Value> numbers = star.items(3);
    // The two radii take turns: [5, 1, 0.4] makes 10 corners 36 degrees apart, the first at the
    // top with radius 1, the next with 0.4.
    const int corners = 2 * numbers[0].integer(2, 64);
    Points points;
    for (int corner = 0; corner < corners; ++corner)
        points.push_back(onCircle(numbers[1 + corner % 2].number(), 360.0f * corner / corners));
    return points;
}

float distanceToPath(vec2 point, const Points& path) {
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t index = 1; index < path.size(); ++index) {
        const vec2 along = path[index] - path[index - 1];
        const vec2 away = point - path[index - 1];
        // The clamp keeps the nearest spot on the segment, which rounds the ends of a stroke. The
        // lower bound on the divisor covers two equal points in a row.
        const float part = glm::clamp(glm::dot(away, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(away - along * part));
    }
    return nearest;
}

bool encloses(const Points& loop, vec2 point) {
    bool inside = false;
    for (size_t index = 1; index < loop.size(); ++index) {
        const vec2 from = loop[index - 1], to = loop[index];
        // Counts the edges crossed on the way right from the point; an odd number means inside.
        // Comparing both ends in the same way counts a shared corner once and skips level edges,
        // which would divide by zero.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside;
}

Figure stroke(Points path, float width) {
    return [=](vec2 point) { return distanceToPath(point, path) - width / 2; };
}

/// Rounding makes it larger by as much.
Figure polygon(Points loop, float rounding) {
    // Both helpers look only at pairs of neighbours, so the closing edge needs the first point
    // again at the end.
    loop.push_back(loop.front());
    return [=](vec2 point) { return distanceToPath(point, loop) * (encloses(loop, point) ? -1 : 1) - rounding; };
}

Figure box(vec2 size, float rounding) {
    return [=](vec2 point) {
        // The box shrinks by the rounding here and grows by it again below, so its size stays as
        // given, unlike a polygon's. For size (4, 2) without rounding, the point (3, 0) gives 1
        // and the centre -1.
        const vec2 beyond = glm::abs(point) - size / 2.0f + rounding;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
    };
}

Figure readSolid(const Value& item) {
    const float rounding = item.number("round", 0);
    if (const auto circle = item.find("circle"))
        return [radius = circle->number()](vec2 point) { return glm::length(point) - radius; };
    if (const auto size = item.find("box")) return box(size->pair(), rounding);
    if (const auto corners = item.find("polygon")) return polygon(readPoints(*corners, 3), rounding);
    if (const auto star = item.find("star")) return polygon(readStar(*star), rounding);
    // An empty function says that the item names no solid shape.
    return {};
}

}  // namespace

const std::vector<std::string_view>& figureKeys() {
    // These are the keys that readFigure and readSolid look up, so a new one belongs in both
    // places.
    static const std::vector<std::string_view> keys{"circle", "box", "polygon", "star",
                                                    "line",   "arc", "round",   "width"};
    return keys;
}

Figure readFigure(const Value& item) {
    if (const auto line = item.find("line")) return stroke(readPoints(*line, 2), item["width"].number());
    if (const auto arc = item.find("arc")) return stroke(readArc(*arc), item["width"].number());

    const Figure solid = readSolid(item);
    // An empty function is passed on before anything could call it. Without a width the shape
    // stays filled.
    if (!solid || !item.find("width")) return solid;
    // The absolute distance turns the edge into a band: a circle of radius 1 with width 0.2 covers
    // 0.9 to 1.1.
    return [solid, width = item["width"].number()](vec2 point) { return std::abs(solid(point)) - width / 2; };
}

}  // namespace art
