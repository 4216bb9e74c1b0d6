/*
 * Keeps one table of names indexed by layer number and turns names into numbers and masks. Layers
 * without a name hold an empty string.
 */
#include "engine/Scene/Layers.h"

#include <fmt/core.h>

#include "engine/Core/List.h"
#include "engine/Core/StateReset.h"

namespace engine {
namespace {

List<std::string> builtInNames() {
    List<std::string> names(Layers::count);
    names[Layers::standard] = "Default";
    names[Layers::ignoreRaycast] = "Ignore Raycast";
    names[Layers::ui] = "UI";
    return names;
}

List<std::string>& names() {
    static List<std::string> all = builtInNames();
    return all;
}

// Drops the names that content gave and puts the built-in ones back.
const StateReset reset([] { names() = builtInNames(); });

}  // namespace

std::optional<int> Layers::find(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer, which is 1 with the built-in
    // names.
    const int layer = name.empty() ? -1 : names().indexOf(name);
    return layer < 0 ? std::nullopt : std::optional(layer);
}

int Layers::named(std::string_view name) {
    if (const std::optional<int> layer = find(name)) return *layer;
    throw Error(fmt::format("there is no layer \"{}\"", name));
}

const std::string& Layers::nameOf(int layer) {
    return names()[layer];
}

void Layers::setName(int layer, std::string name) {
    names()[layer] = std::move(name);
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // "Default" and "UI" give bits 0 and 5, so 1 + 32 = 33. One unknown name throws, and no mask
    // comes back.
    for (const std::string_view name : names) mask = mask | of(Layers::named(name));
    return mask;
}

}  // namespace engine
