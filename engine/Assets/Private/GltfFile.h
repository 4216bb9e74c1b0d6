#pragma once

#include <memory>

#include "engine/Assets/Model.h"

namespace tinygltf {
class Model;
struct Animation;
struct Mesh;
}  // namespace tinygltf

namespace engine::gltf {

/// A parsed glTF file. Nothing in it is trusted: every index and length is checked as it is used.
class GltfFile {
public:
    explicit GltfFile(const std::string& path);
    ~GltfFile();

    const tinygltf::Model* operator->() const { return parsed.get(); }

    /// The elements of an accessor, one after the other. Each must have `width` numbers.
    std::vector<float> numbers(int accessor, int width) const;
    std::vector<std::uint32_t> integers(int accessor, int width) const;
    /// Positions or directions, in the engine's axes.
    std::vector<Vec3> vectors(int accessor) const;
    int widthOf(int accessor) const;
    std::span<const std::uint8_t> bytesOf(int bufferView) const;

private:
    std::vector<double> read(int accessor, int width) const;

    std::unique_ptr<tinygltf::Model> parsed;
};

template <class T>
const T& item(const std::vector<T>& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw Error("The model refers to something that it does not have.");
    return list[index];
}

// glTF is right-handed. Mirroring x keeps up and forward as they are.
constexpr Vec3 mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
constexpr Quat mirrored(Quat rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}
/// From sixteen numbers, column by column.
Affine mirroredMatrix(std::span<const float> matrix);
/// glTF keeps colours linear.
Color fromLinear(float red, float green, float blue, float alpha = 1);

/// Each primitive made of triangles becomes a sub-mesh; `materials` gets the file's index of its material, or -1.
Shared<Mesh> readMesh(const GltfFile& file, const tinygltf::Mesh& source, std::vector<int>& materials);
/// `nodes` has, for each node of the file, the model's node or null.
Shared<AnimationClip> readClip(const GltfFile& file, const tinygltf::Animation& source,
                               const std::vector<const ModelNode*>& nodes);

}  // namespace engine::gltf
