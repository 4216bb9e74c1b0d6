#include "game/shooter/Player/CameraSeeThrough.h"

#include "engine/Animation/Animator.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/ConstructObjects/DrawnPick.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/Grenade/PlayerGrenadeProjectile.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Player/ViewRay.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "game/shooter/World/Cloth.h"
#include "game/shooter/World/MakesWayForPlayer.h"
#include "game/shooter/World/RenderOffViewCamera.h"

#include <array>
#include <optional>

using namespace engine;

namespace Brackwater {

namespace {

/// Metres round the camera within which it stands in a crown.
constexpr float foliageReach = 0.2f;
/// Metres beyond the near plane's corners within which the player's own body counts as one that the camera is in.
constexpr float ownBodyReach = 0.05f;
/// Metres from the pivot, a little below the eyes, down to the middle of the chest and up to the top of the head.
constexpr float chestBelowPivot = -0.3f;
constexpr float headAbovePivot = 0.3f;
/// Metres from the middle of his chest out to a shoulder.
constexpr float halfShoulders = 0.3f;
/// Metres across the gun in his hands with the hand and the forearm round it.
constexpr float heldGunGirth = 0.16f;
/// Metres beyond the player's feet within which the line through the crosshair may still meet the player's figure.
constexpr float crosshairReachPastPlayer = 1;
/// Metres over the camera within which an awning or a balcony hangs across the top of its view, and the most that such
/// a thing is thick.
constexpr float overhangReach = 1.5f;
constexpr float overhangThickness = 0.5f;

/// The renderers that a collider stands for: those below the parent of its object, which is an NPC's whole body, with
/// what it wears and carries, for its capsule, and the tree for its crown.
void addRenderersOf(const Collider& collider, List<Ref<Renderer>>& into) {
    const Ref<Transform> owner = collider.transform().parent() ? collider.transform().parent() : collider.transform();
    for (const Ref<Renderer>& renderer : owner->getComponentsInChildren<Renderer>())
        if (!into.contains(renderer)) into.add(renderer);
}

/// The box of a character's look: its skin, or the meshes on the parts of its ragdoll. What it carries and the
/// sprays of blood about it do not count.
std::optional<Bounds> drawnBounds(const RenderRagdoll& body) {
    std::optional<Bounds> drawn;
    const auto include = [&](const Ref<SceneObject>& look) {
        if (!look || !look->isActiveInHierarchy()) return;
        for (const Ref<Renderer>& renderer : look->transform().getComponentsInChildren<Renderer>()) {
            if (!renderer->isActiveAndEnabled()) continue;
            if (drawn)
                drawn->include(renderer->bounds());
            else
                drawn = renderer->bounds();
        }
    };
    include(body.renderSkin);
    for (const Ref<SceneObject>& part : body.ObjectRenderRagdolls()) include(part);
    return drawn;
}

/// Where a fallen player's body lies: the box of his head, hips, hands and feet as they lie, none where he has no such
/// bones. His capsule still stands upright over it, and the box of his skin stands with the capsule.
std::optional<Bounds> fallenFigure(const Transform& player) {
    const Ref<Animator> animator = player.getComponentInChildren<Animator>();
    if (!animator || !animator->isHumanoid()) return std::nullopt;
    std::optional<Bounds> figure;
    for (const HumanBone limb : {HumanBone::Head, HumanBone::Hips, HumanBone::LeftHand, HumanBone::RightHand,
                                 HumanBone::LeftFoot, HumanBone::RightFoot})
        if (const Ref<Transform> bone = animator->bone(limb)) {
            if (figure)
                figure->include(bone->position());
            else
                figure = Bounds{bone->position(), Vec3::zero};
        }
    return figure;
}

/// The rectangle of the camera's view that a box covers, lowest corner first; none when part of the box lies behind
/// the near plane.
std::optional<std::pair<Vec2, Vec2>> viewRect(const Camera& camera, const Bounds& box) {
    Vec2 low = Vec2::one;
    Vec2 high = Vec2::zero;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const Vec3 seen = camera.worldToViewport(box.center + box.extents * sign);
        if (seen.z <= camera.nearClip) return std::nullopt;
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    return std::pair{low, high};
}

/// The share of the camera's view that a box covers, 1 when part of it lies behind the near plane.
float viewShare(const Camera& camera, const Bounds& box) {
    const auto rect = viewRect(camera, box);
    if (!rect) return 1;
    const auto [low, high] = *rect;
    const float width = std::clamp(high.x, 0.f, 1.f) - std::clamp(low.x, 0.f, 1.f);
    const float height = std::clamp(high.y, 0.f, 1.f) - std::clamp(low.y, 0.f, 1.f);
    return std::max(width, 0.f) * std::max(height, 0.f);
}

/// The rectangle of the camera's view, lowest corner first, that a box covers with what of it lies behind the near
/// plane cut off: a pier that reaches past the camera covers only what is seen of it. None when all of it lies behind.
std::optional<std::pair<Vec2, Vec2>> visibleViewRect(const Camera& camera, const Bounds& box) {
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    Vec3 corners[8];
    float depths[8];
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        corners[corner] = box.center + box.extents * sign;
        depths[corner] = dot(corners[corner] - eye, forward);
    }
    Vec2 low = Vec2::one * infinity;
    Vec2 high = -low;
    const auto include = [&](Vec3 point) {
        const Vec3 seen = camera.worldToViewport(point);
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    };
    const float nearClip = camera.nearClip;
    for (int corner = 0; corner < 8; ++corner) {
        if (depths[corner] >= nearClip) include(corners[corner]);
        // Where each edge that leaves this corner crosses the near plane.
        for (const int axis : {1, 2, 4}) {
            const int other = corner | axis;
            if (other == corner || (depths[corner] < nearClip) == (depths[other] < nearClip)) continue;
            const float along = (nearClip - depths[corner]) / (depths[other] - depths[corner]);
            include(corners[corner] + (corners[other] - corners[corner]) * along);
        }
    }
    if (low.x > high.x) return std::nullopt;
    return std::pair{low, high};
}

/// The share of the camera's view that a box covers, with what of it lies behind the near plane cut off.
float visibleViewShare(const Camera& camera, const Bounds& box) {
    const auto rect = visibleViewRect(camera, box);
    if (!rect) return 0;
    const auto [low, high] = *rect;
    const float width = std::clamp(high.x, 0.f, 1.f) - std::clamp(low.x, 0.f, 1.f);
    const float height = std::clamp(high.y, 0.f, 1.f) - std::clamp(low.y, 0.f, 1.f);
    return std::max(width, 0.f) * std::max(height, 0.f);
}

/// Metres in front of the camera of the nearest corner of a box.
float nearestDepth(const Camera& camera, const Bounds& box) {
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    float nearest = infinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        nearest = std::min(nearest, dot(box.center + box.extents * sign - eye, forward));
    }
    return nearest;
}

/// Metres from the camera out to which a point in its picture can lie less than `depth` in front of it: off at a corner
/// of the picture, a point at that depth is further from the lens than one straight ahead.
float reachInView(const Camera& camera, float depth) {
    const float slope = std::tan(camera.fieldOfView / 2 * degreesToRadians);
    return depth * std::sqrt(1 + slope * slope * (1 + camera.aspect() * camera.aspect()));
}

/// Metres across within which, and up to which, a solid counts as slender.
constexpr float slenderWidth = 1;
constexpr float slenderHeight = 1.8f;
// A board across a frame, such as a tower's X-brace, is as slim as a post, though its slant spans a wider box.
constexpr float slimBoard = 0.25f;
constexpr float slimBoardLean = 45;

/// Metres across up to which a solid taller than a person beside the camera makes way when it fills much of the view:
/// the pier of a gateway, a pillar. A wall, a building or the ground is wider, and stays; so does the lintel over a
/// door. A crate or a barrel, which the camera looks over, is lower than a pier: it makes way by a smaller share of
/// the view (`lowBesideShare`).
constexpr float stoutWidth = 2;

/// Metres across, both ways, and metres high within which a solid that stands on its own beside the camera makes way
/// as a pier does: a market stall or a kiosk, whose awning hangs over the top of the view beside the player. At least
/// `stallDepth` deep both ways: not a piece of a wall, which the camera stays in front of. Wider than `stoutWidth`:
/// a phone box is a pier, which goes out whole where it runs from the bottom of the picture to its top.
constexpr float stallWidth = 3.5f;
constexpr float stallDepth = 1;
constexpr float stallHeight = 3.5f;

/// A stall or a kiosk, beside the camera, by the box round its solids: wider than a pier, but no building.
bool isStall(const Bounds& box) {
    const Vec3 size = box.extents * 2;
    return std::max(size.x, size.z) > stoutWidth && std::max(size.x, size.z) <= stallWidth &&
           std::min(size.x, size.z) >= stallDepth && size.y >= slenderHeight && size.y <= stallHeight;
}

/// Metres along its longer side up to which a building piece taller than a person is one wall piece, a timber wall
/// four metres long, not a row of them or a house's wall.
constexpr float loneWallLength = 4.5f;
/// Metres round a piece, sideways, and above its foot, within which no other solid may stand for it to stand alone: the
/// next piece of a wall built of pieces touches it; the ground or a floor that it stands on lies below.
constexpr float loneReach = 0.3f;

/// Whether `piece` stands on its own: nothing solid on `layers` against its sides but itself, what lies within
/// `ignored`, such as the player beside it, and a lamp post or a signpost. A pillar among the building pieces on
/// `pieceLayers` is no lamp post: a wall between two of them is built, and stays whole as they do.
bool standsAlone(const Collider& piece, LayerMask layers, LayerMask pieceLayers, const Ref<Transform>& ignored) {
    const Bounds box = piece.bounds();
    const float bottom = box.min().y + loneReach;
    const float top = box.max().y;
    if (top <= bottom) return false;
    const Vec3 center(box.center.x, (bottom + top) / 2, box.center.z);
    const Vec3 half(box.extents.x + loneReach, (top - bottom) / 2, box.extents.z + loneReach);
    return std::ranges::none_of(Physics::overlapBox(center, half, {}, layers, Triggers::Ignore),
                                [&](const Ref<Collider>& other) {
                                    return other.get() != &piece && !other->transform().isWithin(ignored) &&
                                           (!isSlenderScenery(*other) || pieceLayers.contains(other->object().layer()));
                                });
}

/// Metres above the player's feet of the points that low things must not hide: the feet, the knees and the hips.
constexpr float legHeights[] = {0.1f, 0.5f, 0.9f};

/// Metres across up to which, and metres above the player's feet below which, a solid is low: a crate, a barrel, a row
/// of sandbags, a rubber duck, which the camera looks over at the player's head but which hide his legs from behind. Up
/// to his own height: a duck built behind him, as tall as he is and solid over his legs and hips, was taken for one
/// built over himself.
constexpr float lowWidth = 2.5f;
constexpr float lowTop = 1.8f;

/// The bounds of a solid whose top is below `lowTop` over the player's feet; none for a trigger or a taller one.
std::optional<Bounds> lowBounds(const Collider& collider, float feet) {
    if (collider.isTrigger()) return std::nullopt;
    const Bounds box = collider.bounds();
    if (box.center.y + box.extents.y > feet + lowTop) return std::nullopt;
    return box;
}

/// Metres over the player's feet that the top of a low thing beside the camera reaches at the least for it to fill a
/// corner of the picture: a barrel's or a crate's, not a kerb's or a paving slab's.
constexpr float lowStands = 0.5f;
/// Of the view, above which such a low thing nearer than the player makes way: squat by the camera's feet, it fills a
/// lower corner beside his legs, a smaller share of the whole picture than a pier up its side does.
constexpr float lowBesideShare = 0.04f;

bool isLowScenery(const Collider& collider, float feet) {
    const std::optional<Bounds> box = lowBounds(collider, feet);
    return box && std::max(box->extents.x, box->extents.z) * 2 <= lowWidth;
}

