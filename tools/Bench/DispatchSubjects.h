#pragma once

#include "engine/Scene/Component.h"

// These are in a header so that reflection sees which hooks they override.
namespace bench {

class EmptyUpdater : public engine::Component {
protected:
    void onUpdate() override;
};

class Bystander : public engine::Component {};

}  // namespace bench
