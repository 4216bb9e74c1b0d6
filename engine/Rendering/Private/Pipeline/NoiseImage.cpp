/*
 * Builds a tiling noise picture by adding three grids of puffs, coarse to fine, into one field of
 * floats, then reading that field at three offsets for red, green and blue. The grids draw from
 * one random stream with a fixed seed, so their order in the table is part of the result.
 */
#include "engine/Rendering/Private/Pipeline/NoiseImage.h"

#include "engine/Core/Random.h"

namespace engine {
namespace {

constexpr int side = 256;
constexpr int sideShift = 3;  ///< Pixels between red and green.

struct Octave {
    int cells;
    float weight;
};
constexpr Octave octaves[] = {{5, 0.62f}, {13, 0.25f}, {31, 0.13f}};

/// Round puffs about one random point in each cell of a grid that wraps.
class Puffs {
public:
    Puffs(int cells, RandomStream& random) : cells(cells), centres(static_cast<std::size_t>(cells * cells)) {
        for (Vec2& centre : centres) centre = {random.value(), random.value()};
    }

    /// `point` is in [0, 1).
    float at(Vec2 point) const {
        point *= static_cast<float>(cells);
        const int column = static_cast<int>(point.x);
        const int row = static_cast<int>(point.y);
        // Starting at 1 keeps the result from going below 0. Nine cells are enough, since a centre
        // two cells away is at least 1 off and could not lower it.
        float nearest = 1;
        for (int y = row - 1; y <= row + 1; ++y) {
            for (int x = column - 1; x <= column + 1; ++x) {
                // The centre wraps while its corner does not, so puffs carry on across the edge:
                // with 5 cells, column -1 takes the centre of column 4 and column 5 that of column
                // 0.
                const Vec2 centre =
                    centres[static_cast<std::size_t>((y + cells) % cells * cells + (x + cells) % cells)];
                const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
                nearest = std::min(nearest, (corner + centre - point).lengthSquared());
            }
        }
        return 1 - std::sqrt(nearest);
    }

private:
    int cells;
    std::vector<Vec2> centres;
};

std::vector<float> makeField() {
    RandomStream random(7);
    std::vector<float> field(side * side, -0.07f);  // Brings the mean to a half.
    for (const Octave& octave : octaves) {
        const Puffs puffs(octave.cells, random);
        for (int index = 0; index < side * side; ++index) {
            const Vec2 point{static_cast<float>(index % side), static_cast<float>(index / side)};
            field[static_cast<std::size_t>(index)] += puffs.at(point / side) * octave.weight;
        }
    }
    return field;
}

}  // namespace

Shared<Image> makeNoiseImage() {
    const std::vector<float> field = makeField();
    // Wraps upwards only, so offsets must not be negative: x = 255 with the shift of 3 reads
    // column 2.
    const auto at = [&](int x, int y) { return field[static_cast<std::size_t>(y % side * side + x % side)]; };
    Shared<Image> image = makeShared<Image>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image->setPixel(x, y, {at(x, y), at(x + sideShift, y + sideShift), at(y + side / 2, x + side / 3)});
    return image;
}

}  // namespace engine