/// Metres across up to which a low solid longer than `lowWidth` is a railing, a low wall or a kerb: a quay's railing
/// runs along the whole quay, and from beyond it, with the camera over the water, its top rail crosses the lower third
/// of the picture over his legs.
constexpr float railingDepth = 1;
/// Metres round the point where the line meets a railing within which its pieces make way.
constexpr float railingReach = 0.5f;

bool isLowRailing(const Collider& collider, float feet) {
    const std::optional<Bounds> box = lowBounds(collider, feet);
    return box && std::min(box->extents.x, box->extents.z) * 2 <= railingDepth;
}

/// The renderers of a piece of scenery: those on and below the collider's object, not the street it was placed in.
void addRenderersBelow(const Collider& collider, List<Ref<Renderer>>& into) {
    for (const Ref<Renderer>& renderer : collider.transform().getComponentsInChildren<Renderer>())
        if (!into.contains(renderer)) into.add(renderer);
}

/// The renderers of a low thing: those of `addRenderersBelow`, or, where its collider is a shape of its own that draws
/// nothing, as the post inside a weapon stand's plinth or the cactus in a clump of scrub is, those of the model that
/// it is part of, where that is low too and no building.
void addRenderersOfLowThing(const Collider& collider, float feet, List<Ref<Renderer>>& into) {
    const Transform& piece = collider.transform();
    if (!piece.getComponentsInChildren<Renderer>().empty() || !piece.parent()) {
        addRenderersBelow(collider, into);
        return;
    }
    const List<Ref<Renderer>> model = piece.parent()->getComponentsInChildren<Renderer>();
    if (model.empty()) return;
    Bounds drawn = model[0]->bounds();
    for (const Ref<Renderer>& renderer : model) drawn.include(renderer->bounds());
    if (drawn.max().y > feet + lowTop || std::max(drawn.extents.x, drawn.extents.z) * 2 > lowWidth) return;
    for (const Ref<Renderer>& renderer : model)
        if (!into.contains(renderer)) into.add(renderer);
}

/// Of those, the pieces that lie at `point`: a railing a hundred metres long makes way only where it is in the way.
void addRenderersAt(const Collider& collider, Vec3 point, List<Ref<Renderer>>& into) {
    for (const Ref<Renderer>& renderer : collider.transform().getComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->bounds();
        if (distance(box.closestPoint(point), point) <= railingReach && !into.contains(renderer)) into.add(renderer);
    }
}

/// Metres above the player's feet, a little below his hips, under which what crosses the line to his legs hides them.
constexpr float legsBelow = 0.8f;
/// Metres along its longest side up to which a piece is a ramp, a flight of stairs or the big car jump, as long as two
/// cars, not a hill or a quay.
constexpr float slopeLength = 15;
/// Degrees from level within which the face under a point is a slope: a ramp's or a car jump's, not a roof's or a
/// crate's flat top, nor a wall's side.
constexpr float slopeLeast = 5;
constexpr float slopeMost = 45;
/// Metres over a slope within which a point stands over it, level with its rise rather than high above it.
constexpr float overSlopeReach = 1.5f;
/// Degrees from the way up a slope within which a face of it turns the same way: its high end, not one of its sides.
constexpr float highEndFacing = 45;

/// Whether `solid`, a slope taller than a low thing, hides the player's legs from `eye` and not his chest: the edge of
/// a ramp or of a flight of stairs that he stands beyond, or beside, which the camera looks past at him and which
/// slices across his knees or his hips; or hides his legs, and perhaps more of him, from over its slope.
bool isSlopeAcrossLegs(const Collider& solid, Vec3 eye, Vec3 chest, float feet) {
    if (!isSlopePiece(solid) || solid.bounds().max().y <= feet + legsBelow) return false;
    // Standing over the slope, the camera looks past its near edge, which may cross his chest too.
    if (isOverSlope(solid, eye, chest, 0)) return true;
    const auto isIt = [&](const RayHit& hit) { return hit.collider.get() == &solid; };
    return !Physics::castRay(eye, chest - eye, distance(eye, chest), LayerMask::all, Triggers::Ignore, isIt);
}

/// Metres between the places down a slope where it is sought again, and the most above the foot of the piece that the
/// last of them may lie.
constexpr float footStep = 0.5f;
constexpr float footReach = 0.5f;

/// Whether the sloping face of `solid` that `face` lies on runs on down to the foot of the piece, as a ramp's or a car
/// jump's does, rather than ending high over the ground, as a roof's does at its eaves.
bool runsToTheFoot(const Collider& solid, const RayHit& face) {
    const Vec3 downhill = face.normal.withY(0);
    if (downhill == Vec3::zero) return false;
    const Vec3 way = downhill.normalized();
    const Bounds box = solid.bounds();
    const float high = box.max().y + 1;
    const float across = Vec2(box.extents.x, box.extents.z).length() * 2;
    float lowest = face.point.y;
    for (float along = footStep; along <= across; along += footStep) {
        const Vec3 at = face.point + way * along;
        const std::optional<RayHit> down = solid.castRay({at.withY(high), Vec3::down}, high - box.min().y);
        if (!down || down->point.y >= lowest) break;
        lowest = down->point.y;
    }
    return lowest <= box.min().y + footReach;
}

/// Metres above its foot at which the side of a slope is sought: low, where the side runs nearly its whole length.
constexpr float slopeSideProbe = 0.1f;

/// Whether `eye` stands beside an upright side of `solid`, a ramp, a flight of stairs or a car jump, and lower than its
/// top: there the side is a blank wall along the view, not the slope that the camera looks along or over.
bool isBesideSlopeSide(const Collider& solid, Vec3 eye) {
    const Bounds box = solid.bounds();
    if (eye.y >= box.max().y || !isUnderSlope(solid, box.center)) return false;
    const Vec3 probe = eye.withY(box.min().y + slopeSideProbe);
    // A side that runs down to the ground beside the camera, level with the probe: not an awning's edge overhead.
    const Vec3 toIt = solid.closestPoint(probe) - probe;
    if (toIt.length() <= 1e-4f || std::abs(toIt.y) >= slopeSideProbe) return false;
    const std::optional<RayHit> side = solid.castRay({probe, toIt.normalized()}, toIt.length() + slopeSideProbe);
    return side && std::abs(side->normal.y) < std::sin(slopeLeast * degreesToRadians);
}

/// The renderers of a piece: its own, or, where its collider sits on a part of it, those of the piece that it is a
/// part of which overlap it, not the rest of the street that holds the piece.
void addRenderersOfPiece(const Collider& collider, List<Ref<Renderer>>& into) {
    if (!collider.transform().getComponentsInChildren<Renderer>().empty()) {
        addRenderersBelow(collider, into);
        return;
    }
    const Ref<Transform> piece = collider.transform().parent();
    if (!piece) return;
    const Bounds solid = collider.bounds();
    for (const Ref<Renderer>& renderer : piece->getComponentsInChildren<Renderer>()) {
        const Bounds box = renderer->bounds();
        if (box.intersects(solid) && std::max(box.extents.x, box.extents.z) * 2 <= slopeLength &&
            !into.contains(renderer))
            into.add(renderer);
    }
}

/// Metres round a post's solid within which the camera stands at it.
constexpr float atPostReach = 0.3f;

/// Whether `post`, seen by `camera`, stands from the bottom of the picture to its top: so near that its stem is a
/// strip down the whole height of the view, also where it reaches back past the camera's side, or so near that the
/// camera stands at it.
bool spansTheViewHeight(const Collider& post, const Camera& camera) {
    const Bounds box = post.bounds();
    const Vec3 eye = camera.transform().position();
    if (distance(box.closestPoint(eye), eye) <= atPostReach) return true;
    const auto rect = visibleViewRect(camera, box);
    return rect && rect->first.y <= 0 && rect->second.y >= 1;
}

/// Whether the line from `origin` along `direction`, a unit vector, passes through `box` within `reach` metres.
bool meetsBox(const Bounds& box, Vec3 origin, Vec3 direction, float reach) {
    float enter = 0;
    float leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min()[axis] - origin[axis];
        const float high = box.max()[axis] - origin[axis];
        if (std::abs(direction[axis]) < 1e-6f) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        const float first = low / direction[axis];
        const float second = high / direction[axis];
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave;
}

/// The box round a sign's board and posts, of which `piece` is one: those of its pieces on `layers`.
Bounds signBounds(const Collider& piece, LayerMask layers) {
    const Ref<Transform> sign = piece.transform().parent() ? piece.transform().parent() : piece.transform();
    Bounds box = piece.bounds();
    for (const Ref<Collider>& other : sign->getComponentsInChildren<Collider>())
        if (!other->isTrigger() && layers.contains(other->object().layer())) box.include(other->bounds());
    return box;
}

}  // namespace

bool isSlenderScenery(const Collider& collider) {
    if (collider.isTrigger()) return false;
    const Vec3 size = collider.bounds().extents * 2;
    if (std::max(size.x, size.z) <= slenderWidth && size.y >= slenderHeight) return true;
    const auto* board = dynamic_cast<const BoxCollider*>(&collider);
    if (!board) return false;
    const Vec3 own = board->size();
    const float lean = std::acos(clamp(std::abs(dot(collider.transform().up(), Vec3::up)), 0.0f, 1.0f));
    return std::max(own.x, own.z) <= slimBoard && own.y * std::cos(lean) >= slenderHeight &&
           lean * radiansToDegrees <= slimBoardLean;
}

bool isSlopePiece(const Collider& collider) {
    if (collider.isTrigger()) return false;
    const Bounds box = collider.bounds();
    return std::max(box.extents.x, box.extents.z) * 2 <= slopeLength;
}

bool isOverSlope(const Collider& solid, Vec3 point, Vec3 towards, float room) {
    if (!isSlopePiece(solid) || distance(solid.closestPoint(point), point) <= room) return false;
    const std::optional<RayHit> below = solid.castRay({point, Vec3::down}, overSlopeReach);
    if (!below) return false;
    const float tilt = std::acos(clamp(dot(below->normal, Vec3::up), -1.0f, 1.0f)) * radiansToDegrees;
    if (tilt < slopeLeast || tilt > slopeMost) return false;
    // A level line from the point towards him passes over the slope all the way, or into the slope, where it rises on
    // the way, and out of its side, whose edge the camera looks past: not out of its high end, which stands between
    // them as a wall.
    const Vec3 level = (towards - point).withY(0);
    if (level == Vec3::zero) return true;
    const Vec3 way = level.normalized();
    if (!solid.castRay({point, way}, level.length())) return true;
    const std::optional<RayHit> out = solid.castRay({point + level, -way}, level.length());
    if (!out) return false;
    const Vec3 uphill = -below->normal.withY(0).normalized();
    return dot(out->normal.withY(0).normalized(), uphill) < std::cos(highEndFacing * degreesToRadians);
}

bool isOverSlopeAbove(const Collider& solid, Vec3 point, Vec3 under, float room) {
    if (!isSlopePiece(solid) || distance(solid.closestPoint(point), point) <= room) return false;
    // Beneath it, with its underside overhead: not inside a ramp or a car jump, which is solid down to the ground.
    const float top = solid.bounds().max().y;
    if (under.y >= top || !isUnderSlope(solid, under) || !solid.castRay({under, Vec3::up}, top - under.y)) return false;
    const std::optional<RayHit> below = solid.castRay({point, Vec3::down}, overSlopeReach);
    if (!below) return false;
    const float tilt = std::acos(clamp(dot(below->normal, Vec3::up), -1.0f, 1.0f)) * radiansToDegrees;
    return tilt >= slopeLeast && tilt <= slopeMost;
}

bool isUnderSlope(const Collider& solid, Vec3 point) {
    if (!isSlopePiece(solid)) return false;
    const float top = solid.bounds().max().y;
    if (point.y >= top) return false;
    const std::optional<RayHit> above = solid.castRay({point.withY(top + 1), Vec3::down}, top + 1 - point.y);
    if (!above) return false;
    const float tilt = std::acos(clamp(dot(above->normal, Vec3::up), -1.0f, 1.0f)) * radiansToDegrees;
    return tilt >= slopeLeast && tilt <= slopeMost && runsToTheFoot(solid, *above);
}

