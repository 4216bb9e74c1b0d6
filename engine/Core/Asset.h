#pragma once

#include <memory>
#include <string>

namespace engine {

/// Something that scenes share instead of copying: a mesh, a sound, a material, a record of settings.
/// Held as `Shared<T>`. Any class derived from this can be authored as a data asset.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    /// Runs once content has set the fields. Throw an `Error` to refuse them.
    virtual void onLoaded() {}

    std::string assetPath;  ///< What content calls it; empty for one made in code.
};

}  // namespace engine
