#pragma once

#include "engine/Rendering/Shading.h"
#include "framework/Framework.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Velmora {

/// Fades the character's own body when the third-person camera comes closer to it than `minDistanceToApplyShader`,
/// say when the camera backs into a wall, so that the body does not fill the screen. The body's materials swap to the
/// stippled culling shader while the camera is that close, and back to their own shaders when it leaves.
class playerCullingSystem : public engine::Component {
public:
    bool cullingSystemEnabled = true;
    float minDistanceToApplyShader = 1;  ///< Metres between the camera and the character.
    /// Metres within which the body goes out of the picture whole rather than fade on: with the camera right at his
    /// head even a faint stipple of him fills most of the view, so inside it the fade does not lag. 0 lets the body
    /// fade on down to the camera.
    float hideWholeWithinDistance = 0;
    float minCullingShaderValue = 0.2f;
    float slerpCullingSpeed = 1;  ///< How fast the fade follows, as a fraction a second.
    float stippleSize = 0;  ///< Pixels of each dot, with `setStippleSize`.
    std::string transparentAmountName = "_TransparentAmount";
    bool setStippleSize = false;
    std::string stippleSizeName = "_StippleSize";
    List<Ref<SceneObject>> playerObjectList;  ///< Objects whose own renderer fades.
    List<Ref<SceneObject>> playerObjectWithChildList;  ///< Objects whose renderers in all active children fade.

    bool pauseCullingState = false;
    float cullingAmountToApply = 0;  ///< The share of the body that shows, from 0 to 1.
    bool cullingActive = false;
    float currentDistance = 0;
    float currentCullingValue = 0;
    bool materialsChangedChecked = false;  ///< The culling state that was last applied.
    engine::Shading cullingShader = engine::Shading::Stippled;
    Ref<Transform> playerTransform;
    Ref<Transform> cameraTransform;
    Ref<playerCamera> mainPlayerCamera;

    List<Ref<engine::Renderer>> rendererParts;
    List<engine::Shading> originalShader;  ///< Beside `materialList`.
    List<Shared<engine::Material>> materialList;
    float previousCullingValue = 0;
    bool materialsStored = false;
    float previousStippleSize = -1;
    int materialsCount = 0;

    void setPauseCullingState(bool state) { pauseCullingState = state; }
    void setCullingSystemEnabledState(bool state) { cullingSystemEnabled = state; }
    /// Collects the renderers of both lists anew.
    void storePlayerRenderer();
    void clearRendererList();
    void storePlayerRendererFromEditor();
    void clearRendererListFromEditor();
    void updateComponent();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void storeMaterials();
    void applyCullingState();
};

}  // namespace Velmora
