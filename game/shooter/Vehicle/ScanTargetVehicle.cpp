#include "game/shooter/Vehicle/ScanTargetVehicle.h"

#include <functional>

#include "engine/Input/Input.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/KeyBinding.h"
#include "engine/Vehicles/VehicleCamera.h"
#include "engine/Vehicles/VehicleInput.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/ConstructObjects/DrawnPick.h"
#include "game/ConstructObjects/UIManagerSystem.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Levels/Gates/OpenLocationDialogPanel.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/GameManager.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;
using Quillmark::distanceToDrawn;

namespace Brackwater {

namespace {

/// Whether a button on the screen answers to the key, as E accepts an offer or opens a gate: a press is for it then.
bool isAnsweredOnScreen(Key key) {
    // A gate's question that went as the key came, which it still answers.
    if (std::ranges::any_of(
            findComponents<Quillmark::OpenLocationDialogPanel>(Inactive::Include),
            [&](const Ref<Quillmark::OpenLocationDialogPanel>& dialog) { return dialog->AwaitsLateAnswer(key); }))
        return true;
    return std::ranges::any_of(findComponents<KeyPress>(), [&](const Ref<KeyPress>& binding) {
        return (binding->key == key || binding->otherKey == key) && binding->isReachable();
    });
}

/// Where the player gets out, along the vehicle's axes: at its left.
constexpr Vec3 doorstep{-1.85f, 0.35f, 0};
/// Kept between the player and the vehicle's box when getting out at its back or front.
constexpr float bumperGap = 0.3f;
/// How far below the doorstep there must be ground, lest the player step off a pier or a cliff.
constexpr float deepestStep = 3;
/// The steepest ground that the player is let out on, as the cosine of its slope.
constexpr float walkableGround = 0.7f;
/// Where no side of the vehicle is free, rings round it this far apart are tried, up to the farthest.
constexpr float ringStep = 0.6f;
constexpr int farthestRing = 4;
constexpr int spotsOnARing = 12;
/// Metres kept between the player and anyone else where there is such room, lest he be put out wedged in between the
/// car and the zombies at its door, with no way to step off.
constexpr float elbowRoom = 0.6f;
constexpr Vec2 screenCenter{0.5f, 0.5f};
/// Metres of open ground that the player looks out over as he gets out, lest his first view be a wall at his nose.
constexpr float openViewAhead = 3;
/// Degrees between the headings tried for that view, on both sides of the one wanted, up to facing the other way.
constexpr float headingStep = 30;
/// Degrees between the headings at which a place to get out at is tried for a view of him from the open.
constexpr float framingHeadingStep = 45;
/// The cosine of the angle off straight behind the player within which the car stands under the camera's way out;
/// and off straight ahead, within which it stands behind him in the picture.
constexpr float overVehicleCosine = 0.5f;
/// Metres from the middle of the car within which a player who stands before it in the picture seems to stand in it.
constexpr float besideVehicle = 4;

const StateReset reset([] { ScanTargetVehicle::OnInVehicleEvent.unsubscribeAll(); });

/// Scenery, and the pieces that the player builds with.
bool isFixed(const RayHit& hit) {
    return hit.body() ? hit.body()->isKinematic() : !hit.collider.as<CharacterController>();
}

/// A building's doorway counts as a wall: a room is no place to be put out of a car, though the car stands at its door.
bool isWalledOff(Vec3 from, Vec3 to) {
    static const LayerMask doorways = LayerMask::named({"Doorway"});
    const List<RayHit> hits =
        Physics::castRayAll(from, to - from, distance(from, to), Physics::defaultLayers, Triggers::Ignore);
    return std::ranges::any_of(hits, isFixed) || Physics::castLine(from, to, doorways, Triggers::Ignore);
}

/// Half the length of the box along a direction.
float reachAlong(const Bounds& box, Vec3 direction) {
    return std::abs(direction.x) * box.extents.x + std::abs(direction.y) * box.extents.y +
           std::abs(direction.z) * box.extents.z;
}

/// The vehicle's heading along the ground, however it lies: a car on its side or its roof still has a front.
Vec3 headingOnGround(const Transform& vehicle) {
    for (const Vec3 axis : {vehicle.forward(), vehicle.up(), vehicle.right()})
        if (const Vec3 flat = axis.withY(0).normalized(); flat != Vec3::zero) return flat;
    return Vec3::forward;
}

/// Where the player gets out of one vehicle: beside it, on ground, clear of it and of all else, and with no wall
/// between them. The ground is looked for from the top of the vehicle down, past the vehicle itself, so that a car on
/// its side is no floor to stand on.
class ExitFinder {
public:
    ExitFinder(Transform& vehicle, const Bounds& box, const CharacterController& player)
        : vehicle(vehicle), box(box), player(player), under(groundUnder()) {}

