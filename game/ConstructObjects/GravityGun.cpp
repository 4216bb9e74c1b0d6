#include "game/ConstructObjects/GravityGun.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SpringJoint.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/ConstructObjects/ConstructPrefabDeck.h"
#include "game/ConstructObjects/OpenConstructPrefabDialogPanel.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Quillmark {

namespace {

const StateReset reset([] { GravityGun::SetIsClick(false); });

/// The rings of rays round the middle of the view that look for a thing to find beside the crosshair, as parts of
/// `findAngle`, and the rays in each.
constexpr std::array besideRings{1.0f / 3, 2.0f / 3, 1.0f};
constexpr int raysPerRing = 8;

Ray aimRay() {
    return GravityGun::MainCamera()->viewportRay(GravityGun::ScreenCenter().xy());
}

/// Metres along `ray` from the camera to abreast of the muzzle. What lies nearer stands behind the gun, between the
/// camera and the player: a crate beside the camera would be grabbed and pulled into the view, the beam bent back
/// across the whole picture.
float behindTheGun(const Ray& ray, Vec3 muzzle) {
    // What stands beside the player, within an arm's length of the muzzle, is still ahead enough to be taken.
    constexpr float besideTheGun = 1;
    return std::max(dot(muzzle - ray.origin, ray.direction.normalized()) - besideTheGun, 0.0f);
}

/// The same ray, from abreast of the muzzle on.
Ray aheadOfTheGun(const Ray& ray, float behind) {
    return {ray.at(behind), ray.direction};
}

Ref<OpenConstructPrefab> markerOf(Ref<Transform> hit) {
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(hit)) {
        Log::debug("{}", npc->object().name());
        return npc->getComponentInParent<OpenConstructPrefab>();
    }
    const Ref<OpenConstructPrefab> above = hit->getComponentInParent<OpenConstructPrefab>();
    return above ? above : hit->getComponentInChildren<OpenConstructPrefab>();
}

bool isThingToFind(const RayHit& hit) {
    return hit.body() && markerOf(hit.transform());
}

}  // namespace

void GravityGun::onCreate() {
    pointStartVisual->setPosition(startTransform->position());
}

void GravityGun::onDisable() {
    isClick = false;
    stopAllRoutines();
    OnEndClick();
}

void GravityGun::onUpdate() {
    if (isClick) UpdatePinnedSprings();
}

Ref<Camera> GravityGun::MainCamera() {
    return Camera::main();
}

RayHit GravityGun::Hit() const {
    const Ray ray = aimRay();
    const float behind = std::min(behindTheGun(ray, startTransform->position()), maxDistanceRaycast);
    const Ray ahead = aheadOfTheGun(ray, behind);
    std::optional<RayHit> hit = Physics::castRay(ahead, maxDistanceRaycast - behind, layerMask);
    if (hit) hit->distance += behind;
    if (hit && hit->body()) return *hit;
    if (std::optional<RayHit> near = thingToFindNear(ahead, (hit ? hit->distance : maxDistanceRaycast) - behind)) {
        near->distance += behind;
        return *near;
    }
    if (const std::optional<RayHit> beside = thingToFindBeside(ray, behind, maxDistanceRaycast)) return *beside;
    return hit.value_or(RayHit{.point = ray.at(maxDistanceRaycastNoPhysics)});
}

/// Not beyond `reach`, so that nothing is found through the wall that the ray met.
std::optional<RayHit> GravityGun::thingToFindNear(const Ray& ray, float reach) const {
    if (findRadius <= 0) return std::nullopt;
    for (const RayHit& hit :
         Physics::castSphereAll(ray.origin, findRadius, ray.direction, reach + findRadius, layerMask, Triggers::Ignore))
        if (hit.distance > 0 && hit.body() && markerOf(hit.transform())) return hit;
    return std::nullopt;
}

/// Along rays a little off the middle of the view, nearest first: each stops at what it meets, so that nothing is found
/// through a wall, and one that meets a stand's plinth in the middle still finds the thing behind it.
std::optional<RayHit> GravityGun::thingToFindBeside(const Ray& ray, float behind, float reach) const {
    const Quat turn = MainCamera()->transform().rotation();
    const Vec3 forward = ray.direction.normalized();
    for (const float part : besideRings) {
        const float spread = std::tan(findAngle * part * degreesToRadians);
        for (int index = 0; index < raysPerRing; ++index) {
            const float around = 2 * pi * static_cast<float>(index) / raysPerRing;
            const Vec3 aside = turn * Vec3(std::cos(around), std::sin(around), 0) * spread;
            const Vec3 way = (forward + aside).normalized();
            std::optional<RayHit> hit =
                Physics::castRay(ray.origin + way * behind, way, reach - behind, layerMask, Triggers::Ignore);
            if (!hit || !isThingToFind(*hit)) continue;
            hit->distance += behind;
            return hit;
        }
    }
    return std::nullopt;
}

