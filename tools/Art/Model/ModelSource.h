#pragma once

#include <set>

#include "tools/Art/Source/Palette.h"

namespace art {

class BakeJob;

/// A .model.yaml file together with all that it includes.
class ModelSource {
public:
    explicit ModelSource(BakeJob& job);

    /// The models of the file itself. Those of included files serve only as parts.
    const std::vector<Value::Entry>& models() const { return models_; }
    const Palette& palette() const { return palette_; }

    /// The part or model that `user` names under `use`, seeing the parameters that `user` gives under `with`.
    Value usedPart(const Value& user) const;
    /// The same for an entry of `motions`.
    Value usedMotion(const Value& user) const;
    Value pose(const Value& name) const;

    /// A definition that sees its own `params`, replaced by the entries of `arguments` where there are any.
    static Value withParameters(const Value& definition, const std::optional<Value>& arguments);

private:
    using Definitions = std::map<std::string, Value>;

    void read(const Value& file, BakeJob& job);

    Palette palette_;
    std::vector<Value::Entry> models_;
    Definitions parts;
    Definitions poses;
    Definitions motions;
    std::set<std::string> included;
};

}  // namespace art
