/*
 * Turns image descriptions into pixels. A Drawing reads a tree of items in its constructor into a
 * flat list of layers, each a distance function with a colour; placing, copying and mirroring wrap
 * those functions and touch no pixels. Its draw then evaluates the list at the centre of each
 * pixel, in list order, so later layers lie over earlier ones. Reading must be complete before
 * draw starts, since draw works from the layers and numbers kept by then. That split lets
 * drawFrames read on one thread and draw on several.
 */
#include "tools/Art/Drawing/ImageBaker.h"

#include <atomic>
#include <thread>

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Drawing/Figures.h"

namespace art {
namespace {

constexpr float unitsAcross = 100;
constexpr int deepestNesting = 16;
constexpr unsigned mostDrawingThreads = 4;

/// A figure at its place in the image.
struct Layer {
    Figure figure;
    Color color;
    bool cuts = false;  ///< Takes away what lies below.
    bool edged = false;  ///< Is outlined against what lies below.
};

using Layers = std::vector<Layer>;

/// `from` answers which point of the old figure a point of the new one shows.
template <class Mapping>
Layers moved(Layers layers, Mapping from, float scale = 1) {
    // Sampling at a point divided by the scale gives a distance in the item's own units, so it is
    // multiplied back: at scale 2, an edge 3 units away there is 6 away here. Without that, soft
    // edges would widen or narrow with the scale.
    for (Layer& layer : layers)
        layer.figure = [=, figure = layer.figure](vec2 point) { return figure(from(point)) * scale; };
    return layers;
}

/// Undoes a clockwise turn.
auto turnedBack(float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    // With y up, a turn of 90 makes the point (1, 0) show the old point (0, 1), so the top of a
    // figure ends up on the right.
    return [=](vec2 point) { return vec2(point.x * cosine - point.y * sine, point.x * sine + point.y * cosine); };
}

void append(Layers& layers, const Layers& more) {
    layers.insert(layers.end(), more.begin(), more.end());
}

Layers placed(const Layers& layers, const Value& item) {
    const vec2 at = item.pair("at", vec2(0));
    const float scale = item.number("scale", 1);
    if (scale <= 0) item["scale"].fail("a scale must be above 0");
    const vec2 flip(item.flag("flip", false) ? -1 : 1, 1);
    const auto turn = turnedBack(item.number("rotate", 0));
    // The mapping runs backwards from the image to the item, so its steps undo the placement in
    // reverse: an item is scaled, flipped, turned and then moved to `at`.
    return moved(
        layers, [=](vec2 point) { return turn(point - at) * flip / scale; }, scale);
}

Layers multiplied(const Layers& layers, const Value& item) {
    Layers all = layers;
    const int copies = item.integer("around", 1, 1, 64);
    // Copies turn about the origin of the surrounding item, not the item's own, because placed has
    // already moved the layers. An item at (0, 30) with `around` 4 also appears at (30, 0), (0,
    // -30) and (-30, 0).
    for (int copy = 1; copy < copies; ++copy) append(all, moved(layers, turnedBack(360.0f * copy / copies)));
    // Mirrors the turned copies too, so `around` 4 with `mirror` gives eight. The mirrored layers
    // come last and lie on top.
    if (item.flag("mirror", false)) append(all, moved(all, [](vec2 point) { return vec2(-point.x, point.y); }));
    return all;
}

class Drawing {
public:
    /// A `frame` size, in pixels, stands for the `size` setting and may be other than square.
    Drawing(const Value& source, const Value& definition, const Palette& palette,
            std::optional<glm::ivec2> frame = std::nullopt)
        : source(source), definition(definition), palette(palette) {
        if (frame)
            std::tie(width, height) = std::pair(frame->x, frame->y);
        else if (const auto value = setting("size"))
            width = height = value->integer(1, 2048);
        if (const auto value = setting("outline")) outline = value->number();
        if (const auto value = setting("outlineColor")) outlineColor = palette.read(*value);
        if (const auto value = setting("drop")) drop = value->number();
        layers = read(definition, {.color = Color(1)}, 0);
    }

    Image draw() const {
        // For 200 by 100 pixels, half is (100, 50): the height spans the 100 units and the width
        // shows 200.
        Image image(width, height);
        // The shorter side spans the units; a square gives exactly half of them on each side.
        const vec2 half = vec2(width, height) / static_cast<float>(std::min(width, height)) * (unitsAcross / 2);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.at(x, y) = colorAt(vec2(x + 0.5f, height - y - 0.5f) * pixel() - half);
        }
        return image;
    }

private:
    std::optional<Value> setting(std::string_view key) const {
        // The image's own setting wins over the one in the source's `style`; with neither, the
        // field keeps its default.
        if (const auto own = definition.find(key)) return own;
        const auto style = source.find("style");
        return style ? style->find(key) : std::nullopt;
    }

