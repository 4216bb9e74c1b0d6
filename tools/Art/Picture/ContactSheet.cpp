/*
 * Draws models and clips into small captioned pictures and lays these out as a grid. Both kinds of
 * sheet collect their cells in one flat list, which is then filled in row by row, so the order in
 * which cells are added is the order on the sheet. The frames of a clip share one view, fitted to
 * all of them together, so that movement shows as movement and not as a change of scale.
 */
#include "tools/Art/Picture/ContactSheet.h"

#include "tools/Art/Picture/Lettering.h"
#include "tools/Art/Picture/Rasteriser.h"

namespace art {
namespace {

const Color paper(0.80f, 0.85f, 0.89f, 1);
const Color ink(0.05f, 0.05f, 0.1f, 1);
constexpr float margin = 1.12f;

Image captioned(const Image& picture, const std::string& caption) {
    constexpr int indent = 3;
    // One pixel smaller than the picture each way. The cells are still placed a full cell size
    // apart, so the white sheet shows through as thin lines between them.
    Image cell(picture.width() - 1, picture.height() - 1, paper);
    cell.draw(picture, 0, 0);
    for (const auto& [low, high] : Lettering(caption).strokes) {
        for (int y = static_cast<int>(low.y); y < high.y; ++y) {
            for (int x = static_cast<int>(low.x); x < high.x; ++x) cell.blend(indent + x, indent + y, ink);
        }
    }
    return cell;
}

Image arrange(const std::vector<Image>& cells, int cellSize, int columns) {
    const int count = static_cast<int>(cells.size());
    if (count == 0) throw std::runtime_error("there is nothing to show");
    // Guards against a sheet narrower than one cell, which asks for 0 columns, and against more
    // columns than cells.
    columns = std::clamp(columns, 1, count);
    // Rounds the rows up: 10 cells in 4 columns need (10 + 3) / 4 = 3 rows.
    Image sheet(columns * cellSize, (count + columns - 1) / columns * cellSize, Color(1));
    for (int i = 0; i < count; ++i) sheet.draw(cells[i], i % columns * cellSize, i / columns * cellSize);
    return sheet;
}

std::string describe(const Model& model, const Mesh& mesh) {
    vec3 low(INFINITY), high(-INFINITY);
    for (const Triangle& triangle : mesh) {
        for (const Vertex& vertex : triangle.corners) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // A mesh without triangles leaves the bounds infinite and inverted; the limit turns that into
    // a size of 0.
    const vec3 size = glm::max(high - low, 0.0f);
    return fmt::format("{}  {} tris\n{:.2f} x {:.2f} x {:.2f}", model.name(), mesh.size(), size.x, size.y, size.z);
}

/// A chequered floor, for judging where feet are.
void addFloor(Mesh& mesh) {
    constexpr float tile = 0.25f;
    constexpr int reach = 3;
    for (int x = -reach; x < reach; ++x) {
        for (int z = -reach; z < reach; ++z) {
            // A negative odd sum leaves -1, which still counts as odd, so the pattern runs
            // unbroken across the origin.
            const Color color = shaded(paper, (x + z) % 2 ? 0.7f : 0.8f);
            const auto corner = [&](int dx, int dz) {
                return Vertex{vec3(x + dx, 0, z + dz) * tile, {0, 1, 0}, color};
            };
            mesh.push_back({{corner(0, 0), corner(0, 1), corner(1, 1)}, Material::Glow});
            mesh.push_back({{corner(0, 0), corner(1, 1), corner(1, 0)}, Material::Glow});
        }
    }
}

Pose borrowedPose(const Model& actor, const Model& animated, const Pose& frame) {
    Pose pose = actor.restPose();
    // Node 0 of the frame is not copied. Nodes without a namesake are skipped, and whatever is not
    // set stays at rest.
    for (size_t node = 1; node < frame.size(); ++node) {
        if (const auto own = actor.findNode(animated.nodes[node].name)) pose[*own] = frame[node];
    }
    return pose;
}

void addClipRow(std::vector<Image>& cells, const Clip& clip, const Model& animated, const Model& actor, float yaw,
                const SheetLayout& layout) {
    const int lastFrame = static_cast<int>(clip.frames.size()) - 1;
    // A loop leaves out its last frame, while other clips end on it. With 8 pictures and a last
    // frame of 24, a loop shows 0, 3, 6 up to 21, and another clip 0, 3, 7 up to 24.
    const int steps = std::max(clip.loop ? layout.frameCount : layout.frameCount - 1, 1);
    std::vector<std::pair<int, Mesh>> shots;
    Mesh everything;
    for (int i = 0; i < layout.frameCount; ++i) {
        const int frame = (i * lastFrame + steps / 2) / steps;
        shots.emplace_back(frame, actor.posedMesh(borrowedPose(actor, animated, clip.frames[frame])));
        everything.insert(everything.end(), shots.back().second.begin(), shots.back().second.end());
    }

    View view = View::from(yaw, layout.pitch).fitted(everything, 1);
    view.span *= margin;
    for (auto& [frame, mesh] : shots) {
        // Added after the view was fitted, or the floor would make the actor smaller in its cell.
        if (actor.skinned) addFloor(mesh);
        const std::string caption = fmt::format("{} {:.2f}", clip.name, clip.length * frame / lastFrame);
        cells.push_back(captioned(render(mesh, view, layout.cellSize, layout.cellSize), caption));
    }
}

}  // namespace

Image drawModelSheet(const std::vector<Model>& models, const SheetLayout& layout) {
    std::vector<Image> cells;
    for (const Model& model : models) {
        const Mesh mesh = model.posedMesh(model.restPose());
        for (const float yaw : layout.yaws) {
            View view = View::from(yaw, layout.pitch).fitted(mesh, 1);
            view.span *= margin;
            cells.push_back(captioned(render(mesh, view, layout.cellSize, layout.cellSize), describe(model, mesh)));
        }
    }
    return arrange(cells, layout.cellSize, layout.width / layout.cellSize);
}

Image drawClipSheet(const Model& animated, const Model& actor, const SheetLayout& layout) {
    std::vector<Image> cells;
    for (const Clip& clip : animated.clips) {
        for (const float yaw : layout.yaws) addClipRow(cells, clip, animated, actor, yaw, layout);
    }
    // Keeps the columns a multiple of the frame count so that no row of frames is broken. At the
    // default layout 1600 / 256 / 8 gives 0, so one row is used and the sheet grows to 2048
    // pixels.
    const int rowsAcross = std::max(layout.width / layout.cellSize / layout.frameCount, 1);
    return arrange(cells, layout.cellSize, rowsAcross * layout.frameCount);
}

}  // namespace art
