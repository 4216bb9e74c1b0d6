#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"

// Keeping the camera out of walls and the pivot under low ceilings. Triggers are no walls: a hazard's volume or a
// zone's edge would pull the camera in front of the player's face.

namespace Velmora {

using namespace engine;

namespace {

/// The pivot stays this far below a ceiling that the pivot cast found.
constexpr float pivotCeilingGap = 0.05f;
/// Metres from the pivot within which the camera cast looks past a character: coming in before one at the player's
/// back, or one flung over his head, would put the camera in the player's own head. One further off, between the
/// camera and the player, still brings the camera in before him, and so does one whose body reaches over where the
/// camera would stand, as on a rig whose camera stands near: looked past, the camera would sit inside him.
constexpr float nearestCharacterInTheWay = 1;
/// How far behind his side, as the cosine from his flank, the camera that a wall still holds close swings on round him.
constexpr float swingOnPastHisSide = 0.7f;
/// Metres more than the camera has where it stands that the way on round him has to offer for it to swing on.
constexpr float roomToSwingOnPastHisSide = 0.3f;
/// Seconds that the camera takes to come in from over his shoulder to behind his back, where a wall holds it.
constexpr float shoulderToBackTime = 0.25f;
/// Degrees between the raised ways that the camera tries, the lowest first.
constexpr float riseOverWallsStep = 5;
/// Degrees below the horizon that the raised camera looks at most. Looking straight down on him, the picture holds
/// the top of his head and the ditch's floor, and nothing of what comes at him; a little short of that it still
/// shows where he faces. Where no rise clears the wall, as under a roof, the camera stays where the wall holds it.
constexpr float steepestRaisedLook = 80;
/// Metres below the pivot, about his hips, down to which the raised camera has to see him past the wall.
constexpr float seenDownToBelowThePivot = 0.7f;
/// Metres ahead of the pivot that the raised camera may rise round where no rise round the pivot clears the wall,
/// and the step of the search. Further ahead, he would stand at the foot of the picture.
constexpr float furthestRaisedLead = 0.75f;
constexpr float raisedLeadStep = 0.25f;
/// Degrees off the middle of the picture that he may stand in where the camera rises round a point ahead of him.
constexpr float furthestOffTheMiddle = 15;
/// The largest upward share of a surface's normal that still makes it a wall to rise over, rather than a floor.
constexpr float wallSteepness = 0.7f;
/// Degrees below the horizon, at most, that a camera risen along the face of a wall that closes the place looks at
/// him from.
constexpr float steepestLookAlongTheEdge = 60;
/// Metres through the wall, from where the state's way would put the camera in it, that the test for the edge of the
/// place looks for the wall's far side, and its step: a fence's boards are thinner, a ditch's bank is ground all the
/// way.
constexpr float thickestWallAtTheEdge = 1;
constexpr float throughAWallStep = 0.25f;

/// What the camera cast meets first, as `castSphere` finds it, past a character too near the pivot.
std::optional<RayHit> firstInTheWay(Vec3 from, float radius, Vec3 direction, float length, LayerMask layers) {
    std::optional<RayHit> first = Physics::castSphere(from, radius, direction, length, layers, Triggers::Ignore);
    if (!first) return first;
    List<Ref<Collider>> atTheEnd;
    bool endChecked = false;
    const auto isLookedPast = [&](const RayHit& hit) {
        const Ref<Rigidbody> body = hit.body();
        if (hit.distance >= nearestCharacterInTheWay || !body || !body->getComponent<playerController>()) return false;
        if (!endChecked) {
            atTheEnd = Physics::overlapSphere(from + direction.normalized() * length, radius, layers, Triggers::Ignore);
            endChecked = true;
        }
        return !atTheEnd.contains(hit.collider);
    };
    if (!isLookedPast(*first)) return first;
    // All the hits, in which those that the sphere starts in come at distance 0: the single cast skips them.
    for (const RayHit& hit : Physics::castSphereAll(from, radius, direction, length, layers, Triggers::Ignore))
        if (hit.distance > 0 && !isLookedPast(hit)) return hit;
    return std::nullopt;
}

}  // namespace

void playerCamera::checkCameraPosition() {
    collisionSurfaceFound = false;
    heldAtTheEdgeOfThePlace = false;
    if (!pivotCameraTransform || !mainCameraTransform) return;

    pivotCameraPosition = pivotCameraTransform->position();
    currentCamPositionOffset = currentState.camPositionOffset;
    // Toward where the state wants the camera, which pulling it in never turns. Aimed at where the camera is now, a
    // camera pulled in to the pivot under a low roof kept only its height offset, so the cast pointed straight up
    // into the roof and held it inside the character's head until the roof was left behind.
    directionFromPivotToCamera = pivotCameraTransform->pointToWorld(currentCamPositionOffset) - pivotCameraPosition;
    distanceToCamPositionOffset = currentCamPositionOffset.length();

    const bool raisedBefore = riseOverWallsAngle > 0 || riseOverWallsCentred > 0;
    if (cameraCollisionAlwaysActive || currentState.cameraCollisionActive) {
        const float reach = distanceToCamPositionOffset + extraCameraCollisionDistance;
        std::optional<RayHit> found =
            firstInTheWay(pivotCameraPosition, maxCheckDist, directionFromPivotToCamera, reach, settings.layer);
        // Only a wall raises it: a guard who walks through its line is no reason to look down on the player, and
        // the floor that holds it in while he looks up has to go on letting him look up.
        const bool heldByAWall = found && !found->body() && std::abs(found->normal.y) < wallSteepness;
        const float heldAt = heldByAWall ? found->distance : reach;
        heldAtTheEdgeOfThePlace = heldByAWall && wallIsTheEdgeOfThePlace(*found, directionFromPivotToCamera);
        if (heldAtTheEdgeOfThePlace) edgeOfThePlaceHit = *found;
        std::optional<raisedWay> wanted = riseOverWallsWanted(heldAt);
        if (swingAlongWalls(heldAt, wanted)) wanted.reset();
        riseOverWalls(wanted);
        // The camera's way starts at the pivot, or where it rises round a point ahead of him, at that point.
        Vec3 castFrom = pivotCameraPosition;
        if (riseOverWallsAngle > 0 || riseOverWallsCentred > 0) {
            // In behind his back, then up round the pivot as if it looked further down: the character keeps his
            // place in the middle of the picture, or, risen round a point ahead of him, below it.
            Vec3 behind = currentCamPositionOffset;
            behind.x *= 1 - riseOverWallsCentred;
            castFrom = raisedCentre(riseOverWallsLead);
            currentCamPositionOffset =
                pivotCameraTransform->pointToLocal(castFrom) + Quat::euler(riseOverWallsAngle, 0, 0) * behind;
            directionFromPivotToCamera = pivotCameraTransform->pointToWorld(currentCamPositionOffset) - castFrom;
            found = firstInTheWay(castFrom, maxCheckDist, directionFromPivotToCamera, reach, settings.layer);
            // Over a wall that closes the place, it stops at the wall's face however high it has risen.
            const float inside = insideTheEdgeOfThePlace(castFrom, directionFromPivotToCamera, reach);
            if (inside < (found ? found->distance : reach)) {
                found = edgeOfThePlaceHit;
                found->distance = inside;
            }
        }
        if (raisedBefore || riseOverWallsAngle > 0)
            mainCameraTransform->setLocalRotation(Quat::euler(riseOverWallsAngle, 0, 0));
        if (found) {
            hit = *found;
            collisionDistance = hit.distance;
            targetCameraPosition = castFrom + directionFromPivotToCamera.normalized() * collisionDistance;
            cameraNewPosition = pivotCameraTransform->pointToLocal(targetCameraPosition);
            if (riseOverWallsAngle <= 0) cameraNewPosition.y = currentCamPositionOffset.y;
            mainCameraTransform->setLocalPosition(cameraNewPosition);
            collisionSurfaceFound = true;
            swingAsideFromFace();
            return;
        }
    } else if (raisedBefore) {
        riseOverWalls(std::nullopt);
        mainCameraTransform->setLocalRotation(Quat::identity);
    }

    mainCameraTransform->setLocalPosition(lerp(mainCameraTransform->localPosition(), currentCamPositionOffset,
                                               clamp01(getCurrentDeltaTime() * movementLerpSpeed)));
}

bool playerCamera::swingAlongWalls(float heldAt, std::optional<raisedWay> wanted) {
    if (swingAlongWallsPast <= 0 || (wanted && wanted->degrees <= swingAlongWallsPast)) return false;
    // Where no rise shows him, too, as in a ditch's corner: there the camera stood in his head.
    if (riseOverWallsWithin <= 0 || heldAt >= riseOverWallsWithin || !mayRiseOverWalls()) return false;
    if (lookingAtTarget || !cameraCanRotate) return false;

    // The nearest turn of the state's own way round him that leaves the camera unheld; to the right first.
    const float reach = distanceToCamPositionOffset + extraCameraCollisionDistance;
    for (float degrees = riseOverWallsStep; degrees <= swingAlongWallsFurthest; degrees += riseOverWallsStep) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 way = Quat::euler(0, side * degrees, 0) * directionFromPivotToCamera;
            const std::optional<RayHit> found =
                firstInTheWay(pivotCameraPosition, maxCheckDist, way, reach, settings.layer);
            if (found && found->distance < riseOverWallsWithin) continue;
            const float step = std::min(swingAsideSpeed * getCurrentDeltaTime(), degrees);
            playerCameraTransform->rotate(Vec3::up, side * step, Space::Local);
            return true;
        }
    }
    return false;
}

