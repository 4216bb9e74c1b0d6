/*
 * Converts a model to a binary glTF file held in a string. GltfWriter walks nodes, skin and clips
 * in that order, appending their numbers to one byte buffer and describing each stretch of it with
 * a view and an accessor, whose index the JSON part then refers to. Positions, normals and
 * rotations are mirrored in x on the way out, and triangle winding is reversed to match. Nodes
 * keep their model indices in the file, which skin and animations rely on. The buffer is attached
 * last, so a writer serves for one call.
 */
#include "tools/Art/Model/GltfWriter.h"

#include <charconv>
#include <cstring>
#include <sstream>

#include <tiny_gltf.h>

#include "tools/Art/Model/Model.h"

namespace art {
namespace {

// For data that is neither vertices nor indices, such as bind matrices and animation keys.
constexpr int noTarget = 0;
constexpr const char* unlitExtension = "KHR_materials_unlit";

vec3 exported(vec3 vector) {
    // Subtracting from 0 turns a zero into plain zero, where a negation would give -0. VertexTable
    // compares bytes, so the two zeros would count as different vertices.
    return {0 - vector.x, vector.y, vector.z};
}

vec4 exported(quat rotation) {
    // Mirroring in x keeps x and w and negates y and z. The result is in glTF's order, with w
    // last.
    const quat mirrored = glm::normalize(Frame{{}, rotation}.mirrored(0).rotation);
    return {mirrored.x, mirrored.y, mirrored.z, mirrored.w};
}

/// The vertices of one primitive, each stored once.
class VertexTable {
public:
    std::vector<vec3> positions, normals;
    std::vector<vec4> colors, weights;
    std::vector<glm::u16vec4> joints;
    std::vector<uint32_t> indices;

    void add(const Vertex& vertex, const Model* skeleton) {
        Row row{exported(vertex.position), exported(vertex.normal), toLinear(vertex.color)};
        for (int i = 0; skeleton && i < std::ssize(vertex.influences); ++i) {
            // Joints are numbered without the root, as addSkin lists them: node 3 is joint 2. A
            // bone name that matches no node throws here.
            row.joints[i] = skeleton->findNode(vertex.influences[i].bone).value() - 1;
            row.weights[i] = vertex.influences[i].weight;
        }
        // The table's current size is the index a new vertex will get, so emplace must come before
        // the rows are added. A known vertex yields its old index and only adds to the indices.
        const auto [entry, isNew] = known.emplace(std::bit_cast<RowBytes>(row), positions.size());
        indices.push_back(entry->second);
        if (!isNew) return;
        positions.push_back(row.position);
        normals.push_back(row.normal);
        colors.push_back(row.color);
        weights.push_back(row.weights);
        joints.push_back(row.joints);
    }

private:
    // Compared as raw bytes, so the fields must leave no padding between or after them; its
    // contents would be unspecified and could keep equal vertices apart.
    struct Row {
        vec3 position, normal;
        vec4 color, weights{0};
        glm::u16vec4 joints{0};
    };
    using RowBytes = std::array<char, sizeof(Row)>;

    std::map<RowBytes, uint32_t> known;
};

tinygltf::Value eventArgument(const std::string& text) {
    if (text == "true" || text == "false") return tinygltf::Value(text == "true");
    const char* end = text.data() + text.size();
    // The whole text has to be consumed: "12" becomes an integer, "1.5" a real number, and "12a"
    // stays text. Integers are tried first because "12" would pass as a real number too. An empty
    // text also ends where it starts, hence the extra test.
    if (int whole = 0; std::from_chars(text.data(), end, whole).ptr == end && !text.empty())
        return tinygltf::Value(whole);
    if (double real = 0; std::from_chars(text.data(), end, real).ptr == end && !text.empty())
        return tinygltf::Value(real);
    return tinygltf::Value(text);
}

tinygltf::Value clipExtras(const Clip& clip) {
    tinygltf::Value::Array events;
    for (const ClipEvent& event : clip.events) {
        tinygltf::Value::Object entry{{"time", tinygltf::Value(double(event.time))},
                                      {"name", tinygltf::Value(event.name)}};
        if (event.argument) entry["argument"] = eventArgument(event.argument->text());
        events.emplace_back(std::move(entry));
    }
    tinygltf::Value::Object extras{{"loop", tinygltf::Value(clip.loop)}};
    if (!events.empty()) extras["events"] = tinygltf::Value(std::move(events));
    return tinygltf::Value(std::move(extras));
}

class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : model(model) {}

