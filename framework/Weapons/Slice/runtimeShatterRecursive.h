#pragma once

#include "engine/Physics/Rigidbody.h"
#include "framework/Framework.h"

namespace engine {
class Material;
}

namespace Velmora {

/// Shatters a list of objects into pieces, and those pieces again, for as many passes as it is set to.
class runtimeShatterRecursive : public engine::Component {
public:
    bool shatterEnabled = true;
    Shared<engine::Material> crossSectionMaterial;  ///< Of the new faces.
    int numberOfShatters = 1;  ///< Passes; each shatters the pieces of the one before.
    bool addSliceComponentToPieces = false;  ///< The pieces can be cut in their turn.
    List<Ref<SceneObject>> objectsToShatter;
    bool useCustomShatterPosition = false;
    Ref<Transform> customShatterPosition;  ///< Where every object breaks, instead of at its own position.
    bool applyForceOnShatter = false;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    float forceToApplyToCutPart = 0;  ///< Blast from where the object broke.
    bool activateShatterAtStart = false;

    void activateShatterOnObject();

protected:
    void onStart() override;
};

}  // namespace Velmora
