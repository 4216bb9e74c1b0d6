#pragma once

#include <functional>

#include "framework/Vehicles/IKDrivingSystem.h"

namespace engine {
class Rigidbody;
}

/// The steps that a vehicle's seats and a mount's simple rider take alike when a character boards or leaves.
/// Each rider passes what differs between them as settings or as the hooks of the animated seat change.
namespace Velmora::riderSeatSteps {

using seatRecord = IKDrivingSystem::IKDrivingInformation;
using occupantRecord = IKDrivingSystem::passengerComponents;

/// The point a seat answers when nobody may leave or board.
inline const Vec3 refusedPosition{-1, -1, -1};

/// The occupant record of a character given a seat: its parts, the weapons it carried, and its animation ids,
/// saved and set to 0 on the character.
Shared<occupantRecord> buildPassengerRecord(Ref<SceneObject> passenger);
/// Gives the character back the animation ids saved in its record.
void restoreAnimationIds(const occupantRecord& passengerInfo);

/// The point beside the seat where its occupant can stand: the preferred side, else the other one, dropped onto
/// the ground within `getOffDistance` along `down`; (-1, -1, -1) when both sides are blocked.
Vec3 searchGetOffPosition(const IKDrivingSystem::seatInfo& seat, LayerMask layers, Vec3 down, bool showDebugPrint);

/// In first person the character mesh goes; otherwise the meshes listed for it and the weapon meshes follow
/// `state`.
void enableOrDisablePlayerVisibleInVehicle(bool state, const occupantRecord& passengerInfo);
/// Shows or hides the fire weapons, melee weapons and shields that the character carries on its body.
void showOrHideWeaponMeshes(bool visible, const occupantRecord& passengerInfo);
/// The weapons that the character carried when it boarded are drawn again.
void drawWeaponsAgain(const occupantRecord& passengerInfo, bool drawFireWeapon, bool drawMeleeWeapon);
/// Head bob and footsteps stop while riding and come back on leaving.
void pauseOrResumeWalking(bool riding, const occupantRecord& passengerInfo);
/// Turns the camera rig about its own up toward `forward`.
void turnCameraToForward(Transform& cameraObject, Vec3 forward);
/// Calls each remote event on the character, in order, when it has remote events.
void callRemoteEvents(const occupantRecord& passengerInfo, const List<std::string>& eventNames);

/// Whether a rider that starts the game in its vehicle has a player to seat; warns when it has none.
bool hasPlayerToStartIn(const Ref<SceneObject>& playerForVehicle);
/// Takes a free seat or frees a taken one, readies its IK to place the character at full weight, and drops the
/// character's pending get-on and get-off actions. Returns whether the character is getting on.
bool takeOrFreeSeat(seatRecord& seat, const occupantRecord& passengerInfo);
/// A player on board counts as using a device for the pause menu, and its weapon slots leave the inventory.
void setPlayerMenusRiding(bool riding, const occupantRecord& passengerInfo);
/// A character sitting in place: its collider off, its body kinematic and its IK holding the seat, or the reverse.
void holdBodyOnSeat(bool riding, const occupantRecord& passengerInfo, const Shared<seatRecord>& seat);
/// Puts the character on the seat, under `passengerParent`.
void placeOnSeat(Transform& body, const Ref<Transform>& passengerParent, const seatRecord& seat);
/// The character's devices serve only the vehicle while it rides.
void keepOnlyVehicleDevice(usingDevicesSystem& devices, const Ref<SceneObject>& vehicle);
/// In first person the character's mesh and animator follow `riding`.
void showFirstPersonBodyRiding(bool riding, bool firstPerson, const occupantRecord& passengerInfo);
/// A character that is not seen in the vehicle: its mesh and the meshes listed for it hide while it rides.
void hideCharacterWhileRiding(bool riding, const occupantRecord& passengerInfo);

/// What the animated seat change asks of the vehicle or mount that carries the seat.
struct seatAnimationHooks {
    Ref<SceneObject> vehicle;  ///< A boarding character hangs on it once its walk to the seat is over.
    Ref<engine::Rigidbody> body;  ///< Its speed cancels an entry.
    std::function<float()> vehicleSpeed;  ///< Above the seat's jump-off speed, leaving jumps off.
    std::function<Vec3()> carriedVelocity;  ///< Given to a character that the vehicle carries.
    /// A vehicle stops before an exit animation (true, then false when it stands); a mount has none.
    std::function<void(bool)> brakeToStop;
    /// As the exit or jump-off animation starts (`true` for a jump-off), with the character still on its seat.
    std::function<void(bool jumpOff)> exitStarts;
    /// After the jump-off delay: where the leaving driver's camera turns and hangs.
    std::function<void()> afterJumpOffDelay;
    std::function<void()> removePassenger;  ///< Releases the seat of a cancelled change.
    std::function<void()> finish;  ///< The switch at the end, and what the rider reports then.
};

/// Seconds a leaving vehicle may take to stop before the exit animation starts anyway.
constexpr float longestWaitForStop = 20;
/// Below this speed the vehicle counts as stopped.
constexpr float stoppedSpeed = 0.1f;
/// A boarding character farther than this from the seat while it walks there gives up.
constexpr float farthestWalkToSeat = 20;
/// A character carried on the vehicle farther than this from the seat gives up.
constexpr float farthestFromSeatWhileCarried = 5;

/// The seat's enter, exit or jump-off animation; on the way in it is cancelled when the vehicle runs too fast or
/// the character strays. Ends with the hooks' finish.
Routine playSeatAnimation(IKDrivingSystem::seatChange change, seatAnimationHooks hooks);

}  // namespace Velmora::riderSeatSteps
