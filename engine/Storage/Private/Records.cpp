/*
 * Decides which types may be stored, finds classes by their written names and caps the memory that
 * reading may claim.
 */
#include "engine/Storage/Private/Records.h"

namespace engine {
namespace {

using reflection::Kind;
using reflection::Type;

// An input of 1000 bytes gets 1 MiB + 64,000 bytes; from 4,177,920 bytes on, the cap of 256 MiB
// holds.
constexpr std::size_t leastAllowance = std::size_t{1} << 20;
constexpr std::size_t greatestAllowance = std::size_t{256} << 20;
constexpr std::size_t allowancePerInputByte = 64;

}  // namespace

bool isStorable(const Type& type) {
    if (type.kind == Kind::Opaque || type.kind == Kind::Ref || type.kind == Kind::CallbackList) return false;
    if (type.kind == Kind::Shared && type.element->isAsset()) return false;
    return (!type.key || isStorable(*type.key)) && (!type.element || isStorable(*type.element));
}

const Type* findDerivedType(const Type& declared, std::string_view name) {
    std::string spelled;
    for (const char character : name) {
        if (character == '.' || character == '+')
            spelled += "::";
        else
            spelled += character;
    }
    for (const Type* candidate : Type::findAll(spelled))
        if (candidate->isA(declared) && !candidate->isObject() && !candidate->isAsset()) return candidate;
    return nullptr;
}

MemoryAllowance::MemoryAllowance(std::size_t inputSize)
    : left(std::min(leastAllowance + inputSize * allowancePerInputByte, greatestAllowance)) {}

void MemoryAllowance::take(std::size_t count, std::size_t bytesEach) {
    // Zero counts as one, which keeps the division below defined.
    bytesEach = std::max<std::size_t>(bytesEach, 1);
    // Dividing avoids a product that could overflow: with 100 left and 24 each, 4 fit and 5 throw.
    if (count > left / bytesEach) throw Error("it asks for too much memory");
    left -= count * bytesEach;
}

}  // namespace engine
