#include "game/ConstructObjects/ConstructControl.h"

#include "engine/Core/Options.h"
#include "engine/Injection/Container.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/TerrainCollider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/ConstructObjects/ConstructObject.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/DrawnPick.h"
#include "game/ConstructObjects/UICardPicker.h"
#include "game/ConstructObjects/UIConstructUnit.h"
#include "game/ConstructObjects/UIDestroyButton.h"
#include "game/ConstructObjects/UIManagerSystem.h"
#include "game/CreateHologram/CreateHologram.h"
#include "game/CreateHologram/DestroyHologram.h"
#include "game/CreateHologram/HologramRenderer.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/CreateHologram/UICreateHologram.h"
#include "game/CreateHologram/UIDestroyHologram.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/Modules/WorldSystemModule.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/RenderRagdoll.h"
#include "game/shooter/AI/ZombieBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float heightAboveGrid = 0.1f;
/// Metres above the origin of a placed body, below which what it overlaps is the ground that it will rest on.
constexpr float groundClearance = 0.3f;
/// Metres by which a placed body may touch its neighbours at the sides and the top.
constexpr float touchMargin = 0.05f;
/// The most that a face in view may lean back from upright, as the sine of its normal's climb, to count as a wall
/// that a body is put before rather than on.
constexpr float steepestFace = 0.5f;
/// Metres above the ground band through which a build that lies lower, such as spikes or a saw, is still felt for: a
/// post, a pole or a wall that stands in its foot rises through them, where a kerb does not.
constexpr float lowBuildReach = 0.3f;
/// Metres and degrees by which the view has to move after a build before the hologram says again that it has no room.
constexpr float viewMoveDistance = 0.05f;
constexpr float viewTurnDegrees = 1;
/// Metres behind what the centre ray meets within which the picture of a built object still counts as in front of it.
constexpr float drawnSlack = 0.05f;
/// Metres round the picture of a built object within which a spot of the ground that the centre ray meets is the
/// object's own: built things float a little above the grid, and a ray at their foot passes under them.
constexpr float footingMargin = 0.15f;

/// Metres below the foot of a placed body within which the ground under its middle is looked for.
constexpr float footingSearch = 3;
/// The part of the way from the middle of a placed body's foot to its corners at which the ground under it is felt.
constexpr float footingSpread = 0.5f;
/// Metres by which the ground at those points may lie higher or lower than elsewhere under it.
constexpr float footingDrop = 0.3f;

/// A person or a creature, by its capsule or a part of its body; traps are units too, but no characters.
bool isCharacter(const Collider& met) {
    if (dynamic_cast<const CharacterController*>(&met) || met.getComponentInParent<Brackwater::RenderRagdoll>())
        return true;
    const Ref<Brackwater::CombatUnit> unit = met.getComponentInParent<Brackwater::CombatUnit>();
    return unit && unit->getComponent<CharacterController>();
}

void show(Ref<SceneObject> hologram, bool shown) {
    if (hologram) hologram->setActive(shown);
}

/// A box in the world: its middle, half its size and its turn.
struct TurnedBox {
    Vec3 middle;
    Vec3 half;
    Quat turn;
};

/// The box round each solid collider of `copy`, in the axes of the collider's object: for a box collider, the box.
/// The colliders of a hologram's copy are off, and are measured all the same.
std::vector<TurnedBox> solidBoxes(SceneObject& copy) {
    std::vector<TurnedBox> boxes;
    std::vector<Vec3> corners;
    for (const Ref<Collider> collider : copy.getComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->isTrigger() || collider->meetsOnlyRays()) continue;
        corners.clear();
        collider->appendTriangles(corners);
        if (corners.empty()) continue;
        const Quat turn = collider->transform().rotation();
        const Vec3 origin = collider->transform().position();
        Vec3 low = Vec3::one * infinity, high = -Vec3::one * infinity;
        for (const Vec3 corner : corners) {
            const Vec3 local = turn.inverse() * (corner - origin);
            low = minPerAxis(low, local);
            high = maxPerAxis(high, local);
        }
        boxes.push_back({origin + turn * ((low + high) / 2), (high - low) / 2, turn});
    }
    return boxes;
}

/// A trap: a combat unit that stands where it is put, such as barbed wire or spikes; not a character, nor a body that
/// physics moves.
bool isTrap(const SceneObject& object) {
    if (!object.getComponent<Brackwater::CombatUnit>() || object.getComponent<CharacterController>()) return false;
    const Ref<Rigidbody> body = object.getComponent<Rigidbody>();
    return !body || body->isKinematic();
}

