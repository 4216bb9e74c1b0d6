#pragma once

#include "tools/Art/Source/Palette.h"

namespace art {

/// Pixels from the upper left, as a screen shows them, not multiplied by their opacity.
class Image {
public:
    Image(int width, int height, Color fill = Color(0));

    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int x, int y) { return pixels[y * width_ + x]; }
    const Color& at(int x, int y) const { return pixels[y * width_ + x]; }

    /// Lays a colour over a pixel. A place outside the image is ignored.
    void blend(int x, int y, Color color);
    void draw(const Image& other, int left, int top);
    /// Each square of `factor` by `factor` pixels averaged into one.
    Image reduced(int factor) const;
    std::string toPng() const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels;
};

}  // namespace art