    /// With `roomy`, also kept `elbowRoom` from the people about.
    std::optional<Vec3> standingAt(Vec3 beside, bool roomy) const {
        const Vec3 above = beside.withY(box.max().y + doorstep.y);
        const std::optional<RayHit> ground =
            Physics::castRay(above, Vec3::down, box.size().y + doorstep.y + deepestStep, Physics::defaultLayers,
                             Triggers::Ignore, isGround());
        if (!ground || ground->normal.y < walkableGround) return std::nullopt;
        // The steps of a stair or a crate's lid beside the door lie under the cast as ground does: the player gets out
        // on the ground that the car stands on, or a step above it at most.
        if (ground->point.y > levelAt(beside) + player.stepOffset) return std::nullopt;
        const Vec3 place = ground->point + Vec3::up * doorstep.y;
        if (!player.fitsAt(place) || isWalledOff(box.center, place + Vec3::up * doorstep.y)) return std::nullopt;
        if (roomy && isCrowded(place)) return std::nullopt;
        return place;
    }

private:
    std::function<bool(const RayHit&)> isGround() const {
        return [this](const RayHit& hit) {
            return !hit.transform()->isWithin(vehicle) && !hit.collider.as<CharacterController>();
        };
    }

    /// The ground under the middle of the vehicle, past the vehicle itself.
    std::optional<RayHit> groundUnder() const {
        return Physics::castRay(box.center, Vec3::down, box.extents.y + deepestStep, Physics::defaultLayers,
                                Triggers::Ignore, isGround());
    }

    /// The height of the ground that the vehicle stands on, carried on along its slope to `beside`; the bottom of
    /// the vehicle where there is none under it.
    float levelAt(Vec3 beside) const {
        if (!under || under->normal.y < walkableGround) return box.min().y;
        const Vec3 off = beside - under->point;
        return under->point.y - (under->normal.x * off.x + under->normal.z * off.z) / under->normal.y;
    }

    bool isCrowded(Vec3 place) const {
        const Vec3 chest = place + Vec3::up * (player.height() / 2);
        const List<Ref<Collider>> near =
            Physics::overlapSphere(chest, player.radius() + elbowRoom, Physics::defaultLayers, Triggers::Ignore);
        return std::ranges::any_of(near, [&](const Ref<Collider>& collider) {
            return collider.as<CharacterController>() && !collider->transform().isWithin(player.transform());
        });
    }

    Transform& vehicle;
    const Bounds& box;
    const CharacterController& player;
    const std::optional<RayHit> under;
};

/// The first free place of the left, the right, the back and the front of the vehicle, where the player would stand
/// clear, on ground, and without a wall in between; then further out round it; on top of the vehicle where none is.
/// One that `framed` says the camera can show him at from the open comes first, with elbow room: put out among crates
/// under a net, he would be seen only past their sides, with a pole across him.
Vec3 exitPoint(Transform& vehicle, const CharacterController& player, const std::function<bool(Vec3)>& framed) {
    const Ref<Collider> hull = vehicle.getComponentInChildren<Collider>();
    if (!hull) return vehicle.position() + vehicle.directionToWorld(doorstep);

    const Bounds box = hull->bounds();
    const ExitFinder finder(vehicle, box, player);
    const Vec3 forward = headingOnGround(vehicle);
    const Vec3 right = cross(Vec3::up, forward);
    const Vec3 middle = box.center;
    const float sideReach = std::max(std::abs(doorstep.x), reachAlong(box, right) + player.radius());
    const float endReach = reachAlong(box, forward) + player.radius() + bumperGap;
    const Vec3 sides[] = {middle - right * sideReach, middle + right * sideReach, middle - forward * endReach,
                          middle + forward * endReach};
    const auto search = [&](bool roomy, bool inView) -> std::optional<Vec3> {
        const auto standingAt = [&](Vec3 beside) -> std::optional<Vec3> {
            const std::optional<Vec3> place = finder.standingAt(beside, roomy);
            return place && (!inView || framed(*place)) ? place : std::nullopt;
        };
        for (const Vec3 beside : sides)
            if (const std::optional<Vec3> place = standingAt(beside)) return place;

        // Wedged in among walls, a crane's feet or other cars: the nearest gap a little further out.
        for (int ring = 1; ring <= farthestRing; ++ring) {
            for (int spot = 0; spot < spotsOnARing; ++spot) {
                const Vec3 away = Quat::euler(0, 360.0f * spot / spotsOnARing, 0) * right;
                const float reach =
                    std::max(reachAlong(box, away), std::abs(doorstep.x)) + player.radius() + ring * ringStep;
                if (const std::optional<Vec3> place = standingAt(middle + away * reach)) return place;
            }
        }
        return std::nullopt;
    };
    // Elbow room where there is any, else any free place: in a crowd the player has to fight his way out.
    for (const auto& [roomy, inView] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, false}})
        if (const std::optional<Vec3> place = search(roomy, inView)) return *place;
    return middle.withY(box.max().y + doorstep.y);
}

}  // namespace