float distanceToBox(const TurnedBox& box, Vec3 point) {
    const Vec3 local = box.turn.inverse() * (point - box.middle);
    return maxPerAxis(absPerAxis(local) - box.half, Vec3::zero).length();
}

/// Whether the character's capsule reaches into the box above the ledge that it steps onto: a floor built under its
/// feet lifts it, a crate or a car would hold it inside. Even a touch's depth counts: squeezed by as little against a
/// truck or a wall at its back, it could step neither forward nor back, nor along the gap.
bool reachesInto(const CharacterController& body, const TurnedBox& box) {
    const Transform& place = body.transform();
    const Vec3 middle = place.position() + place.rotation() * body.center();
    const float half = std::max(body.height() / 2, body.radius());
    const float radius = body.radius();
    if (radius <= 0) return false;
    const Vec3 top = middle + Vec3::up * (half - body.radius());
    const Vec3 bottom = middle + Vec3::up * std::min(-half + body.radius() + body.stepOffset, half - body.radius());
    // Points along the capsule's spine, close enough that a box's edge cannot pass between their spheres.
    const int steps = 1 + static_cast<int>(std::ceil(distance(bottom, top) / (radius / 2)));
    for (int step = 0; step <= steps; ++step)
        if (distanceToBox(box, lerp(bottom, top, static_cast<float>(step) / steps)) < radius) return true;
    return false;
}

}  // namespace

void ConstructControl::Construct(Shared<Container> container, Shared<IAnalyticsProvider> analyticsProvider,
                                 Shared<CashCoinsModule> cashCoinsModule, Shared<WorldSystemModule> worldSystemModule) {
    _container = container;
    _analyticsProvider = analyticsProvider;
    _cashCoinsModule = cashCoinsModule;
    _worldSystemModule = worldSystemModule;
}

void ConstructControl::onStart() {
    UIManagerSystem::OnClickSwitchTypeButtonEvent.subscribe(this,
                                                            &ConstructControl::OnClickSwitchTypeButtonUIManagerSystem);
}

void ConstructControl::onEnable() {
    OnActiveConstructUnit(currentPrefabConstruct);
    UIConstructUnit::OnActiveConstructUnitEvent.subscribe(this, &ConstructControl::OnActiveConstructUnit);
    UICardPicker::OnGroupShownEvent.subscribe(this, &ConstructControl::showGroup);
    UICreateHologram::OnClickRotateButtonEvent.subscribe(this, &ConstructControl::OnClickRotateButton);
    UICreateHologram::OnClickRotate2ButtonEvent.subscribe(this, &ConstructControl::OnClickRotate2Button);
    UICreateHologram::OnClickApplyButtonEvent.subscribe(this, &ConstructControl::OnClickApplyCreateButton);
    UIDestroyHologram::OnClickApplyButtonEvent.subscribe(this, &ConstructControl::OnClickApplyDestroyButton);
    destroyButton->OnClickDestroyByttonEvent.subscribe(this, &ConstructControl::OnClickDestroyBytton);
    if (unsoldButton) unsoldButton->onClick.subscribe(this, [this] { sayNothingToSell(); });

    if (!destroyHologramObj) {
        destroyHologramObj = instantiate(setting->destroyHologramPrefab, {transformCreate});
        destroyHologramObj->setActive(false);
    }
    restart(updating, UpdateHologram());
}

void ConstructControl::onDisable() {
    updating.stop();
    UIConstructUnit::OnActiveConstructUnitEvent.unsubscribe(this);
    UICardPicker::OnGroupShownEvent.unsubscribe(this);
    UICreateHologram::OnClickRotateButtonEvent.unsubscribe(this);
    UICreateHologram::OnClickRotate2ButtonEvent.unsubscribe(this);
    UICreateHologram::OnClickApplyButtonEvent.unsubscribe(this);
    UIDestroyHologram::OnClickApplyButtonEvent.unsubscribe(this);
    if (destroyButton) destroyButton->OnClickDestroyByttonEvent.unsubscribe(this);
    if (unsoldButton) unsoldButton->onClick.unsubscribe(this);

    clearHighlight();
    show(destroyHologramObj, false);
    destroy(std::exchange(destroyHologramObj, nullptr));
}

