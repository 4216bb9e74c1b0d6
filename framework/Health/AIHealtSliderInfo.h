#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class Picture;
class Slider;
}  // namespace engine

namespace Velmora {

/// The parts of a world health bar's template, which the bar's projector fills: the health as a bar or a circle, the
/// owner's name, the background in the bar's colour and the shield, each optional.
class AIHealtSliderInfo : public engine::Component {
public:
    Ref<engine::Slider> healthSlider;
    Ref<engine::Label> nameText;
    Ref<engine::Picture> sliderBackground;  ///< Takes the bar's colour.
    Ref<engine::Slider> shieldSlider;
    Ref<engine::Picture> circleHealthSlider;  ///< Its fill shows the health in circle mode.
};

}  // namespace Velmora
