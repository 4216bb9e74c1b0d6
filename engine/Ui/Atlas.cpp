#include "engine/Ui/Atlas.h"

#include "engine/Assets/Image.h"
#include "engine/Core/StateReset.h"
#include "engine/Rendering/PatchedTexture.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Ui/Font.h"

namespace engine::Atlas {

namespace {

constexpr int largestSpriteSide = 256;
/// Each entry is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int frame = 1;
/// Shelves come in multiples of this height, so that entries of about one size share them.
constexpr int shelfStep = 8;
/// Lengths in keys are counted in these parts of a texel.
constexpr float keySteps = 4;

using Texel = std::array<std::uint8_t, Image::bytesPerPixel>;
enum Kind { WhiteKind, GlyphKind, CornerKind, SpriteKind };
using Key = std::array<std::int64_t, 5>;

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t hash = 0;
        for (const std::int64_t part : key) hash = (hash ^ static_cast<std::size_t>(part)) * 0x100000001b3;
        return hash;
    }
};

struct Entry {
    Rect uv;
    Rect box;
    Rect shown{0, 0, 1, 1};
    std::weak_ptr<Image> source;  ///< Tells a sprite from a later one at the same address.
};

struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
};

struct Sheet {
    /// The lower left corner of a free place.
    std::optional<std::pair<int, int>> reserve(int width, int height) {
        height = (height + shelfStep - 1) / shelfStep * shelfStep;
        for (Shelf& shelf : shelves)
            if (shelf.height == height && shelf.used + width <= side)
                return std::pair(std::exchange(shelf.used, shelf.used + width), shelf.y);

        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + height > side || width > side) return std::nullopt;
        shelves.push_back({top, height, width});
        return std::pair(0, top);
    }

    Shared<PatchedTexture> texture = makeShared<PatchedTexture>(side, side);
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Entry, KeyHash> entries;
};

std::optional<Sheet> current;

/// The shown part of a sprite too large for the atlas, which is drawn from its own texture.
struct LargeSprite {
    std::weak_ptr<Image> source;
    std::uint32_t version = 0;
    int step = 0;
    Rect shown;
};
std::unordered_map<const Image*, LargeSprite> largeSprites;
constexpr std::size_t fewLargeSprites = 64;
/// Those of images that are gone are dropped once there are more than this, and then it doubles what is left.
std::size_t prunedAbove = fewLargeSprites;

const StateReset reset([] {
    current.reset();
    largeSprites.clear();
    prunedAbove = fewLargeSprites;
});

Sheet& sheet() {
    return current ? *current : current.emplace();
}

const Entry* find(const Key& key) {
    const auto found = sheet().entries.find(key);
    return found == sheet().entries.end() ? nullptr : &found->second;
}

/// Makes an entry whose texels, from the lower left, come from `texelAt(x, y)`.
template <class TexelAt>
Entry& add(const Key& key, int width, int height, TexelAt texelAt) {
    const int framedWidth = width + 2 * frame;
    const int framedHeight = height + 2 * frame;
    auto place = sheet().reserve(framedWidth, framedHeight);
    if (!place) place = current.emplace().reserve(framedWidth, framedHeight);
    if (!place) throw Error("A glyph is too large for the atlas.");

    const auto [left, bottom] = *place;
    Image piece(framedWidth, framedHeight);
    const std::span<std::uint8_t> bytes = piece.editBytes();
    for (int y = 0; y < framedHeight; ++y) {
        for (int x = 0; x < framedWidth; ++x) {
            const Texel texel = texelAt(clampInt(x - frame, 0, width - 1), clampInt(y - frame, 0, height - 1));
            std::ranges::copy(texel, &bytes[(y * framedWidth + x) * texel.size()]);
        }
    }
    sheet().texture->write(left, bottom, std::move(piece));

    const auto part = [](int texels) { return static_cast<float>(texels) / static_cast<float>(side); };
    return sheet().entries[key] = {{part(left + frame), part(bottom + frame), part(width), part(height)}};
}

Region regionOf(const Entry& entry) {
    return {sheet().texture, entry.uv, entry.shown};
}

Texel whiteWithAlpha(int alpha) {
    return {255, 255, 255, static_cast<std::uint8_t>(alpha)};
}

const Entry& addGlyph(const Key& key, const Font::Bitmap& bitmap) {
    if (bitmap.coverage.empty()) return sheet().entries[key];

    // A clear texel all round lets the edge fade when the glyph is scaled.
    Entry& entry = add(key, bitmap.width + 2, bitmap.height + 2, [&](int x, int y) {
        const bool inside = x >= 1 && x <= bitmap.width && y >= 1 && y <= bitmap.height;
        return whiteWithAlpha(inside ? bitmap.coverage[(bitmap.height - y) * bitmap.width + x - 1] : 0);
    });
    entry.box = {static_cast<float>(bitmap.left - 1), static_cast<float>(bitmap.top - bitmap.height - 1),
                 static_cast<float>(bitmap.width + 2), static_cast<float>(bitmap.height + 2)};
    return entry;
}

/// How much of a texel a shape covers; `point` is measured from the corner of the shape's rectangle.
float cornerCoverage(Vec2 point, float radius, float band, float blur) {
    const Vec2 fromCore = Vec2::one * radius - point;
    const float depth = radius - Vec2(std::max(fromCore.x, 0.0f), std::max(fromCore.y, 0.0f)).length() -
                        std::min(std::max(fromCore.x, fromCore.y), 0.0f);
    const auto covered = [blur](float by) {
        return blur > 0.5f ? smoothStep(0, 1, inverseLerp(-blur, blur, by)) : clamp01(by + 0.5f);
    };
    return covered(depth) - (band > 0 ? covered(depth - band) : 0);
}

