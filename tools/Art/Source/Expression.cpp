/*
 * Computes an expression while reading it once from left to right, without building a tree. Each
 * level of the parser calls the next tighter one for its operands, and brackets lead back to the
 * loosest. All levels share `rest`, the text still unread, and shorten it as they go. Malformed
 * text ends in an exception.
 */
#include "tools/Art/Source/Expression.h"

#include <charconv>

#include "tools/Art/Maths.h"

namespace art {
namespace {

/// Recursive descent, loosest operators first.
class Parser {
public:
    // Keeps a view and a reference, so the text and `lookUp` must outlive the parser.
    Parser(std::string_view text, const VariableLookUp& lookUp, uint64_t seed)
        : rest(text), lookUp(lookUp), seed(seed) {}

    float whole() {
        const float value = comparison();
        // Comparisons do not chain, so `1<2<3` stops here with `<3` left over.
        if (!rest.empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", rest));
        if (!std::isfinite(value)) throw std::invalid_argument("the result is not finite");
        return value;
    }

private:
    // Spaces are dropped even if the symbol does not match. `factor` relies on that, since neither
    // `takeName` nor `from_chars` skips them.
    bool take(std::string_view symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    std::string_view takeName() {
        const std::string_view name = leadingName(rest);
        rest.remove_prefix(name.size());
        return name;
    }

    // The tests give 1 or 0, so their results can be used in sums when bracketed.
    float comparison() {
        const float left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        if (take("~")) {
            // The count of unread characters sets several draws in one text apart. It is taken
            // before the right side is read; with a share of 0.25, `1~3` gives 1.5.
            const float share = randomUnit(seed, rest.size());
            return std::lerp(left, sum(), share);
        }
        return left;
    }

    // The loop groups from the left, so `7-2-1` is 4.
    float sum() {
        float value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    float product() {
        float value = factor();
        while (true) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                // The result takes the sign of the left side: `-7%3` is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    float factor() {
        // Signs bind tighter than any other operator and may be stacked, as in `2*--3`.
        if (take("-")) return -factor();
        if (take("+")) return factor();
        if (take("$")) return lookUp(takeName());
        if (take("(")) return bracketed();
        // Names cannot start with a digit, so a digit falls through to the number below.
        if (const std::string_view name = takeName(); !name.empty()) return named(name);

        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) throw std::invalid_argument("a number is missing");
        rest.remove_prefix(end - rest.data());
        return value;
    }

    float bracketed() {
        const float value = comparison();
        if (!take(")")) throw std::invalid_argument("')' is missing");
        return value;
    }

    float named(std::string_view name) {
        if (name == "true") return 1;
        if (name == "false") return 0;
        // Angles are in degrees, so `sin(30)` is 0.5. A function without brackets and an unknown
        // name with them both reach the exception below.
        if (take("(")) {
            const float argument = bracketed();
            if (name == "sin") return std::sin(glm::radians(argument));
            if (name == "cos") return std::cos(glm::radians(argument));
            if (name == "abs") return std::abs(argument);
            if (name == "sqrt") return std::sqrt(argument);
            if (name == "floor") return std::floor(argument);
        }
        throw std::invalid_argument(fmt::format("unknown name '{}'", name));
    }

    std::string_view rest;
    const VariableLookUp& lookUp;
    uint64_t seed;
};

}  // namespace

float evaluate(std::string_view text, const VariableLookUp& lookUp, uint64_t seed) {
    return Parser(text, lookUp, seed).whole();
}

std::string_view leadingName(std::string_view text) {
    // The cast matters because `std::isdigit` is undefined for negative characters.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return {};
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    // A view into `text`, valid only as long as its characters are.
    return {text.begin(), end};
}

}  // namespace art
