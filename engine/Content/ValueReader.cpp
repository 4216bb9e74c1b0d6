/*
 * Writes authored values into reflected data, choosing a reader by the kind of the target.
 * `readValue` is the hub: the readers of records, lists, maps, optionals and shared values come
 * back to it for their parts. `readMember` follows a dotted path one name at a time and prefers a
 * field to a property. Since a property is reached through its getter and setter, changing a part
 * of it means getting the whole, changing that and setting it again.
 */
#include "engine/Content/ValueReader.h"

#include "engine/Content/CallReader.h"
#include "engine/Content/Private/Library.h"
#include "engine/Content/Private/ShortForms.h"
#include "engine/Content/References.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace reflection;

namespace {

/// A class that has this property can be written as just the property's value.
constexpr std::string_view shorthand = "shorthand";
constexpr std::string_view layerPrefix = "layer ";

// An integer can be given as a layer: "layer Water" looks up "Water" and stores the number found.
void readInteger(View target, const Authored& value) {
    const std::string_view text = value.node().text;
    const std::int64_t number = text.starts_with(layerPrefix)
                                    ? value.blame([&] { return Layers::named(text.substr(layerPrefix.size())); })
                                    : value.integer();
    value.blame([&] { target.setInteger(number); });
}

std::int64_t readEnumerator(const Type& type, const Authored& value) {
    const std::string name = value.text();
    const Enumerator* found = type.findEnumerator(name);
    // Names go first. A number is accepted only if the type has an enumerator for it, so arbitrary
    // integers are refused.
    if (const std::optional<int> number = parseInt(name); number && !found) found = type.findEnumerator(*number);
    if (found) return found->value;

    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : type.enumerators) names.push_back(enumerator.name);
    value.fail("\"{}\" is no {}; there are {}", name, type.shortName(), fmt::join(names, ", "));
}

void readEnum(View target, const Authored& value) {
    if (value.isNull()) value.failExpecting(target.type().shortName());
    std::int64_t flags = 0;
    // Several items combine as flags: enumerators of value 1 and 4 store 5. Without items the
    // result is 0, whereas null has been refused above.
    for (const Authored& item : value.items()) flags |= readEnumerator(target.type(), item);
    value.blame([&] { target.setInteger(flags); });
}

// Items match fields by position. Too few items leave the remaining fields as they were; too many
// fail before anything is written.
void readFieldsInOrder(View record, const Authored& value) {
    const std::span<const Field> fields = record.type().fields();
    const std::vector<Authored> items = value.items();
    if (items.size() > fields.size()) value.fail("{} has only {} fields", record.type().name, fields.size());
    for (std::size_t index = 0; index < items.size(); ++index) readValue(record.field(fields[index]), items[index]);
}

void readRecord(View record, const Authored& value) {
    const Type& type = record.type();
    // Short forms are tried before the general rules, and a null that is no short form leaves the
    // record unchanged.
    if (readShortForm(record, value) || value.isNull()) return;

    // The order of these cases matters. A map names its members, even when the class has a
    // shorthand. For objects and assets the shorthand may also take a list, while a plain record
    // reads a list field by field.
    if (value.isMap())
        for (const AuthoredEntry& entry : value.entries()) readMember(record, entry.name(), entry.value);
    else if (type.findProperty(shorthand) && (value.isScalar() || type.isObject() || type.isAsset()))
        readMember(record, shorthand, value);
    else if (value.isList() && !type.isObject() && !type.isAsset())
        readFieldsInOrder(record, value);
    else
        value.failExpecting(fmt::format("the fields of {}", type.shortName()));
}

// The reference's element type decides what is stored, so naming an object is enough to point at
// its first component of that type.
void pointAt(View reference, SceneNode& node, const Authored& place) {
    reference.setObject(&pickOfType(node, *reference.type().element, place));
}

void readReference(View reference, const Authored& value) {
    if (value.isNull())
        reference.setObject(nullptr);
    else
        pointAt(reference, resolveReference(value), value);
}

View appendTo(View list, const Authored& place) {
    place.blame([&] { list.resize(list.count() + 1); });
    return list.at(list.count() - 1);
}

// Adds to what the list holds and does not clear it, which lets `readList` and `append` share it.
void appendItems(View list, const Authored& value) {
    const bool holdsReferences = list.type().element->kind == Kind::Ref;
    for (const Authored& item : value.items()) {
        if (!holdsReferences || !item.node().text.ends_with("/*")) {
            readValue(appendTo(list, item), item);
            continue;
        }
        const std::string parent = item.text();
        const std::size_t length = std::max<std::size_t>(parent.size() - 2, 1);
        for (Transform* child : resolveReference(item, parent.substr(0, length)).transform().childrenView())
            pointAt(appendTo(list, item), child->object(), item);
    }
}

void readList(View list, const Authored& value) {
    const int fixedCount = list.type().fixedCount;
    // A negative count marks a list that can grow, whose old items are replaced. A list of fixed
    // size is overwritten from the front, and items beyond the given ones keep their values.
    if (fixedCount < 0) {
        list.clear();
        return appendItems(list, value);
    }
    const std::vector<Authored> items = value.items();
    if (std::ssize(items) > fixedCount) value.failExpecting(fmt::format("at most {} items", fixedCount));
    for (int index = 0; index < std::ssize(items); ++index) readValue(list.at(index), items[index]);
}

