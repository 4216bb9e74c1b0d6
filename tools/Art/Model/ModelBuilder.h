#pragma once

#include "tools/Art/Model/Model.h"
#include "tools/Art/Model/ModelSource.h"

namespace art {

/// Builds the nodes, triangles and clips of one of a source's models.
Model buildModel(const ModelSource& source, const Value::Entry& definition);

/// A model's own value for `key`, or else that of the part which the model uses.
std::optional<Value> findModelSetting(const ModelSource& source, const Value& model, std::string_view key);

}  // namespace art
