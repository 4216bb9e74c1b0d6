/*
 * Turns a model's definition, a tree of nested items, into the flat node list, skin flag and clips
 * of a Model. Assembler walks the tree by recursion: build makes the copies of an item, buildOne
 * scales and places one, and buildContents gathers its shape, used part and inner shapes, calling
 * build for the last two. The resulting Assembly is flattened by addNode. The nodes must be
 * complete before the skin check and the clips, which both work on the finished tree.
 */
#include "tools/Art/Model/ModelBuilder.h"

#include "tools/Art/Animation/ClipBuilder.h"
#include "tools/Art/Model/Assembly.h"
#include "tools/Art/Model/Finishing.h"
#include "tools/Art/Model/Shapes.h"

namespace art {
namespace {

// Limits nested calls of build, whether they come from `use` or `shapes`, so groups within groups
// count too.
constexpr int deepestNesting = 64;
constexpr int mostCopies = 1000;

using Keys = std::vector<std::string_view>;
const Keys itemKeys = {"shapes", "use",  "with",   "node", "at", "rotate", "scale",
                       "mirror", "flip", "repeat", "each", "if", "seed"};
const Keys definitionKeys = {"params", "icon", "skin", "limbs", "clips"};

void checkKeys(const Value& item, bool isDefinition) {
    Keys keys = itemKeys;
    const auto allow = [&](const Keys& more) { keys.insert(keys.end(), more.begin(), more.end()); };
    allow(Style::keys);
    if (isDefinition) allow(definitionKeys);
    if (const ShapeKind* kind = findShapeKind(item)) {
        allow({kind->key});
        allow(kind->options);
        allow(finishKeys);
    }
    item.allowKeys(keys);
}

/// One of the copies that `repeat` and `each` ask for.
struct Copy {
    Value item;  ///< Sees the copy's variables.
    Frame frame;
};

std::vector<Copy> repeated(const Value& item, const Value& repeat) {
    repeat.allowKeys({"count", "step", "turn", "centered"});
    const Value count = repeat["count"];
    const vec3 step = repeat.triple("step", vec3(0));
    const vec3 turn = repeat.triple("turn", vec3(0));
    const bool centered = repeat.flag("centered", false);

    // For each copy, how many steps it takes along each axis.
    std::vector<vec3> places;
    if (count.isList()) {
        const std::vector<Value> counts = count.items(3);
        const int nx = counts[0].integer(0, mostCopies), ny = counts[1].integer(0, mostCopies),
                  nz = counts[2].integer(0, mostCopies);
        // x runs fastest: with a count of [2, 3, 1], i = 3 gives (1, 1, 0). A 0 in the count makes
        // the product 0, so the loop is skipped and nothing is divided by 0.
        for (int i = 0; i < nx * ny * nz; ++i) places.emplace_back(i % nx, i / nx % ny, i / (nx * ny));
    } else {
        // One number fills all three axes, so `step` alone decides the direction.
        for (int i = 0; i < count.integer(0, mostCopies); ++i) places.emplace_back(i);
    }

    std::vector<Copy> copies;
    for (const vec3 place : places) {
        // Three centred copies stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
        const vec3 steps = centered ? place - places.back() / 2.0f : place;
        const Value index(static_cast<float>(copies.size()));
        copies.push_back({item.with({{"i", index}}), {steps * step, fromEuler(steps * turn)}});
    }
    return copies;
}

std::vector<Copy> forEach(const Value& item, const Value& rows) {
    std::vector<Copy> copies;
    for (const Value& row : rows.items()) {
        Value::Variables variables{{"i", Value(static_cast<float>(copies.size()))}};
        if (row.isMap()) {
            for (const auto& [name, value] : row.entries()) variables.emplace_back(name.text(), value);
        }
        // A map row gives variables and leaves the copy where it is; any other row is read as a
        // position.
        copies.push_back({item.with(variables), {row.isMap() ? vec3(0) : row.triple()}});
    }
    return copies;
}

std::vector<Copy> copiesOf(const Value& item) {
    const auto repeat = item.find("repeat"), rows = item.find("each");
    if (repeat && rows) item.fail("give 'repeat' or 'each', and put the other on a group around it");
    if (repeat) return repeated(item, *repeat);
    if (rows) return forEach(item, *rows);
    return {{item, {}}};
}

void addMirrorImages(Assembly& assembly, const Value& axes) {
    for (const char letter : axes.text()) {
        if (letter < 'x' || letter > 'z') axes.fail("expected x, y, z or several of them, such as xz");
        // Taken from all that is there so far, so letters multiply: xz gives the part, its x image
        // and the z images of both.
        Assembly image = assembly;
        image.mirror(letter - 'x');
        assembly.add(std::move(image));
    }
}

void applyScale(Assembly& assembly, const Value& value) {
    const vec3 scale = value.triple();
    if (scale.x * scale.y * scale.z == 0) value.fail("a scale cannot be 0");
    assembly.stretch(mat3(glm::scale(glm::mat4(1), scale)));
}

/// Works through the tree of items below a model.
class Assembler {
public:
    explicit Assembler(const ModelSource& source) : source(source) {}

