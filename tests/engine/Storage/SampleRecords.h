/*
 * Declares record types that between them hold enums, maps, optionals, shared objects, nested
 * links and engine types, and builds filled instances of them. makeProgress and makeSlots both get
 * their derived item from makePotion, and put nulls and untouched defaults beside the filled
 * values.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/Scene/Vocabulary.h"
#include "engine/Storage/DateTime.h"

/// What the tests and the fuzzers of the record formats read and write.
namespace samples {

enum class Weapon { Melee, Rifle };

// The virtual destructor makes the type polymorphic, so a Potion held as Shared<Item> can still be
// told from a plain Item at run time.
struct Item {
    virtual ~Item() = default;

    int count = 0;
};

struct Potion : Item {
    float strength = 0;
};

// Refers to itself both through a pointer, which may be null, and by value in a list, which ends
// the nesting by being empty.
struct Link {
    int number = 0;
    Shared<Link> next;
    List<Link> branches;
};

struct Progress {
    bool started = false;
    Weapon held = Weapon::Melee;
    std::map<Weapon, int> ammunition;
    std::map<std::string, List<Vec3>> built;
    Quat turn;
    List<Shared<Item>> items;
    std::optional<std::uint8_t> level;
    Shared<Link> chain;
    Ref<Transform> place;

private:
    // A private member keeps Progress from being an aggregate, which is why makeProgress assigns
    // field by field while makeSlots can use designated initialisers.
    [[maybe_unused]] int secret = 1;
};

struct Save {
    struct Slot {
        std::string name;
        std::optional<std::string> note;
        float time = 0;
        bool shown = false;
        Weapon held = Weapon::Melee;
        engine::DateTime date;
        List<float> stats;
        List<bool> flags;
        List<std::string> places;
        List<Shared<Item>> items;
        std::optional<int> level;
        Link chain;
    };
    struct Key {
        std::string name;
        Weapon action = Weapon::Melee;
    };
    /// Of the engine's types, as the platform's own.
    struct Stamp {
        engine::DateTime::Zone zone = engine::DateTime::Zone::Unspecified;
        List<engine::DateTime::Zone> zones;
    };
};

inline Shared<Item> makePotion() {
    const auto potion = engine::makeShared<Potion>();
    potion->count = 2;
    potion->strength = 0.1f;
    return potion;
}

inline Progress makeProgress() {
    Progress progress;
    progress.started = true;
    progress.held = Weapon::Rifle;
    progress.ammunition[Weapon::Rifle] = -30;
    // The quotes are part of the key, so a text format has to escape them.
    progress.built["Old \"Town\""] = {{1, 2.5f, 1e20f}};
    // A base object, a derived one and a null, in this order.
    progress.items = {engine::makeShared<Item>(), makePotion(), nullptr};
    progress.chain = engine::makeShared<Link>();
    return progress;
}

inline List<Save::Slot> makeSlots() {
    const Shared<Item> potion = makePotion();
    // Designated initialisers must stay in the order in which Slot declares its fields. The same
    // potion stands in items twice, with a null between.
    Save::Slot full{.name = std::string(200, 'n'),
                    .note = "é",
                    .time = 1.5f,
                    .shown = true,
                    .held = Weapon::Rifle,
                    .date = {637'000'000'000'000'000, engine::DateTime::Zone::Local},
                    .stats = {1, -2},
                    .flags = {true, false},
                    .places = {"", "gate"},
                    .items = {potion, nullptr, potion},
                    .level = 3,
                    .chain = {1, engine::makeShared<Link>(), {Link{2}}}};
    return {full, Save::Slot()};
}

}  // namespace samples
