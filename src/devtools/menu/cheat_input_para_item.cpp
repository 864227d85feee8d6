/*
 * Turns one parameter of a command into an input row and reads the entry back as a value. Show
 * picks the control by type and fills in the default, and GetParaValue later reads that same
 * control. The stored type_ links the two, so Show must come first.
 */
#include "devtools/menu/cheat_input_para_item.h"

#include <fmt/core.h>

#include <boost/algorithm/string/trim.hpp>
#include <charconv>

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/text/text.h"

namespace qf::devtools {
namespace {

template <class Number>
Number ParseOrMinusOne(std::string text) {
  // from_chars does not skip leading spaces, so they are trimmed first.
  boost::trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number in range: "12" gives 12, while "12a", an empty text and an
  // overflowing number give -1.
  return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

// A missing default gives an empty text, and so does a bool, which the switch shows instead.
std::string DefaultText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const auto* decimal = std::get_if<float>(&value)) return fmt::format("{}", *decimal);
  return {};
}

}  // namespace

QF_COMPONENT(CheatInputParaItem);

void CheatInputParaItem::Configure(const Attributes&) {
  field_ = Child<TextField>("Field");
  switch_ = Child<Toggle>("Switch");
  choice_ = Child<Button>("Choice");
  // Each press moves one member on, and Choose wraps round: with three members, index 3 becomes 0.
  choice_->Clicked.Connect(this, [this] { Choose(chosen_ + 1); });
}

void CheatInputParaItem::Show(const Parameter& parameter) {
  using enum TextField::Content;
  type_ = parameter.type;
  // Active rows stand in the order of the parameters.
  GetNode().SetActive(true);
  // Rows are used again in any order, so each one moves to the end as it is shown.
  GetNode().SetAsLastSibling();
  GetNode().SetName(parameter.name);
  Child<Text>("Name")->SetText(parameter.name);
  switch_->SetActive(type_.kind == ValueKind::Bool);
  choice_->SetActive(type_.kind == ValueKind::Enum);
  field_->SetActive(type_.kind != ValueKind::Bool && type_.kind != ValueKind::Enum);

  // Variants of different types compare unequal, so a missing default leaves the switch off.
  switch_->SetOn(parameter.defaultValue == Value(true));
  const int* initial = std::get_if<int>(&parameter.defaultValue);
  // Needs type_ to be set already, because Choose reads its members. It returns at once for a type
  // that has none.
  Choose(initial ? *initial : 0);
  field_->SetContent(type_.kind == ValueKind::Int ? Integer : type_.kind == ValueKind::Float ? Decimal : Alphanumeric);
  field_->SetText(DefaultText(parameter.defaultValue));
}

void CheatInputParaItem::Choose(int index) {
  if (type_.members.empty()) return;
  chosen_ = index >= 0 && index < std::ssize(type_.members) ? index : 0;
  choice_->Child<Text>("Label")->SetText(type_.members[chosen_]);
}

// The alternative returned must match the parameter's type, since ValueAs throws on a mismatch. An
// enumeration goes out as an int, which is what ValueAs expects for it.
Value CheatInputParaItem::GetParaValue() const {
  switch (type_.kind) {
    case ValueKind::Enum: return chosen_;
    case ValueKind::Bool: return switch_->IsOn();
    case ValueKind::String: return field_->GetText();
    case ValueKind::Float: return ParseOrMinusOne<float>(field_->GetText());
    default: return ParseOrMinusOne<int>(field_->GetText());
  }
}

}  // namespace qf::devtools
