#pragma once

#include <map>

#include "tools/Art/Source/Value.h"

namespace art {

/// Red, green and blue as a screen shows them (sRGB), and opacity; each from 0 to 1.
using Color = vec4;

Color toLinear(Color color);
Color toScreen(Color linear);
/// Darker below 1; above 1 paler, reaching white at 2.
Color shaded(Color color, float brightness);

/// The named colours that a source may use.
class Palette {
public:
    /// Adds every entry of a map from names to colours. An entry may refer to earlier ones.
    void add(const Value& colors);
    /// Reads `name`, `"#rrggbb"` or `"#rrggbbaa"`, optionally followed by `*brightness`. Of a list, one at random.
    Color read(const Value& color) const;

private:
    std::map<std::string, Color> named;
};

}  // namespace art
