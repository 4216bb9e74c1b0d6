/*
 * Makes, copies and destroys values whose type is known only at run time. Memory of the type's
 * size is allocated first, then constructAt fills it by the table, by zeroing, by the operations
 * or item by item, and destroyAt undoes that before the memory is freed. A Value owns such memory
 * through the view it holds, and shared instances get the same release as their deleter.
 */
#include "engine/Reflection/Value.h"

#include <cstring>

#include "engine/Reflection/Private/Instances.h"
#include "engine/Reflection/Table.h"

namespace engine::reflection {
namespace {

struct FreeMemory {
    void operator()(void* memory) const { ::operator delete(memory); }
};

void* allocate(const Type& type, const std::function<void(void*)>& construct) {
    // If construct throws, the raw memory is freed and no destructor runs.
    std::unique_ptr<void, FreeMemory> memory(::operator new(type.size));
    construct(memory.get());
    return memory.release();
}

void* allocate(const Type& type) {
    return allocate(type, [&](void* memory) { constructAt(type, memory); });
}

void release(const Type& type, void* value) {
    destroyAt(type, value);
    ::operator delete(value);
}

void* arrayItem(const Type& array, void* first, int index) {
    return static_cast<char*>(first) + index * array.element->size;
}

}  // namespace

void constructAt(const Type& type, void* memory) {
    if (!type.isConstructible())
        throw Error(type.name + (type.isAbstract() ? " is abstract" : " cannot be made without arguments"));

    // An enum starts at zero, even when no enumerator has that value.
    if (type.kind == Kind::Record)
        type.table->construct(memory);
    else if (type.kind == Kind::Enum)
        std::memset(memory, 0, type.size);
    else if (type.operations)
        type.operations->construct(memory);
    else
        for (int index = 0; index < type.fixedCount; ++index)
            constructAt(*type.element, arrayItem(type, memory, index));
}

void destroyAt(const Type& type, void* value) {
    if (type.table && type.table->destroy) type.table->destroy(value);
    if (type.operations) type.operations->destroy(value);
    // fixedCount is -1 for types that are not arrays, so the loop then does nothing.
    for (int index = 0; index < type.fixedCount; ++index) destroyAt(*type.element, arrayItem(type, value, index));
}

std::shared_ptr<void> makeInstance(const Type& type) {
    if (type.table && type.table->makeShared) return type.table->makeShared();
    // The deleter refers to type, which works because types are never freed.
    return {allocate(type), [&type](void* instance) { release(type, instance); }};
}

Value::Value(const Type& type) : held(type, allocate(type)) {}

// Once the delegated constructor has finished, the destructor runs even if assign throws, so the
// copy is not leaked.
Value::Value(const Type& type, View source) : Value(type) {
    held.assign(source);
}

Value::Value(const Value& other) {
    if (other) *this = Value(other.type(), other.view());
}

Value::~Value() {
    if (held) release(held.type(), held.address());
}

Value Value::build(const Type& type, const std::function<void(void*)>& construct) {
    Value value;
    // held is set after construct has succeeded, so a failed build leaves nothing to destroy.
    value.held = {type, allocate(type, construct)};
    return value;
}

Value createShared(const Type& type) {
    Value shared(detail::sharedType(type));
    shared.view().emplace(type);
    return shared;
}

std::unique_ptr<Object> createObject(const Type& type) {
    if (!type.isObject()) throw Error(type.name + " is not a component");
    if (!type.isConstructible() || !type.table->makeObject)
        throw Error(type.name + (type.isAbstract() ? " is abstract" : " cannot be made without arguments"));
    return std::unique_ptr<Object>(type.table->makeObject());
}

}  // namespace engine::reflection
