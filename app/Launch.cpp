/*
 * Brings a run to the point where a scene has been asked for. `launch` settles the data folder,
 * then the seed, then reads the project. `openScene` looks names up in the project's scenes, so it
 * comes second. Both report what stops them by throwing an `Error`.
 */
#include "app/Launch.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include "engine/Content/Content.h"
#include "engine/Content/ContentFiles.h"
#include "engine/Core/Options.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Scenes.h"
#include "engine/Storage/Files.h"

namespace app {

using namespace engine;

namespace {

std::string userFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Brackwater"), SDL_free);
    if (!path)
        throw Error(fmt::format("There is no folder for saved games ({}). Name one with --data-dir.", SDL_GetError()));
    return path.get();
}

[[noreturn]] void throwUnknownScene(const std::string& name) {
    std::vector<std::string> names;
    for (int index = 0; index < Scenes::count(); ++index) names.push_back(Scenes::nameOf(index));
    if (names.empty()) throw Error(fmt::format("There is no scene \"{}\", and the project lists none.", name));
    throw Error(fmt::format("There is no scene \"{}\". The project has: {}.", name, fmt::join(names, ", ")));
}

}  // namespace

void launch() {
    if (options().dataFolder.empty()) options().dataFolder = userFolder();
    // Made as saving makes folders, synced into the folder above, so that a loss of power cannot take it away.
    if (!Files::createFolder(options().dataFolder)) throw Error("There is no folder for saved games.");
    Random::seed(options().seed);
    loadProject();
}

void openScene(const std::string& name) {
    // With no scenes at all, an empty name falls through to the error below.
    if (name.empty() && Scenes::count() > 0) return Scenes::load(0);
    if (Scenes::indexOf(name) < 0) {
        if (!name.ends_with(".yaml") || !ContentFiles::exists(name)) throwUnknownScene(name);
        // The path serves as the scene's name too, so a second request finds it by `indexOf` and
        // does not add it again.
        addScene(name, name);
    }
    Scenes::load(name);
}

}  // namespace app
