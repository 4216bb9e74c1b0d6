#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Object;

/// Which object is meant: its place in the table of the living, and a serial number that is never given twice.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;

    /// Null once the object is destroyed.
    Object* find() const { return table[slot].serial == serial ? table[slot].object : nullptr; }

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t serial = 0;
    };
    static Slot emptySlot;  ///< The whole table until the first object is made.
    static Slot* table;  ///< Slot 0 is always empty.
};

/// What a `Ref` can point at: the base of scene objects and components.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return identity; }
    /// A number that no other object of this run has. Later objects have larger ones.
    int instanceId() const { return static_cast<int>(identity.serial); }
    /// False from its destruction until its memory is freed.
    bool isAlive() const { return identity.find() != nullptr; }
    /// How the log calls it.
    virtual std::string describe() const = 0;
    /// Counts the objects retired so far: while it stands still, every reference that was set still is.
    static std::uint64_t retirements() { return retired; }

protected:
    /// Makes every `Ref` to this read as unset.
    void retire();

private:
    struct Registry;

    static inline std::uint64_t retired = 0;
    ObjectId identity;
};

}  // namespace engine
