/*
 * Resolves the object paths written in content, such as "Door/Handle", "../Lamp#2" or
 * "/Root/Child". The first segment decides where the search starts: a slash at the top, a dot or
 * two at the origin, and a plain name at an id or the nearest match around the origin. The
 * remaining segments are then each looked for below the object found before. Within one search the
 * shallowest match wins, and several matches at the same depth are an error unless an ordinal
 * picks one.
 */
#include "engine/Content/NameScope.h"

#include "engine/Scene/Scene.h"

namespace engine {

namespace {

using Objects = std::vector<SceneObject*>;

Objects childrenOf(const Objects& parents) {
    Objects children;
    for (const SceneObject* parent : parents)
        for (const Transform* child : parent->transform().childrenView()) children.push_back(&child->object());
    return children;
}

/// The least deep object of that name among `generation` and its descendants; null when there is none.
SceneObject* findShallowest(Objects generation, std::string_view name, Inactive inactive) {
    // The ordinal counts matches within the shallowest generation that has any. "Lamp#2" is the
    // second of them, and null if there is only one, even when more lie deeper.
    const std::optional<int> ordinal = takeOrdinal(name);
    for (; !generation.empty(); generation = childrenOf(generation)) {
        Objects matches;
        for (SceneObject* object : generation)
            if (object->name() == name && (inactive == Inactive::Include || object->isActiveInHierarchy()))
                matches.push_back(object);
        if (matches.empty()) continue;

        if (ordinal) return *ordinal <= std::ssize(matches) ? matches[*ordinal - 1] : nullptr;
        if (matches.size() == 1) return matches[0];
        throw Error(fmt::format("\"{}\" could be {} or {}: give a longer path, an id or \"{}#1\"", name,
                                matches[0]->path(), matches[1]->path(), name));
    }
    return nullptr;
}

SceneObject* findShallowest(const Objects& generation, std::string_view name) {
    // Nothing is active while content is being built.
    if (std::ranges::any_of(generation, &SceneObject::isActiveInHierarchy))
        if (SceneObject* active = findShallowest(generation, name, Inactive::Skip)) return active;
    return findShallowest(generation, name, Inactive::Include);
}

std::string_view takeSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find('/'));
    // Removes the slash as well, but never more than is left: "a/b" leaves "b" and "a" leaves
    // nothing. A leading slash gives an empty first segment, by which `find` recognizes it.
    path.remove_prefix(std::min(path.size(), segment.size() + 1));
    return segment;
}

SceneObject* parentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

[[noreturn]] void throwMissing(std::string_view name) {
    throw Error(fmt::format("there is no object \"{}\"", name));
}

}  // namespace

// When the end is not a number of at least 1, as in "Lamp#x" or "Lamp#0", the name stays whole and
// is looked for with its mark.
std::optional<int> takeOrdinal(std::string_view& name) {
    const std::size_t mark = name.rfind('#');
    const std::optional<int> ordinal = mark == name.npos ? std::nullopt : parseInt(name.substr(mark + 1));
    if (!ordinal || *ordinal < 1) return std::nullopt;
    name = name.substr(0, mark);
    return ordinal;
}

NameScope NameScope::ofLiveScene() {
    NameScope scope;
    scope.live = true;
    return scope;
}

void NameScope::addId(const Authored& id, SceneObject& object) {
    if (!ids.emplace(id.text(), &object).second) id.fail("the id \"{}\" is given twice", id.text());
}

SceneObject& NameScope::find(std::string_view path, SceneObject* origin) {
    if (live) {
        // The roots of a running scene can change between calls, so they are collected anew each
        // time.
        tops.clear();
        for (const Ref<SceneObject> object : rootObjects()) addRoot(*object);
    }

    const std::string_view first = takeSegment(path);
    // In a template the slash stands for its root, so "/Lid" is looked for below the root and "/"
    // is the root itself.
    if (first.empty() && root) return findBelow(*root, path);
    if (first.empty()) {
        const std::string_view top = takeSegment(path);
        SceneObject* found = findWithin(nullptr, top);
        // The search may also have found a deeper object, which a path from the top must not name.
        if (!found || parentOf(*found)) throw Error(fmt::format("there is no root object \"{}\"", top));
        return findBelow(*found, path);
    }
    if (first != "." && first != "..") return findBelow(findNearest(first, origin), path);

    if (!origin) throw Error(fmt::format("\"{}\" means nothing here", first));
    // The roots of a scene are each other's siblings, though they have no parent.
    if (first == ".." && !root && !parentOf(*origin) && !path.empty()) return find(fmt::format("/{}", path), nullptr);
    return findBelow(findBelow(*origin, first), path);
}

SceneObject& NameScope::findBelow(SceneObject& start, std::string_view path) {
    SceneObject* object = &start;
    while (!path.empty()) {
        const std::string_view name = takeSegment(path);
        if (name == ".") continue;
        SceneObject* next = name == ".." ? parentOf(*object) : findShallowest(childrenOf({object}), name);
        if (!next && name == "..") throw Error(fmt::format("{} has no parent", object->path()));
        if (!next) throw Error(fmt::format("there is no object \"{}\" below {}", name, object->path()));
        object = next;
    }
    return *object;
}

SceneObject& NameScope::findNearest(std::string_view name, SceneObject* origin) {
    // Ids come before names, wherever the object with the id stands.
    if (const auto id = ids.find(name); id != ids.end()) return *id->second;

    // Looks below the origin, then below its parent, and so on upwards. The climb ends at the root
    // of a template, so an instance does not pick up names from the scene around it.
    for (SceneObject* level = origin; level; level = level == root ? nullptr : parentOf(*level))
        if (SceneObject* found = findWithin(level, name)) return *found;
    // The levels above search only below themselves, so the top objects' own names are first
    // matched here.
    if (SceneObject* found = findWithin(nullptr, name)) return *found;
    throwMissing(name);
}

SceneObject* NameScope::findWithin(SceneObject* level, std::string_view name) {
    const auto search = [&] { return findShallowest(level ? childrenOf({level}) : tops, name); };
    // Remembered answers hold only while names and parents stay put, hence only once frozen. An
    // object without children has nothing to search, so no entry is spent on it.
    if (!frozen || (level && level->transform().childCount() == 0)) return search();

    auto key = std::pair(level, std::string(name));
    if (const auto known = remembered.find(key); known != remembered.end()) return known->second;
    SceneObject* found = search();
    // A null result is remembered too, which spares the repeated climb through levels that lack
    // the name.
    return remembered[std::move(key)] = found;
}

}  // namespace engine
