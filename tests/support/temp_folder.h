#pragma once

#include <string>
#include <string_view>

namespace qf::test {

/// A fresh folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  /// Makes the folders on the way.
  void Write(std::string_view file, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace qf::test