// Keys are converted to the map's key type by `readValue` as well. Nothing is cleared here, so
// that `append` can add to existing entries; replacing a map needs a `clear` first.
void addEntries(View map, const Authored& value) {
    for (const AuthoredEntry& entry : value.entries())
        readValue(map.entry(readValue(*map.type().key, entry.key)), entry.value);
}

void readOptional(View optional, const Authored& value) {
    // An optional is handled like a list of at most one item: size 0 is unset, and size 1 holds
    // the value at index 0.
    optional.resize(value.isNull() ? 0 : 1);
    if (!value.isNull()) readValue(optional.at(0), value);
}

void readSharedAsset(View shared, const Authored& value) {
    const Type& type = *shared.type().element;
    // A scalar normally names an asset file. If the type has a shorthand, the scalar could be its
    // value instead, so it counts as a path only when it looks like an asset file.
    const bool isPath = value.isScalar() && (!type.findProperty(shorthand) || Library::isAssetFile(value.text()));
    const Shared<Asset> asset =
        isPath ? value.blame([&] { return Library::asset(type, value.text()); }) : Library::inlineAsset(type, value);
    // The owner goes along with the view, so that the target shares ownership of the asset and
    // does not just point at it.
    shared.share(asset.owner(), View::of(*asset));
}

void readSharedRecord(View shared, const Authored& value) {
    const Type& declared = *shared.type().element;
    // A scalar that names a fitting class creates a record of that class with nothing else set.
    // Other scalars fall through and are read as the record's value.
    if (const Type* named = value.isScalar() ? findClass(value.text(), declared, value) : nullptr) {
        value.blame([&] { shared.emplace(*named); });
        return;
    }

    const auto [type, classKey] = chosenClass(declared, value);
    // Without a class key an existing record is kept, along with the fields the value leaves out.
    // With one, a new record is made, even if the class stays the same.
    View record = classKey.empty() ? shared.target() : View();
    if (!record) record = value.blame([&, type = type] { return shared.emplace(*type); });
    if (!value.isMap()) return readValue(record, value);
    // The class key has done its work and is skipped, since the record need not have a member of
    // that name.
    for (const AuthoredEntry& entry : value.entries())
        if (entry.name() != classKey) readMember(record, entry.name(), entry.value);
}

void readShared(View shared, const Authored& value) {
    if (value.isNull())
        shared.share(nullptr, {});
    else if (shared.type().element->isAsset())
        readSharedAsset(shared, value);
    else
        readSharedRecord(shared, value);
}

// Unlike `readValue`, these cases keep what the target already holds.
void append(View target, const Authored& value) {
    switch (target.kind()) {
        case Kind::List: return appendItems(target, value);
        case Kind::Map: return addEntries(target, value);
        case Kind::CallbackList: return appendCalls(target, value);
        default: value.fail("only lists and maps can be added to");
    }
}

[[noreturn]] void failUnknownMember(const Type& type, std::string_view name, const Authored& place) {
    std::vector<std::string> properties;
    for (const Method* method : type.methods()) {
        // A setter such as "setSpeed" is offered as "speed". Names of 3 characters or fewer are
        // skipped, so a first letter remains to be lowered.
        if (method->name.size() <= 3 || !equalIgnoringCase(method->name.substr(0, 3), "set")) continue;
        properties.emplace_back(method->name.substr(3));
        properties.back()[0] = static_cast<char>(std::tolower(properties.back()[0]));
    }
    // These views point into `properties`, which must not change until the failure message is
    // built.
    std::vector<std::string_view> known(properties.begin(), properties.end());
    for (const Field& field : type.fields()) known.push_back(field.name);
    place.fail("{} has no field or property `{}`{}", type.shortName(), name, suggestion(name, known));
}

void readProperty(View record, std::string_view name, const Authored& value) {
    const std::vector<const Method*> setters = record.type().findSetters(name);
    if (setters.empty()) failUnknownMember(record.type(), name, value);

    // Setters may be overloaded, so the value is read for the parameter type of one candidate
    // after another. No setter runs during this; the chosen one is called below with the value
    // already read.
    const auto [setter, argument] = firstThatReads(setters, [&](const Method* candidate) {
        return std::pair(candidate, readValue(*candidate->parameters[0].type, value));
    });
    const View arguments[] = {argument};
    value.blame([&, setter = setter] { call(*setter, record, arguments); });
}

/// Looks through optionals and shared records, making them where they are unset.
View contentsOf(View holder, const Authored& place) {
    // The recursion also opens a shared record inside an optional.
    if (holder.kind() == Kind::Optional) {
        holder.resize(1);
        return contentsOf(holder.at(0), place);
    }
    if (holder.kind() != Kind::Shared) return holder;

    const Type& type = *holder.type().element;
    if (type.isAsset()) place.fail("an asset is shared and cannot be changed here: write {{from: its file, ...}}");
    // An existing record is reused, so its other fields survive a change to one of them.
    return holder.target() ? holder.target() : place.blame([&] { return holder.emplace(type); });
}

