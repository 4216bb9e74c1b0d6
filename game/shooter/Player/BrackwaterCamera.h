#pragma once

#include "game/shooter/Framework/BaseBehaviour.h"
#include "game/shooter/Player/CameraSettings.h"

namespace Brackwater {

class CameraState;

/// Metres above the player's feet of the points of his figure that nothing solid may hide from the camera: the hips,
/// the chest and the head.
inline constexpr float figureHeights[] = {0.9f, 1.25f, 1.65f};

/// The over-the-shoulder camera. Its own object stands at the player and carries the yaw; the three transforms below
/// it are each the child of the one before.
class BrackwaterCamera : public BaseBehaviour {
public:
    static constexpr const char* CrouchSequenceID = "crouch";
    static constexpr const char* FireShakeSequenceID = "fireSh";

    Ref<Transform> target;  ///< The player.
    Ref<Transform> pivot;  ///< Carries the pitch, and sinks when the player crouches.
    Ref<Transform> cameraContainer;  ///< Carries the distance; walls pull it in, and a low car behind lifts it.
    Ref<Transform> cameraTransform;  ///< Carries the camera, and the shake.
    PlayerCameraSettings playerCameraSettings;
    VehicleCameraSettings vehicleCameraSettings;
    /// 1 while the camera looks over the right shoulder; -1 over the left, where walls behind the right one would pull
    /// it in onto the player.
    float shoulderSide = 1;
    /// The camera goes over to the left shoulder once the walls have called for it for `shoulderSwapDelay` seconds on
    /// end, back to the right one once they have for `shoulderReturnDelay`, and no sooner than `shoulderHoldTime` after
    /// it last went over, so that a strafe past a post or along a wall does not swap it to and fro. It eases across in
    /// `shoulderSwapTime`, from `shoulderSwapFrom` (the container's local position when it set out).
    float shoulderSwapDelay = 0.4f;
    float shoulderReturnDelay = 0.2f;
    float shoulderHoldTime = 0.8f;
    float shoulderSwapTime = 0.25f;
    float shoulderSwapWanted = 0;  ///< Seconds for which the walls have called for the other shoulder.
    float shoulderSwapAge = 1000;  ///< Seconds since the camera last went over.
    Vec3 shoulderSwapFrom;
    int shoulderSwaps = 0;  ///< How often the camera has gone over to the other shoulder.
    /// How often the death view has searched the places round the body for one that frames it: each search can take
    /// a good part of a frame, indoors several frames' worth.
    int deathViewSearches = 0;
    /// The most colliders that the physics queries of one of those searches tried: their work, which for the search in
    /// the Grocer ran to some 40 ms a search before the posts round the body were found once for all its places.
    int deathViewMostQueryTests = 0;
    bool shoulderAtEye = false;  ///< The camera stood at a first-person place, a scope's, in the last frame.
    /// How fast the view settles back to the aim after a shot's kick: the part of a kick that is left after t seconds
    /// is e^(-recoilRecovery t). Sustained fire so holds the view a little above the aim instead of climbing.
    float recoilRecovery = 5;

    Ref<engine::Camera> camera() const { return _camera; }
    /// The shoulder over which the camera would see the player in the open with the rig at `position`, turned to
    /// `heading` (degrees): 1 for the right, -1 for the left; none where a wall or a car stands behind both.
    std::optional<float> openShoulder(Vec3 position, float heading) const;
    /// Whether the player's eyes, with the rig at `position` turned to `heading` (degrees), look out over `reach`
    /// metres of open ground rather than into a wall at his nose. What is within `besides` does not count.
    bool seesAhead(Vec3 position, float heading, float reach, Ref<Transform> besides) const;
    /// Whether the camera at rest over the shoulder `side`, with the rig at `position` turned to `heading` (degrees),
    /// sees the player's figure with nothing solid across it, a post or a pole included, and a picture that is not
    /// mostly what stands right round the camera, a stack of crates or a tank's flank, nor split by a trunk from its
    /// top to its bottom. What hangs overhead, such as a net or an awning, and the ground do not count.
    bool framesOpenly(Vec3 position, float heading, float side) const;
    /// After whatever else moves late in the frame.
    int executionOrder() const override { return 100; }

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    void listenToHub();
    /// Also leaves and enters a state that is already the current one.
    void ChangeState(Shared<CameraState> state);
    /// What a shot of the weapon in the hands would be aimed at now; none without one.
    std::optional<Vec3> aimPoint() const;
    void movePivotTo(Vec3 localPosition);
    void onPlayerFire();
    void settleRecoil();
    void shake(const PlayerWeapon& weapon);

    Ref<engine::Camera> _camera;
    Vec3 cachedPivotLocalPos;  ///< At standing height.
    Vec3 restingCameraPlace;  ///< The container's place where no wall pulls it in.
    Shared<CameraState> playerState;
    Shared<CameraState> playerAimingState;
    Shared<CameraState> vehicleState;
    Shared<CameraState> noMovementState;
    Shared<CameraState> currentState;
    engine::Tween shaking;
    Vec2 recoil;  ///< Degrees of kick, of yaw and of pitch, that the view has yet to settle back from.
    std::optional<Vec3> sightsTakenOn;  ///< What the crosshair was on as the view last went to the sights.
    Vec3 sightsTakenFrom;  ///< Where the rig stood then.
    float lookedSinceSights = 0;  ///< Degrees, all told, that the player has turned the view by since.
};

}  // namespace Brackwater
