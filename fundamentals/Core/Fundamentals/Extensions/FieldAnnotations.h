#pragma once

#include <string_view>

// Marks for how a setting is shown to whoever edits the content. They are data only: the game never reads them.
// A class lists its marks in a static array of `FieldAnnotation`, next to the fields that they name.
namespace Fundamentals {

/// Shown but not editable; with `RuntimeReadOnly` only while the game runs.
struct ReadOnlyField {
    bool RuntimeReadOnly = false;
};

/// Shown with a lock.
struct LockableField {};

/// A rotation shown as three angles.
struct QuaternionField {};

/// A pair of numbers shown as a range between two limits.
struct MinMaxField {
    float MinLimit = 0;
    float MaxLimit = 0;

    constexpr MinMaxField(int min, int max) : MinLimit(float(min)), MaxLimit(float(max)) {}
};

/// One mark on one field, named as content names it.
template <class Annotation>
struct FieldAnnotation {
    std::string_view field;
    Annotation annotation;
};

}  // namespace Fundamentals
