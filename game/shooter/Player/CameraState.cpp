#include "game/shooter/Player/CameraState.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Humanoid.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/ConstructObjects/DrawnPick.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/CameraSeeThrough.h"
#include "game/shooter/Player/CustomExtensions.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"
#include "game/shooter/World/Cloth.h"

using namespace engine;

namespace Brackwater {

namespace {

/// The least room kept between the camera and a wall, also where the near plane would fit in less.
constexpr float wallProbeRadius = 0.1f;
/// Kept beyond the corners of the near plane, so that rounding never lets a wall show through.
constexpr float nearPlaneMargin = 1.1f;
/// Metres that the camera rises when walls pull it in all the way and it has come in from the side onto the line
/// behind the player, to look over his head rather than into the back of it. Over the shoulder it does not rise: it
/// comes in along the line of its own view, so the crosshair stays on what it was on, a foe that claws at him too.
constexpr float pulledInRise = 0.45f;
constexpr float aimTime = 0.1f;  ///< Seconds.
/// Metres ahead of the camera within which it does not turn to keep what the crosshair was on under it, as it goes to
/// the sights or back: so near, that would swing the view round.
constexpr float nearestSight = 0.5f;
/// Degrees, of yaw and of pitch, by which the view turns at the most to keep what the crosshair was on under it. From
/// the eye, half a metre left of the camera over the shoulder, that keeps what lies some 2.5 m off or further: a foe at
/// the player's elbow would take a turn of some 45 degrees, and the view instead turns only this far towards him.
constexpr float greatestSightTurn = 10;
/// Metres of room that the other shoulder has to leave beyond this one's before the camera goes over to it.
constexpr float shoulderSwapGain = 1;
/// Metres beyond the camera, or his shoulder, on its outer side, within which a wall that runs along beside it fills
/// that half of the picture: over the shoulder next to a building's side, the camera looks over the other one, where
/// that leaves the same room and no wall hugs it there.
constexpr float huggingWallReach = 0.5f;
/// The more that such a wall has to leave before the camera goes back over the right shoulder, so that it does not swap
/// to and fro at the edge of that reach.
constexpr float unhuggingGain = 0.3f;
/// Metres from where the way back starts within which a shop's front, or another room's outer wall, that he stands
/// against stops the camera so near his head that his figure goes out of the picture: the camera goes on into the room
/// instead and looks out through the wall. Further off it stops in front of the wall, under an awning, say.
constexpr float outerWallReach = 0.6f;
/// Metres beside the pivot from which a place looks over a shoulder.
constexpr float shoulderWidth = 0.3f;
/// Steps in which a camera that does not see the player is pulled in along its way back.
constexpr int sightSteps = 8;
/// Metres from the pivot, which is a little below the eyes, to the middle of the chest, and from there to a shoulder.
constexpr float chestBelowPivot = -0.3f;
constexpr float halfShoulders = 0.3f;
/// The shares of the side offset, from the shoulder in, that a camera that walls pull in tries, and the metres further
/// back that a narrower one has to reach to be taken.
constexpr float narrowerSides[] = {0.5f, 0};
constexpr float narrowingGain = 0.3f;
/// Metres over its resting place that the camera climbs to look over a low solid behind the player, such as a car or a
/// crate, rather than be pulled in onto his head; what is taller, a wall or a container, still pulls it in.
constexpr float lowSolidClimb = 0.6f;
/// Metres over the shoulder up to which the camera climbs over a vehicle behind the player, as far as clears its hull:
/// a truck's stands some 2.9 m high, out of the reach of the climb over a car, and the camera pulled in onto his head
/// left nothing of him in the picture.
constexpr float vehicleClimb = 1.6f;
/// Metres above the player's feet, a little below his hips, down to which the camera keeps his body in view.
constexpr float hipsAboveFeet = 0.8f;
/// Metres above the player's feet up to which a solid is low: a crate, a row of sandbags, a railing, which the camera
/// looks over at him though it hides his legs.
constexpr float lowSolidTop = 1.3f;
/// The least upward share of the normal of a face that a line to his hips comes down onto as onto a low top.
constexpr float lowTopFacing = 0.7f;
/// Halvings of the climb in the search for the least one that clears the solid: a few centimetres.
constexpr int climbSteps = 4;
/// Metres from the pivot within which a camera stopped by a wall behind him is near enough to thin his figure: there it
/// may go on into a solid block that stopped it, and stand inside.
constexpr float solidBlockNear = 2.2f;
/// Metres from the pivot within which a camera stopped by a wrecked tank's hull behind him stands on his head, where
/// it looks over the hull instead.
constexpr float wreckClimbNear = 1;
/// Metres further back than the wall that a place inside such a block has to lie: a wall a hand thick leaves none.
constexpr float solidBlockGain = 1;
/// Metres across, both ways, from which a solid is a block that the camera may stand in, as wide as a container: not a
/// wall, a pier or a post, which it stays in front of.
constexpr float solidBlockWidth = 2.5f;
/// Degrees off the block's face, about the vertical, within which the camera looks out of it: the sides of its view,
/// some 45 degrees off its middle, still leave the block through that face. Turned further, along a row of containers,
/// they would leave it through the far side and show what the row walls off.
constexpr float solidBlockFacing = 30;
/// Metres between the places along the way that are tried inside a block.
constexpr float solidBlockStep = 0.1f;
/// Metres past the solid's face within which what is drawn of it has to close the way to him: the box round a row of
/// containers is a little larger than they are.
constexpr float drawnFaceMargin = 0.15f;

/// Degrees between the rises that the camera tries over a wall at his back, the lowest first; and degrees a second of
/// its rise, of its look down, and of their return.
constexpr float riseStep = 5;
constexpr float riseSpeed = 180;
/// Degrees below the horizon that the raised camera looks at the most. Straight down, the picture holds the top of his
/// head and the ground round his feet, and nothing of what comes at him; a little short of that it still shows the
/// foe that claws at him and where he faces.
constexpr float steepestRaisedLook = 80;
/// Metres ahead of his shoulder that the raised camera looks at, where a foe that claws at him stands: he stands low in
/// the picture and what he faces above him. And degrees below the middle of the picture that his shoulder may stand at
/// the most, which it nears where the camera stands straight over him.
constexpr float raisedLookAhead = 1;
constexpr float raisedShoulderBelowTheMiddle = 20;
/// Of the room kept from walls, the share that a raised place has to have clear round it: a place that walls pulled in
/// stands just that room off the wall that stopped it, and a hair either way would call it in the open, or in the wall,
/// from one frame to the next.
constexpr float openShare = 0.9f;
/// Metres of open air over a raised place.
constexpr float raisedHeadroom = 1;
/// Metres and degrees within which the place, the wall and the pivot have to stay for the rise found to hold.
constexpr float raiseSearchSlack = 0.01f;
constexpr float raiseSearchTurnSlack = 0.5f;

/// Metres round the box of a solid's meshes within which a ray that meets the solid meets what is drawn of it.
constexpr float drawnHitMargin = 0.1f;

/// Metres that the way out keeps off a wall that it has met. A ball that touches a wall where it starts does not meet
/// it, so that the way on from there, back from the shoulder, would pass into a wall that slants across it.
constexpr float wallSkin = 0.02f;

// Each is the share of the remaining way for a second.
constexpr float pitchSpeed = 14;
constexpr float returnSpeed = 100;
constexpr float zoomSpeed = 12;
constexpr float vehicleReturnSpeed = 14;
constexpr float vehicleZoomSpeed = 2;

/// Seconds that the camera watches the player fall from where it stood, and then takes to draw back to where it frames
/// him.
constexpr float fallTime = 0.9f;
constexpr float deathFramingTime = 1.2f;
/// As it draws back from one view of the body to another, the camera swings round the body, rather than straight
/// across: from one side of it to the other, the way across passed over the body looking past it, the body under the
/// buttons and his killer out of the picture, or looked straight down. The swing is tried at this many places for
/// walls; and it keeps to the straight way from within this many metres of straight over the body.
constexpr int swingChecks = 8;
constexpr float swingLeastReach = 0.3f;
/// Metres above his feet of the middle of a fallen body, and its length, and the height of a killer's chest.
constexpr float fallenBodyHeight = 0.3f;
constexpr float fallenBodyLength = 1.6f;
constexpr float killerChest = 1.2f;
/// Metres from the fallen body within which his killer is framed with him.
constexpr float killerFramingReach = 15;
/// The metres more that the camera stands back after a death for each metre between the body and the killer, so that
/// both fit in the picture.
constexpr float deathViewSpread = 0.5f;
/// How far from the body towards the killer the middle of the picture lies.
constexpr float killerShareOfView = 0.35f;
/// Metres from the middle of the picture, and above the body, beyond which the camera does not stand back to take in
/// a killer far off: from there the body and the killer were small figures under the death screen's words. A killer
/// that does not fit in from there is left out, and framed once he comes nearer.
constexpr float deathViewFarthest = 9;
constexpr float deathViewHighest = 6;
/// Metres from a part of the fallen body within which what stands in the way of the camera's view of it is taken to be
/// what that part lies against: a hand or his back that has come to rest against a wall, or a little way into it, is
/// seen up to the wall.
constexpr float limbAgainstWall = 0.15f;
/// Of his head, hands and feet, how many may lie out of sight: a fallen body can come to rest with its head or an arm
/// through a wall, where no view shows them.
constexpr int limbsInWall = 2;
/// Metres round the body within which no post may stand on the camera's side of it beside it in the picture, nor
/// between it and the killer: as a share of the picture's width, no nearer than this.
constexpr float postsAround = 5;
constexpr float postClearance = 0.12f;
/// Metres from the camera within which no post or lamp may stand in the picture at all: so near, it runs across the
/// whole of it, a dark bar beside the body and the killer.
constexpr float postsBeforeCamera = 3;
/// Metres round the body within which the posts and lamps near the places that a look for a view tries are found
/// once for all of them; for a place further off, they are found for it alone.
constexpr float slenderReach = 16;
constexpr int postSteps = 8;
/// Degrees round the body between two headings that the search tries, out both ways from the camera's own.
constexpr float deathHeadingStep = 30;
/// Degrees down beyond which a search looks at the killer from above rather than from the side.
constexpr float steepestFromTheSide = 60;
/// The share of the picture's height, from the bottom, at which the body lies: above the buttons of the screen after a
/// death, and below its words, with the weapon bar further down and the health bar over all.
constexpr float deathViewBodyHeight = 0.45f;
/// The part of the picture, across and from the bottom, within which the body and the killer have to lie: clear of the
/// bars along its top and its bottom, and of the buttons of the screen after a death, which would otherwise cover the
/// foe that the picture is there to show. The body lies over them.
constexpr float deathViewLeft = 0.12f;
constexpr float deathViewRight = 0.88f;
constexpr float deathViewTop = 0.8f;
constexpr float deathViewBodyBottom = 0.36f;
/// As `deathViewBodyBottom`, of a view turned aside from the body: its picture leans, and a foot that settles after the
/// view is chosen sinks towards the buttons.
constexpr float turnedBodyBottom = 0.4f;
/// The share of the picture's height over `deathViewBodyBottom` to which a view looked further down lifts the lowest
/// part of the body.
constexpr float liftedBodyMargin = 0.05f;
/// The share of the picture's height, from the bottom, over which no part of the body lies in a view looked further
/// down or turned to the killer: under the death screen's words.
constexpr float movedBodyTop = 0.6f;
/// Where those buttons stand across the picture, with room for the girth of a big foe, and how high they reach: his
/// killer stands over them where a view shows him so, else no lower than `deathViewKillerBottom`.
constexpr float deathButtonsLeft = 0.22f;
constexpr float deathButtonsRight = 0.78f;
constexpr float deathButtonsTop = 0.34f;
constexpr float deathButtonsBottom = 0.24f;
constexpr float deathViewKillerBottom = 0.3f;
/// Across the picture, at the height of the death screen's words, the points through which the camera has to see at
/// least this share of the way to the body past all that is drawn there: from over a shop's doorway, the awning and the
/// front over the door would fill the top of the picture with their stripes.
constexpr float overheadHeight = 0.8f;
constexpr float overheadAcross[] = {0.15f, 0.3f, 0.5f, 0.7f, 0.85f};
constexpr float overheadShare = 0.75f;
/// Where the death screen's title stands, across and from the bottom of the picture: "You died" and what killed him,
/// over the body, and the skull over them. His killer may not stand under it, where it hid a foe that stood over the
/// body.
constexpr float deathTitleLeft = 0.36f;
constexpr float deathTitleRight = 0.64f;
constexpr float deathTitleBottom = 0.53f;
constexpr float deathSkullLeft = 0.45f;
constexpr float deathSkullRight = 0.55f;
constexpr float deathSkullBottom = 0.72f;
/// The share of a killer's girth, from his middle out, that has to stand clear of the title: the side of a big foe may
/// reach under its ends, where the rest of him still shows.
constexpr float killerGirthClear = 0.5f;
/// Metres round the body within which others who stand there, a zombie come up behind his killer, say, may not stand
/// under the death screen's title either, where a view keeps them clear of it: the skull and the words stood over one.
constexpr float bystandersAround = 10;
/// Metres above his feet of a killer's head, where he has no head bone.
constexpr float killerHeadHeight = 1.7f;
/// Metres round the camera after a death within which nobody may stand, the killer or another: from inside the boss,
/// or against it, the picture was half filled with its body drawn see-through. Where a view leaves that much room, it
/// counts from what is drawn of him, not from his solid.
constexpr float characterRoom = 1.0f;
/// Metres by which what is drawn of a character may reach out past his solid: the boss's arms and spikes stand well
/// beyond it, and a camera a metre from its solid looked down through its shoulders.
constexpr float drawnPastSolid = 2.0f;
/// Seconds between the looks that the camera takes, once it frames the body, at whether his killer is still in the
/// picture: one that walks or leaps off after the kill, as the boss does, is framed anew where it has gone.
constexpr float killerLookTime = 0.5f;
/// Metres that the killer has to go from where he stood when the camera framed him before it frames him anew for
/// standing under the title.
constexpr float killerWalkedOn = 1;
/// Metres between the places further back than a search's own that the camera tries for a killer as big as the boss,
/// whose whole figure does not fit in the picture from nearer; and the height of what is drawn of a killer from which
/// he is that big.
constexpr float standBackStep = 1;
constexpr float bigKillerHeight = 2.5f;

/// Keeps in `most` the most colliders that the physics queries made within one of its scopes tried.
struct MostQueryTestsScope {
    int& most;
    std::uint64_t began = Physics::queryTestsOnThisThread();
    ~MostQueryTestsScope() { most = std::max(most, int(Physics::queryTestsOnThisThread() - began)); }
};

/// Whether `at`, across and up from the lower left corner of the picture, lies under the death screen's title.
bool underTitle(Vec3 at) {
    const auto under = [&](float left, float right, float bottom) {
        return at.x >= left && at.x <= right && at.y >= bottom;
    };
    return under(deathTitleLeft, deathTitleRight, deathTitleBottom) ||
           under(deathSkullLeft, deathSkullRight, deathSkullBottom);
}

/// Whether `at`, across and up from the lower left corner of the picture, lies behind the buttons of the screen after
/// a death.
bool behindButtons(Vec3 at) {
    return at.x >= deathButtonsLeft && at.x <= deathButtonsRight && at.y >= deathButtonsBottom &&
           at.y <= deathButtonsTop;
}

/// The middle of the top of what is drawn of a killer: a big foe's spikes and raised arms stand well over his head,
/// and from above, looking down at him, under the title where his head was clear of it.
Vec3 drawnTop(const Bounds& drawn) {
    return drawn.center + Vec3::up * drawn.extents.y;
}

/// Whether his killer stands in the picture at `at`, across and up from the lower left corner and how far ahead; with
/// `clearOfButtons`, not where the buttons stand over him; and with `clearOfTitle`, not under the title, where his
/// head has to be in the picture too, though it may reach over the top of the part that the death view keeps him in,
/// as a big foe's does, and his sides have only to keep clear of the title.
bool killerInPicture(std::optional<Vec3> at, bool clearOfButtons, bool clearOfTitle,
                     KillerPart part = KillerPart::Middle) {
    if (!at || at->z <= 0 || (clearOfTitle && underTitle(*at))) return false;
    if (part == KillerPart::Side) return true;
    if (part == KillerPart::Head && !clearOfTitle) return true;
    if (at->x < deathViewLeft || at->x > deathViewRight) return false;
    if (part == KillerPart::Head) return at->y <= 1;
    if (at->y > deathViewTop) return false;
    const bool besideButtons = at->x < deathButtonsLeft || at->x > deathButtonsRight;
    return at->y >= (besideButtons || !clearOfButtons ? deathViewKillerBottom : deathButtonsTop);
}

std::optional<float> nearer(std::optional<float> one, std::optional<float> other) {
    if (!one) return other;
    if (!other) return one;
    return std::min(*one, *other);
}

/// The box of what is drawn of a character: his skin, or the meshes on the parts of his ragdoll; not what he carries.
std::optional<Bounds> drawnLook(const Transform& character) {
    const Ref<RenderRagdoll> look = character.getComponentInParent<RenderRagdoll>();
    if (!look) return std::nullopt;
    std::optional<Bounds> drawn;
    const auto include = [&](const Ref<SceneObject>& part) {
        if (!part || !part->isActiveInHierarchy()) return;
        for (const Ref<Renderer>& renderer : part->transform().getComponentsInChildren<Renderer>())
            if (renderer->isActiveAndEnabled()) {
                if (drawn)
                    drawn->include(renderer->bounds());
                else
                    drawn = renderer->bounds();
            }
    };
    include(look->renderSkin);
    for (const Ref<SceneObject>& part : look->ObjectRenderRagdolls()) include(part);
    return drawn;
}

/// Metres above where the player stood of the point nearer than which a character that covers the body or fills the
/// view is drawn see-through.
constexpr float seeThroughHeight = 1.2f;
/// The share of the picture above which such a character, within the metres from the camera, is drawn see-through,
/// as one that fills the view before the player is; and the share of the body's picture that he has to cover to be.
constexpr float killerFillShare = 0.12f;
constexpr float killerFillReach = 3;
constexpr float killerCoverShare = 0.35f;

/// How what is drawn of a killer stands in a view: `Whole`, all of it in the picture, his top and his sides too;
/// `Out`, none of it in the picture; `Cut`, partly out past the picture's edge; `SeeThrough`, nearer than the body
/// where he covers it, or near the camera and filling much of the picture, so that the camera draws him see-through:
/// a big foe filled a third of the picture with a faded shape.
enum class DrawnKiller { Whole, Out, Cut, SeeThrough };

/// The lower left and upper right corners of the picture of `box`, by all of its corners, as the camera weighs what it
/// thins; none where a corner lies behind the camera. `at` is as for `drawnKillerIn`.
template <class Viewed>
std::optional<std::pair<Vec2, Vec2>> pictureOf(const Bounds& box, Viewed at) {
    Vec2 low = Vec2::one, high = Vec2::zero;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const std::optional<Vec3> seen = at(box.center + box.extents * sign);
        if (!seen) return std::nullopt;
        low = {std::min(low.x, seen->x), std::min(low.y, seen->y)};
        high = {std::max(high.x, seen->x), std::max(high.y, seen->y)};
    }
    return std::pair{low, high};
}

/// The box of the points of a fallen body: its head, hips, hands and feet, or the ends of its outline.
Bounds boxOf(std::span<const Vec3> points) {
    Bounds box{points.front(), Vec3::zero};
    for (const Vec3 point : points) box.include(point);
    return box;
}

/// `at` gives where a point lies in the view, across and up from the lower left corner and how far ahead, where it is
/// ahead at all, from the camera at `eye`; `bodyDepth` is how far ahead the body lies, and `body` the box of its head,
/// hips, hands and feet, whose picture the camera weighs as it weighs a foe's that covers it.
template <class Viewed>
DrawnKiller drawnKillerIn(const Bounds& drawn, Vec3 eye, float bodyDepth, const Bounds& body, Viewed at) {
    // The corners of the box at half its height give his width, the middles of its top and its bottom his height: its
    // other corners lie well out past the figure, beside his head and his feet.
    const Vec3 outline[] = {drawn.center + Vec3(drawn.extents.x, 0, drawn.extents.z),
                            drawn.center + Vec3(drawn.extents.x, 0, -drawn.extents.z),
                            drawn.center + Vec3(-drawn.extents.x, 0, drawn.extents.z),
                            drawn.center - Vec3(drawn.extents.x, 0, drawn.extents.z),
                            drawn.center + Vec3::up * drawn.extents.y,
                            drawn.center - Vec3::up * drawn.extents.y};
    float left = infinity, right = -infinity, bottom = infinity, top = -infinity;
    int behind = 0;
    for (const Vec3 point : outline) {
        const std::optional<Vec3> seen = at(point);
        if (!seen) {
            ++behind;
            continue;
        }
        left = std::min(left, seen->x);
        right = std::max(right, seen->x);
        bottom = std::min(bottom, seen->y);
        top = std::max(top, seen->y);
    }
    if (behind == int(std::size(outline))) return DrawnKiller::Out;
    // Reaching past the camera, he is right at the lens.
    const std::optional<Vec3> middle = at(drawn.center);
    if (behind > 0 || !middle) return DrawnKiller::SeeThrough;
    if (right < 0 || left > 1 || top < 0 || bottom > 1) return DrawnKiller::Out;
    if (middle->z < bodyDepth) {
        // How much of the body he covers, and of the picture he fills, is weighed as the camera weighs it when it
        // thins him: by the pictures of his whole box and of the body's, their corners too, which from near stand well
        // out past his outline.
        const auto box = pictureOf(drawn, at);
        const auto bodyPicture = pictureOf(body, at);
        if (!box || !bodyPicture) return DrawnKiller::SeeThrough;
        const auto [boxLow, boxHigh] = *box;
        const auto [bodyLow, bodyHigh] = *bodyPicture;
        const float acrossShared = std::min(boxHigh.x, bodyHigh.x) - std::max(boxLow.x, bodyLow.x);
        const float upShared = std::min(boxHigh.y, bodyHigh.y) - std::max(boxLow.y, bodyLow.y);
        const bool overBody =
            acrossShared > 0 && upShared > 0 &&
            acrossShared * upShared >= killerCoverShare * (bodyHigh.x - bodyLow.x) * (bodyHigh.y - bodyLow.y);
        const float share = std::max(std::clamp(boxHigh.x, 0.f, 1.f) - std::clamp(boxLow.x, 0.f, 1.f), 0.f) *
                            std::max(std::clamp(boxHigh.y, 0.f, 1.f) - std::clamp(boxLow.y, 0.f, 1.f), 0.f);
        const bool fills = distance(drawn.closestPoint(eye), eye) < killerFillReach && share > killerFillShare;
        if (overBody || fills) return DrawnKiller::SeeThrough;
    }
    return left < 0 || right > 1 || bottom < 0 || top > 1 ? DrawnKiller::Cut : DrawnKiller::Whole;
}

const WeaponScopeSettings& currentScope() {
    return PlayerBehaviour::instance->CurrentWeaponBehaviour()->ScopeSettings;
}

/// Where a point lies in the camera's view, across and up from the lower left corner and how far ahead, where it is
/// ahead of the camera at all.
std::optional<Vec3> aheadInView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.worldToViewport(point);
    return seen.z > 0 ? std::optional(seen) : std::nullopt;
}

}  // namespace

