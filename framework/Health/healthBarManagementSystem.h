#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class Picture;
class Slider;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Velmora {

class AIHealtSliderInfo;
class playerHealthBarManagementSystem;

/// One world health bar. The registry keeps the name, the owner and the ID; each player's projector keeps a full
/// record of its own, with the widget on that player's HUD.
struct healthSliderInfo {
    std::string Name;  ///< The owner's name, shown on the bar.
    Ref<Transform> sliderOwner;
    Ref<SceneObject> sliderGameObject;  ///< The bar on this player's HUD.
    Ref<engine::Widget> sliderRectTransform;
    Ref<engine::WidgetGroup> mainCanvasGroup;  ///< Fades the bar with `useCanvasGroupOnIcons`.
    Ref<AIHealtSliderInfo> sliderInfo;
    bool sliderOwnerLocated = false;  ///< The player has found the owner once; bars show only after that.
    bool sliderCanBeShown = true;  ///< The owner allows the bar to show.
    bool useSliderOffset = false;
    Vec3 sliderOffset;  ///< Metres above the owner's position.
    Ref<engine::Slider> healthSlider;
    bool useCircleHealthSlider = false;
    Ref<engine::Picture> circleHealthSlider;
    Ref<engine::Slider> shieldSlider;
    bool iconCurrentlyEnabled = false;
    /// It won its place among the bars and the player's figure in the last step: drawn, where it is enabled.
    bool keptClear = true;
    int ID = 0;
    bool useHealthSlideInfoOnScreen = false;  ///< Shown in the nearest-target panel instead of its own bar.
    // The values behind a circle's fill.
    float healthAmount = 0;
    float maxHealthAmount = 0;
};

/// The scene's registry of world health bars: each owner registers once and gets an ID, and every player's projector
/// shows the bars on its own HUD.
class healthBarManagementSystem : public engine::Component {
public:
    bool showSlidersActive =
        true;  ///< The master switch: off, every operation does nothing and registration answers -1.
    List<healthSliderInfo> healthSliderInfoList;
    List<Ref<playerHealthBarManagementSystem>> playerHealthBarManagementSystemList;  ///< In the order they joined.
    int currentID = 0;  ///< The last ID given.

    /// A projector registered later gets no bars of those registered before it.
    void addNewPlayer(Ref<playerHealthBarManagementSystem> newPlayer);
    /// The new bar's ID, from 1 on.
    int addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderPrefab, Vec3 sliderOffset,
                           float healthAmount, float shieldAmount, const std::string& ownerName, Color textColor,
                           Color sliderColor, bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreen,
                           bool useCircleHealthSlider);
    void removeTargetSlider(int objectID);
    /// A projector found its owner gone: the others drop the bar too.
    void removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);

    void updateSliderAmount(int objectID, float value);
    void setSliderAmount(int objectID, float value) { updateSliderAmount(objectID, value); }
    void updateShieldSliderAmount(int objectID, float value);
    void setShieldSliderAmount(int objectID, float value) { updateShieldSliderAmount(objectID, value); }
    void updateSliderMaxValue(int objectID, float maxSliderValue);
    void updateShieldSliderMaxValue(int objectID, float maxSliderValue);
    void updateSliderOffset(int objectID, float value);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor) {
        udpateSliderInfo(objectID, newName, textColor, backgroundColor);
    }
    void setSliderVisibleState(int objectID, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void setSliderLocatedStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
};

}  // namespace Velmora
