/*
 * Builds trees of objects from YAML in two phases. The walk through a description creates objects
 * and components at once, but only queues the fields of components and the removals; finish() then
 * works through both queues. Each object first takes what its `from` gives, then its own
 * description, then its place, and the later step wins. Files are entered depth first, with
 * `openFiles` as the stack that catches a file leading back to itself. Every use of a template
 * gets its own NameScope.
 */
#include "engine/Content/Private/TreeBuilder.h"

#include "engine/Content/Private/Library.h"
#include "engine/Content/Private/ShortForms.h"
#include "engine/Content/References.h"
#include "engine/Content/ValueReader.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace reflection;

namespace {

// The limit holds for one `repeat`; `places` multiply the number of objects beyond it.
constexpr std::int64_t maxCopies = 100'000;

/// Every key of an object that is not the class of a component.
constexpr std::string_view objectKeys[] = {"name",   "id",     "from",      "with",     "params", "parent",
                                           "places", "repeat", "position",  "rotation", "scale",  "active",
                                           "tag",    "layer",  "treeLayer", "edit",     "remove", "children"};

// Makes a key that would have no meaning here an error at its value, instead of letting it pass
// unnoticed.
void refuseKeys(const Authored& description, std::initializer_list<std::string_view> keys, std::string_view where) {
    for (const std::string_view key : keys)
        if (const YamlNode* value = description.node().find(key))
            value->fail(fmt::format("`{}` cannot be used {}", key, where));
}

/// The copies that `repeat` asks for.
struct Grid {
    // readGrid() keeps the product within `maxCopies`, so size() cannot overflow. Any count may be
    // 0, which makes the grid empty.
    std::array<int, 3> counts = {1, 1, 1};
    Vec3 step;
    bool isRow = true;  ///< A row goes along `step`; a grid takes each of its parts for one axis.

