#pragma once

#include "framework/SaveSystem/saveGameInfo.h"

namespace Velmora {

class playerWeaponsManager;

/// Keeps which fire weapons a character has, which one is in use, their ammunition and their attachments. A scene
/// that starts without a pending save has it place the character's weapons for the current view.
class savePlayerWeaponsInfo : public saveGameInfo {
public:
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;  ///< The character's fire-weapon manager.

    void saveGame(int saveNumber, int playerID, const std::string& currentSaveDataPath, bool showDebugInfo) override;
    void loadGame(int saveNumberToLoad, int playerID, const std::string& currentSaveDataPath,
                  bool showDebugInfo) override;
    /// Places the weapons for the current view and prepares the manager's list.
    void initializeValuesOnComponent() override;
    void initializeValues();
};

}  // namespace Velmora