/// While nothing is held: a thing still to be found in the middle of the view, or just beside it, but beyond the
/// reach, is told of with its distance and the reach, both from the player; otherwise the text goes.
void GravityGun::tellIfTooFar() {
    if (!tooFarText) return;
    const Ray ray = aimRay();
    const float behind = std::min(behindTheGun(ray, startTransform->position()), maxDistanceRaycast);
    std::optional<RayHit> far = Physics::castRay(aheadOfTheGun(ray, behind), tooFarSight - behind, layerMask);
    if (far) far->distance += behind;
    if (!far || !isThingToFind(*far)) far = thingToFindBeside(ray, behind, tooFarSight);
    const bool tooFar = far && far->distance > maxDistanceRaycast;
    tooFarText->object().setActive(tooFar);
    if (!tooFar) return;

    const Vec3 player = transform().position();
    const float reachFromPlayer = maxDistanceRaycast - dot(player - ray.origin, ray.direction.normalized());
    // The thing lies farther from him than his reach, so its distance rounds up and the reach down: never "Too far:
    // 18 m" with "Come within 18 m".
    tooFarText->setText(fmt::format("Too far: {} m\nCome within {} m",
                                    static_cast<int>(std::ceil(distance(player, far->point))),
                                    static_cast<int>(std::floor(reachFromPlayer))));
}

void GravityGun::OnClick() {
    if (!object().isActiveInHierarchy() || isBeingPutAway()) return;
    if (!m_SpringJoint) createDragger();

    const RayHit hit = Hit();
    objDragger->transform().setPosition(hit.point);
    m_SpringJoint->setAnchor(Vec3::zero);
    m_SpringJoint->spring = Spring;
    m_SpringJoint->damper = Damper;
    m_SpringJoint->maxDistance = Distance;

    if (!IsRigidbodyRaycastHit(hit) && !objConnectedRigidbody) {
        objConnectedRigidbody = SceneObject::create("Placeholder", objDragger->transform());
        hold(objConnectedRigidbody->addComponent<Rigidbody>());
    }

    showBeam(true);
    UpdatePinnedSprings();
    audioSource->play();
    isClick = true;
    if (!dragging.isRunning()) restart(dragging, DragObject(hit.distance));
}

void GravityGun::createDragger() {
    objDragger = SceneObject::create("Rigidbody dragger", transform());
    objDragger->addComponent<Rigidbody>([](Rigidbody& body) { body.setKinematic(true); });
    m_SpringJoint = objDragger->addComponent<SpringJoint>();
    if (SpringRenderer)
        m_SpringRenderer = instantiate(SpringRenderer, SpringRenderer->transform().position(),
                                       SpringRenderer->transform().rotation(), objDragger->transform());
}

bool GravityGun::IsRigidbodyRaycastHit(const RayHit& hit) {
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(hit.transform());
    _gravityZombieBehaviour = npc;
    if (!hit.body()) return false;

    OnOpenPrefab(hit);
    if (npc) {
        if (npc->getComponent<CombatUnit>()->type() == unavailableCombatUnitType) return false;
        npc->SetIsGravityGunControl(true);
    }
    hold(*hit.body());
    destroy(std::exchange(objConnectedRigidbody, nullptr));
    return true;
}

void GravityGun::hold(Rigidbody& body) {
    letGo();
    oldDrag = std::exchange(body.drag, Drag);
    oldAngularDrag = std::exchange(body.angularDrag, AngularDrag);
    m_SpringJoint->setConnectedBody(body);
}

void GravityGun::letGo() {
    const Ref<Rigidbody> body = m_SpringJoint ? m_SpringJoint->connectedBody() : nullptr;
    if (!body) return;

    body->drag = oldDrag;
    body->angularDrag = oldAngularDrag;
    m_SpringJoint->setConnectedBody(nullptr);
}

bool GravityGun::isBeingPutAway() const {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::GetInstance();
    const Ref<PlayerWeapon> own = getComponent<PlayerWeapon>();
    if (!player || !own || player->CurrentWeaponBehaviour() != own) return false;
    // The choice is made at once; the gun in the hands changes only at the end of the clip that puts it away.
    const List<Ref<PlayerWeapon>>& weapons = player->weaponSettings.AllWeapons;
    const int chosen = player->CurrentWeaponIndex();
    return player->IsUnarmedMode() || !weapons.hasIndex(chosen) || weapons[chosen] != own;
}

