#pragma once

#include "engine/Reflection/View.h"
#include "game/Game.h"

namespace Quillmark {

/// Turns a state into the bytes of its file, and back.
class StatesSerializer {
public:
    virtual ~StatesSerializer() = default;

    /// Throws for bytes that are no `T`.
    template <class T>
    T Deserialize(std::string_view bytes) const {
        T state;
        read(bytes, engine::reflection::View::of(state));
        return state;
    }
    template <class T>
    std::string Serialize(const T& state) const {
        return write(engine::reflection::View::of(state));
    }

private:
    virtual void read(std::string_view bytes, engine::reflection::View state) const = 0;
    virtual std::string write(engine::reflection::View state) const = 0;
};

}  // namespace Quillmark
