#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Core/Asset.h"
#include "engine/Core/Shared.h"

namespace engine {

class SceneObject;

/// What a loader is asked for: "props/car.glb#Wheel" is the file "props/car.glb" and the part "Wheel".
struct AssetRequest {
    std::string file;  ///< A content path.
    std::string part;  ///< Empty for the whole file.

    static AssetRequest of(std::string_view path);
    /// The bytes of the file.
    std::string read() const;
};

/// Teaches `loadAsset` a file format. Define one as a static object for each kind of asset that the format holds:
///
///     const AssetLoader meshes({".glb", ".gltf"}, loadMesh);  // Shared<Mesh> loadMesh(const AssetRequest&)
///
/// `load` throws to refuse a file, and may itself call `loadAsset`. The cache is not its concern.
class AssetLoader {
public:
    /// With a `placeholder`, a missing or refused file is logged as an error and the placeholder stands in for it.
    template <class T>
    AssetLoader(std::vector<std::string> extensions, Shared<T> (*load)(const AssetRequest&),
                Shared<T> (*placeholder)() = nullptr)
        : extensions(std::move(extensions)), type(typeid(T)), load(load), placeholder(placeholder) {
        enrol();
    }
    AssetLoader(const AssetLoader&) = delete;

    const std::vector<std::string> extensions;  ///< In lower case. One without a dot is the name of a built-in asset.
    const std::type_info& type;
    const std::function<Shared<Asset>(const AssetRequest&)> load;
    const std::function<Shared<Asset>()> placeholder;

private:
    void enrol() const;
};

/// Lets files of a format be used like templates. Define it as a static object.
class ObjectImporter {
public:
    /// Puts the file's components on `root`, a fresh object that is dormant or a template, and its objects below it.
    /// Runs for each use of the file, so it should get the data through `loadAsset`. Throws to refuse the file.
    using Import = void (*)(const AssetRequest& request, SceneObject& root);

    ObjectImporter(std::vector<std::string> extensions, Import import);
    ObjectImporter(const ObjectImporter&) = delete;

    const std::vector<std::string> extensions;
    const Import import;
};

}  // namespace engine
