/*
 * Decides in each frame whether the cursor is locked, from the lists of enabled locks and freers.
 * One reason to free it is enough, whichever component gives it.
 */
#include "engine/Ui/CursorLock.h"

#include "engine/Core/StateReset.h"
#include "engine/Input/Input.h"

namespace engine {

namespace {

List<Ref<CursorLock>> locks;
List<Ref<FreeCursor>> freers;

const StateReset reset([] {
    locks.clear();
    freers.clear();
});

}  // namespace

void CursorLock::applyAll() {
    // Without a lock the cursor is left as it is, which is why the last lock frees it in
    // `onDisable`.
    if (locks.empty()) return;

    bool free = FreeCursor::anyFreeing();
    for (const Ref<CursorLock> lock : locks) {
        // Read for every lock, even once the cursor is known to be free, so that no toggle misses
        // its key press.
        if (Input::wasPressed(lock->toggleKey)) lock->toggledFree = !lock->toggledFree;
        free = free || lock->toggledFree || Input::isHeld(lock->holdKey);
    }
    Input::setCursorLocked(!free);
}

bool CursorLock::isCursorKey(Key key) {
    // `None` stands for an unset key and would otherwise match components that leave theirs unset.
    if (key == Key::None) return false;
    return std::ranges::any_of(locks,
                               [&](Ref<CursorLock> lock) { return lock->holdKey == key || lock->toggleKey == key; }) ||
           std::ranges::any_of(freers, [&](Ref<FreeCursor> freer) { return freer->lockWhileHeld == key; });
}

void CursorLock::onEnable() {
    toggledFree = false;
    locks.add(this);
}

void CursorLock::onDisable() {
    locks.remove(*this);
    if (locks.empty()) Input::setCursorLocked(false);
}

bool FreeCursor::isFreeing() const {
    return lockWhileHeld == Key::None || !Input::isHeld(lockWhileHeld);
}

bool FreeCursor::anyFreeing() {
    return std::ranges::any_of(freers, [](Ref<FreeCursor> freer) { return freer->isFreeing(); });
}

void FreeCursor::onEnable() {
    freers.add(this);
}

void FreeCursor::onDisable() {
    freers.remove(*this);
}

}  // namespace engine
