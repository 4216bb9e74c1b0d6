/*
 * Loads documents, assets and templates and keeps each on a shelf, so that later requests get the
 * same one. A request for an asset goes either to an enrolled loader chosen by file extension, or
 * to a YAML description whose chain of `from` bases is applied to a new object. Described assets
 * and templates are shelved before they are filled, so that references back to them find them.
 * allOrNothing therefore tracks what nested loads have entered and takes it out again when one
 * fails. Everything lasts until the engine is reset, apart from unused assets, which can be
 * dropped earlier.
 */
#include "engine/Content/Private/Library.h"

#include "engine/Content/ContentFiles.h"
#include "engine/Content/Private/TreeBuilder.h"
#include "engine/Content/ValueReader.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace reflection;

namespace {

constexpr std::string_view yamlExtension = ".yaml";
constexpr int maxNestedLoads = 200;

/// A path or a place in a file, and what it was read with or as.
using Key = std::pair<std::string, const void*>;

struct Shelves {
    std::map<std::string, YamlNode, std::less<>> documents;
    std::map<Key, Shared<Asset>> assets;
    std::map<Key, Ref<SceneObject>> templates;
    std::vector<std::function<void()>> undoSteps;  ///< For what the loads under way have entered.
    int nestedLoads = 0;
    std::optional<Connection> unloading;
};

Shelves shelves;

const StateReset reset([] { shelves = {}; });

// A static within a function exists as soon as the first loader enrols, even if that happens while
// other globals are still being set up.
std::vector<const AssetLoader*>& loaders() {
    static std::vector<const AssetLoader*> all;
    return all;
}

std::vector<const ObjectImporter*>& importers() {
    static std::vector<const ObjectImporter*> all;
    return all;
}

/// Runs `load`. If that fails, all that it entered is taken out again, since it may point at what is now half made.
template <class Load>
void allOrNothing(Load load) {
    if (shelves.nestedLoads >= maxNestedLoads) throw Error("too many loads wait for each other");
    // Marks where the steps of this load begin, so that a failure undoes this load and those
    // inside it, but not what an enclosing load entered before.
    const std::size_t earlierSteps = shelves.undoSteps.size();
    ++shelves.nestedLoads;
    try {
        load();
    } catch (...) {
        --shelves.nestedLoads;
        // The newest entries go first. Each step runs before it is popped.
        for (; shelves.undoSteps.size() > earlierSteps; shelves.undoSteps.pop_back()) shelves.undoSteps.back()();
        throw;
    }
    // Steps are kept until the outermost load succeeds. If A loads B and then fails, B is removed
    // as well, though its own load had finished.
    if (--shelves.nestedLoads == 0) shelves.undoSteps.clear();
}

void dropUnusedAssets() {
    // Dropping one can leave unused those that it held.
    while (std::erase_if(shelves.assets, [](const auto& entry) { return entry.second.owner().use_count() == 1; })) {
    }
}

void shelve(const Key& key, Shared<Asset> asset) {
    // Connects when the first asset is shelved. A reset empties `unloading` along with the
    // shelves, so the next asset connects again.
    if (!shelves.unloading) shelves.unloading = Application::unloadUnusedAssets.connect(dropUnusedAssets);
    shelves.assets[key] = std::move(asset);
}

bool hasExtension(std::string_view file, const std::vector<std::string>& extensions) {
    return std::ranges::any_of(extensions, [&](std::string_view extension) {
        // An entry without a leading dot stands for a complete file name and must match exactly;
        // extensions match in any case, and only after at least one other character.
        if (!extension.starts_with('.')) return file == extension;
        return file.size() > extension.size() &&
               equalIgnoringCase(file.substr(file.size() - extension.size()), extension);
    });
}

template <class Test>
const AssetLoader* findLoader(std::string_view path, Test makesWanted) {
    const std::string_view file = path.substr(0, path.find('#'));
    // Loaders are tried in the order in which they enrolled, so the first that fits the file and
    // the wanted type is taken.
    for (const AssetLoader* loader : loaders())
        if (hasExtension(file, loader->extensions) && makesWanted(loader->type)) return loader;
    return nullptr;
}

Shared<Asset> runLoader(const AssetLoader& loader, std::string_view path) {
    try {
        const Shared<Asset> asset = loader.load(AssetRequest::of(path));
        if (!asset) throw Error("there is no such part");
        // A path that the loader has already set is kept.
        if (asset->assetPath.empty()) asset->assetPath = path;
        return asset;
    } catch (const std::exception& failure) {
        const std::string reason = fmt::format("{} cannot be loaded: {}", path, failure.what());
        if (!loader.placeholder) throw Error(reason);
        Log::error("{}", reason);
        // The caller shelves the placeholder like a real asset, so the failure is logged once and
        // later requests do not try the file again.
        return loader.placeholder();
    }
}

Shared<Asset> loadWith(const AssetLoader& loader, std::string_view path) {
    const Key key(path, &loader);
    // The asset is shelved only when it is complete, so unlike a described one it needs no undo
    // step. With the loader in the key, one file can be held as several kinds of asset.
    if (!shelves.assets.contains(key)) shelve(key, runLoader(loader, path));
    return shelves.assets.at(key);
}

/// The `from` of a data asset, unless its class has a field of that name.
std::optional<Authored> baseOf(const Type& type, const Authored& value) {
    return hasMember(type, "from") ? std::nullopt : value.find("from");
}

/// The description, those that it extends, and so on. The last may be the path of a file in another format.
std::vector<Authored> lineageOf(const Type& type, const Authored& value) {
    // Runs from the description to its furthest base. If a.yaml extends b.yaml and that extends
    // c.png, the result is a, b and then the path "c.png", where the chain ends.
    std::vector<Authored> lineage = {value};
    while (const std::optional<Authored> base = baseOf(type, lineage.back())) {
        const std::string path = base->text();
        if (!path.ends_with(yamlExtension)) {
            lineage.push_back(*base);
            break;
        }
        const YamlNode* document = base->blame([&] { return &Library::document(path); });
        // Library keeps one node for each path, so comparing addresses is enough to notice a file
        // that comes up again, which would otherwise loop forever.
        if (std::ranges::any_of(lineage, [&](const Authored& earlier) { return &earlier.node() == document; }))
            base->fail("{} extends itself", path);
        lineage.emplace_back(*document);
    }
    return lineage;
}

// The nearest description that names a class decides, so a file may leave out its class and take
// that of its base.
const Type& classOfAsset(const Type& wanted, const Authored& value) {
    for (const Authored& description : lineageOf(wanted, value))
        if (const auto [type, key] = chosenClass(wanted, description); !key.empty()) return *type;
    return wanted;
}

void fillAsset(View asset, const Type& wanted, const Authored& value) {
    if (!value.isMap()) return readValue(asset, value);

    const std::vector<Authored> lineage = lineageOf(asset.type(), value);
    // Starts at the furthest base, so that nearer descriptions overwrite what they repeat. If the
    // base sets speed 2 and the file speed 5, the asset ends with 5.
    for (auto description = lineage.rbegin(); description != lineage.rend(); ++description) {
        if (description->isScalar()) {
            // A base in another format is loaded as a finished asset and assigned as a whole,
            // before the entries of nearer descriptions change single fields.
            description->blame([&] { asset.assign(View::of(*Library::asset(asset.type(), description->text()))); });
            continue;
        }
        const std::string_view classKey = chosenClass(wanted, *description).second;
        const bool extends = baseOf(asset.type(), *description).has_value();
        // The class key and a `from` that names a base are directions for loading, not fields.
        // When the class has a field called `from`, it is read like any other.
        for (const AuthoredEntry& entry : description->entries())
            if (entry.name() != classKey && !(extends && entry.name() == "from"))
                readMember(asset, entry.name(), entry.value);
    }
}

Shared<Asset> describedAsset(const Key& key, const Type& wanted, const Authored& value, const std::string& path) {
    if (const auto known = shelves.assets.find(key); known != shelves.assets.end()) return known->second;

    const Type& type = classOfAsset(wanted, value);
    if (&type == &typeOf<Asset>()) value.fail("`type` is missing");
    const Shared<Asset> asset = value.blame([&] { return createShared<Asset>(type); });
    allOrNothing([&] {
        // Shelved while still empty: if its fields lead back to this asset, they find it here
        // instead of loading it again without end.
        shelve(key, asset);
        shelves.undoSteps.push_back([key] { shelves.assets.erase(key); });
        fillAsset(View::of(*asset), wanted, value);
        asset->assetPath = path;
        // Runs last, with all fields and the path in place. If it throws, the asset is taken off
        // the shelf too.
        value.blame([&] { asset->onLoaded(); });
    });
    return asset;
}

SceneObject& buildTemplate(const Key& key, std::string name, const std::function<void(SceneObject&)>& build) {
    // The lookup leaves a null entry for a new key, which counts as unknown and is filled below.
    if (const Ref<SceneObject> known = shelves.templates[key]) return *known;

    Ref<SceneObject> root;
    allOrNothing([&] {
        // The root is entered before it is built, so a request for the same key during the build
        // finds it and starts no second one.
        shelves.templates[key] = root = SceneObject::createTemplate(std::move(name));
        shelves.undoSteps.push_back([root] { destroyNow(root); });
        build(*root);
    });
    return *root;
}

/// Holds the line as well as the node's address, which a caller's own document may give up and another take over.
std::string identityOf(const Authored& value) {
    return fmt::format("{} {} {}", value.node().where(), fmt::ptr(&value.node()), value.fingerprint());
}

}  // namespace

