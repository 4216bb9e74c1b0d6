#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The number that stands for the name of an animator's parameter, state or tag. The same in every run.
constexpr int nameId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// Lets an operation take either a name or its `nameId`.
struct NameId {
    int value = 0;

    constexpr NameId() = default;
    constexpr NameId(int id) : value(id) {}
    constexpr NameId(const char* name) : value(nameId(name)) {}
    constexpr NameId(std::string_view name) : value(nameId(name)) {}
    NameId(const std::string& name) : value(nameId(name)) {}
};

}  // namespace engine
