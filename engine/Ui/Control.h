#pragma once

#include <functional>

#include "engine/Ui/WidgetPart.h"

namespace engine {

class Picture;

/// A widget that answers the pointer: it lights up under the mouse, sinks when pressed and dims when it cannot be
/// used. All that is only drawn, so colours and scales stay as the game set them. By itself it suits hold buttons.
class Control : public WidgetPart {
public:
    bool interactable = true;
    float pressedScale = 0.93f;
    Color normalTint = Color::white;
    Color hoverTint{1.12f, 1.12f, 1.12f};
    Color pressedTint{0.82f, 0.82f, 0.82f};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.55f};
    /// A finger that is held where it comes, on a widget that has just gone, presses it: for hold buttons that take
    /// each other's place, such as a trigger that changes with the weapon in the hands.
    bool takesHeldFinger = false;
    /// It takes the pointer over its whole rectangle whatever the scale of its own transform: for a button that grows
    /// into place, so that a click where it is about to stand is not lost while it grows.
    bool takesPointerAtFullSize = false;
    /// Beside its being usable, whether a press may go down on it: for a button that comes up unasked under a hand
    /// that is busy with something else. A press that it turns away neither sinks it nor clicks it when let go.
    std::function<bool(const PointerEvent&)> admitsPress;

    void setInteractable(bool value) { interactable = value; }
    /// Its own switch and those of the groups above it.
    bool isUsable() const;
    bool isPressed() const { return !pressedBy.empty(); }
    /// Pressed by a pointer that is still on it, so that letting go now would click it: a finger that went down on it
    /// and has slid off is pressing it still, but no longer clicks it.
    bool isPressedOnIt() const;
    /// The picture on the same object, if any.
    Ref<Picture> picture() const;

    void prepare(WidgetPainter& painter, Rect rect) override;
    bool isHitAtFullSize() const override { return takesPointerAtFullSize; }

protected:
    void onEnable() override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

    /// A finger or the left mouse button, on a usable control.
    bool accepts(const PointerEvent& event) const;
    /// Whether the press that was let go last had gone down on it: only such a press clicks.
    bool releasedOwnPress() const { return ownRelease; }

private:
    List<int> pressedBy;  ///< The pointers of the presses under way.
    List<int> strayed;  ///< Those of them that have left it.
    bool hovered = false;
    bool ownRelease = false;
    float sunk = 0;  ///< Follows `isPressed` smoothly, from 0 to 1.
    float lit = 0;
    float drawnAt = 0;  ///< Real time.
};

}  // namespace engine
