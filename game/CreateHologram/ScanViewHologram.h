#pragma once

#include "game/Game.h"

namespace Quillmark {

class HologramRenderer;
class OpenConstructPrefab;

/// While it is enabled, shows the undiscovered objects around and beyond the aim point as holograms.
class ScanViewHologram : public engine::Component {
public:
    static constexpr float HALF = 0.5f;
    static constexpr Vec3 vecUpHalf{0, 0.5f, 0};

    float distance = 32;  ///< Of the aim ray.
    float physicsDistance = 10;  ///< How far ahead of `targetTransform` the aim point lies when the ray misses.
    float timeUpdate = 0.5f;  ///< Real seconds between scans.
    float radius = 12;
    Ref<HologramRenderer> hologramRenderer;  ///< Lends its material and effect to the objects.
    LayerMask layerMask;
    Ref<Transform> targetTransform;

    void DestroyHolograms();
    void OpenConstructObject(Ref<OpenConstructPrefab> marker, Ref<HologramRenderer> renderer);
    /// Whether this scanner is showing the object.
    bool IsFind(Ref<SceneObject> candidate) const;

protected:
    void onEnable() override { restart(scanning, scan()); }
    void onDisable() override;

private:
    Routine scan();
    List<Ref<OpenConstructPrefab>> sweep();
    void dropAllBut(const List<Ref<OpenConstructPrefab>>& markers);
    void reveal(OpenConstructPrefab& marker);
    /// Gives the object its own look back, unless its aim-near test shows it.
    void restore(Ref<HologramRenderer> shown);

    List<Ref<HologramRenderer>> hologramRenderers;  ///< Those being shown.
    Vec3 hitPos;
    RoutineHandle scanning;
};

}  // namespace Quillmark