bool isStoutScenery(const Collider& collider) {
    if (collider.isTrigger()) return false;
    const Vec3 size = collider.bounds().extents * 2;
    return std::max(size.x, size.z) <= stoutWidth && size.y >= slenderHeight;
}

/// Metres across up to which a solid is a pillar that the camera passes: a mast's foot or a crane's leg, not a piece of
/// a wall that a player built, two metres wide.
constexpr float pillarWidth = 1.8f;
/// Metres along the way within which a pillar that it passes goes right through: across a square foot, corner to
/// corner.
constexpr float pillarDepth = 2.7f;
/// Steps on each side of a line in which a solid's width across it is measured, out to `pillarWidth`.
constexpr int acrossSteps = 8;
/// Metres before and after a pillar along the way within which nothing else may stand beside it.
constexpr float besidePillar = 0.3f;

/// Where the line from `from` to `to` goes into a solid and out of it again.
struct Passage {
    Vec3 along;
    float length;
    RayHit in;
    RayHit out;
};

/// Metres of a solid at most that a line goes through in a member of an open frame: a swing's leg or chain, the slanted
/// leg of a climbing frame.
constexpr float memberThickness = 0.3f;
/// Metres over and under the point where the line goes in within which such a member goes on, and metres aside within
/// which it then lies: a leg that leans goes on a little to one side.
constexpr float memberReach = 0.5f;
constexpr float memberLean = 0.25f;

/// Whether the line goes through a member of an open frame: no thicker than `memberThickness` where it passes, and
/// going on over it and under it, upright or leaning, as a leg does. A slanted leg leaves a line a person's height
/// higher, as `tallPassage` casts it, and a three-metre frame ends below it: neither is a wall. A rail or a bar across
/// the line, or the top edge of a wall or of a slope, ends over it, and is no member.
bool isMemberAcross(const Collider& solid, const RayHit& in, float through) {
    if (through > memberThickness) return false;
    for (const float sign : {1.0f, -1.0f}) {
        const Vec3 point = in.point + Vec3::up * (sign * memberReach);
        if (distance(solid.closestPoint(point), point) > memberLean) return false;
    }
    return true;
}

/// The passage of the line through `solid` when it goes in and out again within `depth`, from outside it at both ends
/// (a ray from inside meets nothing), and the solid reaches a person's height over the line and half of it below, as a
/// pillar or a wall does: not the edge of a car jump's slope, nor a cable drum that the camera looks over. With
/// `orMember`, also where the line goes through a slim member of an open frame (`isMemberAcross`).
std::optional<Passage> tallPassage(const Collider& solid, Vec3 from, Vec3 to, float depth, bool orMember = false) {
    if (solid.isTrigger() || isSlenderScenery(solid)) return std::nullopt;
    const Vec3 way = to - from;
    const float length = way.length();
    if (length <= 0) return std::nullopt;
    const Vec3 along = way / length;
    const std::optional<RayHit> in = solid.castRay({from, along}, length);
    const std::optional<RayHit> out = solid.castRay({to, -along}, length);
    if (!in || !out) return std::nullopt;
    const float through = length - out->distance - in->distance;
    if (through > depth) return std::nullopt;
    const Vec3 up = Vec3::up * slenderHeight;
    const bool tall = solid.castRay({from + up, along}, length) && solid.castRay({from - up / 2, along}, length);
    if (!tall && !(orMember && isMemberAcross(solid, *in, through))) return std::nullopt;
    return Passage{along, length, *in, *out};
}

bool isPillarAcross(const Collider& solid, Vec3 from, Vec3 to, LayerMask others) {
    const Vec3 across = cross(Vec3::up, to - from);
    if (across.lengthSquared() <= 1e-6f) return false;
    const std::optional<Passage> passage = tallPassage(solid, from, to, pillarDepth, true);
    if (!passage) return false;
    const Vec3 along = passage->along;
    const float length = passage->length;
    const RayHit& in = passage->in;
    const RayHit& out = passage->out;
    // No wider across than a pillar: lines beside this one, further out step by step on each side, come clear of it
    // within that width between them.
    const Vec3 side = across.normalized();
    const auto reachTowards = [&](float sign) -> std::optional<float> {
        for (int step = 1; step <= acrossSteps; ++step) {
            const float offset = pillarWidth * float(step) / acrossSteps;
            if (!solid.castRay({from + side * (sign * offset), along}, length)) return offset;
        }
        return std::nullopt;
    };
    const std::optional<float> right = reachTowards(1);
    const std::optional<float> left = right ? reachTowards(-1) : std::nullopt;
    if (!left || *right + *left > pillarWidth) return false;
    // And standing alone: no other solid right beside it, as the next piece of a wall built of pieces is. The bars of
    // a gate hung on it are no such piece: the camera looks through them as through the pillar.
    const float start = std::max(in.distance - besidePillar, 0.0f);
    const float span = std::min(length - out.distance + besidePillar, length) - start;
    const auto other = [&](const RayHit& hit) {
        return hit.collider != &solid && !isSlenderScenery(*hit.collider) && !isGateBars(*hit.collider);
    };
    for (const float sign : {1.0f, -1.0f})
        if (Physics::castRay(from + along * start + side * (sign * pillarWidth), along, span, others, Triggers::Ignore,
                             other))
            return false;
    return true;
}

namespace {

/// Rays across the view, at the height of the eye, by which a pillar of a bigger solid is sought beside the camera.
constexpr int pillarSearchRays = 16;
/// Columns and rows of rays through the picture by which what of it such a pillar covers is measured.
constexpr int coverColumns = 16;
constexpr int coverRows = 9;

/// Whether a leg or a pillar of `solid` stands in `camera`'s view within `reach` metres: at the height of the eye, the
/// line through the middle of a thing of it that the view sees passes right through it as through a pillar
/// (`isPillarAcross`). So the leg of a crane is found, though it is one piece with the beams and the box round it takes
/// in the whole crane; not the wall of a building or the side of a container.
bool hasPillarInView(const Collider& solid, const Camera& camera, float reach, LayerMask others) {
    const Transform& view = camera.transform();
    const Vec3 eye = view.position();
    const Vec3 ahead = view.forward().withY(0).normalized();
    const Vec3 side = view.right().withY(0).normalized();
    if (ahead == Vec3::zero || side == Vec3::zero) return false;
    const float halfWidth = std::atan(std::tan(camera.fieldOfView / 2 * degreesToRadians) * camera.aspect());
    const auto wayOf = [&](int ray) {
        const float angle = halfWidth * (2 * (float(ray) + 0.5f) / pillarSearchRays - 1);
        return ahead * std::cos(angle) + side * std::sin(angle);
    };
    std::array<float, pillarSearchRays> met{};
    for (int ray = 0; ray < pillarSearchRays; ++ray) {
        const std::optional<RayHit> hit = solid.castRay({eye, wayOf(ray)}, reach);
        met[ray] = hit ? hit->distance : -1;
    }
    // Each run of rays that meet it is one thing of it in view: a leg, or a wall that runs on past the side.
    for (int first = 0; first < pillarSearchRays;) {
        if (met[first] < 0) {
            ++first;
            continue;
        }
        int end = first;
        while (end < pillarSearchRays && met[end] >= 0) ++end;
        const int middle = (first + end - 1) / 2;
        if (isPillarAcross(solid, eye, eye + wayOf(middle) * (met[middle] + pillarDepth), others)) return true;
        first = end;
    }
    return false;
}

/// What of a camera's picture a solid covers nearer than a depth.
struct Cover {
    float share = 0;  ///< Of the picture.
    bool spansTheHeight = false;  ///< In some column of the picture, from its bottom to its top.
};

/// What of `camera`'s picture `solid` covers nearer than `depth` metres in front of it: a crane's leg with its foot
/// across the lower corner, not the beams far over the player nor the leg beyond him.
Cover coverNearerThan(const Collider& solid, const Camera& camera, float depth) {
    const Vec3 forward = camera.transform().forward();
    int met = 0;
    bool spans = false;
    for (int column = 0; column < coverColumns; ++column) {
        int rows = 0;
        for (int row = 0; row < coverRows; ++row) {
            const Ray ray =
                camera.viewportRay({(float(column) + 0.5f) / coverColumns, (float(row) + 0.5f) / coverRows});
            // The ray starts on the near plane.
            const float reach = (depth - camera.nearClip) / dot(ray.direction.normalized(), forward);
            if (reach > 0 && solid.castRay(ray, reach)) ++rows;
        }
        met += rows;
        spans = spans || rows == coverRows;
    }
    return {float(met) / float(coverColumns * coverRows), spans};
}

}  // namespace

/// Metres that a gateway's closed doors are thick, at most: bars in a frame, no wall.
constexpr float gateBarsThickness = 0.5f;

bool isGateBars(const Collider& solid) {
    static const int gateLayer = Layers::named("Gate");
    if (solid.isTrigger() || solid.object().layer() != gateLayer) return false;
    const Vec3 size = solid.bounds().extents * 2;
    return std::min(size.x, size.z) <= gateBarsThickness;
}

/// Metres that a room's wall is thick, at most, measured across it.
constexpr float roomWallThickness = 0.5f;
/// Metres through which a line may pass within such a wall, slantwise: the line from the camera at a shop's front
/// through the pier beside the door to him just inside runs through more of it than the wall is thick.
constexpr float roomWallSlantedPassage = 1;
/// Metres over a point within which a roof or a ceiling makes it indoors.
constexpr float ceilingReach = 3.5f;
/// Metres over the top of a room's walls within which its roof lies.
constexpr float roofOverWalls = 1;

/// The passage of the line from `from` to `to` through `solid` as through a wall, however slantwise it goes through.
/// Its thickness is measured across both faces that it passes: one that goes in at the end of a wall by a door and out
/// through its face runs only a little way across the end, however thick the wall is.
std::optional<Passage> wallPassage(const Collider& solid, Vec3 from, Vec3 to) {
    const std::optional<Passage> passage = tallPassage(solid, from, to, roomWallSlantedPassage);
    if (!passage) return std::nullopt;
    const float through = passage->length - passage->out.distance - passage->in.distance;
    const float across =
        std::max(std::abs(dot(passage->along, passage->in.normal)), std::abs(dot(passage->along, passage->out.normal)));
    if (through * across > roomWallThickness) return std::nullopt;
    return passage;
}

namespace {

std::optional<Bounds> roomOf(const SceneObject& walls);

/// The roofs and ceilings within `ceilingReach` over `point`. An awning is none: the camera under one at the shop's
/// front stands outside all the same, and so does he under one at its door.
List<RayHit> roofsOver(Vec3 point, LayerMask others) {
    List<RayHit> roofs;
    for (const RayHit& hit : Physics::castRayAll(point, Vec3::up, ceilingReach, others, Triggers::Ignore)) {
        const Vec3 overTop = hit.point + Vec3::up * overhangThickness;
        if (!hit.collider->castRay({overTop, Vec3::down}, overhangThickness * 2)) roofs.add(hit);
    }
    return roofs;
}

}  // namespace

bool isRoomWallAcross(const Collider& solid, Vec3 inside, Vec3 outside, LayerMask others) {
    if (!wallPassage(solid, inside, outside)) return false;
    if (roofsOver(inside, others).empty()) return false;
    // Beyond the wall of a shop built against the next one is that shop's room: the camera may stand in it, under the
    // next roof, as it would in the open, and both buildings make way. Not another room of his own building.
    const List<RayHit> roofs = roofsOver(outside, others);
    const std::optional<Bounds> room = roomOf(solid.object());
    return std::ranges::all_of(roofs, [&](const RayHit& roof) {
        return !roof.collider->transform().isWithin(solid.transform()) && room && !room->contains(outside);
    });
}

