#pragma once

#include "devtools/command.h"
#include "engine/scene/component.h"

namespace qf::inline engine {
class Button;
class TextField;
class Toggle;
}  // namespace qf::inline engine

namespace qf::devtools {

// The row in which one argument is entered: a switch, a choice or a text field, by the parameter's type.
class CheatInputParaItem : public Component {
 public:
  void Show(const Parameter& parameter);
  // A number that does not parse is -1.
  Value GetParaValue() const;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Choose(int index);

  Handle<TextField> field_;
  Handle<Toggle> switch_;
  Handle<Button> choice_;
  ValueType type_;
  int chosen_ = 0;
};

}  // namespace qf::devtools