    int size() const { return counts[0] * counts[1] * counts[2]; }
    // Counts along x first, then z, then y. With counts of 2, 3 and 4, index 9 gives x = 9 % 2 =
    // 1, y = 9 / 8 = 1 and z = 9 / 2 % 4 = 0. It divides by the counts, so it must not be called
    // on an empty grid.
    std::array<int, 3> cell(int index) const {
        return {index % counts[0], index / (counts[0] * counts[2]), index / counts[0] % counts[2]};
    }
    Vec3 offset(int index) const {
        // A step of (1, 2, 0) puts copy 3 of a row at (3, 6, 0).
        if (isRow) return step * static_cast<float>(index);
        const auto [x, y, z] = cell(index);
        return {step.x * static_cast<float>(x), step.y * static_cast<float>(y), step.z * static_cast<float>(z)};
    }
};

Grid readGrid(const Authored& repeat) {
    Grid grid;
    if (repeat.isMap()) repeat.allowOnly({"count", "step"});
    if (const auto step = repeat.find("step")) grid.step = step->vec3();

    const Authored count = repeat.isMap() ? repeat.require("count") : repeat;
    const std::vector<Authored> counts = count.items();
    if (counts.size() != 1 && counts.size() != 3) count.failExpecting("a count, or one for each of x, y and z");
    // The number of counts decides, not their values: 4 is a row, while [4, 1, 1] is a grid and so
    // also provides `x`, `y` and `z`.
    grid.isRow = counts.size() == 1;
    std::int64_t total = 1;
    for (std::size_t axis = 0; axis < counts.size(); ++axis) {
        const std::int64_t along = counts[axis].integer();
        // `along` is checked before it is multiplied, so `total` stays at or below 100,000 times
        // 100,000, which fits 64 bits.
        if (along < 0 || along > maxCopies || (total *= along) > maxCopies)
            count.fail("there can be from 0 to {} copies", maxCopies);
        grid.counts[axis] = static_cast<int>(along);
    }
    return grid;
}

/// Takes the parameters that `file` declares out of `arguments`; what is left is for the template that it extends.
Authored withDeclaredParameters(Authored file, std::vector<AuthoredEntry>& arguments) {
    const std::optional<Authored> declared = file.find("params");
    if (!declared) return file;
    if (!declared->isMap()) declared->failExpecting("a map of parameters and their defaults");

    for (const YamlEntry& parameter : declared->node().entries) {
        const auto isThisOne = [&](const AuthoredEntry& argument) { return argument.name() == parameter.key.text; };
        const auto given = std::ranges::find_if(arguments, isThisOne);
        // The first argument of a name wins, which is why callers put the stronger ones in front.
        // A default is read through `file` as it stands by now, with the parameters declared above
        // it already set.
        file = file.withParameter(parameter.key.text,
                                  given != arguments.end() ? given->value : file.inner(parameter.value));
        // Erasing comes after the use of `given`, which it invalidates, and takes weaker arguments
        // of the same name along.
        std::erase_if(arguments, isThisOne);
    }
    return file;
}

std::vector<AuthoredEntry> argumentsIn(const Authored& description) {
    const std::optional<Authored> with = description.find("with");
    return with ? with->entries() : std::vector<AuthoredEntry>();
}

Vec3 readFinite(const Authored& value) {
    const Vec3 vector = value.vec3();
    // One infinite or NaN part makes the sum infinite or NaN, so a single test covers all three.
    if (!std::isfinite(vector.x + vector.y + vector.z)) value.fail("a pose has to be finite");
    return vector;
}

// Reaches just the children that exist at this moment. Those added later get the layer through
// addChildren().
void setTreeLayer(SceneObject& object, int layer) {
    object.setLayer(layer);
    for (const Transform* child : object.transform().childrenView()) setTreeLayer(child->object(), layer);
}

// A key that is absent leaves the object's value alone, so a template's settings survive until an
// instance, place or edit names the same key.
void applySettings(SceneObject& object, const Authored& description) {
    Transform& transform = object.transform();
    if (const auto id = description.find("id")) description.scope()->addId(*id, object);
    if (const auto name = description.find("name")) object.setName(name->text());
    if (const auto position = description.find("position")) transform.setLocalPosition(readFinite(*position));
    if (const auto rotation = description.find("rotation")) transform.setLocalRotation(rotation->rotation());
    if (const auto scale = description.find("scale")) transform.setLocalScale(readFinite(*scale));
    if (const auto active = description.find("active")) object.setActive(active->boolean());
    if (const auto tag = description.find("tag")) object.setTag(tag->text());
    if (const auto layer = description.find("layer")) object.setLayer(readLayer(*layer));
}

/// Resolves a reference to something that is to be changed, which a template of another file must never be.
SceneNode& resolveHere(const Authored& reference) {
    const std::string text = reference.text();
    // Tests the part before the first `#` or `:`, or the whole text if it has neither.
    if (Library::isTemplateFile(text.substr(0, text.find_first_of("#:")))) reference.fail("that lies in another file");
    return resolveReference(reference);
}

const Type& componentClass(std::string_view name, const Authored& place) {
    if (const Type* type = findClass(name, typeOf<Component>(), place)) return *type;

    // The suggestion draws on settings as well as components, since a misspelt setting such as
    // `positon` also ends up here.
    std::vector<std::string_view> known(std::begin(objectKeys), std::end(objectKeys));
    for (const Type* type : Type::all())
        if (type->isA(typeOf<Component>())) known.push_back(type->shortName());
    place.fail("`{}` is neither a component nor a setting of an object{}", name, suggestion(name, known));
}

// An abstract class finds every component derived from it, a concrete one just those of exactly
// that class. The order is the one that ordinals count in.
std::vector<Component*> componentsOfClass(const SceneObject& object, const Type& type) {
    std::vector<Component*> found;
    for (const auto& component : object.componentsView())
        if (type.isAbstract() ? isInstance(*component, type) : &View::of(*component).type() == &type)
            found.push_back(component.get());
    return found;
}

}  // namespace

void TreeBuilder::buildObject(SceneObject& root, const Authored& description) {
    TreeBuilder builder;
    // The starting description counts as open too, so a template that leads back to it is refused.
    builder.openFiles.push_back(&description.node());
    builder.applyTemplate(root, description, {}, true);
    builder.finish();
}