namespace {

/// The box that the solids of `walls` wall in: a building's room, with its walls, when they are the building's own.
std::optional<Bounds> roomOf(const SceneObject& walls) {
    std::optional<Bounds> room;
    for (const Ref<Collider>& wall : walls.getComponents<Collider>()) {
        if (wall->isTrigger()) continue;
        if (room)
            room->include(wall->bounds());
        else
            room = wall->bounds();
    }
    return room;
}

/// Metres thick up to which a piece of a stall is its awning, and metres over the stall's foot above which it hangs:
/// over the head of one who stands at the counter.
constexpr float awningThickness = 0.6f;
constexpr float awningAboveFoot = 2;

}  // namespace

bool isStallAwning(const Collider& solid) {
    if (solid.isTrigger()) return false;
    const Bounds box = solid.bounds();
    const std::optional<Bounds> stall = roomOf(solid.object());
    return stall && isStall(*stall) && box.extents.y * 2 <= awningThickness &&
           box.min().y >= stall->min().y + awningAboveFoot;
}

namespace {

/// Level directions round a point in which the walls of a room are looked for, and how many of them have to meet one:
/// all but those out through a door.
constexpr int walledDirections = 8;
constexpr int walledAtLeast = 6;

/// Whether the solids of `walls` stand round `point` on every side but a door's, within `reach` metres.
bool isWalledIn(const SceneObject& walls, Vec3 point, float reach) {
    const List<Ref<Collider>> solids = walls.getComponents<Collider>();
    int met = 0;
    for (int step = 0; step < walledDirections; ++step) {
        const float angle = 2 * pi * float(step) / walledDirections;
        const Ray level{point, Vec3(std::sin(angle), 0, std::cos(angle))};
        if (std::ranges::any_of(solids, [&](const Ref<Collider>& wall) {
                return !wall->isTrigger() && wall->castRay(level, reach).has_value();
            }))
            ++met;
    }
    return met >= walledAtLeast;
}

}  // namespace

bool isOuterWallAcross(const Collider& solid, Vec3 player, Vec3 camera, LayerMask others) {
    if (!wallPassage(solid, player, camera)) return false;
    // The room is what the wall's own object walls in: the camera within it, under its roof, and he out of it, an
    // awning over him or not.
    const std::optional<Bounds> room = roomOf(solid.object());
    if (!room || !room->contains(camera) || room->contains(player)) return false;
    // A warehouse's roof stands on walls far higher than a shop's ceiling hangs over the camera: within the walls it
    // is looked for up to their top and a little over.
    const float reach = std::max(ceilingReach, room->max().y + roofOverWalls - camera.y);
    return Physics::castRay(camera, Vec3::up, reach, others, Triggers::Ignore).has_value();
}

/// Metres off a wall within which what stands against it lies: a window's frame drawn on it, a row of shelves.
constexpr float onWallDepth = 0.6f;

bool isOnWall(const Collider& wall, Vec3 point) {
    return distance(wall.closestPoint(point), point) <= onWallDepth;
}

bool isInRoomWallAcross(const RayHit& hit, Vec3 inside, Vec3 outside, LayerMask others) {
    const auto across = [&](const Collider& wall) {
        return isRoomWallAcross(wall, inside, outside, others) || isOuterWallAcross(wall, inside, outside, others);
    };
    if (across(*hit.collider)) return true;
    return std::ranges::any_of(Physics::overlapSphere(hit.point, onWallDepth, others, Triggers::Ignore),
                               [&](const Ref<Collider>& wall) { return wall != hit.collider && across(*wall); });
}

void CameraSeeThrough::onCreate() {
    rig = getComponent<BrackwaterCamera>();
}

void CameraSeeThrough::onLateUpdate() {
    List<Ref<Renderer>> inTheWay;
    lens.clear();
    nearTheLens.clear();
    covering.clear();
    inTheShot.clear();
    acrossTheView.clear();
    roomAround.clear();
    // Construct mode, which has a view of its own, switches the rig off meanwhile.
    if (followsPlayer()) {
        hideOwnBodyInScope();
        findInTheWay(rig->camera()->transform().position(), inTheWay);
    } else if (const Ref<Camera> view = Camera::main(); view && view->isActiveAndEnabled()) {
        // The builder's view, with no player to keep in it, still sees through a soldier whose helmet it stands over.
        const Vec3 eye = view->transform().position();
        for (const Ref<Collider>& near : Physics::overlapSphere(eye, nearDistance, bodyLayers, Triggers::Ignore))
            addRenderersOf(*near, inTheWay);
        findFillingTheView(*view, eye, infinity, nullptr, inTheWay);
        findSceneryAround(*view, inTheWay);
        findSignsBeforeTheBuild(*view, inTheWay);
        for (const Ref<Collider>& crown : Physics::overlapSphere(eye, builderCrownReach, foliageLayers, Triggers::Hit))
            addRenderersOf(*crown, inTheWay);
    }
    fade(inTheWay);
}

void CameraSeeThrough::hideOwnBodyInScope() const {
    const Ref<PlayerBehaviour> player = rig->target->getComponent<PlayerBehaviour>();
    const Ref<RenderOffViewCamera> bodyHider = rig->target->getComponent<RenderOffViewCamera>();
    // The body's own check runs before the camera has moved for the frame, and only by the distance from the head,
    // which the aiming eye swings past as it looks up and down.
    if (player && bodyHider && player->isLookingThroughScope()) bodyHider->ActiveRenderer(false);
}

void CameraSeeThrough::onDisable() {
    for (const auto& [renderer, share] : thinned)
        if (renderer) {
            renderer->shownShare = 1;
            renderer->wholeBeyond = 0;
        }
    thinned.clear();
}

void CameraSeeThrough::findInTheWay(Vec3 eye, List<Ref<Renderer>>& inTheWay) {
    const Transform& player = *rig->target;
    // Fallen, he is kept in view as his body lies, not the air where he had stood: the boss a stride off the body,
    // whose shoulders that line grazed from the death view above, was faded over the picture. The line then goes to
    // the middle of the body, as the death view weighs what hides it, and a foe that only stands near it stays whole:
    // the death view frames him beside the body, and thins him where he covers it.
    const Ref<PlayerBehaviour> behaviour = player.getComponent<PlayerBehaviour>();
    const std::optional<Bounds> fallen =
        behaviour && !behaviour->IsAlive() ? fallenFigure(player) : std::optional<Bounds>();
    const Vec3 way = (fallen ? fallen->center : player.position() + Vec3::up * targetHeight) - eye;
    const auto add = [&](const Collider& collider) {
        if (!collider.transform().isWithin(rig->target)) addRenderersOf(collider, inTheWay);
    };
    const List<RayHit> between =
        fallen ? Physics::castRayAll(eye, way, way.length(), bodyLayers, Triggers::Ignore)
               : Physics::castSphereAll(eye, castRadius, way, way.length(), bodyLayers, Triggers::Ignore);
    for (const RayHit& hit : between) add(*hit.collider);
    // The swept ball stops its reach short of the player, so that a sign behind the player stays whole.
    const float signSweep = std::max(way.length() - signReach, 0.0f);
    for (const RayHit& hit : Physics::castSphereAll(eye, signReach, way, signSweep, signLayers, Triggers::Ignore)) {
        if (hit.collider->transform().isWithin(rig->target)) continue;
        addRenderersOf(*hit.collider, inTheWay);
        noteSignAcrossTheView(*rig->camera(), *hit.collider);
    }
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, nearDistance, bodyLayers, Triggers::Ignore))
        add(*near);
    for (const Ref<Collider>& crown : Physics::overlapSphere(eye, foliageReach, foliageLayers, Triggers::Hit))
        add(*crown);
    // So does a crown, or a parasol's shade, that the camera looks down through at the player.
    for (const RayHit& hit : Physics::castRayAll(eye, way, way.length(), foliageLayers, Triggers::Hit))
        add(*hit.collider);
    findSlenderInTheWay(eye, inTheWay);
    findClothInTheWay(eye, inTheWay);
    findRoomAroundCamera(eye, inTheWay);
    findRoomBesideCamera(eye, inTheWay);
    findGateBarsInTheWay(eye, inTheWay);
    findPostsAtCrosshair(eye, inTheWay);
    const Camera& camera = *rig->camera();
    const float playerDepth = camera.worldToViewport(player.position() + Vec3::up * targetHeight).z;
    findSceneryBeside(camera, eye, playerDepth, inTheWay);
    findVehiclesBeside(camera, eye, playerDepth, inTheWay);
    findVehiclesHidingBoss(camera, inTheWay);
    findOverhangs(eye, inTheWay);
    findSignsBeside(camera, eye, playerDepth, distance(eye, player.position() + Vec3::up * targetHeight) + signReach,
                    inTheWay);
    findCrownsBeside(camera, eye, playerDepth, inTheWay);
    findFillingTheView(camera, eye, playerDepth, rig->target, inTheWay);
    findCoveringFoes(camera, eye, playerDepth, inTheWay);

    // The player's own body where the camera stands in it, or so close that the near plane would cut it open and
    // leave what it carries floating; and, more lightly, where it hides an enemy at close quarters. Otherwise it stays
    // whole.
    const float halfHeight = camera.nearClip * std::tan(camera.fieldOfView / 2 * degreesToRadians);
    const float halfWidth = halfHeight * camera.aspect();
    const float inside = std::sqrt(camera.nearClip * camera.nearClip + halfHeight * halfHeight + halfWidth * halfWidth);
    const auto isOwn = [&](const Ref<Collider>& collider) { return collider->transform().isWithin(rig->target); };
    const bool cameraInBody = std::ranges::any_of(
        Physics::overlapSphere(eye, inside + ownBodyReach, LayerMask::all, Triggers::Ignore), isOwn);
    // Pulled in so close that even his thinned figure would fill a wall of the picture, he goes out of it: a faint
    // cap and shoulder over a third of the view hide more than a clear view does, and the crosshair's area with them.
    const float byDistance = shareByCloseness(eye);
    const float filling =
        byDistance < 1 ? clamp01((figureViewShare() - closeFillStart) / std::max(closeFillEnd - closeFillStart, 1e-3f))
                       : 0.0f;
    const float closeShare = byDistance * (1 - filling);
    const bool hidesSomething = hidesEnemy(camera) || coversCrosshair(camera);
    if (!cameraInBody && !hidesSomething && closeShare >= 1) return;

    ownBodyShare = cameraInBody ? 0 : std::min(closeShare, hidesSomething ? hidingShownShare : 1.0f);
    for (const Ref<Renderer>& renderer : player.getComponentsInChildren<Renderer>())
        // What the camera does not draw, such as the body in a first-person view, needs no fading. Nor does the flash
        // of his shots: small and brief, it covers nothing, and gone with his body, his gun would fire unseen.
        if (camera.cullingMask.contains(renderer->object().layer()) && !renderer.as<ParticleSystem>() &&
            !inTheWay.contains(renderer))
            inTheWay.add(renderer);
}

bool CameraSeeThrough::isAttackerInSight(const Collider& foe, const Ref<CombatUnit>& own, Vec3 chest) const {
    const Ref<CombatUnit> unit = foe.getComponentInParent<CombatUnit>();
    const Ref<ScanTargetCombatUnit> scanner = unit ? unit->ScanTargetCombatUnit() : nullptr;
    if (!scanner || scanner->CombatUnit() != own) return false;
    // In sight of him: no wall between his chest and the foe's, which would stop its shots as it stops his.
    const Vec3 foeChest = foe.transform().position() + Vec3::up * targetHeight;
    const Vec3 way = foeChest - chest;
    return !Physics::castRay(chest, way, way.length(), rig->playerCameraSettings.wallLayers, Triggers::Ignore,
                             [&](const RayHit& hit) {
                                 return !hit.collider->transform().isWithin(rig->target) &&
                                        hit.collider->getComponentInParent<CombatUnit>() != unit;
                             });
}

