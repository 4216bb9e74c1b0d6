#pragma once

#include "engine/Input/Key.h"
#include "game/Game.h"

namespace engine {
class VehicleInput;
class VehicleInputSetter;
}  // namespace engine

namespace Quillmark {
class UIManagerSystem;
}

namespace Brackwater {

class BrackwaterCamera;

/// Offers the vehicle under the crosshair, or else the nearest one that the player faces within reach, if the player
/// has discovered its kind, and gets the player in and out. One of a kind not yet discovered gets a hint instead. It
/// belongs to the on-foot HUD, so that it rests while the player drives or builds.
class ScanTargetVehicle : public engine::Component {
public:
    float detectionDistance = 5;  ///< Metres from the camera, not from the player.
    /// Metres from the player to a vehicle's body within which one that the player faces is offered unaimed at.
    float reachDistance = 2.5f;
    /// Metres from the player to a vehicle's body within which it is offered whichever way he faces: it stands at his
    /// elbow, and a step past its door, or a car built half into a phone box, leaves it a little behind him.
    float besideDistance = 0.6f;
    float waitTimeScanTarget = 0.5f;  ///< Real seconds between scans.
    LayerMask layerMask = LayerMask::all;  ///< Triggers count too, so that one can make a low car easier to aim at.
    Ref<CombatUnit> combatUnitMy;  ///< The player's.
    Ref<engine::VehicleInputSetter> setter;  ///< The one that `UIVehicleControl` writes.
    Ref<engine::Camera> mainCamera;
    Ref<SceneObject> objButtonInVehicle;
    Ref<SceneObject> undiscoveredHint;  ///< Shown for a vehicle of a kind that the player has yet to discover.
    /// Shown instead for one that the player built on an earlier visit, whose kind is locked again until one like it is
    /// found: the gravity gun finds nothing in what was built.
    Ref<SceneObject> relockedHint;
    /// Shown for scenery that looks like a vehicle but does not run: what carries `wreckTag`.
    Ref<SceneObject> wreckHint;
    std::string wreckTag = "Wreck";
    /// Shown when the player asks to get into a car that he has found but that stands beyond `detectionDistance`.
    Ref<SceneObject> farHint;
    /// The card that tells of a find: the hints wait while it is up, lest they seem to be about the thing it names.
    Ref<SceneObject> findCard;
    float askDistance = 30;  ///< Metres from the camera within which a car that the player asks for is told of.
    /// Metres from the player to a car's body within which the keys that ask to get in tell of it, whichever way he
    /// faces, when there is none under the crosshair: standing by one, a player presses F without aiming at it.
    float askAroundDistance = 8;
    /// Keys that ask to get in: the enter button's own, and the one that players reach for by habit. At a car that
    /// the player cannot get into they say again why, after its hint has been read; not while a button on the screen
    /// answers to the key, as a question's does to E.
    List<engine::Key> askKeys{engine::Key::F, engine::Key::E};
    /// Real seconds that a hint stays while the crosshair rests on what it is about. It is said once as the player
    /// comes up to the thing, and again only after he has gone `hintAgainDistance` from it and come back.
    float hintTime = 3;
    float hintAgainDistance = 15;  ///< Metres from the thing that a hint was about.
    Ref<SceneObject> objVehicleSystem;  ///< The vehicle controls and the vehicle camera.
    Ref<UIManagerSystem> uiManagerSystem;
    Ref<SceneObject> objPlayer;
    Ref<SceneObject> objUIPlayer;  ///< The on-foot HUD.
    Ref<BrackwaterCamera> brackwaterCamera;
    Ref<Transform> parentPlayerTransform;  ///< The player's parent on foot.

    /// The vehicle, and whether the player is now in it.
    static inline Event<Ref<engine::VehicleInput>, bool> OnInVehicleEvent;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider) { _analyticsProvider = analyticsProvider; }

    bool InVehicle() const { return inVehicle; }
    /// The vehicle being driven; unset on foot.
    Ref<engine::VehicleInput> drivenVehicle() const { return inVehicle ? vehicleInputReader : nullptr; }

    void OnScanTarget();
    /// Gets into the vehicle that the last successful scan found.
    void OnInVehicle();
    void OnOutVehicle();

protected:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    /// A friendly vehicle that the scan found.
    struct Sighting {
        Ref<engine::VehicleInput> vehicle;
        bool discovered = false;
        bool findable = false;  ///< Still marked to be found, so that the gravity gun discovers its kind.
        bool wreck = false;  ///< Scenery that looks like a vehicle.
        Ref<Transform> wreckSeen;  ///< What of it the crosshair rests on.
    };
    /// A hint that was said about a thing near by, and for how long, in real seconds counted in scans.
    struct HintSaid {
        Ref<SceneObject> hint;
        Ref<Transform> about;
        float shownFor = 0;
    };

    Routine scan();
    bool askedToGetIn() const;
    Sighting vehicleInSight() const;
    Ref<Transform> seenBeyondPlayer(float reach) const;
    Ref<Transform> nearestFacedVehicle() const;
    /// The nearest friendly vehicle whose body lies within `reach` of the player, whichever way he faces.
    Ref<Transform> nearestVehicleAround(float reach) const;
    /// A car that the player asked about and may not get into yet, while it stays in sight or about him.
    Sighting askedSighting() const;
    /// The hint that tells why the player cannot get into this car, if he cannot.
    Ref<SceneObject> whyNot(const Sighting& sighting) const;
    Sighting judge(Ref<Transform> seen) const;
    bool isDrawnUnderCrosshair(const SceneObject& wreck) const;
    /// The hint that is due about a thing, while it has not yet been up for `hintTime` since the player came up to it.
    Ref<SceneObject> hintToShow(Ref<SceneObject> due, Ref<Transform> about);
    void hideHints();
    void SetInVehicle(bool inside);
    void aimVehicleCamera(Ref<Transform> target) const;
    /// Puts the player out beside the vehicle; `wrecked` where it died under him rather than at his asking.
    void getOut(bool wrecked);
    /// Turns the camera rig, and with it the player, to the heading of the ride, or towards the vehicle that the
    /// player has just left, whichever has the open behind and ahead of him; the vehicle first when it was wrecked.
    void lookOutside(Transform& vehicle, std::optional<float> rideHeading, bool wrecked) const;
    void onVehicleDied(Ref<ObjectHealth> health);

    Ref<engine::VehicleInput> vehicleInputReader;
    RoutineHandle coroutineScanTarget;
    bool inVehicle = false;
    List<HintSaid> hintsSaid;  ///< Forgotten once the player has gone off from what they were about.
    /// A car that the player asked to get into and may not: found but beyond reach, or of a kind still to be found.
    Ref<Transform> askedFar;
    /// What was said of it then: once that no longer holds, as when it is found, it is done.
    Ref<SceneObject> askedHint;
    Shared<IAnalyticsProvider> _analyticsProvider;
};

}  // namespace Brackwater
