/*
 * Offers the loading functions of the engine and passes their work on to Library, which keeps what
 * was loaded, and TreeBuilder, which makes objects. Paths go straight through, while YAML given as
 * text is first provided as a file under a made-up path, so that it takes the same way. Reading
 * the project file only names layers and registers scenes; a scene is built when its `build`
 * function runs.
 */
#include "engine/Content/Content.h"

#include "engine/Content/ContentFiles.h"
#include "engine/Content/Private/Library.h"
#include "engine/Content/Private/TreeBuilder.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"

namespace engine {

namespace {

// Counts up so that every text gets a path of its own, "text1.yaml", then "text2.yaml". With a
// repeated path, Library would answer with the document it had kept for the earlier text.
int textCount = 0;

const StateReset reset([] { textCount = 0; });

/// Answers the path under which the text can be loaded.
std::string provideText(std::string yaml) {
    const std::string path = fmt::format("text{}.yaml", ++textCount);
    ContentFiles::provide(path, std::move(yaml));
    return path;
}

void nameLayers(const Authored& layers) {
    for (const AuthoredEntry& entry : layers.entries()) {
        const std::int64_t layer = entry.key.integer();
        if (layer < 0 || layer >= Layers::count) entry.key.fail("layers go from 0 to {}", Layers::count - 1);
        const std::string name = entry.value.text();
        // A name that is still free falls back to `layer` itself and passes, as does giving a
        // layer the name it already has. Only a name held by another layer is refused.
        if (Layers::find(name).value_or(layer) != layer) entry.value.fail("two layers are called \"{}\"", name);
        Layers::setName(static_cast<int>(layer), name);
    }
}

void addScenes(const Authored& scenes) {
    for (const AuthoredEntry& entry : scenes.entries()) {
        const std::string path = entry.value.text();
        if (!entry.value.blame([&] { return ContentFiles::exists(path); }))
            entry.value.fail("there is no file \"{}\"", path);
        // A scene whose name is already in the build is left as it is, so reading a project again
        // does not add it twice.
        if (Scenes::indexOf(entry.name()) < 0) addScene(entry.name(), path);
    }
}

}  // namespace

Shared<Asset> loadAssetOfType(const std::type_info& type, std::string_view path) {
    return Library::asset(type, path);
}

Ref<SceneObject> loadTemplate(std::string_view path) {
    return Library::templateIn(path);
}

List<Ref<SceneObject>> buildScene(std::string_view path) {
    return TreeBuilder::buildScene(Library::document(path));
}

void addScene(std::string name, std::string path) {
    // Preloading only parses the file; the document stays in Library, where the later build finds
    // it.
    Scenes::add({.name = std::move(name),
                 .build = [path] { buildScene(path); },
                 .preload = [path] { Library::document(path); }});
}

void loadProject(std::string_view path) {
    const Authored project(Library::document(path));
    project.allowOnly({"scenes", "layers"});
    if (const auto layers = project.find("layers")) nameLayers(*layers);
    if (const auto scenes = project.find("scenes")) addScenes(*scenes);
}

Ref<SceneObject> spawnFromText(std::string yaml) {
    const YamlNode& document = Library::document(provideText(std::move(yaml)));
    List<Ref<SceneObject>> roots;
    // Text with an `objects` entry is a whole scene; anything else describes a single object.
    if (document.find("objects")) {
        roots = TreeBuilder::buildScene(document);
    } else {
        roots.add(SceneObject::createDormant("Object"));
        try {
            TreeBuilder::buildObject(*roots[0], Authored(document));
        } catch (...) {
            // The root was made here, so it has to be removed here when the build fails, or a
            // half-built object would stay behind.
            destroyNow(roots[0]);
            throw;
        }
    }
    // Objects are woken only after all of them are built, so none wakes among unfinished ones.
    SceneObject::wake(roots);
    return roots.empty() ? nullptr : roots[0];
}

Shared<Asset> assetOfTypeFromText(const std::type_info& type, std::string yaml) {
    return Library::asset(type, provideText(std::move(yaml)));
}

}  // namespace engine