void ScanTargetVehicle::onEnable() {
    objButtonInVehicle->setActive(false);
    hideHints();
    restart(coroutineScanTarget, scan());
}

void ScanTargetVehicle::hideHints() {
    askedFar = nullptr;
    askedHint = nullptr;
    for (const Ref<SceneObject> hint : {undiscoveredHint, relockedHint, wreckHint, farHint})
        if (hint) hint->setActive(false);
}

void ScanTargetVehicle::onStart() {
    ObjectHealth::OnDeadVehicleEvent.subscribe(this, &ScanTargetVehicle::onVehicleDied);
}

void ScanTargetVehicle::onDisable() {
    coroutineScanTarget.stop();
}

void ScanTargetVehicle::onUpdate() {
    if (inVehicle || GameManager::IsGamePaused || objButtonInVehicle->active() || !askedToGetIn()) return;

    // The enter button is not there to press: the hint of the thing in sight, read or not, says why at once.
    // The car under the crosshair, however far; else the nearest one about the player, which he stands by without
    // aiming at it.
    hintsSaid.clear();
    Sighting asked = judge(seenBeyondPlayer(askDistance));
    if (!asked.vehicle) asked = judge(nearestVehicleAround(askAroundDistance));
    askedFar = asked.vehicle ? Ref<Transform>(asked.vehicle->transform()) : nullptr;
    askedHint = whyNot(asked);
    OnScanTarget();
}

bool ScanTargetVehicle::askedToGetIn() const {
    return Input::wasPressed(PadButton::Y) ||
           std::ranges::any_of(askKeys, [](Key key) { return Input::wasPressed(key) && !isAnsweredOnScreen(key); });
}

Routine ScanTargetVehicle::scan() {
    while (true) {
        co_await realSeconds(waitTimeScanTarget);
        OnScanTarget();
    }
}

void ScanTargetVehicle::OnScanTarget() {
    const Sighting sighting = inVehicle ? Sighting{} : vehicleInSight();
    const Ref<VehicleInput> found = sighting.discovered ? sighting.vehicle : nullptr;
    if (found) {
        if (vehicleInputReader && vehicleInputReader != found) vehicleInputReader->setter = nullptr;
        vehicleInputReader = found;
    }
    // The pause menu puts the other controls away; this one would be left alone over the dimmed page.
    const bool shows = !GameManager::IsGamePaused;
    objButtonInVehicle->setActive(found && shows);
    const bool locked = sighting.vehicle && !sighting.discovered;
    Ref<SceneObject> due = nullptr;
    Ref<Transform> about = nullptr;
    if (locked) {
        due = sighting.findable ? undiscoveredHint : relockedHint;
        about = sighting.vehicle->transform();
    } else if (sighting.wreck) {
        due = wreckHint;
        about = sighting.wreckSeen;
    } else if (askedFar && !found) {
        const Sighting asked = inVehicle ? Sighting{} : askedSighting();
        if (!asked.vehicle || whyNot(asked) != askedHint) askedFar = nullptr;
        due = askedFar ? askedHint : nullptr;
        about = askedFar;
    }
    if (found) askedFar = nullptr;
    const bool cardUp = findCard && findCard->isActiveInHierarchy();
    const Ref<SceneObject> shown = shows && !cardUp ? hintToShow(due, about) : nullptr;
    for (const Ref<SceneObject> hint : {undiscoveredHint, relockedHint, wreckHint, farHint})
        if (hint) hint->setActive(hint == shown);
}

