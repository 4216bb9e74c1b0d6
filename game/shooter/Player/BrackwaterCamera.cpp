#include "game/shooter/Player/BrackwaterCamera.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Player/CameraState.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float crouchTime = 0.6f;  ///< Seconds.
/// Metres kept between the way out to the camera and what it passes, for the camera to be in the open.
constexpr float openViewRadius = 0.25f;
/// Lines through the picture, across and up, along which the camera looks for what stands right round it, out to
/// `pastFigure` metres beyond the player's depth; the share of them that may meet something; and the columns of the
/// middle of the picture, from the first to the last, in none of which all may meet something, as a trunk from the top
/// of the picture to its bottom does.
constexpr float pastFigure = 2;
/// The columns stand close enough that a palm's trunk a few metres off falls on one.
constexpr int pictureColumns = 16;
constexpr int pictureRows = 5;
constexpr float closedPictureShare = 0.25f;
constexpr int firstMiddleColumn = 5;
constexpr int lastMiddleColumn = 10;
/// The cosine of the slope of ground and floors, which fill the bottom of any picture.
constexpr float groundCosine = 0.7f;
/// Degrees of look, all told, and metres of way within which the player has not looked round nor gone anywhere since
/// the view went to the sights.
constexpr float stillLook = 0.5f;
constexpr float stillWay = 0.1f;

}  // namespace

void BrackwaterCamera::onCreate() {
    playerCameraSettings.validate();
    vehicleCameraSettings.validate();
    listenToHub();
    _camera = cameraTransform->getComponent<Camera>();
    cachedPivotLocalPos = pivot->localPosition();
    restingCameraPlace = cameraContainer->localPosition();
    playerState = makeShared<CameraPlayerState>(this, cameraContainer->localPosition());
    playerAimingState = makeShared<CameraPlayerAimingState>(this);
    vehicleState = makeShared<CameraVehicleState>(this);
    noMovementState = makeShared<NoMovementState>(this);

    // The rig turns the player, so it starts out the way in which the scene has placed the player.
    transform().setPose(target->position(), target->rotation());
    ChangeState(playerState);
}

void BrackwaterCamera::listenToHub() {
    Events::PlayerAimActivated.Add(this, [this] { ChangeState(playerAimingState); });
    Events::PlayerAimDeactivated.Add(this, [this] { ChangeState(playerState); });
    Events::PlayerGetInVehicle.Add(this, [this] { ChangeState(vehicleState); });
    Events::PlayerGetOutVehicle.Add(this, [this] { ChangeState(playerState); });
    Events::PlayerDied.Add(this, [this] { ChangeState(noMovementState); });
    Events::PlayerCrouch.Add(
        this, [this] { movePivotTo(cachedPivotLocalPos + playerCameraSettings.crouchPivotPositionOffset); });
    Events::PlayerStand.Add(this, [this] { movePivotTo(cachedPivotLocalPos); });
    Events::PlayerFire.Add(this, &BrackwaterCamera::onPlayerFire);
}

void BrackwaterCamera::onLateUpdate() {
    lookedSinceSights += std::abs(InputController::HorizontalRotation) + std::abs(InputController::VerticalRotation);
    settleRecoil();
    currentState->OnUpdate();
}

void BrackwaterCamera::ChangeState(Shared<CameraState> state) {
    if (currentState == noMovementState) return;

    recoil = Vec2::zero;
    // The sights are beside the line along which the camera over the shoulder looks: going to them and back, the
    // camera would look past what the crosshair was on, a foe at the range of a fight by a body's width, and the
    // burst fired at it would miss.
    const bool toSights = currentState == playerState && state == playerAimingState;
    const bool fromSights = currentState == playerAimingState && state == playerState;
    std::optional<Vec3> aimedAt = toSights || fromSights ? aimPoint() : std::nullopt;
    // What lies near the player the view turns only part of the way to as it goes to the sights, whose crosshair then
    // rests on something else. Coming back from them where he stood, without having looked round meanwhile, the camera
    // keeps what it kept going there, and so comes back to the view that it had: in and out by a wall, it does not
    // creep along it.
    const bool stoodStill =
        lookedSinceSights < stillLook && distance(transform().position(), sightsTakenFrom) < stillWay;
    if (fromSights && sightsTakenOn && stoodStill) aimedAt = sightsTakenOn;
    if (toSights) {
        sightsTakenFrom = transform().position();
        // The point of the crosshair's own line, at the depth of what it was on: that of a foe beside it is the middle
        // of the part that a shot would go to, a little off the line.
        const Transform& lens = *cameraTransform;
        sightsTakenOn = aimedAt ? std::optional(lens.position() + lens.forward() * distance(lens.position(), *aimedAt))
                                : std::nullopt;
        lookedSinceSights = 0;
    }
    if (currentState) currentState->OnExit();
    currentState = state;
    currentState->OnEnter();
    if (aimedAt) currentState->keepInSight(*aimedAt);
}

