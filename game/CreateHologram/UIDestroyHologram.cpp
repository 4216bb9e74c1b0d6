#include "game/CreateHologram/UIDestroyHologram.h"

#include "engine/Assets/Mesh.h"
#include "engine/Core/Options.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float pictureGap = 6;  ///< Pixels between the label and the picture of what it prices.
constexpr float screenMargin = 8;  ///< Pixels that the label keeps from the top and bottom of the screen.

struct Span {
    float low = infinity, high = -infinity;  ///< Pixels from the bottom of the screen.
};

/// The corner of `box` that `index`, from 0 to 7, picks.
Vec3 cornerOf(const Bounds& box, int index) {
    return Vec3(index & 1 ? box.max().x : box.min().x, index & 2 ? box.max().y : box.min().y,
                index & 4 ? box.max().z : box.min().z);
}

/// From where to where up the screen the picture of `object` reaches, by the corners of its meshes' boxes, and of the
/// boxes round its skinned bodies as they stand: a built NPC is drawn by its skin alone, and the label would otherwise
/// sit on its face. Nothing when part of it lies behind the camera, where a corner has no place on the screen.
std::optional<Span> drawnSpan(const SceneObject& object, const Camera& camera) {
    Span span;
    bool behind = false;
    const auto take = [&](Vec3 corner) {
        const Vec3 pixel = camera.worldToScreen(corner);
        behind = behind || !(pixel.z > 0);
        span.low = std::min(span.low, pixel.y);
        span.high = std::max(span.high, pixel.y);
    };
    for (const Ref<MeshRenderer>& renderer : object.transform().getComponentsInChildren<MeshRenderer>()) {
        const Shared<Mesh> mesh = renderer->mesh();
        if (!mesh || !renderer->isActiveAndEnabled()) continue;
        const Affine& placement = renderer->transform().localToWorld();
        for (int corner = 0; corner < 8; ++corner) take(placement.point(cornerOf(mesh->bounds(), corner)));
    }
    for (const Ref<SkinnedMeshRenderer>& skin : object.transform().getComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!skin->mesh || !skin->isActiveAndEnabled()) continue;
        const Bounds box = skin->bounds();
        for (int corner = 0; corner < 8; ++corner) take(cornerOf(box, corner));
    }
    if (behind || span.low > span.high) return std::nullopt;
    return span;
}

}  // namespace

void UIDestroyHologram::onEnable() {
    applyButton->onClick.subscribe(this, [] { OnClickApplyButtonEvent(); });
    OnEnableEvent();
}

void UIDestroyHologram::onDisable() {
    applyButton->onClick.unsubscribe(this);
}

void UIDestroyHologram::SetCoins(bool visible, const std::string& text) {
    parentObj->setActive(visible);
    cashCoinsText->text = "+" + text;
}

void UIDestroyHologram::SetCashCoinsPosition(Vec3 position) {
    // On an overlay a position is a pixel, at any scale of the canvas.
    cashCoinsTransform->transform().setPosition(Camera::main()->worldToScreen(position).withZ(0));
}

void UIDestroyHologram::SetCashCoinsPositionBeside(Vec3 position, const SceneObject& sold) {
    SetCashCoinsPosition(position);
    const Camera& camera = *Camera::main();
    const std::optional<Span> picture = drawnSpan(sold, camera);
    if (!picture) return;

    // The label's height on the screen, and how far its pivot lies above its bottom edge.
    const Rect own = cashCoinsTransform->rect();
    const float bottom = cashCoinsTransform->localToScreen(own.min()).y;
    const float top = cashCoinsTransform->localToScreen(own.max()).y;
    const float pivotY = cashCoinsTransform->transform().position().y;
    const float height = top - bottom, belowPivot = pivotY - bottom;
    const float screenHeight = float(options().height);

    float placed = 0;
    if (picture->high + pictureGap + height <= screenHeight - screenMargin)
        placed = picture->high + pictureGap + belowPivot;
    else if (picture->low - pictureGap - height >= screenMargin)
        placed = picture->low - pictureGap - height + belowPivot;
    else
        return;  // It fills the screen from top to bottom: the label stays at the dot.
    const Vec3 here = cashCoinsTransform->transform().position();
    cashCoinsTransform->transform().setPosition(Vec3(here.x, placed, 0));
}

}  // namespace Quillmark
