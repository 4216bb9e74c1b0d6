#pragma once

#include "game/Advertising/WeaponDialog.h"
#include "game/shooter/Weapons/WeaponModelData.h"

namespace engine {
class VehicleInput;
}
namespace Brackwater::UI {
class RadarableObject;
}

namespace Brackwater {

/// A weapon stand: a trigger that offers its weapon for an advertisement, any number of times; its sign and its offer
/// say what it gives now. A stand, or its template, is also what identifies a weapon to the inventory.
class InventoryWeaponUp : public engine::Component {
public:
    Brackwater::WeaponModelData weaponModelData;
    // The line of its sign under the name, after what it gives now. For a new weapon it keeps the sign's own.
    std::string refillText = "Refills the ammo";  ///< A gun that the player owns and has used.
    std::string fullText = "Ammo full";  ///< A gun that the player owns, full.
    std::string ownedText = "You have it";  ///< A weapon without ammunition that the player owns.
    float reach = 2.45f;  ///< Metres along the ground from its axis to the player's feet within which he is asked.
    /// Metres, farther than `reach`, within which the player is also asked while he hides the plinth from the camera:
    /// seen from behind and above, he then looks to stand on its pad. Its trigger must reach so far.
    float hiddenReach = 2.9f;
    float hidingWidth = 0.6f;  ///< Metres off the line from the camera to the axis within which he hides the plinth.
    /// Said where the offer would stand while the player is on it and it holds its question back for a fight.
    std::string heldText = "Foes nearby: the stand asks once the fight is over";

    /// The advertisement was watched; the argument is the stand's object.
    static inline Event<Ref<SceneObject>> OnTriggerEnterInventoryWeaponEvent;

    void Construct(Ref<ObjectPool> pool, Shared<AdvertisingModule> advertisingModule);
    const Brackwater::WeaponModelData& WeaponModelData() const { return weaponModelData; }

protected:
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& visitor) override;
    void onTriggerStay(engine::Collider& visitor) override;
    void onTriggerExit(engine::Collider& visitor) override;

private:
    /// Unset unless the visitor is the player, with a dialog and an inventory.
    static Ref<WeaponDialogPanel> panelFor(const engine::Collider& visitor);
    /// Whether the player at `feet` stands on it as he is seen.
    bool looksOn(Vec3 feet) const;
    /// Whether a fight has come that takes a question that it has put away.
    static bool holdsBack(const PlayerBehaviour& player);
    void ask(WeaponDialogPanel& panel);
    /// A blow took the question away unanswered: the player who stays on is asked again once the fight is over.
    void OnQuestionTakenAway() { hasAsked = false; }
    void SetActionForWeaponReward();
    void SpawnTakeEffect();
    void OnInVehicle(Ref<engine::VehicleInput> vehicle, bool inside);
    /// Whether its weapon has ammunition: neither a blade, a bat, the fists nor the gravity gun.
    bool isGun() const;
    /// Brings the sign's line up to date.
    void RefreshSign();

    Ref<engine::ParticleSystem> _takeWeaponEffect;  ///< A template. It is put away after its particles' lifetime.
    Ref<Transform> _transformViewModel;  ///< The weapon on show, where the effect appears.
    Ref<engine::Collider> _collider;  ///< The one on this object, unless set.
    Ref<engine::Label> _signText;  ///< The line under the name; optional.
    /// Its mark on the radar, shown while it would refill a gun that the player has fired; optional. A player whose
    /// gun ran dry far from it sees there which way to go.
    Ref<UI::RadarableObject> _refillMark;
    std::string newText;  ///< That line as the content gives it.
    /// It has asked the player, who has not left its trigger since. A player switched off on the stand, as for
    /// building, raises no exit, and is not asked again when switched back on there: only a step off and back on asks
    /// again, or the end of a fight whose first blow took the question away.
    bool hasAsked = false;
    Ref<ObjectPool> _pool;
    Shared<AdvertisingModule> _advertisingModule;
};

}  // namespace Brackwater