std::optional<Vec3> BrackwaterCamera::aimPoint() const {
    const Ref<PlayerWeapon> weapon = PlayerBehaviour::instance->CurrentWeaponBehaviour();
    return weapon ? weapon->AimPoint() : std::nullopt;
}

std::optional<float> BrackwaterCamera::openShoulder(Vec3 position, float heading) const {
    const Quat turn = Quat::euler(0, heading, 0);
    const Vec3 eyes = position + turn * cachedPivotLocalPos;
    const Quat look = turn * pivot->localRotation();
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 way = look * restingCameraPlace.withX(side * std::abs(restingCameraPlace.x));
        if (!Physics::castSphere(eyes, openViewRadius, way, way.length(), playerCameraSettings.wallLayers,
                                 Triggers::Ignore))
            return side;
    }
    return std::nullopt;
}

bool BrackwaterCamera::seesAhead(Vec3 position, float heading, float reach, Ref<Transform> besides) const {
    const Vec3 eyes = position + Quat::euler(0, heading, 0) * cachedPivotLocalPos;
    const Vec3 ahead = Quat::euler(0, heading, 0) * Vec3::forward;
    const List<RayHit> hits =
        Physics::castSphereAll(eyes, openViewRadius, ahead, reach, playerCameraSettings.wallLayers, Triggers::Ignore);
    return std::ranges::none_of(
        hits, [besides](const RayHit& hit) { return !besides || !hit.transform()->isWithin(besides); });
}

bool BrackwaterCamera::framesOpenly(Vec3 position, float heading, float side) const {
    const Quat turn = Quat::euler(0, heading, 0);
    const Vec3 eyes = position + turn * cachedPivotLocalPos;
    const Quat look = turn * pivot->localRotation();
    const Vec3 eye = eyes + look * restingCameraPlace.withX(side * std::abs(restingCameraPlace.x));
    const LayerMask walls = playerCameraSettings.wallLayers;
    const auto notHim = [this](const RayHit& hit) { return !hit.transform()->isWithin(target); };
    for (const float height : figureHeights) {
        const Vec3 body = position + Vec3::up * height;
        if (Physics::castRay(eye, body - eye, distance(eye, body), walls, Triggers::Ignore, notHim)) return false;
    }
    // What the picture shows about him, crates that flank him too, leaving out the ground and what hangs over the
    // camera.
    const auto standsRound = [&](const RayHit& hit) {
        return notHim(hit) && hit.normal.y < groundCosine && hit.collider->bounds().min().y < eye.y;
    };
    const float depth = restingCameraPlace.length() + pastFigure;
    const float tanHalf = std::tan(playerCameraSettings.normalFieldOfView / 2 * degreesToRadians);
    int closed = 0;
    for (int column = 0; column < pictureColumns; ++column) {
        int closedInColumn = 0;
        for (int row = 0; row < pictureRows; ++row) {
            const float across = (2 * (column + 0.5f) / pictureColumns - 1) * tanHalf * _camera->aspect();
            const float up = (2 * (row + 0.5f) / pictureRows - 1) * tanHalf;
            const Vec3 way = look * Vec3(across, up, 1);
            if (Physics::castRay(eye, way, depth * way.length(), walls, Triggers::Ignore, standsRound))
                ++closedInColumn;
        }
        closed += closedInColumn;
        if (closedInColumn == pictureRows && column >= firstMiddleColumn && column <= lastMiddleColumn) return false;
    }
    return closed <= closedPictureShare * pictureColumns * pictureRows;
}

void BrackwaterCamera::movePivotTo(Vec3 localPosition) {
    KillSequences(CrouchSequenceID);
    Sequence(CrouchSequenceID).then(moveLocallyTo(pivot, localPosition, crouchTime, Ease::InSine));
}

void BrackwaterCamera::onPlayerFire() {
    const PlayerWeapon& weapon = *PlayerBehaviour::instance->CurrentWeaponBehaviour();
    if (!shaking.isRunning()) shake(weapon);

    const float pitch = Random::range(weapon.MinDeviationAlongY, weapon.MaxDeviationAlongY);
    const float yaw = Random::range(-weapon.DeviationAlongX, weapon.DeviationAlongX);
    currentState->turn(yaw, pitch);
    recoil += Vec2(yaw, pitch);
}

void BrackwaterCamera::settleRecoil() {
    if (recoil == Vec2::zero) return;

    const Vec2 back = recoil * (1 - std::exp(-recoilRecovery * Time::delta()));
    recoil -= back;
    currentState->turn(-back.x, -back.y);
}

void BrackwaterCamera::shake(const PlayerWeapon& weapon) {
    const float half = weapon.ShootFrequency / 2;
    const float roll = Random::range(0, 100) > 50 ? weapon.CameraShakeForce : -weapon.CameraShakeForce;
    shaking = Sequence(FireShakeSequenceID)
                  .then(rotateLocallyTo(cameraTransform, Quat::euler(0, 0, roll), half, Ease::OutSine))
                  .then(rotateLocallyTo(cameraTransform, Quat::identity, half, Ease::InSine));
}

}  // namespace Brackwater
