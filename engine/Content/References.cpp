/*
 * Resolves written references to scene objects or components. A text that is just `$name` is
 * replaced by that parameter's value; otherwise a colon followed by a known class splits it into
 * an object path and a component type. The path is then searched below a parameter's object, in a
 * template file or in the scope of the place. `findClass` and `suggestion` also serve the code
 * that reads values.
 */
#include "engine/Content/References.h"

#include <numeric>

#include "engine/Content/NameScope.h"
#include "engine/Content/Private/Library.h"
#include "engine/Reflection/View.h"
#include "engine/Scene/Scene.h"

namespace engine {

using reflection::Type;
using reflection::typeOf;

namespace {

// `ordinal` counts from 1: with 2, the first match lowers it to 1 and the second to 0, which
// returns that component.
Component* nthOfType(const SceneObject& object, const Type& type, int ordinal) {
    for (const auto& component : object.componentsView())
        if (reflection::isInstance(*component, type) && --ordinal == 0) return component.get();
    return nullptr;
}

SceneObject& resolveObject(const Authored& place, std::string_view path) {
    if (path.empty()) place.fail("the reference is empty");
    if (path.starts_with('$')) {
        const std::string_view name = leadingName(path.substr(1));
        SceneObject& start = resolveReference(place.parameter(name)).object();
        // The 2 covers the `$` and the separator after the name: for "$gun/barrel" with the name
        // "gun", 5 characters go and "barrel" remains. The `min` keeps a bare "$gun" from cutting
        // past its end.
        const std::string_view rest = path.substr(std::min(path.size(), name.size() + 2));
        return place.blame([&]() -> auto& { return NameScope::findBelow(start, rest); });
    }

    return place.blame([&]() -> SceneObject& {
        // Without a `#`, `file` is the whole path, and the clamped cut below leaves nothing to
        // search for.
        const std::string_view file = path.substr(0, path.find('#'));
        if (Library::isTemplateFile(file))
            return NameScope::findBelow(Library::templateIn(file), path.substr(std::min(path.size(), file.size() + 1)));
        if (!place.scope())
            throw Error(fmt::format("\"{}\" is no template file, and an asset can name nothing else", path));
        return place.scope()->find(path, place.object());
    });
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column < row.size(); ++column) {
            const bool differs = std::tolower(letter) != std::tolower(static_cast<unsigned char>(b[column - 1]));
            // Here `row[column]` still belongs to the previous letter and `row[column - 1]` to
            // this one. The exchange saves the old entry as the next column's diagonal, so one row
            // is enough.
            diagonal = std::exchange(row[column], std::min({row[column] + 1, row[column - 1] + 1, diagonal + differs}));
        }
    }
    return row.back();
}

}  // namespace

SceneNode& resolveReference(const Authored& place, std::string_view reference) {
    // A lone parameter is resolved as a whole value, so it may yield a component or an inline
    // template.
    if (reference.starts_with('$') && leadingName(reference.substr(1)) == reference.substr(1))
        return resolveReference(place.parameter(reference.substr(1)));

    // Names of objects can hold a colon too, so it only counts when a class follows.
    for (std::size_t colon = reference.find(':'); colon != reference.npos; colon = reference.find(':', colon + 1)) {
        std::string_view className = reference.substr(colon + 1);
        const int ordinal = takeOrdinal(className).value_or(1);
        const Type* type = findClass(className, typeOf<Component>(), place);
        // An unknown class is no error yet. "a:b:Light" tries "b:Light", then "Light" on the
        // object "a:b"; if neither fits, the whole text is a path.
        if (!type) continue;

        SceneObject& object = resolveObject(place, reference.substr(0, colon));
        Component* component = nthOfType(object, *type, ordinal);
        if (!component) place.fail("{} has no {}", object.path(), reference.substr(colon + 1));
        return *component;
    }
    return resolveObject(place, reference);
}

SceneNode& resolveReference(const Authored& value) {
    if (value.isMap()) return Library::inlineTemplate(value);
    if (!value.isScalar()) value.failExpecting("a reference");
    return resolveReference(value, value.text());
}

SceneNode& pickOfType(SceneNode& node, const Type& type, const Authored& place) {
    if (reflection::isInstance(node, type)) return node;
    // Only an object is searched for a component. A component of the wrong type is not swapped for
    // its neighbour.
    if (&node != &node.object()) place.fail("{} is not a {}", node.describe(), type.name);
    Component* component = nthOfType(node.object(), type, 1);
    if (!component) place.fail("{} has no {}", node.describe(), type.name);
    return *component;
}

const Type* findClass(std::string_view name, const Type& base, const Authored& place) {
    const Type* found = nullptr;
    for (const Type* candidate : Type::findAll(name)) {
        if (!candidate->isA(base)) continue;
        if (candidate->name == name) return candidate;
        if (found) place.fail("{} could be {} or {}", name, found->name, candidate->name);
        found = candidate;
    }
    return found;
}

std::string suggestion(std::string_view name, const std::vector<std::string_view>& known) {
    const auto distanceTo = [&](std::string_view candidate) { return editDistance(name, candidate); };
    const auto rank = [&](std::string_view candidate) {
        // False sorts before true, so at equal distance a candidate with the same first letter
        // wins.
        return std::pair(distanceTo(candidate), !candidate.starts_with(name.substr(0, 1)));
    };
    const auto nearest = std::ranges::min_element(known, {}, rank);
    // Longer names may differ more: 3 letters allow 1 edit, 8 letters allow 3.
    if (nearest == known.end() || distanceTo(*nearest) > 1 + name.size() / 4) return {};
    return fmt::format(" (did you mean `{}`?)", *nearest);
}

}  // namespace engine
