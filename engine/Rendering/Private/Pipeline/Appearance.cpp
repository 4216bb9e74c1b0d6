/*
 * Works out how one part of a renderer is drawn, merging its material with the renderer's
 * properties, tint and shown share into plain values. Appearance::of picks the material, applies
 * any properties to a copy, and has resolve turn special shadings into settings. Surface::sprite
 * needs no material and fills in a surface directly.
 */
#include "engine/Rendering/Private/Pipeline/Appearance.h"

#include "engine/Rendering/Renderer.h"

namespace engine {
namespace {

const Material& materialOf(const Renderer& renderer, int part) {
    if (renderer.materials.empty()) return Material::standard();
    // Parts beyond the last material share it: with two materials, part 5 uses index 1. An empty
    // entry falls back to the standard material.
    const Shared<Material>& material = renderer.materials[std::min(part, renderer.materials.count() - 1)];
    return material ? *material : Material::standard();
}

Appearance resolve(const Material& material, Color tint, float rendererShare, float wholeBeyond) {
    const bool outlined = material.shading == Shading::Outline;
    const bool stippledMaterial = material.shading == Shading::Stippled;
    const bool stippled = stippledMaterial;
    const float share = stippled ? clamp01(material.transparentAmount) : 1;
    const bool transparent = material.shading == Shading::Transparent;
    // Outline, Stippled and Transparent are all lit as usual and live on in other fields: the
    // outline width, the stipple settings and the alpha blend. Hologram keeps its own shading but
    // blends by alpha whatever the material says. The renderer's share becomes the opacity, held
    // between 0 and 1, and wholeBeyond counts only while that share is below 1.
    return {.surface = {.texture = material.texture,
                        .shading = outlined || stippledMaterial || transparent ? Shading::Lit : material.shading,
                        .blend = material.shading == Shading::Hologram || transparent ? Blend::Alpha : material.blend,
                        .emission = material.emission,
                        .doubleSided = material.doubleSided,
                        .onTop = material.onTop,
                        .stippled = stippled,
                        .shownShare = stippled ? share : 1,
                        .stippleSize = stippled ? std::max(material.stippleSize, 1.0f) : 1,
                        .opacity = clamp01(rendererShare),
                        .wholeBeyond = rendererShare < 1 ? std::max(wholeBeyond, 0.0f) : 0},
            .paint = {material.color * tint, material.tiling, material.offset, material.shading == Shading::Hologram},
            .outlineColor = material.outlineColor,
            .outlineWidth = outlined ? material.outlineWidth : 0};
}

}  // namespace

Surface Surface::sprite(Shared<Texture> texture, bool onTop) {
    // A white texture is stored as none, so a sprite given either gets the same surface.
    if (texture == Texture::white()) texture = nullptr;
    // The values go by position and must follow the order of the fields in Surface.
    return {std::move(texture), Shading::Unlit, Blend::Alpha, Color::black, true, onTop};
}

Appearance Appearance::of(const Renderer& renderer, int part) {
    const Material& material = materialOf(renderer, part);
    if (renderer.properties.empty()) return resolve(material, renderer.tint, renderer.shownShare, renderer.wholeBeyond);

    // The material may be shared with other renderers, so the properties go onto a copy.
    Material overridden = material;
    overridden.apply(renderer.properties);
    return resolve(overridden, renderer.tint, renderer.shownShare, renderer.wholeBeyond);
}

}  // namespace engine