AssetRequest AssetRequest::of(std::string_view path) {
    const std::size_t mark = std::min(path.find('#'), path.size());
    // "atlas.png#3" splits into "atlas.png" and "3". Without a mark both positions are held at the
    // end of the path, which gives an empty part instead of a position that `substr` would reject.
    return {std::string(path.substr(0, mark)), std::string(path.substr(std::min(mark + 1, path.size())))};
}

std::string AssetRequest::read() const {
    return ContentFiles::read(file);
}

void AssetLoader::enrol() const {
    // Only the address is kept, so the loader has to stay in place for as long as anything may be
    // loaded.
    loaders().push_back(this);
}

ObjectImporter::ObjectImporter(std::vector<std::string> extensions, Import import)
    : extensions(std::move(extensions)), import(import) {
    importers().push_back(this);
}

const YamlNode& Library::document(std::string_view path) {
    if (const auto known = shelves.documents.find(path); known != shelves.documents.end()) return known->second;
    // A document is entered only once it has parsed, so a faulty file leaves nothing behind.
    // Entries of a std::map do not move, so the reference stays good until the reset.
    return shelves.documents.emplace(path, YamlNode::parse(ContentFiles::read(path), std::string(path))).first->second;
}

Shared<Asset> Library::asset(const std::type_info& type, std::string_view path) {
    // A loader for exactly this type is asked first, and it needs no reflection. Only the other
    // cases depend on the type being reflected.
    if (const AssetLoader* loader = findLoader(path, [&](const std::type_info& made) { return made == type; }))
        return loadWith(*loader, path);
    const Type* reflected = Type::find(type);
    if (!reflected) throw Error(fmt::format("a {} cannot be loaded from \"{}\"", readableName(type), path));
    return asset(*reflected, path);
}

