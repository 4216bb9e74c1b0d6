#pragma once

#include <string>

namespace art {

struct Model;

/// The model as a binary glTF 2.0 file. That format is right-handed, so x is negated on the way.
std::string toGlb(const Model& model);

}  // namespace art
