#pragma once

#include "engine/Reflection/View.h"

// What the formats for reflected records have in common.
namespace engine {

/// No format reads or writes values that are nested deeper.
inline constexpr int deepestNesting = 64;

/// False for what means nothing in another run: scene objects, assets and callbacks, and containers of them.
bool isStorable(const reflection::Type& type);

/// The class of that name that is `declared` or derived from it, or null. `name` has "." or "+" for "::".
const reflection::Type* findDerivedType(const reflection::Type& declared, std::string_view name);

/// Keeps the memory that reading takes in proportion to the input, whatever lengths and references that claims.
class MemoryAllowance {
public:
    explicit MemoryAllowance(std::size_t inputSize);

    /// Throws when it is used up.
    void take(std::size_t count, std::size_t bytesEach);

private:
    std::size_t left;
};

}  // namespace engine
