#pragma once

#include <cstdint>

namespace engine {

/// A number that was never given before, so that a cache cannot take a new asset at an old address for the old one.
std::uint32_t nextRevision();

}  // namespace engine
