#pragma once

#include "tools/Art/Model/Model.h"
#include "tools/Art/Picture/Image.h"

namespace art {

struct SheetLayout {
    int cellSize = 256;  ///< Pixels.
    int width = 1600;  ///< Pixels.
    std::vector<float> yaws{35};  ///< Degrees: each subject is shown from each.
    float pitch = 20;
    int frameCount = 8;  ///< Pictures of each clip.
};

/// Each model with its name, triangle count and size.
Image drawModelSheet(const std::vector<Model>& models, const SheetLayout& layout);
/// A row of frames for each clip of `animated`, played by the nodes of `actor` that have the same names.
Image drawClipSheet(const Model& animated, const Model& actor, const SheetLayout& layout);

}  // namespace art
