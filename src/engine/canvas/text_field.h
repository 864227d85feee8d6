#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace qf::inline engine {

class Text;

/// One line of editable text, shown by the child "Text". An optional child "Placeholder" shows while it is empty.
class TextField final : public Component, public PressHandler, public KeyHandler {
 public:
  /// Which characters can be typed.
  enum class Content { Any, Alphanumeric, Integer, Decimal };

  const std::string& GetText() const { return text_; }
  /// Raises `ValueChanged` when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  void SetContent(Content content) { content_ = content; }
  /// In characters; 0 for no limit.
  void SetCharacterLimit(int limit) { limit_ = limit; }

  /// Takes the keyboard, with the caret at the end.
  void Select();
  void Deselect();
  bool IsFocused() const;

  Signal<const std::string&> ValueChanged;
  /// Enter was pressed; `EditEnded` follows.
  Signal<const std::string&> Submitted;
  /// The keyboard was dismissed with Escape; `EditEnded` follows.
  Signal<> Cancelled;
  Signal<const std::string&> EditEnded;

  void OnPointerClick(const PointerEvent&) override { Select(); }
  void OnText(std::string_view utf8) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 private:
  void Configure(const Attributes& attributes) override;
  void Update() override;
  void OnDisable() override { Deselect(); }

  bool Accepts(std::string_view character) const;
  void Erase(std::size_t from, std::size_t to);
  void Refresh();

  Handle<Text> label_;
  Handle<Node> placeholder_;
  Handle<Node> caret_;
  std::string text_;
  /// A byte offset into the text.
  std::size_t cursor_ = 0;
  double blinkStart_ = 0;
  Content content_ = Content::Any;
  int limit_ = 0;
};

}  // namespace qf::inline engine
