#pragma once

#include "engine/Storage/Json.h"
#include "game/Core/Meta/StatesSerializer.h"

namespace Quillmark {

/// Compact UTF-8 JSON, with type names only where a value is of a derived class, and without reference loops.
class JsonStatesSerializer : public StatesSerializer {
private:
    void read(std::string_view bytes, engine::reflection::View state) const override {
        engine::Json::read(bytes, state);
    }
    std::string write(engine::reflection::View state) const override { return engine::Json::write(state); }
};

}  // namespace Quillmark
