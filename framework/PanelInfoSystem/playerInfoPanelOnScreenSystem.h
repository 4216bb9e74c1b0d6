#pragma once

#include "framework/Framework.h"

namespace engine {
class Label;
class RawPicture;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace Velmora {

class infoPanelOnScreenSystem;

/// A player's info panels: the kinds of panel that the info triggers of the world ask for by name, and the one that is
/// shown, pinned over the object of the trigger on screen or at its kind's fixed place on the HUD. While several
/// triggers hold the player it shows the oldest of them; leaving it shows the next. The hub holds this as
/// `mainPlayerInfoPanelOnScreenSystem`.
class playerInfoPanelOnScreenSystem : public engine::Component {
public:
    /// One kind of panel, with its parts.
    struct infoPanel {
        std::string Name;
        Ref<SceneObject> panelGameObject;
        Ref<engine::Widget> panelRectTransform;
        Ref<engine::Label> panelText;
        Ref<engine::RawPicture> panelImage;
        Ref<engine::Label> panelNameText;
        Ref<Transform> fixedPanelPosition;
        Ref<engine::WidgetGroup> mainCanvasGroup;  ///< Fades the panel.
        bool isActive = false;
        RoutineHandle fadeCoroutine;
    };

    bool panelOnScreenEnabled = true;
    bool useFadePanel = false;
    // Alpha a second. As saved scenes have it, `fadeOnPanelSpeed` drives the fade out and `fadeOffPanelSpeed` the
    // fade in. At 0 a fade never moves.
    float fadeOnPanelSpeed = 0;
    float fadeOffPanelSpeed = 0;
    std::string actionNameField = "-ACTION NAME-";
    List<infoPanel> panelGameObjectList;  ///< The kinds.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> playerInput;
    Ref<engine::Camera> mainCamera;  ///< The player camera's when empty.

    // Run-time state. The two lists belong together by index: a followed point and the trigger that brought it, in
    // the order of arrival.
    List<Ref<Transform>> panelTransformFoundList;
    List<Ref<infoPanelOnScreenSystem>> infoPanelOnScreenSystemList;
    Ref<engine::Label> panelText;
    Ref<engine::RawPicture> currentPanelImage;
    Ref<engine::Label> currentPanelNameText;
    Ref<SceneObject> panelGameObject;
    Ref<engine::Widget> panelRectTransform;
    int currentInfoPanel = -1;  ///< The index of the kind shown.
    bool useFixedPanelPosition = false;
    Ref<Transform> fixedPanelPosition;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    Vec3 panelOffset;
    Ref<Transform> objectToFollow;
    bool showPanelInfoActive = false;
    bool targetOnScreen = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    Vec3 screenPoint;
    Vec3 currentPanelPosition;
    Vec2 iconPosition2d;
    float screenWidth = 0;
    float screenHeight = 0;
    RoutineHandle updateCoroutine;
    Ref<infoPanelOnScreenSystem> shownTrigger;  ///< Whose text the panel shows.

    /// Shows the panel of `trigger`.
    void getNewPanelInfo(Ref<infoPanelOnScreenSystem> trigger);
    /// Forgets the trigger that follows `followed` (or only those whose point is gone, for none) and shows the next
    /// one, or hides the panel.
    void disablePanelInfo(Ref<Transform> followed);
    void updateSystem();
    /// Places the panel over its point; false when the point was gone, and the trigger forgotten.
    bool calculatePanelPosition();
    void enableOrDisablePanel(bool state);
    /// Fades the kind at `panelIndex` out (true) or in.
    void fadePanel(int panelIndex, bool fadingPanel);
    /// Writes the shown panel's text again, in the game language of now and with the key bound now.
    void updatePanelText();

protected:
    void onStart() override;

private:
    bool chooseKind(const std::string& kindName);
    std::string textOf(const infoPanelOnScreenSystem& trigger) const;
    void showParts(const infoPanelOnScreenSystem& trigger, const std::string& text);
    void forgetTriggersWithoutTheirPoint();
    Routine updateEveryFrame();
    Routine fadeTo(int panelIndex, bool fadingOut);
};

}  // namespace Velmora
