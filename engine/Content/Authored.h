#pragma once

#include <fmt/core.h>

#include <optional>

#include "engine/Content/Yaml.h"
#include "engine/Core/Geometry.h"

namespace engine {

class NameScope;
class SceneObject;
struct AuthoredEntry;

/// A value in a file together with what gives it meaning: the parameters in force, and the objects that it can name.
/// One that is just `$name` becomes that parameter's value, with the surroundings in which that was written.
/// The nodes and the scope must outlive it. Every reader throws a `ContentError` for a value of another kind.
class Authored {
public:
    explicit Authored(const YamlNode& node, NameScope* scope = nullptr) : written(&node), names(scope) {}

    const YamlNode& node() const { return *written; }
    /// Null where no objects can be named.
    NameScope* scope() const { return names; }
    /// Where relative references start; null at the top of a scene.
    SceneObject* object() const { return origin; }

    Authored on(SceneObject* object) const;
    Authored within(NameScope* scope) const;
    Authored withParameter(std::string name, Authored value) const;
    Authored withParameter(std::string name, int value) const;
    /// Throws for an unknown one.
    const Authored& parameter(std::string_view name) const;
    /// Another node in the same surroundings.
    Authored inner(const YamlNode& node) const;

    bool isNull() const { return written->kind == YamlNode::Kind::Null; }
    bool isScalar() const { return written->kind == YamlNode::Kind::Scalar; }
    bool isList() const { return written->kind == YamlNode::Kind::List; }
    bool isMap() const { return written->kind == YamlNode::Kind::Map; }

    /// With every `${name}` filled in. Empty for null.
    std::string text() const;
    bool boolean() const;
    /// A number, or arithmetic on numbers and parameters.
    double number() const;
    std::int64_t integer() const;
    /// A list of exactly that many numbers, or one number for them all.
    std::vector<float> numbers(std::size_t count) const;
    Vec2 vec2() const;
    Vec3 vec3() const;
    /// Euler angles, a turn about y alone, or the four numbers of a quaternion.
    Quat rotation() const;

    /// Of a list. Null is an empty list, and anything else a list of one.
    std::vector<Authored> items() const;
    /// Of a map. Null is an empty map.
    std::vector<AuthoredEntry> entries() const;
    std::optional<Authored> find(std::string_view key) const;
    Authored require(std::string_view key) const;
    /// Throws unless it is a map without any other keys than these.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Equal for two uses of one node only if the parameters that it mentions have the same values in both.
    std::string fingerprint() const;

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        written->fail(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Fails with "expected `what`" and what is there instead.
    [[noreturn]] void failExpecting(std::string_view what) const;

    /// Runs `step`, and adds this place to whatever it throws.
    template <class Step>
    decltype(auto) blame(Step&& step) const {
        try {
            return step();
        } catch (const std::exception& failure) {
            rethrowHere(failure);
        }
    }

private:
    struct Parameter;

    [[noreturn]] void rethrowHere(const std::exception& failure) const;

    const YamlNode* written;
    std::shared_ptr<const Parameter> parameters;  ///< The latest, which leads to the earlier ones.
    NameScope* names = nullptr;
    SceneObject* origin = nullptr;
};

struct AuthoredEntry {
    Authored key;
    Authored value;

    /// The key as it is written.
    const std::string& name() const { return key.node().text; }
};

/// The letters, digits and underscores that `text` starts with, unless the first is a digit.
std::string_view leadingName(std::string_view text);

}  // namespace engine