Routine GravityGun::DragObject(float distance) {
    // Held through a change of weapon, the beam would go on finding things with the next weapon in the hands.
    while (m_SpringJoint && isClick && !isBeingPutAway()) {
        if (objConnectedRigidbody) {
            const RayHit hit = Hit();
            objDragger->transform().setPosition(hit.point);
            if (!IsRigidbodyRaycastHit(hit)) tellIfTooFar();
            distance = hit.distance;
        } else {
            if (tooFarText) tooFarText->object().setActive(false);
            distance += Input::axis("Mouse ScrollWheel") * ScrollWheelSensitivity;
            const Ray view = aimRay();
            distance = nearestHold(view, distance);
            objDragger->transform().setPosition(view.at(distance));
        }
        co_await nextFrame();
    }
    OnEndClick();
}

float GravityGun::nearestHold(const Ray& view, float distance) const {
    const Ref<Rigidbody> body = m_SpringJoint->connectedBody();
    if (!body) return distance;
    float reach = 0;
    for (const Ref<Collider> collider : body->object().getComponentsInChildren<Collider>())
        if (!collider->isTrigger()) reach = std::max(reach, collider->bounds().extents.withY(0).length());

    // Kept out of an upright cylinder round the player, below his head: where the view, which comes from behind
    // him, leaves it on his far side.
    const Vec3 player = transform().position();
    const Vec3 held = view.at(distance);
    const float keep = holdAhead + reach;
    const Vec3 from = (view.origin - player).withY(0), way = view.direction.normalized().withY(0);
    if (held.y > player.y + overHead || (held - player).withY(0).length() >= keep) return distance;
    const float a = dot(way, way), b = dot(from, way), c = dot(from, from) - keep * keep;
    if (a < 1e-4f || b * b - a * c < 0) return distance;  // The view looks straight down on him.
    return std::max(distance, (-b + std::sqrt(b * b - a * c)) / a);
}

void GravityGun::OnEndClick() {
    if (tooFarText) tooFarText->object().setActive(false);
    letGo();
    showBeam(false);
    if (_gravityZombieBehaviour) _gravityZombieBehaviour->SetIsGravityGunControl(false);
    dragging.stop();
    destroyNow(objDragger);
}

void GravityGun::showBeam(bool shown) {
    if (!m_SpringRenderer) return;
    m_SpringRenderer->object().setActive(shown);
    pointStartVisual->object().setActive(shown);
    pointFinishVisual->object().setActive(shown);
}

void GravityGun::UpdatePinnedSprings() {
    for (const Ref<Transform> child : transform().children()) {
        const Ref<SpringJoint> joint = child->getComponent<SpringJoint>();
        if (!joint || !joint->connectedBody()) continue;
        rendererLine = child->getComponentInChildren<LineRenderer>();
        if (!rendererLine || !objDragger) continue;

        const Vec3 muzzle = startTransform->position();
        const Vec3 finish = joint->connectedBody()->transform().pointToWorld(joint->connectedAnchor());
        bezierCurve = BezierCurve({muzzle, muzzle, objDragger->transform().position() + Vec3::up, finish});
        rendererLine->points = bezierCurve.GetSegments(maxSegments, finish);
        pointFinishVisual->setPosition(finish);
        pointStartVisual->setPosition(muzzle);
    }
}

void GravityGun::OnOpenPrefab(const RayHit& hit) {
    const Ref<OpenConstructPrefab> marker = markerOf(hit.transform());
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    if (!marker || !playerSystem) return;

    const int id = WorldSystem::GetIDPrefabInScene(marker->object());
    if (playerSystem->PlayerData().IsFindID(id)) return marker->release();
    Log::debug("id ========== {}", id);

    const Shared<DeckBase::PrefabConstruct> entry =
        WorldSystem::Instance()->constructPrefabDeck->GetPrefabConstruct(id);
    if (!entry) return;
    if (ocpDialogPanel) announceDiscovery(marker->object(), id, entry->iconName, entry->iconTexture);
    marker->release();
}

void GravityGun::announceDiscovery(Ref<SceneObject> discovered, int id, const std::string& name, Shared<Texture> icon) {
    ocpDialogPanel->SetFound(discovered);
    ocpDialogPanel->SetAction([discovered, id] {
        List<int>& known = WorldSystem::currentPlayerSystem()->PlayerData().openIDCreatePrefabs;
        known.add(id);
        WorldSystem::Instance()->constructPrefabDeck->CreateMenu();
        OnOpenCreatePrefabStaticEvent(discovered, id, known.count());
    });
    ocpDialogPanel->SetImage(icon);
    ocpDialogPanel->SetText(name);
    _analyticsProvider->TrackEvent("Object_opened_" + name);
}

}  // namespace Quillmark
