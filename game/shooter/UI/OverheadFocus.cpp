#include "game/shooter/UI/OverheadFocus.h"

#include "engine/Core/StateReset.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/WidgetGroup.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ScanTargetCombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Framework/Events/Events.h"
#include "game/shooter/Player/CameraSeeThrough.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Player/ViewRay.h"

using namespace engine;

namespace Brackwater::UI {

namespace {

/// Metres along the middle of the picture within which an NPC counts as aimed at.
constexpr float aimReach = 60;
/// The part of the height of an NPC's head over its feet at which its chest is: with the head, what the camera must
/// see of it. The boss stands nearly twice as tall as a man.
constexpr float chestPart = 0.6f;

/// Metres round a part's drawn bounds within which a ray's hit on its collider counts as a hit on that part.
constexpr float partSlack = 0.05f;

/// Whether the camera shows the part that the ray hit thinned, so that what stands behind it is seen through it, as a
/// pillar or a rock beside the camera is. Only the part at the hit counts: the awning or a table of a shed that the
/// camera thins leaves its walls, which share its collider, as solid as they look.
bool isSeenThrough(const RayHit& hit) {
    return std::ranges::any_of(
        hit.collider->transform().getComponentsInChildren<Renderer>(), [&](const Ref<Renderer>& renderer) {
            if (renderer->shownShare >= 1) return false;
            const Bounds drawn = renderer->bounds();
            return Bounds{drawn.center, drawn.extents + Vec3(partSlack, partSlack, partSlack)}.contains(hit.point);
        });
}

/// Ground, buildings and walls, the gates, and the walls and crates built or found in a location: what hides those
/// behind it. A post, a lamp or a tree's stem hides only a sliver, and does not count; nor does what the camera shows
/// thinned, through which the body behind it is seen.
bool isWalledOff(Vec3 from, Vec3 to) {
    static const LayerMask scenery = LayerMask::named({"Earth", "Gate", "Prop"});
    const auto hides = [](const RayHit& hit) { return !isSlenderScenery(*hit.collider) && !isSeenThrough(hit); };
    return Physics::castRay(from, to - from, distance(from, to), scenery, Triggers::Ignore, hides).has_value();
}

/// The NPC in the middle of the picture, worked out once a frame for all the overheads.
struct Aim {
    int frame = -1;
    Ref<ZombieBehaviour> unit;
};
Aim aim;
const StateReset reset([] { aim = {}; });

Ref<ZombieBehaviour> aimedUnit(const PlayerBehaviour& player) {
    if (aim.frame == Time::frame()) return aim.unit;
    aim = {Time::frame(), nullptr};
    if (const Ref<Camera> camera = Camera::main())
        if (const auto hit = castPast(player.transform(), viewRay(*camera), aimReach, Physics::defaultLayers))
            aim.unit = hit->collider->getComponentInParent<ZombieBehaviour>();
    return aim.unit;
}

}  // namespace

void OverheadFocus::onStart() {
    authoredPosition = transform().localPosition();
    if (head) riseOverHead = std::max(transform().position().y - head->position().y, 0.0f);
    unit = getComponentInParent<ZombieBehaviour>();
    if (!unit) return;
    lastHp = unit->Hp();
    unit->onHpChanged.subscribe(this, &OverheadFocus::onHpChanged);
    if (const Ref<PlayerBehaviour> player = PlayerBehaviour::instance) playerHp = player->GetCurrentHP();
    Events::PlayerChangedHP.Add(this, &OverheadFocus::onPlayerHpChanged);
    show(matters() ? 1 : 0);
}

void OverheadFocus::onUpdate() {
    if (!unit) return;
    const float target = matters() ? 1.0f : 0.0f;
    if (shown != target) show(moveTowards(shown, target, Time::delta() / std::max(fadeTime, 1e-3f)));
    const bool nearer = fightsAtHisSide();
    for (const Ref<WidgetGroup>& group : groups)
        if (const Ref<Canvas> canvas = group->getComponent<Canvas>()) canvas->showsNearer = nearer;
}

void OverheadFocus::onLateUpdate() {
    if (!head) return;
    // Over the head, at the authored height over the body, and lower where the head is lower than it stands, as
    // when the NPC is knocked down or flung: there the height over the body would float in mid-air over nobody.
    const Vec3 over = transform().parent() ? transform().parent()->pointToWorld(authoredPosition) : authoredPosition;
    const Vec3 crown = head->position();
    transform().setPosition({crown.x, std::min(over.y, crown.y + riseOverHead), crown.z});
}

bool OverheadFocus::matters() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    const bool isWanted = [&] {
        if (Time::now() - hurtAt <= hurtShowTime || Time::now() - hurtPlayerAt <= hurtShowTime || !player) return true;
        const float metres = distance(player->transform().position(), unit->transform().position());
        return metres <= nearDistance || huntsPlayer(*player, metres) || aimedUnit(*player) == unit;
    }();
    return isWanted && !namedOnScreen && !isHiddenByScenery() && !isHiddenByPlayer();
}

