#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Lets two local players share the screen. Close together, both camera rigs frame the pair and only the first camera
/// draws; farther apart than `splitDistance`, a divider shows, the second camera draws too and each rig is pushed from
/// its player towards the other, so that each half shows its player and the way to the other one. While split, each
/// camera fills the half of the screen on its player's side, as the first camera sees the two, and both get their own
/// viewports back when the players meet again.
class dynamicSplitScreenSystem : public engine::Component {
public:
    bool dynamicSplitScreenActive = true;
    float splitDistance = 5;  ///< Metres between the players beyond which the screen splits.
    Color splitterColor;
    float splitterWidth = 0;
    LayerMask secondPlayerCameraCullingMask;  ///< The second camera's layers while the screen is split.
    LayerMask regularCameraCullingMask;  ///< Its layers otherwise.
    Vec3 extraPositionOffset1TopDown;
    Vec3 extraPositionOffset2TopDown;
    bool usingTopDownView = false;  ///< The divider turns with the players' direction on the ground.
    float screenRotationSpeed = 20;  ///< How fast the divider turns.
    bool using2_5dView = false;  ///< The divider turns and the rigs rise for a side view.
    bool movingOnXAxis = false;  ///< The side view moves along x, else along z.
    float minHorizontalAxisDistanceToOffset2_5d = 0;  ///< Metres apart at which the side view's height offset is gone.
    float horizontaAxisOffset2_5d = 0;  ///< Metres of height offset in the side view when level.
    float maxHorizontalDistanceForVerticalSplit = 20;  ///< Metres apart beyond which the far angle limits apply.
    bool reverseMovementDirection = false;  ///< Swaps which player counts as the left one.
    Vec2 farScreenRotationClampValues;  ///< Degrees, lowest and highest.
    Vec2 closeScreenRotationClampValues;  ///< Degrees, lowest and highest.

    // While it runs.
    bool maxDistanceReached = false;
    bool player1OnLowerPosition = false;
    float currentScreenRotation = 0;  ///< Degrees of the divider's latest goal.
    bool player1OnLeftSide = false;
    float currentHorizontalDistance = 0;
    float currentDistance = 0;
    Vec3 currentExtraPositionOffset1;
    Vec3 currentExtraPositionOffset2;
    bool closeVerticalPosition = false;
    float positionCompare = 0;

    Ref<Transform> player1;
    Ref<Transform> player2;
    Ref<playerCamera> mainPlayerCameraManager1;
    Ref<playerCamera> mainPlayerCameraManager2;
    Ref<engine::Camera> camera1;
    Ref<engine::Camera> camera2;
    Ref<SceneObject> splitter;  ///< The divider, an object with a renderer.

    /// Switches it and binds the two players' cameras.
    void setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> player1, Ref<SceneObject> player2,
                                          bool creatingCharactersOnEditor);
    void setDynamicSplitScreenActiveState(bool state);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    float dividerAngle(Vec3 p1, Vec3 p2, float distance);
    void split(Vec3 p1, Vec3 p2);
    void placeRigs(Vec3 p1, Vec3 p2, Vec3 shift);
    void joinAgain();
    /// Gives each camera the half of the screen on its player's side, keeping their own viewports for later.
    void splitViewports(Vec3 p1, Vec3 p2);
    void restoreViewports();
    bool viewportsSplit = false;
    engine::Rect ownViewport1;
    engine::Rect ownViewport2;
};

}  // namespace Velmora
