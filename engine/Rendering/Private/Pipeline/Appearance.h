#pragma once

#include "engine/Rendering/Material.h"

namespace engine {

class Renderer;

/// The part of a look that takes device state. Triangles with equal surfaces can share a draw call.
struct Surface {
    Shared<Texture> texture;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color emission = Color::black;
    bool doubleSided = false;
    bool onTop = false;
    bool lamplit = false;  ///< A lamp reaches it. The queue sets this and the next.
    bool shadowed = false;  ///< A shadow can fall on it.
    bool stippled = false;
    float shownShare = 1;  ///< Of the pixels of a stippled surface.
    float stippleSize = 1;  ///< Pixels.
    /// Below 1 it is faded evenly by this much over what lies behind it, showing only its nearest faces, as a solid
    /// does whose renderer makes way.
    float opacity = 1;
    /// Metres ahead of the eye beyond which a faded surface is drawn whole; 0 fades all of it.
    float wholeBeyond = 0;

    /// That of particles, ribbons and draw lists.
    static Surface sprite(Shared<Texture> texture, bool onTop = false);

    bool isSeeThrough() const { return letsLightThrough() || opacity < 1; }
    /// Its depth goes down before its colours, so that of a hologram or a faded solid only the nearest faces show.
    bool hidesItsInnerFaces() const { return shading == Shading::Hologram || opacity < 1; }
    /// See-through by its material, so that it casts no shadow; a faded solid still does.
    bool letsLightThrough() const { return blend == Blend::Alpha || blend == Blend::Additive || onTop; }
    bool operator==(const Surface&) const = default;
};

/// The part of a look that goes into the vertices.
struct Paint {
    Color color = Color::white;
    Vec2 tiling = Vec2::one;
    Vec2 offset;
    bool monochrome = false;  ///< Drops the hue of the vertex colours.

    bool operator==(const Paint&) const = default;
};

/// A material as one renderer shows it, with its tint and its property block.
struct Appearance {
    Surface surface;
    Paint paint;
    Color outlineColor;
    float outlineWidth = 0;  ///< 0 for none.

    static Appearance of(const Renderer& renderer, int part = 0);
};

}  // namespace engine
