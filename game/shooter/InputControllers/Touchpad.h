#pragma once

#include <utility>

#include "game/Game.h"

namespace Brackwater {

/// An area of the screen that turns drags into degrees to look.
class Touchpad : public engine::Component {
public:
    static constexpr float SENS = 0.0061f;  ///< Degrees for each pixel at a sensitivity of 1.

    /// Each drag is answered once: reading clears it, so a finger that rests turns nothing.
    float HorizontalValue() { return std::exchange(_horizontalValue, 0.0f); }
    float VerticalValue() { return std::exchange(_verticalValue, 0.0f); }
    bool IsPressed() const { return _isPressed; }

protected:
    void onCreate() override;
    void onPointerDown(engine::PointerEvent& event) override;
    void onDrag(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent&) override;

private:
    float _sensitivity = 20;
    float _scopeSensitivity = 6;  ///< While the player aims.
    bool _saveData = false;  ///< Takes both sensitivities from the stored settings.
    bool _isPressed = false;  ///< While any finger is on it.
    List<int> _pressedBy;  ///< The pointers that are down on it: a thumb that rests on it may lift while another drags.
    float _horizontalValue = 0;
    float _verticalValue = 0;
    float _currentSensitivity = 0;
};

}  // namespace Brackwater
