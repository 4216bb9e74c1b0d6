/*
 * Forwards the public scene calls to the one `SceneDirector`, which holds the sources and the
 * active scene. Loads by name are first turned into an index, and a flag tells the director
 * whether to spread the work over frames.
 */
#include "engine/Scene/Scenes.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Private/SceneDirector.h"

namespace engine {
namespace {

Shared<SceneLoad> requestByName(std::string_view name, bool spreadOverFrames) {
    const int index = Scenes::indexOf(name);
    // Index 0 is a valid scene; only -1, for an unknown name, falls through to the error and the
    // unset result.
    if (index >= 0) return SceneDirector::instance().request(index, spreadOverFrames);
    Log::error("There is no scene \"{}\"", name);
    return nullptr;
}

}  // namespace

// Constant initialization makes these events usable even from static initializers in other files.
constinit Event<> Scenes::unloaded;
constinit Event<const List<Ref<SceneObject>>&> Scenes::built;
constinit Event<std::string> Scenes::activated;

// The load is taken by value, so the coroutine shares ownership of it across frames. It must be
// set, and `loadAsync` returns an unset one for an unknown name.
Routine loaded(Shared<SceneLoad> load) {
    while (!load->isDone()) co_await nextFrame();
}

void Scenes::add(Source source) {
    SceneDirector::instance().sources.add(std::move(source));
}

int Scenes::count() {
    return SceneDirector::instance().sources.count();
}

int Scenes::indexOf(std::string_view name) {
    return SceneDirector::instance().sources.indexWhere([&](const Source& source) { return source.name == name; });
}

std::string Scenes::nameOf(int index) {
    return SceneDirector::instance().sources[index].name;
}

const std::string& Scenes::activeName() {
    return SceneDirector::instance().activeName;
}

int Scenes::activeIndex() {
    return SceneDirector::instance().activeIndex;
}

void Scenes::load(std::string_view name) {
    requestByName(name, false);
}

void Scenes::load(int index) {
    SceneDirector::instance().request(index, false);
}

Shared<SceneLoad> Scenes::loadAsync(std::string_view name) {
    return requestByName(name, true);
}

Shared<SceneLoad> Scenes::loadAsync(int index) {
    return SceneDirector::instance().request(index, true);
}

}  // namespace engine
