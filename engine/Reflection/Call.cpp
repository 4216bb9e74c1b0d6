/*
 * Turns loosely typed arguments into the raw addresses that a method's thunk reads, and wraps what
 * it answers in a `Value`. Choosing and calling are separate steps: `chooseOverload` prices the
 * conversions that an overload would need and takes the cheapest, then `call` carries them out
 * without looking at the price. `getMember` and `setMember` try a field first, and go through
 * `call` for a getter or setter.
 */
#include "engine/Reflection/Call.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/Reflection/Private/Instances.h"

namespace engine::reflection {
namespace {

// Less than any real cost, so it has to be tested for before costs are added or compared.
constexpr int noFit = -1;

bool isPointer(const Type& type) {
    return type.kind == Kind::Ref || type.kind == Kind::Shared;
}

/// The part of `argument`, or of what it points at, that a parameter of the class `record` takes. Null for none.
void* recordIn(View argument, const Type& record) {
    if (argument.kind() == Kind::Ref) return objectIn(argument) ? partOf(*objectIn(argument), record) : nullptr;
    if (isPointer(argument.type())) argument = argument.target();
    return argument ? argument.type().upcast(argument.address(), record) : nullptr;
}

// An unset `Ref` reaches a pointer parameter as null, while a reference parameter throws, having
// nothing to bind to.
void* objectFor(const Parameter& parameter, View argument) {
    Object* object = objectIn(Value(*parameter.type, argument));
    if (object) return partOf(*object, *parameter.type->element);
    if (parameter.passing == Parameter::Passing::ObjectReference) throwUnsetReference();
    return nullptr;
}

void* addressFor(const Parameter& parameter, View argument, std::vector<Value>& converted) {
    if (!argument) throw Error(fmt::format("there is no value for \"{}\"", parameter.name));
    if (parameter.passing != Parameter::Passing::Value) return objectFor(parameter, argument);
    // An exact match, or a base part of a record, goes in without a copy: the thunk gets the
    // address of the caller's own value. Only what is left is converted.
    if (&argument.type() == parameter.type) return argument.address();
    if (parameter.type->kind == Kind::Record)
        if (void* record = recordIn(argument, *parameter.type)) return record;
    return converted.emplace_back(*parameter.type, argument).view().address();
}

// A null object still gives a typed, unset `Ref`; a null address of anything else gives an empty
// `Value`.
Value copyOfResult(const Type& type, void* address, bool isObject) {
    if (!isObject) return address && type.isConstructible() ? Value(type, View(type, address)) : Value();
    return address ? Value(type, View(*type.element, address)) : Value(type);
}

/// The lower the better.
int conversionCost(View argument, const Type& wanted) {
    if (!argument) return noFit;
    const Type& given = argument.type();
    if (&given == &wanted) return 0;
    if (wanted.kind == Kind::Record) return recordIn(argument, wanted) ? 1 : noFit;
    if (!isConvertible(given, wanted)) return noFit;

    if (wanted.kind == Kind::Ref)
        return !objectIn(argument) || isInstance(*objectIn(argument), *wanted.element) ? 1 : noFit;
    if (wanted.kind == Kind::Shared)
        return !argument.owner() || argument.target().type().isA(*wanted.element) ? 1 : noFit;
    if (!isNumeric(wanted)) return 1;
    if (given.kind == Kind::String || given.kind == Kind::Bool || wanted.kind == Kind::Bool) return noFit;
    if (given.kind == wanted.kind) return given.kind == Kind::Enum ? noFit : 1;
    // For an int parameter an int costs 0, a short 1 and the float 2.0 costs 3, while 2.5 does not
    // fit, as its fraction would be lost.
    if (given.kind == Kind::Float) return argument.number() == std::trunc(argument.number()) ? 3 : noFit;
    return 2;
}

int callCost(const Method& method, std::span<const View> arguments) {
    if (!method.takes(arguments.size())) return noFit;
    int total = 0;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const int cost = conversionCost(arguments[index], *method.parameters[index].type);
        if (cost == noFit) return noFit;
        total += cost;
    }
    return total;
}

}  // namespace

Value call(const Method& method, View instance, std::span<const View> arguments) {
    if (!method.takes(arguments.size()))
        throw Error(fmt::format("{} does not take {} arguments", method.name, arguments.size()));
    void* self = instance ? recordIn(instance, *method.owner) : nullptr;
    if (!self && !method.isStatic) throw Error(fmt::format("{} needs a {}", method.name, method.owner->name));

    std::vector<Value> converted;
    std::vector<void*> addresses(arguments.size());
    for (std::size_t index = 0; index < arguments.size(); ++index)
        addresses[index] = addressFor(method.parameters[index], arguments[index], converted);
    // The selectors of a method run on by argument count: with one required parameter, a call with
    // three arguments uses `method.selector + 2`.
    const int selector = method.selector + static_cast<int>(arguments.size()) - method.requiredCount;
    const auto invoke = [&](void* result) { method.thunk(selector, self, addresses.data(), result); };

    if (method.result && !method.returnsAddress) {
        if (method.result->size == 0) throw Error(fmt::format("{} has no table", method.result->name));
        return Value::build(*method.result, invoke);
    }
    void* address = nullptr;
    invoke(&address);
    return method.result ? copyOfResult(*method.result, address, method.returnsObject) : Value();
}

const Method* chooseOverload(std::span<const Method* const> overloads, std::span<const View> arguments) {
    const Method* best = nullptr;
    int bestCost = 0;
    for (const Method* method : overloads) {
        const int cost = callCost(*method, arguments);
        // The earlier overload keeps a tie: `f(int)` and `f(int, int = 0)` both cost 0 for one
        // int, since parameters left out add nothing.
        if (cost == noFit || (best && cost >= bestCost)) continue;
        best = method;
        bestCost = cost;
    }
    return best;
}

Value getMember(View instance, std::string_view name) {
    if (const View field = instance.field(name)) return {field.type(), field};
    if (const Method* getter = instance.type().findGetter(name)) return call(*getter, instance);
    throw Error(fmt::format("{} has no field or property \"{}\"", instance.type().name, name));
}

void setMember(View instance, std::string_view name, View value) {
    if (const View field = instance.field(name)) return field.assign(value);
    const std::vector<const Method*> setters = instance.type().findSetters(name);
    if (setters.empty()) throw Error(fmt::format("{} has no field or property \"{}\"", instance.type().name, name));
    const Method* best = chooseOverload(setters, {&value, 1});
    // Pricing is stricter than converting. Where no setter fits, as with 2.5 for an int, the first
    // one is called all the same, so that the conversion itself accepts the value or throws.
    call(best ? *best : *setters.front(), instance, {&value, 1});
}

View viewOf(const Argument& argument) {
    if (!argument.type) return {};
    if (!argument.value) return View::of(argument.object);
    const Type* type = Type::find(*argument.type);
    return type ? View(*type, const_cast<void*>(argument.value)) : View();
}

}  // namespace engine::reflection
