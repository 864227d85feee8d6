#pragma once

#include "engine/scene/component.h"

namespace qf::inline foundation {

// A component that looks up its parts when it wakes. An override of `Awake` calls this one first.
class OruBehaviour : public Component {
 public:
  // Looks the parts up again, after they have changed.
  void LoadComponentPublic() { LoadComponent(); }

 protected:
  void Awake() override { LoadComponent(); }
  virtual void LoadComponent() {}
};

}  // namespace qf::inline foundation
