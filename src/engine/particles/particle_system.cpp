/*
 * Emits, moves and draws the particles of one node, while play, pause, stop and clear act on the
 * systems of its whole subtree. `Update` passes the frame time to `Advance`, which ages the
 * particles, removes the dead and lets `RunEmitter` add new ones. `emitting_` holds while new
 * particles are due, `running_` until the subtree has no work left, and `paused_` freezes the
 * system. Positions are in the node's space if `followsNode` is set and in world space otherwise,
 * which moving, creating and drawing must agree on.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/particles/sprite_coverage.h"

namespace qf::inline engine {
namespace {

constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kLongestPrewarm = 10;

template <class T>
T OverLife(const std::vector<T>& values, float share, T fallback) {
  if (values.empty()) return fallback;
  // For values 0, 1, 0 and share 0.25, `at` is 0.5, so the result is halfway between the first
  // two: 0.5. At share 1 the index is the last one, and `min` keeps its neighbour in range.
  const float at = Clamp01(share) * (values.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], at - index);
}

template <class Function>
void ForEachSystem(const Node& node, const Function& function) {
  if (auto* system = dynamic_cast<ParticleSystem*>(node.GetRole<Component>(Role::Visual))) function(*system);
  for (const auto& child : node.Children()) ForEachSystem(*child, function);
}

// The square root of the area scale: axes of length 2 and 8 at right angles give 4. `abs` allows
// for a mirrored node.
float AverageScale(const Affine& matrix) { return std::sqrt(std::abs(Cross(matrix.xAxis, matrix.yAxis))); }

}  // namespace

QF_COMPONENT(ParticleSystem);

void ParticleSystem::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  def_.Read(attributes);
}

void ParticleSystem::OnEnable() {
  if (def_.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  running_ = emitting_ = paused_ = false;
}

void ParticleSystem::Play() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) {
    const bool resumes = system.paused_ || (system.emitting_ && system.def_.loop);
    system.paused_ = false;
    if (!resumes) system.Begin();
  });
}

void ParticleSystem::Pause() {
  // An idle system is not marked, or the next `Play` would resume it instead of beginning it.
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.paused_ = system.running_; });
}

void ParticleSystem::Stop() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(GetNode(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::StopAndClear() {
  Stop();
  Clear();
}

bool ParticleSystem::IsPlaying() const { return !paused_ && HasWorkLeft(); }

bool ParticleSystem::HasWorkLeft() const {
  bool hasWork = false;
  ForEachSystem(GetNode(), [&](const ParticleSystem& system) {
    // `Play` reaches disabled systems too; they do not count here, so they cannot hold back the
    // end.
    hasWork |= system.IsActiveAndEnabled() && (system.emitting_ || !system.particles_.empty());
  });
  return hasWork;
}

void ParticleSystem::SetShape(Sprite sprite, Vec2 scale) {
  def_.shape = sprite ? EmitterShape::Sprite : EmitterShape::Point;
  def_.shapeSprite = sprite;
  def_.area = sprite.Size() * scale / (GetNode().IsInCanvas() ? 1 : kDesignUnitsPerWorldUnit);
}

void ParticleSystem::Begin() {
  running_ = emitting_ = true;
  time_ = -def_.delay;
  owed_ = 0;
  // Skipped while old particles live, since advancing would age them as well.
  if (!def_.prewarm || !particles_.empty()) return;
  for (float run = 0; run < std::min(def_.life.max, kLongestPrewarm); run += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Update() {
  if (!running_ || paused_) return;
  Advance(Time::Delta());
  if (emitting_ || !particles_.empty() || HasWorkLeft()) return;
  // Cleared first, so that `Stopped` may start the system again.
  running_ = false;
  Stopped();
}

void ParticleSystem::Advance(float seconds) {
  // Gravity points down the screen however the node is turned.
  const Affine& matrix = GetNode().WorldMatrix();
  // Both forms give gravity in the node's units: for a free particle of a node at scale 2, gravity
  // 10 pulls at 20 in world space.
  const Vec2 down = def_.followsNode ? Normalized(matrix.Inverse().Vector({0, -1})) : Vec2{0, -AverageScale(matrix)};
  const Vec2 fall = down * (def_.gravity * seconds);
  // The exponential makes drag independent of the frame rate: two half steps keep as much speed as
  // one whole step.
  const float kept = std::exp(-def_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const float from = time_;
  time_ += seconds;
  for (const ParticleBurst& burst : def_.bursts) {
    // Half open, so a burst on the edge between two steps fires once.
    if (burst.time >= from && burst.time < time_) Emit(burst.count);
  }
  // Counts only the part of the step between 0 and `duration`. At rate 30 and 60 frames a second
  // each step adds 0.5, so a particle comes every second frame.
  owed_ += def_.rate * std::max(std::min(time_, def_.duration) - std::max(from, 0.0f), 0.0f);
  Emit(static_cast<int>(std::min<float>(owed_, def_.maxParticles)));
  // Only the fraction is kept; particles that found no room are not owed later.
  owed_ -= std::floor(owed_);
  if (time_ < def_.duration) return;
  emitting_ = def_.loop;
  time_ = 0;
}

void ParticleSystem::Emit(int count) {
  running_ = true;
  if (def_.sprites.empty()) return;
  for (count = std::min(count, def_.maxParticles - ParticleCount()); count > 0; --count) {
    particles_.push_back(MakeParticle(Random::Effects()));
  }
}

Vec2 ParticleSystem::PickOrigin(Random& random) const {
  const auto inSquare = [&] { return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)}; };
  switch (def_.shape) {
    case EmitterShape::Point: return {};
    case EmitterShape::Circle: return random.InsideUnitCircle() * def_.area / 2;
    case EmitterShape::Ring: return Rotated({1, 0}, random.Range(0.0f, 360.0f)) * def_.area / 2;
    case EmitterShape::Box: return inSquare() * def_.area;
    case EmitterShape::Sprite: break;
  }
  const SpriteFrame* frame = def_.shapeSprite.Frame();
  const auto points = frame ? OpaquePoints(*frame) : std::span<const Vec2>();
  if (points.empty()) return {};
  // The shift of up to half a grid step hides the grid, and subtracting the pivot puts the
  // picture's pivot at the node's origin.
  return (random.Pick(points) + inSquare() / kCoverageGrid - frame->pivot) * def_.area;
}

ParticleSystem::Particle ParticleSystem::MakeParticle(Random& random) const {
  const Vec2 origin = PickOrigin(random);
  const float degrees =
      def_.outwards ? random.Range(0.0f, 360.0f) : def_.direction + def_.spread * random.Range(-0.5f, 0.5f);
  // An origin exactly in the middle has no outward direction, so it takes the random one.
  const Vec2 heading = def_.outwards && origin != Vec2{} ? Normalized(origin) : Rotated({1, 0}, degrees);
  Particle particle{.position = origin,
                    .velocity = heading * def_.speed.Pick(random),
                    .age = 0,
                    .life = def_.life.Pick(random),
                    .size = def_.size.Pick(random),
                    .angle = def_.angle.Pick(random),
                    .spin = def_.spin.Pick(random),
                    .flutter = def_.flutter.Pick(random),
                    .color = def_.colors.empty() ? Color{} : random.Pick(def_.colors),
                    .frame = random.Pick(def_.sprites).Frame()};
  // Converted once at birth, so later moves of the node do not carry the particle along.
  if (!def_.followsNode) {
    const Affine& matrix = GetNode().WorldMatrix();
    particle.position = matrix.Point(particle.position);
    particle.velocity = matrix.Vector(particle.velocity);
    particle.size *= AverageScale(matrix);
  }
  return particle;
}

void ParticleSystem::Draw(Painter& painter) const {
  if (!def_.followsNode) painter.SetSpace({});
  for (const Particle& particle : particles_) {
    if (!particle.frame) continue;
    const SpriteFrame& frame = *particle.frame;
    const float share = particle.age / particle.life;
    Color color = GetColor() * particle.color * OverLife(def_.colorOverLife, share, Color{});
    color.a *= OverLife(def_.alphaOverLife, share, 1.0f);
    const float width = particle.size * OverLife(def_.sizeOverLife, share, 1.0f);
    const float height = width * frame.size.y / frame.size.x;
    // At least half the diagonal, so the bounds hold at any rotation: 6 by 8 has a half diagonal
    // of 5 and a reach of 7.
    const float reach = (width + height) / 2;
    const Vec2 at = particle.position;
    if (!painter.Begin(frame.page, color, GetMaterial(), Inflated({at, at}, {reach, reach}))) continue;

    const bool aligned = def_.alignToMotion && particle.velocity != Vec2{};
    const Vec2 axis = Rotated(aligned ? Normalized(particle.velocity) : Vec2{1, 0}, particle.angle);
    const Vec2 across = axis * (width / 2);
    // Flutter turns the picture about its width axis: at 180 degrees a second it is edge-on after
    // 0.5 s and upside down after 1 s.
    const Vec2 up = Vec2{-axis.y, axis.x} * (height / 2 * std::cos(ToRadians(particle.flutter * particle.age)));
    painter.AddQuad({at - across - up, at + across - up, at + across + up, at - across + up},
                    CornersOf({frame.TexelAt({0, 0}), frame.TexelAt({1, 1})}));
  }
}

}  // namespace qf::inline engine
