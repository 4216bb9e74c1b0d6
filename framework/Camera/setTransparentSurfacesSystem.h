#pragma once

#include <optional>

#include "engine/Rendering/Shading.h"

namespace engine {
class Material;
}
#include "framework/Framework.h"

namespace Velmora {

/// The scene's record of the level surfaces that players see through. It fades a surface to transparent when the
/// first player needs it, counts which players still do, and fades it back and forgets it when none is left.
class setTransparentSurfacesSystem : public engine::Component {
public:
    /// One material of a surface and its fade.
    struct materialInfo {
        Shared<engine::Material> surfaceMaterial;
        RoutineHandle alphaBlendCoroutine;
        float originalAlphaColor = 1;  ///< The colour's alpha when the surface was taken.
    };

    /// One surface and the players that see through it.
    struct surfaceInfo {
        Ref<SceneObject> surfaceObject;
        List<engine::Shading> originalShader;  ///< One for each material.
        List<materialInfo> materialInfoList;
        List<int> playerIDs;
        int numberOfPlayersFound = 0;
        bool changingToTransparentActive = false;
        bool changingToOriginalActive = false;
        bool changingToOriginalTemporaly = false;  ///< Regular for a while, say while a device is used.
        int materialsAmount = 0;
        int currentMaterialsChangedAmount = 0;
        engine::Shading customShader = engine::Shading::Transparent;  ///< The see-through shader used for it.
    };

    bool checkSurfaceEnabled = true;  ///< Off, every request is ignored.
    engine::Shading transparentShader = engine::Shading::Transparent;
    float alphaBlendSpeed = 5;  ///< Alpha a second.
    float alphaTransparency = 0.2f;  ///< The alpha of a see-through surface.
    bool useAlphaColor = true;  ///< Fades the colour's alpha, else the number named `transparentAmountName`.
    std::string transparentAmountName = "_TransparentAmount";
    List<surfaceInfo> surfaceInfoList;
    List<Ref<SceneObject>> surfaceObjectList;  ///< Beside `surfaceInfoList`.

    bool listContainsSurface(Ref<SceneObject> surfaceToCheck) const;
    /// Without a custom shader the surface takes `transparentShader`.
    void addNewSurface(Ref<SceneObject> newSurface, std::optional<engine::Shading> customShader);
    /// Turns a surface that is fading back for good transparent again.
    void checkSurfaceToSetTransparentAgain(Ref<SceneObject> surfaceToCheck);
    void addPlayerIDToSurface(int playerID, Ref<SceneObject> surfaceToCheck);
    void removePlayerIDToSurface(int playerID, int surfaceIndex);
    void setSurfaceToRegular(int surfaceIndex, bool removeSurfaceAtEnd);
    void setSurfaceTransparent(surfaceInfo& surface);
    /// Regular while the player is busy, transparent again afterwards, without losing the player's claim.
    void changeSurfacesToTransparentOrRegularTemporaly(int playerID, int surfaceIndex, bool setTransparentSurface);
    /// Fades back every surface that no player needs, to be forgotten at the end.
    void checkSurfacesToRemove();

private:
    int indexOfSurface(Ref<SceneObject> surface) const;
    void startFade(surfaceInfo& surface, bool toTransparent, bool removeAtEnd);
    Routine fadeMaterial(Ref<SceneObject> surface, int materialIndex, float targetAlpha, bool toTransparent,
                         bool removeAtEnd);
};

}  // namespace Velmora
