/*
 * Builds interface elements from templates named after their classes, keeps them in one registry
 * per kind, and shows, finds and removes them. Show looks an element up with GetExist, builds it
 * through FetchNew if there is none, and makes it the current one of its layer; the end of a hide
 * comes back through HideElementUI, which may Remove it. Menu pages have no layer here, and calls
 * about them go to pages_. Popups, and screens that stack with them, share one container, which
 * IsCovered reads to tell whether something lies over the page.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "ui/effects/fade_controller.h"
#include "ui/layout/anchors.h"
#include "ui/menu/menu_bar.h"
#include "ui/menu/menu_pages.h"

namespace qf::ui {

class MessageNotify;

QF_COMPONENT(BaseUIManager);

void BaseUIManager::Configure(const Attributes& attributes) {
  const auto setUp = [&](UIType kind, const char* folder, const char* noun, const char* container, const char* list) {
    LayerOf(kind) = {folder, noun, Child(container), attributes.Words(list), {}, {}};
  };
  setUp(UIType::Screen, "Prefabs/UI/Screen/", "screen", "Container_Screens", "rmScreens");
  setUp(UIType::Popup, "Prefabs/UI/Popup/", "popup", "Container_Popups", "rmPopups");
  setUp(UIType::Notify, "Prefabs/UI/Notify/", "notify", "Container_Notifies", "rmNotifies");
  pages_ = Child<MenuPages>("Container_ScrollScreens");
  uiBlocker_ = Child<CanvasGroup>("UIBlocker");
  fadeController_ = Child<FadeController>("Fade");
  bannerAdsContainer_ = FindChild("BannerAdContainer");
  spinnerPrefab_ = attributes.Required("spinner");
}

void BaseUIManager::Awake() {
  SingletonBehaviour::Awake();
  Block(false);
}

BaseUIElement* BaseUIManager::Show(UIType kind, std::string_view name, const std::any& data, bool forceShowData) {
  // First of all, since its callbacks may open or remove elements.
  if (BaseUIElement* closing = GetExist(kind, name)) closing->FinishHide();

  Layer& layer = LayerOf(kind);
  // A predecessor goes only if it is on the remove list; otherwise Remove leaves it as it is, so a
  // popup shown after another can have it still open beneath.
  if (layer.current && layer.current->ClassName() != name) Remove(layer, layer.current->ClassName());

  // Looked up again, since FinishHide may have ended in HideElementUI and removed the element
  // found above.
  BaseUIElement* element = GetExist(kind, name);
  if (!element) element = FetchNew(kind, name);
  // Without forceShowData, one that is visible is returned as it stands: not raised, and not made
  // current.
  if (element && (forceShowData || element->IsHide())) {
    if (kind == UIType::Popup) ClearNotifiesUnder();
    layer.current = element;
    element->GetNode().SetAsLastSibling();
    element->Show(data);
  }
  return element;
}

void BaseUIManager::ClearNotifiesUnder() {
  // Collected first: a hide may remove the banner from its layer.
  std::vector<Handle<BaseUIElement>> leaving;
  for (const auto& [name, element] : LayerOf(UIType::Notify).elements) {
    const auto* notify = dynamic_cast<const BaseNotify*>(element.Get());
    if (notify && notify->GivesWayToPopups() && !notify->IsHide()) leaving.push_back(element);
  }
  for (const auto& element : leaving) {
    if (element) element->Hide();
  }
}

BaseUIElement* BaseUIManager::GetExist(UIType kind, std::string_view name) const {
  if (kind == UIType::ScrollScreen) return pages_->FindPage(name);
  const auto& elements = LayerOf(kind).elements;
  const auto found = elements.find(name);
  return found == elements.end() ? nullptr : found->second.Get();
}

BaseUIElement* BaseUIManager::FetchNew(UIType kind, std::string_view name) {
  Layer& layer = LayerOf(kind);
  // Show has already looked, so this catches FetchNewScreen being called twice for one class.
  if (BaseUIElement* existing = GetExist(kind, name)) {
    log::Error("The {} {} is already registered", layer.noun, name);
    return existing;
  }

  const std::string path = std::string(layer.folder).append(name);
  Node* node = TemplateExists(path) ? Instantiate(path, *layer.container, Activation::Inactive) : nullptr;
  BaseUIElement* element = node ? node->Get<BaseUIElement>() : nullptr;
  // A template whose element is of another kind falls through to the failure path, where its node
  // is destroyed.
  if (element && element->GetUIType() == kind) {
    node->SetName(std::string(name));
    const auto* screen = dynamic_cast<const BaseScreen*>(element);
    // Such a screen moves under the popups' container but stays registered in the screens' layer.
    // The move comes before the stretch, which fits the node to the parent it has by then.
    if (screen && screen->StacksWithPopups()) node->SetParent(*LayerOf(UIType::Popup).container, false);
    StretchOverParent(*node);
    // Registered only once TryInit succeeds, so a failed element leaves no entry and the next
    // request tries the template again.
    if (element->TryInit()) return layer.elements[std::string(name)] = element;
  }
  if (node) node->Destroy();
  log::Error("Cant found {} {}!!!", name, layer.noun);
  return nullptr;
}

// Does nothing for a name that is not on the layer's remove list, which is what lets such elements
// be reused.
void BaseUIManager::Remove(Layer& layer, const std::string& name) {
  if (std::ranges::find(layer.removeList, name) == layer.removeList.end()) return;
  const auto found = layer.elements.find(name);
  if (found == layer.elements.end()) return;
  if (layer.current.Get() == found->second.Get()) layer.current = nullptr;
  if (found->second) found->second->GetNode().Destroy();
  layer.elements.erase(found);
}

void BaseUIManager::HideElementUI(const BaseUIElement& element) {
  const UIType kind = element.GetUIType();
  // The identity check keeps a second element of the same class from removing the registered one.
  if (kind == UIType::Unknow || GetExist(kind, element.ClassName()) != &element) return;
  Remove(LayerOf(kind), element.ClassName());
}

bool BaseUIManager::IsCovered() const {
  // Goes by the container's children, not by the popups' registry, so that stacked screens count
  // too.
  for (const auto& child : LayerOf(UIType::Popup).container->Children()) {
    const auto* element = child->Get<BaseUIElement>();
    if (element && element->IsOpen() && child->IsActive() && !child->IsDoomed()) return true;
  }
  return std::ranges::any_of(coverHolders_, &ObjectId::IsAlive);
}

void BaseUIManager::HoldCover(const Object& holder, bool isHeld) {
  // Dropping the holder's earlier entry first means that holding twice still takes one release to
  // end. Ids of destroyed holders go as well.
  std::erase_if(coverHolders_, [&](ObjectId id) { return !id.IsAlive() || id == holder.GetObjectId(); });
  if (isHeld) coverHolders_.push_back(holder.GetObjectId());
  CoverChanged();
}

void BaseUIManager::NoteOpenOrClose(const BaseUIElement& element) {
  if (element.GetNode().Parent() == LayerOf(UIType::Popup).container.Get()) CoverChanged();
}

std::vector<BaseUIElement*> BaseUIManager::Elements() const {
  std::vector<BaseUIElement*> elements;
  const auto collect = [&](const Node& container) {
    for (const auto& child : container.Children()) {
      auto* element = child->Get<BaseUIElement>();
      if (element && !child->IsDoomed()) elements.push_back(element);
    }
  };
  collect(pages_->GetNode());
  for (const Layer& layer : layers_) collect(*layer.container);
  return elements;
}

BaseUIElement* BaseUIManager::CurScrollScreen() const { return pages_->Current(); }

void BaseUIManager::SpawnScrollScreens(ScrollScreenType defaultType) { pages_->Spawn(defaultType); }

void BaseUIManager::ShowScrollScreen(std::string_view name, std::any data, bool highlightTab, Action onEndScroll) {
  pages_->SwipeTo(name, std::move(data), highlightTab, std::move(onEndScroll));
}

void BaseUIManager::ShowAllScrollScreens() { pages_->ShowAll(); }

void BaseUIManager::HideAllScrollScreens() { pages_->HideAll(); }

MenuBar& BaseUIManager::GetMenuBar() const { return pages_->Bar(); }

float BaseUIManager::GetMenuBarHeight() const { return GetMenuBar().Height(); }

void BaseUIManager::Block(bool value) {
  SetActiveCanvasGroup(uiBlocker_, value);
  log::Info("Block: {}", value ? "True" : "False");
}

void BaseUIManager::LoadSpinner() {
  if (!spinner_) spinner_ = Instantiate(spinnerPrefab_, GetNode());
  if (!spinner_) return;
  spinner_->SetActive(true);
  spinner_->SetAsLastSibling();
}

void BaseUIManager::UnloadSpinner() {
  if (spinner_) spinner_->SetActive(false);
}

Task<> BaseUIManager::ActionFade() { return fadeController_->ActionFade(); }

bool BaseUIManager::IsFading() const { return fadeController_->IsPlaying(); }

void BaseUIManager::ToggleBannerAdContainer(bool toggle) {
  if (bannerAdsContainer_) bannerAdsContainer_->SetActive(toggle);
}

void ShowToast(std::string text) {
  // The text travels as a std::string inside the std::any, so the banner has to read it back as
  // that type.
  if (BaseUIManager* manager = BaseUIManager::Instance()) manager->ShowNotify<MessageNotify>(std::move(text));
}

}  // namespace qf::ui
