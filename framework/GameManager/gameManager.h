#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Starts a framework scene: frame rate, saves to load, pending level loads.
class gameManager : public engine::Component {
public:
    bool useRelativePath = false;  ///< The save folder lies below the working folder instead of the data folder.
    std::string saveGameFolderName = "Save";

    /// The save folder with a trailing "/", created when it is missing.
    std::string getDataPath();
};

}  // namespace Velmora
