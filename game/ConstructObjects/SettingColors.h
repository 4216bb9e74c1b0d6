#pragma once

#include "game/Game.h"

namespace Quillmark {

/// The colours of cards and slots that can be chosen.
class SettingColors : public engine::Asset {
public:
    Color colorEnable = Color::black;
    Color colorSelect = Color::white;  ///< What a chosen entry card pulses to.
    Color colorDisable = Color::black;
    float speedLerpColor = 5;

    Color ColorEnable() const { return colorEnable; }
    Color ColoeSelect() const { return colorSelect; }
    Color ColorDisable() const { return colorDisable; }
    float SpeedLerpColor() const { return speedLerpColor; }
    Color colorFor(bool enabled) const { return enabled ? colorEnable : colorDisable; }
};

}  // namespace Quillmark
