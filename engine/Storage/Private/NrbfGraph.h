#pragma once

#include <set>

#include "engine/Storage/Private/NrbfFormat.h"
#include "engine/Storage/Private/Records.h"

namespace engine::Nrbf {

/// One message as it stands in the file, with no meaning given to its classes. It points into the file's bytes.
class Graph {
public:
    /// The value of a member or of an item: a primitive, a reference, or null.
    struct Slot {
        Primitive primitive = Primitive::None;
        std::int32_t id = 0;  ///< Of the object referred to; 0 for none.
        std::uint64_t bits = 0;

        bool isNull() const { return primitive == Primitive::None && id == 0; }
    };
    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Primitive> memberPrimitives;
    };
    struct Node {
        enum class Kind { Instance, String, Array };

        Kind kind = Kind::Instance;
        const Class* type = nullptr;
        std::string_view text;
        std::vector<Slot> slots;

        /// Null when its class has no such member.
        const Slot* member(std::string_view name) const;
    };

    /// Throws an `Error` unless `bytes` start with a whole message whose references all lead somewhere.
    Graph(std::string_view bytes, MemoryAllowance& allowance);

    Slot root;
    std::string_view rest;  ///< What follows the message.
    std::map<std::int32_t, Node> nodes;

private:
    std::string_view takeBytes(std::size_t count);
    template <class T>
    T take();
    std::string_view takeString();
    std::size_t takeCount();
    Slot takePrimitive(Primitive primitive);
    RecordCode takeRecordCode();
    Primitive takeTypeDetails(MemberCode code);
    void takeLibraryId();

    void readHeader();
    Slot readValue(RecordCode code, int depth);
    Slot readObject(RecordCode code, int depth);
    const Class& readClass(bool hasLibrary);
    void readMembers(Node& node, int depth);
    void readGeneralArray(Node& node, int depth);
    void readItems(Node& node, std::size_t count, Primitive primitive, int depth);
    void checkReferences() const;

    MemoryAllowance& allowance;
    std::deque<Class> classes;
    std::set<std::int32_t> libraries;
};

}  // namespace engine::Nrbf
