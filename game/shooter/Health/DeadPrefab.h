#pragma once

#include "game/Game.h"

namespace engine {
class Bomb;
class Mesh;
class MeshCollider;
class MeshSource;
}  // namespace engine

namespace Brackwater {

/// The wreck of an `ObjectHealth`: it blasts its surroundings, leaps into the air, burns for a while and goes.
class DeadPrefab : public engine::Component {
public:
    // In seconds.
    static constexpr float timeInParent = 3.7f;
    static constexpr float timePlayVFX = 12;
    static constexpr float timePlayRandom = 1.2f;
    static constexpr float timeLifeVFX = 20;
    /// Newtons for one physics step, upwards and as many sideways: the wreck's mass decides how far it flies.
    static constexpr float forceUp = 30000;

    float explosionRadius = 0.5f;
    float explosionForce = 2000;
    float explosionDamage = 50;
    float timeActiveObj = 5;  ///< Seconds that the wreck is still seen after it has settled.
    bool isMyAddForce = true;  ///< It leaps.
    bool isSetRendererAndCollider = true;  ///< It takes the shape of the object that died.
    Ref<engine::MeshSource> _meshFilter;
    Ref<engine::MeshCollider> _meshCollider;
    Ref<engine::Rigidbody> _rb;
    Ref<SceneObject> objVFX;  ///< Optional. It follows the wreck, stays upright and outlasts it.
    Ref<engine::Bomb> _destructionBomb;  ///< Optional.
    /// Left unharmed by the blast: the driver whom the death of a car has just put out beside it. Set before `Set`.
    Ref<Brackwater::PlayerBehaviour> spared;
    /// Whoever set the object off, as the death screen names them, or empty. Set before `Set`; the neighbours that its
    /// blast sets off blame the same.
    std::string setOffBy;

    /// Sets the wreck off. Nothing happens without a mesh.
    void Set(Shared<engine::Mesh> mesh);
    void Explode();
    /// The wreck has settled: begins the cleaning up.
    void InParent();
    void OffActive();
    void StopVFX();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void leap();
    void blast(engine::Collider& victim) const;
    void moveEffectUnder(Ref<Transform> parent);
};

}  // namespace Brackwater
