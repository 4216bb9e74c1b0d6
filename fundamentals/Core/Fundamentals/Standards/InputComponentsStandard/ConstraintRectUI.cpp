/*
 * Copies the source widget's layout to the widget on this object, one property after another,
 * every frame. Without a source the widget keeps its last layout.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/ConstraintRectUI.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"

using namespace engine;

namespace Fundamentals {

void ConstraintRectUI::onCreate() {
    target = Widget::of(*this);
}

void ConstraintRectUI::onUpdate() {
    if (!Source) return;

    target->setOffset(Source->offset());
    // Only z comes from the source: x and y are read after the offset is set and written back
    // unchanged.
    const Vec3 place = target->transform().localPosition();
    target->transform().setLocalPosition({place.x, place.y, Source->transform().localPosition().z});
    target->setAnchorMin(Source->anchorMin());
    target->setAnchorMax(Source->anchorMax());
    target->setSize(Source->size());
    target->transform().setLocalRotation(Source->transform().localRotation());
}

}  // namespace Fundamentals
