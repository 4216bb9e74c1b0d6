#pragma once

#include "framework/Framework.h"
#include "framework/SaveSystem/saveGameInfo.h"

namespace Velmora {

/// One character's save system: its savers, the slots and the save stations.
class saveGameSystem : public engine::Component {
public:
    /// Where and how a slot or a station was saved; the game manager hands it to the next scene.
    struct saveStationInfo {
        float saveStationPositionX = 0;
        float saveStationPositionY = 0;
        float saveStationPositionZ = 0;
        float saveStationRotationX = 0;  ///< Degrees, like the other rotations.
        float saveStationRotationY = 0;
        float saveStationRotationZ = 0;
        bool usePlayerCameraOrientation = false;
        float playerCameraRotationX = 0;
        float playerCameraRotationY = 0;
        float playerCameraRotationZ = 0;
        float playerCameraPivotRotationX = 0;
        int saveStationScene = 0;  ///< Build index.
        bool isPlayerDriving = false;
        std::string currentVehicleName;
        int currentVehicleElementScene = 0;
        int currentVehicleElementID = 0;
        int id = 0;
        int saveNumber = 0;
        int checkpointID = 0;
        bool useRaycastToPlacePlayer = false;
        bool savingGameToChangeScene = false;
    };

    /// One saver of the list.
    struct saveInfo {
        std::string Name;  ///< The saver's name for editor saves and custom lists.
        bool saveInfoEnabled = true;
        bool loadInfoEnabled = true;
        std::string saveFileName;  ///< The first part of the saver's file name.
        bool showDebugInfo = false;
        Ref<saveGameInfo> mainSaveGameInfo;
    };

    List<saveInfo> saveInfoList;  ///< The savers, in run order.
    bool showDebugInfo = false;
    bool ignoreShowDebugInfoOnSave = false;
    bool ignoreShowDebugInfoOnLoad = false;

    /// Every saver initialises its default values.
    void checkComponentsToInitialize();
    /// Every saver that loads reads the slot from folder + its file name + suffix.
    void checkGameInfoToLoad(int saveNumber, const std::string& folder, const std::string& suffix);
    /// The first enabled saver of that name saves into the slot.
    void saveGameInfoFromEditor(int saveNumber, const std::string& infoTypeName, const std::string& suffix);
    /// Every saver saves as the checkpoint of a return to the home menu.
    void saveGameWhenReturningHomeMenu();
};

}  // namespace Velmora