Ref<SceneObject> ScanTargetVehicle::hintToShow(Ref<SceneObject> due, Ref<Transform> about) {
    // Said once as the player comes up to the car or the tank: one who stays by it to fight or to find what lies
    // about, with the crosshair on it and off it again and again, has read it. Once he has gone off, it is new again.
    const Vec3 player = objPlayer->transform().position();
    hintsSaid.removeWhere([&](const HintSaid& said) {
        return !said.about || distance(said.about->position(), player) > hintAgainDistance;
    });
    if (!due || !about) return nullptr;

    HintSaid* said = hintsSaid.find([&](const HintSaid& said) { return said.hint == due && said.about == about; });
    if (!said) {
        hintsSaid.add({due, about});
        return due;
    }
    said->shownFor += waitTimeScanTarget;
    return said->shownFor <= hintTime ? due : nullptr;
}

ScanTargetVehicle::Sighting ScanTargetVehicle::vehicleInSight() const {
    // A dead player gets into nothing, and no button of theirs shows over the screen after the death.
    const Ref<PlayerBehaviour> player = objPlayer->getComponent<PlayerBehaviour>();
    if (player && !player->IsAlive()) return {};

    const Ref<Transform> seen = seenBeyondPlayer(detectionDistance);
    const Sighting aimedAt = judge(seen);
    if (aimedAt.vehicle) return aimedAt;
    const Sighting faced = judge(nearestFacedVehicle());
    if (faced.vehicle) return faced;
    // A part of a wreck that collides as a box of its own, such as a tank's turret or its front plate, is the wreck's.
    Ref<Transform> wreck = seen;
    while (wreck && wreck->object().tag() != wreckTag) wreck = wreck->parent();
    if (wreck && isDrawnUnderCrosshair(wreck->object())) return {.wreck = true, .wreckSeen = wreck};
    return {};
}

bool ScanTargetVehicle::isDrawnUnderCrosshair(const SceneObject& wreck) const {
    // A tank collides as its convex hull, which takes in the air between its barrel and its tracks: beside the tank,
    // the view over the player's shoulder passes through that air without the tank under the crosshair.
    const Ray ray = mainCamera->viewportRay(screenCenter);
    const std::optional<float> along = distanceToDrawn(wreck, ray);
    return along && *along <= detectionDistance;
}

Ref<Transform> ScanTargetVehicle::seenBeyondPlayer(float reach) const {
    // The camera looks over the player's shoulder from behind: what lies between them is behind the player.
    const Ray ray = mainCamera->viewportRay(screenCenter);
    const Vec3 player = objPlayer->transform().position();
    const Vec3 ahead = ray.direction.withY(0).normalized();
    const std::optional<RayHit> hit =
        Physics::castRay(ray.origin, ray.direction, reach, layerMask, Triggers::Hit, [&](const RayHit& hit) {
            return !hit.transform()->isWithin(objPlayer->transform()) && dot(hit.point - player, ahead) >= 0;
        });
    return hit ? hit->transform() : nullptr;
}

Ref<Transform> ScanTargetVehicle::nearestFacedVehicle() const {
    const Transform& player = objPlayer->transform();
    const Vec3 feet = player.position();
    Ref<Transform> nearest;
    float nearestDistance = infinity;
    for (const Ref<Collider> collider : Physics::overlapSphere(feet, reachDistance, layerMask, Triggers::Hit)) {
        const Ref<VehicleInput> vehicle = collider->getComponentInParent<VehicleInput>();
        if (!vehicle) continue;
        const Vec3 toBody = collider->closestPoint(feet) - feet;
        const float away = toBody.withY(0).length();
        // Within the player's body, or at his elbow, counts as faced.
        if (away > besideDistance && dot(toBody.withY(0) / away, player.forward().withY(0).normalized()) < 0) continue;
        if (away < nearestDistance) {
            nearestDistance = away;
            // As a ray's hit names it.
            nearest = collider->body() ? collider->body()->transform() : collider->transform();
        }
    }
    return nearest;
}

