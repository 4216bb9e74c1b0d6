#pragma once

#include "tools/Art/Animation/Limb.h"
#include "tools/Art/Model/ModelSource.h"

namespace art {

/// Turns key poses into the frames of clips for one model.
class ClipBuilder {
public:
    ClipBuilder(const ModelSource& source, const Model& model, const std::optional<Value>& limbs);

    Clip build(const std::string& name, const Value& definition) const;
    /// The model standing in a single key pose.
    Pose still(const Value& pose) const;

private:
    const ModelSource& source;
    const Model& model;
    std::vector<Limb> limbs;
};

}  // namespace art
