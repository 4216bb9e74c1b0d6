#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Whether the classes met lately are of one class. A search meets the same few classes again and again, a test
/// that fails compares names or walks through the bases, and a class's answer never changes.
class TypeAnswers {
public:
    template <class Test>
    bool isA(const std::type_info& type, Test test) {
        const auto address = reinterpret_cast<std::uintptr_t>(&type);
        std::uintptr_t& answer = answers[placeOf(address)];
        if ((answer & ~yes) != address) answer = address | (test() ? yes : 0);
        return (answer & yes) != 0;
    }

private:
    // Each place holds the address of a class's record, with the answer in its lowest bit, which is free.
    static_assert(alignof(std::type_info) > 1);
    static constexpr std::uintptr_t yes = 1;

    // A walk up from a character meets a few dozen classes, whose records lie side by side: their addresses are
    // mixed before they pick one of many places, or a good part of them would keep taking each other's.
    static constexpr int placeBits = 7;
    static std::size_t placeOf(std::uintptr_t address) {
        constexpr std::uint64_t mixer = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(address) * mixer) >> (64 - placeBits));
    }

    std::uintptr_t answers[std::size_t{1} << placeBits] = {};
};

}  // namespace engine
