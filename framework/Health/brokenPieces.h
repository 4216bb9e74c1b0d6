#pragma once

#include "framework/Framework.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Velmora {

/// What the breakable props share: see-through copies of the pieces' materials, and their fading.
struct brokenPieces {
    /// What a prop's `defaultShaderName` names when it is left empty.
    static constexpr const char* defaultTransparentShaderName = "Legacy Shaders/Transparent/Diffuse";
    /// Seconds that crate, barrel and thrown pieces take from opaque to clear.
    static constexpr float fadeTime = 5;

    /// The renderer's own copies of its materials, blended by alpha so that they can fade; they are added to `stored`.
    static void makeTransparent(engine::MeshRenderer& renderer, List<Shared<engine::Material>>& stored);
    /// Lowers the alpha of each material by the amount; true once every one is clear, or there are none.
    static bool fade(const List<Shared<engine::Material>>& stored, float amount);
    /// The removal of a broken crate or barrel, run by the prop itself once per physics step: counts `timeToRemove`
    /// down, then fades the stored materials and removes the prop when they are clear; without fading it removes the
    /// prop at once when `removeEnabled`, and otherwise leaves the pieces.
    static Routine removeWhenFaded(SceneObject& prop, float& timeToRemove, const bool& fadePieces,
                                   const bool& removeEnabled, const List<Shared<engine::Material>>& stored);
};

}  // namespace Velmora
