/*
 * Holds pixels with plain colours, but mixes and averages them multiplied by their opacity, so
 * that the colour of a transparent pixel does not bleed into its neighbours.
 */
#include "tools/Art/Picture/Image.h"

#include <stb/stb_image_write.h>

namespace art {
namespace {

Color premultiplied(Color color) {
    return {vec3(color) * color.a, color.a};
}

Color straight(Color color) {
    // Without any opacity there is no colour to recover, and the division would be by 0.
    return color.a > 0 ? Color(vec3(color) / color.a, color.a) : Color(0);
}

}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height), pixels(width * height, fill) {}

void Image::blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Half-opaque white over opaque black gives an opacity of 0.5 + 1 * 0.5 = 1 and a brightness
    // of 0.5.
    at(x, y) = straight(premultiplied(color) + premultiplied(at(x, y)) * (1 - color.a));
}

void Image::draw(const Image& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            if (other.at(x, y).a > 0) blend(left + x, top + y, other.at(x, y));
        }
    }
}

Image Image::reduced(int factor) const {
    // Columns and rows that do not fill a whole square are dropped: 7 pixels at a factor of 3
    // become 2.
    Image result(width_ / factor, height_ / factor);
    for (int y = 0; y < result.height_ * factor; ++y) {
        for (int x = 0; x < result.width_ * factor; ++x) result.at(x / factor, y / factor) += premultiplied(at(x, y));
    }
    for (Color& sum : result.pixels) sum = straight(sum / static_cast<float>(factor * factor));
    return result;
}

std::string Image::toPng() const {
    std::vector<glm::u8vec4> bytes;
    // The added half rounds to the nearest byte, since the conversion cuts off the fraction.
    for (const Color color : pixels) bytes.emplace_back(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);

    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, bytes.data(), width_ * 4)) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return png;
}

}  // namespace art