bool CameraSeeThrough::hidesEnemy(const Camera& camera) const {
    const Transform& player = *rig->target;
    const Ref<PlayerBehaviour> behaviour = player.getComponent<PlayerBehaviour>();
    const Ref<CombatUnit> own = behaviour ? behaviour->CombatUnitMy : nullptr;
    const Ref<CharacterController> capsule = player.getComponent<CharacterController>();
    if (!own || !capsule) return false;

    // The body's picture is taken as that of its capsule, which the arms and the bag overhang a little; and that of
    // the gun in his hands, which with the arm that holds it reaches past the capsule towards the crosshair at the
    // height of the horizon, where a gunman down the range stands behind it in the picture.
    const Vec3 chest = player.position() + Vec3::up * targetHeight;
    const Bounds body{player.pointToWorld(capsule->center()),
                      Vec3(capsule->radius(), capsule->height() / 2, capsule->radius())};
    const auto picture = viewRect(camera, body);
    if (!picture) return false;
    const auto [low, high] = *picture;
    // The gun is taken as the line from where it is held to its muzzle, as thick as the hand and the forearm round it:
    // the box round all that is drawn of a rifle held aslant would take in the air beside it, where a foe is seen.
    std::optional<std::pair<Vec2, Vec2>> gunPicture;
    for (const Ref<PlayerWeapon>& gun : player.getComponentsInChildren<PlayerWeapon>()) {
        if (!gun->isActiveAndEnabled() || !gun->BulletPosition) continue;
        Bounds line{gun->transform().position(), Vec3::zero};
        line.include(gun->BulletPosition->position());
        line.extents = line.extents + Vec3::one * heldGunGirth / 2;
        if (const auto rect = viewRect(camera, line)) gunPicture = rect;
    }
    // Across the picture, what of a far foe's width his figure hides: the capsule's, with the gun's where the two meet.
    // A near one is wider than the gun, and one half out beside him past it is seen.
    float farFrom = low.x;
    float farTo = high.x;
    if (gunPicture && gunPicture->first.x <= high.x && gunPicture->second.x >= low.x) {
        farFrom = std::min(farFrom, gunPicture->first.x);
        farTo = std::max(farTo, gunPicture->second.x);
    }
    const float playerDepth = camera.worldToViewport(chest).z;
    const auto isWithin = [](Vec3 seen, Vec2 from, Vec2 to) {
        return seen.x > from.x && seen.x < to.x && seen.y > from.y && seen.y < to.y;
    };
    const auto isBehindBody = [&](Vec3 point, bool far = false) {
        const Vec3 seen = camera.worldToViewport(point);
        return seen.z > playerDepth && (isWithin(seen, low, high) ||
                                        (far && gunPicture && isWithin(seen, gunPicture->first, gunPicture->second)));
    };
    const auto isFoe = [&](const Collider& collider) {
        const Ref<CombatUnit> unit = collider.getComponentInParent<CombatUnit>();
        return unit && unit != own && !unit->IsDeath() && unit->IsEnemy(own) ? unit : Ref<CombatUnit>();
    };
    // One that shows beside the body is seen already: thinned over it, the body would draw it inside his figure. What
    // shows is its picture, not its capsule: one that claws at his shoulder from behind has its head and arms out
    // beside him, its capsule all but hidden.
    const auto isHiddenByBody = [&](const Collider& foe, bool far) {
        if (!isBehindBody(foe.transform().position() + Vec3::up * targetHeight, far)) return false;
        const float hidesFrom = far ? farFrom : low.x;
        const float hidesTo = far ? farTo : high.x;
        const Ref<RenderRagdoll> look = foe.getComponentInParent<RenderRagdoll>();
        const std::optional<Bounds> drawn = look ? drawnBounds(*look) : std::nullopt;
        const auto seen = viewRect(camera, drawn.value_or(foe.bounds()));
        if (!seen) return true;
        const auto [foeLow, foeHigh] = *seen;
        const float hidden = std::min(foeHigh.x, hidesTo) - std::max(foeLow.x, hidesFrom);
        if (hidden >= hiddenEnemyShare * (foeHigh.x - foeLow.x)) return true;
        // Straight behind him, with only its claws or hands reaching out on either side of his figure, it is not seen:
        // its head and trunk, the middle of its picture and its capsule, are what tell a foe, and those he hides.
        const float middle = (foeLow.x + foeHigh.x) / 2;
        if (middle <= hidesFrom || middle >= hidesTo) return false;
        const auto trunk = viewRect(camera, foe.bounds());
        if (!trunk) return true;
        const auto [trunkLow, trunkHigh] = *trunk;
        const float trunkHidden = std::min(trunkHigh.x, hidesTo) - std::max(trunkLow.x, hidesFrom);
        return trunkHidden >= hiddenEnemyShare * (trunkHigh.x - trunkLow.x);
    };
    // Under a foe that covers him from the camera's side, which is thinned for him to read through, his figure stays
    // whole: thinned too, the two would be ghosts through each other with a third body behind them, one heap.
    if (covering.empty()) {
        for (const Ref<Collider>& near : Physics::overlapSphere(chest, hiddenEnemyReach, bodyLayers, Triggers::Ignore))
            if (isFoe(*near) && isHiddenByBody(*near, false)) return true;
        // Farther off, one that has taken him for its target and sees him, a gunman down the street, shoots him from
        // behind his head unseen: that one shows through his figure at any distance, for him to answer it.
        for (const Ref<Collider>& far :
             Physics::overlapSphere(chest, hiddenAttackerReach, bodyLayers, Triggers::Ignore))
            if (isAttackerInSight(*far, own, chest) && isFoe(*far) &&
                isHiddenByBody(*far, distance(far->transform().position(), player.position()) > hiddenEnemyReach))
                return true;
    }

    // Aiming a grenade, he looks along the throw over his shoulder: where it comes down far ahead, and the end of its
    // arc, lie behind his head in the picture, and his figure lets them through as it does a foe there.
    if (const Ref<PlayerGrenadeProjectile> preview =
            behaviour->IsThrowingGrenade() ? player.getComponentInChildren<PlayerGrenadeProjectile>() : nullptr;
        preview && std::ranges::any_of(preview->AimedAt(), isBehindBody))
        return true;

    // The boss is the one foe that he has to see from afar. Making for him from ahead, it slides in the picture towards
    // his figure, where its legs or its chest go behind his head and shoulders: the figure lets it through as soon as a
    // part of its height goes behind it.
    for (const Ref<Collider>& far : Physics::overlapSphere(chest, hiddenBossReach, bodyLayers, Triggers::Ignore)) {
        const Ref<CombatUnit> unit = isFoe(*far);
        if (!unit || unit->type() != CombatUnitType::BigMutant) continue;
        const Bounds box = far->bounds();
        for (const float share : {0.25f, 0.5f, 0.75f})
            if (isBehindBody(Vec3(box.center.x, box.min().y + 2 * box.extents.y * share, box.center.z))) return true;
    }
    return false;
}

float CameraSeeThrough::shareByCloseness(Vec3 eye) const {
    // From the chest to the top of the head, which the pivot follows down as the player crouches.
    const Vec3 pivot = rig->pivot->position();
    const Vec3 low = pivot + Vec3::up * chestBelowPivot;
    const Vec3 high = pivot + Vec3::up * headAbovePivot;
    const float along = clamp01(dot(eye - low, high - low) / (high - low).lengthSquared());
    const float away = distance(eye, lerp(low, high, along));
    // Thin, not gone, an arm's length off: a see-through head and shoulders, left of the crosshair, hide little of what
    // it is on, and without them a player backed into a corner no longer knows where he stands.
    const float room = (away - closeFadeEnd) / std::max(closeFadeStart - closeFadeEnd, 1e-3f);
    if (away >= closeGoneStart) return lerp(closeShownShare, 1.0f, clamp01(room));
    // Nearer still, the faint figure would be no more than the back of his cap across the lower picture.
    const float left = (away - closeGoneEnd) / std::max(closeGoneStart - closeGoneEnd, 1e-3f);
    return lerp(0.0f, closeShownShare, clamp01(left));
}

float CameraSeeThrough::figureViewShare() const {
    const Transform& player = *rig->target;
    const Ref<CharacterController> capsule = player.getComponent<CharacterController>();
    if (!capsule || !rig->camera()) return 0;
    const Bounds body{player.pointToWorld(capsule->center()),
                      Vec3(capsule->radius(), capsule->height() / 2, capsule->radius())};
    return visibleViewShare(*rig->camera(), body);
}

bool CameraSeeThrough::coversCrosshair(const Camera& camera) const {
    const Transform& view = camera.transform();
    const float reach = distance(view.position(), rig->target->position()) + crosshairReachPastPlayer;
    // Not on the layer that queries skip, where the player's wide, unseen contact capsule is: crouched, the line
    // through the crosshair passes through its top, a hand's breadth beside the drawn body.
    const std::optional<RayHit> first =
        Physics::castRay(view.position(), view.forward(), reach, Physics::defaultLayers, Triggers::Ignore);
    return first && first->collider->transform().isWithin(rig->target);
}

void CameraSeeThrough::findSlenderInTheWay(Vec3 eye, List<Ref<Renderer>>& inTheWay) {
    if (sceneryLayers == LayerMask::none) return;
    // A post stands for itself, with the lamp or the sign on it.
    const auto add = [&](const Collider& collider) {
        if (!isSlenderScenery(collider) || collider.transform().isWithin(rig->target)) return;
        addRenderersBelow(collider, inTheWay);
        noteAcrossTheView(collider);
    };
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, castRadius, sceneryLayers, Triggers::Ignore))
        add(*near);
    for (const float height : figureHeights) {
        const Vec3 way = rig->target->position() + Vec3::up * height - eye;
        for (const RayHit& hit :
             Physics::castSphereAll(eye, castRadius, way, way.length(), sceneryLayers, Triggers::Ignore))
            add(*hit.collider);
    }
    // Beside that line too, a lamp post or a stem at the camera's side, nearer than he stands and running from the
    // bottom of the picture to its top, is a band down the screen that splits the view, whether or not a foe that
    // crowds him stands behind it: it goes out whole.
    const Camera& camera = *rig->camera();
    const Vec3 chest = rig->target->position() + Vec3::up * targetHeight;
    const float playerDepth = camera.worldToViewport(chest).z;
    for (const Ref<Collider>& near :
         Physics::overlapSphere(eye, distance(eye, chest), sceneryLayers, Triggers::Ignore)) {
        if (!isSlenderScenery(*near) || near->transform().isWithin(rig->target)) continue;
        const auto rect = viewRect(camera, near->bounds());
        if (!rect || rect->second.x <= 0 || rect->first.x >= 1) continue;
        const float depth = camera.worldToViewport(near->bounds().center).z;
        if (depth > 0 && depth < playerDepth && spansTheViewHeight(*near, camera)) add(*near);
    }
    // A crate or a barrel behind him, which the camera looks over at his head, hides his legs: it is seen through too.
    const float feet = rig->target->position().y;
    for (const float height : legHeights) {
        const Vec3 way = rig->target->position() + Vec3::up * height - eye;
        for (const RayHit& hit : Physics::castRayAll(eye, way, way.length(), sceneryLayers, Triggers::Ignore)) {
            if (hit.collider->transform().isWithin(rig->target)) continue;
            if (isLowScenery(*hit.collider, feet))
                addRenderersOfLowThing(*hit.collider, feet, inTheWay);
            else if (isLowRailing(*hit.collider, feet))
                addRenderersAt(*hit.collider, hit.point, inTheWay);
            else if (isSlopeAcrossLegs(*hit.collider, eye, chest, feet))
                addRenderersOfPiece(*hit.collider, inTheWay);
        }
    }
    // So is a pillar, the foot of a mast or the leg of a crane, that the camera has passed or that he stands behind.
    for (const float height : figureHeights) {
        const Vec3 body = rig->target->position() + Vec3::up * height;
        for (const RayHit& hit :
             Physics::castRayAll(eye, body - eye, distance(eye, body), sceneryLayers, Triggers::Ignore))
            if (!hit.collider->transform().isWithin(rig->target) &&
                (isPillarAcross(*hit.collider, eye, body, sceneryLayers) || isWallAcross(*hit.collider, body, eye))) {
                addRenderersBelow(*hit.collider, inTheWay);
                if (isPillarAcross(*hit.collider, eye, body, sceneryLayers)) noteAcrossTheView(*hit.collider);
                if (isRoomWallAcross(*hit.collider, body, eye, sceneryLayers))
                    addRenderersBelow(*hit.collider, roomAround);
                // From within the room, the wall that it looks out through at him spans the whole picture: a ghost of
                // it, and of the room round the camera, would wash the view out pale. The building goes out whole.
                if (isOuterWallAcross(*hit.collider, body, eye, sceneryLayers))
                    addRenderersBelow(*hit.collider, acrossTheView);
            }
    }
    // The camera looks past a room's wall at his shoulders too, as it looks in at the door beside it: a pier there that
    // cuts off half his figure thins with the building, as one across his middle does.
    const Vec3 chestMiddle = rig->pivot->position() + Vec3::up * chestBelowPivot;
    const Vec3 across = rig->camera()->transform().right() * halfShoulders;
    for (const Vec3 shoulder : {chestMiddle - across, chestMiddle + across})
        for (const RayHit& hit :
             Physics::castRayAll(eye, shoulder - eye, distance(eye, shoulder), sceneryLayers, Triggers::Ignore))
            if (!hit.collider->transform().isWithin(rig->target) && isWallAcross(*hit.collider, shoulder, eye)) {
                addRenderersBelow(*hit.collider, inTheWay);
                if (isRoomWallAcross(*hit.collider, shoulder, eye, sceneryLayers))
                    addRenderersBelow(*hit.collider, roomAround);
            }
}

