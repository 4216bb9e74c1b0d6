#pragma once

#include "engine/Ui/WidgetPart.h"

namespace engine {

/// Fades an object with its descendants, and switches their controls, as one.
class WidgetGroup : public WidgetPart {
public:
    float alpha = 1;
    bool interactable = true;  ///< False dims the controls and makes them deaf.
    bool takesPointer = true;  ///< False lets pointers through to what lies below.

    void setAlpha(float value) { alpha = value; }
    void setInteractable(bool value) { interactable = value; }

    /// What the groups at and above `node` come to.
    static float alphaAt(const SceneNode& node);
    static bool isInteractableAt(const SceneNode& node);

    void prepare(WidgetPainter& painter, Rect rect) override;
    bool admitsPointerAt(Vec2, Rect) const override { return takesPointer; }
};

}  // namespace engine
