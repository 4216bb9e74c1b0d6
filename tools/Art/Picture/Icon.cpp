/*
 * Renders one model to an icon, posed, framed and rimmed as its settings ask. The view is fitted
 * to the space that the rim leaves free, then widened to the whole picture, so the rim is not cut
 * off unless zoom or focus moves the model. The rim is painted afterwards from the opacity of the
 * finished picture.
 */
#include "tools/Art/Picture/Icon.h"

#include "tools/Art/Animation/ClipBuilder.h"
#include "tools/Art/Model/ModelBuilder.h"
#include "tools/Art/Picture/Rasteriser.h"

namespace art {
namespace {

constexpr float largestSide = 2048;

/// The image over a rim of `color` that reaches `width` pixels beyond it.
Image outlined(const Image& image, float width, Color color) {
    const int reach = static_cast<int>(std::ceil(width));
    Image result(image.width(), image.height(), Color(vec3(color), 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            float& cover = result.at(x, y).a;
            for (int v = std::max(y - reach, 0); v <= std::min(y + reach, image.height() - 1); ++v) {
                for (int u = std::max(x - reach, 0); u <= std::min(x + reach, image.width() - 1); ++u) {
                    // Nearness is at most 1, so a pixel no more opaque than the present cover
                    // cannot raise it.
                    if (image.at(u, v).a <= cover) continue;
                    // Fades the rim out over its last pixel: at a width of 2, a distance of 2
                    // gives 1 and a distance of 3 gives 0.
                    const float nearness = std::min(width + 1 - glm::length(vec2(u - x, v - y)), 1.0f);
                    cover = std::max(cover, image.at(u, v).a * nearness);
                }
            }
            cover *= color.a;
        }
    }
    result.draw(image, 0, 0);
    return result;
}

}  // namespace

std::optional<Image> drawIcon(const ModelSource& source, const Value& definition, const Model& model) {
    const Value item = ModelSource::withParameters(definition, std::nullopt);
    const auto setting = findModelSetting(source, item, "icon");
    if (!setting || (setting->isScalar() && !setting->flag())) return std::nullopt;
    // A plain `true` becomes an empty map, so each setting falls back to its default.
    const Value icon = setting->isMap() ? *setting : Value::parse("{}", "");
    icon.allowKeys({"size", "yaw", "pitch", "roll", "zoom", "focus", "outline", "outlineColor", "pose"});

    Pose pose = model.restPose();
    if (const auto wanted = icon.find("pose")) {
        pose = ClipBuilder(source, model, findModelSetting(source, item, "limbs")).still(*wanted);
    }
    const Mesh mesh = model.posedMesh(pose);

    const vec2 size = glm::clamp(icon.pair("size", vec2(128)), 8.0f, largestSide);
    const float outline = std::clamp(icon.number("outline", 2), 0.0f, 16.0f);
    const vec2 room = glm::max(size - 2 * (outline + 2), 1.0f);
    View view = View::from(icon.number("yaw", 35), icon.number("pitch", 22), icon.number("roll", 0));
    view = view.fitted(mesh, room.x / room.y);
    // Scales from the free space to the full height: 128 pixels with a rim of 2 leave 120, so the
    // span grows by 128 / 120. A zoom of 2 then halves it.
    view.span *= size.y / room.y / std::max(icon.number("zoom", 1), 0.01f);
    // The focus is a place in the model's space, turned here into the camera's right and up.
    if (const auto focus = icon.find("focus")) view.centre = glm::conjugate(view.rotation) * focus->triple();

    const Image image = render(mesh, view, static_cast<int>(size.x), static_cast<int>(size.y));
    if (outline == 0) return image;
    const auto color = icon.find("outlineColor");
    return outlined(image, outline, color ? source.palette().read(*color) : Color(0.11f, 0.12f, 0.17f, 1));
}

}  // namespace art
