/*
 * Parses a glTF file, text or binary, and hands out its data as plain lists of numbers. The
 * constructor loads the model through the content files and refuses required extensions that are
 * not known here. After that, read finds the accessor, bytesOf cuts out its bytes, unpack turns
 * them into doubles and applySparse overwrites single elements. The public readers narrow the
 * doubles to floats, indices or mirrored vectors. Damaged data ends in an Error.
 */
#include "engine/Assets/Private/GltfFile.h"

#include <tiny_gltf.h>

#include <cstring>

#include "engine/Content/ContentFiles.h"

namespace engine::gltf {
namespace {

// Bounds the memory for an accessor that has no bytes behind it, and keeps the size calculation in
// unpack from overflowing. It is also the largest value that integers accepts.
constexpr std::size_t mostElements = 1 << 24;
constexpr std::array<std::string_view, 2> knownExtensions{"KHR_materials_unlit", "KHR_mesh_quantization"};

std::string normalPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
}

/// Whatever a model names is read as content, so that it cannot reach other files.
tinygltf::FsCallbacks contentFileAccess() {
    tinygltf::FsCallbacks access{};
    access.FileExists = [](const std::string& path, void*) { return ContentFiles::exists(normalPath(path)); };
    // Returned as it is, so that no variables or home folders in the name are expanded.
    access.ExpandFilePath = [](const std::string& path, void*) { return path; };
    access.ReadWholeFile = [](std::vector<unsigned char>* bytes, std::string*, const std::string& path, void*) {
        const std::string file = ContentFiles::read(normalPath(path));
        bytes->assign(file.begin(), file.end());
        return true;
    };
    return access;
}

/// The library does not check the range of an image within a buffer, so those are left for `bytesOf`.
bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Images from a URI keep their encoded bytes here, to be decoded by the reader of the
    // materials.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

// Copies the bytes because they need not be aligned for the type. Normalized integers are divided
// by their largest value: a byte of 255 gives 1, and a signed -128 gives -128 / 127, which is
// raised to -1.
template <class Stored>
double load(const std::uint8_t* bytes, bool normalized) {
    Stored stored;
    std::memcpy(&stored, bytes, sizeof stored);
    if (!normalized || std::is_floating_point_v<Stored>) return stored;
    return std::max(-1.0, static_cast<double>(stored) / std::numeric_limits<Stored>::max());
}

/// How numbers lie in a buffer view.
struct Layout {
    int componentType = 0;
    bool normalized = false;
    int width = 1;
    std::size_t count = 0;
    std::size_t offset = 0;
    std::size_t stride = 0;  ///< 0 when there are no gaps.
};

auto loaderFor(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return load<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return load<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return load<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>;
        default: throw Error("The model has numbers of an unknown kind.");
    }
}

std::vector<double> unpack(std::span<const std::uint8_t> bytes, const Layout& layout) {
    const auto loadNumber = loaderFor(layout.componentType);
    // Comes after loaderFor, which has thrown for an unknown type by now; the library would answer
    // -1 for its size.
    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    const std::size_t elementSize = numberSize * layout.width, stride = layout.stride ? layout.stride : elementSize;
    if (layout.count == 0) return {};
    // The offset is checked before it is subtracted, so the difference cannot wrap round. The last
    // element needs its own bytes but no gap after them: three elements of 12 bytes with a stride
    // of 16 need 2 * 16 + 12 = 44 bytes.
    if (layout.count > mostElements || layout.offset > bytes.size() || stride > bytes.size() ||
        (layout.count - 1) * stride + elementSize > bytes.size() - layout.offset) {
        throw Error("The model has data that reaches past its buffer.");
    }

    std::vector<double> numbers;
    numbers.reserve(layout.count * layout.width);
    for (std::size_t element = 0; element < layout.count; ++element) {
        const std::uint8_t* start = bytes.data() + layout.offset + element * stride;
        for (int part = 0; part < layout.width; ++part)
            numbers.push_back(loadNumber(start + part * numberSize, layout.normalized));
    }
    if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }))
        throw Error("The model has a number that is not finite.");
    return numbers;
}

// Replaces whole elements: with a width of 3, place 5 overwrites numbers 15 to 17. The list must
// already hold all elements of the accessor, since each place is checked against the accessor's
// count.
void applySparse(const GltfFile& file, const tinygltf::Accessor& accessor, int width, std::vector<double>& numbers) {
    const auto& sparse = accessor.sparse;
    const auto count = static_cast<std::size_t>(sparse.count);
    const std::vector<double> places =
        unpack(file.bytesOf(sparse.indices.bufferView),
               {sparse.indices.componentType, false, 1, count, std::size_t(sparse.indices.byteOffset)});
    const std::vector<double> values =
        unpack(file.bytesOf(sparse.values.bufferView),
               {accessor.componentType, accessor.normalized, width, count, std::size_t(sparse.values.byteOffset)});
    for (std::size_t index = 0; index < count; ++index) {
        if (places[index] < 0 || places[index] >= accessor.count) throw Error("The model has stray sparse data.");
        std::copy_n(&values[index * width], width, &numbers[std::size_t(places[index]) * width]);
    }
}

}  // namespace

