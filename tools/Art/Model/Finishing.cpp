/*
 * Turns a bare surface into a finished mesh. Faces are first dropped or painted by the direction
 * they face, then points and colours are varied at random, and the result becomes triangles that
 * are shaded by height. The order matters: directions and heights are taken from the smooth shape,
 * before jitter disturbs them.
 */
#include "tools/Art/Model/Finishing.h"

namespace art {
namespace {

/// Reads `+x`, `-y` and so on.
vec3 readDirection(const Value& word) {
    const int index = word.oneOf({"+x", "+y", "+z", "-x", "-y", "-z"});
    vec3 direction(0);
    // The word's index gives both parts: `-y` is 4, so the axis is 4 % 3 = 1 and the sign is
    // negative.
    direction[index % 3] = index < 3 ? 1 : -1;
    return direction;
}

bool faces(const Surface& surface, const Surface::Face& face, vec3 direction) {
    // Accepts faces within about 41 degrees of the direction; a bevel at 45 degrees scores 0.707
    // and is left out.
    constexpr float leastAlike = 0.75f;  // A little more than a bevel's.
    return glm::dot(surface.normalOf(face), direction) > leastAlike;
}

std::pair<float, float> heightRange(const Surface& surface) {
    const auto [lowest, highest] =
        std::ranges::minmax_element(surface.points, {}, [](const Surface::Point& point) { return point.position.y; });
    return {lowest->position.y, highest->position.y};
}

void omitFaces(Surface& surface, const Value& directions) {
    for (const Value& word : directions.oneOrMany()) {
        const vec3 direction = readDirection(word);
        std::erase_if(surface.faces, [&](const Surface::Face& face) { return faces(surface, face, direction); });
    }
}

void paintFaces(Surface& surface, const Value& colors, const Palette& palette) {
    for (const auto& [word, color] : colors.entries()) {
        const vec3 direction = readDirection(word);
        for (Surface::Face& face : surface.faces) {
            if (faces(surface, face, direction)) face.color = palette.read(color);
        }
    }
}

void roughen(Surface& surface, const Style& style, uint64_t seed) {
    // Numbers from -1 up to 1, with a running count as salt, so one seed repeats the same result.
    // Jitter draws first, and switching it on shifts the draws that the colours get.
    auto draw = [seed, draws = uint64_t(0)]() mutable { return randomUnit(seed, draws++) * 2 - 1; };
    if (style.jitter != vec3(0)) {
        // Moving the corners of a larger face separately would bend it out of its plane; a
        // triangle stays flat.
        surface.triangulate();
        for (Surface::Point& point : surface.points) {
            for (int axis = 0; axis < 3; ++axis) point.position[axis] += style.jitter[axis] * draw();
        }
    }
    for (Surface::Face& face : surface.faces) face.color = shaded(face.color, 1 + style.vary * draw());
}

void addBackSides(Mesh& mesh) {
    // Walks over a copy, because adding to the mesh would invalidate the loop's iterators.
    for (Triangle triangle : Mesh(mesh)) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        for (Vertex& vertex : triangle.corners) vertex.normal = -vertex.normal;
        mesh.push_back(std::move(triangle));
    }
}

}  // namespace

Mesh finish(Surface surface, const Value& item, const Style& style) {
    if (surface.faces.empty()) item.fail("this shape has no surface");
    if (const auto directions = item.find("omit")) omitFaces(surface, *directions);
    if (const auto colors = item.find("paint")) paintFaces(surface, *colors, *style.palette);
    // Omitted faces leave their points behind, so the range still spans the whole shape.
    const auto [bottom, top] = heightRange(surface);
    roughen(surface, style, item.seed());

    Mesh mesh = surface.toMesh(style.smoothAngle, style.material);
    const float raise = item.flag("base", false) ? -bottom : 0;
    for (Triangle& triangle : mesh) {
        for (Vertex& vertex : triangle.corners) {
            // Runs from 0 at the top to 1 at the bottom: a shade of 0.3 gives the bottom a factor
            // of 0.7. A flat shape gets 0 instead of a division by zero.
            const float depth = top > bottom ? (top - vertex.position.y) / (top - bottom) : 0;
            vertex.color = shaded(vertex.color, 1 - style.shade * depth);
            vertex.color.a = style.material == Material::Glass ? vertex.color.a * style.alpha : 1;
            vertex.position.y += raise;
        }
    }
    if (item.flag("twoSided", false)) addBackSides(mesh);
    return mesh;
}

}  // namespace art