bool OverheadFocus::isHiddenByScenery() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    // Its head and its chest, rather than the overhead: a name seen through a window or over a wall, high over a body
    // that the wall hides, floats over nobody to be seen.
    const Vec3 eye = camera->transform().position();
    const Vec3 feet = unit->transform().position();
    const Vec3 crown = head ? head->position() : transform().position();
    return isWalledOff(eye, crown) && isWalledOff(eye, lerp(feet, crown, chestPart));
}

bool OverheadFocus::isHiddenByPlayer() const {
    const Ref<Camera> camera = Camera::main();
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!camera || !player || !player->isActiveAndEnabled()) return false;
    // Drawn thinned, as when a crowd stands behind him, he shows those behind him through his figure.
    if (std::ranges::any_of(player->getComponentsInChildren<Renderer>(),
                            [](const Ref<Renderer>& renderer) { return renderer->shownShare < 1; }))
        return false;
    static const LayerMask body = LayerMask::named({"Player"});
    const Vec3 eye = camera->transform().position();
    const auto behindHim = [&](Vec3 point) {
        const auto hit =
            Physics::castRay(eye, point - eye, distance(eye, point), body, Triggers::Ignore,
                             [&](const RayHit& on) { return on.collider->transform().isWithin(player->transform()); });
        return hit.has_value();
    };
    const Vec3 crown = head ? head->position() : transform().position();
    return behindHim(crown) && behindHim(lerp(unit->transform().position(), crown, chestPart));
}

bool OverheadFocus::huntsPlayer(const PlayerBehaviour& player, float metres) const {
    if (metres > huntingDistance) return false;
    const Ref<ScanTargetCombatUnit> scanner = unit->ScanTargetCombatUnit();
    const Ref<CombatUnit> target = scanner ? scanner->CombatUnit() : nullptr;
    const Ref<CombatUnit> self = scanner ? scanner->CombatUnitMy() : nullptr;
    return target && self && target == player.getComponent<CombatUnit>() && self->IsEnemy(target);
}

bool OverheadFocus::fightsAtHisSide() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    // In a car he is put away, and those who crowd between the camera and the car are not at his side.
    if (!player || !player->isActiveAndEnabled() || !player->IsAlive()) return false;
    if (distance(player->transform().position(), unit->transform().position()) > nearDistance) return false;
    const Ref<ScanTargetCombatUnit> scanner = unit->ScanTargetCombatUnit();
    const Ref<CombatUnit> self = scanner ? scanner->CombatUnitMy() : nullptr;
    const Ref<CombatUnit> own = player->getComponent<CombatUnit>();
    if (!self || !own || self->IsDeath() || !self->IsEnemy(own)) return false;
    // One that the camera stands in is drawn thinned, and its name would stand over the lens.
    return std::ranges::none_of(unit->transform().getComponentsInChildren<Renderer>(),
                                [](const Ref<Renderer>& renderer) { return renderer->shownShare < 1; });
}

void OverheadFocus::onHpChanged() {
    if (unit->Hp() < lastHp) hurtAt = Time::now();
    lastHp = unit->Hp();
}

void OverheadFocus::onPlayerHpChanged() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::instance;
    if (!player) return;
    const bool lost = player->GetCurrentHP() < playerHp;
    playerHp = player->GetCurrentHP();
    // A gun's owner is the gun, below the unit that carries it.
    const Ref<Transform> attacker = player->LastHarm().attacker;
    const Ref<CombatUnit> by = attacker ? attacker->getComponentInParent<CombatUnit>() : nullptr;
    if (lost && by && by == unit->CombatUnitMy()) hurtPlayerAt = Time::now();
}

void OverheadFocus::show(float alpha) {
    shown = alpha;
    for (const Ref<WidgetGroup>& group : groups) {
        group->setAlpha(alpha);
        // A faded one takes no room among the labels that keep clear of each other.
        if (const Ref<Canvas> canvas = group->getComponent<Canvas>()) canvas->setEnabled(alpha > 0);
    }
}

}  // namespace Brackwater::UI