void playerCamera::riseOverWalls(std::optional<raisedWay> wanted) {
    if (!mayRiseOverWalls() || !(cameraCollisionAlwaysActive || currentState.cameraCollisionActive)) {
        // Aiming, or looking through his eyes, the camera's look is his: it drops at once to the state's way.
        riseOverWallsAngle = 0;
        riseOverWallsCentred = 0;
        riseOverWallsLead = 0;
        return;
    }
    const float step = getCurrentDeltaTime();
    const raisedWay way = wanted.value_or(raisedWay{});
    riseOverWallsAngle = moveTowards(riseOverWallsAngle, way.degrees, riseOverWallsSpeed * step);
    riseOverWallsLead = moveTowards(riseOverWallsLead, way.lead, riseOverWallsLeadSpeed * step);
    // Out to his shoulder again only once it has come down.
    const bool behindHisBack = wanted || riseOverWallsAngle > 0;
    riseOverWallsCentred = moveTowards(riseOverWallsCentred, behindHisBack ? 1 : 0, step / shoulderToBackTime);
}

std::optional<playerCamera::raisedWay> playerCamera::riseOverWallsWanted(float heldAt) const {
    if (riseOverWallsWithin <= 0 || heldAt >= riseOverWallsWithin || !mayRiseOverWalls()) return std::nullopt;

    float pitch = pivotCameraTransform->localRotation().eulerAngles().x;
    if (pitch > 180) pitch -= 360;
    const float steepest = steepestRaisedLook - pitch;
    if (steepest <= 0) return std::nullopt;
    // What lies ahead of him, such as the other bank of a narrow trench, is no way round.
    float furthestLead = 0;
    while (furthestLead + raisedLeadStep <= furthestRaisedLead &&
           !Physics::castSphere(pivotCameraPosition, maxCheckDist, raisedCentre(1) - pivotCameraPosition,
                                furthestLead + raisedLeadStep, settings.layer, Triggers::Ignore))
        furthestLead += raisedLeadStep;
    // The lowest look first, round the pivot itself where that will do.
    const auto shownRaisedAt = [&](float degrees) -> std::optional<raisedWay> {
        for (float lead = 0; lead <= furthestLead; lead += raisedLeadStep)
            if (raisedWayShowsHim(degrees, lead)) return raisedWay{degrees, lead};
        return std::nullopt;
    };
    for (float degrees = 0; degrees < steepest; degrees += riseOverWallsStep)
        if (const std::optional<raisedWay> way = shownRaisedAt(degrees)) return way;
    return shownRaisedAt(steepest);
}

