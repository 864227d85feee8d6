/*
 * Shows the log as a scrolling list. While enabled, Follow polls the log and swaps a new copy into
 * lines_, and the list draws its rows from that copy through the ListSource methods. Lines logged
 * in between do not reach the rows until the next swap.
 */
#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/recycling_list.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"

namespace qf::devtools {

// The latest lines of the log, over the game. It follows new lines while it is scrolled to its end.
class LogConsole : public Component, public ListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(lines_.size()); }
  float GetCellViewSize(RecyclingList&, int) override { return kRowHeight; }

  Node& GetCellView(RecyclingList& list, int index) override {
    Text& row = list.TakeCell<Text>();
    const log::Line& line = lines_[index];
    // A row has a fixed height, so the text is cut to 110 bytes and kept on one line.
    std::string text = line.text.substr(0, kLongestLine);
    std::ranges::replace(text, '\n', ' ');
    row.SetText(text);
    row.SetColor(kColours[static_cast<int>(line.level)]);
    return row;
  }

 protected:
  void Configure(const Attributes&) override {
    list_ = Child<RecyclingList>("Lines");
    list_->SetSource(this);
    Child<Button>("Close")->Clicked.Connect(this, [this] { SetActive(false); });
  }

  void OnEnable() override { Run(Follow()); }
  void OnDisable() override { CancelTasks(); }

 private:
  static constexpr float kRowHeight = 76;
  static constexpr std::size_t kLongestLine = 110;
  static constexpr double kRefreshTime = 0.25;
  static constexpr float kNearEnd = 0.01f;
  // By level.
  static constexpr Color kColours[] = {{1, 1, 1, 1}, {1, 0.8f, 0.25f, 1}, {1, 0.45f, 0.38f, 1}};

  Task<> Follow() {
    for (;;) {
      co_await RealDelay(kRefreshTime);
      // Position 0 is the end of the list. Content no taller than the viewport cannot scroll, so
      // it counts as at the end too.
      const bool isAtEnd = lines_.empty() || list_->VerticalPosition() < kNearEnd ||
                           list_->Content().Size().y <= list_->Viewport().Size().y;
      std::vector<log::Line> lines = log::Recent();
      if (!isAtEnd || list_->IsBeingDragged() || lines == lines_) continue;
      // GetCellView indexes lines_ unchecked, so it changes only here, right before the reload.
      lines_ = std::move(lines);
      list_->Reload(1);
    }
  }

  Handle<RecyclingList> list_;
  std::vector<log::Line> lines_;
};

QF_COMPONENT(LogConsole);

}  // namespace qf::devtools
