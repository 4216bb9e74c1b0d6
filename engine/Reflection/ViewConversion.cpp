/*
 * Copies one reflected value into another, converting where the two types allow it, and turns
 * values into text. `assign` settles equal types first, then asks `isConvertible`, which looks at
 * types alone, and at last picks a helper by the kind of the destination. The helpers for records,
 * lists, optionals and maps call `assign` again for their parts, so nested values pass the same
 * checks. Whether a particular number, name or object fits is found out only as it is stored.
 */
#include <fmt/core.h>

#include <cstring>

#include "engine/Core/Format.h"
#include "engine/Reflection/Private/Instances.h"
#include "engine/Reflection/View.h"

namespace engine::reflection {
namespace {

/// Two classes of which one instance can be both. Any class may also implement an interface.
bool areRelated(const Type& a, const Type& b) {
    const auto isInterface = [](const Type& type) { return type.isAbstract() && !type.isObject() && !type.isAsset(); };
    // Says only that one instance could be both, judged by the two classes. For a `Ref`,
    // `setObject` later tests the object itself.
    return a.isA(b) || b.isA(a) || isInterface(a) || isInterface(b);
}

void assignNumber(View to, View from) {
    // Text arrives here only for an enum, since `isConvertible` lets a string into no other
    // numeric kind.
    if (from.kind() == Kind::String) {
        const Enumerator* named = to.type().findEnumerator(from.string());
        if (!named) throw Error(fmt::format("{} has no value \"{}\"", to.type().name, from.string()));
        to.setInteger(named->value);
    } else if (to.kind() == Kind::Bool) {
        // Tested before the source's kind, so that a Float going into a Bool is read by `boolean`
        // and not stored by `setNumber`.
        to.setBoolean(from.boolean());
    } else if (from.kind() == Kind::Float) {
        to.setNumber(from.number());
    } else {
        // Whole numbers travel as 64-bit integers, because a double would round large ones:
        // 9007199254740993 would become 9007199254740992.
        to.setInteger(from.integer());
    }
}

void assignRecord(View to, View from) {
    // A derived record may hold its base at another address. The upcast finds that part, so that
    // the offsets of the destination's fields are right for both sides; fields that only the
    // derived type has are left out.
    const View part(to.type(), from.type().upcast(from.address(), to.type()));
    for (const Field& field : to.type().fields()) to.field(field).assign(part.field(field));
}

void assignItems(View to, View from) {
    // A bare value fills an optional: 5 put into an empty one first makes a default item, which
    // then takes the 5. From another optional the count of 0 or 1 is copied below, so an empty
    // source empties the destination.
    if (to.kind() == Kind::Optional && from.kind() != Kind::Optional) {
        to.resize(1);
        return to.at(0).assign(from);
    }
    to.resize(from.count());
    for (int index = 0; index < from.count(); ++index) to.at(index).assign(from.at(index));
}

void assignEntries(View to, View from) {
    // Clearing first drops keys that the source lacks. A map assigned to itself would lose its
    // entries here, but `assign` returns before that.
    to.clear();
    from.forEachEntry([&](View key, View value) { to.entry(key).assign(value); });
}

void assignRef(View to, View from) {
    // A destroyed target keeps its identity.
    if (from.kind() == Kind::Ref && (from.type().element->isA(*to.type().element) || !from.objectId().find()))
        to.objectId() = from.objectId();
    else
        to.setObject(objectIn(from));
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

bool isConvertible(const Type& from, const Type& to) {
    if (&from == &to) return to.kind != Kind::Opaque && to.kind != Kind::Event && !to.isObject();
    if (isNumeric(to)) return isNumeric(from) || (to.kind == Kind::Enum && from.kind == Kind::String);
    switch (to.kind) {
        case Kind::Record: return from.isA(to) && !to.isObject();
        case Kind::Ref:
            if (from.kind == Kind::Ref) return areRelated(*from.element, *to.element);
            return from.isObject() && areRelated(from, *to.element);
        case Kind::Shared: return from.kind == Kind::Shared && areRelated(*from.element, *to.element);
        // An optional source is unwrapped first, so an optional integer and a plain integer are
        // both judged by whether an integer fits the element type.
        case Kind::Optional: return isConvertible(from.kind == Kind::Optional ? *from.element : from, *to.element);
        case Kind::List: return from.kind == Kind::List && isConvertible(*from.element, *to.element);
        case Kind::Map:
            return from.kind == Kind::Map && isConvertible(*from.key, *to.key) &&
                   isConvertible(*from.element, *to.element);
        default: return false;
    }
}

void View::assign(View source) const {
    if (!place || !source) throwUnsetReference();
    if (viewed == source.viewed) {
        // Must come before the copy below, as `memcpy` is undefined for overlapping memory.
        if (place == source.place) return;
        if (type().isPlain()) {
            std::memcpy(place, source.place, type().size);
            return;
        }
    }
    if (!isConvertible(source.type(), type()))
        throw Error(fmt::format("{} cannot be set from {}", type().name, source.type().name));

    switch (kind()) {
        case Kind::String: string() = source.string(); return;
        case Kind::Record: return assignRecord(*this, source);
        case Kind::List:
        case Kind::Optional: return assignItems(*this, source);
        case Kind::Map: return assignEntries(*this, source);
        // Both end up pointing at one instance, which the shared owner keeps alive. An unset
        // source has a null address, which makes an empty view and so unsets the destination.
        case Kind::Shared: return share(source.owner(), {*source.type().element, source.owner().get()});
        case Kind::Ref: return assignRef(*this, source);
        // Different callback types were refused above, so both places hold the type whose
        // operation is used.
        case Kind::CallbackList: return type().operations->assign(place, source.place);
        default: return assignNumber(*this, source);
    }
}

std::string View::toText() const {
    if (!place) return "nothing";
    std::vector<std::string> parts;
    switch (kind()) {
        case Kind::Bool: return engine::toText(boolean());
        case Kind::Enum:
            // A value without a name falls through and is shown as its number.
            if (const Enumerator* named = type().findEnumerator(integer())) return std::string(named->name);
            [[fallthrough]];
        case Kind::Integer: return std::to_string(integer());
        case Kind::Float:
            // Narrowed back to a float before printing, since 0.1f printed as a double reads
            // 0.10000000149011612.
            return type().size == sizeof(float) ? engine::toText(static_cast<float>(number()))
                                                : fmt::format("{}", number());
        case Kind::String: return string();
        case Kind::Record:
            for (const Field& member : type().fields())
                parts.push_back(fmt::format("{}: {}", member.name, field(member).toText()));
            return "{" + joined(parts) + "}";
        case Kind::Optional: return count() > 0 ? at(0).toText() : "nothing";
        case Kind::List:
            for (int index = 0; index < count(); ++index) parts.push_back(at(index).toText());
            return "[" + joined(parts) + "]";
        case Kind::Map:
            forEachEntry([&](View key, View value) { parts.push_back(key.toText() + ": " + value.toText()); });
            return "{" + joined(parts) + "}";
        case Kind::Shared:  // Not what it holds, which may lead back here.
            return owner() ? "a " + target().type().name : "nothing";
        case Kind::Ref: return objectId().find() ? objectId().find()->describe() : "nothing";
        default: return type().name;
    }
}

}  // namespace engine::reflection
