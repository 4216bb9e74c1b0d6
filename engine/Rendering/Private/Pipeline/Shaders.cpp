/*
 * Turns what a draw needs into a set of feature bits and hands back the program compiled for that
 * set. Each public method picks a GLSL body and combines bits made by `when`; `variant` looks the
 * pair up in `programs` and compiles only on a miss. The number of programs thus grows with the
 * combinations that are really asked for.
 */
#include "engine/Rendering/Private/Pipeline/Shaders.h"

#include "engine/Rendering/Private/Pipeline/ShaderSources.h"

namespace engine {
namespace {

// Each value is both a bit position and an index into `featureMacros`, so the two lists must keep
// the same order and length.
enum Feature {
    Textured,
    Cutout,
    Blended,
    Additive,
    Shadowed,
    Soft,
    Lamplit,
    ManyLamps,
    SmoothEdges,
    Effect,
    Stippled,
    Faded,
    Underlay,
    Bare
};
constexpr const char* featureMacros[] = {"TEXTURED", "CUTOUT",  "BLENDED",    "ADDITIVE",     "SHADOWED",
                                         "SOFT",     "LAMPLIT", "MANY_LAMPS", "SMOOTH_EDGES", "EFFECT",
                                         "STIPPLED", "FADED",   "UNDERLAY",   "BARE"};
/// As many as a program shades without MANY_LAMPS.
constexpr int fewLamps = 2;

unsigned when(bool wanted, Feature feature) {
    return wanted ? 1u << feature : 0;
}

const char* sourceOf(Shading shading) {
    switch (shading) {
        case Shading::Unlit: return ShaderSources::unlit;
        case Shading::Hologram: return ShaderSources::hologram;
        case Shading::Water: return ShaderSources::water;
        default: return ShaderSources::lit;
    }
}

}  // namespace

// An additive surface sets both Blended and Additive, bits 4 + 8 = 12. Soft and ManyLamps depend
// on Shadowed and Lamplit too, so that a quality setting does not split the programs of surfaces
// without shadows or lamps.
const Program& Shaders::surface(const Surface& surface, const QualitySettings& quality) {
    const bool additive = surface.blend == Blend::Additive;
    return variant(sourceOf(surface.shading),
                   when(static_cast<bool>(surface.texture), Textured) | when(surface.blend == Blend::Cutout, Cutout) |
                       when(surface.blend == Blend::Alpha || additive, Blended) | when(additive, Additive) |
                       when(surface.shadowed, Shadowed) | when(surface.shadowed && quality.softShadows, Soft) |
                       when(surface.lamplit, Lamplit) |
                       when(surface.lamplit && quality.mostLamps > fewLamps, ManyLamps) |
                       when(surface.stippled, Stippled) | when(surface.opacity < 1, Faded));
}

const Program& Shaders::shadowCaster(bool cutout) {
    return variant(ShaderSources::shadowCaster, when(cutout, Textured));
}

const Program& Shaders::sky() {
    return variant(ShaderSources::sky, 0);
}

const Program& Shaders::finish(bool smoothEdges, bool withEffect, bool withUnderlay) {
    return variant(ShaderSources::finish,
                   when(smoothEdges, SmoothEdges) | when(withEffect, Effect) | when(withUnderlay, Underlay));
}

const Program& Shaders::underlay() {
    return variant(ShaderSources::finish, when(true, Underlay) | when(true, Bare));
}

// The key compares the address of `body`, not its text, so callers must pass the same constant
// each time.
const Program& Shaders::variant(const char* body, unsigned features) {
    if (const auto known = programs.find({body, features}); known != programs.end()) return known->second;

    // The macros go in front of `common` and the body, so that conditions in either can see them.
    std::string source;
    for (std::size_t feature = 0; feature < std::size(featureMacros); ++feature)
        if (features & 1u << feature) source += fmt::format("#define {}\n", featureMacros[feature]);
    // Map nodes do not move, so references returned earlier stay valid when more programs are
    // added.
    return programs.try_emplace({body, features}, source + ShaderSources::common + body).first->second;
}

}  // namespace engine
