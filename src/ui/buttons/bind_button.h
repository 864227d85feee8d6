#pragma once

#include "engine/scene/component.h"
#include "ui/buttons/feedback.h"

namespace qf::ui {

enum class Feedback { None, Click, Claim };

// Makes a tap on the node's `UIButton` or plain `Button` play the feedback and run the handler, for as long as the
// owner lives. A node with neither is a template error.
void BindButton(const Object& owner, Node& button, Action handler, Feedback feedback = Feedback::Click);

}  // namespace qf::ui