void CameraSeeThrough::findClothInTheWay(Vec3 eye, List<Ref<Renderer>>& inTheWay) {
    if (sceneryLayers == LayerMask::none) return;
    // The camera stands in a tent's cloth with his back to it: from within, its picture would close round the lens, so
    // it goes out whole. Between the camera and him, it thins.
    const Camera& camera = *rig->camera();
    const float halfHeight = camera.nearClip * std::tan(camera.fieldOfView / 2 * degreesToRadians);
    const float lens = std::sqrt(camera.nearClip * camera.nearClip +
                                 halfHeight * halfHeight * (1 + camera.aspect() * camera.aspect()));
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, lens, sceneryLayers, Triggers::Ignore)) {
        if (!isCloth(*near) || near->transform().isWithin(rig->target)) continue;
        addRenderersBelow(*near, inTheWay);
        addRenderersBelow(*near, acrossTheView);
    }
    for (const float height : figureHeights) {
        const Vec3 body = rig->target->position() + Vec3::up * height;
        for (const RayHit& hit :
             Physics::castRayAll(eye, body - eye, distance(eye, body), sceneryLayers, Triggers::Ignore))
            if (isCloth(*hit.collider) && !hit.collider->transform().isWithin(rig->target))
                addRenderersBelow(*hit.collider, inTheWay);
    }
    // Beside the camera, reaching nearer than he stands, its side fills a side of the picture with blank cloth, as a
    // parked car's flank does: it thins too.
    const float playerDepth = camera.worldToViewport(rig->target->position() + Vec3::up * targetHeight).z;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, fillReach, sceneryLayers, Triggers::Ignore)) {
        if (!isCloth(*near) || near->transform().isWithin(rig->target)) continue;
        const Bounds box = near->bounds();
        if (nearestDepth(camera, box) < playerDepth && visibleViewShare(camera, box) > besideShare)
            addRenderersBelow(*near, inTheWay);
    }
}

bool CameraSeeThrough::isWallAcross(const Collider& solid, Vec3 body, Vec3 eye) const {
    return isRoomWallAcross(solid, body, eye, sceneryLayers) || isOuterWallAcross(solid, body, eye, sceneryLayers);
}

void CameraSeeThrough::noteAcrossTheView(const Collider& post) {
    if (!spansTheViewHeight(post, *rig->camera())) return;
    for (const Ref<Renderer>& renderer : post.transform().getComponentsInChildren<Renderer>())
        if (!acrossTheView.contains(renderer)) acrossTheView.add(renderer);
}

void CameraSeeThrough::findRoomAroundCamera(Vec3 eye, List<Ref<Renderer>>& inTheWay) const {
    if (sceneryLayers == LayerMask::none) return;
    if (!Physics::castRay(eye, Vec3::up, ceilingReach, sceneryLayers, Triggers::Ignore)) return;
    // The camera has gone into a shop that he stands outside of, or in the doorway of, as it does past the door when he
    // turns to the street beside it: its way to him goes out through the doorway, and no ray to him meets the front.
    // Yet the door posts, the piers and the window frames beside him hide the street where a foe comes at him.
    const Vec3 chest = rig->target->position() + Vec3::up * targetHeight;
    const float reach = distance(eye, chest);
    List<Ref<Transform>> weighed;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, reach, sceneryLayers, Triggers::Ignore)) {
        const Ref<Transform> owner = near->transform();
        if (near->isTrigger() || owner->isWithin(rig->target) || weighed.contains(owner)) continue;
        weighed.add(owner);
        const std::optional<Bounds> room = roomOf(near->object());
        if (!room || !room->contains(eye)) continue;
        // Well inside, the shop's front is ahead of him, not between him and the camera.
        const Vec3 doorway(onWallDepth, 0, onWallDepth);
        if (Bounds{room->center, maxPerAxis(room->extents - doorway, Vec3::zero)}.contains(chest)) continue;
        if (!isWalledIn(near->object(), eye, 2 * room->extents.length())) continue;
        // So is he in a corner of the room or against its wall, in the room with the camera rather than in its doorway:
        // the shop's walls round both of them, and the shelves along them, are no more in the way than those of any
        // room. The walls that he stands within are those of the building that the piece is part of.
        const auto standsWithin = [&](const Transform& walls) {
            const std::optional<Bounds> around = roomOf(walls.object());
            return around && around->contains(chest) && isWalledIn(walls.object(), chest, 2 * around->extents.length());
        };
        bool inTheRoom = false;
        for (Ref<Transform> piece = owner; piece && !inTheRoom; piece = piece->parent())
            inTheRoom = standsWithin(*piece);
        if (inTheRoom) continue;
        addRenderersBelow(*near, inTheWay);
    }
}

void CameraSeeThrough::findRoomBesideCamera(Vec3 eye, List<Ref<Renderer>>& inTheWay) {
    if (sceneryLayers == LayerMask::none) return;
    // Looking in at the door at him, from outside beside it, the camera has the front wall at its side: the door post
    // cuts off his gun arm, and the wall beyond the post takes half the picture. The building makes way as it does for
    // the camera beyond its wall, faded only as far as he stands.
    const Camera& camera = *rig->camera();
    const Vec3 chest = rig->target->position() + Vec3::up * targetHeight;
    const float playerDepth = camera.worldToViewport(chest).z;
    List<Ref<Transform>> weighed;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, fillReach, sceneryLayers, Triggers::Ignore)) {
        const Ref<Transform> owner = near->transform();
        if (near->isTrigger() || owner->isWithin(rig->target) || weighed.contains(owner)) continue;
        const Bounds box = near->bounds();
        if (nearestDepth(camera, box) >= playerDepth || visibleViewShare(camera, box) <= besideShare) continue;
        weighed.add(owner);
        const std::optional<Bounds> room = roomOf(near->object());
        // He is within its walls, in the room or in its doorway, under its roof; the camera is out of them.
        if (!room || room->contains(eye) || !room->contains(chest) ||
            !Physics::castRay(chest, Vec3::up, room->max().y + roofOverWalls - chest.y, sceneryLayers,
                              Triggers::Ignore))
            continue;
        addRenderersBelow(*near, inTheWay);
        addRenderersBelow(*near, roomAround);
    }
}

void CameraSeeThrough::findGateBarsInTheWay(Vec3 eye, List<Ref<Renderer>>& inTheWay) const {
    const LayerMask walls = rig->playerCameraSettings.wallLayers;
    const Vec3 chest = rig->target->position() + Vec3::up * targetHeight;
    for (const RayHit& hit : Physics::castRayAll(eye, chest - eye, distance(eye, chest), walls, Triggers::Ignore))
        if (isGateBars(*hit.collider)) addRenderersBelow(*hit.collider, inTheWay);
}

void CameraSeeThrough::findPostsAtCrosshair(Vec3 eye, List<Ref<Renderer>>& inTheWay) {
    if (sceneryLayers == LayerMask::none) return;
    // Just past the player on the line through the crosshair, a stout pillar such as a radio mast hides what he aims
    // at as a post does. But one that his shots would meet there stays plain enough to see that it is in the way: seen
    // through, it shows a foe in the clear that the rounds never reach.
    const Ray crosshair{eye, rig->camera()->transform().forward()};
    const float reach = distance(eye, rig->target->position()) + crosshairPostReach;
    for (const RayHit& hit :
         Physics::castRayAll(crosshair.origin, crosshair.direction, reach, sceneryLayers, Triggers::Ignore)) {
        if (!isStoutScenery(*hit.collider) || hit.collider->transform().isWithin(rig->target)) continue;
        const bool takesTheShots = !isLookedPast(rig->target, crosshair, hit);
        // Not a tree that takes them: thinned lightly with its stem, its crown hung over the top of the picture as a
        // tinted haze above a dark wedge. It fades as a stem in the way does, or stays whole.
        const auto isCrown = [&](const Ref<Collider>& part) { return foliageLayers.contains(part->object().layer()); };
        if (takesTheShots &&
            std::ranges::any_of(hit.collider->transform().getComponentsInChildren<Collider>(), isCrown))
            continue;
        addRenderersBelow(*hit.collider, inTheWay);
        if (takesTheShots) addRenderersBelow(*hit.collider, inTheShot);
    }
}

