#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "engine/Physics/Private/QuatLanes.h"

namespace engine::simulation {
namespace {

using Bits = std::array<std::uint32_t, 4>;

Bits bitsOf(Quat rotation) {
    return std::bit_cast<Bits>(rotation);
}

Bits bitsOf(Vec3 vector) {
    return {std::bit_cast<std::uint32_t>(vector.x), std::bit_cast<std::uint32_t>(vector.y),
            std::bit_cast<std::uint32_t>(vector.z), 0};
}

// Components that tell the order of the sums apart: signed zeros, and sizes whose sums round differently when they
// are added in another order.
constexpr std::array<float, 8> components{-0.0f, 0.0f, 1, -0.5f, 0.70710677f, 3.1e-5f, -2.75f, 1.3e7f};

Quat quatNumber(unsigned number) {
    return {components[number % 8], components[number / 8 % 8], components[number / 64 % 8],
            components[number / 512 % 8]};
}

// The joints work their rotations out on four lanes at once; a single bit of difference from the plain operators
// would send ragdolls elsewhere than the same scene without them.
TEST(QuatLanesTest, ProductsAreThoseOfTheOperatorsToTheBit) {
    constexpr unsigned count = 8 * 8 * 8 * 8;
    for (unsigned number = 0; number < count; ++number) {
        const Quat a = quatNumber(number), b = quatNumber((number * 2654435761u + 12345u) % count);
        const Vec3 vector{b.y, b.w, b.x};
        ASSERT_EQ(bitsOf(lanes::product(a, b)), bitsOf(a * b)) << number;
        ASSERT_EQ(bitsOf(lanes::rotate(a, vector)), bitsOf(a * vector)) << number;
        ASSERT_EQ(bitsOf(lanes::toQuat(lanes::inverse(lanes::load(a)))), bitsOf(a.inverse())) << number;
        ASSERT_EQ(bitsOf(lanes::normalized(a)), bitsOf(a.normalized())) << number;
        for (const float t : {0.5f, 0.3f, -1.0f})
            ASSERT_EQ(bitsOf(lanes::lerp(a, b, t)), bitsOf(lerp(a, b, t))) << number << " " << t;
        ASSERT_EQ(bitsOf(lanes::toVec3(lanes::cross(lanes::load(vector), lanes::load(Vec3{a.x, a.y, a.z})))),
                  bitsOf(cross(vector, Vec3{a.x, a.y, a.z})))
            << number;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(lanes::dot(lanes::load(vector), lanes::load(Vec3{a.w, a.z, a.y}))),
                  std::bit_cast<std::uint32_t>(dot(vector, Vec3{a.w, a.z, a.y})))
            << number;
    }
}

}  // namespace
}  // namespace engine::simulation