void ConstructControl::SetConstructType(Quillmark::ConstructType type) {
    constructType = type;
    const bool removing = type == Quillmark::ConstructType::Destroy;
    show(createHologramObj, !removing && !groupOffersNothing);
    if (!removing) clearHighlight();
    show(destroyHologramObj, removing);
    destroyButton->SetIsOn(removing);
    showUnsold();
}

void ConstructControl::ClickShownButton() {
    if (constructType == Quillmark::ConstructType::Create) {
        if (const Ref<UICreateHologram> buttons =
                createHologramObj ? createHologramObj->getComponentInChildren<UICreateHologram>() : nullptr)
            buttons->applyButton->click();
        return;
    }
    if (unsoldButton && unsoldButton->object().isActiveInHierarchy()) return unsoldButton->click();
    if (const Ref<DestroyHologram> hologram =
            destroyHologramObj ? destroyHologramObj->getComponent<DestroyHologram>() : nullptr)
        hologram->uIDestroyHologram->applyButton->click();
}

void ConstructControl::OnClickSwitchTypeButtonUIManagerSystem(ManagerSystem::ManagerType type) {
    if (type == ManagerSystem::ManagerType::Construct) DestroyCreateHologram();
}

Vec2 ConstructControl::ScreenPos() {
    return Vec2(options().width, options().height) * HALF;
}

Vec3 ConstructControl::AdjustmentGrid(Vec3 position) {
    const Vec3 nudged = position + (Camera::main()->transform().position() - position).normalized() * SCALE_NORM;
    return {roundToEven(nudged.x), roundToEven(nudged.y) + heightAboveGrid, roundToEven(nudged.z)};
}

std::optional<RayHit> ConstructControl::castCentreRay() const {
    return Physics::castRay(Camera::main()->screenRay(ScreenPos()), infinity, layerMask);
}

std::optional<RayHit> ConstructControl::castPlacementRay() const {
    // A zombie that walks across the view a few steps before the camera is no ground to build on: put on his head,
    // the preview would fill the picture and say that there is no room. Nearer than the preview is seen whole at, it
    // goes where the line meets the world beyond him, his capsule and the parts of his body alike; one farther off
    // is met, and what is aimed at him goes down to his feet. Traps, which are units too but no characters, are still
    // met.
    const Camera& view = *Camera::main();
    const float whole = wholeViewDistance(view);
    const Ray line = view.screenRay(ScreenPos());
    return Physics::castRay(line.origin, line.direction, infinity, layerMask, Triggers::UseGlobal,
                            [&](const RayHit& hit) { return hit.distance >= whole || !isCharacter(*hit.collider); });
}

float ConstructControl::wholeViewDistance(const Camera& view) const {
    if (!createHologramObj) return 0;
    const std::vector<Vec3> corners = solidCornersOfCopy();
    if (corners.empty()) return 0;
    Vec3 low = corners.front(), high = corners.front();
    for (const Vec3 corner : corners) {
        low = minPerAxis(low, corner);
        high = maxPerAxis(high, corner);
    }
    return distance(low, high) / 2 / std::tan(view.fieldOfView / 2 * degreesToRadians);
}

Routine ConstructControl::UpdateHologram() {
    while (true) {
        followView();
        co_await realSeconds(TIME_UPDATE);
    }
}

void ConstructControl::followView() {
    if (constructType == Quillmark::ConstructType::Destroy) return offerForRemoval(castCentreRay());
    const std::optional<RayHit> hit = castPlacementRay();
    if (!createHologramObj || groupOffersNothing) return;

    createHologramObj->setActive(true);
    aimedAtNothing = !hit;
    if (hit) {
        createHologramObj->transform().setPosition(gridPointBefore(*hit));
        standOffFace(*hit);
        settleOnGround(isCharacter(*hit->collider));
        placedOnce = true;
    }
    showRoom();
}

std::vector<Vec3> ConstructControl::solidCornersOfCopy() const {
    std::vector<Vec3> corners;
    for (const Ref<Collider> collider : createHologramObj->getComponentsInChildren<Collider>(Inactive::Include))
        if (!collider->isTrigger() && !collider->meetsOnlyRays()) collider->appendTriangles(corners);
    return corners;
}

void ConstructControl::standOffFace(const RayHit& hit) {
    if (!needsRoom || std::abs(hit.normal.y) > steepestFace) return;
    int axis = std::abs(hit.normal.x) >= std::abs(hit.normal.z) ? 0 : 2;
    const float out = sign(hit.normal[axis]);

    const std::vector<Vec3> corners = solidCornersOfCopy();
    if (corners.empty()) return;
    // How far its side towards the face reaches past it, into what is in view.
    float into = -infinity;
    for (const Vec3 corner : corners) into = std::max(into, (hit.point[axis] - corner[axis]) * out);
    if (!(into > touchMargin)) return;

    Transform& place = createHologramObj->transform();
    Vec3 position = place.position();
    position[axis] += out * std::ceil(into - touchMargin);
    place.setPosition(position);
}