bool CameraState::isLowSolid(const Collider& solid) const {
    const Bounds box = solid.bounds();
    return box.center.y + box.extents.y <= brackwaterCamera->target->position().y + lowSolidTop;
}

float CameraState::wallClearance() const {
    const Camera& camera = *brackwaterCamera->camera();
    const float halfHeight = camera.nearClip * std::tan(camera.fieldOfView / 2 * degreesToRadians);
    const float halfWidth = halfHeight * camera.aspect();
    const float corner = std::sqrt(camera.nearClip * camera.nearClip + halfHeight * halfHeight + halfWidth * halfWidth);
    return std::max(wallProbeRadius, corner * nearPlaneMargin);
}

std::optional<float> CameraState::wallAlong(Vec3 origin, Vec3 direction, float reach, LayerMask walls,
                                            bool throughPosts) const {
    if (reach <= 0 || direction == Vec3::zero) return std::nullopt;
    if (!throughPosts) {
        const auto wall = Physics::castSphere(origin, wallClearance(), direction, reach, walls, Triggers::Ignore);
        if (!wall) return std::nullopt;
        return wall->distance;
    }
    // As the nearest cast does, what the ball overlaps where it starts, at distance 0, is no wall ahead. A pillar or a
    // mast that the ball comes out of again before it stops, with the camera's room to spare, is passed too: the
    // camera stands beyond it and looks through it, where stopping in front of it would leave the camera on his head.
    const float room = wallClearance();
    const Vec3 way = direction.normalized();
    const Vec3 end = origin + way * reach;
    const List<RayHit> hits = Physics::castSphereAll(origin, room, direction, reach, walls, Triggers::Ignore);
    // So is the wall of a room that he stands in, with what is drawn on it, a window's frame inside or out: the camera
    // stands outside and looks back in through it.
    List<bool> pillars;
    List<bool> roomWalls;
    for (const RayHit& hit : hits) {
        roomWalls.add(hit.distance > 0 &&
                      (isRoomWallAcross(*hit.collider, origin, end, walls) ||
                       (hit.distance <= outerWallReach && isOuterWallAcross(*hit.collider, origin, end, walls))));
        // And so is the slope of a car jump that the way ends over, where it rises as high as the camera: the camera
        // stands over it, as it does over the low end, and looks past its edge at him.
        pillars.add(hit.distance > 0 && (roomWalls.back() || isGateBars(*hit.collider) ||
                                         isPillarAcross(*hit.collider, origin, end, walls) ||
                                         isOverSlope(*hit.collider, end, origin, room) ||
                                         isOverSlopeAbove(*hit.collider, end, origin, room)));
    }
    for (size_t index = 0; index < hits.size(); ++index)
        for (size_t wall = 0; wall < hits.size() && !pillars[index] && hits[index].distance > 0; ++wall)
            if (roomWalls[wall] && isOnWall(*hits[wall].collider, hits[index].point)) pillars[index] = true;
    std::optional<float> nearest;
    for (size_t index = 0; index < hits.size(); ++index) {
        const RayHit& hit = hits[index];
        // A tent's cloth is no wall either: the camera stands in it, where it is not drawn, rather than on his head;
        // nor is a stall's awning, which thins with the stall round the camera.
        if (hit.distance > 0 && !isSlenderScenery(*hit.collider) && !isCloth(*hit.collider) &&
            !isStallAwning(*hit.collider) && !pillars[index] && (!nearest || hit.distance < *nearest))
            nearest = hit.distance;
    }
    // Each pillar that the stop is too near to, or in, stops the ball in front of it instead, which may bring it near
    // another one on the way.
    for (bool moved = true; moved;) {
        moved = false;
        const Vec3 stop = origin + way * nearest.value_or(reach);
        for (size_t index = 0; index < hits.size(); ++index) {
            const RayHit& hit = hits[index];
            if (!pillars[index] || (nearest && hit.distance >= *nearest) ||
                distance(hit.collider->closestPoint(stop), stop) > room + wallSkin)
                continue;
            nearest = hit.distance;
            moved = true;
            break;
        }
    }
    return nearest;
}

