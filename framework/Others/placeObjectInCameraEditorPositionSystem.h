#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A scene-setup tool, worked from buttons of the scene editor: puts a list of objects on the ground under a point,
/// with an offset, and turns them about their up axes. The game itself never uses it.
class placeObjectInCameraEditorPositionSystem : public engine::Component {
public:
    Vec3 positionOffset;  ///< Added to the ground point.
    float rotationAmount = 90;  ///< Degrees a turn.
    LayerMask layerToPlaceElements;  ///< What counts as ground.
    bool useCustomObjectToSnap = false;  ///< Place under `customObjectToSnap` instead of under this tool.
    Ref<Transform> customObjectToSnap;
    Ref<SceneObject> objectToSelect;
    List<Ref<Transform>> objectsToMoveList;

    void addObjectToList(Ref<SceneObject> objectToAdd);
    /// Turns each listed object about its own up axis by `rotationAmount` degrees times `direction`.
    void rotateObject(int direction);
    void resetObjectRotation();
    /// Adds the layers "Default" and "Terrain" to the ground.
    void setDefaultLayermask();
    /// Lifts the objects by half the height of their renderers, when no height is set.
    void setOffsetFromRendererBound();
    void snapToGrounSurface();
    /// Casts down `direction` from `origin`, passing through the listed objects, and puts them all on the ground hit.
    void adjustToSurface(Vec3 origin, Vec3 direction);
    /// Puts the listed objects on the ground under the editor's camera; the game has no such camera.
    void moveObjects();
    /// Selects `objectToSelect` in the editor.
    void selectObject();
};

}  // namespace Velmora
