#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/type_name.h"
#include "foundation/records/enum_names.h"

namespace qf::devtools {

// An argument or a result. A member of an enumeration is its number.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

enum class ValueKind { Void, Bool, Int, Float, String, Enum };

struct ValueType {
  ValueKind kind = ValueKind::Void;
  std::string name;
  // An enumeration's members.
  std::vector<std::string> members;
};

struct Parameter {
  Parameter(const char* parameterName, Value initial = {}) : name(parameterName), defaultValue(std::move(initial)) {}

  std::string name;
  Value defaultValue;
  ValueType type;
};

// A function that describes itself, so that the menu can ask for its arguments and call it.
struct Command {
  // "void SettingFps (int fps, int vSyncCount)"
  std::string Signature() const;

  std::string name;
  ValueType result;
  std::vector<Parameter> parameters;
  // Takes one value of the right kind for each parameter.
  std::function<Value(const std::vector<Value>&)> call;
};

// In the order of their registration.
const std::vector<Command>& Commands();
bool Register(Command command);

template <class T>
ValueType TypeOf() {
  if constexpr (std::is_void_v<T>)
    return {ValueKind::Void, "void"};
  else if constexpr (std::is_same_v<T, bool>)
    return {ValueKind::Bool, "bool"};
  else if constexpr (std::is_same_v<T, int>)
    return {ValueKind::Int, "int"};
  else if constexpr (std::is_same_v<T, float>)
    return {ValueKind::Float, "float"};
  else if constexpr (std::is_same_v<T, std::string>)
    return {ValueKind::String, "string"};
  else {
    ValueType type{ValueKind::Enum, std::string(TypeName<T>())};
    for (const auto& member : kEnumMembers<T>) type.members.emplace_back(member.name);
    return type;
  }
}

template <class T>
T ValueAs(const Value& value) {
  return static_cast<T>(std::get<std::conditional_t<std::is_enum_v<T>, int, T>>(value));
}

// `parameters` names each of the function's, and may give it a default.
template <class Result, class... Args, class... Names>
Command Describe(std::string name, Result (*function)(Args...), Names... parameters) {
  static_assert(sizeof...(Args) == sizeof...(Names), "name every parameter");
  Command command{std::move(name), TypeOf<Result>(), {Parameter(parameters)...}};
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((command.parameters[I].type = TypeOf<std::decay_t<Args>>()), ...);
    command.call = [function]([[maybe_unused]] const std::vector<Value>& values) -> Value {
      if constexpr (std::is_void_v<Result>) {
        function(ValueAs<std::decay_t<Args>>(values.at(I))...);
        return {};
      } else {
        return function(ValueAs<std::decay_t<Args>>(values.at(I))...);
      }
    };
  }
  (std::index_sequence_for<Args...>());
  return command;
}

}  // namespace qf::devtools

// Beside a function: puts it into the developer menu. QF_CHEAT(SET_LEVEL, "level");
#define QF_CHEAT(function, ...)                             \
  [[maybe_unused]] static const bool registered##function = \
      ::qf::devtools::Register(::qf::devtools::Describe(#function, function __VA_OPT__(, ) __VA_ARGS__))
