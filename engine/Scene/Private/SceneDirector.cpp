/*
 * Carries out a scene load in steps, one for each call of `advance`: progress goes from 0 to 0.3,
 * to 0.9 as the preload runs, and to 1 as the old scene is replaced. A request that is not spread
 * over frames starts at 0.9, and a load stays there while its activation is not allowed.
 */
#include "engine/Scene/Private/SceneDirector.h"

#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/StateReset.h"
#include "engine/Scene/Private/World.h"
#include "engine/Scene/Search.h"

namespace engine {
namespace {

// The progress of a load after each of its frames. The first is spent on showing that it has begun.
constexpr float begun = 0.3f;
constexpr float ready = 0.9f;

const StateReset reset([] { SceneDirector::instance() = {}; });

}  // namespace

SceneDirector& SceneDirector::instance() {
    static SceneDirector director;
    return director;
}

Shared<SceneLoad> SceneDirector::request(int index, bool spreadOverFrames) {
    if (!sources.hasIndex(index)) {
        Log::error("There is no scene with the index {}", index);
        return nullptr;
    }
    if (pending) pending->reached = 1;  // Whoever awaits it must not wait for ever.
    pending = makeShared<SceneLoad>();
    pending->reached = spreadOverFrames ? 0 : ready;
    pendingIndex = index;
    return pending;
}

void SceneDirector::advance() {
    if (!pending) return;

    if (pending->reached < begun) {
        pending->reached = begun;
    } else if (pending->reached < ready) {
        pending->reached = ready;
        if (const auto preload = sources[pendingIndex].preload) guarded(nullptr, "Reading a scene", preload);
    } else if (pending->allowActivation) {
        // `pending` is emptied before the scene is built, so that a load requested while building
        // is kept for a later `advance`.
        std::exchange(pending, nullptr)->reached = 1;
        activate(pendingIndex);
    }
}

void SceneDirector::activate(int index) {
    World::instance().destroyScene();
    Scenes::unloaded();
    World::instance().freeDestroyed();

    const Scenes::Source source = sources[index];
    activeIndex = index;
    activeName = source.name;

    // The roots that outlived `destroyScene`. Roots found after the build that are not among these
    // belong to the new scene, and only those are woken.
    const List<Ref<SceneObject>> persistent = rootObjects();
    guarded(nullptr, "Loading the scene " + source.name, source.build);
    List<Ref<SceneObject>> roots = rootObjects();
    roots.removeWhere([&](Ref<SceneObject> root) { return persistent.contains(root); });

    Scenes::built(roots);
    SceneObject::wake(roots);
    Scenes::activated(activeName);
}

}  // namespace engine
