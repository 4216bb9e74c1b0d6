#pragma once

#include "engine/Scene/Vocabulary.h"

namespace engine {

/// A scene load under way.
class SceneLoad {
public:
    bool allowActivation = true;  ///< While false the load is held at a progress of 0.9.

    /// From 0 to 1.
    float progress() const { return reached; }
    bool isDone() const { return reached >= 1; }

private:
    friend class SceneDirector;

    float reached = 0;
};

/// Ends when the scene has been loaded.
Routine loaded(Shared<SceneLoad> load);

/// One scene is loaded at a time. Loading another destroys every root object that is not persistent.
namespace Scenes {

struct Source {
    std::string name;
    /// Makes the scene's root objects with `SceneObject::createDormant`.
    std::function<void()> build;
    /// Optional: reads files ahead of `build`, while the old scene still runs.
    std::function<void()> preload;
};

/// Appends a scene to the build; its index is its place in the order of adding.
void add(Source source);
int count();
/// -1 for an unknown name.
int indexOf(std::string_view name);
std::string nameOf(int index);

/// Empty and -1 before the first load.
const std::string& activeName();
int activeIndex();

/// Loads at the start of the next frame. An unknown scene is a logged error, and the present one stays.
void load(std::string_view name);
void load(int index);
/// Loads over the next few frames. Unset for an unknown scene.
Shared<SceneLoad> loadAsync(std::string_view name);
Shared<SceneLoad> loadAsync(int index);

/// The old scene's objects are gone.
extern Event<> unloaded;
/// The new scene is built whole; these are its roots, still dormant.
extern Event<const List<Ref<SceneObject>>&> built;
/// Every `onCreate` of the named scene has run, and no `onStart` yet.
extern Event<std::string> activated;

}  // namespace Scenes

}  // namespace engine