void CameraSeeThrough::findSceneryBeside(const Camera& camera, Vec3 eye, float playerDepth,
                                         List<Ref<Renderer>>& inTheWay) {
    if (sceneryLayers == LayerMask::none) return;
    const float feet = rig->target->position().y;
    // A low thing is weighed wherever it stands nearer than he does: a weapon stand's plinth a stride past the reach
    // of the rest still fills the lower corner of the picture under the buttons. Off to the side, as a barrel by the
    // kerb is in the narrow aimed view, such a thing nearer than he is can stand further from the lens than he does.
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, std::max(fillReach, reachInView(camera, playerDepth)),
                                                            sceneryLayers, Triggers::Ignore)) {
        if (near->transform().isWithin(rig->target) || near->isTrigger()) continue;
        // Beyond the reach, only a low thing is weighed: the rest is left before the dearer tests.
        const bool withinReach = distance(near->bounds().closestPoint(eye), eye) <= fillReach &&
                                 distance(near->closestPoint(eye), eye) <= fillReach;
        if (!withinReach && !isLowScenery(*near, feet)) continue;
        // A stall is weighed whole, its counter, its posts and its awning together.
        const std::optional<Bounds> whole = roomOf(near->object());
        const bool stall = whole && isStall(*whole);
        const Bounds box = stall ? *whole : near->bounds();
        const bool pier = !stall && isStoutScenery(*near);
        // A barrel or a crate right before the camera, lower than a pier, fills a lower corner of the picture as one
        // does: it is weighed the same way. Not a slab of the ground under the camera, which barely stands over it.
        const bool low = !stall && !pier && isLowScenery(*near, feet) && box.max().y >= feet + lowStands;
        if (!withinReach && !low) continue;
        // So is the side of a car jump or a ramp that the camera passes along, lower than its top.
        const bool slopeSide = !stall && !pier && !low && isBesideSlopeSide(*near, eye);
        // A pier stands nearer than he does; a stall, as long as a car, need only reach nearer, as a sign does: beside
        // him, its awning hangs over the top of the picture from the camera's side to beyond him. So need a slope's
        // side, which runs on from beside the camera to beyond him.
        const bool nearer = pier || low ? camera.worldToViewport(box.center).z < playerDepth
                                        : (stall || slopeSide) && nearestDepth(camera, box) < playerDepth;
        if (!nearer || visibleViewShare(camera, box) <= (low ? lowBesideShare : besideShare)) continue;
        if (slopeSide) {
            addRenderersOfPiece(*near, inTheWay);
            continue;
        }
        if (low) {
            addRenderersOfLowThing(*near, feet, inTheWay);
            continue;
        }
        addRenderersBelow(*near, inTheWay);
        // A lamp post or a pier so near that it runs from the bottom of the picture to its top goes out whole: a ghost
        // of it would be a band down the screen.
        if (pier) noteAcrossTheView(*near);
    }
    // The leg of a crane is one piece with the rest of it, no pier by the box round it all: it is sought among the
    // rest. Off at the side of the picture, a leg a little further than `fillReach` off still fills a third of it.
    const float playerReach = distance(eye, rig->target->position() + Vec3::up * targetHeight);
    for (const Ref<Collider>& near :
         Physics::overlapSphere(eye, std::max(fillReach, playerReach), sceneryLayers, Triggers::Ignore)) {
        // Only what stands taller than a person: not the ground, nor a kerb.
        if (near->transform().isWithin(rig->target) || near->isTrigger() ||
            near->bounds().extents.y * 2 < slenderHeight || isStoutScenery(*near) || isLowScenery(*near, feet))
            continue;
        if (const std::optional<Bounds> whole = roomOf(near->object()); whole && isStall(*whole)) continue;
        findPillarBeside(camera, *near, playerDepth, std::max(fillReach, playerReach), inTheWay);
    }
    // One wall piece standing on its own, as the one on show in a square does, is no wall that the camera stays in
    // front of: reaching nearer than he stands, it fills the side of the picture beside him as a pier does, also where
    // it stands beside him rather than beside the camera.
    if (pieceLayers == LayerMask::none) return;
    for (const Ref<Collider>& near :
         Physics::overlapSphere(eye, std::max(fillReach, playerDepth), pieceLayers, Triggers::Ignore)) {
        if (near->transform().isWithin(rig->target) || near->isTrigger()) continue;
        const Bounds box = near->bounds();
        const Vec3 size = box.extents * 2;
        if (size.y < slenderHeight || std::max(size.x, size.z) > loneWallLength || isStoutScenery(*near) ||
            nearestDepth(camera, box) >= playerDepth || visibleViewShare(camera, box) <= besideShare ||
            !standsAlone(*near, sceneryLayers, pieceLayers, rig->target))
            continue;
        addRenderersBelow(*near, inTheWay);
    }
}

void CameraSeeThrough::findPillarBeside(const Camera& camera, const Collider& solid, float playerDepth, float reach,
                                        List<Ref<Renderer>>& inTheWay) {
    // A tower that makes way for the player by itself, as a watchtower among whose legs he stands does, is left to do
    // so: both fading it would fight over how much of it shows.
    if (isCloth(solid) || solid.getComponentInParent<MakesWayForPlayer>()) return;
    if (!hasPillarInView(solid, camera, reach, sceneryLayers)) return;
    const Cover cover = coverNearerThan(solid, camera, playerDepth);
    if (cover.share <= besideShare) return;
    addRenderersBelow(solid, inTheWay);
    // From the bottom of the picture to its top, a ghost of the leg would be a band down the screen, as a pier's is.
    if (cover.spansTheHeight) addRenderersBelow(solid, acrossTheView);
}

void CameraSeeThrough::findOverhangs(Vec3 eye, List<Ref<Renderer>>& inTheWay) const {
    if (sceneryLayers == LayerMask::none) return;
    const std::optional<RayHit> above = Physics::castRay(eye, Vec3::up, overhangReach, sceneryLayers, Triggers::Ignore);
    if (!above || above->collider->transform().isWithin(rig->target)) return;
    const Collider& overhang = *above->collider;
    // Thin, as an awning is: not a ceiling over a room that the camera has backed into, nor a roof's whole body.
    const Vec3 overTop = above->point + Vec3::up * overhangThickness;
    if (!overhang.castRay({overTop, Vec3::down}, overhangThickness * 2)) return;
    addRenderersBelow(overhang, inTheWay);
}

void CameraSeeThrough::findVehiclesBeside(const Camera& camera, Vec3 eye, float playerDepth,
                                          List<Ref<Renderer>>& inTheWay) const {
    List<Ref<Collider>> hulls;
    if (!findVehicleHulls(eye, fillReach, hulls)) return;
    for (const Ref<Collider>& hull : hulls) {
        // As long as a stall, it need only reach nearer than he stands: beside him, from the camera's side to past
        // him, its roll cage and flank fill a side of the picture.
        const Bounds box = hull->bounds();
        if (nearestDepth(camera, box) < playerDepth && visibleViewShare(camera, box) > besideShare)
            addRenderersBelow(*hull, inTheWay);
    }
    // A wrecked tank beside him, reaching back past the camera, fills half the picture with its flank as a parked car
    // does: it is weighed whole, by the box round its hull, turret and gun.
    if (sceneryLayers == LayerMask::none || wreckTag.empty()) return;
    List<Ref<Transform>> wrecks;
    for (const Ref<Collider>& part : Physics::overlapSphere(eye, fillReach, sceneryLayers, Triggers::Ignore)) {
        Ref<Transform> wreck = part->transform();
        while (wreck && wreck->object().tag() != wreckTag) wreck = wreck->parent();
        if (!wreck || wrecks.contains(wreck)) continue;
        wrecks.add(wreck);
        std::optional<Bounds> box;
        for (const Ref<Collider>& piece : wreck->getComponentsInChildren<Collider>()) {
            if (piece->isTrigger()) continue;
            if (box)
                box->include(piece->bounds());
            else
                box = piece->bounds();
        }
        if (box && nearestDepth(camera, *box) < playerDepth && visibleViewShare(camera, *box) > besideShare)
            for (const Ref<Renderer>& renderer : wreck->getComponentsInChildren<Renderer>())
                if (!inTheWay.contains(renderer)) inTheWay.add(renderer);
    }
}

bool CameraSeeThrough::isWreck(const Collider& solid) const {
    if (wreckTag.empty()) return false;
    for (Ref<Transform> wreck = solid.transform(); wreck; wreck = wreck->parent())
        if (wreck->object().tag() == wreckTag) return true;
    return false;
}

void CameraSeeThrough::findVehiclesHidingBoss(const Camera& camera, List<Ref<Renderer>>& inTheWay) const {
    // The boss, the one foe that he has to see from afar, goes behind a car parked ahead of him, its cab and its bed
    // across the boss's legs and chest in the picture: the car makes way for it, as his own figure does.
    const Ref<PlayerBehaviour> player = rig->target->getComponent<PlayerBehaviour>();
    const Ref<CombatUnit> own = player ? player->CombatUnitMy : nullptr;
    if (!own) return;
    const Vec3 chest = rig->target->position() + Vec3::up * targetHeight;
    List<Ref<Collider>> hulls;
    if (!findVehicleHulls(chest, hiddenBossReach, hulls) || hulls.empty()) return;
    List<Vec3> boss;
    for (const Ref<Collider>& far : Physics::overlapSphere(chest, hiddenBossReach, bodyLayers, Triggers::Ignore)) {
        const Ref<CombatUnit> unit = far->getComponentInParent<CombatUnit>();
        if (!unit || unit->IsDeath() || unit->type() != CombatUnitType::BigMutant || !unit->IsEnemy(own)) continue;
        const Bounds box = far->bounds();
        for (const float share : {0.25f, 0.5f, 0.75f})
            boss.add(Vec3(box.center.x, box.min().y + 2 * box.extents.y * share, box.center.z));
    }
    if (boss.empty()) return;
    for (const Ref<Collider>& hull : hulls) {
        const Bounds box = hull->bounds();
        const auto rect = viewRect(camera, box);
        if (!rect) continue;
        const float depth = camera.worldToViewport(box.center).z;
        const bool hidesBoss = std::ranges::any_of(boss, [&](Vec3 point) {
            const Vec3 seen = camera.worldToViewport(point);
            return seen.z > depth && seen.x > rect->first.x && seen.x < rect->second.x && seen.y > rect->first.y &&
                   seen.y < rect->second.y;
        });
        if (hidesBoss) addRenderersBelow(*hull, inTheWay);
    }
}

bool CameraSeeThrough::findVehicleHulls(Vec3 centre, float reach, List<Ref<Collider>>& hulls) const {
    if (vehicleLayers == LayerMask::none) return false;
    const Ref<PlayerBehaviour> player = rig->target->getComponent<PlayerBehaviour>();
    if (player && player->IsDrivingVehicle()) return false;
    List<Ref<VehicleBody>> weighed;
    for (const Ref<Collider>& part : Physics::overlapSphere(centre, reach, vehicleLayers, Triggers::Ignore)) {
        const Ref<VehicleBody> vehicle = part->getComponentInParent<VehicleBody>();
        if (!vehicle || weighed.contains(vehicle)) continue;
        weighed.add(vehicle);
        // The box of the body, not of the wheels, which stick out of it and are no more than a tyre at the edge.
        if (const Ref<Collider> hull = vehicle->getComponent<Collider>()) hulls.add(hull);
    }
    return true;
}

void CameraSeeThrough::noteSignAcrossTheView(const Camera& camera, const Collider& piece) {
    // Its board and posts together: right before the camera, the posts run from the bottom of the picture to its top
    // and the board's letters hang over a corner of it, a ghost of either a smear on the screen.
    const Bounds box = signBounds(piece, signLayers);
    const Vec3 eye = camera.transform().position();
    const auto rect = visibleViewRect(camera, box);
    const bool spans = distance(box.closestPoint(eye), eye) <= atPostReach ||
                       (rect && rect->first.y <= 0 && rect->second.y >= 1 && rect->second.x > 0 && rect->first.x < 1);
    if (!spans) return;
    const Ref<Transform> owner = piece.transform().parent() ? piece.transform().parent() : piece.transform();
    for (const Ref<Renderer>& renderer : owner->getComponentsInChildren<Renderer>())
        if (!acrossTheView.contains(renderer)) acrossTheView.add(renderer);
}

void CameraSeeThrough::findSignsBeside(const Camera& camera, Vec3 eye, float playerDepth, float reach,
                                       List<Ref<Renderer>>& inTheWay) {
    if (signLayers == LayerMask::none) return;
    List<Ref<Transform>> weighed;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, reach, signLayers, Triggers::Ignore)) {
        const Ref<Transform> sign = near->transform().parent() ? near->transform().parent() : near->transform();
        if (weighed.contains(sign) || (rig && rig->target && near->transform().isWithin(rig->target))) continue;
        weighed.add(sign);
        // The board alone, up over the posts, covers little of the view; with its posts it is a wall beside him.
        const Bounds box = signBounds(*near, signLayers);
        if (nearestDepth(camera, box) < playerDepth && visibleViewShare(camera, box) > besideShare) {
            addRenderersOf(*near, inTheWay);
            noteSignAcrossTheView(camera, *near);
        }
    }
}

void CameraSeeThrough::findSignsBeforeTheBuild(const Camera& view, List<Ref<Renderer>>& inTheWay) {
    if (signLayers == LayerMask::none) return;
    const Vec3 eye = view.transform().position();
    const Vec3 ahead = view.transform().forward();
    // A piece goes where the line through the crosshair meets the ground or a solid; it passes through a sign, which
    // is no footing for one, so a sign before that place would stand over the cards while he picks one, hiding where
    // it goes. What that line meets is weighed as the player is on foot, and a sign just behind it stays whole.
    const std::optional<RayHit> sight =
        Physics::castRay(eye, ahead, builderSightReach, sceneryLayers | pieceLayers | vehicleLayers, Triggers::Ignore);
    const float reach = sight ? sight->distance : builderSightReach;
    for (const RayHit& hit : Physics::castSphereAll(eye, signReach, ahead, std::max(reach - signReach, 0.0f),
                                                    signLayers, Triggers::Ignore)) {
        addRenderersOf(*hit.collider, inTheWay);
        noteSignAcrossTheView(view, *hit.collider);
    }
    findSignsBeside(view, eye, reach, reach + signReach, inTheWay);
}