Shared<Asset> Library::asset(const Type& type, std::string_view path) {
    if (path.ends_with(yamlExtension)) {
        const Authored description(document(path));
        const Shared<Asset> asset = describedAsset({std::string(path), nullptr}, type, description, std::string(path));
        const Type& found = View::of(*asset).type();
        // The key of a YAML file does not include the wanted type, so the asset may have been made
        // for an earlier request of another class. The check keeps callers from getting one that
        // they cannot use.
        if (!found.isA(type)) throw Error(fmt::format("{} holds a {}, not a {}", path, found.name, type.name));
        return asset;
    }

    // A loader for the type itself is preferred; only when there is none may one for a derived
    // class answer.
    const AssetLoader* loader = findLoader(path, [&](const std::type_info& made) { return Type::find(made) == &type; });
    if (!loader)
        loader = findLoader(
            path, [&](const std::type_info& made) { return Type::find(made) && Type::find(made)->isA(type); });
    if (!loader) throw Error(fmt::format("a {} cannot be loaded from \"{}\"", type.shortName(), path));
    return loadWith(*loader, path);
}

Shared<Asset> Library::inlineAsset(const Type& type, const Authored& value) {
    return describedAsset({identityOf(value), &type}, type, value.within(nullptr), value.node().where());
}

SceneObject& Library::inlineTemplate(const Authored& value) {
    const std::optional<Authored> base = value.find("from");
    // The object is named after the file that it extends: "props/crate.yaml" gives "crate".
    const std::string name = base ? std::filesystem::path(base->text()).stem().string() : "Object";
    return value.blame([&]() -> SceneObject& {
        return buildTemplate({identityOf(value), nullptr}, name,
                             [&](SceneObject& root) { TreeBuilder::buildObject(root, value); });
    });
}

SceneObject& Library::templateIn(std::string_view path) {
    if (!isTemplateFile(path)) throw Error(fmt::format("\"{}\" is neither a YAML file nor a model", path));
    return buildTemplate({std::string(path), nullptr}, std::filesystem::path(path).stem(), [&](SceneObject& root) {
        // An importer takes precedence. Without one, the check above leaves only YAML files for
        // the other branch.
        if (const ObjectImporter* importer = findImporter(path))
            importer->import(AssetRequest::of(path), root);
        else
            TreeBuilder::buildObject(root, Authored(document(path)));
    });
}

bool Library::isAssetFile(std::string_view path) {
    return path.ends_with(yamlExtension) || findLoader(path, [](const std::type_info&) { return true; });
}

bool Library::isTemplateFile(std::string_view path) {
    return path.ends_with(yamlExtension) || findImporter(path);
}

const ObjectImporter* Library::findImporter(std::string_view path) {
    for (const ObjectImporter* importer : importers())
        if (hasExtension(path.substr(0, path.find('#')), importer->extensions)) return importer;
    return nullptr;
}

}  // namespace engine