std::optional<float> CameraState::tyreAlong(Vec3 origin, Vec3 direction, float reach, LayerMask walls) const {
    if (reach <= 0 || direction == Vec3::zero) return std::nullopt;
    const float room = wallClearance();
    const std::optional<RayHit> tyre =
        Physics::castRay(origin, direction, reach + room, walls, Triggers::Ignore,
                         [](const RayHit& hit) { return hit.collider->meetsOnlyMovers(); });
    if (!tyre) return std::nullopt;
    return std::max(tyre->distance - room, 0.0f);
}

bool CameraState::stopAtWall(Vec3 direction, float reach, LayerMask walls) const {
    const Vec3 origin = brackwaterCamera->pivot->position();
    const std::optional<float> wall = wallAlong(origin, direction, reach, walls);
    if (wall) brackwaterCamera->cameraContainer->setPosition(origin + direction.normalized() * *wall);
    return wall.has_value();
}

void CameraState::zoomTowards(float fieldOfView, float speed) const {
    Camera& camera = *brackwaterCamera->camera();
    camera.fieldOfView = lerp(camera.fieldOfView, fieldOfView, Time::delta() * speed);
}

void CameraFollowState::OnEnter() {
    sight.reset();
    raisedDegrees = 0;
    raisedLook = 0;
    lastRaiseSearch.reset();
    brackwaterCamera->cameraContainer->setLocalRotation(Quat::identity);
    pivotCurrentLocalRotation = brackwaterCamera->pivot->localEulerAngles();
    pivotCurrentLocalRotation.x = CustomExtensions::WrapAngle(pivotCurrentLocalRotation.x);
}

std::pair<float, float> CameraFollowState::pitchLimits() const {
    const PlayerCameraSettings& settings = brackwaterCamera->playerCameraSettings;
    if (PlayerBehaviour::instance->IsCrouching()) return {settings.crouchMinAngle, settings.crouchMaxAngle};
    return {settings.standMinAngle, settings.standMaxAngle};
}

void CameraFollowState::turn(float yaw, float pitch) {
    brackwaterCamera->transform().rotate(Vec3::up, yaw);
    if (sight) ownTurn += Vec2(yaw, pitch);

    const auto [lowest, highest] = pitchLimits();
    pivotCurrentLocalRotation.x = clamp(pivotCurrentLocalRotation.x - pitch, lowest, highest);
    pivotCurrentLocalRotation.z = 0;
    Transform& pivot = *brackwaterCamera->pivot;
    pivot.setLocalRotation(
        slerp(pivot.localRotation(), Quat::euler(pivotCurrentLocalRotation), Time::delta() * pitchSpeed));

    Transform& player = *brackwaterCamera->target;
    player.setEulerAngles(player.eulerAngles().withY(pivot.eulerAngles().y));
}

void CameraFollowState::keepInSight(Vec3 point) {
    sight = point;
    sightSince = Time::now();
    sightFrom = Vec2(brackwaterCamera->transform().eulerAngles().y, pivotCurrentLocalRotation.x);
    ownTurn = Vec2::zero;
}

void CameraFollowState::turnOntoSight(Vec3 place) {
    if (!sight) return;
    // For as long as the way to the sights takes, at the most: in long frames the container gets there sooner.
    if (Time::now() - sightSince > aimTime) {
        sight.reset();
        return;
    }

    // Where the container comes to in this frame, where no wall stops it. A first-person place keeps to its eye.
    const float side = std::abs(place.x) < shoulderWidth ? 1 : brackwaterCamera->shoulderSide;
    const Vec3 headedFor = place.withX(side * std::abs(place.x));
    const Vec3 container = brackwaterCamera->cameraContainer->localPosition();
    const Vec3 lens =
        lerp(container, headedFor, Time::delta() * returnSpeed) + brackwaterCamera->cameraTransform->localPosition();
    const std::optional<Vec2> look = lookAt(*sight, lens);
    if (!look) {
        sight.reset();
        return;
    }

    // By a few degrees at the most: a swing of tens of them, onto what stands at his elbow, loses the picture.
    const float yaw = clamp(deltaAngle(sightFrom.x, look->x), -greatestSightTurn, greatestSightTurn);
    const float pitch = clamp(look->y - sightFrom.y, -greatestSightTurn, greatestSightTurn);
    brackwaterCamera->transform().setRotation(Quat::euler(0, sightFrom.x + yaw + ownTurn.x, 0));
    const auto [lowest, highest] = pitchLimits();
    pivotCurrentLocalRotation.x = clamp(sightFrom.y + pitch - ownTurn.y, lowest, highest);
    brackwaterCamera->pivot->setLocalRotation(Quat::euler(pivotCurrentLocalRotation));
}

std::optional<Vec2> CameraFollowState::lookAt(Vec3 point, Vec3 lens) const {
    const Vec3 rig = brackwaterCamera->transform().position();
    const Vec3 pivotPlace = brackwaterCamera->pivot->localPosition();
    // The yaw at which the camera's line, beside the rig's upright axis by its offset across, passes the point.
    const Vec3 fromAxis = point - rig;
    const float reach = Vec2(fromAxis.x, fromAxis.z).length();
    const float across = pivotPlace.x + lens.x;
    if (reach <= std::abs(across)) return std::nullopt;
    const float yaw = std::atan2(fromAxis.x, fromAxis.z) - std::asin(across / reach);

    // Then the pitch at which its line, above the pivot's axis by its offset up, passes it.
    const Quat heading = Quat::euler(0, yaw * radiansToDegrees, 0);
    const Vec3 seen = heading.inverse() * (point - (rig + heading * pivotPlace));
    const float depth = Vec2(seen.y, seen.z).length();
    if (depth <= std::abs(lens.y)) return std::nullopt;
    const float pitch = std::asin(lens.y / depth) - std::atan2(seen.y, seen.z);

    const Vec3 ahead = Quat::euler(pitch * radiansToDegrees, 0, 0).inverse() * seen - lens;
    if (ahead.z < nearestSight) return std::nullopt;
    return Vec2(yaw, pitch) * radiansToDegrees;
}

void CameraFollowState::follow(Vec3 place) {
    brackwaterCamera->transform().setPosition(brackwaterCamera->target->position());
    turnOntoSight(place);
    turn(InputController::HorizontalRotation, InputController::VerticalRotation);

    // A wall behind the shoulder, such as a post or a crane's leg, would pull the camera in onto the player's head,
    // which then fills a corner of the picture. Where the other shoulder leaves clearly more room, the camera looks
    // over that one instead, and it comes back once the first leaves as much.
    float& side = brackwaterCamera->shoulderSide;
    float& swapAge = brackwaterCamera->shoulderSwapAge;
    swapAge += Time::delta();
    // How long the walls have called for the other shoulder, up to this frame.
    float& wanted = brackwaterCamera->shoulderSwapWanted;
    const float wantedBefore = wanted;
    wanted = 0;
    // A first-person place stays at its eye. Coming out of it, the camera takes the shoulder that the walls call for
    // at once, as it would have before the eye: there is no strafe past a post to wait out, and from the eye there is
    // nothing to ease across from.
    const bool fromTheEye = brackwaterCamera->shoulderAtEye;
    brackwaterCamera->shoulderAtEye = std::abs(place.x) < shoulderWidth;
    if (brackwaterCamera->shoulderAtEye) {
        side = 1;
        swapAge = brackwaterCamera->shoulderHoldTime;
    }
    const Vec3 right = place.withX(std::abs(place.x));
    const Vec3 left = place.withX(-std::abs(place.x));
    // So does a pillar that the camera passes and looks back through at him, where the other shoulder sees him clear.
    Framing chosen = frame(side < 0 ? left : right);
    // Beside the camera, or ahead of it beside his shoulder, where a building's side that begins just past the camera
    // runs on along the view. A post or a lamp there fills no half of the picture: the camera keeps to its shoulder as
    // it passes one, rather than go over to the other and back.
    const auto hugged = [&](const Framing& framing, float onSide, float reach = huggingWallReach) {
        const Transform& pivot = *brackwaterCamera->pivot;
        const Vec3 outwards = pivot.right() * onSide;
        const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
        const Vec3 besideHim = pivot.position() + outwards * std::abs(place.x);
        const auto wallBeside = [&](Vec3 from) {
            return std::ranges::any_of(
                Physics::castSphereAll(from, wallClearance(), outwards, reach, walls, Triggers::Ignore),
                [](const RayHit& hit) { return !isSlenderScenery(*hit.collider); });
        };
        return !framing.walled && (wallBeside(framing.position) || wallBeside(besideHim));
    };
    const bool huggedHere = std::abs(place.x) >= shoulderWidth && side > 0 && hugged(chosen, 1);
    // Where walls bring it in, as it will stand.
    Framing inPicture = chosen.walled ? frameInPicture(side < 0 ? left : right, chosen) : chosen;
    if (std::abs(place.x) >= shoulderWidth && (chosen.walled || chosen.throughPillar || side < 0 || huggedHere)) {
        const Framing other = frame(side < 0 ? right : left);
        const bool clearer = chosen.throughPillar && !other.throughPillar && other.room >= chosen.room;
        const bool unhugged = huggedHere && !other.walled && !other.throughPillar && !hugged(other, -1);
        // Walls that would bring the camera in from the side, onto the line behind his head, where his head covers the
        // crosshair, send it over the other shoulder where that leaves it as far back with its whole offset, as by
        // the side of a car jump whose slope it looks out of.
        const bool besideHisHead =
            inPicture.cameInFromTheSide && !other.throughPillar && other.depth >= inPicture.depth;
        // Back over the right shoulder only once no wall hugs it there, or where the left one is pulled in.
        const bool swap = side < 0
                              ? (other.room >= chosen.room && (!other.throughPillar || chosen.throughPillar) &&
                                 (chosen.walled || !hugged(other, 1, huggingWallReach + unhuggingGain))) ||
                                    besideHisHead
                              : other.room > chosen.room + shoulderSwapGain || clearer || unhugged || besideHisHead;
        // A strafe along a wall passes posts and gaps that call for the other shoulder only for a moment: the
        // camera goes over once the call has lasted, and then holds that shoulder for a while.
        wanted = swap ? wantedBefore + Time::delta() : 0;
        const float delay = side > 0 ? brackwaterCamera->shoulderSwapDelay : brackwaterCamera->shoulderReturnDelay;
        if (swap && (fromTheEye || (wanted >= delay && swapAge >= brackwaterCamera->shoulderHoldTime))) {
            wanted = 0;
            side = -side;
            chosen = other;
            inPicture = other.walled ? frameInPicture(side < 0 ? left : right, other) : other;
            swapAge = fromTheEye ? brackwaterCamera->shoulderSwapTime : 0;
            ++brackwaterCamera->shoulderSwaps;
            brackwaterCamera->shoulderSwapFrom = brackwaterCamera->cameraContainer->localPosition();
        }
    }
    // With no room behind his shoulder, the camera rises up over the wall, or along it, and looks down at him.
    const Vec3 onSide = side < 0 ? left : right;
    chosen = raiseOverWalls(onSide, inPicture);
    const float restDepth = Vec2(place.y, place.z).length();
    if (raisedDegrees > 0)
        // Raised, the way back is shorter than at rest, though the camera stands as far off: it widens its view by
        // how near it stands.
        pulledIn = chosen.walled && place.length() > 0
                       ? clamp01(1 - distance(chosen.position, brackwaterCamera->pivot->position()) / place.length())
                       : 0;
    else
        pulledIn = chosen.walled && restDepth > 0 ? clamp01(1 - chosen.depth / restDepth) : 0;
    Transform& container = *brackwaterCamera->cameraContainer;
    if (chosen.walled)
        container.setPosition(chosen.position);
    else
        container.setLocalPosition(
            lerp(container.localPosition(), raisedPlace(onSide, raisedDegrees), Time::delta() * returnSpeed));
    // Going over to the other shoulder, the camera eases across rather than jump a metre in a frame.
    const float swapTime = brackwaterCamera->shoulderSwapTime;
    if (swapAge < swapTime) {
        const float t = clamp01(swapAge / swapTime);
        const float eased = t * t * (3 - 2 * t);
        container.setLocalPosition(lerp(brackwaterCamera->shoulderSwapFrom, container.localPosition(), eased));
    }
    lookDownFromRise(onSide);
}