void ConstructControl::settleOnGround(bool onCharacter) {
    // A piece stays where it is put, but what walks away from under it is no ground: one aimed at a passer-by goes
    // down to the ground he stands on, as a body would fall, rather than hang in the air at his head.
    if (!needsRoom && !onCharacter) return;
    Transform& place = createHologramObj->transform();
    const Vec3 origin = place.position();
    std::optional<float> ground;
    for (const RayHit& hit : Physics::castRayAll(origin + Vec3::up * groundClearance, Vec3::down, footingSearch,
                                                 Physics::defaultLayers, Triggers::Ignore))
        if (!isOwnPart(*hit.collider) && !(onCharacter && isCharacter(*hit.collider)))
            ground = std::max(ground.value_or(-infinity), hit.point.y);
    if (!ground || origin.y - heightAboveGrid - *ground <= footingDrop) return;
    // On the grid, and not sunk into a step whose top is off it.
    float level = roundToEven(*ground - heightAboveGrid);
    if (level + heightAboveGrid < *ground - touchMargin) level += 1;
    if (level < origin.y - heightAboveGrid) place.setPosition(origin.withY(level + heightAboveGrid));
}

void ConstructControl::showGroup(bool offersCards) {
    groupOffersNothing = !offersCards;
    if (constructType == Quillmark::ConstructType::Create) show(createHologramObj, offersCards);
}

bool ConstructControl::hasRoom() const {
    if (!createHologramObj) return true;
    if (aimedAtNothing) return false;
    if (standsInSomebody()) return false;
    if (placesTrap && standsInTrap()) return false;
    if (standsInSomething()) return false;
    if (!needsRoom) return true;

    // The box of the solid colliders of the copy in the hologram, upright and turned as the hologram is, so that the
    // ground lies below it however the copy is tipped.
    const Transform& place = createHologramObj->transform();
    const Quat upright = Quat::euler(0, place.eulerAngles().y, 0);
    const std::vector<Vec3> corners = solidCornersOfCopy();
    if (corners.empty()) return true;
    Vec3 low = Vec3::one * infinity, high = -Vec3::one * infinity;
    for (const Vec3 corner : corners) {
        const Vec3 local = upright.inverse() * (corner - place.position());
        low = minPerAxis(low, local);
        high = maxPerAxis(high, local);
    }
    return isClearAbove(upright, low, high) && standsOnGround(upright, low, high);
}

bool ConstructControl::isClearAbove(Quat upright, Vec3 low, Vec3 high) const {
    low = Vec3(low.x + touchMargin, std::max(low.y, -heightAboveGrid) + groundClearance, low.z + touchMargin);
    high -= Vec3::one * touchMargin;
    if (high.x <= low.x || high.y <= low.y || high.z <= low.z) return true;

    const Vec3 middle = createHologramObj->transform().position() + upright * ((low + high) / 2);
    const List<Ref<Collider>> inTheWay =
        Physics::overlapBox(middle, (high - low) / 2, upright, Physics::defaultLayers, Triggers::Ignore);
    return std::ranges::all_of(inTheWay, [&](Ref<Collider> other) { return isOwnPart(*other); });
}

/// The ground under its middle and under points of its foot between the middle and the corners lies level, within a
/// kerb's height: a body whose foot reaches over the edge of a flower bed, a wall or a post would tip off it, or come
/// to rest on the edge, stuck in what it stood beside.
bool ConstructControl::standsOnGround(Quat upright, Vec3 low, Vec3 high) const {
    const Vec3 origin = createHologramObj->transform().position();
    const auto groundBelow = [&](float x, float z) -> std::optional<float> {
        const Vec3 from = origin + upright * Vec3(x, std::max(low.y, -heightAboveGrid) + groundClearance, z);
        std::optional<float> top;
        for (const RayHit& hit :
             Physics::castRayAll(from, Vec3::down, footingSearch, Physics::defaultLayers, Triggers::Ignore))
            if (!isOwnPart(*hit.collider)) top = std::max(top.value_or(-infinity), hit.point.y);
        return top;
    };

    const Vec3 middle = (low + high) / 2, reach = (high - low) / 2 * footingSpread;
    const std::optional<float> ground = groundBelow(middle.x, middle.z);
    // Over nothing within reach, it falls to whatever lies below, as anything dropped does.
    if (!ground) return true;
    float lowest = *ground, highest = *ground;
    for (const float x : {-reach.x, reach.x})
        for (const float z : {-reach.z, reach.z}) {
            const std::optional<float> there = groundBelow(middle.x + x, middle.z + z);
            if (!there) return false;
            lowest = std::min(lowest, *there);
            highest = std::max(highest, *there);
        }
    return highest - lowest <= footingDrop;
}

