/*
 * Draws triangles into a picture three times as wide and high as asked for, then averages each
 * square of samples into one pixel. Light is worked out at the corners and blended across each
 * triangle. Solid and glowing triangles go first and fill the depths, against which glass is then
 * tested.
 */
#include "tools/Art/Picture/Rasteriser.h"

namespace art {
namespace {

constexpr int samplesAcross = 3;

/// Light that comes over the viewer's left shoulder, and from the sky.
Color lit(const Vertex& vertex, Material material, const View& view) {
    if (material == Material::Glow) return vertex.color;
    // The direction is given along the camera's right, up and forward, then turned into the world,
    // so the light follows the camera.
    const vec3 toLamp = view.rotation * glm::normalize(vec3(-0.45f, 0.6f, -0.66f));
    const vec3 ambient = glm::mix(vec3(0.30f, 0.28f, 0.30f), vec3(0.50f, 0.53f, 0.60f), vertex.normal.y / 2 + 0.5f);
    const vec3 direct = vec3(0.72f, 0.68f, 0.60f) * std::max(glm::dot(vertex.normal, toLamp), 0.0f);
    return toScreen(toLinear(vertex.color) * vec4(ambient + direct, 1));
}

// Twice the signed area of the triangle. With y downwards it is positive when the corners run
// clockwise on the screen.
float turn(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

class Rasteriser {
public:
    Rasteriser(const View& view, int width, int height)
        : view(view), image(width, height), depths(width * height, INFINITY) {}

    void draw(const Triangle& triangle) {
        std::array<vec3, 3> p;
        std::array<Color, 3> colors;
        for (int i = 0; i < 3; ++i) {
            p[i] = project(triangle.corners[i].position);
            colors[i] = lit(triangle.corners[i], triangle.material, view);
        }
        const float area = turn(p[0], p[1], p[2]);
        // Drops triangles seen from behind or edge on, which also keeps the division by the area
        // below from meeting 0.
        if (area <= 0) return;

        const vec2 last(image.width() - 1, image.height() - 1);
        const glm::ivec2 low = glm::clamp(vec2(glm::min(p[0], glm::min(p[1], p[2]))), vec2(0), last);
        const glm::ivec2 high = glm::clamp(vec2(glm::max(p[0], glm::max(p[1], p[2]))), vec2(0), last);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 at(x + 0.5f, y + 0.5f);
                // The weight of each corner is the part of the area opposite it. The three add up
                // to 1, and a negative one means that the sample lies outside.
                const vec3 share = vec3(turn(p[1], p[2], at), turn(p[2], p[0], at), turn(p[0], p[1], at)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                plot(x, y, glm::dot(share, vec3(p[0].z, p[1].z, p[2].z)),
                     colors[0] * share.x + colors[1] * share.y + colors[2] * share.z, triangle.material);
            }
        }
    }

    const Image& result() const { return image; }

private:
    /// Pixels from the upper left, and the depth.
    vec3 project(vec3 position) const {
        const vec3 seen = glm::conjugate(view.rotation) * position;
        // The height sets the scale for both directions, so shapes keep their proportions in a
        // picture that is not square.
        const vec2 offset = (vec2(seen) - view.centre) * (image.height() / view.span);
        return {image.width() / 2.0f + offset.x, image.height() / 2.0f - offset.y, seen.z};
    }

    void plot(int x, int y, float depth, Color color, Material material) {
        float& nearest = depths[y * image.width() + x];
        if (depth >= nearest) return;
        // Glass does not record its depth, so it never hides what is drawn later. Panes that
        // overlap are blended in the order of the mesh.
        if (material == Material::Glass) return image.blend(x, y, color);
        nearest = depth;
        image.at(x, y) = color;
    }

    View view;
    Image image;
    std::vector<float> depths;
};

}  // namespace

View View::from(float yaw, float pitch, float roll) {
    // The extra half turn makes the camera look along -z at yaw 0, towards a front that faces +z.
    return {fromEuler({pitch, 180 + yaw, roll})};
}

View View::fitted(const Mesh& mesh, float aspect) const {
    if (mesh.empty()) return *this;
    vec2 low(INFINITY), high(-INFINITY);
    for (const Triangle& triangle : mesh) {
        for (const Vertex& vertex : triangle.corners) {
            const vec2 seen = glm::conjugate(rotation) * vertex.position;
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    // Takes whichever direction needs more room: a mesh 2 wide and 1 high needs a span of 2 at an
    // aspect of 1, but only 1 at an aspect of 2. The lower limit keeps a mesh without extent from
    // giving a span of 0, by which the projection would divide.
    return {rotation, (low + high) / 2.0f, std::max({high.y - low.y, (high.x - low.x) / aspect, 1e-3f})};
}

Image render(const Mesh& mesh, const View& view, int width, int height) {
    Rasteriser rasteriser(view, width * samplesAcross, height * samplesAcross);
    for (const bool glass : {false, true}) {
        for (const Triangle& triangle : mesh) {
            if ((triangle.material == Material::Glass) == glass) rasteriser.draw(triangle);
        }
    }
    return rasteriser.result().reduced(samplesAcross);
}

}  // namespace art