GltfFile::GltfFile(const std::string& path) : parsed(std::make_unique<tinygltf::Model>()) {
    const std::string bytes = ContentFiles::read(path);
    const std::string folder = std::filesystem::path(path).parent_path().generic_string();
    const auto size = static_cast<unsigned>(bytes.size());

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(contentFileAccess());
    parser.SetImageLoader(keepEncoded, nullptr);
    std::string problem, warnings;
    const bool sound =
        bytes.starts_with("glTF")
            ? parser.LoadBinaryFromMemory(parsed.get(), &problem, &warnings,
                                          reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
            : parser.LoadASCIIFromString(parsed.get(), &problem, &warnings, bytes.data(), size, folder);
    if (!sound) throw Error("The model is damaged: " + problem.substr(0, problem.find('\n')));

    for (const std::string& extension : parsed->extensionsRequired) {
        if (std::ranges::find(knownExtensions, extension) == knownExtensions.end())
            throw Error("The model needs the extension " + extension + ".");
    }
}

// Defined here because the header only declares tinygltf::Model, and unique_ptr needs the complete
// type to delete it.
GltfFile::~GltfFile() = default;

// The bytes belong to the parsed model, so the span must not outlive this object.
std::span<const std::uint8_t> GltfFile::bytesOf(int bufferView) const {
    const tinygltf::BufferView& view = item(parsed->bufferViews, bufferView);
    const std::span<const std::uint8_t> buffer = item(parsed->buffers, view.buffer).data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        throw Error("The model has data that reaches past its buffer.");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

int GltfFile::widthOf(int accessor) const {
    return tinygltf::GetNumComponentsInType(item(parsed->accessors, accessor).type);
}

std::vector<double> GltfFile::read(int index, int width) const {
    const tinygltf::Accessor& accessor = item(parsed->accessors, index);
    if (widthOf(index) != width || accessor.count > mostElements) throw Error("The model has data of a wrong shape.");

    std::vector<double> numbers;
    // An accessor without a buffer view is all zeros, except where sparse data fills it in.
    if (accessor.bufferView < 0) {
        numbers.resize(accessor.count * width);
    } else {
        const std::size_t stride = item(parsed->bufferViews, accessor.bufferView).byteStride;
        numbers = unpack(bytesOf(accessor.bufferView), {accessor.componentType, accessor.normalized, width,
                                                        accessor.count, accessor.byteOffset, stride});
    }
    if (accessor.sparse.isSparse) applySparse(*this, accessor, width, numbers);
    return numbers;
}

std::vector<float> GltfFile::numbers(int accessor, int width) const {
    const std::vector<double> exact = read(accessor, width);
    return {exact.begin(), exact.end()};
}

// Goes through doubles because a float cannot hold every index: 16777217 would become 16777216 and
// pass the check.
std::vector<std::uint32_t> GltfFile::integers(int accessor, int width) const {
    const std::vector<double> exact = read(accessor, width);
    if (std::ranges::any_of(exact, [](double number) { return number < 0 || number > mostElements; }))
        throw Error("The model has an index out of range.");
    return {exact.begin(), exact.end()};
}

std::vector<Vec3> GltfFile::vectors(int accessor) const {
    const std::vector<float> flat = numbers(accessor, 3);
    std::vector<Vec3> result;
    for (std::size_t first = 0; first < flat.size(); first += 3)
        result.push_back(mirrored(Vec3(flat[first], flat[first + 1], flat[first + 2])));
    return result;
}

Affine mirroredMatrix(std::span<const float> matrix) {
    const auto column = [&](int index) {
        return mirrored(Vec3(matrix[index * 4], matrix[index * 4 + 1], matrix[index * 4 + 2]));
    };
    // Mirrors both the space that the matrix takes in and the one it gives out. The first changes
    // the sign of the x column, the second the sign of each column's x. The identity therefore
    // stays as it is: (1, 0, 0) becomes (-1, 0, 0) and is turned back.
    return {-column(0), column(1), column(2), column(3)};
}

Color fromLinear(float red, float green, float blue, float alpha) {
    const auto encode = [](float linear) {
        // The sRGB curve: 0.5 becomes about 0.735. Negative input takes the straight branch, which
        // keeps it away from pow, and is clamped to 0. Alpha is not a colour and stays linear.
        return clamp01(linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f);
    };
    return {encode(red), encode(green), encode(blue), clamp01(alpha)};
}

}  // namespace engine::gltf