bool ConstructControl::standsInSomething() const {
    // Each collider's box, upright and turned as the hologram is; its foot, which meets the ground, and the skin of
    // its sides, where it may touch its neighbours, are left out.
    const Transform& place = createHologramObj->transform();
    const Quat upright = Quat::euler(0, place.eulerAngles().y, 0);
    std::vector<Vec3> corners;
    for (const Ref<Collider> collider : createHologramObj->getComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->isTrigger() || collider->meetsOnlyRays()) continue;
        corners.clear();
        collider->appendTriangles(corners);
        if (corners.empty()) continue;
        Vec3 low = Vec3::one * infinity, high = -Vec3::one * infinity;
        for (const Vec3 corner : corners) {
            const Vec3 local = upright.inverse() * (corner - place.position());
            low = minPerAxis(low, local);
            high = maxPerAxis(high, local);
        }
        const float footLow = low.y + touchMargin;
        low = Vec3(low.x, std::max(low.y, groundClearance - heightAboveGrid), low.z) + Vec3::one * touchMargin;
        high -= Vec3::one * touchMargin;
        high.y = std::max(high.y, low.y + lowBuildReach);
        if (high.x <= low.x || high.z <= low.z) continue;

        const Vec3 middle = place.position() + upright * ((low + high) / 2);
        const List<Ref<Collider>> met =
            Physics::overlapBox(middle, (high - low) / 2, upright, metLayers, Triggers::Ignore);
        if (std::ranges::any_of(met, [&](Ref<Collider> other) { return isInTheWay(*other); })) return true;

        // The foot stands on the ground, a kerb or a floor, which stay where they are; but a loose thing lying there,
        // the base of a cone or a tyre on its side, would be shoved aside or stood in.
        if (footLow >= low.y) continue;
        const Vec3 footLowCorner(low.x, footLow, low.z), footHighCorner(high.x, low.y, high.z);
        const Vec3 footMiddle = place.position() + upright * ((footLowCorner + footHighCorner) / 2);
        const List<Ref<Collider>> underfoot =
            Physics::overlapBox(footMiddle, (footHighCorner - footLowCorner) / 2, upright, metLayers, Triggers::Ignore);
        if (std::ranges::any_of(underfoot, [&](Ref<Collider> other) { return isLoose(*other) && isInTheWay(*other); }))
            return true;
    }
    return false;
}

bool ConstructControl::isLoose(const Collider& met) {
    const Ref<Rigidbody> body = met.body();
    return body && !body->isKinematic();
}

bool ConstructControl::isInTheWay(const Collider& met) const {
    // The player and the NPCs are judged by their bodies, and the flying view carries a controller too.
    if (isOwnPart(met) || dynamic_cast<const CharacterController*>(&met) || dynamic_cast<const TerrainCollider*>(&met))
        return false;
    if (met.getComponentInParent<Brackwater::ZombieBehaviour>()) return false;
    if (!placesPiece) return true;
    const Ref<ConstructObject> built = met.getComponentInParent<ConstructObject>();
    if (!built) return true;
    const Ref<Rigidbody> body = built->getComponent<Rigidbody>();
    const bool fixed = !body || body->isKinematic();
    return !fixed || built->getComponentInChildren<Brackwater::CombatUnit>();
}

bool ConstructControl::standsInSomebody() const {
    std::vector<Ref<CharacterController>> near;
    // The player is away while the view flies, and comes back where he stood.
    if (const Ref<PlayerSystem> players = WorldSystem::currentPlayerSystem())
        if (const Ref<Transform> player = players->PlayerTransform())
            if (const Ref<CharacterController> body = player->getComponent<CharacterController>()) near.push_back(body);

    const std::vector<TurnedBox> parts = solidBoxes(*createHologramObj);
    for (const TurnedBox& part : parts)
        for (const Ref<Collider> met :
             Physics::overlapBox(part.middle, part.half, part.turn, Physics::defaultLayers, Triggers::Ignore))
            if (const Ref<CharacterController> body = met->object().getComponent<CharacterController>())
                near.push_back(body);

    return std::ranges::any_of(near, [&](Ref<CharacterController> body) {
        return std::ranges::any_of(parts, [&](const TurnedBox& part) { return reachesInto(*body, part); });
    });
}