Vec3 CameraFollowState::raisedPlace(Vec3 place, float degrees) {
    return degrees > 0 ? Quat::euler(degrees, 0, 0) * place : place;
}

CameraFollowState::Framing CameraFollowState::frameRaised(Vec3 place, float degrees) const {
    const Vec3 raised = raisedPlace(place, degrees);
    const Framing framing = frame(raised);
    return framing.walled ? frameInPicture(raised, framing) : framing;
}

float CameraFollowState::raiseWanted(Vec3 place, const Framing& held) const {
    // Nor while he looks up, which brings the camera down behind him: raised, it would look down where he looks up.
    if (!risesOverWalls || !held.walled || std::abs(place.x) < shoulderWidth || pivotCurrentLocalRotation.x < 0)
        return 0;
    const Ref<CameraSeeThrough> seeThrough = brackwaterCamera->object().getComponent<CameraSeeThrough>();
    if (!seeThrough) return 0;
    float kept = seeThrough->shareByCloseness(held.position);
    if (kept >= 1) return 0;
    // Not under a roof, an awning or a ceiling, where it would look down at him through it, or from just under it
    // onto the top of his head: there it stays where the wall holds it.
    const Transform& pivot = *brackwaterCamera->pivot;
    if (Physics::castSphere(pivot.position(), wallClearance(), Vec3::up, place.length(),
                            brackwaterCamera->playerCameraSettings.wallLayers, Triggers::Ignore))
        return 0;
    // Up to a look that far down, counting the pitch that the player gives it.
    const float steepest = std::min(steepestRaisedLook - pivotCurrentLocalRotation.x, steepestRaisedLook);
    // Where it rises to, it stands in the open and sees his head and chest plainly: the way out to a raised place may
    // pass a room's wall, which the camera at rest looks back through, into the wall itself. Nor does it stand under
    // an arch or the eaves, whose underside would fill the top of the picture.
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const Vec3 head = pivot.position();
    const Vec3 chest = head + Vec3::up * chestBelowPivot;
    const auto isOwn = [&](const Ref<Collider>& solid) {
        return solid->transform().isWithin(brackwaterCamera->target);
    };
    const auto inTheOpen = [&](Vec3 lens) {
        if (!std::ranges::all_of(Physics::overlapSphere(lens, wallClearance() * openShare, walls, Triggers::Ignore),
                                 isOwn))
            return false;
        // A slimmer ball, clear of the wall that the place stands against, so that the cast does not pass over it.
        if (Physics::castSphere(lens, wallClearance() * openShare / 2, Vec3::up, raisedHeadroom, walls,
                                Triggers::Ignore))
            return false;
        return std::ranges::none_of(std::array{head, chest}, [&](Vec3 target) {
            return Physics::castRay(lens, target - lens, distance(lens, target), walls, Triggers::Ignore,
                                    [&](const RayHit& hit) { return !isOwn(hit.collider); })
                .has_value();
        });
    };
    float wanted = 0;
    for (float degrees = riseStep; degrees < steepest + riseStep && kept < 1; degrees += riseStep) {
        const float at = std::min(degrees, steepest);
        const Vec3 lens = frameRaised(place, at).position;
        const float share = seeThrough->shareByCloseness(lens);
        if (share <= kept || !inTheOpen(lens)) continue;
        kept = share;
        wanted = at;
    }
    return wanted;
}

CameraFollowState::Framing CameraFollowState::raiseOverWalls(Vec3 place, const Framing& held) {
    // The search takes some tens of casts: while he stands with his back to the wall, turned the same way, what it
    // found holds.
    const Transform& pivot = *brackwaterCamera->pivot;
    const RaiseSearch search{place, held.position, held.walled, pivot.position(), pivot.rotation()};
    const bool same = lastRaiseSearch && distance(lastRaiseSearch->place, place) < raiseSearchSlack &&
                      distance(lastRaiseSearch->held, held.position) < raiseSearchSlack &&
                      lastRaiseSearch->walled == held.walled &&
                      distance(lastRaiseSearch->pivot, search.pivot) < raiseSearchSlack &&
                      angle(lastRaiseSearch->turn, search.turn) < raiseSearchTurnSlack;
    if (!same) {
        lastRaiseSearch = search;
        lastRaiseWanted = raiseWanted(place, held);
    }
    const float wanted = lastRaiseWanted;
    raisedDegrees = moveTowards(raisedDegrees, wanted, riseSpeed * Time::delta());
    if (raisedDegrees <= 0) return held;
    return frameRaised(place, raisedDegrees);
}

void CameraFollowState::lookDownFromRise(Vec3 place) {
    Transform& container = *brackwaterCamera->cameraContainer;
    // A step ahead of where its resting view passes beside the pivot, over his shoulder, and no further off him than
    // keeps the shoulder in the picture: raised straight up the face of a tall wall, that is steeply down.
    float wantedLook = 0;
    if (raisedDegrees > 0) {
        const Vec3 lens = container.localPosition();
        const float above = lens.y - place.y;
        const float toShoulder = std::atan2(above, -lens.z) * radiansToDegrees;
        const float ahead = std::atan2(above, raisedLookAhead - lens.z) * radiansToDegrees;
        const float steepest = std::min(steepestRaisedLook - pivotCurrentLocalRotation.x, steepestRaisedLook);
        wantedLook = clamp(std::max(ahead, toShoulder - raisedShoulderBelowTheMiddle), 0.0f, std::max(steepest, 0.0f));
    }
    raisedLook = moveTowards(raisedLook, wantedLook, riseSpeed * Time::delta());
    container.setLocalRotation(raisedLook > 0 ? Quat::euler(raisedLook, 0, 0) : Quat::identity);
}

CameraFollowState::Framing CameraFollowState::frameInPicture(Vec3 place, Framing best) const {
    const float restDepth = Vec2(place.y, place.z).length();
    if (!best.walled || std::abs(place.x) < shoulderWidth || restDepth <= 0) return best;

    // It comes in from the side only where that leaves it clearly further back. Otherwise it keeps its offset over the
    // shoulder, so that the crosshair stays right of his figure, where a foe that claws at him stands: coming in from
    // the side, at the angle that he has at rest, would bring it in behind his head, which would then fill the middle
    // of the picture and cover the crosshair's line at a near foe's depth.
    for (const float share : narrowerSides) {
        Framing narrower = frame(place.withX(place.x * share), share);
        narrower.cameInFromTheSide = true;
        if (narrower.depth > best.depth + narrowingGain) best = narrower;
        if (!narrower.walled) return best;
    }
    return best;
}

CameraFollowState::Framing CameraFollowState::frame(Vec3 place, float sideKept) const {
    // The way out runs first from the pivot to the shoulder beside it, then back to the place. A camera that walls pull
    // in so comes to rest beside the head and not in the back of it, and stays as far from every wall as the corners
    // of its near plane reach, so that the picture never cuts into one; `frameInPicture` then brings it in from the
    // side as far as keeps the player in his place in the picture.
    const Transform& pivot = *brackwaterCamera->pivot;
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const Vec3 origin = pivot.position();
    const Vec3 sideways = pivot.pointToWorld(place.withZ(0)) - origin;
    const float sidewaysReach = sideways.length();
    const std::optional<float> sideWall = nearer(wallAlong(origin, sideways, sidewaysReach, walls, true),
                                                 tyreAlong(origin, sideways, sidewaysReach, walls));
    const float sideRoom = sideWall ? std::max(*sideWall - wallSkin, 0.0f) : sidewaysReach;
    const Vec3 shoulder = sidewaysReach > 0 ? origin + sideways / sidewaysReach * sideRoom : origin;
    const Vec3 back = pivot.pointToWorld(place) - (origin + sideways);
    std::optional<float> backWall =
        nearer(wallAlong(shoulder, back, back.length(), walls, true), tyreAlong(shoulder, back, back.length(), walls));
    // With his back to a container or to the high end of a car jump, the camera goes into the block rather than onto
    // his head, where his figure would thin out of the picture.
    if (backWall && distance(origin, shoulder + back.normalized() * *backWall) < solidBlockNear)
        if (const std::optional<float> inside = standInSolidBlock(shoulder, back, *backWall)) backWall = inside;
    // The way out may go round something that then stands between the camera and the player, as the leg of a crane
    // does beside the shoulder: pulled in until the player's head, and the chest from shoulder to shoulder, are in
    // plain view.
    const Vec3 chest = origin + Vec3::up * chestBelowPivot;
    const Vec3 across = pivot.right() * halfShoulders;
    const Vec3 sightTargets[] = {origin, chest - across, chest, chest + across};
    // A post, a lamp or a pillar there does not pull the camera in onto the head: it is seen through instead; so is
    // the edge of a slope that the camera stands over.
    const float room = wallClearance();
    const auto hidesBetween = [&](const RayHit& hit, Vec3 stop, Vec3 target) {
        return !isSlenderScenery(*hit.collider) && !isCloth(*hit.collider) && !isStallAwning(*hit.collider) &&
               !isGateBars(*hit.collider) && !isOverSlope(*hit.collider, stop, target, room) &&
               !isOverSlopeAbove(*hit.collider, stop, target, room) &&
               !isPillarAcross(*hit.collider, stop, target, walls) && !isInRoomWallAcross(hit, target, stop, walls);
    };
    // Nor may the edge of something taller hide his hips: only what is low, a row of sandbags or a railing that it
    // looks over, a car, or the slope of a ramp or a car jump beside him, which is seen through where it crosses his
    // hips, may lie between. Pulled in past a slope, the camera would stand on his head, his figure gone.
    // So may the top of a low part of something tall, which the line comes down onto, and a pillar that the camera
    // looks through at his chest: the leg of a crane, whose plinth widens it at his hips past a pillar's width.
    const Vec3 feet = brackwaterCamera->target->position();
    const Vec3 hips = feet + Vec3::up * hipsAboveFeet;
    const auto seenThroughAbove = [&](const RayHit& hit, Vec3 stop) {
        return (hit.normal.y >= lowTopFacing && hit.point.y <= feet.y + lowSolidTop) ||
               isPillarAcross(*hit.collider, stop, chest, walls);
    };
    const auto hidesHips = [&](const RayHit& hit, Vec3 stop, Vec3 target) {
        return hidesBetween(hit, stop, target) && !isLowSolid(*hit.collider) && !isSlopePiece(*hit.collider) &&
               !hit.collider->getComponentInParent<VehicleBody>() && !seenThroughAbove(hit, stop);
    };
    const auto hiddenFrom = [&](Vec3 stop, Vec3 target, const auto& hider) {
        return Physics::castRay(stop, target - stop, distance(stop, target), walls, Triggers::Ignore,
                                [&](const RayHit& hit) { return hider(hit, stop, target); })
            .has_value();
    };
    const auto seesPivotFrom = [&](Vec3 stop) {
        return std::ranges::none_of(sightTargets,
                                    [&](Vec3 target) { return hiddenFrom(stop, target, hidesBetween); }) &&
               !hiddenFrom(stop, hips, hidesHips);
    };
    const auto seesPivot = [&](float along) { return seesPivotFrom(shoulder + back.normalized() * along); };
    const float reach = backWall.value_or(back.length());
    const bool seen = seesPivot(reach);
    // A car or a crate behind him is looked over, down at him, as a player would: pulled in onto his head, the camera
    // would leave nothing of him in the picture but a faded shape.
    if (backWall || !seen) {
        // Stopped on his head, it may look over a wrecked tank's hull whose corner then crosses his legs.
        const bool onHisHead = backWall && distance(origin, shoulder + back.normalized() * *backWall) < wreckClimbNear;
        if (const std::optional<float> climb = climbOverLowSolid(place, shoulder, back, onHisHead))
            return {shoulder + Vec3::up * *climb + back, true, sideRoom + back.length(), back.length()};
    }
    if (!seen) {
        float along = reach;
        for (int step = 1; step <= sightSteps && !seesPivot(along); ++step)
            along = reach * (1 - float(step) / sightSteps);
        backWall = along;
    }
    if (backWall) {
        // The nearer it is pulled in, and the less of the shoulder's offset it keeps, the higher it rises, up to a
        // ceiling, to look over his head rather than at the back of it. What it keeps is what a wall at his side
        // leaves of the way out to the shoulder, too: in a corner it comes in behind his head.
        const Vec3 stop = shoulder + back.normalized() * *backWall;
        const float kept = clamp01(sideKept) * (sidewaysReach > 0 ? sideRoom / sidewaysReach : 1);
        const float rise = pulledInRise * (1 - *backWall / back.length()) * (1 - kept);
        return {stop + Vec3::up * wallAlong(stop, Vec3::up, rise, walls).value_or(rise), true, sideRoom + *backWall,
                *backWall};
    }
    if (sideWall) return {shoulder + back, true, sideRoom + back.length(), back.length()};
    const Vec3 end = pivot.pointToWorld(place);
    const auto isPillar = [&](const RayHit& hit, Vec3 stop, Vec3 target) {
        return isPillarAcross(*hit.collider, stop, target, walls);
    };
    return {end, false, sidewaysReach + back.length(), back.length(),
            std::ranges::any_of(sightTargets, [&](Vec3 target) { return hiddenFrom(end, target, isPillar); })};
}

