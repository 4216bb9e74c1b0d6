/*
 * Evaluates a formula in a single pass over the text, without building a tree. The methods of
 * Formula call each other by precedence, sums asking for products and products for factors, and
 * all of them consume the shared `rest` from the front. A fault is not thrown but becomes NaN,
 * which evaluateArithmetic finally turns into an empty answer.
 */
#include "engine/Content/Private/Arithmetic.h"

#include <bit>
#include <charconv>
#include <numbers>

#include "engine/Content/Authored.h"

namespace engine {

namespace {

constexpr double invalid = std::numeric_limits<double>::quiet_NaN();
constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr int maxDepth = 64;

/// In [0, 1): the same for the same input in every run, and unrelated for any two.
double noise(double input) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(input) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Dropping 11 of 64 bits leaves 53, as many as a double holds exactly. Scaled by 2 to the
    // power of -53, the largest value still stays below 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

/// Recursive descent. A fault gives NaN, which then spreads to the result.
class Formula {
public:
    Formula(std::string_view text, const std::function<double(std::string_view)>& parameter)
        : rest(text), parameter(parameter) {}

    double whole() {
        const double value = sum(0);
        // Text left over, as in "2 3", makes the whole formula invalid. Trailing spaces do no
        // harm, because the last `take` removed them even though it found no operator.
        return rest.empty() ? value : invalid;
    }

private:
    bool take(std::string_view word) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    // Works from left to right, so "10 - 4 - 3" is 6 - 3 = 3.
    double sum(int depth) {
        for (double value = product(depth);;) {
            if (take("+"))
                value += product(depth);
            else if (take("-"))
                value -= product(depth);
            else
                return value;
        }
    }

    double product(int depth) {
        for (double value = factor(depth);;) {
            if (take("*"))
                value *= factor(depth);
            else if (take("/"))
                value /= factor(depth);
            else if (take("%"))
                value = std::fmod(value, factor(depth));
            else
                return value;
        }
    }

    double factor(int depth) {
        // Each bracket or sign goes one level deeper. The limit keeps long runs of them from
        // exhausting the stack: 64 are accepted, the 65th is not.
        if (depth > maxDepth) return invalid;
        // The signs are tried before the number because std::from_chars accepts neither a leading
        // plus nor leading spaces, and `take` removes both. A sign binds tighter than an operator,
        // so "-7 % 3" is the remainder of -7, which is -1.
        if (take("-")) return -factor(depth + 1);
        if (take("+")) return factor(depth + 1);
        if (const double value = literal(); !std::isnan(value)) return value;
        if (take("$")) return namedParameter();
        if (take("(")) return bracketed(depth);
        if (take("sin(")) return std::sin(bracketed(depth) * radiansPerDegree);
        if (take("cos(")) return std::cos(bracketed(depth) * radiansPerDegree);
        if (take("floor(")) return std::floor(bracketed(depth));
        if (take(".inf")) return std::numeric_limits<double>::infinity();
        if (!take("noise(")) return invalid;
        const double input = bracketed(depth);
        // The check is needed because noise would turn the bits of NaN into an ordinary number and
        // so hide the fault.
        return std::isnan(input) ? invalid : noise(input);
    }

    double literal() {
        double value = invalid;
        const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
        // Without a number, or with one too large such as "1e999", the value stays NaN and nothing
        // is consumed, so `factor` can try its other forms on the same text.
        if (!std::isnan(value)) rest.remove_prefix(end - rest.data());
        return value;
    }

    double namedParameter() {
        const std::string_view name = leadingName(rest);
        rest.remove_prefix(name.size());
        return name.empty() ? invalid : parameter(name);
    }

    double bracketed(int depth) {
        const double value = sum(depth + 1);
        return take(")") ? value : invalid;
    }

    std::string_view rest;
    const std::function<double(std::string_view)>& parameter;
};

}  // namespace

std::optional<double> evaluateArithmetic(std::string_view text,
                                         const std::function<double(std::string_view)>& parameter) {
    const double value = Formula(text, parameter).whole();
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

}  // namespace engine
