/*
 * Computes eight particle shapes by formula into one texture of 512 by 256 pixels, and answers
 * where each of them lies in it. `makeAtlas` asks `shade` for the colour of each pixel, and
 * `atlasRect` finds a shape's tile again. Both derive the tile from the shape's number, four to a
 * row, so they must change together.
 */
#include "engine/Rendering/ParticleShape.h"

#include "engine/Assets/Image.h"

namespace engine {
namespace {

constexpr int tilesPerRow = 4;
// Must stay a multiple of `tilesPerRow`, as rows are counted by integer division: 9 would still
// give two rows.
constexpr int shapeCount = 8;
constexpr int tileSide = 128;
/// Clear pixels round each shape, which keep its neighbours out of the smaller copies of the texture.
constexpr int margin = 8;

/// 1 well inside, where `inside` is positive, and 0 outside.
float softEdge(float inside, float softness = 0.04f) {
    return smoothStep(0, 1, inside / softness);
}

float star(Vec2 point) {
    // The sum is 1 at (1, 0) but 1.41 at (0.5, 0.5), which leaves long spikes on the axes and
    // hollows between. The second term below adds a faint glow that ends at a radius of 2/3.
    const float spikes = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return std::max(softEdge(1.05f - spikes, 0.2f), 0.5f * square(clamp01(1 - point.length() * 1.5f)));
}

float flash(Vec2 point) {
    constexpr float rays = 7;
    const float turn = std::atan2(point.y, point.x);
    // Over a full turn the angle spans 14, and repeating every 2 makes seven rays. Their tips
    // reach between 0.76 and 1, the gaps 0.42.
    const float ray = std::abs(repeat(turn * rays / pi, 2) - 1);
    const float reach = lerp(0.42f, 0.88f + 0.12f * std::sin(turn * 3), ray * ray);
    return std::max(softEdge(reach - point.length(), 0.2f), 0.6f * square(clamp01(1 - point.length())));
}

float flame(Vec2 point) {
    // Both halves give 0.62 at y = -0.35, so they join without a step. The first closes in a round
    // end at y = -1; the second is still slightly open at y = 1, where the last factor fades it
    // out.
    const float width = 0.62f * (point.y < -0.35f ? std::sqrt(clamp01(1 - square((point.y + 0.35f) / 0.65f)))
                                                  : 1 - smoothStep(0, 1, (point.y + 0.35f) / 1.6f));
    return softEdge(width - std::abs(point.x), 0.25f) * softEdge(1 - point.y, 0.2f);
}

/// A bunch of round puffs, each a little darker towards its rim.
Color smoke(Vec2 point) {
    constexpr Vec3 puffs[] = {{0, 0, 0.68f},         {0.42f, 0.25f, 0.48f},   {-0.36f, 0.38f, 0.44f},
                              {0.3f, -0.42f, 0.45f}, {-0.44f, -0.26f, 0.46f}, {0.02f, 0.55f, 0.4f}};
    float inside = -1;
    // The greatest depth in any puff joins them into one shape; `z` is a puff's radius. Lightness
    // is 0.84 at the rim and reaches 1 at a depth of 0.4.
    for (const Vec3 puff : puffs) inside = std::max(inside, puff.z - distance(point, puff.xy()));
    const float lightness = lerp(0.84f, 1, inside * 2.5f);
    return {lightness, lightness, lightness, softEdge(inside, 0.22f)};
}

/// `point` runs from -1 to 1.
Color shade(ParticleShape shape, Vec2 point) {
    const float radius = point.length();
    const auto white = [](float alpha) { return Color::white.withAlpha(alpha); };
    switch (shape) {
        case ParticleShape::SoftDisc: return white(softEdge(1 - radius, 0.9f));
        case ParticleShape::Disc: return white(softEdge(1 - radius));
        case ParticleShape::Ring: return white(softEdge(1 - radius, 0.06f) * square(softEdge(radius - 0.55f, 0.36f)));
        case ParticleShape::Star: return white(star(point) * softEdge(1 - radius));
        case ParticleShape::Smoke: return smoke(point);
        // Runs 2.8 pixels past the shape's edge into the margin, so that smoothing at the edge of
        // its rectangle does not mix in clear pixels.
        case ParticleShape::Square: return white(std::max(std::abs(point.x), std::abs(point.y)) < 1.05f ? 1.0f : 0.0f);
        case ParticleShape::Flash: return white(flash(point));
        case ParticleShape::Flame: return white(flame(point));
    }
    return Color::white;
}

Shared<Texture> makeAtlas() {
    const Shared<Image> image = makeShared<Image>(tilesPerRow * tileSide, shapeCount / tilesPerRow * tileSide);
    image->repeats = false;
    const auto across = [](int pixel) {
        // Measured at pixel centres, with -1 to 1 spanning the tile without its margin: pixel 8
        // gives -0.99, and pixel 0, in the margin, -1.13.
        return (static_cast<float>(pixel % tileSide - tileSide / 2) + 0.5f) / (tileSide / 2 - margin);
    };
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const auto shape = static_cast<ParticleShape>(y / tileSide * tilesPerRow + x / tileSide);
            image->setPixel(x, y, shade(shape, {across(x), across(y)}));
        }
    }
    return makeShared<Texture>(image);
}

}  // namespace

Shared<Texture> particleAtlas() {
    static const Shared<Texture> atlas = makeAtlas();
    return atlas;
}

Rect atlasRect(ParticleShape shape) {
    constexpr Vec2 pixel{1.0f / (tilesPerRow * tileSide), 1.0f / (shapeCount / tilesPerRow * tileSide)};
    constexpr int side = tileSide - 2 * margin;
    const int index = static_cast<int>(shape);
    // Shape number 5 is in column 1 of row 1: x is 136/512, y is 136/256, and the size is 112/512
    // by 112/256. The margin is left out.
    return {static_cast<float>(index % tilesPerRow * tileSide + margin) * pixel.x,
            static_cast<float>(index / tilesPerRow * tileSide + margin) * pixel.y, side * pixel.x, side * pixel.y};
}

}  // namespace engine
