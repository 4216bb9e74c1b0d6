#pragma once

#include "engine/Ui/Control.h"

namespace engine {

/// A number that is dragged along the widget. When it is not interactable it serves as a bar.
class Slider : public Control {
public:
    Slider();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;  ///< Grows upwards instead of to the right.
    Ref<SceneObject> bar;  ///< Stretched from the start of its parent to the value. Optional, like `handle`.
    Ref<SceneObject> handle;  ///< Anchored at the value along its parent.
    CallbackList<float> onChanged;

    float value() const;
    /// Raises `onChanged` when it is a change and the object is active.
    void setValue(float value);
    void setValueSilently(float value);
    /// The value as a part of its range.
    float fraction() const { return inverseLerp(minValue, maxValue, value()); }
    void setFraction(float part) { setValue(lerp(minValue, maxValue, part)); }

    void prepare(WidgetPainter& painter, Rect rect) override;

protected:
    void onEnable() override;
    void onPointerDown(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;

private:
    void showValue();

    float requested = 0;  ///< Limited on reading, so that the range and the value can be set in any order.
};

}  // namespace engine
