#include "game/Advertising/Coin.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/Analytics/IAnalyticsProvider.h"
#include "game/DataSystem/WorldSystem.h"
#include "game/Modules/CashCoinsModule.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float effectLife = 2.5f;
/// Metres over where it lies from which it is seen: above the kerb or the floor that it lies on.
constexpr float seenFrom = 1;

/// Its reach is wider and taller than what is drawn, so that one who passes beside it or jumps over it takes it: a
/// wall or a floor between them, one that stays where it stands, keeps it from one on the other side, until he comes
/// round to it.
bool isWalledOff(const Transform& coin, const Collider& visitor, Transform& taker) {
    const Vec3 from = coin.position() + Vec3::up * seenFrom;
    const Vec3 to = visitor.bounds().center;
    const Vec3 way = to - from;
    const auto blocks = [&](const RayHit& hit) {
        if (hit.collider->transform().isWithin(taker) || hit.collider.as<CharacterController>()) return false;
        return !hit.body() || hit.body()->isKinematic();
    };
    return Physics::castRay(from, way, way.length(), Physics::defaultLayers, Triggers::Ignore, blocks).has_value();
}

}  // namespace

void Coin::Construct(Shared<IAnalyticsProvider> analyticsProvider, Shared<CashCoinsModule> cashCoinsModule) {
    _analyticsProvider = analyticsProvider;
    _cashCoinsModule = cashCoinsModule;
}

void Coin::onCreate() {
    vfxObj->setActive(false);
}

void Coin::onTriggerEnter(Collider& visitor) {
    take(visitor);
}

void Coin::onTriggerStay(Collider& visitor) {
    // One who came in behind a wall takes it once he has come round the wall's end.
    take(visitor);
}

void Coin::take(Collider& visitor) {
    if (isOnBonus || !WorldSystem::currentPlayerSystem()) return;
    // A car takes coins for the one at its wheel. One left parked on a chest, which the world puts back there at
    // every visit, would otherwise pay it again at each visit's start with nobody near.
    const Ref<VehicleBody> vehicle = visitor.getComponentInParent<VehicleBody>();
    if (vehicle && !vehicle->hasDriver()) return;
    if (!visitor.getComponent<PlayerBehaviour>() && !vehicle) return;
    if (isWalledOff(transform(), visitor, vehicle ? vehicle->transform() : visitor.transform())) return;

    _cashCoinsModule->AddCoins(toInt(bonusCash));
    _analyticsProvider->TrackEvent("Take_coin", {{"TakeCoin", bonusCash}});

    vfxObj->transform().setParent(transform().parent());
    vfxObj->setActive(true);
    destroy(vfxObj, effectLife);

    isOnBonus = true;
    WorldSystem::Instance()->DestroyGameObject(object());
}

}  // namespace Quillmark
