#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

/// Draws an outline around the meshes of its object.
class outlineObjectSystem : public engine::Component {
public:
    /// On with the given shader, width and colour, or off.
    void setOutlineState(bool state, Shared<engine::Material> shader, float width, Color color,
                         Ref<SceneObject> character);
    /// The object that holds the outlined meshes.
    Ref<SceneObject> getMeshParent();
};

}  // namespace Velmora