bool playerCamera::wallIsTheEdgeOfThePlace(const RayHit& wall, Vec3 way) const {
    // Where the camera would stand but for the wall: over nothing there, the wall closes the place, as the guarded
    // yard's fence does. Risen over it, the camera looked in from the fields outside, with the fence hiding him up to
    // his shoulders.
    // Standing in the ground beyond a bank, as in the ditch, it is in the place too; standing in a wall no thicker
    // than a fence, as where the state's way runs along the fence and ends in its boards, it is judged through it.
    Vec3 wanted = pivotCameraPosition + way.normalized() * distanceToCamPositionOffset;
    const auto inASolid = [&](Vec3 at) {
        for (const Ref<Collider>& solid : Physics::overlapSphere(at, maxCheckDist, settings.layer, Triggers::Ignore))
            if (!solid->body()) return true;
        return false;
    };
    for (float past = 0; inASolid(wanted); past += throughAWallStep) {
        if (past >= thickestWallAtTheEdge) return false;
        wanted -= wall.normal * throughAWallStep;
    }
    return !Physics::castRay(wanted, -playerCameraTransform->up(), infinity, settings.layer, Triggers::Ignore,
                             [](const RayHit& hit) { return !hit.body(); });
}

float playerCamera::insideTheEdgeOfThePlace(Vec3 from, Vec3 direction, float length) const {
    if (!heldAtTheEdgeOfThePlace) return length;
    const Vec3 face = edgeOfThePlaceHit.normal;
    const float towardsTheFace = -dot(direction.normalized(), face);
    if (towardsTheFace <= 0) return length;
    const float room = dot(from - edgeOfThePlaceHit.point, face) - maxCheckDist;
    return std::clamp(room / towardsTheFace, 0.0f, length);
}

