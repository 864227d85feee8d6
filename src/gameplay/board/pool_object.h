#pragma once

namespace qf::gameplay {

/// A component on the root of a pooled template.
class IPoolObject {
 public:
  /// Taken from the pool.
  virtual void Setup() = 0;
  /// About to go back.
  virtual void Release() = 0;

 protected:
  ~IPoolObject() = default;
};

}  // namespace qf::gameplay