List<Ref<SceneObject>> TreeBuilder::buildScene(const YamlNode& document) {
    TreeBuilder builder;
    try {
        builder.openFiles.push_back(&document);
        // `scopes` is a deque because growing at the end leaves references to its elements valid,
        // and descriptions keep pointing to their scope while more are added.
        builder.addSceneFile(document, builder.scopes.emplace_back());
        builder.finish();
    } catch (...) {
        // The caller never receives the roots when building fails, so those made so far are
        // destroyed here.
        for (const Ref<SceneObject> root : builder.sceneRoots) destroyNow(root);
        throw;
    }
    // A root that finish() removed leaves an empty reference behind.
    builder.sceneRoots.removeWhere([](Ref<SceneObject> root) { return !root; });
    return builder.sceneRoots;
}

void TreeBuilder::addSceneFile(const YamlNode& document, NameScope& scope) {
    // Nobody passes arguments to a scene, so its parameters take their defaults.
    Arguments none;
    const Authored file = withDeclaredParameters(Authored(document, &scope), none);
    file.allowOnly({"params", "include", "objects", "edit", "remove"});

    if (const auto includes = file.find("include")) {
        for (const Authored& path : includes->items()) {
            // Included files share this scope and are built first, so the edits and removals below
            // can name their objects.
            addSceneFile(enterFile(path), scope);
            // Only open files are refused, so the same file can be entered again once it is
            // closed.
            openFiles.pop_back();
        }
    }
    addChildren(file.require("objects"), nullptr, {});
    if (const auto edits = file.find("edit")) applyEdits(*edits, nullptr);
    if (const auto removed = file.find("remove")) removals.push_back(*removed);
}

void TreeBuilder::addChildren(const Authored& children, SceneObject* parent, TreeLayer layer) {
    // A list of maps allows the same name twice.
    if (children.isList()) {
        for (const Authored& group : children.items()) addChildren(group, parent, layer);
        return;
    }
    for (const AuthoredEntry& child : children.entries()) {
        if (!child.value.isScalar()) {
            addCopies(child.key, child.value.on(parent), parent, layer);
            continue;
        }
        // "Name: file" is short for "Name: {from: file}".
        const YamlNode& path = child.value.node();
        // This node lives until addCopies() returns. It holds nothing but `from`, which is used up
        // by then, so no queued assignment refers to it.
        YamlNode instance{.kind = YamlNode::Kind::Map, .line = path.line, .file = path.file};
        instance.entries.push_back({{.kind = YamlNode::Kind::Scalar, .text = "from"}, path});
        addCopies(child.key, child.value.inner(instance), parent, layer);
    }
}

void TreeBuilder::addCopies(const Authored& name, const Authored& description, SceneObject* parent, TreeLayer layer) {
    refuseKeys(description, {"params"}, "below the top of a file");
    const std::optional<Authored> places = description.find("places");
    const std::optional<Authored> repeat = description.find("repeat");
    const Grid grid = repeat ? readGrid(*repeat) : Grid();
    const int placeCount = places ? static_cast<int>(places->items().size()) : 1;

    // Runs through all cells of the first place, then those of the next. With 2 places and a row
    // of 3, index 4 is cell 1 of place 1. An empty grid skips the loop, and with it the divisions
    // by its size.
    for (int index = 0; index < placeCount * grid.size(); ++index) {
        const int cell = index % grid.size();
        // `index` goes on counting across places, while `x`, `y` and `z` start again at each one.
        Authored copy = places || repeat ? description.withParameter("index", index) : description;
        if (!grid.isRow) {
            const auto [x, y, z] = grid.cell(cell);
            copy = copy.withParameter("x", x).withParameter("y", y).withParameter("z", z);
        }
        // The name is read with the parameters of the copy, so it can differ from one copy to the
        // next.
        SceneObject& object = addObject(places || repeat ? copy.inner(name.node()) : name, copy, parent);
        copy = copy.on(&object);

        // Looked up again through `copy`, so that a place can use the parameters and the object of
        // its own copy.
        std::optional<Authored> place = copy.find("places");
        if (place && place->isList()) place = place->inner(place->node().items[index / grid.size()]);
        // The place's arguments go in first and so beat those in the description's `with`.
        applyBase(object, copy, place ? argumentsIn(*place) : Arguments());
        applyOwn(object, copy, layer);
        if (place) applyPlace(object, *place);
        // The offset is added last, to whatever position the steps above left: a place at x = 10
        // and a step of 2 put cell 1 at x = 12.
        if (repeat) object.transform().setLocalPosition(object.transform().localPosition() + grid.offset(cell));
    }
}

