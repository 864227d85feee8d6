#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace qf::inline foundation {

// Joins the layers: the composition root (src/app/registrations/) says what stands behind each type, and everyone
// else asks with `Resolve` or `Find`, from `Awake` on. It ends with the engine, its services in reverse order.
//
//   container.RegisterComponent<AdsManager>().As<AdsReadiness>();
//   container.RegisterService<LevelChestService>().Eager();
class Container {
 public:
  template <class T>
  class Registration {
   public:
    explicit Registration(Container& container) : container_(container) {}

    // T also answers for this interface.
    template <class Interface>
    Registration As() const {
      Container& container = container_;
      container.Provide<Interface>([&container]() -> Interface* { return container.Find<T>(); });
      return *this;
    }

    // Made as soon as the container is built, not on first use.
    Registration Eager() const {
      container_.buildSteps_.push_back([&container = container_] { container.Find<T>(); });
      return *this;
    }

   private:
    Container& container_;
  };

  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() { Clear(); }

  static Container& Get() { return Singleton<Container>(); }

  // The scene's T, wherever it stands and whether or not it has woken.
  template <class T>
  Registration<T> RegisterComponent() {
    return Provide<T>([found = Handle<T>()]() mutable -> T* {
      if (!found) found = Scene::FindActive<T>();
      return found;
    });
  }

  // One T, made on first use. Its constructor resolves what it needs.
  template <class T>
  Registration<T> RegisterService() {
    return Provide<T>([this, made = static_cast<T*>(nullptr)]() mutable {
      if (!made) made = static_cast<T*>(services_.emplace_back(std::make_shared<T>()).get());
      return made;
    });
  }

  // An eager service whose `Start()` runs with the scene's start steps.
  template <class T>
  Registration<T> RegisterEntryPoint() {
    startSteps_.push_back([this] { Find<T>()->Start(); });
    return RegisterService<T>().Eager();
  }

  // An object that someone else owns, for as long as it is asked for.
  template <class T>
  Registration<T> RegisterInstance(T& instance) {
    return Provide<T>([&instance] { return &instance; });
  }

  void Build();
  void StartEntryPoints();
  void Clear();

  template <class T>
  T* Find() {
    return static_cast<T*>(FindByKey(&key_<T>));
  }

  [[noreturn]] static void FailUnresolved(std::string_view type);

 private:
  struct Provider {
    std::function<void*()> get;
    std::string_view type;
    bool busy = false;
  };

  // Only its address counts: one for each type, declared or defined.
  template <class T>
  static inline char key_ = 0;

  template <class T>
  Registration<T> Provide(std::function<T*()> get) {
    providers_[&key_<T>] = {std::move(get), TypeName<T>()};
    return Registration<T>(*this);
  }

  void* FindByKey(const void* key);

  std::unordered_map<const void*, Provider> providers_;
  std::vector<std::shared_ptr<void>> services_;
  std::vector<std::function<void()>> buildSteps_;
  std::vector<std::function<void()>> startSteps_;
};

// Null when nothing stands behind T: the way to an interface that a higher layer implements.
template <class T>
T* Find() {
  auto* container = FindSingleton<Container>();
  return container ? container->Find<T>() : nullptr;
}

// Throws when nothing stands behind T.
template <class T>
T& Resolve() {
  T* found = Find<T>();
  if (!found) Container::FailUnresolved(TypeName<T>());
  return *found;
}

}  // namespace qf::inline foundation
