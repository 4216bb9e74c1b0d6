/*
 * Makes, decodes, edits and encodes pictures. Pixels lie in memory with the bottom row first while
 * files start at the top, so `decode` and `encodePng` both pass them through `flipped`. `read` and
 * `writePng` add the file access around these two. Decoding, filling and editing take a new
 * revision, by which a user of the image can tell that its pixels may have changed.
 */
#include "engine/Assets/Image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

#include "engine/Assets/Private/Revision.h"

namespace engine {
namespace {

std::array<std::uint8_t, 4> toBytes(Color color) {
    // Adding 0.5 rounds to the nearest step: a channel of 0.5 becomes 127.5 + 0.5 = 128. Clamping
    // first keeps the cast within a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Files keep the top row first.
std::vector<std::uint8_t> flipped(const std::uint8_t* pixels, int width, int height) {
    const std::size_t rowSize = static_cast<std::size_t>(width) * Image::bytesPerPixel;
    std::vector<std::uint8_t> result(rowSize * height);
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + rowSize * row, rowSize, result.data() + rowSize * (height - 1 - row));
    return result;
}

void checkSize(int width, int height) {
    // Zero is allowed and gives an image without pixels, which `pixel` and `encodePng` handle
    // apart.
    if (std::min(width, height) < 0 || std::max(width, height) > Image::largestSide)
        throw Error(fmt::format("An image cannot be {} by {} pixels.", width, height));
}

bool isPngOrJpeg(std::span<const std::uint8_t> file) {
    return file.size() > 2 && ((file[0] == 0x89 && file[1] == 'P') || (file[0] == 0xff && file[1] == 0xd8));
}

}  // namespace

Image::Image(int width, int height, Color fill) : columns(width), rows(height), revision(nextRevision()) {
    checkSize(width, height);
    const auto bytes = toBytes(fill);
    data.resize(static_cast<std::size_t>(width) * height * bytesPerPixel);
    for (std::size_t index = 0; index < data.size(); ++index) data[index] = bytes[index % bytesPerPixel];
}

Shared<Image> Image::decode(std::span<const std::uint8_t> file) {
    const int size = static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max()));
    int width = 0, height = 0, channels = 0;
    // The header is enough for the size, so a picture past the limit is refused before its pixels
    // are decoded.
    if (!isPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, &channels))
        throw Error("This is not a PNG or JPEG image.");
    checkSize(width, height);

    // The pointer frees the decoder's buffer on every way out, also when `flipped` throws. Asking
    // for four channels gives grey and opaque files the same layout as the rest.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, bytesPerPixel), stbi_image_free);
    if (!pixels) throw Error("The image is damaged.");

    const Shared<Image> image = makeShared<Image>();
    image->columns = width;
    image->rows = height;
    image->data = flipped(pixels.get(), width, height);
    image->revision = nextRevision();
    return image;
}

Shared<Image> Image::read(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw Error("The file cannot be read.");
        return decode(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), {}));
    } catch (const std::exception& failure) {
        // `decode` knows no file name, so it is added here, for its errors and a failed opening
        // alike.
        throw Error(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

Shared<Image> Image::placeholder() {
    constexpr int side = 8;
    const Shared<Image> image = makeShared<Image>(side, side, Color::black);
    image->smooth = false;
    // Even rows colour x = 0, 2, 4, 6 and odd rows 1, 3, 5, 7. The rest stays black.
    for (int y = 0; y < side; ++y)
        for (int x = y % 2; x < side; x += 2) image->setPixel(x, y, {1, 0, 1});
    return image;
}

std::vector<std::uint8_t> Image::encodePng() const {
    const auto append = [](void* target, void* bytes, int count) {
        std::copy_n(static_cast<std::uint8_t*>(bytes), count,
                    std::back_inserter(*static_cast<std::vector<std::uint8_t>*>(target)));
    };
    std::vector<std::uint8_t> png;
    const std::vector<std::uint8_t> topFirst = flipped(data.data(), columns, rows);
    if (data.empty() || !stbi_write_png_to_func(append, &png, columns, rows, bytesPerPixel, topFirst.data(), 0))
        throw Error("The image cannot be encoded.");
    return png;
}

void Image::writePng(const std::filesystem::path& file) const {
    // Encoding comes before the file is opened, so an image that cannot be encoded leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> png = encodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // The stream keeps a failed opening or write to itself until it is asked; flushing first
    // brings out errors in what was still buffered.
    if (!stream.flush()) throw Error(fmt::format("{}: The file cannot be written.", file.string()));
}

Color Image::pixel(int x, int y) const {
    // Without pixels the clamps below would have no valid range.
    if (data.empty()) return Color::clear;
    const std::size_t index = std::size_t(clampInt(y, 0, rows - 1)) * columns + clampInt(x, 0, columns - 1);
    const std::uint8_t* bytes = &data[index * bytesPerPixel];
    return Color(bytes[0], bytes[1], bytes[2], bytes[3]) * (1 / 255.0f);
}

void Image::setPixel(int x, int y, Color color) {
    // Leaving before `editBytes` keeps the version when nothing is written.
    if (x < 0 || y < 0 || x >= columns || y >= rows) return;
    std::ranges::copy(toBytes(color), &editBytes()[(std::size_t(y) * columns + x) * bytesPerPixel]);
}

std::span<std::uint8_t> Image::editBytes() {
    revision = nextRevision();
    return data;
}

}  // namespace engine