/// Empty when `holder` is a record without such a field.
View partOf(View holder, std::string_view name, const Authored& place) {
    if (holder.kind() == Kind::Record) return holder.field(name);

    // The path segment becomes a node of its own with the line and file of `place`, so that errors
    // about a key or index name the right spot.
    const YamlNode key{.kind = YamlNode::Kind::Scalar,
                       .line = place.node().line,
                       .file = place.node().file,
                       .text = std::string(name)};
    if (holder.kind() == Kind::Map) return holder.entry(readValue(*holder.type().key, place.inner(key)));
    if (holder.kind() != Kind::List) place.fail("a {} has no `{}`", holder.type().name, name);

    const std::int64_t index = Authored(key).integer();
    // A path can reach existing items only: with 2 items, "1" works and "2" fails. Growing a list
    // takes the `+` form.
    if (index < 0 || index >= holder.count()) place.fail("there is no item {} in a list of {}", index, holder.count());
    return holder.at(static_cast<int>(index));
}

/// Changes a part of a property by getting all of it and setting it again.
void readPartOfProperty(View record, std::string_view name, const Authored& place,
                        const std::function<void(View)>& change) {
    // Without a getter the whole cannot be fetched, so the property is reported like an unknown
    // member.
    if (!record.type().findProperty(name).getter) failUnknownMember(record.type(), name, place);
    // For a property `position`, "position.x" gets the position, changes `x` in that value and
    // sets the result. If the change throws, the setter has not run.
    const Value whole = place.blame([&] { return getMember(record, name); });
    change(whole);
    place.blame([&] { setMember(record, name, whole); });
}

}  // namespace

void readValue(View target, const Authored& value) {
    switch (target.kind()) {
        case Kind::Bool: return target.setBoolean(value.boolean());
        case Kind::Integer: return readInteger(target, value);
        // The number is read while the lambda is being created, before `blame` is entered; `blame`
        // itself covers just the storing.
        case Kind::Float: return value.blame([&, number = value.number()] { target.setNumber(number); });
        case Kind::String: target.string() = value.text(); return;
        case Kind::Enum: return readEnum(target, value);
        case Kind::Record: return readRecord(target, value);
        case Kind::List: return readList(target, value);
        case Kind::Map: target.clear(); return addEntries(target, value);
        case Kind::Optional: return readOptional(target, value);
        case Kind::Shared: return readShared(target, value);
        case Kind::Ref: return readReference(target, value);
        // Earlier authored calls are dropped first, because `appendCalls` serves adding as well as
        // replacing.
        case Kind::CallbackList: target.authoredCalls().setAuthored({}); return appendCalls(target, value);
        case Kind::Event:
        case Kind::Opaque: value.fail("a {} cannot be authored", target.type().name);
    }
}

// Starts from a newly made value of the type, so whatever the authored value leaves out stays as
// construction set it.
Value readValue(const Type& type, const Authored& value) {
    Value result = value.blame([&] { return Value(type); });
    readValue(result.view(), value);
    return result;
}

void readMember(View record, std::string_view path, const Authored& value) {
    // "guns.0.ammo" is read as "guns" with "0.ammo" left over, then "0", then "ammo". Without a
    // dot, `find` gives `npos` and the name is the whole path.
    std::string_view name = path.substr(0, path.find('.'));
    const bool goesDeeper = name.size() < path.size();
    // A `+` has meaning on the last name alone: "gun.ammo+" first goes into "gun" and then appends
    // to "ammo". It has to be removed before the lookup below.
    const bool appends = !goesDeeper && name.ends_with('+');
    if (appends) name.remove_suffix(1);

    const auto change = [&](View part) {
        if (goesDeeper)
            readMember(contentsOf(part, value), path.substr(name.size() + 1), value);
        else if (appends)
            append(part, value);
        else
            readValue(part, value);
    };
    // An empty view means there is no such field. Replacing a whole property then needs just a
    // setter, while going deeper or appending needs the getter too.
    if (const View part = partOf(record, name, value))
        change(part);
    else if (goesDeeper || appends)
        readPartOfProperty(record, name, value, change);
    else
        readProperty(record, name, value);
}

bool hasMember(const Type& type, std::string_view name) {
    return type.findField(name) || type.findProperty(name);
}

std::pair<const Type*, std::string_view> chosenClass(const Type& declared, const Authored& value) {
    // If the declared class has its own member called "type", that key is left to the member, and
    // the class must be chosen with "class". An authored "class" key also takes precedence over
    // "type".
    const std::string_view key = value.find("class") || hasMember(declared, "type") ? "class" : "type";
    const std::optional<Authored> name = value.find(key);
    if (!name) return {&declared, ""};

    const Type* type = findClass(name->text(), declared, *name);
    if (!type) name->fail("there is no kind of {} called \"{}\"", declared.shortName(), name->text());
    return {type, key};
}

}  // namespace engine