    std::string write() {
        file.asset.version = "2.0";
        file.asset.generator = "bakeart";
        file.scenes.emplace_back().nodes = {0};
        file.defaultScene = 0;
        // Parents must come before their children in the model, because addNode enters each node
        // in its parent's entry.
        for (const Node& node : model.nodes) addNode(node);
        // The skin hangs on the root's mesh, so a root without one gets none.
        if (model.skinned && !model.nodes.front().mesh.empty()) addSkin();
        for (const Clip& clip : model.clips) addClip(clip);
        // Views name buffer 0 from the start, but it is filled here, when nothing more will be
        // appended.
        if (!bytes.empty()) file.buffers.emplace_back().data = std::move(bytes);

        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return std::move(stream).str();
    }

private:
    template <class Element>
    int addAccessor(const std::vector<Element>& elements, int type, int target = noTarget,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target = target;
        // Pads the end to a multiple of four so that the next view starts aligned: 10 bytes would
        // take up 12. The view's own length leaves the padding out.
        bytes.resize((view.byteOffset + view.byteLength + 3) / 4 * 4);
        std::memcpy(bytes.data() + view.byteOffset, elements.data(), view.byteLength);

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = elements.size();
        return static_cast<int>(file.accessors.size()) - 1;
    }

    void addNode(const Node& node) {
        const int index = static_cast<int>(file.nodes.size());
        tinygltf::Node& entry = file.nodes.emplace_back();
        entry.name = node.name;
        const vec3 position = exported(node.rest.position);
        const vec4 rotation = exported(node.rest.rotation);
        if (position != vec3(0)) entry.translation = {position.x, position.y, position.z};
        if (rotation != vec4(0, 0, 0, 1)) entry.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // The root, with a negative parent, is reached through the scene instead.
        if (node.parent >= 0) file.nodes[node.parent].children.push_back(index);
        // The root's mesh alone is bent by bones; the meshes of other nodes move rigidly with
        // their node.
        if (!node.mesh.empty()) entry.mesh = addMesh(node, model.skinned && index == 0);
    }

    int addMesh(const Node& node, bool skinned) {
        // A glTF primitive has one material, so each material in the mesh gets a table and a
        // primitive of its own.
        std::map<Material, VertexTable> tables;
        for (const Triangle& triangle : node.mesh) {
            // Negating x turns triangles inside out; swapping the last two corners turns them
            // back.
            for (const int corner : {0, 2, 1}) {
                tables[triangle.material].add(triangle.corners[corner], skinned ? &model : nullptr);
            }
        }
        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.name = node.name;
        for (const auto& [material, table] : tables) mesh.primitives.push_back(makePrimitive(table, material, skinned));
        return static_cast<int>(file.meshes.size()) - 1;
    }

