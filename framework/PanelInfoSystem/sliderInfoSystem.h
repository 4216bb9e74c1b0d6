#pragma once

#include "framework/Framework.h"

namespace engine {
class Slider;
}  // namespace engine

namespace Velmora {

/// Named sliders on the HUD for timed hints: once started, one fills up (or drains) at a steady rate until it is
/// stopped. Scene event lists start and stop them by name.
class sliderInfoSystem : public engine::Component {
public:
    /// One slider.
    struct sliderInfo {
        std::string Name;
        bool sliderInfoEnable = true;
        bool decreaseSliderValue = false;  ///< Start full and drain, instead of filling from 0.
        float sliderMaxValue = 0;
        float useSliderValueRate = 0;  ///< Value a second.
        bool useUnscaledTime = false;
        bool sliderActive = false;
        Ref<engine::Slider> mainSlider;
        Ref<SceneObject> sliderGameObject;
        RoutineHandle sliderCoroutine;
    };

    bool sliderInfoSystemEnabled = true;
    List<sliderInfo> sliderInfoList;

    /// Starts the slider afresh from its start value.
    void activateSliderByName(const std::string& sliderName);
    /// Stops and hides the slider; its value stays where it was.
    void deactivateSliderByName(const std::string& sliderName);

private:
    sliderInfo* usableSlider(const std::string& sliderName);
    Routine moveSlider(std::string sliderName);
};

}  // namespace Velmora
