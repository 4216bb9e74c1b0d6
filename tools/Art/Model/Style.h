#pragma once

#include "tools/Art/Model/Model.h"

namespace art {

/// The look of a shape. A group hands it down to whatever does not set its own.
struct Style {
    static inline const std::vector<std::string_view> keys = {"color",  "material", "alpha", "smooth",
                                                              "jitter", "vary",     "shade", "bone"};

    const Palette* palette = nullptr;
    Color color{1};
    Material material = Material::Solid;
    float alpha = 0.45f;  ///< The opacity of glass.
    float smoothAngle = 0;  ///< Edges that bend by fewer degrees are shaded round.
    vec3 jitter{0};  ///< Metres that each point may stray.
    float vary = 0;  ///< How far the brightness of each face may stray.
    float shade = 0;  ///< How much darker a shape is at its bottom than at its top.
    Influences influences;

    /// This style with the changes that the map `item` asks for.
    Style changedBy(const Value& item) const;
};

}  // namespace art
