/*
 * Multiplies the alphas of the enabled groups around a node, so 0.5 within 0.5 gives 0.25, and
 * lets one enabled group switch the controls off. `prepare` tints with this group's own alpha
 * only.
 */
#include "engine/Ui/WidgetGroup.h"

#include "engine/Ui/WidgetPainter.h"

namespace engine {

float WidgetGroup::alphaAt(const SceneNode& node) {
    float product = 1;
    for (const Ref<WidgetGroup> group : node.getComponentsInParent<WidgetGroup>())
        if (group->enabled()) product *= clamp01(group->alpha);
    return product;
}

bool WidgetGroup::isInteractableAt(const SceneNode& node) {
    return std::ranges::all_of(node.getComponentsInParent<WidgetGroup>(),
                               [](Ref<WidgetGroup> group) { return group->interactable || !group->enabled(); });
}

void WidgetGroup::prepare(WidgetPainter& painter, Rect) {
    painter.tint(Color::white.withAlpha(clamp01(alpha)));
}

}  // namespace engine