std::optional<float> CameraFollowState::standInSolidBlock(Vec3 shoulder, Vec3 back, float wall) const {
    const float length = back.length();
    if (length <= 0 || wall >= length) return std::nullopt;
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const Vec3 way = back / length;
    const float room = wallClearance();
    // The camera's room all round it, out to the corners of its near plane, lies inside the block.
    const auto isWithin = [&](const Collider& block, Vec3 at) {
        if (distance(block.closestPoint(at), at) > 1e-4f) return false;
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    if (x == 0 && y == 0 && z == 0) continue;
                    const Vec3 probe = at + Vec3(float(x), float(y), float(z)).normalized() * room;
                    if (distance(block.closestPoint(probe), probe) > 1e-4f) return false;
                }
        return true;
    };
    // The one solid there, and one that the camera may stand in: as wide as a block both ways, and not a car or a
    // tent's cloth.
    const auto blockAt = [&](Vec3 at) -> Ref<Collider> {
        Ref<Collider> found;
        for (const Ref<Collider>& solid : Physics::overlapSphere(at, room, walls, Triggers::Ignore)) {
            if (solid->transform().isWithin(brackwaterCamera->target)) continue;
            if (found) return nullptr;
            found = solid;
        }
        if (!found || found->getComponentInParent<VehicleBody>() || isCloth(*found) || isSlenderScenery(*found))
            return nullptr;
        const Vec3 size = found->bounds().extents * 2;
        if (std::min(size.x, size.z) < solidBlockWidth || !isWithin(*found, at)) return nullptr;
        return found;
    };
    Ref<Collider> block;
    std::optional<float> farthest;
    for (float along = wall + solidBlockStep; along <= length; along += solidBlockStep) {
        const Ref<Collider> here = blockAt(shoulder + way * along);
        if (!here || (block && here != block)) {
            if (block) break;
            continue;
        }
        block = here;
        farthest = along;
    }
    if (!block || !farthest || *farthest < wall + solidBlockGain) return std::nullopt;
    const Vec3 head = brackwaterCamera->pivot->position();
    const Vec3 ahead = brackwaterCamera->pivot->forward().withY(0).normalized();
    const std::optional<RayHit> entry = block->castRay({shoulder, way}, length);
    // A car jump walls nothing off: in it the camera may look out of it through its side or its slope.
    if (!entry || (dot(entry->normal.withY(0).normalized(), ahead) < std::cos(solidBlockFacing * degreesToRadians) &&
                   !isUnderSlope(*block, shoulder + way * *farthest)))
        return std::nullopt;
    // What is drawn of it closes the way to him within its face, seen from each side of the lens: a gap between two
    // containers of a row lies inside the box round them, and the camera there would look out between their ends.
    const Vec3 across = cross(way, Vec3::up).normalized() * room;
    const auto drawnRound = [&](Vec3 at) {
        for (const Vec3 side : {Vec3::zero, across, -across, Vec3::up * room, Vec3::down * room}) {
            const Vec3 from = at + side;
            const Vec3 toHim = head - from;
            const std::optional<RayHit> face = block->castRay({head, -toHim}, toHim.length());
            if (!face) return false;
            const std::optional<float> drawn = Quillmark::distanceToDrawn(block->object(), {from, toHim});
            if (!drawn || *drawn > distance(from, face->point) + drawnFaceMargin) return false;
        }
        return true;
    };
    for (float along = *farthest; along >= wall + solidBlockGain; along -= solidBlockStep)
        if (drawnRound(shoulder + way * along)) return along;
    return std::nullopt;
}

std::optional<float> CameraFollowState::climbOverLowSolid(Vec3 place, Vec3 shoulder, Vec3 back, bool overWreck) const {
    // Only over the shoulder: the eye of a first-person scope stays at the eye. Nor while he looks up, which brings the
    // camera down behind him: what it meets there is the ground, which it keeps sliding in along.
    if (std::abs(place.x) < shoulderWidth || back == Vec3::zero || back.y < 0) return std::nullopt;
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const Vec3 head = brackwaterCamera->pivot->position();
    const float length = back.length();
    // Looking down over a car's roof, the camera sees his head past the roll cage, which it fades as it fades any car
    // that fills its view, as it sees through posts.
    // Where the hull of a wrecked tank at his back would stop the camera on his head, it looks over that too, down
    // past the hull's corner beside him at his head and legs: the tank fades where it fills the view, as a car does.
    const Ref<CameraSeeThrough> seeThrough =
        overWreck ? brackwaterCamera->object().getComponent<CameraSeeThrough>() : nullptr;
    const auto hides = [&](const RayHit& hit) {
        return !isSlenderScenery(*hit.collider) && !hit.collider->getComponentInParent<VehicleBody>() &&
               !(seeThrough && seeThrough->isWreck(*hit.collider));
    };
    // Nor does it climb where the edge of what it climbs over, such as the slope of a car jump beside him, would then
    // hide his body: only what is low, which it looks over, may lie between it and his hips.
    const Vec3 hips = brackwaterCamera->target->position() + Vec3::up * hipsAboveFeet;
    const auto hidesHips = [&](const RayHit& hit) { return hides(hit) && !isLowSolid(*hit.collider); };
    // A tyre, which only rays meet, has to leave the camera's room below the way as well as along it: over a wheel the
    // near plane would otherwise cut into its top.
    const Vec3 underneath = Vec3::down * wallClearance();
    const auto clearAt = [&](float climb) {
        const Vec3 from = shoulder + Vec3::up * climb;
        const Vec3 stop = from + back;
        return !wallAlong(from, back, length, walls, true) && !tyreAlong(from, back, length, walls) &&
               !tyreAlong(from + underneath, back, length, walls) &&
               !Physics::castRay(stop, head - stop, distance(stop, head), walls, Triggers::Ignore, hides) &&
               !Physics::castRay(stop, hips - stop, distance(stop, hips), walls, Triggers::Ignore, hidesHips);
    };
    // Up as far as a ceiling over the shoulder lets it: over a car's roof, or a truck's, which stands higher.
    const float climb = climbOverVehicle(shoulder, back).value_or(lowSolidClimb);
    const float highest = wallAlong(shoulder, Vec3::up, climb, walls).value_or(climb);
    if (!clearAt(highest)) return std::nullopt;
    float low = 0;
    float high = highest;
    for (int step = 0; step < climbSteps; ++step) {
        const float middle = (low + high) / 2;
        (clearAt(middle) ? high : low) = middle;
    }
    return high;
}

std::optional<float> CameraFollowState::climbOverVehicle(Vec3 shoulder, Vec3 back) const {
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const float room = wallClearance();
    const std::optional<RayHit> hull =
        Physics::castSphere(shoulder, room, back, back.length(), walls, Triggers::Ignore);
    if (!hull || !hull->collider->getComponentInParent<VehicleBody>()) return std::nullopt;
    const float overRoof = hull->collider->bounds().max().y + room + wallSkin - shoulder.y;
    if (overRoof > vehicleClimb) return std::nullopt;
    return std::max(overRoof, lowSolidClimb);
}

void CameraPlayerState::OnEnter() {
    CustomExtensions::AnulateRotationExceptY(brackwaterCamera->transform());
    CameraFollowState::OnEnter();
}

void CameraPlayerState::OnUpdate() {
    follow(cachedContainerLocalPos);
    // Pulled in over his head, the camera would see no more of him than head and shoulders: it takes in more of the
    // room, so that he stays in the picture down to his hips.
    const PlayerCameraSettings& settings = brackwaterCamera->playerCameraSettings;
    zoomTowards(lerp(settings.normalFieldOfView, settings.pulledInFieldOfView, pulledIn), zoomSpeed);
}

void CameraPlayerAimingState::OnEnter() {
    CameraFollowState::OnEnter();

    const WeaponScopeSettings& scope = currentScope();
    const Ref<Camera> camera = brackwaterCamera->camera();
    brackwaterCamera->Sequence(StartMovementSequence)
        .then(moveLocallyTo(brackwaterCamera->cameraContainer, scope.CameraPosition->localPosition(), aimTime,
                            Ease::OutSine));
    brackwaterCamera->Sequence(StartMovementSequence)
        .then(changeTo(
            camera, [camera] { return camera->fieldOfView; }, [camera](float value) { camera->fieldOfView = value; },
            scope.FieldOfView, aimTime, Ease::OutSine));
}

void CameraPlayerAimingState::OnExit() {
    brackwaterCamera->KillSequences(StartMovementSequence);
}

void CameraPlayerAimingState::OnUpdate() {
    follow(currentScope().CameraPosition->localPosition());
}

void CameraVehicleState::OnEnter() {
    Transform& pivot = *brackwaterCamera->pivot;
    Transform& container = *brackwaterCamera->cameraContainer;
    container.setLocalRotation(Quat::identity);
    const Vec3 containerPosition = container.position();
    cachedPivotLocalPos = pivot.localPosition();
    pivot.setLocalPosition(Vec3::zero);
    container.setPosition(containerPosition);
    currentPivotRotation = pivot.localEulerAngles().withZ(0);
}

void CameraVehicleState::OnExit() {
    brackwaterCamera->pivot->setLocalPosition(cachedPivotLocalPos);
}

void CameraVehicleState::OnUpdate() {
    const VehicleCameraSettings& settings = brackwaterCamera->vehicleCameraSettings;
    const Transform& pivot = *brackwaterCamera->pivot;
    Transform& container = *brackwaterCamera->cameraContainer;
    const Vec3 offset = -pivot.forward() * settings.distanceToVehicle;
    if (!stopAtWall(offset, offset.length(), settings.wallLayers))
        container.setPosition(
            lerp(container.position(), pivot.position() + offset, Time::delta() * vehicleReturnSpeed));
    zoomTowards(settings.fieldOfView, vehicleZoomSpeed);
}

void NoMovementState::OnEnter() {
    // A shake that is still running would turn the camera away from what it frames.
    brackwaterCamera->KillSequences(BrackwaterCamera::FireShakeSequenceID);
    diedAt = Time::now();
    to.reset();
    killerMissedAt.reset();
    killerFramedAt.reset();
    killerFadedAt.reset();
    framed = false;
    // The death screen opens in this frame: from the first, the camera frames the body where it is falling, and his
    // killer, rather than look on from behind him, where a killer that stood before him filled the picture under the
    // title. Once the body lies still it is framed as it lies.
    // Not turned aside, though: the body has yet to come to rest, and the search for it as it lies begins from the
    // heading of this view.
    if (const std::optional<View> view = framing(fallingBody(), nullptr, false)) placeAt(*view);
}

void NoMovementState::OnUpdate() {
    // It watches him fall, then draws to where it frames the body as it lies.
    if (!framed && Time::now() - diedAt >= fallTime) {
        framed = true;
        const Body fallen = fallenBody();
        killerFramedAt = fallen.killer;
        // Where the best view draws him see-through, it does not look for another until he has moved on; nor where
        // no view frames the body at all, as between a shop's shelves: searching again, in this frame or as he rears
        // up over the body, would only find none again.
        bool spoilt = false;
        const std::optional<View> view = framing(fallen, &spoilt);
        if (view) drawTo(*view, fallen.middle);
        if (spoilt || !view) killerFadedAt = fallen.killer;
        if (!view) killerMissedAt = fallen.killer;
    }
    if (!to) return;
    const float share = eased(Ease::InOutSine, clamp01((Time::now() - drawnFrom) / deathFramingTime));
    // Once it frames them, it keeps his killer in the picture for as long as the killer stays near.
    if (framed && share >= 1 && Time::now() - killerLookedAt >= killerLookTime) {
        killerLookedAt = Time::now();
        const Body fallen = fallenBody();
        // Where no view frames him, it looks again once he has moved on.
        const bool movedOn = fallen.killer && (!killerMissedAt || distance(*killerMissedAt, *fallen.killer) > 1);
        if (crowds(brackwaterCamera->cameraTransform->position(), false)) {
            // Somebody has come to stand against the camera: the boss, say, that walks round after the kill.
            if (const std::optional<View> view = framing(fallen)) drawTo(*view, fallen.middle);
        } else if (fallen.killer && (!killerFadedAt || distance(*killerFadedAt, *fallen.killer) > 1) &&
                   fadesKiller(fallen)) {
            // What is drawn of him has come over the body, as the boss's arms do as he rears up after the kill, and
            // the camera draws him see-through there: it looks for a view anew, once until he moves on.
            killerFadedAt = fallen.killer;
            const std::optional<View> view = framing(fallen);
            if (view && distance(view->position, to->position) >= 0.01f) drawTo(*view, fallen.middle);
        } else if (const bool inPicture = movedOn && showsKiller(fallen, false);
                   movedOn && (!inPicture || (walkedOn(fallen) && !showsKiller(fallen, true)))) {
            // Walked on, in under the title, he is framed anew only where a view keeps him clear of it; where none
            // does, or the one that does is the one that it already has, it stays, and looks again once he has moved
            // on. Where he stood under it from the first, no view that framed him kept him clear of it.
            const MostQueryTestsScope measured{brackwaterCamera->deathViewMostQueryTests};
            ++brackwaterCamera->deathViewSearches;
            openPlaces.clear();
            roomyPlaces.clear();
            surroundings.reset();
            const std::optional<View> view = framingKillerAnew(fallen, inPicture);
            const bool same = view && distance(view->position, to->position) < 0.01f;
            killerMissedAt = view && !same ? std::nullopt : fallen.killer;
            if (view && !same) {
                killerFramedAt = fallen.killer;
                drawTo(*view, fallen.middle);
            }
        }
    }
    const View swung = swungAt(share);
    brackwaterCamera->cameraTransform->setPose(swung.position, swung.rotation);
    // Killed through a scope, or pulled in by walls, it widens or narrows to its own view as it draws back.
    brackwaterCamera->camera()->fieldOfView = lerp(fromFieldOfView, to->fieldOfView, share);
}