/// The mean of a square of `step` pixels, in which clear pixels lend no colour.
Texel meanOf(const Image& image, int left, int bottom, int step) {
    std::uint64_t sums[3] = {};
    std::uint64_t weights = 0, alphas = 0, count = 0;
    for (int y = bottom; y < std::min(bottom + step, image.height()); ++y) {
        for (int x = left; x < std::min(left + step, image.width()); ++x) {
            const std::uint8_t* pixel = &image.bytes()[(static_cast<std::size_t>(y) * image.width() + x) * 4];
            const unsigned weight = pixel[3] * 256u + 1;
            for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * weight;
            weights += weight;
            alphas += pixel[3];
            ++count;
        }
    }
    const auto byte = [](std::uint64_t value) { return static_cast<std::uint8_t>(value); };
    return {byte(sums[0] / weights), byte(sums[1] / weights), byte(sums[2] / weights), byte(alphas / count)};
}

/// The part of an image whose texels of `step` pixels are not clear, with one texel around it for filtering to reach.
Rect shownPartOf(const Image& image, int step) {
    const int width = image.width(), height = image.height();
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.bytes()[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0) return {};

    const int across = (width + step - 1) / step, up = (height + step - 1) / step;
    const auto part = [](int texel, int texels) {
        return static_cast<float>(clampInt(texel, 0, texels)) / static_cast<float>(texels);
    };
    const float x = part(left / step - 1, across), y = part(bottom / step - 1, up);
    return {x, y, part(right / step + 2, across) - x, part(top / step + 2, up) - y};
}

/// Its own texture is filtered from its own levels of detail: framed by texels of `step` pixels, the shown part holds
/// all that the levels up to that size reach.
Rect shownPartOfLarge(const Shared<Image>& image, int step) {
    // So that pictures made in play do not pile up.
    if (largeSprites.size() > prunedAbove) {
        std::erase_if(largeSprites, [](const auto& entry) { return entry.second.source.expired(); });
        prunedAbove = std::max(fewLargeSprites, 2 * largeSprites.size());
    }
    LargeSprite& known = largeSprites[image.get()];
    if (known.source.expired() || known.version != image->version() || known.step != step)
        known = {image.owner(), image->version(), step, shownPartOf(*image, step)};
    return known.shown;
}

}  // namespace

Region white() {
    const Key key{WhiteKind};
    const Entry* entry = find(key);
    return regionOf(entry ? *entry : add(key, 1, 1, [](int, int) { return whiteWithAlpha(255); }));
}

Glyph glyph(const Font& font, unsigned index, int pixelSize, float outline) {
    const Key key{GlyphKind, font.serial(), index, pixelSize, roundToInt(outline * keySteps)};
    const Entry* entry = find(key);
    if (!entry) entry = &addGlyph(key, font.render(index, pixelSize, static_cast<float>(key[4]) / keySteps));
    return {regionOf(*entry), entry->box};
}

Corner corner(float radius, float band, float blur) {
    // Large radii are counted in whole texels: a box that grows would otherwise need a new corner in every frame.
    if (radius > 16) radius = std::floor(radius);
    const Key key{CornerKind, roundToInt(radius * keySteps), ceilToInt(band * keySteps), roundToInt(blur * keySteps)};
    radius = static_cast<float>(key[1]) / keySteps;
    band = static_cast<float>(key[2]) / keySteps;
    blur = static_cast<float>(key[3]) / keySteps;
    const float outside = std::ceil(blur) + 1;
    const float inside = std::ceil(std::max(radius, band + blur)) + 1;

    const Entry* entry = find(key);
    if (!entry) {
        const int side = toInt(outside + inside);
        entry = &add(key, side, side, [&](int x, int y) {
            const Vec2 point = Vec2(static_cast<float>(x), static_cast<float>(y)) + Vec2::one * (0.5f - outside);
            return whiteWithAlpha(roundToInt(255 * cornerCoverage(point, radius, band, blur)));
        });
    }
    return {regionOf(*entry), outside, inside};
}

Region sprite(const Shared<Texture>& texture, float scale) {
    if (texture.as<RenderTexture>() || texture.as<PatchedTexture>()) return {texture};

    const Shared<Image> image = texture->image();
    if (!image || !image->smooth || image->bytes().empty()) return {texture};

    const int longest = std::max(image->width(), image->height());
    int step = 1;
    while (step < longest && scale * static_cast<float>(2 * step) <= 1.05f) step *= 2;
    if (longest > largestSpriteSide * step) return {texture, {0, 0, 1, 1}, shownPartOfLarge(image, step * 2)};

    const Key key{SpriteKind, reinterpret_cast<std::intptr_t>(image.get()), image->version(), step};
    if (const Entry* entry = find(key); entry && !entry->source.expired()) return regionOf(*entry);

    Entry& entry = add(key, (image->width() + step - 1) / step, (image->height() + step - 1) / step,
                       [&](int x, int y) { return meanOf(*image, x * step, y * step, step); });
    entry.source = image.owner();
    entry.shown = shownPartOf(*image, step);
    return regionOf(entry);
}

}  // namespace engine::Atlas
