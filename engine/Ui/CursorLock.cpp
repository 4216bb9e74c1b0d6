#include "engine/Ui/CursorLock.h"

#include "engine/Core/StateReset.h"
#include "engine/Input/Input.h"

namespace engine {

namespace {

List<Ref<CursorLock>> locks;
int freeingCount = 0;

const StateReset reset([] {
    locks.clear();
    freeingCount = 0;
});

}  // namespace

void CursorLock::applyAll() {
    if (locks.empty()) return;

    bool free = freeingCount > 0;
    for (const Ref<CursorLock> lock : locks) {
        if (Input::wasPressed(lock->toggleKey)) lock->toggledFree = !lock->toggledFree;
        free = free || lock->toggledFree || Input::isHeld(lock->holdKey);
    }
    Input::setCursorLocked(!free);
}

void CursorLock::onEnable() {
    toggledFree = false;
    locks.add(this);
}

void CursorLock::onDisable() {
    locks.remove(*this);
    if (locks.empty()) Input::setCursorLocked(false);
}

void FreeCursor::onEnable() {
    ++freeingCount;
}

void FreeCursor::onDisable() {
    --freeingCount;
}

}  // namespace engine