Ref<Transform> ScanTargetVehicle::nearestVehicleAround(float reach) const {
    const Vec3 feet = objPlayer->transform().position();
    Ref<Transform> nearest;
    float nearestDistance = infinity;
    for (const Ref<Collider> collider : Physics::overlapSphere(feet, reach, layerMask, Triggers::Hit)) {
        if (!collider->getComponentInParent<VehicleInput>()) continue;
        const float away = distance(collider->closestPoint(feet), feet);
        if (away >= nearestDistance) continue;
        const Ref<Transform> hull = collider->body() ? collider->body()->transform() : collider->transform();
        if (!judge(hull).vehicle) continue;
        nearestDistance = away;
        nearest = hull;
    }
    return nearest;
}

Ref<SceneObject> ScanTargetVehicle::whyNot(const Sighting& sighting) const {
    if (!sighting.vehicle) return nullptr;
    if (sighting.discovered) return farHint;
    return sighting.findable ? undiscoveredHint : relockedHint;
}

ScanTargetVehicle::Sighting ScanTargetVehicle::askedSighting() const {
    const Ref<PlayerBehaviour> player = objPlayer->getComponent<PlayerBehaviour>();
    if (player && !player->IsAlive()) return {};
    const Sighting seen = judge(seenBeyondPlayer(askDistance));
    if (seen.vehicle && seen.vehicle->transform() == askedFar) return seen;
    const Sighting around = judge(nearestVehicleAround(askAroundDistance));
    if (around.vehicle && around.vehicle->transform() == askedFar) return around;
    return {};
}

ScanTargetVehicle::Sighting ScanTargetVehicle::judge(Ref<Transform> seen) const {
    if (!seen) return {};

    const Ref<CombatUnit> unit = seen->getComponentInParent<CombatUnit>();
    if (!unit || !combatUnitMy || unit->IsEnemy(combatUnitMy)) return {};
    const Ref<VehicleInput> vehicle = seen->getComponentInParent<VehicleInput>();
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    if (!vehicle || !playerSystem) return {};
    // Worn down to nothing, it burns out its last seconds before it blows up: nobody gets into it then.
    const Ref<ObjectHealth> health = vehicle->getComponentInParent<ObjectHealth>();
    if (health && health->Health() <= 0) return {};
    return {.vehicle = vehicle,
            .discovered = playerSystem->PlayerData().IsFindID(WorldSystem::GetIDPrefabInScene(seen->object())),
            .findable = static_cast<bool>(vehicle->getComponent<Quillmark::OpenConstructPrefab>())};
}

void ScanTargetVehicle::OnInVehicle() {
    if (!vehicleInputReader || inVehicle) return;

    objButtonInVehicle->setActive(false);
    hideHints();
    objUIPlayer->setActive(false);
    objPlayer->setActive(false);
    objPlayer->transform().setParent(vehicleInputReader->transform());
    objVehicleSystem->setActive(true);
    uiManagerSystem->object().setActive(false);
    brackwaterCamera->setEnabled(false);
    aimVehicleCamera(vehicleInputReader->transform());
    vehicleInputReader->setter = setter;
    SetInVehicle(true);
    _analyticsProvider->TrackEvent("In_vehicle");
}

void ScanTargetVehicle::OnOutVehicle() {
    getOut(false);
}

void ScanTargetVehicle::getOut(bool wrecked) {
    if (!parentPlayerTransform) return;

    const Vec3 view = mainCamera->transform().forward().withY(0);
    const std::optional<float> rideHeading =
        view.normalized() == Vec3::zero ? std::nullopt : std::optional(std::atan2(view.x, view.z) * radiansToDegrees);

    objVehicleSystem->setActive(false);
    aimVehicleCamera(nullptr);
    objButtonInVehicle->setActive(false);
    objUIPlayer->setActive(true);
    // The keys that drove the car walk the player too: one still down as the car blows up under him would walk him
    // on, into the wall or through the door of the shop that the car was pressed against.
    for (const Ref<KeyStick> stick : objUIPlayer->getComponentsInChildren<KeyStick>(Inactive::Include))
        stick->waitForHeldKeys();
    objPlayer->transform().setParent(parentPlayerTransform);
    if (vehicleInputReader) {
        // The player rode turned with the car: upright again before the places outside are tried for its capsule,
        // or a car on its side would lay it down across them.
        objPlayer->transform().setRotation(Quat::identity);
        const auto framed = [this](Vec3 place) {
            for (float heading = 0; heading < 360; heading += framingHeadingStep)
                if (const std::optional<float> side = brackwaterCamera->openShoulder(place, heading))
                    if (brackwaterCamera->framesOpenly(place, heading, *side)) return true;
            return false;
        };
        objPlayer->transform().setPose(
            exitPoint(vehicleInputReader->transform(), *objPlayer->getComponent<CharacterController>(), framed),
            Quat::identity);
        lookOutside(vehicleInputReader->transform(), rideHeading, wrecked);
    }
    objPlayer->setActive(true);
    mainCamera->transform().setLocalPose(Vec3::zero, Quat::identity);
    brackwaterCamera->setEnabled(true);
    uiManagerSystem->object().setActive(true);
    SetInVehicle(false);
}

