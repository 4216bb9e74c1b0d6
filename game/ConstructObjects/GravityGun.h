#pragma once

#include "game/ConstructObjects/BezierCurve.h"
#include "game/shooter/AI/CombatUnitData.h"

namespace engine {
class Label;
class LineRenderer;
class SpringJoint;
}  // namespace engine

namespace Quillmark {

class OpenConstructPrefab;
class OpenConstructPrefabDialogPanel;

/// Drags bodies about on a spring while its button is held, and discovers the marked objects that it grabs.
/// Bind `OnClick` and `OffClick` to the press and the release of a control. One gun is active at a time.
class GravityGun : public engine::Component {
public:
    float Spring = 50;
    float Damper = 5;
    float Distance = 0.2f;  ///< Metres of slack.
    float Drag = 10;  ///< Given to a body while it is held; so is the next.
    float AngularDrag = 5;
    float ScrollWheelSensitivity = 5;
    float RotateSpringSpeed = 10;  ///< Not used.
    int maxSegments = 15;  ///< Of the beam.
    float maxDistanceRaycast = 16;
    float maxDistanceRaycastNoPhysics = 16;  ///< Where the beam ends when it meets nothing.
    /// Metres beside the grab ray within which a thing still to be found is taken when the ray itself grabs nothing:
    /// a pillar or a trampoline's frame is hard to hit exactly from afar, and on a touch screen above all.
    float findRadius = 0.6f;
    /// Degrees off the middle of the view within which a thing still to be found is taken when nothing is grabbed in
    /// the middle: the crosshair put just beside it, as the README promises, whatever the distance.
    float findAngle = 3;
    /// Shows how far off a thing still to be found lies while the gun is held on it from beyond its reach, and how near
    /// to come. Optional.
    Ref<engine::Label> tooFarText;
    float tooFarSight = 48;  ///< Metres from the camera within which such a thing is told of.
    /// Metres from the player, sideways, within which nothing is held, counted to the near side of what is held: the
    /// camera looks over his shoulder, and a crate held nearer hangs in his body and under his arms.
    float holdAhead = 0.8f;
    float overHead = 2.2f;  ///< Metres above his feet from which on a thing is held over him.

    LayerMask layerMask;
    Ref<engine::LineRenderer> SpringRenderer;  ///< The beam's template; optional.
    CombatUnitType unavailableCombatUnitType = CombatUnitType::BigMutant;  ///< Too much to lift.
    Ref<Transform> startTransform;  ///< The muzzle.
    Ref<Transform> pointStartVisual;
    Ref<Transform> pointFinishVisual;
    Ref<engine::AudioSource> audioSource;
    Ref<OpenConstructPrefabDialogPanel> ocpDialogPanel;  ///< Without it, discoveries are not recorded.

    /// The object, its catalogue id, and how many ids are discovered now.
    static inline Event<Ref<SceneObject>, int, int> OnOpenCreatePrefabStaticEvent;

    void Construct(Shared<IAnalyticsProvider> analyticsProvider) { _analyticsProvider = analyticsProvider; }

    /// The NPC that was last found under the ray.
    static Ref<ZombieBehaviour> GravityZombieBehaviour() { return _gravityZombieBehaviour; }
    static void SetGravityZombieBehaviour(Ref<ZombieBehaviour> npc) { _gravityZombieBehaviour = npc; }
    static bool IsClick() { return isClick; }
    static void SetIsClick(bool held) { isClick = held; }
    static Ref<engine::Camera> MainCamera();
    static Vec3 ScreenCenter() { return {0.5f, 0.5f, 0}; }
    /// What lies under the centre of the view, or else a thing still to be found within `findRadius` of it. A miss
    /// has only a point.
    engine::RayHit Hit() const;

    void OnClick();
    void OffClick() { isClick = false; }
    void OnEndClick();
    /// Grabs the body that was hit, if it can.
    bool IsRigidbodyRaycastHit(const engine::RayHit& hit);
    void OnOpenPrefab(const engine::RayHit& hit);
    void UpdatePinnedSprings();

protected:
    void onCreate() override;
    void onEnable() override { isClick = false; }
    void onDisable() override;
    void onUpdate() override;

private:
    std::optional<engine::RayHit> thingToFindNear(const engine::Ray& ray, float reach) const;
    std::optional<engine::RayHit> thingToFindBeside(const engine::Ray& ray, float behind, float reach) const;
    void tellIfTooFar();
    /// The player has chosen another weapon and is putting this one away: it neither holds nor finds any more.
    bool isBeingPutAway() const;
    Routine DragObject(float distance);
    /// How far along the view the body in hand is held, at `distance` or beyond, clear of the player.
    float nearestHold(const engine::Ray& view, float distance) const;
    void createDragger();
    void hold(engine::Rigidbody& body);
    void letGo();
    void showBeam(bool shown);
    void announceDiscovery(Ref<SceneObject> discovered, int id, const std::string& name, Shared<engine::Texture> icon);

    Ref<engine::SpringJoint> m_SpringJoint;
    Ref<engine::LineRenderer> m_SpringRenderer;
    Ref<SceneObject> objConnectedRigidbody;  ///< Held in place of a body while there is none to grab.
    Ref<SceneObject> objDragger;
    RoutineHandle dragging;
    BezierCurve bezierCurve;
    float oldDrag = 0;
    float oldAngularDrag = 0;
    Shared<IAnalyticsProvider> _analyticsProvider;
    Ref<engine::LineRenderer> rendererLine;

    static inline Ref<ZombieBehaviour> _gravityZombieBehaviour;
    static inline bool isClick = false;
};

}  // namespace Quillmark
