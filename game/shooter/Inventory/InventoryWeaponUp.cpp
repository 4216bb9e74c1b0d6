#include "game/shooter/Inventory/InventoryWeaponUp.h"

#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "game/Advertising/AdvertisingModule.h"
#include "game/Advertising/WeaponDialogPanel.h"
#include "game/UI/HeldQuestionLine.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Inventory/InventoryWeaponSystem.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/UI/Radar/RadarableObject.h"
#include "game/shooter/Vehicle/ScanTargetVehicle.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float signInterval = 0.25f;  ///< Seconds.
}  // namespace

void InventoryWeaponUp::Construct(Ref<ObjectPool> pool, Shared<AdvertisingModule> advertisingModule) {
    _pool = pool;
    _advertisingModule = advertisingModule;
}

void InventoryWeaponUp::onStart() {
    if (!_collider) _collider = getComponent<Collider>();
    _collider->setTrigger(true);
    _collider->setEnabled(true);
    _advertisingModule->OnWeaponTaken.subscribe(this, &InventoryWeaponUp::SpawnTakeEffect);
    ScanTargetVehicle::OnInVehicleEvent.subscribe(this, &InventoryWeaponUp::OnInVehicle);
    if (_signText) {
        newText = _signText->text;
        // Shots, reloads and takings change what it gives; a look a few times a second is soon enough for a sign.
        callRepeatedly("RefreshSign", 0, signInterval);
    }
}

void InventoryWeaponUp::onDestroy() {
    ScanTargetVehicle::OnInVehicleEvent.unsubscribe(this);
}

void InventoryWeaponUp::OnInVehicle(Ref<VehicleInput>, bool inside) {
    // A ride takes the player off the stand without an exit; the question itself goes with its panel.
    if (!inside) return;
    hasAsked = false;
    HeldQuestionLine::Release(*this);
}

void InventoryWeaponUp::RefreshSign() {
    const Ref<InventoryWeaponSystem> inventory = InventoryWeaponSystem::Instance();
    if (!_signText || !inventory) return;

    std::string line = newText;
    if (inventory->Owns(weaponModelData))
        line = !isGun() ? ownedText : inventory->IsFull(weaponModelData) ? fullText : refillText;
    const bool refills = isGun() && inventory->Owns(weaponModelData) && !inventory->IsFull(weaponModelData);
    if (_signText->text != line) _signText->text = std::move(line);
    if (const Ref<Transform> mark = _refillMark ? _refillMark->RectTransform() : nullptr)
        if (mark->object().active() != refills) mark->object().setActive(refills);
}

bool InventoryWeaponUp::isGun() const {
    return weaponModelData.weaponUnitType != WeaponUnitType::W_00_Melee &&
           weaponModelData.weaponUnitType != WeaponUnitType::W_02_Gravity;
}

Ref<WeaponDialogPanel> InventoryWeaponUp::panelFor(const Collider& visitor) {
    if (!visitor.getComponent<PlayerBehaviour>() || !InventoryWeaponSystem::Instance()) return nullptr;

    const Ref<WeaponDialog> dialog = visitor.getComponent<WeaponDialog>();
    return dialog ? dialog->WeaponDialogPanel() : nullptr;
}

bool InventoryWeaponUp::looksOn(Vec3 feet) const {
    const Vec3 axis = transform().position();
    const Vec2 away(feet.x - axis.x, feet.z - axis.z);
    if (away.length() < reach) return true;
    if (away.length() >= hiddenReach) return false;

    // Nearer to the camera than the axis, and close to the line from the camera to it.
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 eye = camera->transform().position();
    const Vec2 sight(axis.x - eye.x, axis.z - eye.z);
    const Vec2 toFeet(feet.x - eye.x, feet.z - eye.z);
    const float length = sight.length();
    if (length < 1e-3f) return false;
    const Vec2 along = sight / length;
    const float ahead = toFeet.x * along.x + toFeet.y * along.y;
    const float aside = std::abs(toFeet.x * along.y - toFeet.y * along.x);
    return ahead > 0 && ahead < length && aside < hidingWidth;
}

void InventoryWeaponUp::onTriggerEnter(Collider& visitor) {
    onTriggerStay(visitor);
}

void InventoryWeaponUp::onTriggerStay(Collider& visitor) {
    const Ref<WeaponDialogPanel> panel = panelFor(visitor);
    if (!panel) return;

    const PlayerBehaviour& player = *visitor.getComponent<PlayerBehaviour>();
    // A fight that comes while it asks takes the question away as its first hurt would: a gunman that opens fire
    // misses as often as it hits, and till it hits the question would stand over the fight. It asks again once the
    // fight is over.
    if (hasAsked) {
        if (panel->object().active() && holdsBack(player)) panel->AnswerUnderWayOrClose();
        return;
    }
    const bool isOn = looksOn(visitor.transform().position());
    // It asks only where the question will still stand when he answers it, and holds it back meanwhile.
    const bool mayAsk = player.MayBeAsked();
    if (isOn && player.IsAlive() && !mayAsk)
        HeldQuestionLine::Hold(*this, heldText);
    else
        HeldQuestionLine::Release(*this);
    if (isOn && mayAsk) ask(*panel);
}

bool InventoryWeaponUp::holdsBack(const PlayerBehaviour& player) {
    // The next blow would take the question away anyway, also that of the foe beside him that is after someone else,
    // or of one that runs at him from afar.
    return player.IsAlive() && (player.IsInDanger() || player.IsChargedAt());
}

void InventoryWeaponUp::ask(WeaponDialogPanel& panel) {
    hasAsked = true;
    const InventoryWeaponSystem& inventory = *InventoryWeaponSystem::Instance();
    panel.object().setActive(true);
    panel.SetOwned(inventory.Owns(weaponModelData), inventory.IsFull(weaponModelData), isGun());
    panel.SetText(weaponModelData.name);
    panel.SetImage(weaponModelData.sprite);
    // A player who is switched off on the stand raises no exit.
    panel.ApplyButton()->onClick.unsubscribe(this);
    panel.ApplyButton()->onClick.subscribe(this, &InventoryWeaponUp::SetActionForWeaponReward);
    panel.TakenAway.unsubscribe(this);
    panel.TakenAway.subscribe(this, &InventoryWeaponUp::OnQuestionTakenAway);
}

void InventoryWeaponUp::onTriggerExit(Collider& visitor) {
    const Ref<WeaponDialogPanel> panel = panelFor(visitor);
    if (!panel) return;

    hasAsked = false;
    HeldQuestionLine::Release(*this);
    panel->ApplyButton()->onClick.unsubscribe(this);
    panel->TakenAway.unsubscribe(this);
    panel->object().setActive(false);
}

void InventoryWeaponUp::SetActionForWeaponReward() {
    _advertisingModule->SetActionForWeaponReward(
        [stand = Ref<SceneObject>(object())] { OnTriggerEnterInventoryWeaponEvent(stand); });
}

void InventoryWeaponUp::SpawnTakeEffect() {
    _pool->releaseLater(_pool->Get(_takeWeaponEffect, _transformViewModel), _takeWeaponEffect->lifetime);
}

}  // namespace Brackwater
