/*
 * Lets a material's values be read and written by name. The getters and setters first look for a
 * field that answers to the name and otherwise turn to the maps in `others`, so the setters never
 * store a field's name there. `apply` and `colorTo` go through them too, and so work for both
 * kinds of name.
 */
#include "engine/Rendering/Material.h"

#include "engine/Scene/Motion.h"

namespace engine {
namespace {

/// Null when the name is not that of a field.
float Material::*numberField(std::string_view property) {
    // The answer is a pointer to member: it picks the field without an object, and the caller
    // applies it with `this->*`.
    if (property == "_OutlineWidth" || property == "_Outline") return &Material::outlineWidth;
    if (property == "_TransparentAmount") return &Material::transparentAmount;
    if (property == "_StippleSize") return &Material::stippleSize;
    return nullptr;
}

/// Null when the name is not that of a field.
Color Material::*colorField(std::string_view property) {
    // Both names lead to one field, so a colour set as "_Color" reads back as "_BaseColor".
    if (property == "_BaseColor" || property == "_Color") return &Material::color;
    if (property == "_EmissionColor") return &Material::emission;
    if (property == "_OutlineColor") return &Material::outlineColor;
    return nullptr;
}

bool namesMainTexture(std::string_view property) {
    return property == "_BaseMap" || property == "_MainTex";
}

// Looks up with `find`, not `[]`, so that reading an unknown name adds no entry and `hasProperty`
// stays false for it.
template <class Value>
Value valueOrDefault(const std::map<std::string, Value>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? Value() : found->second;
}

}  // namespace

const Material& Material::standard() {
    static const Material material;
    return material;
}

Shared<Material> Material::copy() const {
    Shared<Material> twin = makeShared<Material>(*this);
    // The twin can be changed apart from the loaded asset, so it must not carry that asset's path.
    // Its textures are still shared with the original.
    twin->assetPath.clear();
    return twin;
}

// The name of a field counts whatever its value, so "_MainTex" is there even when no texture is
// set.
bool Material::hasProperty(const std::string& property) const {
    return colorField(property) || namesMainTexture(property) || numberField(property) ||
           others.colors.contains(property) || others.numbers.contains(property) || others.textures.contains(property);
}

Color Material::getColor(const std::string& property) const {
    const auto field = colorField(property);
    return field ? this->*field : valueOrDefault(others.colors, property);
}

float Material::getNumber(const std::string& property) const {
    const auto field = numberField(property);
    return field ? this->*field : valueOrDefault(others.numbers, property);
}

Shared<Texture> Material::getTexture(const std::string& property) const {
    return namesMainTexture(property) ? texture : valueOrDefault(others.textures, property);
}

void Material::setColor(const std::string& property, Color value) {
    // Only the chosen side of the conditional is evaluated, so the map gains an entry just for
    // names that have no field.
    const auto field = colorField(property);
    (field ? this->*field : others.colors[property]) = value;
}

void Material::setNumber(const std::string& property, float value) {
    const auto field = numberField(property);
    (field ? this->*field : others.numbers[property]) = value;
}

void Material::setTexture(const std::string& property, Shared<Texture> value) {
    (namesMainTexture(property) ? texture : others.textures[property]) = std::move(value);
}

// Overwrites what the block names and leaves all else as it was.
void Material::apply(const PropertyBlock& block) {
    for (const auto& [property, value] : block.colors) setColor(property, value);
    for (const auto& [property, value] : block.numbers) setNumber(property, value);
    for (const auto& [property, value] : block.textures) setTexture(property, value);
}

Motion colorTo(Shared<Material> material, std::string property, Color color, float duration, Ease ease) {
    // Both functions hold their own copies of the pointer and the name, so the material lives at
    // least as long as they do.
    const auto get = [=] { return material->getColor(property); };
    const auto set = [=](Color value) { material->setColor(property, value); };
    return changeTo(nullptr, get, set, color, duration, ease);
}

}  // namespace engine
