#pragma once

#include <string>
#include <typeinfo>

#include "engine/Core/Ref.h"

namespace engine {

/// A view of one value of any type, for a call by name. It must not outlive the value.
struct Argument {
    const std::type_info* type = nullptr;  ///< Null for no argument. `Ref<Object>` for every object and `Ref`.
    const void* value = nullptr;  ///< Null for an object.
    Ref<Object> object;

    Argument() = default;
    template <class T>
    Argument(const Ref<T>& ref) : type(&typeid(Ref<Object>)), object(Ref<Object>::fromId(ref.id())) {}
    template <class T>
    Argument(const T& given) : type(&typeid(T)), value(&given) {
        static_assert(!std::is_array_v<T> && !std::is_pointer_v<T>, "Pass a std::string or a Ref.");
        if constexpr (std::is_base_of_v<Object, T>) *this = Argument(Ref<Object>::fromId(given.id()));
    }
};

}  // namespace engine
