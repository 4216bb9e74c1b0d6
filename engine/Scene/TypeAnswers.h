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
        Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(&type) / alignof(std::type_info)) % size];
        if (answer.type != &type) answer = {&type, test()};
        return answer.isA;
    }

private:
    struct Answer {
        const std::type_info* type = nullptr;
        bool isA = false;
    };

    static constexpr std::size_t size = 8;
    Answer answers[size];
};

}  // namespace engine