Vec3 playerCamera::raisedCentre(float lead) const {
    Vec3 ahead = playerCameraTransform->forward();
    ahead.y = 0;
    return pivotCameraPosition + ahead.normalized() * lead;
}

bool playerCamera::mayRiseOverWalls() const {
    return isCameraTypeFree() && !firstPersonActive && !playerAiming && !usedByAI && !dead && playerCameraTransform;
}

bool playerCamera::raisedWayShowsHim(float degrees, float lead) const {
    Vec3 behind = currentState.camPositionOffset;
    behind.x = 0;
    const Vec3 raised = Quat::euler(degrees, 0, 0) * behind;
    const Vec3 centre = raisedCentre(lead);
    const Vec3 direction = (pivotCameraTransform->pointToWorld(raised) - pivotCameraPosition).normalized();
    const float reach = distanceToCamPositionOffset + extraCameraCollisionDistance;
    const std::optional<RayHit> found = firstInTheWay(centre, maxCheckDist, direction, reach, settings.layer);
    const float held = found ? found->distance : reach;
    const float inside = insideTheEdgeOfThePlace(centre, direction, reach);
    const Vec3 lens = centre + direction * std::min(held, inside);
    if (distance(lens, pivotCameraPosition) < riseOverWallsWithin) return false;
    // Kept inside the place by the wall's face, a camera high enough to stand clear of him stands almost straight
    // over him, and shows a hat rather than a figure.
    const Vec3 down = (pivotCameraPosition - lens).normalized();
    if (inside < held &&
        -dot(down, playerCameraTransform->up()) > std::sin(steepestLookAlongTheEdge * degreesToRadians))
        return false;
    if (lead > 0 &&
        dot(-direction, (pivotCameraPosition - lens).normalized()) < std::cos(furthestOffTheMiddle * degreesToRadians))
        return false;
    // Seen only just over the rim, he would stand behind it up to his neck.
    const Vec3 hips = pivotCameraPosition - playerCameraTransform->up() * seenDownToBelowThePivot;
    return !Physics::castRay(lens, hips - lens, distance(lens, hips), settings.layer, Triggers::Ignore,
                             [](const RayHit& hit) { return !hit.body(); });
}

