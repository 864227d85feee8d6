// The UI elements on the screen, and the commands that wait for them and close them.
#include <algorithm>
#include <array>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "ui/ui_manager.h"

namespace qf::drive {
namespace {

constexpr double kQuietTime = 3;
constexpr double kLookInterval = 0.25;
// How long a popup gets to offer a button with one of the usual names before any button will do.
constexpr double kWaitForUsualButton = 6;
constexpr std::array<std::string_view, 4> kUsualButtons{"Close", "Claim", "Continue", "Cancel"};
/// Where the manager finds the template of each kind of element.
constexpr std::array<std::string_view, 4> kElementFolders{"Prefabs/UI/Screen/", "Prefabs/UI/Popup/",
                                                          "Prefabs/UI/Notify/", "Prefabs/UI/ScrollScreen/"};

std::vector<ui::BaseUIElement*> Elements() {
  if (!ui::BaseUIManager::HasInstance()) return {};
  return ui::BaseUIManager::Instance()->Elements();
}

std::string ReadClass(Arguments& arguments) {
  std::string name = arguments.Word();
  if (!IsElementClass(name)) throw Failure("no such element: " + name);
  return name;
}

const ui::BaseUIElement* FindShown(std::string_view name) {
  for (const ui::BaseUIElement* element : Elements()) {
    if (element->ClassName() == name && !element->IsHide()) return element;
  }
  return nullptr;
}

bool IsAtRest(std::string_view name) {
  const ui::BaseUIElement* element = FindShown(name);
  return element && element->IsAtRest() && !ui::BaseUIManager::Instance()->IsFading();
}

/// An advert or the purchase sheet: what takes the touch in the middle of the screen from outside the game's UI.
const Node* Overlay() {
  const Node* hit = HitTest({});
  if (!hit || hit->GetInParent<ui::BaseUIManager>()) return nullptr;
  while (hit->Parent() != &Scene::Canvas()) hit = hit->Parent();
  return hit;
}

/// What `dismiss` has to close next.
const Node* Foremost() {
  if (const Node* overlay = Overlay()) return overlay;
  const Node* top = nullptr;
  for (const ui::BaseUIElement* element : Elements()) {
    const auto* screen = dynamic_cast<const ui::BaseScreen*>(element);
    const bool isPopup = element->GetUIType() == ui::UIType::Popup || (screen && screen->StacksWithPopups());
    if (isPopup && !element->IsHide()) top = &element->GetNode();
  }
  return top;
}

std::optional<Vec2> WayOut(const Node& root, bool anyButton) {
  if (const auto* element = root.Get<ui::BaseUIElement>(); element && !element->IsAtRest()) return std::nullopt;
  std::vector<Clickable> buttons = Clickables();
  std::erase_if(buttons, [&](const Clickable& button) {
    return !button.component->GetNode().IsInside(root) || !IsVisible(*button.component);
  });
  for (const std::string_view name : kUsualButtons) {
    for (const Clickable& button : buttons) {
      if (button.component->GetNode().Name() == name) return button.point;
    }
  }
  if (anyButton && !buttons.empty()) return buttons.back().point;
  return std::nullopt;
}

const Command kUntil("until", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const bool wanted = !arguments.Accept("not");
  const std::string name = ReadClass(arguments);
  driver.RunUntil([&] { return wanted ? IsAtRest(name) : !FindShown(name); }, wanted ? name : "the end of " + name);
});

const Command kDismiss("dismiss", [](Driver& driver, Arguments&) {
  driver.Game();
  const double start = Time::UnscaledNow();
  double lastSeen = start;
  double lastTap = start;
  while (Time::UnscaledNow() - lastSeen < kQuietTime) {
    const double now = Time::UnscaledNow();
    if (const Node* root = Foremost()) {
      if (now - start > Driver::kPatience) throw Failure(root->Name() + " does not close");
      lastSeen = now;
      if (const std::optional<Vec2> point = WayOut(*root, now - lastTap > kWaitForUsualButton)) {
        driver.Tap(*point);
        lastTap = now;
      }
    } else {
      lastTap = now;
    }
    driver.RunFor(kLookInterval);
  }
});

// For looking at one page by itself: shows it with no data, or with a text. The building is the work of one frame,
// which runs.
const Command kOpen("open", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  if (!ui::BaseUIManager::HasInstance()) throw Failure("the game scene has not loaded yet");
  ui::BaseUIManager& manager = *ui::BaseUIManager::Instance();
  const std::string kind = arguments.Word();
  const std::string name = arguments.Word();
  const std::any data = arguments.IsEmpty() ? std::any() : std::any(arguments.Word());
  driver.NoteOpened(name);
  if (kind == "page") return driver.RunFrameAfter([&] { manager.ShowScrollScreen(name, data, true, {}); });
  if (kind != "popup" && kind != "screen" && kind != "notify") throw Failure("expected page, screen, popup or notify");
  const ui::UIType type = kind == "popup"    ? ui::UIType::Popup
                          : kind == "screen" ? ui::UIType::Screen
                                             : ui::UIType::Notify;
  bool isBuilt = false;
  driver.RunFrameAfter([&] { isBuilt = manager.Show(type, name, data, true) != nullptr; });
  if (!isBuilt) throw Failure("it cannot be built");
});

const Command kClose("close", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const std::string name = ReadClass(arguments);
  for (ui::BaseUIElement* element : Elements()) {
    if (element->ClassName() == name && !element->IsHide()) element->Hide();
  }
});

}  // namespace

const ui::BaseUIElement* Owner(const Node& node) {
  const std::vector<ui::BaseUIElement*> elements = Elements();
  const auto owner = std::ranges::find_if(elements, [&](const auto* element) { return node.IsInside(*element); });
  return owner != elements.end() ? *owner : nullptr;
}

std::vector<std::string> ShownElements() {
  std::vector<std::string> names;
  for (const ui::BaseUIElement* element : Elements()) {
    // One held back until its frame's saves are on the disk is not in the picture yet.
    if (!element->IsHide() && !element->IsHeld()) names.push_back(element->ClassName());
  }
  return names;
}

std::string UnsettledElement(const Node& node) {
  const ui::BaseUIElement* owner = Owner(node);
  if (owner && owner->IsHiding()) return owner->ClassName() + " is closing";
  if (owner && !owner->Group().BlocksTouches()) return owner->ClassName() + " lets touches through";
  if (owner && !owner->IsAtRest()) return owner->ClassName() + " is still opening";
  if (ui::BaseUIManager::HasInstance() && ui::BaseUIManager::Instance()->IsFading()) return "the screen is fading";
  return {};
}

bool IsElementClass(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         std::ranges::any_of(kElementFolders,
                             [&](std::string_view folder) { return TemplateExists(std::string(folder).append(name)); });
}

std::string PathFromElement(const Node& node) {
  const ui::BaseUIElement* owner = Owner(node);
  const Node* top = owner ? owner->GetNode().Parent() : &Scene::Canvas();
  if (!node.IsInside(*top) || &node == top) return node.Path();
  // Names from the top down, as a place is written in a script.
  std::string path = node.Name();
  for (const Node* outer = node.Parent(); outer && outer != top; outer = outer->Parent())
    path.insert(0, "/").insert(0, outer->Name());
  return path;
}

bool IsInterrupted() { return Foremost() != nullptr; }

}  // namespace qf::drive