    Assembly build(const Value& item, const Style& style, bool isDefinition) {
        checkKeys(item, isDefinition);
        if (++depth > deepestNesting) item.fail("a part uses itself");

        Assembly all;
        uint64_t index = 0;
        for (const auto& [copy, frame] : copiesOf(item)) {
            const auto ownSeed = copy.find("seed");
            const uint64_t seed = mixSeed(ownSeed ? ownSeed->integer(0, INT32_MAX) : item.seed(), index++);
            // The index has already gone up, so a copy dropped here does not change the seeds of
            // those after it. `if` is read with the seed that the copy is built with.
            if (!copy.seeded(seed).flag("if", true)) continue;
            Assembly one = buildOne(copy.seeded(seed), style);
            // Comes after the item's own `at` and `rotate`, so a repeated turn swings the item
            // around the origin of its group.
            one.place(frame);
            all.add(std::move(one));
        }
        // Read from the item, not from a copy: both act on all copies together, and the mirror
        // images show the part as already flipped.
        if (const auto axis = item.find("flip")) all.mirror(axis->oneOf({"x", "y", "z"}));
        if (const auto axes = item.find("mirror")) addMirrorImages(all, *axes);
        --depth;
        return all;
    }

private:
    Assembly buildOne(const Value& item, const Style& outerStyle) {
        Assembly contents = buildContents(item, outerStyle.changedBy(item));
        // Scale comes before the frame, so it follows the item's own axes and leaves `at`
        // unscaled.
        if (const auto scale = item.find("scale")) applyScale(contents, *scale);

        const Frame frame{item.triple("at", vec3(0)), fromEuler(item.triple("rotate", vec3(0)))};
        // A named node keeps its contents in its own space and carries the frame itself. Otherwise
        // the frame is worked into the contents, which merge with those of the item around.
        if (const auto name = item.find("node")) return {{}, {{name->text(), frame, std::move(contents)}}};
        contents.place(frame);
        return contents;
    }

    Assembly buildContents(const Value& item, const Style& style) {
        Assembly contents;
        if (const ShapeKind* kind = findShapeKind(item)) contents.mesh = finish(kind->make(item, style), item, style);
        if (item.find("use")) contents.add(build(source.usedPart(item), style, true));
        if (const auto shapes = item.find("shapes")) {
            uint64_t index = 0;
            for (const Value& shape : shapes->items()) {
                contents.add(build(shape.seeded(mixSeed(item.seed(), index++)), style, false));
            }
        }
        return contents;
    }

    const ModelSource& source;
    int depth = 0;
};

// Pushes a node before its children, so parents come first and the first call makes the root. The
// parent is an index because the vector can move its nodes as it grows.
void addNode(Model& model, Assembly::Child child, int parent) {
    const int index = static_cast<int>(model.nodes.size());
    model.nodes.push_back({child.name, parent, child.frame, std::move(child.contents.mesh)});
    for (Assembly::Child& inner : child.contents.children) addNode(model, std::move(inner), index);
}

void checkSkin(const Model& model, const Value& definition) {
    for (const Triangle& triangle : model.nodes.front().mesh) {
        for (const Vertex& vertex : triangle.corners) {
            if (vertex.influences.empty()) definition.fail("every shape of a skin needs a 'bone'");
            for (const auto& [bone, weight, origin] : vertex.influences) {
                if (!model.findNode(bone)) origin.fail(fmt::format("unknown bone '{}'", bone));
            }
        }
    }
}

}  // namespace

Model buildModel(const ModelSource& source, const Value::Entry& definition) {
    const Value item = ModelSource::withParameters(definition.value, std::nullopt);
    Model model;
    addNode(model, {definition.key.text(), {}, Assembler(source).build(item, {&source.palette()}, true)}, -1);

    const auto skin = findModelSetting(source, item, "skin");
    model.skinned = skin && skin->flag();
    if (model.skinned) checkSkin(model, item);

    if (const auto clips = findModelSetting(source, item, "clips")) {
        const ClipBuilder builder(source, model, findModelSetting(source, item, "limbs"));
        for (const auto& [name, clip] : clips->entries()) model.clips.push_back(builder.build(name.text(), clip));
    }
    return model;
}

std::optional<Value> findModelSetting(const ModelSource& source, const Value& model, std::string_view key) {
    if (auto setting = model.find(key)) return setting;
    // Follows the chain of `use` until a part has the key. usedPart binds `with`, so the value
    // found sees its user's arguments.
    return model.find("use") ? findModelSetting(source, source.usedPart(model), key) : std::nullopt;
}

}  // namespace art