bool ConstructControl::standsInTrap() const {
    for (const TurnedBox& part : solidBoxes(*createHologramObj)) {
        const Vec3 half = part.half - Vec3::one * touchMargin;
        if (half.x <= 0 || half.y <= 0 || half.z <= 0) continue;
        for (const Ref<Collider> met :
             Physics::overlapBox(part.middle, half, part.turn, Physics::defaultLayers, Triggers::Ignore)) {
            if (isOwnPart(*met)) continue;
            const Ref<Brackwater::CombatUnit> unit = met->getComponentInParent<Brackwater::CombatUnit>();
            if (unit && isTrap(unit->object())) return true;
        }
    }
    return false;
}

bool ConstructControl::isOwnPart(const Collider& collider) const {
    return collider.transform().isWithin(createHologramObj->transform());
}

void ConstructControl::showRoom() {
    if (quietAfterBuild && viewHasMovedSinceBuild()) quietAfterBuild = false;
    const Ref<Quillmark::CreateHologram> hologram =
        createHologramObj ? createHologramObj->getComponent<Quillmark::CreateHologram>() : nullptr;
    if (hologram && hologram->noRoom) hologram->noRoom->setActive(!quietAfterBuild && !hasRoom());
    // The centre ray now meets what was built, and the hologram would stand on it or in front of it.
    if (copyHidden && viewHasMovedSinceBuild()) copyHidden = false;
    if (hologramCopy) hologramCopy->setActive(!copyHidden && placedOnce);
}

bool ConstructControl::viewHasMovedSinceBuild() const {
    const Transform& view = Camera::main()->transform();
    return distance(view.position(), builtFrom) > viewMoveDistance ||
           angle(view.rotation(), builtFacing) > viewTurnDegrees;
}

/// The grid's nearest point may lie behind the surface in view, inside a wall or a step whose face is off the grid;
/// what is built there is pushed out of it on either side. Then the next line of the grid towards the camera is taken.
Vec3 ConstructControl::gridPointBefore(const RayHit& hit) {
    Vec3 point = AdjustmentGrid(AdjustmentGrid(hit.point));
    const float behind = -dot(point - hit.point, hit.normal);
    if (!(behind > 0)) return point;

    int axis = 0;
    for (int other : {1, 2})
        if (std::abs(hit.normal[other]) > std::abs(hit.normal[axis])) axis = other;
    point[axis] += sign(hit.normal[axis]) * std::ceil(behind / std::abs(hit.normal[axis]));
    return point;
}

/// As far as the player sees it: a built object whose collider the centre ray passes by, under or through, but whose
/// picture lies under the dot, is offered too, and marked.
void ConstructControl::offerForRemoval(const std::optional<RayHit>& hit) {
    const Ref<DestroyHologram> hologram =
        destroyHologramObj ? destroyHologramObj->getComponent<DestroyHologram>() : nullptr;
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (!hologram || !world) return;

    clearHighlight();
    UIDestroyHologram& panel = *hologram->uIDestroyHologram;
    const Ref<ConstructObject> met = hit ? hit->collider->getComponentInParent<ConstructObject>() : nullptr;
    Ref<SceneObject> built = met ? Ref(met->object()) : nullptr;
    std::optional<Vec3> spot = hit ? std::optional(hit->point) : std::nullopt;
    if (!built || !world->IsFindInWorldGameObject(built)) {
        const Ray view = Camera::main()->screenRay(ScreenPos());
        float seenAt = hit ? hit->distance + drawnSlack : infinity;
        if (const Ref<SceneObject> seen = builtInView(view, hit ? std::optional(hit->point) : std::nullopt, seenAt)) {
            built = seen;
            spot = view.at(seenAt);
        }
    }

    offered = false;
    if (!built) {
        // Nothing is there to mark; a kept target stays, unsold.
        if (!hit) show(destroyHologramObj, false);
        panel.SetCoins(false, "");
        return showUnsold();
    }
    const bool recorded = world->IsFindInWorldGameObject(built);
    destroyObject = recorded ? built : nullptr;
    panel.object().setActive(recorded);
    if (!recorded) {
        panel.SetCoins(false, "");
        return showUnsold();
    }

    const float refund = GetSalesPercentageCashCoins(destroyObject);
    panel.SetCoins(refund > 0, refund > 0 ? toText(refund) : "");
    destroyHologramObj->setActive(true);
    if (refund > 0) panel.SetCashCoinsPositionBeside(AdjustmentGrid(*spot), *destroyObject);
    // Pricing removes an object whose entry has left the catalogue.
    offered = refund > 0 && destroyObject;
    if (destroyObject) hologram->hologramRenderer->CreateHologram(destroyObject);
    showUnsold();
}

