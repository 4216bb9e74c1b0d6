/*
 * Lets stb_easy_font lay the text out as quads and keeps two opposite corners of each as a stroke.
 */
#include "tools/Art/Picture/Lettering.h"

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>

namespace art {

Lettering::Lettering(std::string text) {
    // Must match the vertex that stb_easy_font writes: three floats and four bytes of colour.
    struct Corner {
        vec3 position;
        uint32_t color;
    };
    constexpr size_t mostStrokesInALetter = 32;

    // The font has only printable ASCII.
    std::ranges::replace_if(
        text, [](char c) { return c != '\n' && (c < ' ' || c > '~'); }, '?');
    std::vector<std::array<Corner, 4>> quads(text.size() * mostStrokesInALetter);
    const int room = static_cast<int>(quads.size() * sizeof(quads[0]));
    quads.resize(stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), room));
    for (const auto& quad : quads) {
        strokes.push_back({quad[0].position, quad[2].position});
        size = glm::max(size, strokes.back().high);
    }
}

}  // namespace art
