/*
 * Times building a street of lamps from text against copying the same street once built. The text
 * names a template that must be provided before it is spawned, and both timed jobs destroy what
 * they made, so nothing piles up between rounds.
 */
#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Scene/Scene.h"
#include "tools/Bench/Benchmark.h"

namespace bench {

using namespace engine;

namespace {

// Each lamp is three objects, itself, Bulb and Shade, which makes the 3,000.
constexpr int instanceCount = 1000;
constexpr auto lampTemplate = R"(
params: {height: 2}
MeshRenderer: {material: {color: slate}}
Button: {onClick: {Bulb.setActive: false}}
children:
  Bulb: {position: [0, $height, 0], Light: {color: amber, range: $height * 3}}
  Shade: {position: [0, $height + 0.2, 0], MeshRenderer: {material: {color: red}, castsShadows: false}}
)";

std::string sceneText() {
    std::string text = "objects:\n  Street:\n    children:\n";
    for (int index = 0; index < instanceCount; ++index)
        text += fmt::format(
            "      Lamp {0}: {{from: lamp.yaml, with: {{height: 3}}, position: [{0}, 0, 2], rotation: 90, "
            "Button: {{onClick+: {{Lamp {1}.setActive: true}}}}}}\n",
            index, (index + 1) % instanceCount);
    // Each lamp's button switches on the next lamp, and the modulo leads lamp 999 back to lamp 0.
    return text;
}

double sceneLoading() {
    const std::string text = sceneText();
    const auto load = [&] {
        ContentFiles::provide("lamp.yaml", lampTemplate);
        return spawnFromText(text);
    };
    const Ref<SceneObject> original = load();
    const auto discard = [](Ref<SceneObject> copy) { destroyNow(copy); };
    return compare({"reading 3,000 objects", [&] { discard(load()); }},
                   {"copying them", [&] { discard(instantiate(original)); }}, 9);
}

const Benchmark benchmark("scene", "Reading a scene of 3,000 objects, against copying it", sceneLoading);

}  // namespace

}  // namespace bench
