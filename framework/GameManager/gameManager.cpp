#include "framework/GameManager/gameManager.h"

#include <filesystem>

#include "engine/Core/Options.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

std::string gameManager::getDataPath() {
    const std::string folder = useRelativePath ? saveGameFolderName : options().dataFolder + "/" + saveGameFolderName;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) Log::warning("The save folder {} cannot be made: {}", folder, failure.message());
    return folder + "/";
}

}  // namespace Velmora