Ref<SceneObject> ConstructControl::builtInView(const Ray& view, std::optional<Vec3> met, float& reach) const {
    Ref<SceneObject> nearest;
    float& nearestDistance = reach;
    for (const WorldSystem::CreateObect& record : WorldSystem::Instance()->CreateObects()) {
        if (!record.gameObject || !record.gameObject->isActiveInHierarchy()) continue;
        std::optional<float> along = distanceToDrawn(*record.gameObject, view);
        if (!along && met && isWithinDrawn(*record.gameObject, *met, footingMargin))
            along = distance(view.origin, *met);
        if (along && *along < nearestDistance) {
            nearest = record.gameObject;
            nearestDistance = *along;
        }
    }
    return nearest;
}

void ConstructControl::showUnsold() {
    const bool removing = constructType == Quillmark::ConstructType::Destroy;
    const bool idle = removing && !(offered && destroyObject);
    if (unsoldButton) unsoldButton->object().setActive(idle);
    if (!idle && nothingToSell) {
        noticeTimer.stop();
        nothingToSell->setActive(false);
    }
}

void ConstructControl::sayNothingToSell() {
    if (!nothingToSell) return;
    nothingToSell->setActive(true);
    restart(noticeTimer, hideNothingToSellLater());
}

Routine ConstructControl::hideNothingToSellLater() {
    co_await realSeconds(nothingToSellTime);
    nothingToSell->setActive(false);
}

void ConstructControl::clearHighlight() {
    if (!destroyHologramObj) return;
    if (const Ref<DestroyHologram> hologram = destroyHologramObj->getComponent<DestroyHologram>())
        hologram->hologramRenderer->DestroyHologram();
}

void ConstructControl::OnActiveConstructUnit(Entry entry) {
    if (!entry) return;
    groupOffersNothing = false;
    SetConstructType(Quillmark::ConstructType::Create);
    currentPrefabConstruct = entry;
    CreateHologram();
}

bool ConstructControl::CreateHologram() {
    if (!currentPrefabConstruct) return false;

    DestroyCreateHologram();
    createHologramObj = instantiate(setting->createHologramPrefab, {transformCreate});
    hologramAngles = createHologramObj->transform().eulerAngles();
    const Ref<Quillmark::CreateHologram> hologram = createHologramObj->getComponent<Quillmark::CreateHologram>();
    if (!hologram) return false;

    // Stripped while it is dormant, so that none of its behaviour ever runs.
    needsRoom = placesTrap = placesPiece = quietAfterBuild = copyHidden = false;
    createObj = instantiateNode(*currentPrefabConstruct->prefab, {hologram->transform()}, [this](SceneObject& copy) {
                    const Ref<Rigidbody> body = copy.getComponent<Rigidbody>();
                    needsRoom = body && !body->isKinematic();
                    placesTrap = isTrap(copy);
                    placesPiece = !needsRoom && !copy.getComponentInChildren<Brackwater::CombatUnit>(Inactive::Include);
                    metLayers = Physics::defaultLayers & Physics::layersCollidingWith(copy.layer());
                    HologramRenderer::FilterRenderer(copy);
                }).object();
    hologramCopy = createObj;
    hologram->hologramRenderer->CreateHologram(createObj);

    const std::optional<RayHit> hit = castPlacementRay();
    aimedAtNothing = !hit;
    placedOnce = hit.has_value();
    if (hit) {
        createHologramObj->transform().setPosition(AdjustmentGrid(hit->point));
        standOffFace(*hit);
        settleOnGround(isCharacter(*hit->collider));
    }
    showRoom();
    return true;
}

void ConstructControl::DestroyCreateHologram() {
    show(createHologramObj, false);
    destroy(std::exchange(createHologramObj, nullptr));
}

