/*
 * Turns asset requests into images, models, meshes, clips and built-in shapes. Meshes and clips
 * are not read from their file directly: their loaders ask `loadAsset` for the whole model and
 * pick one piece of it by the request's part. The objects at the end tie file endings or shape
 * names to a load function and, for images, models and meshes, to one that makes a placeholder.
 */
#include <fmt/core.h>

#include "engine/Assets/Private/GltfReader.h"
#include "engine/Content/AssetLoader.h"
#include "engine/Content/Content.h"

namespace engine {
namespace {

Shared<Image> loadImage(const AssetRequest& request) {
    const std::string bytes = request.read();
    return Image::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

Shared<Model> loadModel(const AssetRequest& request) {
    return readGltf(request.file);
}

Shared<Mesh> loadMesh(const AssetRequest& request) {
    const Shared<Model> model = loadAsset<Model>(request.file);
    // Without a part, the model's first mesh is meant. A model without meshes goes on to the
    // search below.
    if (request.part.empty() && !model->meshes.empty()) return model->meshes.front();
    if (const Shared<Mesh> mesh = model->findMesh(request.part)) return mesh;
    throw Error(fmt::format("There is no mesh \"{}\".", request.part));
}

Shared<AnimationClip> loadClip(const AssetRequest& request) {
    const Shared<Model> model = loadAsset<Model>(request.file);
    if (request.part.empty() && !model->clips.empty()) return model->clips.front();
    if (const Shared<AnimationClip> clip = model->findClip(request.part)) return clip;
    throw Error(fmt::format("There is no clip \"{}\".", request.part));
}

Shared<Mesh> loadPrimitive(const AssetRequest& request) {
    return Mesh::primitiveNamed(request.file);
}

Shared<Mesh> placeholderMesh() {
    // The primitive is shared, so a copy takes the magenta, and `commit` gives that copy its own
    // version.
    const Shared<Mesh> cube = makeShared<Mesh>(*Mesh::primitive(Primitive::Cube));
    cube->colors.assign(cube->positions.size(), {1, 0, 1});
    cube->commit();
    return cube;
}

const AssetLoader images({".png", ".jpg", ".jpeg"}, loadImage, Image::placeholder);
const AssetLoader models({".glb", ".gltf"}, loadModel, Model::placeholder);
const AssetLoader meshes({".glb", ".gltf"}, loadMesh, placeholderMesh);
const AssetLoader clips({".glb", ".gltf"}, loadClip);
const AssetLoader primitives({"cube", "sphere", "capsule", "cylinder", "quad", "plane"}, loadPrimitive);

}  // namespace
}  // namespace engine
