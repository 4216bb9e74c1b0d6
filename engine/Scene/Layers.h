#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every scene object lies on one of 32 layers. Content names them.
namespace Layers {
inline constexpr int count = 32;
inline constexpr int standard = 0;  ///< "Default"
inline constexpr int ignoreRaycast = 2;  ///< "Ignore Raycast": queries skip it unless asked.
inline constexpr int ui = 5;  ///< "UI"

std::optional<int> find(std::string_view name);
/// Throws for an unknown name.
int named(std::string_view name);
const std::string& nameOf(int layer);
void setName(int layer, std::string name);
}  // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static const LayerMask all, none;

    static constexpr LayerMask of(int layer) { return {std::uint32_t{1} << (layer & (Layers::count - 1))}; }
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const { return (bits & of(layer).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::all{~std::uint32_t{0}}, LayerMask::none{0};

}  // namespace engine
