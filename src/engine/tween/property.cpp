/*
 * Defines the getter and setter pairs through which animation code reads and writes objects it
 * knows only as Object, with values packed into Channels. Two templates build the pairs for a
 * Node's vectors, whole or by axis; the rest are written out. The casts are static, so a property
 * used on an object of another class is undefined behaviour, not an error that gets reported.
 */
#include "engine/tween/property.h"

#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"

namespace qf::inline engine::property {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

// The member functions are template arguments because a lambda that captured them could not
// convert to the plain function pointers in Property.
template <Getter get, Setter set>
constexpr Property kWhole = {
    [](const Object& node) { return Channels((static_cast<const Node&>(node).*get)()); },
    [](Object& node, Channels value) { (static_cast<Node&>(node).*set)(value.AsVector()); },
};

/// Leaves the other axis to whoever else is moving it.
template <Getter get, Setter set, float Vec2::*axis>
constexpr Property kAxis = {
    [](const Object& node) { return Channels((static_cast<const Node&>(node).*get)().*axis); },
    [](Object& object, Channels value) {
      // The vector is read afresh at each write, so a change made to the other axis since the last
      // one is kept.
      auto& node = static_cast<Node&>(object);
      Vec2 whole = (node.*get)();
      // A single number travels in x, even for the y axis: kPositionY given 9 turns (3, 4) into
      // (3, 9).
      whole.*axis = value.x;
      (node.*set)(whole);
    },
};

}  // namespace

// The extern declarations in the header give these constants external linkage, which a const at
// namespace scope would otherwise lack. A new property therefore needs a line in both places.
const Property kPosition = kWhole<&Node::Position, &Node::SetPosition>;
const Property kPositionX = kAxis<&Node::Position, &Node::SetPosition, &Vec2::x>;
const Property kPositionY = kAxis<&Node::Position, &Node::SetPosition, &Vec2::y>;
const Property kLocalPosition = kWhole<&Node::LocalPosition, &Node::SetLocalPosition>;
const Property kLocalX = kAxis<&Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x>;
const Property kLocalY = kAxis<&Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y>;
const Property kAnchoredPosition = kWhole<&Node::AnchoredPosition, &Node::SetAnchoredPosition>;
const Property kAnchoredX = kAxis<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x>;
const Property kAnchoredY = kAxis<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y>;
const Property kScale = kWhole<&Node::Scale, &Node::SetScale>;
const Property kScaleX = kAxis<&Node::Scale, &Node::SetScale, &Vec2::x>;
const Property kScaleY = kAxis<&Node::Scale, &Node::SetScale, &Vec2::y>;
const Property kTilt = kWhole<&Node::Tilt, &Node::SetTilt>;
const Property kTiltX = kAxis<&Node::Tilt, &Node::SetTilt, &Vec2::x>;
const Property kTiltY = kAxis<&Node::Tilt, &Node::SetTilt, &Vec2::y>;
const Property kSize = kWhole<&Node::Size, &Node::SetSize>;
const Property kWidth = kAxis<&Node::Size, &Node::SetSize, &Vec2::x>;
const Property kHeight = kAxis<&Node::Size, &Node::SetSize, &Vec2::y>;
const Property kSizeDelta = kWhole<&Node::SizeDelta, &Node::SetSizeDelta>;

// The angle is passed on without wrapping, so a value such as 720 reaches the setter whole.
const Property kRotation = {
    [](const Object& node) { return Channels(static_cast<const Node&>(node).LocalRotation()); },
    [](Object& node, Channels value) { static_cast<Node&>(node).SetLocalRotation(value.x); },
};

// Any value but 0 switches the node on. A glide from 0 to 1 does so at its first step off 0, and
// one from 1 to 0 keeps the node on until exactly 0 is written.
const Property kActive = {
    [](const Object& node) { return Channels(static_cast<const Node&>(node).IsActiveSelf() ? 1.0f : 0.0f); },
    [](Object& node, Channels value) { static_cast<Node&>(node).SetActive(value.x != 0); },
};

const Property kColor = {
    [](const Object& drawable) { return Channels(static_cast<const Drawable&>(drawable).GetColor()); },
    [](Object& drawable, Channels value) {
      // Back and Elastic eases run past their ends, so a channel going from 0 to 1 with OutBack
      // peaks near 1.1 and is written as 1.
      static_cast<Drawable&>(drawable).SetColor(
          {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), Clamp01(value.w)});
    },
};

// Takes the alpha alone, so a fade does not carry old red, green and blue values along with it.
const Property kAlpha = {
    [](const Object& drawable) { return Channels(static_cast<const Drawable&>(drawable).GetColor().a); },
    [](Object& drawable, Channels value) { static_cast<Drawable&>(drawable).SetAlpha(Clamp01(value.x)); },
};

const Property kGroupAlpha = {
    [](const Object& group) { return Channels(static_cast<const CanvasGroup&>(group).Alpha()); },
    [](Object& group, Channels value) { static_cast<CanvasGroup&>(group).SetAlpha(Clamp01(value.x)); },
};

// Unlike the colours and alphas above, the amount is not clamped here, so an overshooting ease
// hands SetFillAmount values beyond its end.
const Property kFill = {
    [](const Object& image) { return Channels(static_cast<const Image&>(image).FillAmount()); },
    [](Object& image, Channels value) { static_cast<Image&>(image).SetFillAmount(value.x); },
};

}  // namespace qf::inline engine::property