void CameraSeeThrough::findCrownsBeside(const Camera& camera, Vec3 eye, float playerDepth,
                                        List<Ref<Renderer>>& inTheWay) const {
    if (foliageLayers == LayerMask::none) return;
    for (const Ref<Collider>& crown : Physics::overlapSphere(eye, fillReach, foliageLayers, Triggers::Hit)) {
        if (crown->transform().isWithin(rig->target)) continue;
        const Bounds box = crown->bounds();
        // One that stands ahead of the camera hangs its mass of leaves across the street beyond; of one behind it only
        // the fringe overhead reaches into the top of the picture, which is weighed as any scenery beside it is.
        const float share = camera.worldToViewport(box.center).z > 0 ? crownShare : besideShare;
        if (nearestDepth(camera, box) < playerDepth && visibleViewShare(camera, box) > share)
            addRenderersOf(*crown, inTheWay);
    }
}

void CameraSeeThrough::findSceneryAround(const Camera& view, List<Ref<Renderer>>& inTheWay) const {
    if (sceneryLayers == LayerMask::none) return;
    const Vec3 eye = view.transform().position();
    const Vec3 lens = eye + view.transform().forward() * view.nearClip;
    for (const Ref<Collider>& near : Physics::overlapSphere(eye, fillReach, sceneryLayers, Triggers::Ignore)) {
        const SceneObject& piece = near->object();
        if (Quillmark::isInsideDrawn(piece, eye) || Quillmark::isInsideDrawn(piece, lens))
            addRenderersBelow(*near, inTheWay);
    }
}

void CameraSeeThrough::findFillingTheView(const Camera& camera, Vec3 eye, float playerDepth, Ref<Transform> own,
                                          List<Ref<Renderer>>& inTheWay) {
    List<Ref<RenderRagdoll>> weighed;
    for (const Ref<Collider>& part :
         Physics::overlapSphere(eye, fillReach, bodyLayers | ragdollLayers, Triggers::Ignore)) {
        const Ref<RenderRagdoll> body = part->getComponentInParent<RenderRagdoll>();
        if (!body || weighed.contains(body) || (own && body->transform().isWithin(own))) continue;
        weighed.add(body);
        const std::optional<Bounds> drawn = drawnBounds(*body);
        if (!drawn) continue;
        // The margin takes in the near plane's whole picture, a few centimetres round the lens: a body that it cuts
        // open where it is in view lies within it. One that only reaches past the camera's side is not cut in the
        // picture.
        const bool cameraIn = Bounds{drawn->center, drawn->extents + Vec3::one * drawnMargin}.contains(eye);
        const bool aimedAt = !cameraIn && isAimedFoe(camera, *body, *drawn);
        addPartsNearTheLens(*body, eye, aimedAt ? aimedFoeShownShare : shownShare, inTheWay);
        const bool fills =
            camera.worldToViewport(drawn->center).z < playerDepth && viewShare(camera, *drawn) > fillShare;
        if (!cameraIn && !fills) continue;
        for (const Ref<Renderer>& renderer : body->transform().getComponentsInChildren<Renderer>()) {
            if (!inTheWay.contains(renderer)) inTheWay.add(renderer);
            if (cameraIn) lens.add(renderer);
        }
    }
}

void CameraSeeThrough::addPartsNearTheLens(const RenderRagdoll& body, Vec3 eye, float least,
                                           List<Ref<Renderer>>& inTheWay) {
    // Each part by its own distance, as props are: the gun that a soldier holds out towards the lens fades before his
    // boots do.
    for (const Ref<Renderer>& part : body.transform().getComponentsInChildren<Renderer>()) {
        if (!part->isActiveAndEnabled()) continue;
        const Bounds box = part->bounds();
        const float away = distance(box.closestPoint(eye), eye);
        const float room = (away - lensFadeEnd) / std::max(lensFadeStart - lensFadeEnd, 1e-3f);
        const float share = lerp(least, 1.0f, clamp01(room));
        if (share >= 1) continue;
        nearTheLens[part] = share;
        if (!inTheWay.contains(part)) inTheWay.add(part);
    }
}

bool CameraSeeThrough::isAimedFoe(const Camera& camera, const RenderRagdoll& body, const Bounds& drawn) const {
    if (!followsPlayer()) return false;
    const Ref<PlayerBehaviour> player = rig->target->getComponent<PlayerBehaviour>();
    if (!player || !player->IsAiming() || !player->IsAlive()) return false;
    const Ref<CombatUnit> own = player->CombatUnitMy;
    // The unit sits on the character below the body.
    const Ref<CombatUnit> unit = body.getComponentInChildren<CombatUnit>();
    if (!own || !unit || unit == own || unit->IsDeath() || !unit->IsEnemy(own)) return false;
    const Transform& view = camera.transform();
    return meetsBox(drawn, view.position(), view.forward(), fillReach);
}

void CameraSeeThrough::findCoveringFoes(const Camera& camera, Vec3 eye, float playerDepth,
                                        List<Ref<Renderer>>& inTheWay) {
    const Transform& player = *rig->target;
    const Ref<PlayerBehaviour> behaviour = player.getComponent<PlayerBehaviour>();
    const Ref<CombatUnit> own = behaviour ? behaviour->CombatUnitMy : nullptr;
    const Ref<CharacterController> capsule = player.getComponent<CharacterController>();
    if (!own || !capsule) return;
    // His figure's picture is taken as that of his capsule, as where his body hides a foe; fallen, as that of his
    // body as it lies: the boss beside the body, that covered only the air where he had stood, was faded over the
    // picture after his death.
    const std::optional<Bounds> fallen = behaviour->IsAlive() ? std::nullopt : fallenFigure(player);
    const Bounds body = fallen ? *fallen
                               : Bounds{player.pointToWorld(capsule->center()),
                                        Vec3(capsule->radius(), capsule->height() / 2, capsule->radius())};
    const auto figure = viewRect(camera, body);
    if (!figure) return;
    const auto [low, high] = *figure;
    const float figureArea = (high.x - low.x) * (high.y - low.y);
    if (figureArea <= 0) return;

    List<Ref<RenderRagdoll>> weighed;
    const float reach = distance(eye, player.position() + Vec3::up * targetHeight);
    for (const Ref<Collider>& part : Physics::overlapSphere(eye, reach, bodyLayers | ragdollLayers, Triggers::Ignore)) {
        const Ref<RenderRagdoll> foe = part->getComponentInParent<RenderRagdoll>();
        if (!foe || weighed.contains(foe) || foe->transform().isWithin(rig->target)) continue;
        weighed.add(foe);
        const Ref<CombatUnit> unit = part->getComponentInParent<CombatUnit>();
        if (!unit || unit == own || unit->IsDeath() || !unit->IsEnemy(own)) continue;
        const std::optional<Bounds> drawn = drawnBounds(*foe);
        if (!drawn || camera.worldToViewport(drawn->center).z >= playerDepth) continue;
        // One cut by the near plane has no picture of its own here: it makes way as one that the camera stands in.
        const auto seen = viewRect(camera, *drawn);
        if (!seen) continue;
        const auto [foeLow, foeHigh] = *seen;
        const float acrossShared = std::min(foeHigh.x, high.x) - std::max(foeLow.x, low.x);
        const float upShared = std::min(foeHigh.y, high.y) - std::max(foeLow.y, low.y);
        if (acrossShared <= 0 || upShared <= 0 || acrossShared * upShared < coveringShare * figureArea) continue;
        for (const Ref<Renderer>& renderer : foe->transform().getComponentsInChildren<Renderer>()) {
            if (!inTheWay.contains(renderer)) inTheWay.add(renderer);
            covering.add(renderer);
        }
    }
}

void CameraSeeThrough::fade(const List<Ref<Renderer>>& inTheWay) {
    // What makes way for the player by itself, as a watchtower among whose legs he stands does, is left to do so: both
    // fading it would fight over how much of it shows, and a leg from the bottom of the picture to its top would take
    // the whole tower out of it, with him on its floor.
    for (const Ref<Renderer>& renderer : inTheWay)
        if (!renderer->getComponentInParent<MakesWayForPlayer>()) thinned.try_emplace(renderer, renderer->shownShare);

    const float step = Time::delta() * (1 - std::min(shownShare, sceneryShownShare)) / std::max(fadeTime, 1e-3f);
    // The room that he stands in, looked into from beyond its wall, fades only as far as he stands: its far and side
    // walls, its ceiling and what stands along them show whole round him, as a room, and he through the near wall.
    // Faded all through, it left him out in the open, with the sky and the dunes beyond where its walls had been.
    const float roomDepth =
        followsPlayer() ? rig->camera()->worldToViewport(rig->target->position() + Vec3::up * targetHeight).z : 0;
    for (auto entry = thinned.begin(); entry != thinned.end();) {
        auto& [renderer, share] = *entry;
        if (!renderer) {
            entry = thinned.erase(entry);
            continue;
        }
        share = moveTowards(
            share, inTheWay.contains(renderer) ? shareInTheWay(*renderer, lens.contains(renderer)) : 1.0f, step);
        renderer->shownShare = share;
        renderer->wholeBeyond = roomDepth > 0 && roomAround.contains(renderer) ? roomDepth : 0;
        entry = share >= 1 ? thinned.erase(entry) : std::next(entry);
    }
}

bool CameraSeeThrough::followsPlayer() const {
    return rig && rig->isActiveAndEnabled() && rig->target && rig->camera();
}

float CameraSeeThrough::shareInTheWay(const Renderer& renderer, bool atTheLens) const {
    if (rig && rig->target && renderer.transform().isWithin(rig->target)) return ownBodyShare;
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<CombatUnit> own = player ? player->CombatUnitMy : nullptr;
    const Ref<CombatUnit> unit = renderer.getComponentInParent<CombatUnit>();
    const bool enemy = own && unit && unit != own && !unit->IsDeath() && unit->IsEnemy(own);
    const bool character = unit || renderer.getComponentInParent<RenderRagdoll>();
    const float thinnedShare = character ? shownShare : sceneryShownShare;
    // A foe beside the camera is one that he has to see to fight: it stays whole, and only the boss, which from there
    // hides the whole picture, is thinned, lightly, also where it covers him. Another foe that covers his figure is
    // thinned enough for him to read through it, and no more. One whose picture the camera stands in would be drawn cut
    // open at the lens. Only the camera that follows him on foot keeps foes whole: the builder's view has no fight in
    // it, and from the car those who crowd the camera are not at his side.
    const bool foeToFight = enemy && !atTheLens && followsPlayer();
    const bool boss = unit && unit->type() == CombatUnitType::BigMutant;
    const bool coversHim =
        std::ranges::any_of(covering, [&](const Ref<Renderer>& foe) { return foe.get() == &renderer; });
    const float share = !foeToFight ? thinnedShare
                        : boss      ? std::max(bossShownShare, thinnedShare)
                        : coversHim ? coveringShownShare
                                    : 1.0f;
    // Whatever else it is, a character's part at the lens shows no more than a prop there would; but for the boss,
    // whose bulk reaches the lens whenever he stands between the camera and the player, and who stays readable there.
    const auto atTheLensShare =
        std::ranges::find_if(nearTheLens, [&](const auto& part) { return part.first.get() == &renderer; });
    if (atTheLensShare != nearTheLens.end() && !(foeToFight && boss)) return std::min(share, atTheLensShare->second);
    const bool meetsShots =
        std::ranges::any_of(inTheShot, [&](const Ref<Renderer>& post) { return post.get() == &renderer; });
    if (meetsShots) return std::max(share, inTheShotShownShare);
    // A faint ghost of a post from the bottom of the picture to its top reads as a smear on the screen, not a post.
    const bool spansTheView =
        std::ranges::any_of(acrossTheView, [&](const Ref<Renderer>& post) { return post.get() == &renderer; });
    return spansTheView ? 0.0f : share;
}

}  // namespace Brackwater
