#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace qf::inline foundation {

// An enumeration whose members are listed with BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// Every member, in declaration order.
template <NamedEnum E>
inline constexpr auto kEnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
  return std::array{EnumMember<E>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<E>{});

// The member's name; a value that is no member gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& member : kEnumMembers<E>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& member : kEnumMembers<E>) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace qf::inline foundation
