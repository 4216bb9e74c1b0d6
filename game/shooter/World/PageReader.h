#pragma once

#include "game/shooter/World/BasePageReader.h"

namespace Brackwater {

/// An ordinary introduction page.
class PageReader : public BasePageReader {};

}  // namespace Brackwater
