#pragma once

#include "tools/Art/Model/Model.h"
#include "tools/Art/Model/ModelSource.h"
#include "tools/Art/Picture/Image.h"

namespace art {

/// The picture that a model's definition asks for under `icon`, if it does.
std::optional<Image> drawIcon(const ModelSource& source, const Value& definition, const Model& model);

}  // namespace art
