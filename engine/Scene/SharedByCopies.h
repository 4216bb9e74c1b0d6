#pragma once

#include <memory>

namespace engine {

/// Makes copies of scene objects point at this very record, as they do at an asset, instead of getting their own.
/// For services.
void keepSharedByCopies(const std::shared_ptr<void>& record);

}  // namespace engine
