#pragma once

#include <type_traits>

namespace qf::inline engine {

/// The steps of a frame that systems can take part in. See `Engine::RunFrame` for the whole order.
enum class Phase { Input, Physics, Animation, Layout };

/// A singleton that derives from this is ticked in its phase of every frame, from its first use on.
class System {
 public:
  explicit System(Phase phase) : phase_(phase) {}
  virtual ~System() = default;

  Phase GetPhase() const { return phase_; }
  virtual void Tick() = 0;

 private:
  Phase phase_;
};

namespace detail {
template <class T>
inline T* singleton = nullptr;

void AdoptSingleton(void (*destroy)(), System* system);
}  // namespace detail

/// The one T of the running engine. It is made on first use and ends with the engine: after the scene's nodes, and
/// before the singletons that were made earlier.
template <class T>
T& Singleton() {
  if (!detail::singleton<T>) {
    detail::singleton<T> = new T();
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = detail::singleton<T>;
    detail::AdoptSingleton(
        [] {
          delete detail::singleton<T>;
          detail::singleton<T> = nullptr;
        },
        system);
  }
  return *detail::singleton<T>;
}

/// The one T if it exists; for destructors, which must not make one.
template <class T>
T* FindSingleton() {
  return detail::singleton<T>;
}

}  // namespace qf::inline engine
