#pragma once

namespace art {

class BakeJob;

/// Makes a .glb of each model in a .model.yaml, and a .png of each that asks for an icon.
void bakeModels(BakeJob& job);

}  // namespace art
