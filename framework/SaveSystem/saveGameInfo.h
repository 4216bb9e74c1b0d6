#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The base of every saver: a component that turns one system's state into records of its own file and back. A
/// character's `saveGameSystem` lists its savers and calls them in list order. The base versions do nothing.
class saveGameInfo : public engine::Component {
public:
    bool gameSavedOnHomeMenu = false;  ///< A save made from the home menu.
    bool ignorePlayerIDOnSaveLoadInfo = false;  ///< The first per-player record matches whatever its player ID.
    bool ignoreSaveNumberOnSaveLoadInfo = false;  ///< The first per-slot record matches whatever its save number.
    /// A load of this save number (0 or more) disregards number and player ID and takes a home-menu record.
    int saveNumberToIgnoreSaveLoadInfo = -1;
    bool saveInfoOnRegularTxtFile = false;  ///< Also writes a readable account after saving or loading.
    std::string saveInfoOnRegulaFileName;  ///< The text file written after a save.
    std::string loadInfoOnRegulaFileName;  ///< The text file written after a load.

    /// Saves the owning system into a save number; `currentSaveDataPath` is the full path of the saver's file.
    virtual void saveGame(int /*saveNumber*/, int /*playerID*/, const std::string& /*currentSaveDataPath*/,
                          bool /*showDebugInfo*/) {}
    virtual void loadGame(int /*saveNumberToLoad*/, int /*playerID*/, const std::string& /*currentSaveDataPath*/,
                          bool /*showDebugInfo*/) {}
    /// The owning system's current content into a save number, for the systems' own save commands.
    virtual void saveGameFromEditor(int /*saveNumber*/, int /*playerID*/, const std::string& /*currentSaveDataPath*/,
                                    bool /*showDebugInfo*/) {}
    /// The owning system sets up its defaults as for a new game.
    virtual void initializeValuesOnComponent() {}
};

}  // namespace Velmora
