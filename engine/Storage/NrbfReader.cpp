/*
 * Parses the bytes into a `Graph` and then walks it from the root, filling the caller's value in
 * place. The walk is led by the value's reflected type: `Reader::read` tells optionals, `Shared`s,
 * primitives and objects apart, and the methods for members and items come back to it. One
 * `MemoryAllowance`, made from the length of the input, is charged by the walk after the parser
 * has had it, which ties what is built to the size of what was read.
 */
#include <fmt/core.h>

#include <cstring>

#include "engine/Storage/DateTime.h"
#include "engine/Storage/Nrbf.h"
#include "engine/Storage/Private/NrbfGraph.h"

namespace engine::Nrbf {
namespace {

using reflection::Kind;
using reflection::Type;
using reflection::View;
using Node = Graph::Node;
using Slot = Graph::Slot;

[[noreturn]] void throwExpected(const Type& type) {
    throw Error(fmt::format("it holds something else where a {} belongs", type.name));
}

// The number lies in the first bytes of `bits`, so a narrow type copies just those: a Single takes
// four of the eight.
template <class T>
void assignAs(View value, std::uint64_t bits) {
    T number;
    std::memcpy(&number, &bits, sizeof number);
    value.assign(View::of(number));
}

DateTime dateFrom(std::uint64_t bits) {
    // The fourth zone is a local time in the hour that repeats when the clocks go back.
    const auto zone = std::min(static_cast<DateTime::Zone>(bits >> dateZoneShift), DateTime::Zone::Local);
    return {static_cast<std::int64_t>(bits & ((std::uint64_t{1} << dateZoneShift) - 1)), zone};
}

// A Boolean fits only a bool, and a bool takes nothing else. Numbers are handed to `assign` in the
// type that the graph gives them.
void readPrimitive(const Slot& slot, View value) {
    if ((slot.primitive == Primitive::Boolean) != (value.kind() == Kind::Bool)) throwExpected(value.type());
    switch (slot.primitive) {
        case Primitive::Boolean: return value.setBoolean(slot.bits != 0);
        case Primitive::DateTime: return value.assign(View::of(dateFrom(slot.bits)));
        case Primitive::Single: return assignAs<float>(value, slot.bits);
        case Primitive::Double: return assignAs<double>(value, slot.bits);
        case Primitive::SByte: return assignAs<std::int8_t>(value, slot.bits);
        case Primitive::Int16: return assignAs<std::int16_t>(value, slot.bits);
        case Primitive::Int32: return assignAs<std::int32_t>(value, slot.bits);
        // Whatever has no case of its own, such as Byte, UInt16 and UInt32, goes through 64 bits.
        default: return assignAs<std::int64_t>(value, slot.bits);
    }
}

// Without a dot `rfind` gives `npos`, and adding one wraps round to 0, so the whole name stays.
// With one, "engine.Key" becomes "Key".
std::string_view withoutNamespace(std::string_view className) {
    return className.substr(className.rfind('.') + 1);
}

/// Gives the graph's objects the meaning of the types that they are read into.
class Reader {
public:
    Reader(const Graph& graph, MemoryAllowance& allowance) : graph(graph), allowance(allowance) {}

    // A null empties an optional or a `Shared` but leaves any other value as it was. These two are
    // handled before primitives, because what they hold may itself be a primitive.
    void read(const Slot& slot, View value) {
        if (value.kind() == Kind::Optional) {
            value.resize(slot.isNull() ? 0 : 1);
            if (!slot.isNull()) read(slot, value.at(0));
        } else if (value.kind() == Kind::Shared) {
            readShared(slot, value);
        } else if (slot.primitive != Primitive::None) {
            readPrimitive(slot, value);
        } else if (!slot.isNull()) {
            readObject(slot.id, value);
        }
    }

private:
    struct SharedRecord {
        std::shared_ptr<void> owner;
        View instance;
    };

    void readObject(std::int32_t id, View value) {
        requireClosed(id);
        if (open.size() == deepestNesting) throw Error("it is nested too deeply");
        const Node& node = graph.nodes.at(id);
        // An object is read again for every reference to it, and each time counts.
        allowance.take(1 + node.text.size() + node.slots.size() + (node.type ? node.type->name.size() : 0), 1);

        open.push_back(id);
        if (value.kind() == Kind::String && node.kind == Node::Kind::String)
            value.string() = node.text;
        else if (value.kind() == Kind::List && node.kind == Node::Kind::Array)
            readItems(node.slots, value);
        else if (node.type)
            readInstance(node, value);
        else
            throwExpected(value.type());
        open.pop_back();
    }

