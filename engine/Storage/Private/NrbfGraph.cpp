/*
 * Reads one message in a single forward pass into numbered nodes whose slots hold primitives,
 * object numbers or null. The constructor checks the header, reads records up to the end mark and
 * only then checks the references, since they may point forward. Records nest, so `readObject`,
 * `readMembers` and `readItems` lead back to one another, with `depth` bounding the recursion.
 * Every read shortens `rest` through `takeBytes`, so the order of the calls is the order of the
 * format.
 */
#include "engine/Storage/Private/NrbfGraph.h"

#include <fmt/core.h>

#include <cstring>

namespace engine::Nrbf {

/// What noting a library takes: its number and the links of its node in the set.
constexpr std::size_t librarySize = sizeof(std::int32_t) + 4 * sizeof(void*);

const Graph::Slot* Graph::Node::member(std::string_view name) const {
    // Names and slots share their indices, so the position of the name picks the slot. Strings and
    // arrays have no `type`, so ask only nodes that have one.
    const auto found = std::ranges::find(type->memberNames, name);
    return found == type->memberNames.end() ? nullptr : &slots[found - type->memberNames.begin()];
}

Graph::Graph(std::string_view bytes, MemoryAllowance& allowance) : rest(bytes), allowance(allowance) {
    readHeader();
    for (RecordCode code; (code = takeRecordCode()) != RecordCode::End;) readObject(code, 0);
    checkReferences();
}

std::string_view Graph::takeBytes(std::size_t count) {
    if (count > rest.size()) throw Error("it ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

template <class T>
T Graph::take() {
    T value;
    std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
    return value;
}

/// Its length comes first, seven bits to a byte.
std::string_view Graph::takeString() {
    std::size_t length = 0;
    // Low bits come first, and the top bit of a byte says that another follows: 0xAC 0x02 gives
    // 0x2C + (2 << 7) = 300. A fifth byte that still asks for more ends in the error below.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = take<std::uint8_t>();
        length |= std::size_t{byte & 0x7fu} << shift;
        if (byte >= 0x80) continue;
        const std::string_view text = takeBytes(length);
        if (!isUtf8(text)) throw Error("a text in it is not UTF-8");
        return text;
    }
    throw Error("the length of a text is too long");
}

std::size_t Graph::takeCount() {
    const auto count = take<std::int32_t>();
    if (count < 0) throw Error("it holds a negative length");
    return static_cast<std::size_t>(count);
}

Graph::Slot Graph::takePrimitive(Primitive primitive) {
    Slot slot{primitive};
    const std::string_view bytes = takeBytes(sizeOf(primitive));
    // Narrow values fill the low bytes and the rest stay zero, without sign extension: an Int16 of
    // -1 leaves 0xFFFF in `bits`.
    std::memcpy(&slot.bits, bytes.data(), bytes.size());
    return slot;
}

/// Notes libraries and passes over them: classes are known by their names alone.
RecordCode Graph::takeRecordCode() {
    for (;;) {
        const auto code = take<RecordCode>();
        if (code != RecordCode::Library) return code;
        if (libraries.insert(take<std::int32_t>()).second) allowance.take(1, librarySize);
        takeString();
    }
}

/// A class's library has to be declared before the record that names it.
void Graph::takeLibraryId() {
    const auto id = take<std::int32_t>();
    if (!libraries.contains(id)) throw Error(fmt::format("it names the library {} that it has not declared", id));
}

/// Answers the primitive that values so declared are written as, if any.
Primitive Graph::takeTypeDetails(MemberCode code) {
    if (code > MemberCode::PrimitiveArray) throw Error("it declares a member of an unknown kind");
    if (code == MemberCode::SystemClass || code == MemberCode::Class) takeString();
    if (code == MemberCode::Class) takeLibraryId();
    if (code != MemberCode::Primitive && code != MemberCode::PrimitiveArray) return Primitive::None;

    const auto primitive = take<Primitive>();
    // Called only for its throw, which refuses an unknown code before any value is read with it.
    sizeOf(primitive);
    // A primitive array stands in its member as a record of its own, so its item type is consumed
    // but not answered.
    return code == MemberCode::Primitive ? primitive : Primitive::None;
}

void Graph::readHeader() {
    const bool isHeader = take<RecordCode>() == RecordCode::Header;
    root.id = take<std::int32_t>();
    take<std::int32_t>();
    const auto majorVersion = take<std::int32_t>();
    const auto minorVersion = take<std::int32_t>();
    if (!isHeader || majorVersion != 1 || minorVersion != 0) throw Error("it is not in the MS-NRBF format");
}

Graph::Slot Graph::readValue(RecordCode code, int depth) {
    if (code == RecordCode::Null) return {};
    if (code == RecordCode::TypedPrimitive) return takePrimitive(take<Primitive>());
    if (code != RecordCode::Reference) return readObject(code, depth);

    const auto id = take<std::int32_t>();
    // A slot keeps 0 for no object, so this reference would pass for null.
    if (id == 0) throw Error("it refers to the missing object 0");
    return {.id = id};
}

Graph::Slot Graph::readObject(RecordCode code, int depth) {
    if (depth > deepestNesting) throw Error("it is nested too deeply");
    const auto id = take<std::int32_t>();
    allowance.take(1, sizeof(Node));
    // The number is entered before the contents are read, so an object nested inside cannot take
    // it again.
    const auto [entry, isNew] = nodes.try_emplace(id);
    if (!isNew || id == 0) throw Error(fmt::format("the number {} cannot be given to a new object", id));

    // Stays valid while nested objects are added, since a map does not move its entries.
    Node& node = entry->second;
    switch (code) {
        case RecordCode::String:
            node.kind = Node::Kind::String;
            node.text = takeString();
            break;
        case RecordCode::Class:
        case RecordCode::SystemClass:
            node.type = &readClass(code == RecordCode::Class);
            readMembers(node, depth);
            break;
        case RecordCode::ClassWithId: {
            const auto model = nodes.find(take<std::int32_t>());
            // Strings and arrays have no `type` and cannot serve as a model. An instance still
            // being read can, because its `type` is set before its members.
            if (model == nodes.end() || !model->second.type) throw Error("it uses a class that it has not described");
            node.type = model->second.type;
            readMembers(node, depth);
            break;
        }
        case RecordCode::Array: readGeneralArray(node, depth); break;
        case RecordCode::PrimitiveArray: {
            // Taken in a statement of its own: two reads among the arguments of one call would
            // have no fixed order.
            const std::size_t count = takeCount();
            readItems(node, count, takeTypeDetails(MemberCode::Primitive), depth);
            break;
        }
        case RecordCode::ObjectArray:
        case RecordCode::StringArray: readItems(node, takeCount(), Primitive::None, depth); break;
        default: throw Error(fmt::format("it holds an unexpected record of the kind {}", static_cast<int>(code)));
    }
    return {.id = id};
}

const Graph::Class& Graph::readClass(bool hasLibrary) {
    // Nodes keep pointers to these classes, and a deque leaves its elements in place when it grows
    // at the end.
    Class& type = classes.emplace_back();
    type.name = takeString();
    const std::size_t count = takeCount();
    allowance.take(count, sizeof(std::string_view));
    for (std::size_t index = 0; index < count; ++index) type.memberNames.push_back(takeString());
    // All the kinds come first in one block, then the details of each in turn: kinds 0, 1, 0 are
    // followed by two primitive codes, as a String has no details.
    for (const char code : takeBytes(count))
        type.memberPrimitives.push_back(takeTypeDetails(static_cast<MemberCode>(code)));
    if (hasLibrary) takeLibraryId();
    return type;
}

void Graph::readMembers(Node& node, int depth) {
    allowance.take(node.type->memberPrimitives.size(), sizeof(Slot));
    node.slots.reserve(node.type->memberPrimitives.size());
    // A primitive follows bare, without a record code. Runs of nulls are for arrays only; here
    // `readObject` refuses one.
    for (const Primitive primitive : node.type->memberPrimitives)
        node.slots.push_back(primitive == Primitive::None ? readValue(takeRecordCode(), depth + 1)
                                                          : takePrimitive(primitive));
}

void Graph::readGeneralArray(Node& node, int depth) {
    constexpr std::uint8_t jagged = 1;  // The shapes after this one have several dimensions or do not start at 0.
    const auto shape = take<std::uint8_t>();
    if (shape > jagged || takeCount() != 1) throw Error("it holds an array that is not a plain row");
    const std::size_t count = takeCount();
    readItems(node, count, takeTypeDetails(take<MemberCode>()), depth);
}

void Graph::readItems(Node& node, std::size_t count, Primitive primitive, int depth) {
    node.kind = Node::Kind::Array;
    // A run of nulls lets a few bytes stand for a huge count, so the claimed length is charged
    // before anything is reserved.
    allowance.take(count, sizeof(Slot));
    node.slots.reserve(count);
    while (node.slots.size() < count) {
        if (primitive != Primitive::None) {
            node.slots.push_back(takePrimitive(primitive));
            continue;
        }
        const RecordCode code = takeRecordCode();
        if (code != RecordCode::FewNulls && code != RecordCode::ManyNulls) {
            node.slots.push_back(readValue(code, depth + 1));
            continue;
        }
        const std::size_t nulls = code == RecordCode::FewNulls ? take<std::uint8_t>() : takeCount();
        // Compared with the places left: with 5 items and 3 filled, a run of 2 fits and one of 3
        // throws.
        if (nulls > count - node.slots.size()) throw Error("an array has more items than its length");
        node.slots.resize(node.slots.size() + nulls);
    }
}

void Graph::checkReferences() const {
    const auto check = [&](std::int32_t id) {
        if (!nodes.contains(id)) throw Error(fmt::format("it refers to the missing object {}", id));
    };
    // Also refuses a root of 0, since no node has that number.
    check(root.id);
    for (const auto& [id, node] : nodes)
        for (const Slot& slot : node.slots)
            if (slot.id != 0) check(slot.id);
}

}  // namespace engine::Nrbf
