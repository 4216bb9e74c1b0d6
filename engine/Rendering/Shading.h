#pragma once

// The shaders of surfaces, apart from the materials, so that a class that keeps one stays light.

namespace engine {

/// How a surface is shaded.
enum class Shading {
    Lit,
    Unlit,
    Hologram,  ///< See-through, with a bright rim and moving scan lines.
    Outline,  ///< Lit, with a border of `outlineColor`.
    Water,  ///< Lit, with moving ripples and a glint of the sky.
    /// Lit, drawn in only `transparentAmount` of its pixels, an even stipple: it fades without being sorted, and what
    /// stands behind it shows through whole.
    Stippled,
    /// Lit and see-through by the alpha of its colour, whatever `blend` says: a surface that fades by its colour alone.
    Transparent,
};

/// How a surface combines with what lies behind it.
enum class Blend {
    Opaque,
    Cutout,  ///< Opaque, with holes where alpha is below a half.
    Alpha,
    Additive,
};

}  // namespace engine
