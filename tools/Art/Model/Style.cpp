/*
 * Turns the settings of one map into a Style. A change starts from a copy of the inherited style,
 * so a key that is absent leaves its value as it was.
 */
#include "tools/Art/Model/Style.h"

namespace art {
namespace {

constexpr float usualSmoothAngle = 65;
constexpr size_t mostInfluences = 4;

/// Reads `Bone`, `[Bone, Other]` (equal shares) or `{Bone: 3, Other: 1}`.
Influences readInfluences(const Value& bones) {
    Influences influences;
    if (bones.isMap()) {
        for (const auto& [bone, weight] : bones.entries()) influences.push_back({bone.text(), weight.number(), bone});
    } else {
        for (const Value& bone : bones.oneOrMany()) influences.push_back({bone.text(), 1, bone});
    }
    if (influences.empty() || influences.size() > mostInfluences) bones.fail("expected one to four bones");

    float total = 0;
    for (const Influence& influence : influences) {
        if (influence.weight <= 0) bones.fail("a weight must be above 0");
        total += influence.weight;
    }
    // Scales the weights to add up to 1: 3 and 1 become 0.75 and 0.25. The checks above leave at
    // least one weight, each above 0, so the total cannot be 0.
    for (Influence& influence : influences) influence.weight /= total;
    return influences;
}

}  // namespace

Style Style::changedBy(const Value& item) const {
    Style style = *this;
    if (const auto value = item.find("color")) style.color = palette->read(*value);
    if (const auto value = item.find("material")) style.material = Material(value->oneOf({"solid", "glow", "glass"}));
    if (const auto value = item.find("bone")) style.influences = readInfluences(*value);
    if (const auto value = item.find("smooth")) {
        // The word `true` stands for the usual angle; other text is read as degrees.
        style.smoothAngle = value->text() == "true" ? usualSmoothAngle : value->number();
    }
    style.alpha = item.number("alpha", alpha);
    style.jitter = item.triple("jitter", jitter);
    style.vary = item.number("vary", vary);
    style.shade = item.number("shade", shade);
    return style;
}

}  // namespace art
