#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/type_name.h"

namespace qf::inline engine {

/// The read-only files that ship with the game, by their path below the asset folder ("Config/GameConfig.json").
class Assets {
 public:
  Assets();

  static Assets& Get() { return Singleton<Assets>(); }

  /// The folder share/ beside the running program's folder.
  static std::string ShareFolder();

  /// Files in this folder replace the shipped ones, and those of overlays added before.
  void AddOverlay(std::string folder);

  /// Where the file lies on disk. A path that leads out of the asset folder finds nothing.
  std::optional<std::string> Locate(std::string_view path) const;
  bool Exists(std::string_view path) const { return Locate(path).has_value(); }
  std::optional<std::string> Read(std::string_view path) const;

  /// The files in and below a folder that end in `extension`, sorted, as paths without that ending.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  /// The one T of this path, made by `load` (which gives a smart pointer, or null for none) on first use.
  template <class T, class Load>
  T* Shared(std::string_view path, Load&& load) {
    std::string key = std::string(TypeName<T>()).append(":").append(path);
    auto found = shared_.find(key);
    if (found == shared_.end()) {
      std::shared_ptr<T> loaded = load();
      if (!loaded) return nullptr;
      found = shared_.emplace(std::move(key), std::move(loaded)).first;
    }
    return static_cast<T*>(found->second.get());
  }

 private:
  std::vector<std::string> folders_;
  std::map<std::string, std::shared_ptr<void>> shared_;
};

}  // namespace qf::inline engine
