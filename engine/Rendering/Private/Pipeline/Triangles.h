#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Geometry.h"

namespace engine {

using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor pack(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The one vertex format. Being in the world and already coloured, vertices of any objects can share a draw call.
struct WorldVertex {
    Vec3 position;
    Vec3 normal;  ///< Of any length.
    Vec2 uv;
    PackedColor color{};
    float glow = 0;  ///< 0 covers what lies behind, 1 adds its light to it.
};

/// The point that faces are seen from; with `weight` 0, the direction towards an eye that is infinitely far away.
struct Viewpoint {
    Vec3 position;
    float weight = 1;
};

/// Triangles in the world, clockwise seen from the front. Call `touch` after changing them.
class Triangles {
public:
    /// Where its vertices lie in a `VertexStore`.
    struct Slot {
        std::uint32_t epoch = 0;
        std::uint32_t firstVertex = 0;
    };

    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
    Slot slot;

    void touch();
    void clear();
    /// The corners go round it.
    void addQuad(const std::array<WorldVertex, 4>& corners);

    /// Counts one more picture that shows it as it is.
    void noteDrawn() { timesDrawn = std::min(timesDrawn + 1, settlingTime); }
    /// It has stayed the same for long enough to be worth keeping on the device.
    bool isSettled() const { return timesDrawn == settlingTime; }

    /// Append indices into the store that holds it: of all triangles, or of those that face `viewpoint`.
    void appendAll(std::vector<std::uint32_t>& list) const;
    void appendFacing(const Viewpoint& viewpoint, std::vector<std::uint32_t>& list);

private:
    static constexpr int settlingTime = 8;

    void computePlanes();

    std::vector<Plane> planes;  ///< Of the triangles; empty until needed.
    int timesDrawn = 0;
};

}  // namespace engine
