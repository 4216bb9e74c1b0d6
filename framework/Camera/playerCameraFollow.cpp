#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Others/VLM_Utils.h"

// Moving the rig along with what it follows.

namespace Velmora {

using namespace engine;

namespace {

/// How far below the hips of a body on the ground the camera looks from.
constexpr float hipsDrop = 1.5f;
/// Running offsets below this length count as back at zero.
constexpr float offsetGone = 0.01f;

// The death view: the points above and behind the body that it tries, lowest and nearest first, and what it frames.
constexpr std::array<float, 6> deathViewHeights{1.5f, 2.5f, 3.5f, 4.5f, 6.0f, 8.0f};
constexpr std::array<float, 4> deathViewDistances{2.5f, 3.5f, 5.0f, 7.0f};
/// The least height above the body, in metres, from which the death view may look straight down on it: lower, the
/// body fills the picture.
constexpr float minimumHeightAboveBody = 1.0f;
/// Degrees about the body from straight behind it, away from the killer, the smallest first: fine enough to find the
/// narrow ways up out of a ditch along it, past a bank at his side.
constexpr std::array<float, 24> deathViewTurns{0,   15,  -15,  30,  -30,  45,  -45,  60,  -60,  75,  -75,  90,
                                               -90, 105, -105, 120, -120, 135, -135, 150, -150, 165, -165, 180};
/// Height above a lying body's feet of its middle and of its bones, and above a standing killer's feet of his head
/// and his waist.
constexpr float lyingBodyHeight = 0.3f;
constexpr float lyingBonesHeight = 0.05f;
constexpr float killerHeadHeight = 1.6f;
constexpr float killerWaistHeight = 0.9f;
/// How far from the feet a body that falls lies, as far as the view has to see past the ground, and how far its
/// middle lies once it is down, which the view frames.
constexpr float bodyLength = 0.6f;
constexpr float lyingMiddleReach = 1.0f;
/// Share of half the picture's width and height that the body and the killer keep inside, off its edges, where the
/// lines of the heads-up display lie, such as the line of what to try at the foot.
constexpr Vec2 deathViewMargin{0.85f, 0.75f};
/// Degrees by which the death view may turn and tilt away from the line halfway between the body and the killer, so
/// that neither stands behind the death menu, and the step of the search.
constexpr int deathViewLeewaySteps = 10;
constexpr float deathViewLeewayStep = 4.0f;
/// The steepest that the death view looks up or down, in degrees.
constexpr float maxDeathViewTilt = 85.0f;
/// Seconds between the death view's looks for its killer, who may walk on after the blow.
constexpr float deathViewKillerCheckInterval = 0.25f;
/// Metres that a killer whom no view could frame walks before the view looks for him again: the search found none
/// from where he stood, and would find none again.
constexpr float deathViewKillerMovedEnough = 0.5f;
/// Metres round the camera within which the killer may not stand, nor his head or waist lie: against the lens, his
/// helmet filled a third of the picture.
constexpr float killerRoom = 1.0f;
/// Whoever else stands in the line to the killer hides him, as walls do: the characters' layers as well as the
/// camera's own.
const LayerMask sightBlockers = ~(LayerMask::of(Layers::ignoreRaycast) | LayerMask::of(Layers::ui));

/// What a death view shows, and how well.
struct DeathFraming {
    bool wholeBody = true;  ///< Where the body may come to lie, either way it falls, and not only where it fell.
    bool bodyClear = true;  ///< Clear of the death menu.
    bool killerClear = true;  ///< The killer's head and waist clear of the death menu.
    bool othersHide = true;  ///< Nobody else stands before the killer.
    bool killerShown = true;  ///< The killer in the picture too, where there is one.
};
/// The framings tried, the best first, so that some view is found where the best is out of reach, as at the bottom of
/// a ditch: past a bystander; with only where the body fell clear of the menu; with only the killer clear of it; with
/// both anywhere in the picture; and last the body alone, where no wall leaves a way to see the killer from, clear of
/// the menu and then anywhere.
constexpr std::array<DeathFraming, 7> deathFramings{{{true, true, true, true},
                                                     {true, true, true, false},
                                                     {false, true, true, false},
                                                     {true, false, true, false},
                                                     {false, false, false, false},
                                                     {false, true, false, false, false},
                                                     {false, false, false, false, false}}};
/// Metres that the death view may rise again once it has gone across from over the body, so as to come out from under
/// a roof, such as the bridge over the ditch, and look back under it.
constexpr std::array<float, 4> deathViewLifts{0, 1.5f, 3.0f, 4.5f};

/// Where a point that lies `toward` from the eye appears in a picture that looks along `look`, in shares of half
/// the picture's width and height from its middle, right and up; nothing when it lies behind.
std::optional<Vec2> inPicture(Vec3 look, Vec3 toward, Vec2 tanHalfView) {
    const Vec3 right = cross(Vec3::up, look).normalized();
    const float ahead = dot(toward, look);
    if (right == Vec3::zero || ahead <= 0) return std::nullopt;
    return Vec2{dot(toward, right) / (ahead * tanHalfView.x),
                dot(toward, cross(look, right)) / (ahead * tanHalfView.y)};
}

/// The turns and tilts of the death view away from the middle line, in degrees, the smallest first.
const List<Vec2>& deathViewLeeways() {
    static const List<Vec2> leeways = [] {
        List<Vec2> all;
        for (int turn = -deathViewLeewaySteps; turn <= deathViewLeewaySteps; ++turn)
            for (int tilt = -deathViewLeewaySteps; tilt <= deathViewLeewaySteps; ++tilt)
                all.add(Vec2{static_cast<float>(turn), static_cast<float>(tilt)} * deathViewLeewayStep);
        std::ranges::stable_sort(all, {}, [](Vec2 leeway) { return leeway.lengthSquared(); });
        return all;
    }();
    return leeways;
}

/// How far a box edge pair has to move so that [low, high] takes in [boundsLow, boundsHigh], the lower side first.
float shiftToTakeIn(float low, float high, float boundsLow, float boundsHigh) {
    if (boundsLow < low) return boundsLow - low;
    if (boundsHigh > high) return boundsHigh - high;
    return 0;
}

}  // namespace

// --- The focus area ---

FocusArea::FocusArea(const Bounds& targetBounds, float heightBoundTop, float widthBoundRight, float widthBoundLeft,
                     float depthBoundFront, float depthBoundBackward) {
    const Vec3 c = targetBounds.center;
    left = c.x - widthBoundLeft;
    right = c.x + widthBoundRight;
    bottom = c.y - targetBounds.extents.y;
    top = bottom + heightBoundTop;
    front = c.z + depthBoundFront;
    backward = c.z - depthBoundBackward;
    centre = {(left + right) / 2, (top + bottom) / 2, (front + backward) / 2};
    velocity = Vec3::zero;
}

void FocusArea::Update(const Bounds& targetBounds) {
    const Vec3 low = targetBounds.min();
    const Vec3 high = targetBounds.max();
    velocity = {shiftToTakeIn(left, right, low.x, high.x), shiftToTakeIn(bottom, top, low.y, high.y),
                shiftToTakeIn(backward, front, low.z, high.z)};
    left += velocity.x;
    right += velocity.x;
    bottom += velocity.y;
    top += velocity.y;
    backward += velocity.z;
    front += velocity.z;
    centre = {(left + right) / 2, (top + bottom) / 2, (front + backward) / 2};
}

bool playerCamera::regularPlacementSelected() const {
    return isCameraTypeFree() && !usedByAI && (!useSmoothCameraFollow || firstPersonActive);
}

void playerCamera::placeRigForThisPass(updatePass pass) {
    if (!regularPlacementSelected()) return;
    // Exactly one pass places the rig; the physics step wins over the one after the updates.
    updatePass selected = updatePass::eachFrame;
    if (updatePlayerCameraPositionOnFixedUpdateActiveState) {
        selected = updatePass::physicsStep;
    } else if (updatePlayerCameraPositionOnLateUpdateActiveState) {
        selected = updatePass::afterUpdates;
    }
    if (selected == pass) updateRegularPlayerCameraPosition();
}

void playerCamera::updateRegularPlayerCameraPosition() {
    if (!targetToFollow) return;
    const Vec3 offset = currentState.pivotParentPositionOffset;
    playerCameraTransform->setPosition(targetToFollow->position() + playerCameraTransform->right() * offset.x +
                                       playerCameraTransform->up() * offset.y +
                                       playerCameraTransform->forward() * offset.z);
    if (!cameraPositionOffsetActive) return;

    currentCameraPositionOffsetLerp = lerp(currentCameraPositionOffsetLerp, currentCameraPositionOffset,
                                           clamp01(currentCameraPositionOffsetLerpSpeed));
    const Vec3 extra = targetToFollow->right() * currentCameraPositionOffsetLerp.x +
                       targetToFollow->up() * currentCameraPositionOffsetLerp.y +
                       targetToFollow->forward() * currentCameraPositionOffsetLerp.z;
    playerCameraTransform->setPosition(playerCameraTransform->position() + extra);
    if (disableCameraPositionOffsetActive && currentCameraPositionOffsetLerp.length() < offsetGone)
        cameraPositionOffsetActive = false;
}

void playerCamera::updateSmoothPlayerCameraPosition() {
    if (!useSmoothCameraFollow || firstPersonActive || !targetToFollow || usedByAI) return;
    if (smoothFollow || smoothReturn) return;
    float smoothTime = playerAiming ? smoothCameraFollowSpeedOnAim : smoothCameraFollowSpeed;
    if (distance(playerCameraTransform->position(), targetToFollow->position()) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    playerCameraTransform->setPosition(smoothDamp(playerCameraTransform->position(), targetToFollow->position(),
                                                  cameraVelocity, smoothTime, Time::delta()));
}

void playerCamera::setTargetToFollow(Ref<Transform> newTargetToFollow) {
    targetToFollow = newTargetToFollow;
    if (targetToFollow) playerCameraTransform->setPosition(targetToFollow->position());
}

void playerCamera::setOriginalTargetToFollow() {
    setTargetToFollow(characterTransform());
}

// --- Death ---

void playerCamera::death(bool state, bool followHips) {
    dead = state;
    if (headBobManager) headBobManager->playerAliveOrDead(state);
    if (!state && deathViewPlaced && mainCameraTransform && pivotCameraTransform) {
        // The revived player looks as he did before he fell, not down from above onto where his body lay.
        lookAngle = lookAngleBeforeDeathView;
        pivotCameraTransform->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
        mainCameraTransform->setLocalPose(cameraPositionBeforeDeathView, Quat());
        deathViewPlaced = false;
    }
    if (!state) {
        deathViewKiller = nullptr;
        deathViewKillerLostAt.reset();
    }
    if (firstPersonActive) return;
    if (state) {
        if (!followHips) return;
        smoothFollow = true;
        smoothGo = true;
        smoothReturn = false;
        targetToFollow = hipsTransform;
    } else {
        smoothFollow = false;
        smoothGo = false;
        smoothReturn = true;
        targetToFollow = characterTransform();
    }
}

void playerCamera::updateDeathFollow() {
    if (!targetToFollow) return;
    const Vec3 position = playerCameraTransform->position();
    if (smoothFollow) {
        const Vec3 goal = targetToFollow->position() - Vec3::up / hipsDrop;
        if (!smoothGo) {
            playerCameraTransform->setPosition(goal);
            return;
        }
        const float step = std::max(distance(position, goal), 1.0f) * currentUpdateDeltaTime;
        playerCameraTransform->setPosition(moveTowards(position, goal, step));
        if (playerCameraTransform->position() == goal) smoothGo = false;
        return;
    }
    const Vec3 goal = targetToFollow->position();
    const float step = std::max(distance(position, goal), 1.0f) * currentUpdateDeltaTime;
    playerCameraTransform->setPosition(moveTowards(position, goal, step));
    if (playerCameraTransform->position() == goal) smoothReturn = false;
}

void playerCamera::frameDeathView(Ref<SceneObject> killer) {
    deathViewKiller = killer;
    deathViewKillerCheckedAt = Time::now();
    deathViewKillerLostAt.reset();
    searchDeathView(killer, std::nullopt, false);
}

bool playerCamera::searchDeathView(Ref<SceneObject> killer, std::optional<Vec3> onlyFrom, bool killerOnly) {
    const Ref<Transform> character = characterTransform();
    if (firstPersonActive || !character || !pivotCameraTransform || !mainCameraTransform) return false;

    const Vec3 body = character->position() + Vec3::up * lyingBodyHeight;
    // The body may still be falling, on its face or on its back: the view sees where it will lie too.
    const Vec3 fallReach = character->forward() * bodyLength;
    // Where its bones come to lie, on the ground.
    const Vec3 lying = character->position() + Vec3::up * lyingBonesHeight;
    const Vec3 lyingReach = character->forward() * lyingMiddleReach;
    const bool killerSeen = killer && killer != playerControllerGameObject;
    const Vec3 killerHead = killerSeen ? killer->transform().position() + Vec3::up * killerHeadHeight : body;
    const Vec3 killerWaist = killerSeen ? killer->transform().position() + Vec3::up * killerWaistHeight : body;
    // From behind the body as the killer sees it, or, with no killer, from behind as the camera looks now.
    Vec3 away = killerSeen ? body - killerHead : -playerCameraTransform->forward();
    away.y = 0;
    away = away.normalized();
    if (away == Vec3::zero) away = -character->forward();
    // Framed at the state's own field of view, not that of an aim that the death cut short.
    const float tanHalfHeight = std::tan(currentState.initialFovValue / 2 * degreesToRadians);
    const Vec2 tanHalfView{tanHalfHeight * (mainCamera ? mainCamera->aspect() : 1.0f), tanHalfHeight};
    const auto inside = [](Vec2 spot) {
        return std::abs(spot.x) <= deathViewMargin.x && std::abs(spot.y) <= deathViewMargin.y;
    };
    // The death menu comes up over the middle of the picture: what the view is for has to stand clear of it.
    const auto besideMenu = [&](Vec2 spot) {
        return inside(spot) &&
               (std::abs(spot.x) >= deathViewCoveredMiddle.x || std::abs(spot.y) >= deathViewCoveredMiddle.y);
    };
    const auto frames = [&](Vec3 point, Vec3 look, const DeathFraming& framing) {
        const auto shows = [&](Vec3 spot, bool clearOfMenu) {
            const std::optional<Vec2> seen = inPicture(look, spot - point, tanHalfView);
            return seen && (clearOfMenu ? besideMenu(*seen) : inside(*seen));
        };
        const bool bodyShown = framing.wholeBody
                                   ? shows(lying, framing.bodyClear) && shows(lying + lyingReach, framing.bodyClear) &&
                                         shows(lying - lyingReach, framing.bodyClear)
                                   : shows(body, framing.bodyClear);
        if (!bodyShown) return false;
        return !killerSeen || !framing.killerShown ||
               (shows(killerHead, framing.killerClear) && shows(killerWaist, framing.killerClear));
    };
    // The line halfway between the body and the killer, turned and tilted as little as it takes.
    const auto findLook = [&](Vec3 point, const DeathFraming& framing) -> std::optional<Vec3> {
        const Vec3 toBody = (body - point).normalized();
        const Vec3 middle =
            killerSeen && framing.killerShown ? (toBody + (killerHead - point).normalized()).normalized() : toBody;
        if (middle == Vec3::zero) return std::nullopt;
        const float turn = std::atan2(middle.x, middle.z) * radiansToDegrees;
        const float tilt = std::asin(std::clamp(-middle.y, -1.0f, 1.0f)) * radiansToDegrees;
        for (const Vec2 leeway : deathViewLeeways()) {
            const Vec3 look =
                Quat::euler(std::clamp(tilt + leeway.y, -maxDeathViewTilt, maxDeathViewTilt), turn + leeway.x, 0) *
                Vec3::forward;
            if (frames(point, look, framing)) return look;
        }
        return std::nullopt;
    };

    // The camera gets there through open air, straight up from the body and then across, so that no wall or bank
    // stands between them; from there it sees the body and the killer. Under a roof it goes up only as far as the
    // roof, across from there, and up again once it is out from under it. The killer is no wall on the way: in a close
    // fight he stands over the body, where he closed every way to it and the camera stayed against him. The view
    // keeps off him instead.
    const Transform* killerRoot = killerSeen ? &killer->transform().root() : nullptr;
    const auto open = [&](Vec3 from, Vec3 to) {
        // What the ball overlaps where it starts is no wall ahead.
        return std::ranges::none_of(
            Physics::castSphereAll(from, maxCheckDist, to - from, distance(from, to), settings.layer, Triggers::Ignore),
            [&](const RayHit& hit) { return hit.distance > 0 && &hit.transform()->root() != killerRoot; });
    };
    // The body falls no further than what stands beside it, such as a wall at his back: beyond, past the wall's face,
    // no view could see it.
    const auto fallEnd = [&](Vec3 reach) {
        float free = reach.length();
        for (const RayHit& hit :
             Physics::castSphereAll(body, maxCheckDist, reach, free, settings.layer, Triggers::Ignore))
            if (hit.distance > 0 && &hit.transform()->root() != killerRoot) free = std::min(free, hit.distance);
        return body + reach.normalized() * free;
    };
    const Vec3 fallAhead = fallEnd(fallReach);
    const Vec3 fallBehind = fallEnd(-fallReach);
    const auto clearOfKiller = [&](Vec3 point) {
        if (!killerSeen) return true;
        if (distance(point, killerHead) < killerRoom || distance(point, killerWaist) < killerRoom) return false;
        return std::ranges::none_of(
            Physics::overlapSphere(point, killerRoom, sightBlockers, Triggers::Ignore),
            [&](const Ref<Collider>& solid) { return &solid->transform().root() == killerRoot; });
    };
    // Nor, where it can be helped, does anyone else stand before the killer, such as another guard. The killer's own
    // colliders, his weapon's among them, and those of the body hide nothing of him.
    const Transform& bodyRoot = character->root();
    const auto seesKiller = [&](Vec3 from, bool othersHide) {
        const Transform& killerRoot = killer->transform().root();
        return !Physics::castRay(from, killerHead - from, distance(from, killerHead),
                                 othersHide ? sightBlockers : settings.layer, Triggers::Ignore, [&](const RayHit& hit) {
                                     const Transform& root = hit.transform()->root();
                                     return &root != &killerRoot && &root != &bodyRoot;
                                 });
    };
    // Nor does the killer stand between the camera and the body, where it looked at the body down his back.
    const auto killerBefore = [&](Vec3 from) {
        return killerSeen && Physics::castRay(from, body - from, distance(from, body), sightBlockers, Triggers::Ignore,
                                              [&](const RayHit& hit) { return &hit.transform()->root() == killerRoot; })
                                 .has_value();
    };
    // A place is tried for each framing in turn: what does not hang on the framing is cast for once.
    struct Place {
        Vec3 point;
        std::optional<bool> wayToBody;  ///< Clear of the killer, and open air to the body wherever it falls.
        std::optional<bool> killerBefore;
    };
    const auto tryPlace = [&](Place& place, const DeathFraming& framing, bool bodyBeforeKiller) {
        const Vec3 point = place.point;
        if (!place.wayToBody)
            place.wayToBody =
                clearOfKiller(point) && open(point, body) && open(point, fallAhead) && open(point, fallBehind);
        if (!*place.wayToBody) return false;
        if (bodyBeforeKiller) {
            if (!place.killerBefore) place.killerBefore = killerBefore(point);
            if (*place.killerBefore) return false;
        }
        const std::optional<Vec3> look = findLook(point, framing);
        if (!look) return false;
        if (killerSeen && framing.killerShown && !seesKiller(point, framing.othersHide)) return false;
        placeDeathView(point, *look);
        return true;
    };
    // How high above the body there is open air, up to the highest point tried.
    const float headroom = [&] {
        float room = deathViewHeights.back();
        for (const RayHit& hit :
             Physics::castSphereAll(body, maxCheckDist, Vec3::up, room, settings.layer, Triggers::Ignore))
            if (hit.distance > 0 && &hit.transform()->root() != killerRoot) room = std::min(room, hit.distance);
        return room;
    }();
    // The places, in the order tried: each height in turn, then each turn and distance across, then each lift. Last
    // come the places straight above the body, looking down on it: in a ditch with no way out across, under a low
    // roof, a view of the body where the camera would otherwise stay against a bank, looking at nothing.
    const auto placesToTry = [&] {
        List<Place> places;
        if (onlyFrom) {
            places.add({*onlyFrom});
            return places;
        }
        List<Place> straightAbove;
        for (const float wanted : deathViewHeights) {
            const float height = std::min(wanted, headroom - maxCheckDist);
            if (height < 0) break;
            const Vec3 above = body + Vec3::up * height;
            for (const float turn : deathViewTurns) {
                const Vec3 side = Quat::angleAxis(turn, Vec3::up) * away;
                for (const float back : deathViewDistances) {
                    const Vec3 across = above + side * back;
                    if (!open(above, across)) continue;
                    for (const float lift : deathViewLifts) {
                        const Vec3 point = across + Vec3::up * lift;
                        if (lift > 0 && !open(across, point)) break;
                        places.add({point});
                    }
                }
            }
            if (height >= minimumHeightAboveBody) straightAbove.add({above});
            // Every height above the roof is the same one below it.
            if (height < wanted) break;
        }
        for (const Place& place : straightAbove) places.add(place);
        return places;
    };
    List<Place> places = placesToTry();
    for (const DeathFraming& framing : deathFramings) {
        if (killerOnly && !(killerSeen && framing.killerShown)) continue;
        for (const bool bodyBeforeKiller : {true, false})
            for (Place& place : places)
                if (tryPlace(place, framing, bodyBeforeKiller)) return true;
    }
    return false;
}

void playerCamera::keepKillerInDeathView() {
    if (!dead || !deathViewKiller || deathViewKiller == playerControllerGameObject || !mainCamera) return;
    if (Time::now() < deathViewKillerCheckedAt + deathViewKillerCheckInterval) return;
    deathViewKillerCheckedAt = Time::now();

    Transform& killer = deathViewKiller->transform();
    const Vec3 eye = mainCamera->transform().position();
    const Transform& killerRoot = killer.root();
    const Ref<Transform> character = characterTransform();
    const Transform* bodyRoot = character ? &character->root() : nullptr;
    const auto seen = [&](Vec3 spot) {
        const Vec3 onScreen = mainCamera->worldToViewport(spot);
        const Vec2 fromMiddle{onScreen.x * 2 - 1, onScreen.y * 2 - 1};
        if (onScreen.z <= 0 || std::abs(fromMiddle.x) > deathViewMargin.x || std::abs(fromMiddle.y) > deathViewMargin.y)
            return false;
        return !Physics::castRay(eye, spot - eye, distance(eye, spot), settings.layer, Triggers::Ignore,
                                 [&](const RayHit& hit) {
                                     const Transform& root = hit.transform()->root();
                                     return &root != &killerRoot && &root != bodyRoot;
                                 });
    };
    if (seen(killer.position() + Vec3::up * killerHeadHeight) && seen(killer.position() + Vec3::up * killerWaistHeight))
        return;
    // A search that found no view of him from there would find none again: it waits until he walks on.
    if (deathViewKillerLostAt && distance(*deathViewKillerLostAt, killer.position()) < deathViewKillerMovedEnough)
        return;
    // Turned where the camera stands, if that frames him with the body, else from a new place. A view of the body
    // alone is no better than the one that it has.
    if (searchDeathView(deathViewKiller, mainCameraTransform->position(), true) ||
        searchDeathView(deathViewKiller, std::nullopt, true)) {
        deathViewKillerLostAt.reset();
    } else {
        deathViewKillerLostAt = killer.position();
    }
}

void playerCamera::placeDeathView(Vec3 point, Vec3 look) {
    if (!deathViewPlaced) {
        lookAngleBeforeDeathView = {0, lookAngle.y};
        cameraPositionBeforeDeathView = mainCameraTransform->localPosition();
    }
    Vec3 flat = look;
    flat.y = 0;
    if (flat.normalized() != Vec3::zero) playerCameraTransform->setRotation(Quat::lookRotation(flat));
    // The pivot takes the pitch, within its limits, and keeps it; the camera under it makes up the rest.
    const float pitch = std::asin(std::clamp(-look.y, -1.0f, 1.0f)) * radiansToDegrees;
    lookAngle = {0, std::clamp(pitch, currentState.yLimits.x, currentState.yLimits.y)};
    pivotCameraTransform->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
    if (mainCamera) mainCamera->fieldOfView = currentState.initialFovValue;
    mainCameraTransform->setPosition(point);
    mainCameraTransform->setRotation(Quat::lookRotation(look));
    deathViewPlaced = true;
}

void playerCamera::setHipsTransform(Ref<Transform> newHips) {
    hipsTransform = newHips;
    updateComponent();
}

// --- Timed smooth follow ---

void playerCamera::activateUseSmoothCameraFollowStateDuration(float duration) {
    smoothCameraFollowDurationCoroutine.stop();
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    smoothCameraFollowDurationCoroutine = start(activateUseSmoothCameraFollowStateDurationRoutine(duration));
}

Routine playerCamera::activateUseSmoothCameraFollowStateDurationRoutine(float duration) {
    useSmoothCameraFollow = true;
    co_await seconds(duration);
    while (smoothCameraFollowSpeed > 0) {
        smoothCameraFollowSpeed -= getCurrentDeltaTime();
        co_await nextFrame();
    }
    smoothCameraFollowSpeed = originalSmoothCameraFollowSpeed;
    setOriginalUseSmoothCameraFollowState();
}

// --- The extra offset ---

void playerCamera::setCameraPositionOffsetActiveState(bool state, Vec3 newOffset, float newSpeed) {
    if (state) {
        cameraPositionOffsetActive = true;
        disableCameraPositionOffsetActive = false;
        currentCameraPositionOffset = newOffset;
    } else {
        disableCameraPositionOffsetActive = true;
        currentCameraPositionOffset = Vec3::zero;
    }
    currentCameraPositionOffsetLerpSpeed = newSpeed;
    currentCameraPositionOffsetLerp = Vec3::zero;
}

// --- Parenting ---

void playerCamera::setPlayerAndCameraParent(Ref<Transform> newParent) {
    const Ref<Transform> character = characterTransform();
    if (character) character->setParent(newParent);
    playerCameraTransform->setParent(newParent);

    if (!newParent) {
        const Vec3 normal = gravityManager ? gravityManager->getCurrentNormal() : Vec3::up;
        if (normal == Vec3::up) {
            // Only the yaw survives the parent's tilt.
            if (character) character->setEulerAngles(character->eulerAngles() * normal);
            playerCameraTransform->setEulerAngles(playerCameraTransform->eulerAngles() * normal);
        }
    }
    if (!isCameraTypeFree()) parentLockedCameraPivot(newParent);
}

}  // namespace Velmora