void NoMovementState::drawTo(const View& view, Vec3 body) {
    const Transform& eye = *brackwaterCamera->cameraTransform;
    from = {eye.position(), eye.rotation()};
    fromFieldOfView = brackwaterCamera->camera()->fieldOfView;
    to = view;
    drawnFrom = Time::now();
    swingRound = body;
    // Where the swing round the body would pass behind a wall, it goes straight across instead.
    for (int step = 1; step < swingChecks; ++step)
        if (!seesFrom(swungAt(float(step) / swingChecks).position, body)) {
            swingRound.reset();
            break;
        }
}

NoMovementState::View NoMovementState::swungAt(float share) const {
    const auto straight = [&] {
        return View{lerp(from.position, to->position, share), slerp(from.rotation, to->rotation, share)};
    };
    if (!swingRound) return straight();
    const Vec3 pivot = *swingRound;
    const Vec3 fromOffset = from.position - pivot, toOffset = to->position - pivot;
    const float fromReach = fromOffset.withY(0).length(), toReach = toOffset.withY(0).length();
    // From straight over the body the way round it has no heading to start from.
    if (fromReach < swingLeastReach || toReach < swingLeastReach) return straight();
    const float fromHeading = std::atan2(fromOffset.x, fromOffset.z);
    float turn = std::atan2(toOffset.x, toOffset.z) - fromHeading;
    turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
    const float heading = fromHeading + turn * share;
    const float reach = lerp(fromReach, toReach, share);
    const Vec3 position =
        pivot + Vec3(std::sin(heading) * reach, lerp(fromOffset.y, toOffset.y, share), std::cos(heading) * reach);
    // Turned from looking at the body as each end is, so that the body stays where the ends have it in the picture.
    const Quat fromTurn = Quat::lookRotation(-fromOffset).inverse() * from.rotation;
    const Quat toTurn = Quat::lookRotation(-toOffset).inverse() * to->rotation;
    return View{position, Quat::lookRotation(pivot - position) * slerp(fromTurn, toTurn, share)};
}

void NoMovementState::placeAt(const View& view) {
    from = view;
    fromFieldOfView = view.fieldOfView;
    to = view;
    drawnFrom = Time::now() - deathFramingTime;
    swingRound.reset();
    brackwaterCamera->cameraTransform->setPose(view.position, view.rotation);
    brackwaterCamera->camera()->fieldOfView = view.fieldOfView;
}

bool NoMovementState::walkedOn(const Body& fallen) const {
    return fallen.killer && killerFramedAt && distance(*killerFramedAt, *fallen.killer) > killerWalkedOn;
}

bool NoMovementState::showsKiller(const Body& fallen, bool clearOfTitle) const {
    const Camera& camera = *brackwaterCamera->camera();
    const Vec3 eye = camera.transform().position();
    // Nor has he come to stand over the body, between it and the camera.
    const bool overBody = Physics::castRay(eye, fallen.middle - eye, distance(eye, fallen.middle),
                                           LayerMask::named({"Npc"}), Triggers::Ignore)
                              .has_value();
    const auto at = [&](Vec3 point) { return aheadInView(camera, point); };
    const float bodyDepth = bodyDepthIn(camera);
    const Bounds body = outlineBox(fallen);
    const std::optional<Vec3> top = fallen.killerDrawn ? at(drawnTop(*fallen.killerDrawn)) : std::nullopt;
    const bool drawnTopUnderTitle = top && underTitle(*top);
    return std::ranges::all_of(killerOutline(fallen, *fallen.killer, camera.transform().right()),
                               [&](const std::pair<Vec3, KillerPart>& point) {
                                   // His girth at the edge of the title is no reason to frame him anew.
                                   return killerInPicture(camera.worldToViewport(point.first), false,
                                                          clearOfTitle && point.second != KillerPart::Side,
                                                          point.second);
                               }) &&
           (!fallen.killerDrawn ||
            (drawnKillerIn(*fallen.killerDrawn, eye, bodyDepth, body, at) == DrawnKiller::Whole &&
             !(clearOfTitle && drawnTopUnderTitle))) &&
           seesFrom(eye, *fallen.killer) && !overBody;
}

float NoMovementState::bodyDepthIn(const Camera& camera) const {
    return camera.worldToViewport(brackwaterCamera->target->position() + Vec3::up * seeThroughHeight).z;
}

Bounds NoMovementState::outlineBox(const Body& fallen) {
    return boxOf(fallen.limbs.empty() ? List<Vec3>{fallen.middle - fallen.half, fallen.middle + fallen.half}
                                      : fallen.limbs);
}

bool NoMovementState::fadesKiller(const Body& fallen) const {
    if (!fallen.killerDrawn) return false;
    const Camera& camera = *brackwaterCamera->camera();
    const auto at = [&](Vec3 point) { return aheadInView(camera, point); };
    const float bodyDepth = bodyDepthIn(camera);
    const Bounds body = outlineBox(fallen);
    return drawnKillerIn(*fallen.killerDrawn, camera.transform().position(), bodyDepth, body, at) ==
           DrawnKiller::SeeThrough;
}

List<std::pair<Vec3, KillerPart>> NoMovementState::killerOutline(const Body& fallen, Vec3 chest, Vec3 across) {
    const Vec3 feet = chest - Vec3::up * killerChest;
    const Vec3 head = fallen.killerHead ? *fallen.killerHead : feet + Vec3::up * killerHeadHeight;
    const Vec3 aside = across * (fallen.killerGirth * killerGirthClear);
    List<std::pair<Vec3, KillerPart>> outline;
    for (const Vec3 point : {feet, chest, head}) {
        outline.add({point, point == head ? KillerPart::Head : KillerPart::Middle});
        outline.add({point - aside, KillerPart::Side});
        outline.add({point + aside, KillerPart::Side});
    }
    return outline;
}

bool NoMovementState::crowds(Vec3 eye, bool byLook) {
    static const LayerMask standing = LayerMask::named({"Npc"});
    if (!byLook) return !Physics::overlapSphere(eye, characterRoom, standing, Triggers::Ignore).empty();
    const auto drawnNear = [&](const Ref<Collider>& solid) {
        // His look lies beside his solid, under the object that holds both.
        const Ref<Transform> owner = solid->transform().parent() ? solid->transform().parent() : solid->transform();
        Bounds drawn = solid->bounds();
        for (const Ref<SkinnedMeshRenderer>& skin : owner->getComponentsInChildren<SkinnedMeshRenderer>())
            if (skin->isActiveAndEnabled()) drawn.include(skin->bounds());
        return distance(drawn.closestPoint(eye), eye) < characterRoom;
    };
    return std::ranges::any_of(Physics::overlapSphere(eye, characterRoom + drawnPastSolid, standing, Triggers::Ignore),
                               drawnNear);
}

NoMovementState::Body NoMovementState::fallenBody() const {
    const Transform& player = *brackwaterCamera->target;
    Body body{player.position() + Vec3::up * fallenBodyHeight};
    // The body's own outline, as it lies, where it has one: from head to foot along its longer side.
    std::optional<Bounds> outline;
    for (const Ref<SkinnedMeshRenderer>& skin : player.getComponentsInChildren<SkinnedMeshRenderer>()) {
        const Bounds part = skin->bounds();
        outline = outline
                      ? Bounds::between(minPerAxis(outline->min(), part.min()), maxPerAxis(outline->max(), part.max()))
                      : part;
    }
    if (outline) {
        body.middle = outline->center.withY(player.position().y + fallenBodyHeight);
        body.half =
            outline->extents.x > outline->extents.z ? Vec3(outline->extents.x, 0, 0) : Vec3(0, 0, outline->extents.z);
    }
    if (const Ref<Animator> animator = player.getComponentInChildren<Animator>(); animator && animator->isHumanoid())
        for (const HumanBone limb : {HumanBone::Head, HumanBone::Hips, HumanBone::LeftHand, HumanBone::RightHand,
                                     HumanBone::LeftFoot, HumanBone::RightFoot})
            if (const Ref<Transform> bone = animator->bone(limb)) {
                body.limbs.add(bone->position());
                // The middle of its outline may lie far in a wall that an arm has come to rest against; the hips lie
                // in the body.
                if (limb == HumanBone::Hips) body.middle = bone->position().withY(body.middle.y);
            }
    // A body that falls back against a wall sinks a little way into it. What the camera can see of it lies on his side
    // of the wall, the side where he stood.
    const Vec3 stood = player.position() + Vec3::up * fallenBodyHeight;
    const auto onHisSide = [&](Vec3 point) {
        const Vec3 way = point - stood;
        const float length = way.length();
        const auto notHim = [&](const RayHit& hit) { return !hit.transform()->isWithin(brackwaterCamera->target); };
        const std::optional<RayHit> wall =
            length > 0 ? Physics::castRay(stood, way, length, brackwaterCamera->playerCameraSettings.wallLayers,
                                          Triggers::Ignore, notHim)
                       : std::nullopt;
        return wall ? stood + way / length * std::max(wall->distance - wallSkin, 0.0f) : point;
    };
    body.middle = onHisSide(body.middle);
    for (Vec3& limb : body.limbs) limb = onHisSide(limb);
    const Ref<PlayerBehaviour> behaviour = PlayerBehaviour::instance;
    const Ref<Transform> attacker = behaviour ? behaviour->LastHarm().attacker : nullptr;
    // Killed by his own grenade or shot he has no killer to frame: that would be his own chest, standing over him.
    if (attacker && !attacker->isWithin(brackwaterCamera->target)) {
        const Ref<CombatUnit> unit = attacker->getComponentInParent<CombatUnit>();
        const Ref<Transform> killerBody = unit ? &unit->transform() : attacker;
        const Transform& killer = *killerBody;
        const Vec3 chest = killer.position() + Vec3::up * killerChest;
        // Further off he is not framed, but is kept out from under the title and the bars as one left out is.
        if (distance(chest, body.middle) > killerFramingReach) {
            body.leftOut = chest;
            body.leftOutFarOff = true;
            body.leftOutDrawn = drawnLook(killer);
        }
        if (distance(chest, body.middle) <= killerFramingReach) {
            body.killer = chest;
            body.killerBody = killerBody;
            body.killerDrawn = drawnLook(killer);
            if (const Ref<Collider> solid = killer.getComponent<Collider>())
                body.killerGirth = std::max(solid->bounds().extents.x, solid->bounds().extents.z);
            const Ref<Animator> animator = killer.getComponentInChildren<Animator>();
            if (const Ref<Transform> head =
                    animator && animator->isHumanoid() ? animator->bone(HumanBone::Head) : nullptr)
                body.killerHead = head->position();
        }
    }
    return body;
}

NoMovementState::Body NoMovementState::fallingBody() const {
    Body body = fallenBody();
    const Transform& player = *brackwaterCamera->target;
    const Vec3 half = player.forward().withY(0).normalized() * (-fallenBodyLength / 2);
    body.middle = player.position() + Vec3::up * fallenBodyHeight + half;
    body.half = half;
    body.limbs.clear();
    return body;
}

bool NoMovementState::seesFrom(Vec3 eye, Vec3 point, float against, bool drawnOnly) const {
    const Ref<Transform> player = brackwaterCamera->target;
    const float length = distance(eye, point);
    // The player's own body, and a car that he fell in, do not hide him.
    const auto hides = [&](const RayHit& hit) {
        if (hit.transform()->isWithin(player)) return false;
        const Ref<VehicleBody> car = hit.collider->getComponentInParent<VehicleBody>();
        if (car && player->isWithin(&car->transform())) return false;
        // Where it meets the solid, the solid is drawn: within the box of one of its meshes. A solid with nothing
        // drawn of it at all still hides what lies behind it.
        const SceneObject& thing = hit.collider->object();
        if (!drawnOnly || thing.transform().getComponentsInChildren<MeshRenderer>().empty()) return true;
        return Quillmark::isWithinDrawn(thing, hit.point, drawnHitMargin);
    };
    const std::optional<RayHit> hit = Physics::castRay(
        eye, point - eye, length, brackwaterCamera->playerCameraSettings.wallLayers, Triggers::Ignore, hides);
    return !hit || distance(hit->point, point) <= against;
}

