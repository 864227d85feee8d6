/*
 * Builds the developer menu from the registered commands and carries a choice through to its call.
 * Start makes a row for each command, ShowDetail sets up the argument rows for the chosen one, and
 * OnRunButton collects their values and runs it. curMethod_ and rows_ describe the same choice and
 * are set together by ShowDetail. The result decides whether the popup closes, stays open or shows
 * a message.
 */
#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "devtools/command.h"
#include "devtools/menu/cheat_input_para_item.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "ui/ui_manager.h"

namespace qf::devtools {

// Lists the commands, filters them by a typed text, asks for the arguments of the chosen one and runs it.
class PopupCheatTool : public Component {
 protected:
  void Configure(const Attributes&) override {
    filter_ = Child<TextField>("Filter");
    list_ = Child<ScrollView>("Commands");
    inputMethod_ = Child("InputMethod");
    detail_ = Child("Detail");
    inputs_ = Child("Inputs");
    recent_ = Child("Recent");
    message_ = Child("ShowMessage");
  }

  // It lies over the board as a popup does, and a level's clock stands still under it.
  void OnEnable() override { HoldCover(true); }
  void OnDisable() override { HoldCover(false); }

  void Start() override {
    OnClick(*Child("Clear"), [this] { OnClearButton(); });
    OnClick(*Child("Close"), [this] { SetActive(false); });
    OnClick(*Child("Run"), [this] { OnRunButton(); });
    filter_->ValueChanged.Connect(this, &PopupCheatTool::FilterMethod);
    for (const Command& command : Commands()) {
      Node* row = Instantiate("Prefabs/Devtools/CommandRow", list_->Content());
      if (!row) return;
      Label(*row, command);
      // Keeps a reference into the registry's vector. The QF_CHEAT registrations are done before
      // the menu runs; a later Register could move the commands and leave this reference dangling.
      OnClick(*row, [this, &command] { ShowDetail(command); });
    }
    for (int slot = 0; slot < recent_->ChildCount(); ++slot) {
      // Captures the slot and not the command, because UpdateRecentMethod moves commands from slot
      // to slot.
      OnClick(recent_->ChildAt(slot), [this, slot] { ShowDetail(*recentMethods_.at(slot)); });
    }
  }

 private:
  void HoldCover(bool isHeld) const {
    // Without a UI manager there is no cover to hold or release.
    if (ui::BaseUIManager::HasInstance()) ui::BaseUIManager::Instance()->HoldCover(*this, isHeld);
  }

  void OnClick(const Node& node, std::function<void()> handler) {
    if (auto* button = node.Get<Button>()) button->Clicked.Connect(this, std::move(handler));
  }

  static void Label(Node& button, const Command& command) {
    button.SetName(command.name);
    if (auto* text = button.GetInChildren<Text>()) text->SetText(command.name);
    button.SetActive(true);
  }

  void FilterMethod(const std::string& text) {
    const std::string wanted = boost::trim_copy(text);
    // Matches the node names that Label set, ignoring case: "fps" finds both SettingFps and
    // ChangeFps30. An empty text is contained in every name and brings all rows back.
    for (const auto& row : list_->Content().Children()) row->SetActive(boost::icontains(row->Name(), wanted));
    list_->SetVerticalPosition(1);
  }

  void OnClearButton() {
    filter_->SetText({});
    detail_->SetActive(false);
  }

  void ShowDetail(const Command& command) {
    detail_->SetActive(true);
    inputMethod_->SetActive(true);
    message_->SetActive(false);
    curMethod_ = &command;
    Child<Text>("MethodName")->SetText(command.name);
    Child<Text>("Signature")->SetText(command.Signature());
    // Hiding the rows is what makes them spare. Showing a row activates it, so the next SpareRow
    // call picks a different one.
    for (const auto& row : inputs_->Children()) row->SetActive(false);
    rows_.clear();
    for (const Parameter& parameter : command.parameters) {
      CheatInputParaItem* row = SpareRow();
      // Leaves rows_ shorter than the parameter list, which RunMethod notices and then refuses to
      // call.
      if (!row) return;
      row->Show(parameter);
      rows_.emplace_back(row);
    }
  }

  // Rows are kept and used again; a command with more parameters than ever before makes one more.
  CheatInputParaItem* SpareRow() {
    for (const auto& node : inputs_->Children()) {
      if (!node->IsActiveSelf()) {
        if (auto* row = node->Get<CheatInputParaItem>()) return row;
      }
    }
    return Instantiate<CheatInputParaItem>("Prefabs/Devtools/ParameterRow", *inputs_);
  }

  void OnRunButton() {
    // Clears the choice before the call, so a second press of Run does nothing until a command is
    // chosen again.
    const Command* command = std::exchange(curMethod_, nullptr);
    if (!command) return;
    if (RunMethod(*command)) SetActive(false);
    if (command->result.kind == ValueKind::Void) OnClearButton();
  }

  // Whether the popup is done with.
  bool RunMethod(const Command& command) {
    std::vector<Value> values;
    values.reserve(rows_.size());
    for (const CheatInputParaItem* row : rows_) values.push_back(row->GetParaValue());
    // The call reads one value for each parameter by index, so an incomplete set of rows must stop
    // here.
    if (values.size() != command.parameters.size()) return false;
    // Recorded ahead of the call, so the command is listed whatever it returns.
    UpdateRecentMethod(command);

    const Value result = command.call(values);
    if (const auto* text = std::get_if<std::string>(&result)) {
      message_->SetActive(true);
      inputMethod_->SetActive(false);
      Child<Text>("Message")->SetText(*text);
      return false;
    }
    // Only a bool result of false keeps the popup open here. A void command gives an empty value,
    // which differs from false, and so closes it.
    return result != Value(false);
  }

  void UpdateRecentMethod(const Command& command) {
    // Compares addresses, since each command lives once in the registry. A command already listed
    // keeps its place.
    if (std::ranges::count(recentMethods_, &command) > 0) return;
    recentMethods_.push_back(&command);
    // With three buttons holding A, B and C, running D drops A and leaves B, C and D. Each button
    // is then labelled afresh because the commands have moved.
    if (std::ssize(recentMethods_) > recent_->ChildCount()) recentMethods_.erase(recentMethods_.begin());
    for (int slot = 0; slot < std::ssize(recentMethods_); ++slot) Label(recent_->ChildAt(slot), *recentMethods_[slot]);
  }

  Handle<TextField> filter_;
  Handle<ScrollView> list_;
  Handle<Node> inputMethod_;
  Handle<Node> detail_;
  Handle<Node> inputs_;
  Handle<Node> recent_;
  Handle<Node> message_;
  // The active argument rows in parameter order, so their values line up with the arguments of the
  // call.
  std::vector<Handle<CheatInputParaItem>> rows_;
  const Command* curMethod_ = nullptr;
  // Oldest first, one for each button of `recent_`.
  std::vector<const Command*> recentMethods_;
};

QF_COMPONENT(PopupCheatTool);

}  // namespace qf::devtools
