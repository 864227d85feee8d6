/*
 * Edits a UTF-8 string at a byte cursor that moves by whole characters. OnText and OnKey change
 * text_ and cursor_, then Refresh copies the text to the label and restarts the caret's blinking;
 * Update places the caret in each frame while the field has the focus. Code that changes text_ or
 * the focus must call Refresh afterwards, or the label, placeholder and caret stay as they were.
 */
#include "engine/canvas/text_field.h"

#include <cctype>

#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace qf::inline engine {

QF_COMPONENT(TextField);

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1.0;

// UTF-8 continuation bytes have the form 10xxxxxx. "é" is the bytes C3 A9, of which only the first
// counts.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }
std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

// Stays put at the end of the text, which makes Delete there an empty range that Erase ignores.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && !StartsCharacter(text[at])) ++at;
  return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
  if (at > 0) --at;
  while (at > 0 && !StartsCharacter(text[at])) --at;
  return at;
}

}  // namespace

void TextField::Configure(const Attributes& attributes) {
  attributes.Read("limit", limit_);
  content_ = attributes.Choice<Content>("accepts",
                                        {{"any", Content::Any},
                                         {"alphanumeric", Content::Alphanumeric},
                                         {"integer", Content::Integer},
                                         {"decimal", Content::Decimal}},
                                        content_);
  placeholder_ = FindChild("Placeholder");
  label_ = Child<Text>("Text");
  // Typed tags must show as plain characters.
  label_->SetMarkup(false);
  caret_ = label_->GetNode().CreateChild("Caret", false);
  caret_->Add<Image>().SetFlatColor(label_->GetColor());
  SetTextWithoutNotify(label_->GetText());
}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  SetTextWithoutNotify(text);
  ValueChanged(text);
}

void TextField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  cursor_ = text_.size();
  Refresh();
}

bool TextField::IsFocused() const { return Input::Current().Focus() == this; }

void TextField::Select() {
  Input::Current().SetFocus(this);
  cursor_ = text_.size();
  Refresh();
}

void TextField::Deselect() {
  // A field that is disabled must not take the focus from another one.
  if (IsFocused()) Input::Current().SetFocus(nullptr);
}

void TextField::OnFocusLost() {
  Refresh();
  EditEnded(std::string(text_));
}

bool TextField::Accepts(std::string_view character) const {
  const auto first = static_cast<unsigned char>(character[0]);
  // The limit counts characters, not bytes. As OnText asks for each character in turn, "xyz" typed
  // after "abc" with a limit of 5 leaves "abcxy".
  if (std::iscntrl(first) || (limit_ > 0 && CountCharacters(text_) >= static_cast<std::size_t>(limit_))) return false;
  if (content_ == Content::Any) return true;
  if (content_ == Content::Alphanumeric) return std::isalnum(first) != 0;
  // Nothing may go before a leading minus, be it a digit or a second minus.
  if (cursor_ == 0 && text_.starts_with('-')) return false;
  if (first == '.') return content_ == Content::Decimal && text_.find('.') == std::string::npos;
  return std::isdigit(first) || (first == '-' && cursor_ == 0);
}

void TextField::OnText(std::string_view utf8) {
  const std::size_t sizeBefore = text_.size();
  while (!utf8.empty()) {
    const std::string_view character = utf8.substr(0, NextCharacter(utf8, 0));
    utf8.remove_prefix(character.size());
    // A refused character is skipped and the rest still goes in: "1.2.3" entered in an empty
    // decimal field becomes "1.23".
    if (!Accepts(character)) continue;
    text_.insert(cursor_, character);
    cursor_ += character.size();
  }
  Refresh();
  // Listeners get a copy, since they may set the text.
  if (text_.size() != sizeBefore) ValueChanged(std::string(text_));
}

void TextField::Erase(std::size_t from, std::size_t to) {
  if (from == to) return;
  text_.erase(from, to - from);
  // Backspace thus moves the cursor back by the erased character, while Delete leaves it where it
  // was.
  cursor_ = from;
  ValueChanged(std::string(text_));
}

void TextField::OnKey(Key key) {
  switch (key) {
    case Key::Backspace: Erase(PreviousCharacter(text_, cursor_), cursor_); break;
    case Key::Delete: Erase(cursor_, NextCharacter(text_, cursor_)); break;
    case Key::Left: cursor_ = PreviousCharacter(text_, cursor_); break;
    case Key::Right: cursor_ = NextCharacter(text_, cursor_); break;
    case Key::Home: cursor_ = 0; break;
    case Key::End: cursor_ = text_.size(); break;
    case Key::Enter: Submitted(std::string(text_)); break;
    case Key::Escape: Cancelled(); break;
  }
  // Comes after the signals above, so that Submitted or Cancelled is raised before EditEnded.
  if (key == Key::Enter || key == Key::Escape) Deselect();
  Refresh();
}

void TextField::Refresh() {
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
  caret_->SetActive(IsFocused());
  // The caret starts a fresh period, so it stays visible right after typing or moving.
  blinkStart_ = Time::UnscaledNow();
}

void TextField::Update() {
  if (!IsFocused()) return;
  const TextLayout& layout = label_->Layout();
  // Letters are indexed by character: in "éa", byte offset 2 is letter 1.
  const std::size_t index = CountCharacters(std::string_view(text_).substr(0, cursor_));
  Vec2 place = label_->EndPoint();
  // With no letter at the cursor, the caret stays at the end point of the text.
  if (index < layout.Letters().size()) place.x = label_->GetNode().LocalRect().min.x + layout.Letters()[index].pen.x;
  caret_->SetSize({kCaretWidth, text_.empty() ? label_->FontSize() : layout.FontSize()});
  caret_->SetLocalPosition(place);
  // Shown for the first half of each period: from 0 to 0.5 seconds, then hidden until 1.
  caret_->SetActive(std::fmod(Time::UnscaledNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace qf::inline engine