/// How the camera looks for a view of the fallen body: from how high, how far off, and how much room it needs. In the
/// open it stands well back and looks down at a slant, with nothing beside the body in the picture; where that finds
/// walls in the way, in a doorway or a shop, it stands nearer and looks down more steeply, over the furniture, and
/// only needs the body itself in sight.
struct NoMovementState::Search {
    float pitch;  ///< Degrees down that the camera looks at the body.
    std::array<float, 3> distances;  ///< Metres from what it frames, furthest first.
    /// Metres to the sides of the body, at its height, that the camera has to see clear, so that no wall stands beside
    /// it in the picture; none need be where `sides` is empty.
    std::span<const float> sides;
    float room;  ///< Metres round the camera in which nothing may stand, so that no post fills half of the picture.
    float widening;  ///< Degrees by which the view is wider than the camera's own, to take the body in from near.
};

namespace {

constexpr float openSides[] = {-2 * fallenBodyLength / 2, -fallenBodyLength / 2, fallenBodyLength / 2,
                               2 * fallenBodyLength / 2};
constexpr float nearSides[] = {-fallenBodyLength / 2, fallenBodyLength / 2};

}  // namespace

const float NoMovementState::turnsAside[] = {0.3f, 0.7f, 0.25f, 0.75f, 0.2f, 0.8f};

const NoMovementState::Search NoMovementState::searches[] = {
    {32, {4.5f, 3.5f, 2.6f}, openSides, 0.6f, 0},
    {50, {3.2f, 2.5f, 1.9f}, nearSides, 0.4f, 12},
    {68, {2.8f, 2.2f, 1.7f}, {}, 0.3f, 24},
};

bool NoMovementState::tries(Pitches pitches, const Search& search) {
    return pitches == Pitches::All || (search.pitch > steepestFromTheSide) == (pitches == Pitches::FromAbove);
}

std::optional<NoMovementState::View> NoMovementState::framingWithKiller(const Body& fallen, bool clearOfTitleOnly,
                                                                        bool tolerant, bool underTitleOnly,
                                                                        Pitches pitches,
                                                                        std::optional<bool> roomByLookOnly) const {
    // Clear of the title and the buttons where a view shows him so, else partly behind the buttons, which hide less
    // of him than the title over his head and chest; only where no view keeps him clear of the title, under it. All
    // of that clear of what is drawn of everybody, where a view is, else only of where they stand. What is drawn of
    // him, a big foe's spikes and arms too, is wholly in the picture where a view shows him so, else only partly out
    // past its edge; he never stands where the camera draws him see-through. A killer as big as the boss may not fit in
    // the picture from as near as a search's own places: where none of those frames him, it tries them again standing
    // further back. Where such a killer has to stand clear of the title, each search also tries views with the body in
    // the middle of the picture, and past it, which lay him out beside the words, wholly in the picture: the boss a
    // stride off stood under them in every view whose middle lay between them, or was seen only from steeply above,
    // where its arms came over the body as it reared up.
    const bool big = fallen.killerDrawn && 2 * fallen.killerDrawn->extents.y > bigKillerHeight;
    for (const Aim aim : {Aim::AsSearched})
        for (const bool roomByLook : {true, false})
            for (const bool clearOfTitle : {true, false})
                for (const bool clearOfButtons : {true, false}) {
                    if ((clearOfTitleOnly && !clearOfTitle) || (underTitleOnly && clearOfTitle) ||
                        (tolerant && (!roomByLook || clearOfButtons)) ||
                        (roomByLookOnly && roomByLook != *roomByLookOnly))
                        continue;
                    std::optional<View> cut;
                    for (const bool standBack : {false, true})
                        for (const Search& search : searches)
                            if (tries(pitches, search))
                                if (const std::optional<View> both =
                                        framingOf(fallen, search, clearOfButtons, clearOfTitle, roomByLook, standBack,
                                                  &cut, tolerant, clearOfTitle && big && !tolerant, noTurn, aim))
                                    return both;
                    if (cut) return cut;
                }
    return std::nullopt;
}

std::optional<NoMovementState::View> NoMovementState::framingTurnedAside(const Body& fallen, Pitches pitches,
                                                                         std::optional<bool> roomByLookOnly,
                                                                         bool movedWithPost) const {
    // By a doorway, under an awning or among posts, every view that frames the two round the middle between them may
    // show the killer a stride off under the title, over the body. From the same places, turned aside, the picture has
    // the body off its middle and the killer beside the words: that, with a post beside the body if need be, rather
    // than the killer hidden under them.
    // Only where none does, the same places looked further down, and then turned to lay the killer himself there; all
    // of them before a view with a roof or a post in it. Those two with a roof or a post are tried apart, with
    // `movedWithPost`, once not even a view that leaves the killer out will do.
    if (!fallen.killer) return std::nullopt;
    // From steeply above, the body lies well clear of the buttons, and the killer is no figure to lay out.
    for (const bool tolerant : {false, true})
        for (const Aim aim : {Aim::AsSearched, Aim::Lifted, Aim::KillerAside})
            if (movedWithPost ? tolerant && aim != Aim::AsSearched && pitches != Pitches::FromAbove
                              : aim == Aim::AsSearched || (pitches != Pitches::FromAbove && !tolerant))
                for (const bool roomByLook : {true, false})
                    for (const bool clearOfButtons : {true, false}) {
                        if ((tolerant && (!roomByLook || clearOfButtons)) ||
                            (roomByLookOnly && roomByLook != *roomByLookOnly))
                            continue;
                        // What is drawn of him lies wholly in the picture: cut by its edge, he stood at the lens.
                        for (const bool standBack : {false, true})
                            for (const Search& search : searches)
                                if (tries(pitches, search))
                                    if (const std::optional<View> both =
                                            framingOf(fallen, search, clearOfButtons, true, roomByLook, standBack,
                                                      nullptr, tolerant, false, turnsAside, aim))
                                        return both;
                    }
    return std::nullopt;
}

std::optional<NoMovementState::View> NoMovementState::framing(const Body& fallen, bool* killerSpoilt,
                                                              bool turnAside) const {
    const MostQueryTestsScope measured{brackwaterCamera->deathViewMostQueryTests};
    ++brackwaterCamera->deathViewSearches;
    openPlaces.clear();
    roomyPlaces.clear();
    surroundings.reset();
    // His killer is framed with him from as close as it takes; only where no view shows both does the body do alone.
    // Where none keeps him clear of the title, one turned aside from the two may; only where none does either, he
    // stands under it.
    // Clear of the title, he is seen from the side where a view shows him so, even turned aside: from steeply above,
    // a zombie a stride off showed only as the top of its head beside the body.
    // Either way, clear of what is drawn of everybody first.
    for (const bool roomByLook : {true, false})
        for (const Pitches pitches : {Pitches::FromTheSide, Pitches::FromAbove}) {
            if (const std::optional<View> both = framingWithKiller(fallen, true, false, false, pitches, roomByLook))
                return both;
            if (turnAside)
                if (const std::optional<View> both = framingTurnedAside(fallen, pitches, roomByLook)) return both;
        }
    if (const std::optional<View> both = framingWithKiller(fallen, false, false, true)) return both;
    if (!fallen.killer) return std::nullopt;
    std::optional<View> spoilt;
    if (const std::optional<View> view = framingAlone(fallen, spoilt)) return view;
    // Under a low roof, as in a shed, or beside the posts of a market stall, every view clear of the roof and of the
    // posts may stand in the boss or beside him, where he is drawn see-through over the body: a roof along the top of
    // the picture, behind the title, or a post beside the body spoils it less.
    if (spoilt)
        if (const std::optional<View> both = framingWithKiller(fallen, false, true)) return both;
    // Beside a stall, where the body came to lie under the boss in the view first taken, and every view that leaves
    // him out showed him partly or none did, a view from the side looked further down or turned to him still shows
    // him whole beside the words, with a post of the stall beside the body.
    if (turnAside)
        if (const std::optional<View> both = framingTurnedAside(fallen, Pitches::FromTheSide, std::nullopt, true))
            return both;
    if (killerSpoilt) *killerSpoilt = spoilt.has_value();
    return spoilt;
}

std::optional<NoMovementState::View> NoMovementState::framingKillerAnew(const Body& fallen,
                                                                        bool clearOfTitleOnly) const {
    // As the first look does: clear of the title from the side, turned aside if need be, before any view from above.
    // Searched by pitch alone, a raider who walked up to the body was looked down on from over it, a figure behind the
    // buttons, where a view from the side had him beside the body.
    for (const bool roomByLook : {true, false})
        for (const Pitches pitches : {Pitches::FromTheSide, Pitches::FromAbove}) {
            if (const std::optional<View> both = framingWithKiller(fallen, true, false, false, pitches, roomByLook))
                return both;
            if (const std::optional<View> both = framingTurnedAside(fallen, pitches, roomByLook)) return both;
        }
    if (clearOfTitleOnly) return std::nullopt;
    return framingWithKiller(fallen, false, false, true);
}

std::optional<NoMovementState::View> NoMovementState::framingAlone(const Body& fallen,
                                                                   std::optional<View>& spoilt) const {
    // A killer as big as the boss that it leaves out stands wholly out of the picture, or wholly in it beside the body,
    // where a view allows it.
    Body alone = fallen;
    if (alone.killer) {
        alone.killer.reset();
        alone.leftOut = fallen.killer;
        alone.leftOutDrawn = fallen.killerDrawn;
    }
    for (const bool roomByLook : {true, false})
        for (const bool clearOfTitle : {true, false})
            for (const bool standBack : {false, true})
                for (const Search& search : searches)
                    if (const std::optional<View> view =
                            framingOf(alone, search, false, clearOfTitle, roomByLook, standBack, &spoilt))
                        return view;
    return std::nullopt;
}

