#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/Scene/Vocabulary.h"

// Loads what docs/content-format.md describes. A fault in a file throws an `Error` that begins with "file:line: ".
namespace engine {

/// The asset is a `type`, or of a class derived from it.
Shared<Asset> loadAssetOfType(const std::type_info& type, std::string_view path);

/// The asset at a content path: a data asset, a file that an `AssetLoader` reads, or "file#part". Every caller gets the
/// same one, until nobody holds it and `Application::unloadUnusedAssets` is raised.
template <class T>
Shared<T> loadAsset(std::string_view path) {
    return std::static_pointer_cast<T>(loadAssetOfType(typeid(T), path).owner());
}

/// The root of the template in a YAML or model file, ready for `instantiate`. It lasts until the engine is reset.
Ref<SceneObject> loadTemplate(std::string_view path);

/// Makes the objects of a scene file, still dormant, and answers its roots. After a fault nothing of it is left.
List<Ref<SceneObject>> buildScene(std::string_view path);

/// Appends the scene in a file to the build.
void addScene(std::string name, std::string path);

/// Reads the project file: names the layers and adds the scenes to the build.
void loadProject(std::string_view path = "project.yaml");

/// For tests: builds and wakes the scene that `yaml` describes, or the one object, and answers the first root.
/// Files that the text names can be given with `ContentFiles::provide`.
Ref<SceneObject> spawnFromText(std::string yaml);

Shared<Asset> assetOfTypeFromText(const std::type_info& type, std::string yaml);

/// For tests: the data asset that `yaml` describes.
template <class T>
Shared<T> assetFromText(std::string yaml) {
    return std::static_pointer_cast<T>(assetOfTypeFromText(typeid(T), std::move(yaml)).owner());
}

}  // namespace engine