void playerCamera::swingAsideFromFace() {
    if (swingAsideFromFaceWithin <= 0 || collisionDistance >= swingAsideFromFaceWithin) return;
    if (!isCameraTypeFree() || firstPersonActive || playerAiming || lookingAtTarget || usedByAI || !cameraCanRotate)
        return;
    if (!playerControllerGameObject || !playerCameraTransform) return;

    // Across the ground: where he faces, and where the camera stands from his head.
    const auto flat = [](Vec3 way) { return Vec3(way.x, 0, way.z).normalized(); };
    const Vec3 facing = flat(playerControllerGameObject->transform().forward());
    const Vec3 toCamera = flat(targetCameraPosition - pivotCameraPosition);
    if (facing == Vec3() || toCamera == Vec3()) return;
    const float towardHisFace = dot(facing, toCamera);
    if (towardHisFace <= -swingOnPastHisSide) return;

    const float step = swingAsideSpeed * getCurrentDeltaTime();
    const float awayToTheRight = dot(facing, Quat::euler(0, step, 0) * toCamera);
    const float awayToTheLeft = dot(facing, Quat::euler(0, -step, 0) * toCamera);
    bool toTheRight = awayToTheRight <= awayToTheLeft;
    if (towardHisFace > 0) {
        // Before his face, round the side with room for the camera: round the other, as with a post at one shoulder
        // and a wall before him, it would only come to stand in the post. Where both sides have room, round the side
        // that the camera already leans to, so that it leaves his face by the shorter way.
        const float roomToTheRight = roomAside(Quat::euler(0, 90, 0) * toCamera);
        const float roomToTheLeft = roomAside(Quat::euler(0, -90, 0) * toCamera);
        if (roomToTheRight != roomToTheLeft) toTheRight = roomToTheRight > roomToTheLeft;
    } else {
        // Beside him and still held on his shoulder, by that post, on round towards his back where there is room
        // there: stopped at his side it would stand in his head with his figure below the picture.
        const float onwards = roomAside(Quat::euler(0, toTheRight ? 90 : -90, 0) * toCamera);
        if (onwards < collisionDistance + roomToSwingOnPastHisSide) return;
    }
    playerCameraTransform->rotate(Vec3::up, toTheRight ? step : -step, Space::Local);
}

float playerCamera::roomAside(Vec3 way) const {
    const float reach = std::min(distanceToCamPositionOffset, swingAsideFromFaceWithin);
    const std::optional<RayHit> found = firstInTheWay(pivotCameraPosition, maxCheckDist, way, reach, settings.layer);
    return found ? found->distance : reach;
}

namespace {

/// Across the ground, the size of a box.
float across(const Bounds& box) {
    return 2 * std::max(box.extents.x, box.extents.z);
}

/// All that an object and those below it draw, if anything.
std::optional<Bounds> drawnBounds(const Transform& owner) {
    std::optional<Bounds> drawn;
    for (const Ref<Renderer>& look : owner.getComponentsInChildren<Renderer>()) {
        if (drawn)
            drawn->include(look->bounds());
        else
            drawn = look->bounds();
    }
    return drawn;
}

/// What fades with a solid: the highest of its parents that is still a prop, so that a sign's board fades with its
/// post and its text, and not the group of props that it stands in.
Ref<Transform> propOf(Collider& solid, float largest) {
    Ref<Transform> prop = solid.transform();
    while (const Ref<Transform> parent = prop->parent()) {
        const std::optional<Bounds> drawn = drawnBounds(*parent);
        if (!drawn || across(*drawn) > largest || parent->getComponent<Rigidbody>()) break;
        prop = parent;
    }
    return prop;
}

}  // namespace

