#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A box around this object inside which a character's locked camera may follow it, and optionally the side distance
/// of a 2.5D view. Handed to a character's camera rig when a locked camera with a limit system is entered, at start for
/// the characters named here, or by an authored callback.
class camera2_5dZoneLimitSystem : public engine::Component {
public:
    bool useCameraLimit = true;
    bool setCameraForwardPosition = false;  ///< Also set the side distance.
    float cameraForwardPosition = 0;  ///< Side distance handed to the rig.
    bool useMoveInXAxisOn2_5d = false;  ///< Drawing only: the width runs along world x, else along world z.
    bool useWidthLimit = true;
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = true;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;
    float depthLimitFront = 0;
    float depthLimitBackward = 0;
    bool startGameWithThisLimit = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;  ///< Apply at start to every entry of `playerForViewList` instead.
    List<Ref<SceneObject>> playerForViewList;

    // Scene-view drawing.
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.2f;
    Color depthGizmoColor = Color::white;
    Vec3 currentPosition;
    Vec3 horizontalRightUpperLinePosition;
    Vec3 horizontalLeftUpperLinePosition;
    Vec3 horizontalRightLowerLinePosition;
    Vec3 horizontalLeftLowerLinePosition;
    Vec3 verticalRightUpperLinePosition;
    Vec3 verticalRightLowerLinePosition;
    Vec3 verticalLeftUpperLinePosition;
    Vec3 verticalLefttLowerLinePosition;
    Vec3 depthFrontPosition;
    Vec3 depthBackwardPosition;
    float totalWidth = 0;
    float totalheight = 0;

    Ref<SceneObject> currentPlayer;  ///< The character the limits were last handed to.
    Ref<playerController> playerControlerManager;
    Ref<playerCamera> playerCameraManager;

    /// A character, or a driven vehicle whose driver then takes the limits.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    /// Hands the box, centred where this object is now, to the rig of the character set last.
    void setCameraLimitOnPlayer();
    /// `setCurrentPlayer` and then `setCameraLimitOnPlayer`; what a zone's camera calls.
    void setCameraLimitOnPlayer(Ref<SceneObject> newPlayer);
    /// The same as `setCameraLimitOnPlayer()`, for authored callbacks.
    void setConfigurationToPlayer();

protected:
    void onStart() override;
};

}  // namespace Velmora
