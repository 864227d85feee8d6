#include "platform/stand_ins/stand_in.h"

#include "engine/draw/canvas_group.h"
#include "engine/tween/tween.h"
#include "platform/platform.h"

namespace qf::platform {

LocalServices& StandIn::Services() { return Platform::Current().Local(); }

void StandIn::Awake() { tween::Fade(Sibling<CanvasGroup>(), 1, kFadeSeconds).From(0).Unscaled().Id(this); }

void StandIn::Dismiss() {
  SetEnabled(false);
  const Handle<CanvasGroup> group = Sibling<CanvasGroup>();
  group->SetBlocksTouches(false);
  // The fade-in shares this id and must stop before the opposite fade starts.
  tween::Kill(this);
  tween::Fade(group, 0, kFadeSeconds).Unscaled().Id(this).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace qf::platform