void playerCamera::fadePropsAtTheLens() {
    List<fadedProp> kept;
    List<Ref<Transform>> seen;
    const bool fading =
        propFadeStart > 0 && mainCamera && isCameraTypeFree() && !firstPersonActive && !dead && !usedByAI;
    if (fading) {
        const Vec3 eye = mainCamera->transform().position();
        const auto shareAt = [&](const Bounds& drawn) {
            const float away = distance(drawn.closestPoint(eye), eye);
            return lerp(propShownShare, 1,
                        clamp01((away - propFadeEnd) / std::max(propFadeStart - propFadeEnd, 1e-3f)));
        };
        // First what the lens stands in or looks through, such as a crown: the whole tree fades, stem and all, rather
        // than by how near its stem stands.
        if (seeThroughLayers != LayerMask::none && pivotCameraTransform) {
            const Vec3 way = pivotCameraTransform->position() - eye;
            List<Ref<Collider>> crowns = Physics::overlapSphere(eye, propFadeEnd, seeThroughLayers, Triggers::Hit);
            for (const RayHit& hit : Physics::castRayAll(eye, way, way.length(), seeThroughLayers, Triggers::Hit))
                if (!crowns.contains(hit.collider)) crowns.add(hit.collider);
            for (const Ref<Collider>& crown : crowns) {
                // The crown is a trigger on the tree, which holds the leaves and the stem that fade with it.
                const Ref<Transform> parent = crown->transform().parent();
                const Ref<Transform> propRef = parent ? parent : Ref<Transform>(crown->transform());
                if (seen.contains(propRef)) continue;
                seen.add(propRef);
                fadedProp faded;
                faded.prop = propRef;
                for (const Ref<Renderer>& look : propRef->getComponentsInChildren<Renderer>()) {
                    look->shownShare = propShownShare;
                    faded.renderers.add(look);
                }
                if (faded.renderers.count() > 0) kept.add(std::move(faded));
            }
        }
        for (const Ref<Collider>& near : Physics::overlapSphere(eye, propFadeStart, settings.layer, Triggers::Ignore)) {
            // Another character at the lens fades as the player's own figure does: with the player backed against
            // a wall and a guard between them, the camera that the wall holds in comes to stand in the guard's head,
            // and one at the player's shoulder stands where no camera can keep out of him.
            if (const Ref<Rigidbody> body = near->body()) {
                if (body->getComponent<playerController>()) {
                    if (playerControllerGameObject == body->object()) continue;
                    const Ref<Transform> characterRef = body->transform();
                    if (seen.contains(characterRef)) continue;
                    seen.add(characterRef);
                    fadedProp faded;
                    faded.prop = characterRef;
                    // Each part by its own distance: what he holds, his icons or the cone at his feet are no nearer
                    // than they are. Unlike a prop, none of him is left at the lens.
                    for (const Ref<Renderer>& look : characterRef->getComponentsInChildren<Renderer>()) {
                        const float away = distance(look->bounds().closestPoint(eye), eye);
                        const float share = clamp01((away - characterGoneWithin) /
                                                    std::max(propFadeStart - characterGoneWithin, 1e-3f));
                        if (share >= 1) continue;
                        look->shownShare = share;
                        faded.renderers.add(look);
                    }
                    for (const fadedProp& before : propsAtTheLens)
                        if (before.prop == characterRef)
                            for (const Ref<Renderer>& look : before.renderers)
                                if (look && !faded.renderers.contains(look)) look->shownShare = 1;
                    if (faded.renderers.count() > 0) kept.add(std::move(faded));
                    continue;
                }
            }
            // What is too big to be a prop stays whole. A loose one, such as a crate, fades as a whole body, and one
            // that stands fades with the parents that make it up.
            if (across(near->bounds()) > propLargestSize) continue;
            const Ref<Rigidbody> loose = near->body();
            // What the player carries is his to see.
            if (loose && playerControllerGameObject &&
                loose->transform().isWithin(Ref<Transform>(playerControllerGameObject->transform())))
                continue;
            const Ref<Transform> propRef = loose ? Ref<Transform>(loose->transform()) : propOf(*near, propLargestSize);
            if (seen.contains(propRef)) continue;
            seen.add(propRef);
            Transform& prop = *propRef;

            const std::optional<Bounds> drawn = drawnBounds(prop);
            // A small part of a large body, such as a car's wheel, leaves the body whole.
            if (!drawn || (loose && across(*drawn) > propLargestSize)) continue;
            const float share = shareAt(*drawn);
            if (share >= 1) continue;

            fadedProp faded;
            for (const fadedProp& before : propsAtTheLens)
                if (before.prop == propRef) faded = before;
            faded.prop = propRef;
            for (const Ref<Renderer>& look : prop.getComponentsInChildren<Renderer>()) {
                look->shownShare = share;
                if (!faded.renderers.contains(look)) faded.renderers.add(look);
            }
            for (const Ref<WorldLabel>& text : prop.getComponentsInChildren<WorldLabel>()) {
                const int index = faded.labels.indexOf(text);
                const float alpha = index >= 0 ? faded.labelAlphas[index] : text->alpha();
                if (index < 0) {
                    faded.labels.add(text);
                    faded.labelAlphas.add(alpha);
                }
                text->setAlpha(alpha * share);
            }
            kept.add(std::move(faded));
        }
    }
    for (const fadedProp& before : propsAtTheLens) {
        bool stillFaded = false;
        for (const fadedProp& now : kept) stillFaded = stillFaded || now.prop == before.prop;
        if (!stillFaded) fillInProp(before);
    }
    propsAtTheLens = std::move(kept);
}

