#pragma once

#include <map>
#include <optional>

#include "engine/Core/Ease.h"
#include "engine/Rendering/Shading.h"
#include "engine/Rendering/Texture.h"

namespace engine {

struct Motion;

/// Shader values by name. On a renderer they override those of its materials.
struct PropertyBlock {
    std::map<std::string, Color> colors;
    std::map<std::string, float> numbers;
    std::map<std::string, Shared<Texture>> textures;

    bool empty() const { return colors.empty() && numbers.empty() && textures.empty(); }
};

/// The look of a surface. Its colour is the product of `color`, the texture and the mesh's vertex colours.
/// The fields also answer to the property names given with them; any other name is merely kept.
class Material : public Asset {
public:
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;  ///< Holograms are see-through whatever this says.
    Color color = Color::white;  ///< "_BaseColor" or "_Color".
    Color emission = Color::black;  ///< "_EmissionColor": added whatever the light.
    Shared<Texture> texture;  ///< "_BaseMap" or "_MainTex".
    Vec2 tiling = Vec2::one;
    Vec2 offset;
    Color outlineColor = Color::black;  ///< "_OutlineColor".
    float outlineWidth = 0.03f;  ///< "_OutlineWidth" or "_Outline", in metres.
    float transparentAmount = 1;  ///< "_TransparentAmount": the share of its pixels that a stippled surface shows.
    float stippleSize = 2;  ///< "_StippleSize": pixels of each dot of the stipple.
    bool doubleSided = false;
    bool onTop = false;  ///< Drawn after the rest and through it.
    PropertyBlock others;

    /// White and lit: what a renderer without a material shows.
    static const Material& standard();
    Shared<Material> copy() const;
    /// Lets content write a plain material as just its colour.
    void setShorthand(Color value) { color = value; }

    bool hasProperty(const std::string& property) const;
    /// An unknown property reads as clear, 0 or unset.
    Color getColor(const std::string& property) const;
    float getNumber(const std::string& property) const;
    Shared<Texture> getTexture(const std::string& property) const;
    void setColor(const std::string& property, Color value);
    void setNumber(const std::string& property, float value);
    void setTexture(const std::string& property, Shared<Texture> value);
    void apply(const PropertyBlock& block);
};

/// For a `Tween`: takes a colour property from what it then is to `color`.
Motion colorTo(Shared<Material> material, std::string property, Color color, float duration, Ease ease = Ease::OutQuad);

}  // namespace engine
