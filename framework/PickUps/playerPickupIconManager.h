#pragma once

#include "framework/Framework.h"
#include "framework/PickUps/pickUpIcon.h"

namespace engine {
class Texture;
}

namespace Velmora {

class pickUpManager;

/// Draws an icon over every pickup of the scene's registry that is in the player's view: each physics step it
/// places the icons on the screen, and hides those off screen, too far, or behind something of the layers.
class playerPickupIconManager : public engine::Component {
public:
    /// When an icon on screen may show.
    enum class checkIconType {
        raycast = 0,  ///< Near enough, and nothing of the layers between the pickup and the camera.
        distance = 1,  ///< Near enough.
        always_visible = 2,
        nothing = 3,  ///< No icons at all.
    };

    bool showIconsActive = true;  ///< Off when no registry could be found.
    bool showIconsPaused = false;
    checkIconType checkIcontype = checkIconType::raycast;
    float maxDistanceIconEnabled = 0;  ///< Metres from the camera.
    LayerMask layer;  ///< What hides an icon in third person.
    LayerMask layerForFirstPerson;
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;

    std::string mainManagerName = "Pickup Manager";
    std::string mainPanelName = "Pickup Objects Icons";  ///< The HUD panel that holds the icons.
    Ref<Transform> pickupObjectIconParent;
    Ref<SceneObject> pickUpIconObject;  ///< The icon template; it carries a `pickUpIcon`.
    bool useCanvasGroupOnIcons = false;  ///< Fade the icons instead of switching them on and off.

    List<pickUpIconInfo> pickUpIconList;

    Ref<pickUpManager> mainPickupManager;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Camera> mainCamera;
    Ref<Transform> mainCameraTransform;

    // Screen.
    bool usingScreenSpaceCamera = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    float screenWidth = 0;
    float screenHeight = 0;
    bool screenResolutionAssigned = false;
    bool mainPanelParentLocated = false;
    bool mainPanelParentChecked = false;

    void setPickUpIcon(Ref<SceneObject> target, Shared<engine::Texture> texture, int objectID,
                       Ref<SceneObject> iconPrefab);
    void removeAtTargetByID(int objectID);
    /// Also tells the registry to drop the record.
    void removeAtTarget(int objectIndex);
    void setPauseState(bool state, int index);
    void enableOrDisableIcon(bool state, int index);
    /// Hides the icons while paused, shows them again when not.
    void pauseOrResumeShowIcons(bool state);
    void setShowIconsActiveState(bool state) { showIconsActive = state; }
    void updateScreenValues();

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    bool locatePanel();
    /// Whether the icon may show after the screen test passed.
    bool passesCheck();
    void placeIcon(pickUpIconInfo& icon);
    /// Moves the shown icons off the HUD's panels and the player's own figure, the nearer first, hides those that
    /// find no room, and fades them towards their draw distance, as the labels over the scene are.
    void keepIconsClear();

    // Scratch of a step.
    Vec3 targetPosition;
    Vec3 cameraPosition;
    Vec3 screenPoint;
    Vec3 direction;
    float distance = 0;
    Vec2 iconPosition2d;
    bool targetOnScreen = false;
    int currentPickUpIconInfo = -1;
    int pickUpIconListCount = 0;
};

}  // namespace Velmora