void ConstructControl::turnHologram(Vec3 degrees) {
    if (!createHologramObj) return;
    Transform& hologram = createHologramObj->transform();
    // Added up here: angles read back from a tipped rotation fold over, and it would never come upright again.
    hologramAngles += degrees;
    hologram.setEulerAngles(hologramAngles);
    rotateObj = hologram.rotation();
    quietAfterBuild = copyHidden = false;
    showRoom();
}

void ConstructControl::OnClickApplyCreateButton() {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    if (!createHologramObj || !world) return;

    const DeckBase::PrefabConstruct& entry = *currentPrefabConstruct;
    // Where the next one would stand is seen before it is built.
    if (copyHidden) {
        copyHidden = quietAfterBuild = false;
        return showRoom();
    }
    // A car built into a wall or a crate would be flung out of it, or stay stuck.
    if (!hasRoom()) {
        quietAfterBuild = copyHidden = false;
        return showRoom();
    }
    if (!_cashCoinsModule->TrySpend(toInt(entry.price))) return Log::debug("Added UI No coints!");

    makeRoomInGroup(*world, entry.idGroup);
    _worldSystemModule->AddMaxConstruct(entry.idGroup);
    CreateConstruct();

    const Transform& place = createHologramObj->transform();
    createObj->transform().setPose(place.position(), place.rotation());
    createObj->transform().setLocalScale(Vec3::one);
    createObj->setActive(true);
    world->AddGameObject(createObj, entry.idIndex, entry.idGroup);
    OnCreateObjectStaticEvent(createObj, entry.idIndex, entry.idGroup);
    world->Save();

    const Transform& view = Camera::main()->transform();
    quietAfterBuild = copyHidden = true;
    builtFrom = view.position();
    builtFacing = view.rotation();
    showRoom();
}

void ConstructControl::makeRoomInGroup(WorldSystem& world, int group) {
    const int limit = world.constructPrefabDeck->groupPrefabsSetting->groupPrefabs[group].maxPrefabConstruct;
    if (_worldSystemModule->GetMaxConstruct(group) < limit) return;
    if (const WorldSystem::Record oldest = world.FindFirstCreateObectInGroupt(group)) DestroyObject(oldest->gameObject);
}

bool ConstructControl::CreateConstruct() {
    if (!currentPrefabConstruct || !createHologramObj) return false;

    const Vec3 position = createHologramObj->transform().position();
    createObj = _container->instantiate(currentPrefabConstruct->prefab, position, rotateObj, transformCreate);

    std::string name = currentPrefabConstruct->iconName;
    std::ranges::replace(name, ' ', '_');
    _analyticsProvider->TrackEvent("Build_object_" + name);
    _analyticsProvider->TrackEvent("Build_object");

    createObj->getOrAddComponent<ConstructObject>();
    if (const Ref<OpenConstructPrefab> marker = createObj->getComponent<OpenConstructPrefab>()) {
        marker->OffKinematic();
        destroyNow(marker);
    }
    createObj->setActive(false);
    createObj->transform().setPose(position, rotateObj);
    createObj->setActive(true);
    return true;
}

void ConstructControl::OnClickApplyDestroyButton() {
    if (!destroyObject) return;
    _analyticsProvider->TrackEvent("Object_deleted", {{"ObjectDeleted", destroyObject->name()}});
    DestroyObject(destroyObject);
}

void ConstructControl::DestroyObject(Ref<SceneObject> sold) {
    if (!WorldSystem::currentPlayerSystem()) return;
    const float refund = GetSalesPercentageCashCoins(sold);
    if (refund < 0) return;

    _cashCoinsModule->AddCoins(toInt(refund));
    remove(*WorldSystem::Instance(), sold);
}

float ConstructControl::GetSalesPercentageCashCoins(Ref<SceneObject> priced) {
    const Ref<WorldSystem> world = WorldSystem::Instance();
    const WorldSystem::Record record = priced && world ? world->GetCreateObect(priced) : std::nullopt;
    if (!record) return -1;

    const Entry entry = world->constructPrefabDeck->GetPrefabConstruct(record->idIndexPrefab);
    if (!entry) remove(*world, priced);
    return GetSalesPercentageCashCoins(entry);
}

float ConstructControl::GetSalesPercentageCashCoins(Entry entry) const {
    return entry ? roundToEven(entry->price * setting->salesPercentage) : -1;
}

void ConstructControl::remove(WorldSystem& world, Ref<SceneObject> removed) {
    OnDestroyObjectStaticEvent(removed);
    world.DestroyGameObject(removed);
}

}  // namespace Quillmark