    tinygltf::Primitive makePrimitive(const VertexTable& table, Material material, bool skinned) {
        constexpr int vertices = TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = materialIndex(material);
        primitive.indices = addAccessor(table.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["POSITION"] = addPositions(table.positions);
        primitive.attributes["NORMAL"] = addAccessor(table.normals, TINYGLTF_TYPE_VEC3, vertices);
        primitive.attributes["COLOR_0"] = addAccessor(table.colors, TINYGLTF_TYPE_VEC4, vertices);
        if (skinned) {
            primitive.attributes["WEIGHTS_0"] = addAccessor(table.weights, TINYGLTF_TYPE_VEC4, vertices);
            primitive.attributes["JOINTS_0"] =
                addAccessor(table.joints, TINYGLTF_TYPE_VEC4, vertices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        }
        return primitive;
    }

    int addPositions(const std::vector<vec3>& positions) {
        // The format requires bounds for positions. There is a first one to start from, because a
        // table exists only once a triangle has been added.
        vec3 low = positions.front(), high = low;
        for (const vec3 position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int index = addAccessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        file.accessors[index].minValues = {low.x, low.y, low.z};
        file.accessors[index].maxValues = {high.x, high.y, high.z};
        return index;
    }

    int materialIndex(Material material) {
        // Materials are created on first use and shared by all meshes. The map receives the index
        // that the entry added below will have.
        const auto [known, isNew] = materials.emplace(material, file.materials.size());
        if (!isNew) return known->second;

        tinygltf::Material& entry = file.materials.emplace_back();
        // The names are picked by the enum's value, so they must stand in the order of Material.
        entry.name = std::array{"solid", "glow", "glass"}[static_cast<int>(material)];
        entry.pbrMetallicRoughness.metallicFactor = 0;
        if (material == Material::Glass) entry.alphaMode = "BLEND";
        if (material == Material::Glow) {
            entry.extensions[unlitExtension] = tinygltf::Value(tinygltf::Value::Object());
            // Reached once per file at most, as a repeated material returns earlier, so the
            // extension is listed once.
            file.extensionsUsed.emplace_back(unlitExtension);
        }
        return known->second;
    }

    /// Every node but the root is a joint.
    void addSkin() {
        tinygltf::Skin& skin = file.skins.emplace_back();
        const Pose rest = model.restPose();
        std::vector<glm::mat4> unbinds;
        for (int node = 1; node < std::ssize(model.nodes); ++node) {
            // The inverse of the joint's rest frame in model space takes a vertex into the joint's
            // space. It is mirrored first, to agree with the exported vertices.
            const Frame frame = model.frameOf(node, rest).mirrored(0).inverse();
            unbinds.push_back(glm::translate(glm::mat4(1), frame.position) * glm::mat4_cast(frame.rotation));
            skin.joints.push_back(node);
        }
        skin.inverseBindMatrices = addAccessor(unbinds, TINYGLTF_TYPE_MAT4);
        file.nodes.front().skin = 0;
    }

    void addClip(const Clip& clip) {
        tinygltf::Animation& animation = file.animations.emplace_back();
        animation.name = clip.name;
        animation.extras = clipExtras(clip);
        for (int node = 0; node < std::ssize(model.nodes); ++node) {
            std::vector<vec3> positions, scales;
            std::vector<vec4> rotations;
            for (const Pose& pose : clip.frames) {
                const vec4 rotation = exported(pose[node].frame.rotation);
                // A quaternion and its negative are the same rotation, but blending between
                // opposite signs takes the long way round. After (0, 0, 0, 1), a key near (0, 0,
                // 0, -1) is therefore written negated.
                const bool isLongWayRound = !rotations.empty() && glm::dot(rotation, rotations.back()) < 0;
                rotations.push_back(isLongWayRound ? -rotation : rotation);
                positions.push_back(exported(pose[node].frame.position));
                // Scales go out as they are, since a mirror doesn't alter a size along an axis.
                scales.push_back(pose[node].scale);
            }
            const Tracks& tracks = clip.tracks[node];
            if (tracks.position) addTrack(clip, node, "translation", positions, TINYGLTF_TYPE_VEC3);
            if (tracks.rotation) addTrack(clip, node, "rotation", rotations, TINYGLTF_TYPE_VEC4);
            if (tracks.scale) addTrack(clip, node, "scale", scales, TINYGLTF_TYPE_VEC3);
        }
    }

    template <class Element>
    void addTrack(const Clip& clip, int node, const char* property, std::vector<Element> values, int type) {
        const auto isAsAtFirst = [&](const Element& value) { return glm::distance(value, values.front()) < 1e-6f; };
        // A track that stays at its first value needs just a start and an end key. Other tracks
        // have at least two values already, so timesAccessor can divide by count - 1.
        if (std::ranges::all_of(values, isAsAtFirst)) values.resize(2);

        tinygltf::Animation& animation = file.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = property;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        // Asked for after the trimming, so that there are as many times as values.
        sampler.input = timesAccessor(clip.length, values.size());
        sampler.output = addAccessor(values, type);
    }

    int timesAccessor(float length, size_t count) {
        // Tracks of equal length and key count share one list of times, across clips too.
        if (const auto known = timeLines.find({length, count}); known != timeLines.end()) return known->second;
        std::vector<float> times;
        // A length of 2 with 5 keys gives 0, 0.5, 1, 1.5 and 2. Dividing before multiplying makes
        // the last key exactly the length, which the bounds below state.
        for (size_t i = 0; i < count; ++i) times.push_back(length * (static_cast<float>(i) / (count - 1)));
        const int index = addAccessor(times, TINYGLTF_TYPE_SCALAR);
        file.accessors[index].minValues = {0};
        file.accessors[index].maxValues = {length};
        return timeLines[{length, count}] = index;
    }

    const Model& model;
    tinygltf::Model file;
    std::vector<unsigned char> bytes;
    std::map<Material, int> materials;
    std::map<std::pair<float, size_t>, int> timeLines;  ///< Accessors by length and number of keys.
};

}  // namespace

std::string toGlb(const Model& model) {
    return GltfWriter(model).write();
}

}  // namespace art