void playerCamera::onDisable() {
    // A rig that goes leaves no sign faded behind it.
    for (const fadedProp& faded : propsAtTheLens) fillInProp(faded);
    propsAtTheLens.clear();
    for (const Ref<Renderer>& part : aimedOwnFigureParts)
        if (part) part->shownShare = 1;
    aimedOwnFigureParts.clear();
    aimedOwnFigureShare = 1;
}

void playerCamera::fillInProp(const fadedProp& faded) {
    for (const Ref<Renderer>& look : faded.renderers)
        if (look) look->shownShare = 1;
    for (int index = 0; index < faded.labels.count(); index++)
        if (faded.labels[index]) faded.labels[index]->setAlpha(faded.labelAlphas[index]);
}

Rect playerCamera::ownFigureInView() const {
    List<Ref<Renderer>> parts;
    return gatherOwnFigure(parts);
}

Rect playerCamera::gatherOwnFigure(List<Ref<Renderer>>& parts) const {
    parts.clear();
    if (!playerControllerGameObject || !mainCamera) return {};
    bool cameraInHim = false;
    Vec2 lowest{1, 1};
    Vec2 highest{0, 0};
    for (const Ref<Renderer>& part : playerControllerGameObject->transform().getComponentsInChildren<Renderer>()) {
        // What he holds is what he aims: it stays whole, and it is no part of the figure that hides the view.
        if (!part->isActiveAndEnabled() || part->getComponentInParent<IKWeaponSystem>()) continue;
        parts.add(part);
        const Bounds box = part->bounds();
        for (int corner = 0; corner < 8; corner++) {
            const Vec3 offset{corner & 1 ? box.extents.x : -box.extents.x, corner & 2 ? box.extents.y : -box.extents.y,
                              corner & 4 ? box.extents.z : -box.extents.z};
            const Vec3 seen = mainCamera->worldToViewport(box.center + offset);
            // A corner behind the lens: the camera stands in him. Every part is still gathered, to thin them all.
            cameraInHim = cameraInHim || seen.z <= 0;
            lowest = {std::min(lowest.x, seen.x), std::min(lowest.y, seen.y)};
            highest = {std::max(highest.x, seen.x), std::max(highest.y, seen.y)};
        }
    }
    if (cameraInHim) return {0, 0, 1, 1};
    const Vec2 from{std::clamp(lowest.x, 0.0f, 1.0f), std::clamp(lowest.y, 0.0f, 1.0f)};
    const Vec2 to{std::clamp(highest.x, 0.0f, 1.0f), std::clamp(highest.y, 0.0f, 1.0f)};
    if (to.x <= from.x || to.y <= from.y) return {};
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void playerCamera::thinOwnFigureWhileAiming() {
    float wanted = 1;
    List<Ref<Renderer>> parts;
    const bool aimedOverHisShoulder =
        aimedOwnFigureFillStart > 0 && playerAiming && isCameraTypeFree() && !firstPersonActive && !dead && !usedByAI;
    if (aimedOverHisShoulder) {
        const Rect spanned = gatherOwnFigure(parts);
        const float fill = spanned.width * spanned.height;
        const float thinned = clamp01((fill - aimedOwnFigureFillStart) /
                                      std::max(aimedOwnFigureFillEnd - aimedOwnFigureFillStart, 1e-3f));
        wanted = lerp(1.0f, aimedOwnFigureShownShare, thinned);
    }
    aimedOwnFigureShare =
        moveTowards(aimedOwnFigureShare, wanted, aimedOwnFigureFadeSpeed * currentLateUpdateDeltaTime);
    // Parts that he has let go of, or that have left him, are whole again.
    for (const Ref<Renderer>& before : aimedOwnFigureParts)
        if (before && (aimedOwnFigureShare >= 1 || !parts.contains(before))) before->shownShare = 1;
    if (aimedOwnFigureShare >= 1) {
        aimedOwnFigureParts.clear();
        return;
    }
    if (parts.count() > 0) aimedOwnFigureParts = std::move(parts);
    for (const Ref<Renderer>& part : aimedOwnFigureParts)
        if (part) part->shownShare = aimedOwnFigureShare;
}

void playerCamera::updatePivotTransformPosition() {
    if (!pivotCameraTransform) return;

    if (usePivotCameraCollisionEnabled) {
        pivotCollisionSurfaceFound = false;
        if (!ignorePivotCameraCollisionActive) {
            const float heightOffset = std::max(pivotCameraCollisionHeightOffset, 0.0f);
            const Vec3 height = playerCameraTransform->up() * heightOffset;
            const Vec3 origin = playerCameraTransform->position() + height;
            currentPivotPositionOffset = currentState.pivotPositionOffset;
            directionFromMainPositionToPivot = pivotCameraTransform->position() - origin;
            distanceToPivotPositionOffset = distance(currentPivotPositionOffset, height) + extraCameraCollisionDistance;
            if (cameraCollisionAlwaysActive || currentState.cameraCollisionActive) {
                const std::optional<RayHit> found =
                    Physics::castSphere(origin, maxCheckDist, directionFromMainPositionToPivot,
                                        distanceToPivotPositionOffset, settings.layer, Triggers::Ignore);
                // Moving bodies, such as a crate overhead, are no ceiling.
                if (found) pivotHit = *found;
                if (found && !found->body()) {
                    pivotCollisionDistance = found->distance - pivotCeilingGap;
                    // The cast starts above the rig, so the pivot's height is counted from there too; from the
                    // rig's feet it would drop below the cast's origin and the next cast would look down.
                    pivotCameraTransform->setLocalPosition({currentPivotPositionOffset.x,
                                                            heightOffset + pivotCollisionDistance,
                                                            currentPivotPositionOffset.z});
                    pivotCollisionSurfaceFound = true;
                }
            }
        }
    } else {
        currentPivotPositionOffset = currentState.pivotPositionOffset;
    }

    if (!pivotCollisionSurfaceFound) {
        pivotCameraTransform->setLocalPosition(lerp(pivotCameraTransform->localPosition(), currentPivotPositionOffset,
                                                    clamp01(currentUpdateDeltaTime * movementLerpSpeed)));
    }
}

}  // namespace Velmora