    /// `layer` holds what is handed down from the items around this one.
    Layers read(const Value& item, Layer layer, int depth) const {
        // Both `use` and `shapes` add to the depth, so plain nesting past 16 steps ends here as
        // well as a cycle.
        if (depth > deepestNesting) item.fail("an image uses itself");
        std::vector<std::string_view> keys{"shapes", "use",    "at",     "rotate",  "scale",
                                           "flip",   "mirror", "around", "color",   "cut",
                                           "edge",   "size",   "drop",   "outline", "outlineColor"};
        keys.insert(keys.end(), figureKeys().begin(), figureKeys().end());
        item.allowKeys(keys);

        if (const auto color = item.find("color")) layer.color = palette.read(*color);
        layer.cuts = item.flag("cut", layer.cuts);
        layer.edged = item.flag("edge", layer.edged);
        // Replaces the figure handed down, or an item without one would draw its parent's again.
        // Colour, cut and edge do pass on to the items inside.
        layer.figure = readFigure(item);

        Layers found;
        if (layer.figure) found.push_back(layer);
        if (const auto name = item.find("use")) append(found, read(source["images"][name->text()], layer, depth + 1));
        if (const auto shapes = item.find("shapes")) {
            for (const Value& shape : shapes->items()) append(found, read(shape, layer, depth + 1));
        }
        // Placing happens after the inner items are gathered, so their coordinates are relative to
        // this item and placements nest.
        return multiplied(placed(found, item), item);
    }

    float pixel() const { return unitsAcross / static_cast<float>(std::min(width, height)); }
    // Fades over one pixel: an edge through the centre covers half of it, and half a pixel further
    // in covers it fully.
    float coverage(float distance) const { return glm::clamp(0.5f - distance / pixel(), 0.0f, 1.0f); }

    float silhouetteAt(vec2 point) const {
        float distance = unitsAcross;
        // A cut takes away from the layers before it alone; layers that follow can fill the hole
        // again.
        for (const Layer& layer : layers)
            distance = layer.cuts ? std::max(distance, -layer.figure(point)) : std::min(distance, layer.figure(point));
        return distance;
    }

    Color colorAt(vec2 point) const {
        // Multiplied by its opacity until the end.
        Color paint(0);
        const auto lay = [&](Color color, float share) {
            paint = glm::mix(paint, Color(vec3(color), 1), share * color.a);
        };
        for (const Layer& layer : layers) {
            const float distance = layer.figure(point);
            // The grown figure goes down first, and the layer then covers or cuts its inside,
            // leaving a rim as wide as the outline.
            if (layer.edged) lay(outlineColor, coverage(distance - outline));
            if (layer.cuts)
                paint *= 1 - coverage(distance);
            else
                lay(layer.color, coverage(distance));
        }

        if (outline > 0) {
            // The second sample looks `drop` units higher, which shifts the silhouette down. With
            // an outline of 2 and a drop of 3, a flat shape is outlined by 2 units above and 5
            // below.
            const float distance = std::min(silhouetteAt(point), silhouetteAt(point + vec2(0, drop)));
            // The factor 1 - paint.a puts the outline beneath what is already painted, so it shows
            // through just where the layers are not opaque.
            paint += Color(vec3(outlineColor), 1) * outlineColor.a * coverage(distance - outline) * (1 - paint.a);
        }
        // Unseen pixels keep the colour of the edge, so that filtering adds no fringe.
        if (paint.a <= 0) return {outline > 0 ? vec3(outlineColor) : vec3(1), 0};
        return {vec3(paint) / paint.a, paint.a};
    }

    // The three references serve the constructor; draw doesn't read them.
    const Value& source;
    const Value& definition;
    const Palette& palette;
    int width = 128;  ///< Pixels.
    int height = 128;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float drop = 0;  ///< How much thicker the outline is below.
    Layers layers;
};

}  // namespace

Image drawImage(const Value& source, const Value& definition, const Palette& palette) {
    return Drawing(source, definition, palette).draw();
}

std::vector<Image> drawFrames(const Value& source, const std::vector<Value>& items, const Palette& palette, int width,
                              int height) {
    // Reading the source stays on this thread; the drawings that come of it hold only numbers, and draw side by side.
    std::vector<Drawing> drawings;
    for (const Value& item : items) drawings.emplace_back(source, item, palette, glm::ivec2(width, height));
    std::vector<std::optional<Image>> images(drawings.size());
    std::atomic<std::size_t> next = 0;
    const auto drawSome = [&] {
        // The atomic counter hands out each index once, so every thread writes to slots of its own
        // and the images need no lock.
        for (std::size_t index; (index = next++) < drawings.size();) images[index] = drawings[index].draw();
    };
    // The number of cores may be reported as 0, hence the floor of 1. No items means no helpers
    // and an empty result.
    std::vector<std::jthread> helpers(std::min<std::size_t>(
        {mostDrawingThreads, std::max(1u, std::thread::hardware_concurrency()), drawings.size()}));
    for (std::jthread& helper : helpers) helper = std::jthread(drawSome);
    // Destroying the threads joins them. This must come before the images are read, since a slot
    // may still be empty until then.
    helpers.clear();

    std::vector<Image> drawn;
    for (std::optional<Image>& image : images) drawn.push_back(std::move(*image));
    return drawn;
}

void bakeImages(BakeJob& job) {
    const Value source = job.source();
    source.allowKeys({"style", "images"});
    if (const auto style = source.find("style")) style->allowKeys({"size", "outline", "outlineColor", "drop"});

    const Palette palette = job.palette();
    for (const Value::Entry& image : source["images"].entries())
        job.write(image.key, ".png", drawImage(source, image.value, palette).toPng());
}

}  // namespace art