SceneObject& TreeBuilder::addObject(const Authored& name, const Authored& description, SceneObject* parent) {
    // Resolved while the tree is still being built, so the parent has to have been made by now.
    if (const auto path = description.find("parent")) parent = &resolveHere(*path).object();
    if (parent) return SceneObject::create(name.text(), parent->transform());

    SceneObject& root = SceneObject::createDormant(name.text());
    // Kept in two places: `sceneRoots` for the result and for cleaning up, the scope for finding
    // the root by name.
    sceneRoots.add(root);
    description.scope()->addRoot(root);
    return root;
}

void TreeBuilder::applyTemplate(SceneObject& object, const Authored& file, Arguments arguments, bool takesName) {
    if (const YamlNode* objects = file.node().find("objects")) objects->fail("this is a scene, not a template");
    refuseKeys(file, {"places", "repeat", "parent"}, "on the root of a template");
    // The fresh scope keeps the ids of one instance apart from those of another. Declared
    // parameters leave `arguments` here, and the rest travels on to the template's own base.
    const Authored description =
        withDeclaredParameters(file.within(&scopes.emplace_back(object)).on(&object), arguments);

    // An instance is named by whoever places it, so a `name` in the template is undone afterwards
    // unless `takesName` is set.
    const std::string name = object.name();
    applyBase(object, description, std::move(arguments));
    applyOwn(object, description, {});
    if (!takesName) object.setName(name);
}

void TreeBuilder::applyBase(SceneObject& object, const Authored& description, Arguments arguments) {
    // Appended behind the arguments from outside, so those win. If an instance passes `color:
    // blue` to a template that itself has `with: {color: red}`, the base gets blue.
    std::ranges::move(argumentsIn(description), std::back_inserter(arguments));
    const std::optional<Authored> base = description.find("from");
    const std::string path = base ? base->text() : "";
    const ObjectImporter* importer = base ? Library::findImporter(path) : nullptr;
    // Each template on the way has taken out the parameters it declares. What is left where the
    // chain ends, or at an imported file, was declared by none of them.
    if ((!base || importer) && !arguments.empty())
        arguments[0].key.fail("the template has no parameter `{}`", arguments[0].name());

    if (importer) {
        // The import may rename the object, so its name is kept and put back.
        const std::string name = object.name();
        base->blame([&] { importer->import(AssetRequest::of(path), object); });
        object.setName(name);
    } else if (base) {
        applyTemplate(object, Authored(enterFile(*base)), std::move(arguments), false);
        openFiles.pop_back();
    }
}

void TreeBuilder::applyOwn(SceneObject& object, const Authored& description, TreeLayer layer) {
    if (const auto treeLayer = description.find("treeLayer")) layer = readLayer(*treeLayer);
    // Runs after the base has made its children, so it overrides their layers, and before the
    // settings, so a `layer` of the object itself still wins.
    if (layer) setTreeLayer(object, *layer);
    applySettings(object, description);

    for (const AuthoredEntry& entry : description.entries())
        if (std::ranges::find(objectKeys, entry.name()) == std::end(objectKeys)) addComponent(object, entry);
    if (const auto children = description.find("children")) addChildren(*children, &object, layer);
    // Edits follow the children, so they can reach those from the base as well as those just
    // added.
    if (const auto edits = description.find("edit")) applyEdits(*edits, &object);
    if (const auto removed = description.find("remove")) removals.push_back(*removed);
}