    void requireClosed(std::int32_t id) const {
        if (std::ranges::count(open, id) > 0) throw Error("its objects refer to each other in a circle");
    }

    void readInstance(const Node& node, View value) {
        const std::string_view className = node.type->name;
        // The name of a list's class goes on with its item type, so it is known by its prefix, and
        // the comparison of names below would not fit it.
        if (value.kind() == Kind::List && className.starts_with(listClassPrefix)) return readList(node, value);
        if (value.kind() == Kind::Enum && node.member(enumValueMember))
            return value.setInteger(integerIn(node, enumValueMember));
        if (value.kind() != Kind::Record || withoutNamespace(className) != classNameOf(value.type()))
            throw Error(fmt::format("it holds a \"{:.80}\" where a {} belongs", className, value.type().name));

        for (const reflection::Field& field : value.type().fields())
            if (const Slot* slot = node.member(field.name); slot && isStorable(*field.type))
                read(*slot, value.field(field));
    }

    static std::int64_t integerIn(const Node& node, std::string_view member) {
        const Slot* slot = node.member(member);
        if (!slot || slot->primitive == Primitive::None) throw Error(fmt::format("it lacks the number {}", member));
        std::int64_t number = 0;
        readPrimitive(*slot, View::of(number));
        return number;
    }

    void readList(const Node& node, View list) {
        const Slot* items = node.member(listItemsMember);
        if (!items || items->id == 0 || graph.nodes.at(items->id).kind != Node::Kind::Array)
            throw Error("a list has no array of items");
        const std::span<const Slot> slots = graph.nodes.at(items->id).slots;
        const std::int64_t size = integerIn(node, listSizeMember);
        // The array may have more slots than the list has items: with 8 slots and a size of 3,
        // only the first three are read.
        if (size < 0 || size > std::ssize(slots)) throw Error("the size of a list does not fit its array");
        readItems(slots.first(size), list);
    }

    void readItems(std::span<const Slot> slots, View list) {
        // This is charged before the list grows, so that an excessive count fails before memory is
        // taken for it.
        allowance.take(slots.size(), list.type().element->size);
        // Null items keep the value they find, so old items must go first or they would show
        // through.
        list.clear();
        list.resize(static_cast<int>(slots.size()));
        for (int index = 0; index < std::ssize(slots); ++index) read(slots[index], list.at(index));
    }

    void readShared(const Slot& slot, View shared) {
        if (slot.isNull()) return shared.share({}, {});
        // A record enters `records` only once it is read completely. One that is still open would
        // not be found there, and would be made a second time.
        requireClosed(slot.id);
        if (const auto known = records.find(slot.id); known != records.end())
            return shared.share(known->second.owner, known->second.instance);

        const Type& type = actualType(slot, *shared.type().element);
        allowance.take(1, type.size);
        const View instance = shared.emplace(type);
        read(slot, instance);
        // Later references to this id share the one record instead of getting copies. Id 0 refers
        // to no object, so there is nothing to find again.
        if (slot.id != 0) records[slot.id] = {shared.owner(), instance};
    }

    // A class name that belongs to no derived type yields the declared type; `readInstance` then
    // compares the names and refuses a foreign class.
    const Type& actualType(const Slot& slot, const Type& declared) const {
        const Graph::Class* named = slot.id != 0 ? graph.nodes.at(slot.id).type : nullptr;
        const Type* derived = named ? findDerivedType(declared, withoutNamespace(named->name)) : nullptr;
        return derived ? *derived : declared;
    }

    const Graph& graph;
    MemoryAllowance& allowance;
    // The ids of the objects being read, from the outermost inwards.
    std::vector<std::int32_t> open;
    std::map<std::int32_t, SharedRecord> records;
};

}  // namespace

// `bytes` moves on only after everything has succeeded; after an `Error` it still starts at the
// same graph.
void read(std::string_view& bytes, View value) {
    MemoryAllowance allowance(bytes.size());
    const Graph graph(bytes, allowance);
    Reader(graph, allowance).read(graph.root, value);
    bytes = graph.rest;
}

}  // namespace engine::Nrbf
