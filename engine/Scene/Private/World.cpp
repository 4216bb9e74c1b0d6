/*
 * Activation and destruction both settle the flags of whole trees before running hooks, so that a
 * hook sees a consistent state. Activation passes through `updateLiveness`, `settle` and
 * `setLive`, which enters components in the frame passes and in `unstarted`. Destruction passes
 * through `condemn`, `shutDown` and `bury`, which park the nodes in `destroyed` until
 * `freeDestroyed`. Hooks may call back into this class, hence the lists that are walked by index
 * or swapped out before use.
 */
#include "engine/Scene/Private/World.h"

#include <algorithm>

#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Private/Pass.h"
#include "engine/Scene/Private/Scheduler.h"

namespace engine {

World& World::instance() {
    // Never destroyed: components must not run their destructors after the modules that they use have gone.
    static World* const world = new World;
    return *world;
}

SceneObject& World::create(std::string name) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    objects.emplace(&object, std::move(made));
    noteParentChange(object);
    return object;
}

// `rootsByAge` holds exactly the objects without a parent as far as this is called after each
// change. Repeating a call is harmless, as both branches then change nothing.
void World::noteParentChange(SceneObject& object) {
    ++SceneObject::structureChanges;
    if (object.transform().above)
        rootsByAge.erase(object.instanceId());
    else
        rootsByAge.emplace(object.instanceId(), &object);
}

void World::refreshActivation(SceneObject& object) {
    SceneObject* const one[] = {&object};
    refreshActivation(one);
}

void World::refreshActivation(std::span<SceneObject* const> trees) {
    // Every flag is right before the first hook runs.
    std::vector<Component*> affected;
    for (SceneObject* tree : trees) updateLiveness(*tree, affected);

    // Stable, so components of equal order keep the order of the walk, parents before children:
    // orders 0, 5, 0 become 0, 0, 5 with the two zeros unswapped.
    if (!std::ranges::is_sorted(affected, {}, &Component::executionOrder))
        std::ranges::stable_sort(affected, {}, &Component::executionOrder);
    for (Component* component : affected) settle(*component);
}

void World::updateLiveness(SceneObject& object, std::vector<Component*>& affected) {
    const Transform* parent = object.transform().above;
    // Reads the parent's `live`, so a parent has to be updated before its children, as the
    // recursion below does.
    const bool live = object.switchedOn && !object.dormant && !object.templateRoot && !object.dying &&
                      (!parent || parent->object().live);
    // Descendants depend on this object only through `live`, so an unchanged flag ends the walk
    // here.
    if (live == object.live) return;

    object.live = live;
    for (const auto& component : object.parts) {
        if (!live) component->endRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : object.transform().childrenView()) updateLiveness(child->object(), affected);
}

void World::settle(Component& component) {
    const SceneObject& object = component.object();
    // `switchedOn` is not asked: a disabled component on a live object still gets `onCreate`,
    // once. The flag is set before the hook so that a nested call does not run it again.
    if (object.live && !component.created && !component.dying) {
        component.created = true;
        guarded(&component, "onCreate", [&] { component.onCreate(); });
    }

    // Worked out after `onCreate`, which may have switched the component off or destroyed it.
    const bool live = object.live && component.created && component.switchedOn && !component.dying;
    if (live == component.live) return;

    // Comes before the hook. If `onEnable` disables its own component, the nested `settle` sees it
    // as live and runs `onDisable`.
    setLive(component, live);
    if (live)
        guarded(&component, "onEnable", [&] { component.onEnable(); });
    else
        guarded(&component, "onDisable", [&] { component.onDisable(); });
}

void World::setLive(Component& component, bool live) {
    component.live = live;
    for (const Hook hook : {Hook::PhysicsStep, Hook::Update, Hook::LateUpdate}) {
        if (!(component.hooks & hookSet(hook))) continue;
        if (live)
            Pass::of(hook).add(component);
        else
            Pass::of(hook).remove(component);
    }
    // A component switched off and on again before its start is queued twice; `started` keeps
    // `onStart` from running twice.
    if (live && !component.started) unstarted.push_back(component);

    SceneObject& object = component.object();
    // Rebuilt from all parts, because another live component may still need a hook that this one
    // gives up.
    object.liveHooks = 0;
    for (const auto& part : object.parts)
        if (part->live) object.liveHooks |= part->hooks;
}

void World::startNewComponents() {
    while (!unstarted.empty()) {
        std::vector<Component*> batch;
        // The queue is emptied before any hook runs. Components enabled by an `onStart` land in
        // the new queue and form the next batch.
        for (const Ref<Component> waiting : std::exchange(unstarted, {}))
            if (waiting) batch.push_back(waiting.get());
        std::ranges::stable_sort(batch, {}, &Component::executionOrder);

        for (Component* component : batch) {
            // A component that is no longer live leaves the queue unstarted; `setLive` queues it
            // again when it is next enabled.
            if (!component->live || std::exchange(component->started, true)) continue;
            guarded(component, "onStart", [&] { component->onStart(); });
        }
    }
}