std::optional<NoMovementState::View> NoMovementState::framingOf(const Body& fallen, const Search& search,
                                                                bool clearOfButtons, bool clearOfTitle, bool roomByLook,
                                                                bool standBack, std::optional<View>* cut, bool tolerant,
                                                                bool shifted, std::span<const float> turns,
                                                                Aim aim) const {
    const Vec3 body = fallen.middle;
    const std::optional<Vec3> killer = fallen.killer;
    const Camera& camera = *brackwaterCamera->camera();
    const LayerMask walls = brackwaterCamera->playerCameraSettings.wallLayers;
    const LayerMask standing = LayerMask::named({"Npc"});
    // Framed with its own view, which it widens or narrows to on its way.
    const float fieldOfView = brackwaterCamera->playerCameraSettings.normalFieldOfView + search.widening;
    const float tanHalf = std::tan(fieldOfView / 2 * degreesToRadians);
    const float spread = killer ? distance(body, *killer) : 0;
    const float killerShares[] = {killerShareOfView, 0, -killerShareOfView};
    const std::span<const float> shares = killer && shifted ? std::span(killerShares) : std::span(killerShares, 1);
    // Whether the view that `clearView` weighs has its middle off the way between the body and the killer.
    bool offMiddle = false;
    // Looking a little less far down than at the middle lays it lower in the picture, at the body's height there.
    const float lift = std::atan((0.5f - deathViewBodyHeight) * 2 * tanHalf) * radiansToDegrees;
    // Where `point` lies in the picture, across and up from the lower left corner, and how far ahead.
    const auto inView = [&](const View& view, Vec3 point) -> std::optional<Vec3> {
        const Vec3 local = view.rotation.inverse() * (point - view.position);
        if (local.z <= 0) return std::nullopt;
        return Vec3(0.5f + 0.5f * local.x / (local.z * tanHalf * camera.aspect()),
                    0.5f + 0.5f * local.y / (local.z * tanHalf), local.z);
    };
    const auto inPicture = [&](const View& view, Vec3 point, float bottom) {
        const std::optional<Vec3> at = inView(view, point);
        return at && at->x >= deathViewLeft && at->x <= deathViewRight && at->y >= bottom && at->y <= deathViewTop;
    };
    // Its head, hips, hands and feet as they lie; a body without them, by the ends of its outline.
    List<Vec3> bodyPoints{body};
    if (fallen.limbs.empty()) {
        bodyPoints.add(body - fallen.half);
        bodyPoints.add(body + fallen.half);
    }
    for (const Vec3 limb : fallen.limbs) bodyPoints.add(limb);
    // The posts and lamps round him, which a camera that sees one on this side of him, beside him in the picture,
    // would show rising across his body, or splitting the picture between him and his killer.
    // The searches of one look for a view each ask for them round the same body, and for the posts and lamps that
    // stand near the places round it that they try: both are found once.
    if (!surroundings || surroundings->body != body) {
        surroundings.emplace(Surroundings{body});
        for (const Ref<Collider>& near : Physics::overlapSphere(body, postsAround, walls, Triggers::Ignore))
            if (isSlenderScenery(*near)) surroundings->posts.add(near->bounds().center.withY(body.y));
        for (const Ref<Collider>& near : Physics::overlapSphere(body, slenderReach, walls, Triggers::Ignore))
            if (isSlenderScenery(*near)) surroundings->slender.add(near);
    }
    const List<Vec3>& posts = surroundings->posts;
    // The posts and lamps whose solid comes within `postsBeforeCamera` of `eye`.
    const auto postsBefore = [&](Vec3 eye) {
        List<Ref<Collider>> before;
        if (distance(eye, body) + postsBeforeCamera > slenderReach) {
            for (const Ref<Collider>& near : Physics::overlapSphere(eye, postsBeforeCamera, walls, Triggers::Ignore))
                if (isSlenderScenery(*near)) before.add(near);
        } else {
            for (const Ref<Collider>& near : surroundings->slender)
                if (distance(near->closestPoint(eye), eye) <= postsBeforeCamera) before.add(near);
        }
        return before;
    };
    const auto besidePost = [&](const View& view, Vec3 point) {
        const std::optional<Vec3> at = inView(view, point);
        return at && std::ranges::any_of(posts, [&](Vec3 post) {
                   const std::optional<Vec3> postAt = inView(view, post);
                   return postAt && postAt->z < at->z && std::abs(postAt->x - at->x) < postClearance;
               });
    };
    // The middle and the top of each other who stands near, the killer aside.
    List<Vec3> bystanders;
    if (clearOfTitle)
        for (const Ref<Collider>& near : Physics::overlapSphere(body, bystandersAround, standing, Triggers::Ignore)) {
            if (fallen.killerBody && near->transform().isWithin(fallen.killerBody)) continue;
            const Bounds solid = near->bounds();
            bystanders.add(solid.center);
            bystanders.add(solid.center + Vec3::up * solid.extents.y);
        }
    // Of the view that `clearView` last found clear: what is drawn of the killer reaches out past its edge, or, where
    // it leaves him out, is not out of it.
    bool killerCut = false;
    // What walls, posts and furniture leave of the view from a place, whatever is asked of the killer.
    const auto openOnBody = [&](const View& view) {
        // The way from above the body out to the camera is open, and nothing stands close round it.
        // That is the same for every turn at one place: it is weighed once.
        const std::pair<const Search*, std::array<float, 3>> where{&search,
                                                                   {view.position.x, view.position.y, view.position.z}};
        auto roomy = roomyPlaces.find(where);
        if (roomy == roomyPlaces.end()) {
            const Vec3 above = body + Vec3::up * fallenBodyHeight;
            bool open = !wallAlong(above, view.position - above, distance(above, view.position), walls) &&
                        Physics::overlapSphere(view.position, search.room, walls, Triggers::Ignore).empty();
            // Nothing stands between it and any part of the body.
            int hidden = 0;
            for (const Vec3 point : bodyPoints)
                if (open && !seesFrom(view.position, point, limbAgainstWall) &&
                    (point == body || ++hidden > limbsInWall))
                    open = false;
            roomy = roomyPlaces.emplace(where, open).first;
        }
        if (!roomy->second) return false;
        // Up its length, from its foot to its top.
        for (const Ref<Collider>& near : postsBefore(view.position)) {
            const Bounds post = near->bounds();
            for (int step = 0; step <= postSteps; ++step) {
                const Vec3 point = post.center + Vec3::up * (post.extents.y * (2 * float(step) / postSteps - 1));
                const std::optional<Vec3> at = inView(view, point);
                if (at && at->x >= 0 && at->x <= 1 && at->y >= 0 && at->y <= 1) return false;
            }
        }
        const float depth = distance(view.position, body);
        for (const float across : tolerant ? std::span<const float>() : std::span(overheadAcross)) {
            const Vec3 way((across - 0.5f) * 2 * tanHalf * camera.aspect(), (overheadHeight - 0.5f) * 2 * tanHalf, 1);
            if (!seesFrom(view.position, view.position + view.rotation * way * (depth * overheadShare), 0, true))
                return false;
        }
        // Nor in the middle of the picture round the body.
        const Vec3 across = view.rotation * Vec3::right;
        for (const float side : search.sides)
            if (!seesFrom(view.position, body + across * side)) return false;
        // Nor does his killer, or another who stands over him, hide the middle of the body: thinned as the camera
        // thins him, he would still cover it.
        return !Physics::castRay(view.position, body - view.position, distance(view.position, body), standing,
                                 Triggers::Ignore);
    };
    // Whether the view that `clearView` weighs is turned aside from what it frames.
    bool turned = false;
    const auto clearView = [&](const View& view) {
        killerCut = false;
        for (const Vec3 point : bodyPoints)
            if (!inPicture(view, point, turned ? turnedBodyBottom : deathViewBodyBottom) ||
                (!tolerant && besidePost(view, point)) ||
                (aim != Aim::AsSearched && inView(view, point)->y > movedBodyTop))
                return false;
        // Where the killer stands in the picture is weighed before what stands round the camera, which takes longer.
        if (killer && !std::ranges::all_of(killerOutline(fallen, *killer, view.rotation * Vec3::right),
                                           [&](const std::pair<Vec3, KillerPart>& point) {
                                               return killerInPicture(inView(view, point.first), clearOfButtons,
                                                                      clearOfTitle, point.second);
                                           }))
            return false;
        if (crowds(view.position, roomByLook)) return false;
        // The searches of one look for a view try the same places for each thing that they ask of the killer: what
        // the walls leave of each is weighed once.
        const OpenPlace place{&search,
                              {view.position.x, view.position.y, view.position.z, view.rotation.x, view.rotation.y,
                               view.rotation.z, view.rotation.w},
                              tolerant};
        auto known = openPlaces.find(place);
        if (known == openPlaces.end()) known = openPlaces.emplace(place, openOnBody(view)).first;
        if (!known->second) return false;
        const Vec3 across = view.rotation * Vec3::right;
        // Nor, where the killer has to stand clear of the buttons, behind them: a second zombie that clawed at him
        // stood there, its head over the button's top.
        if (std::ranges::any_of(bystanders, [&](Vec3 point) {
                const std::optional<Vec3> at = inView(view, point);
                return at && (underTitle(*at) || (clearOfButtons && behindButtons(*at)));
            }))
            return false;
        // What is drawn of his killer, a big foe's arms and spikes too, stands wholly in the picture, and not where the
        // camera draws him see-through; a big one that the view leaves out, wholly out of it or wholly in it.
        const auto seen = [&](Vec3 point) { return inView(view, point); };
        const std::optional<Vec3> stoodAt =
            inView(view, brackwaterCamera->target->position() + Vec3::up * seeThroughHeight);
        const float bodyDepth = stoodAt ? stoodAt->z : 0;
        const Bounds bodyBox = boxOf(bodyPoints);
        if (!killer) {
            if (fallen.leftOutDrawn && 2 * fallen.leftOutDrawn->extents.y > bigKillerHeight) {
                const DrawnKiller shown = drawnKillerIn(*fallen.leftOutDrawn, view.position, bodyDepth, bodyBox, seen);
                if (shown != DrawnKiller::Out && shown != DrawnKiller::Whole) {
                    if (!cut) return false;
                    killerCut = true;
                }
            }
            // A killer that the view leaves out does not stand under its title either, where he is in the picture;
            // nor, one too far off to be framed, under the bars along its top, a small figure under the xp bar.
            return !clearOfTitle || !fallen.leftOut ||
                   std::ranges::none_of(killerOutline(fallen, *fallen.leftOut, across),
                                        [&](const std::pair<Vec3, KillerPart>& point) {
                                            const std::optional<Vec3> at = inView(view, point.first);
                                            const bool underBars = fallen.leftOutFarOff && at && at->x >= 0 &&
                                                                   at->x <= 1 && at->y > deathViewTop && at->y <= 1;
                                            return at && (underTitle(*at) || underBars);
                                        });
        }
        // The whole of him, his girth too, clear of the title and of the bars, as weighed above; and his head as well
        // as his chest in sight: a tall foe's stands high over it, where a post or a beam that the chest clears can
        // hide it.
        const Vec3 killerFeet = *killer - Vec3::up * killerChest;
        if (clearOfTitle && fallen.killerDrawn)
            if (const std::optional<Vec3> top = inView(view, drawnTop(*fallen.killerDrawn)); top && underTitle(*top))
                return false;
        // Laid out beside the words, towards the picture's edge, the whole of his box is in it: the camera fades a
        // foe that stands at its edge.
        if ((offMiddle || turned) && fallen.killerDrawn) {
            const auto box = pictureOf(*fallen.killerDrawn, seen);
            if (!box || box->first.x < 0 || box->first.y < 0 || box->second.x > 1 || box->second.y > 1) return false;
        }
        if (fallen.killerDrawn) {
            const DrawnKiller shown = drawnKillerIn(*fallen.killerDrawn, view.position, bodyDepth, bodyBox, seen);
            if (shown != DrawnKiller::Whole && (!cut || offMiddle || shown != DrawnKiller::Cut)) return false;
            killerCut = shown == DrawnKiller::Cut;
        }
        // Nor does another who stands nearer hide him.
        const auto another = [&](const RayHit& hit) { return !hit.transform()->isWithin(fallen.killerBody); };
        if (Physics::castRay(view.position, *killer - view.position, distance(view.position, *killer), standing,
                             Triggers::Ignore, another))
            return false;
        return seesFrom(view.position, *killer) &&
               (!fallen.killerHead || seesFrom(view.position, *fallen.killerHead)) &&
               (tolerant || !besidePost(view, lerp(body, killerFeet, 0.5f)));
    };
    // The view from the same place, looked further down by as much as lays the lowest part of the body a little over
    // `bottom`, that of the part that the body has to lie in; none where it lies over it already, or where it would
    // look down on the killer from above.
    const auto liftedOverButtons = [&](const View& view, float bottom) -> std::optional<View> {
        std::optional<float> lowest;
        for (const Vec3 point : bodyPoints)
            if (const std::optional<Vec3> at = inView(view, point)) lowest = std::min(lowest.value_or(1), at->y);
        const float wanted = bottom + liftedBodyMargin;
        if (!lowest || *lowest >= wanted) return std::nullopt;
        const float down = std::atan((wanted - 0.5f) * 2 * tanHalf) - std::atan((*lowest - 0.5f) * 2 * tanHalf);
        const View lifted{view.position, view.rotation * Quat::euler(down * radiansToDegrees, 0, 0), view.fieldOfView};
        // Nor so far down that a search that looks at the killer from the side looks at him from above.
        const float downward = std::asin(-(lifted.rotation * Vec3::forward).y) * radiansToDegrees;
        if (search.pitch <= steepestFromTheSide && downward > steepestFromTheSide) return std::nullopt;
        return lifted;
    };
    const float standBackMost = std::max(
        search.distances[0], std::min(deathViewFarthest, deathViewHighest / std::sin(search.pitch * degreesToRadians)));
    // Standing back, from a metre further than its furthest place, as far as it may.
    List<float> distances(search.distances.begin(), search.distances.end());
    if (standBack) {
        distances.clear();
        const std::optional<Bounds> drawn = fallen.killer ? fallen.killerDrawn : fallen.leftOutDrawn;
        if (drawn && 2 * drawn->extents.y > bigKillerHeight)
            for (float back = search.distances[0] + standBackStep; back <= standBackMost; back += standBackStep)
                distances.add(back);
    }
    const float heading = brackwaterCamera->cameraTransform->eulerAngles().y;
    for (const float share : shares) {
        offMiddle = share != killerShareOfView;
        const Vec3 middle = killer ? body + (*killer - body) * share : body;
        for (int step = 0; step * deathHeadingStep <= 180; ++step) {
            for (const float sign : {1.0f, -1.0f}) {
                if (step == 0 && sign < 0) continue;
                const float yaw = heading + sign * float(step) * deathHeadingStep;
                for (const float near : distances) {
                    const Vec3 ahead = Quat::euler(search.pitch, yaw, 0) * Vec3::forward;
                    const Vec3 place = middle - ahead * std::min(near + spread * deathViewSpread, standBackMost);
                    for (const float across : turns) {
                        turned = across != 0.5f;
                        // Turned aside, the body lies at `across` in the picture, at its own height; or his killer
                        // does, at his chest's: a killer a stride off the body laid there stood under the words.
                        const float aside =
                            std::atan((across - 0.5f) * 2 * tanHalf * camera.aspect()) * radiansToDegrees;
                        const bool killerAside = aim == Aim::KillerAside;
                        if (killerAside && (!turned || !killer)) continue;
                        {
                            const View view{place,
                                            !turned ? Quat::euler(search.pitch - lift, yaw, 0)
                                            : killerAside
                                                ? Quat::lookRotation(*killer - place) * Quat::euler(0, -aside, 0)
                                                : Quat::lookRotation(body - place) * Quat::euler(0, -aside, 0) *
                                                      Quat::euler(-lift, 0, 0),
                                            fieldOfView};
                            // A killer beyond the body draws the middle of the picture past it, and lays the body
                            // low, its nearer end behind the buttons: looking a little further down from the same place
                            // lifts it clear of them, where a steeper search had looked down on the top of his head.
                            // As searched, it tries the view alone; looked further down, only the lifted one;
                            // turned to the killer, both.
                            const std::optional<View> lifted =
                                aim == Aim::AsSearched
                                    ? std::nullopt
                                    : liftedOverButtons(view, turned ? turnedBodyBottom : deathViewBodyBottom);
                            const std::optional<View> asSearched =
                                aim == Aim::Lifted ? std::nullopt : std::optional<View>(view);
                            for (const std::optional<View>& tried : {asSearched, lifted}) {
                                if (!tried || !clearView(*tried)) continue;
                                if (!killerCut) return *tried;
                                if (!*cut) *cut = *tried;
                            }
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace Brackwater
