#pragma once

#include "tools/Art/Model/Style.h"
#include "tools/Art/Model/Surface.h"

namespace art {

/// One kind of shape, known by the key that holds its main measure.
struct ShapeKind {
    std::string_view key;
    std::vector<std::string_view> options;
    Surface (*make)(const Value& item, const Style& style);
};

/// The kind that the map `item` describes, or null if it is only a group.
const ShapeKind* findShapeKind(const Value& item);

}  // namespace art
