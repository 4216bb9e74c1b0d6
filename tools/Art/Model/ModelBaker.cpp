/*
 * Builds the source's models one by one, writing each as a .glb; the same built model then goes to
 * drawIcon, and a .png follows if that returns an icon.
 */
#include "tools/Art/Model/ModelBaker.h"

#include "tools/Art/Baking/BakeJob.h"
#include "tools/Art/Model/GltfWriter.h"
#include "tools/Art/Model/ModelBuilder.h"
#include "tools/Art/Picture/Icon.h"

namespace art {

void bakeModels(BakeJob& job) {
    const ModelSource source(job);
    for (const Value::Entry& definition : source.models()) {
        const Model model = buildModel(source, definition);
        job.write(definition.key, ".glb", toGlb(model));
        if (const auto icon = drawIcon(source, definition.value, model))
            job.write(definition.key, ".png", icon->toPng());
    }
}

}  // namespace art
