#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

class simpleSliceSystem;

/// Marks an object as sliceable and holds its cut settings, which the pieces of a cut inherit.
class surfaceToSlice : public engine::Component {
public:
    // What a cut does.
    bool cutSurfaceEnabled = true;  ///< The object can be cut now.
    bool useCustomForceAmount = false;  ///< `customForceAmount` replaces the cutter's push of the pieces.
    float customForceAmount = 0;
    bool useBoxCollider = false;  ///< Pieces get a box collider instead of a convex mesh collider.
    bool ignoreRegularDamageIfCutSurfaceNotEnabled = false;  ///< While cutting is off, cutters neither hurt nor push.
    Shared<engine::Material> crossSectionMaterial;  ///< Of the cut faces; none takes the cutter's default.

    // What the pieces become.
    bool setNewTagOnCut = false;
    std::string newTagOnCut;
    bool setNewLayerOnCut = false;
    std::string newLayerOnCut;  ///< A layer's name.
    bool useParticlesOnSlice = false;
    Ref<SceneObject> particlesOnSlicePrefab;  ///< Spawned where a character is cut.
    bool cutMultipleTimesActive = true;  ///< Carried over to the pieces.
    bool useLimitedNumberOfCuts = false;
    int limitedNumberOfCuts = 0;  ///< Cuts left; each generation of pieces gets one less.

    // Characters.
    bool objectIsCharacter = false;  ///< The object is a character or its ragdoll.
    Ref<simpleSliceSystem> mainSimpleSliceSystem;  ///< The character's slice component, when the object is one.

    // Feedback.
    bool useTimeBulletOnSliceEnabled = false;  ///< Slow motion on a cut.
    float timeBulletDuration = 3;
    float timeScale = 0.2f;
    bool useEventOnCut = false;
    CallbackList<> eventOnCut;  ///< Fired on every cut.
    bool showDebugPrint = false;

    float lastTimeSliced = 0;  ///< Game time of the last cut.

    /// False with no cuts left; otherwise true once the delay has passed since the last cut.
    bool sliceCanBeActivated(float minDelayToSliceSameObject) const;
    /// Stamps this surface with the time of the cut, then hands its settings to a piece's surface.
    void copySurfaceInfo(Ref<surfaceToSlice> surfaceToCopy);
    void checkEventOnCut();
    void checkTimeBulletOnCut();

    void setCutSurfaceEnabledState(bool state);
    void setIgnoreRegularDamageIfCutSurfaceNotEnabledState(bool state);
    void setUseTimeBulletValue(bool state);
    void setCrossSectionMaterial(Shared<engine::Material> material);
    /// Takes the object's `simpleSliceSystem`, when there is an object.
    void setMainSimpleSliceSystem(Ref<SceneObject> newObject);
    bool isObjectCharacter() const;
    bool isCutSurfaceEnabled() const;
    bool isIgnoreRegularDamageIfCutSurfaceNotEnabled() const;
    float getLastTimeSliced() const;
    Ref<simpleSliceSystem> getMainSimpleSliceSystem() const;
    Shared<engine::Material> getCrossSectionMaterial() const;

    // Editor tools: they change nothing in the game.
    void setCutSurfaceEnabledStateFromEditor(bool state);
    void updateComponent();
};

}  // namespace Velmora
