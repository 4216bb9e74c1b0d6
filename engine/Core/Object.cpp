/*
 * Keeps the table of living objects through which an ObjectId notices that its target is gone.
 * Construction takes a slot and a fresh serial. Retirement empties the slot and offers it for
 * reuse; since lookups compare serials, an old id does not match a newcomer in the same slot.
 */
#include "engine/Core/Object.h"

#include <vector>

namespace engine {

struct Object::Registry {
    std::vector<ObjectId::Slot> slots{1};
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t lastSerial = 0;

    /// Never destroyed, since static objects may still look at their references while the program ends.
    static Registry& instance() {
        static Registry* const registry = new Registry;
        return *registry;
    }
};

ObjectId::Slot ObjectId::emptySlot;
ObjectId::Slot* ObjectId::table = &emptySlot;

Object::Object() {
    Registry& registry = Registry::instance();
    if (registry.freeSlots.empty()) {
        identity.slot = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
        // Growing may move the vector's storage, so the pointer that lookups read is refreshed
        // here.
        ObjectId::table = registry.slots.data();
    } else {
        identity.slot = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    }
    identity.serial = ++registry.lastSerial;
    registry.slots[identity.slot] = {this, identity.serial};
}

Object::~Object() {
    retire();
}

void Object::retire() {
    // The destructor may follow an earlier retirement, and the slot must not be listed as free
    // twice.
    if (!isAlive()) return;
    Registry& registry = Registry::instance();
    registry.slots[identity.slot] = {};
    registry.freeSlots.push_back(identity.slot);
    ++retired;
}

}  // namespace engine
