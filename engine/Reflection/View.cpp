/*
 * Reads and changes a value through its address and its runtime type. Accessors check the kind
 * first and throw an Error when it does not fit. Numbers convert between kinds with range checks,
 * containers are reached through the operations of their type, and pointers and references accept
 * a target only if it has a part of the declared element type. The methods are const because the
 * view stays the same, though the value behind it may change.
 */
#include "engine/Reflection/View.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Reflection/Private/Instances.h"
#include "engine/Reflection/Table.h"
#include "engine/Reflection/Value.h"

namespace engine::reflection {
namespace {

template <class T>
T load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class Signed>
std::int64_t loadInteger(const void* address, bool isSigned) {
    if (isSigned) return load<Signed>(address);
    return static_cast<std::int64_t>(load<std::make_unsigned_t<Signed>>(address));
}

template <class Signed>
bool storeInteger(void* address, bool isSigned, std::int64_t value) {
    const auto narrowed = static_cast<Signed>(value);
    // Reads the narrowed value back to see if it survived. 300 in one byte comes back as 44, so
    // nothing is written and the result is false.
    if (loadInteger<Signed>(&narrowed, isSigned) != value) return false;
    std::memcpy(address, &narrowed, sizeof narrowed);
    return true;
}

std::int64_t wholeNumber(double value) {
    // NaN differs from itself and fails the first test; infinity equals its trunc and fails the
    // second. Doubles from 2^63 up would overflow the cast.
    if (value != std::trunc(value) || std::abs(value) >= 0x1p63)
        throw Error(fmt::format("{} is not a whole number", value));
    return static_cast<std::int64_t>(value);
}

[[noreturn]] void throwNot(const Type& type, const char* wanted) {
    throw Error(fmt::format("{} is not {}", type.name, wanted));
}

}  // namespace

void View::require(Kind kind) const {
    if (!place) throwUnsetReference();
    if (viewed->kind != kind) throwNot(*viewed, "that kind of value");
}

bool View::boolean() const {
    // Goes through number, since integer would refuse 0.5, which counts as true.
    return number() != 0;
}

std::int64_t View::integer() const {
    if (!isNumeric(type())) throwNot(type(), "a number");
    // integer and number hand over to each other, but for opposite kinds, so they never loop.
    if (kind() == Kind::Float) return wholeNumber(number());
    switch (type().size) {
        case 1: return loadInteger<std::int8_t>(place, type().isSigned);
        case 2: return loadInteger<std::int16_t>(place, type().isSigned);
        case 4: return loadInteger<std::int32_t>(place, type().isSigned);
        default: return load<std::int64_t>(place);
    }
}

double View::number() const {
    if (kind() != Kind::Float) return static_cast<double>(integer());
    return type().size == sizeof(float) ? load<float>(place) : load<double>(place);
}

void View::setBoolean(bool value) const {
    setInteger(value);
}

void View::setInteger(std::int64_t value) const {
    if (!isNumeric(type())) throwNot(type(), "a number");
    if (kind() == Kind::Float) return setNumber(static_cast<double>(value));
    // A bool must be stored as 0 or 1, so 5 becomes 1.
    if (kind() == Kind::Bool) value = value != 0;

    const bool isSigned = type().isSigned;
    const bool fits = type().size == 1   ? storeInteger<std::int8_t>(place, isSigned, value)
                      : type().size == 2 ? storeInteger<std::int16_t>(place, isSigned, value)
                      : type().size == 4 ? storeInteger<std::int32_t>(place, isSigned, value)
                                         : storeInteger<std::int64_t>(place, isSigned, value);
    if (!fits) throw Error(fmt::format("{} is out of the range of {}", value, type().name));
}

void View::setNumber(double value) const {
    if (kind() != Kind::Float) return setInteger(wholeNumber(value));
    if (type().size == sizeof(double)) {
        *static_cast<double*>(place) = value;
        return;
    }
    // The shortest text of the greatest float reads back a little above it.
    constexpr double greatest = std::numeric_limits<float>::max();
    // Infinity and NaN pass unchanged. A finite value just above the greatest float is let through
    // and clamped down to it; 1e39 throws.
    if (std::isfinite(value)) {
        if (std::abs(value) > greatest * (1 + 0x1p-25))
            throw Error(fmt::format("{} is out of the range of float", value));
        value = std::clamp(value, -greatest, greatest);
    }
    *static_cast<float*>(place) = static_cast<float>(value);
}

std::string& View::string() const {
    require(Kind::String);
    return *static_cast<std::string*>(place);
}

View View::field(std::string_view name) const {
    const Field* found = type().findField(name);
    return found ? field(*found) : View();
}

View View::mostDerived() const {
    if (!place || !type().table || !type().table->whole) return *this;
    const WholeInstance whole = type().table->whole(place);
    const Type* actual = Type::find(*whole.type);
    // A class that reflection does not know leaves the view as it was, typed by its declared
    // class.
    return actual ? View(*actual, whole.address) : *this;
}

int View::count() const {
    if (type().fixedCount >= 0) return type().fixedCount;
    if (!type().operations || !type().operations->count) throwNot(type(), "a list");
    return static_cast<int>(type().operations->count(place));
}

View View::at(int index) const {
    // Maps have a count but no at, so they are turned away before the operations are used.
    if (kind() == Kind::Map) throwNot(type(), "a list");
    if (index < 0 || index >= count()) throwOutOfRange(index, count());
    const Type& item = *type().element;
    return {item, type().fixedCount >= 0 ? static_cast<char*>(place) + index * item.size
                                         : type().operations->at(place, index)};
}

void View::resize(int count) const {
    if (count == this->count()) return;
    // An optional holds at most one item, and a map can only be emptied, because new entries need
    // a key.
    const int most = type().fixedCount >= 0     ? type().fixedCount
                     : kind() == Kind::Optional ? 1
                     : kind() == Kind::Map      ? 0
                                                : std::numeric_limits<int>::max();
    if (count < 0 || count > most) throw Error(fmt::format("{} cannot hold {} items", type().name, count));
    if (type().operations) type().operations->resize(place, count);
}

View View::entry(View key) const {
    require(Kind::Map);
    // A key of another type is converted into a temporary, and the second call then finds matching
    // types. The result points into the map, so it outlives the temporary.
    if (&key.type() != type().key) return entry(Value(*type().key, key));
    return {*type().element, type().operations->entry(place, key.place)};
}

void View::forEachEntry(const std::function<void(View, View)>& visit) const {
    require(Kind::Map);
    // The operation takes a plain function pointer, which cannot capture, so this closure travels
    // as the context. Visitors must leave the key unchanged, because the map is arranged by it.
    auto visitEntry = [&](const void* key, void* value) {
        visit({*type().key, const_cast<void*>(key)}, {*type().element, value});
    };
    type().operations->visit(place, &visitEntry, [](void* context, const void* key, void* value) {
        (*static_cast<decltype(visitEntry)*>(context))(key, value);
    });
}

View View::target() const {
    if (kind() == Kind::Shared) return View(*type().element, owner().get()).mostDerived();
    Object* object = objectId().find();
    if (!object) return {};
    // dynamic_cast to void* gives the start of the whole object, which is what a view of its
    // actual class needs. Classes without a type fall back to the declared target, then to Object.
    if (const Type* actual = Type::find(typeid(*object))) return {*actual, dynamic_cast<void*>(object)};
    if (void* part = partOf(*object, *type().element)) return {*type().element, part};
    return {typeOf<Object>(), object};
}

View View::emplace(const Type& type) const {
    require(Kind::Shared);
    // Tested before anything is made, so a wrong type leaves the old target in place.
    if (!type.isA(*viewed->element)) throwNot(type, ("a " + viewed->element->name).c_str());
    const std::shared_ptr<void> instance = makeInstance(type);
    const View whole(type, instance.get());
    share(instance, whole);
    return whole;
}

void View::share(const std::shared_ptr<void>& owner, View instance) const {
    require(Kind::Shared);
    auto& pointer = *static_cast<std::shared_ptr<void>*>(place);
    if (!instance) return pointer.reset();

    // Tries the class that the view names, then the instance's actual class, which may have the
    // wanted part when the named one has not.
    void* part = instance.type().upcast(instance.place, *type().element);
    if (!part) {
        instance = instance.mostDerived();
        part = instance.type().upcast(instance.place, *type().element);
    }
    if (!part) throwNot(instance.type(), ("a " + type().element->name).c_str());
    // Shares the count of owner but points at the part, whose address can differ from the whole
    // when there are several bases.
    pointer = std::shared_ptr<void>(owner, part);
}

const std::shared_ptr<void>& View::owner() const {
    require(Kind::Shared);
    return *static_cast<std::shared_ptr<void>*>(place);
}

ObjectId& View::objectId() const {
    require(Kind::Ref);
    return *static_cast<ObjectId*>(place);
}

void View::setObject(Object* object) const {
    ObjectId& id = objectId();
    if (object && !isInstance(*object, *type().element))
        throw Error(fmt::format("{} is not a {}", object->describe(), type().element->name));
    id = object ? object->id() : ObjectId();
}

AuthoredCalls& View::authoredCalls() const {
    require(Kind::CallbackList);
    return *static_cast<AuthoredCalls*>(place);
}

EventBase& View::event() const {
    // An Event is viewed at its own address; in a callback list the EventBase part may lie
    // elsewhere, so its operation finds it.
    if (kind() == Kind::Event) return *static_cast<EventBase*>(place);
    require(Kind::CallbackList);
    return *type().operations->event(place);
}

Object* objectIn(View value) {
    return value.kind() == Kind::Ref ? value.objectId().find() : value.mostDerived().as<Object>();
}

void* partOf(Object& object, const Type& type) {
    return type.table && type.table->fromObject ? type.table->fromObject(&object) : nullptr;
}

bool isInstance(const Object& object, const Type& type) {
    return partOf(const_cast<Object&>(object), type) != nullptr;
}

}  // namespace engine::reflection