void TreeBuilder::applyPlace(SceneObject& object, const Authored& place) {
    if (place.isMap()) {
        // `with` is missing from this list because addCopies() has already passed it to the
        // template.
        refuseKeys(place, {"from", "params", "places", "repeat", "parent"}, "in a place");
        return applyOwn(object, place.on(&object), {});
    }
    const std::size_t count = place.node().items.size();
    if (count < 3 || count > 5) place.failExpecting("a place: [x, y, z], with a turn and a scale if need be");

    const std::vector<float> numbers = place.numbers(count);
    // [1, 0, 2, 90, 0.5] is a position, a turn about y and one scale for all axes. A turn or scale
    // that is left out keeps the value from before.
    object.transform().setLocalPosition({numbers[0], numbers[1], numbers[2]});
    if (count > 3) object.transform().setLocalRotation(Quat::euler(0, numbers[3], 0));
    if (count > 4) object.transform().setLocalScale(Vec3::one * numbers[4]);
}

void TreeBuilder::applyEdits(const Authored& edits, SceneObject* object) {
    for (const AuthoredEntry& edit : edits.entries()) {
        refuseKeys(edit.value, {"from", "with", "params", "places", "repeat", "parent"}, "in an edit");
        // An edit within an object searches below that object; one at the top of a scene has no
        // object and searches the scope.
        SceneObject& edited = edit.key.blame([&]() -> SceneObject& {
            return object ? NameScope::findBelow(*object, edit.key.text())
                          : edits.scope()->find(edit.key.text(), nullptr);
        });
        // An edit can do what an object's own description can, such as adding components or
        // children. Its fields are queued after those of the template and so override them.
        applyOwn(edited, edit.value.on(&edited), {});
    }
}

void TreeBuilder::addComponent(SceneObject& object, const AuthoredEntry& entry) {
    std::string_view name = entry.name();
    // Takes the ordinal off `name`, so that the class can be looked up by what remains. Without
    // one, the first component of the class is meant.
    const std::size_t ordinal = takeOrdinal(name).value_or(1);
    const Type& type = componentClass(name, entry.key);

    const std::vector<Component*> present = componentsOfClass(object, type);
    // With two present, ordinal 2 changes the second, 3 makes a third and 4 fails. Naming a class
    // that the object already has therefore changes that component instead of adding another.
    if (ordinal <= present.size()) return assignments.push_back({present[ordinal - 1], entry.value});
    if (ordinal > present.size() + 1) entry.key.fail("{} has only {} of {}", object.path(), present.size(), name);
    // An abstract class can pick out a component that is present, but cannot make one.
    if (!type.isConstructible()) entry.key.fail("{} has no {}, and one cannot be made", object.path(), name);

    std::unique_ptr<Object> made = entry.key.blame([&] { return createObject(type); });
    // A unique_ptr does not convert to one of a derived class by itself, so ownership is released
    // and taken up again at once. The cast holds because componentClass() looks for components.
    Component& component = object.attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    assignments.push_back({&component, entry.value});
}

const YamlNode& TreeBuilder::enterFile(const Authored& path) {
    const std::string file = path.text();
    if (!file.ends_with(".yaml")) path.failExpecting("the path of a YAML file or a model");
    const YamlNode* document = path.blame([&] { return &Library::document(file); });
    // Comparing addresses is enough, because the library reads each document once and keeps it.
    if (std::ranges::find(openFiles, document) != openFiles.end()) path.fail("{} extends or contains itself", file);
    // The caller has to pop this entry when it is done with the file.
    openFiles.push_back(document);
    return *document;
}

// Must run once, after the whole walk, when every object a field may refer to exists.
void TreeBuilder::finish() {
    for (NameScope& scope : scopes) scope.freeze();
    // The order of the queue is what makes overriding work: if a template sets a field to 1 and
    // its instance sets it to 2, both are read and 2 stays.
    for (const Assignment& assignment : assignments) {
        try {
            readValue(View::of(*assignment.component), assignment.fields);
        } catch (const ContentError& failure) {
            throw ContentError(fmt::format("{}\n    in {}", failure.what(), assignment.component->describe()));
        }
    }

    // Removing comes last, so that a template's own references to what is removed just read as unset.
    List<Ref<SceneNode>> removed;
    // Every reference is resolved before anything is destroyed, since destroying one node could
    // take away what a later reference needs.
    for (const Authored& list : removals)
        for (const Authored& item : list.items()) removed.add(resolveHere(item));
    for (const Ref<SceneNode> node : removed) destroyNow(node);
}

}  // namespace engine
