#include "tools/Art/Baking/Bakers.h"

#include "tools/Art/Model/ModelBaker.h"

namespace art {

std::span<const Baker> allBakers() {
    static constexpr Baker bakers[] = {
        {".model.yaml", bakeModels},
    };
    return bakers;
}

}  // namespace art