void World::destroyLater(Ref<SceneNode> target, float delay) {
    // At time 10 a delay of 2 is stored as 12, while zero or a negative delay is stored as 0.
    if (target) sentences.push_back({target, delay > 0 ? Time::preciseNow() + delay : 0});
}

void World::destroyNow(SceneNode& target) {
    if (&target == &target.object())
        destroyTrees({&target.object()});
    else if (&target == &target.transform())
        Log::error("The transform of {} cannot be destroyed without its object", target.object().path());
    else
        destroyComponent(static_cast<Component&>(target));
}

void World::destroyWhatIsDue() {
    // By index: `onDestroy` may pass further sentences.
    for (std::size_t index = 0; index < sentences.size(); ++index) {
        const Sentence sentence = sentences[index];
        if (sentence.target && Scheduler::hasCome(sentence.time, Time::preciseNow())) {
            // Cleared before the call, so that a nested pass does not carry out the same sentence
            // again. The copy above stays valid if `sentences` grows.
            sentences[index].target = nullptr;
            destroyNow(*sentence.target);
        }
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.target; });
}

void World::destroyScene() {
    // Repeats because hooks may create new roots; it ends with a round that finds none.
    while (destroyRoots([](const SceneObject& root) { return !root.persistent && !root.templateRoot; })) {
    }
}

void World::destroyEverything() {
    destroyScene();
    while (destroyRoots([](const SceneObject&) { return true; })) {
    }
    unstarted.clear();
    sentences.clear();
}

bool World::destroyRoots(bool (*test)(const SceneObject&)) {
    // Collected first, since `bury` erases from `rootsByAge`.
    std::vector<SceneObject*> trees;
    for (const auto& [age, root] : rootsByAge)
        if (!root->dying && test(*root)) trees.push_back(root);
    destroyTrees(trees);
    return !trees.empty();
}

void World::destroyTrees(const std::vector<SceneObject*>& trees) {
    std::vector<SceneObject*> condemned;
    for (SceneObject* tree : trees) condemn(*tree, condemned);

    // Hooks may hang further objects below the condemned ones; those go too.
    for (std::size_t done = 0; done < condemned.size();) {
        // Each round takes the objects from `done` onwards. If three are shut down and a hook
        // hangs a fourth below one of them, the scan below appends it and the next round handles
        // index 3 alone.
        std::vector<Component*> components;
        for (; done < condemned.size(); ++done)
            for (const auto& part : condemned[done]->parts)
                if (!part->dying) components.push_back(part.get());
        shutDown(components);

        for (std::size_t index = 0; index < done; ++index)
            for (Transform* child : condemned[index]->transform().childrenView()) condemn(child->object(), condemned);
    }

    std::vector<SceneObject*> bereaved;
    for (SceneObject* object : condemned) {
        Transform& transform = object->transform();
        // Only the top of a condemned tree is detached from a surviving parent; links inside the
        // tree stay.
        if (transform.above && !transform.above->object().dying) {
            bereaved.push_back(&transform.above->object());
            transform.detach();
        }
        bury(*object);
    }
    for (SceneObject* parent : bereaved) Hooks::childrenChanged(*parent);
}

void World::condemn(SceneObject& object, std::vector<SceneObject*>& condemned) {
    // Keeps an object from being listed twice, as when both a parent and its child are passed in.
    if (object.dying) return;
    object.dying = true;
    object.live = false;
    condemned.push_back(&object);
    for (Transform* child : object.transform().childrenView()) condemn(child->object(), condemned);
}

void World::shutDown(const std::vector<Component*>& components) {
    // With `dying` set, `settle` can only disable. All `onDisable` hooks run before the first
    // `onDestroy`, which components that never had `onCreate` do not get.
    for (Component* component : components) component->dying = true;
    for (Component* component : components) settle(*component);
    for (Component* component : components)
        if (component->created) guarded(component, "onDestroy", [&] { component->onDestroy(); });
}

void World::bury(SceneObject& object) {
    for (const auto& part : object.parts) {
        part->retire();
        part->noteRoutinesMayEnd();
    }
    object.retire();
    rootsByAge.erase(object.instanceId());
    // Ownership moves out of the map without freeing the object, so pointers to it stay valid.
    destroyed.push_back(std::move(objects.extract(&object).mapped()));
}

void World::destroyComponent(Component& component) {
    if (component.dying) return;
    shutDown({&component});
    component.retire();
    component.noteRoutinesMayEnd();

    auto& parts = component.object().parts;
    // Looked up only after the hooks have run, as they may have changed `parts`.
    const auto place = std::ranges::find(parts, &component, &std::unique_ptr<Component>::get);
    destroyed.push_back(std::move(*place));
    parts.erase(place);
}

void World::freeDestroyed() {
    // The locals of a routine may still refer to its component.
    Scheduler::instance().dropEnded();
    // Swapped out first, so that a destructor adding to `destroyed` does not touch the list being
    // cleared.
    std::exchange(destroyed, {}).clear();
}

}  // namespace engine
