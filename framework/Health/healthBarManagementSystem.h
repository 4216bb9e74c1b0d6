#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's registry of world health bars: each owner registers once and gets an ID, and every player's projector
/// shows the bars on its own HUD.
class healthBarManagementSystem : public engine::Component {
public:
    bool showSlidersActive =
        true;  ///< The master switch: off, every operation does nothing and registration answers -1.

    /// The new bar's ID, from 1 on.
    int addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderPrefab, Vec3 sliderOffset,
                           float healthAmount, float shieldAmount, const std::string& ownerName, Color textColor,
                           Color sliderColor, bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreen,
                           bool useCircleHealthSlider);
    void removeTargetSlider(int objectID);
    void updateSliderAmount(int objectID, float value);
    void setShieldSliderAmount(int objectID, float value);
    void updateSliderMaxValue(int objectID, float maxSliderValue);
    void updateShieldSliderMaxValue(int objectID, float maxSliderValue);
    void updateSliderOffset(int objectID, float value);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void setSliderVisibleState(int objectID, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void setSliderLocatedStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
};

}  // namespace Velmora