void ScanTargetVehicle::lookOutside(Transform& vehicle, std::optional<float> rideHeading, bool wrecked) const {
    // The view keeps the heading of the ride, so that getting out turns nothing, and hangs over a shoulder that has
    // the open behind it. Where the car or a wall stands behind both, as after getting out at the front, a camera
    // that kept the heading would stand in the car, or against its roll cage: turned to the car, it looks past the
    // player at it from the open side. A car that is wrecked under the player is looked at first, so that he sees what
    // threw him out; and a heading that would show only the wall of a shop or a container that the car was pressed
    // against gives way to the nearest one that looks out over open ground.
    const Vec3 at = objPlayer->transform().position();
    const Vec3 toVehicle = (vehicle.position() - at).withY(0);
    const std::optional<float> vehicleHeading =
        toVehicle.normalized() == Vec3::zero ? std::nullopt
                                             : std::optional(std::atan2(toVehicle.x, toVehicle.z) * radiansToDegrees);
    std::vector<float> wanted;
    for (const std::optional<float> heading :
         wrecked ? std::array{vehicleHeading, rideHeading} : std::array{rideHeading, vehicleHeading})
        if (heading) wanted.push_back(*heading);
    if (wanted.empty()) return;  // Out on the roof: any heading looks down from above.

    std::optional<std::pair<float, float>> sheltered;  // A heading and a shoulder with the open behind, if not ahead.
    const auto tryHeading = [&](float heading) {
        const std::optional<float> side = brackwaterCamera->openShoulder(at, heading);
        if (!side) return false;
        // A camera that would look down over the car at the player shows mostly its roll cage; one that looks past
        // him at the car close before him draws him in its frame, standing in it, which only a wreck is worth.
        const Vec3 way = Quat::euler(0, heading, 0) * Vec3::forward;
        const float towardsVehicle = dot(toVehicle.normalized(), way);
        const bool overVehicle = -towardsVehicle > overVehicleCosine;
        const bool inFrontOfVehicle =
            !wrecked && towardsVehicle > overVehicleCosine && toVehicle.length() < besideVehicle;
        if (overVehicle || inFrontOfVehicle || !brackwaterCamera->seesAhead(at, heading, openViewAhead, vehicle)) {
            if (!sheltered) sheltered = {heading, *side};
            return false;
        }
        brackwaterCamera->shoulderSide = *side;
        brackwaterCamera->transform().setPose(at, Quat::euler(0, heading, 0));
        return true;
    };
    for (const float heading : wanted)
        if (tryHeading(heading)) return;
    for (float turn = headingStep; turn <= 180; turn += headingStep)
        for (const float side : {1.0f, -1.0f})
            if (tryHeading(wanted.front() + side * turn)) return;
    if (sheltered) {
        brackwaterCamera->shoulderSide = sheltered->second;
        return brackwaterCamera->transform().setPose(at, Quat::euler(0, sheltered->first, 0));
    }
    if (vehicleHeading) brackwaterCamera->transform().setPose(at, Quat::euler(0, *vehicleHeading, 0));
}

void ScanTargetVehicle::SetInVehicle(bool inside) {
    inVehicle = inside;
    OnInVehicleEvent(vehicleInputReader, inside);
}

void ScanTargetVehicle::aimVehicleCamera(Ref<Transform> target) const {
    // The camera of the last ride may linger until the end of the frame.
    for (const Ref<VehicleCamera> camera : objVehicleSystem->getComponentsInChildren<VehicleCamera>(Inactive::Include))
        camera->target = target;
}

void ScanTargetVehicle::onVehicleDied(Ref<ObjectHealth> health) {
    if (inVehicle && health->getComponent<VehicleInput>() == vehicleInputReader) getOut(true);
}

}  // namespace Brackwater
