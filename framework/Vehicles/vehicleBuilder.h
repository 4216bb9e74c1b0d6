#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class vehicleHUDManager;

/// Puts a vehicle template together. It sits on the vehicle's root: building swaps the exchangeable part meshes
/// (bodies, wheels, extras), applies the authored settings through their events, names the vehicle's objects after
/// it, has the hub collect its parts and can drop the vehicle where the scene view looks. Nothing of it runs in play.
class vehicleBuilder : public engine::Component {
public:
    /// An exchangeable part of the vehicle and the mesh it takes.
    struct vehiclePartInfo {
        std::string Name;
        bool useVehiclePart = true;
        bool moveMeshParentInsteadOfPart = false;
        Ref<Transform> vehicleMeshParent;  ///< Where the part's mesh hangs.
        Ref<SceneObject> currentVehicleMesh;  ///< The mesh in place.
        Ref<SceneObject> newVehicleMesh;  ///< A template to put in its place.
        bool objectAlwaysUsed = false;
        List<Ref<SceneObject>> extraVehiclePartMeshesList;  ///< Belong to the part.
        bool temporalVehicleMeshInstantiated = false;
        Ref<SceneObject> temporalVehicleMesh;  ///< A preview copy of `temporalNewVehicleMesh`.
        Ref<SceneObject> temporalNewVehicleMesh;
        bool useEventOnUseVehiclePartEnabled = false;
        CallbackList<> eventOnUseVehiclePartEnabled;
        bool useEventOnUseVehiclePartDisabled = false;
        CallbackList<> eventOnUseVehiclePartDisabled;
        Vec3 newVehicleMeshPositionOffset;  ///< Preview adjustments.
        Vec3 newVehicleMeshEulerOffset;
        Vec3 originalMeshParentPosition;  ///< The mesh parent's local pose, as recorded.
        Vec3 originalMeshParentEulerAngles;
        bool expandElement = false;
        bool showHandleTool = true;
    };
    /// A setting applied through its events when the vehicle is built.
    struct vehicleSettingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        CallbackList<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        CallbackList<float> eventToSetFloatValue;
        bool expandElement = false;
    };

    std::string vehicleName;
    std::string prefabsPath = "content/framework/vehicles/";  ///< Offered for saving the result as a template.
    LayerMask layerToPlaceVehicle;  ///< What the vehicle may be placed on.
    float placeVehicleOffset = 2;  ///< Metres above the surface.
    bool placeVehicleInScene = false;
    Ref<SceneObject> vehicle;  ///< The controller object.
    Ref<SceneObject> vehicleCamera;  ///< The camera rig.
    Ref<Transform> vehicleViewTransform;  ///< The view pose for looking the vehicle over.
    Ref<vehicleHUDManager> mainVehicleHUDManager;
    List<vehiclePartInfo> vehiclePartInfoList;
    List<vehicleSettingsInfo> vehicleSettingsInfoList;
    std::string buildVehicleExplanation =
        "IMPORTANT: once you create a new vehicle, add the colliders you need on the vehicle, set those colliders to "
        "the layer 'vehicle' and attach a vehicle damage receiver component.\n\nFinally, go to vehicle hud manager "
        "component and press UPDATE VEHICLE PARTS button";
    bool showGizmo = false;
    bool showGizmoLabel = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandle = false;

    void buildVehicle();
    void adjustVehicleParts();
    void completeVehicleBuild();
    void resetTemporalVehicleParts();
    void removeTemporalVehicleParts();
    void adjustVehicleSettings();
    void adjustVehicleSettingsFromEditor() { adjustVehicleSettings(); }
    void getMeshParentTransformValues();
    /// Moves the vehicle onto the surface that the scene view looks at, when there is a scene view.
    void placeVehicleInCameraPosition();
    void setVehicleName(const std::string& newValue) { vehicleName = newValue; }
    void alignViewWithVehicleCameraPosition();
    void setEditorCameraPosition(Ref<Transform> transformToUse);
    /// Marks the builder changed and the scene modified, for an editor; the game has none, so it changes nothing.
    void updateComponent();
};

}  // namespace Velmora
