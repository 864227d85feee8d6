/*
 * Plays particle effects on the drawing fixture's engine and checks them by particle counts and by
 * the vertices they draw. Time passes only through engine_.RunFor and RunFrame, so the counts
 * follow from the times in the markup.
 */
#include "drawing_fixture.h"
#include "engine/particles/particle_system.h"

namespace qf {
namespace {

using ParticlesTest = DrawingTest;

TEST_F(ParticlesTest, AnEffectStopsOnceWhenItsLastLayerHasRunOut) {
  Node& node = Make(R"(<ParticleSystem sprite="probe/grey" burst="5" duration="0.2" life="0.5">
    <burst time="0.1" count="2"/>
    <ParticleSystem name="Smoke" sprite="probe/grey" delay="0.5" rate="21" duration="0.5" life="1"/>
  </ParticleSystem>)");
  ParticleSystem& effect = *node.Get<ParticleSystem>();
  const ParticleSystem& smoke = *node.Find("Smoke")->Get<ParticleSystem>();
  int stops = 0;
  effect.Stopped.Connect(&node, [&] { ++stops; });

  effect.Play();
  engine_.RunFor(0.3);
  EXPECT_EQ(effect.ParticleCount(), 7);
  EXPECT_EQ(smoke.ParticleCount(), 0);
  // At 1.2 seconds the last burst, born at 0.1, has been gone since 0.6. Smoke emitted from 0.5 to
  // 1.0, 21 * 0.5 = 10 whole particles, and none has lived its full second yet.
  engine_.RunFor(0.9);
  EXPECT_EQ(effect.ParticleCount(), 0);
  EXPECT_EQ(smoke.ParticleCount(), 10);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(stops, 0);
  engine_.RunFor(2);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, PauseFreezesPlayResumesAndDeactivatingClears) {
  Node& node = Make(R"(<ParticleSystem sprite="probe/grey" rate="1e9" maxParticles="30" speed="100" startSize="10"
                                       loop="true" playOnEnable="true"/>)");
  ParticleSystem& effect = *node.Get<ParticleSystem>();
  engine_.RunFor(0.5);
  EXPECT_EQ(effect.ParticleCount(), 30);
  effect.Pause();
  // A copy, as Build() refills the one list it returns a reference to.
  const DrawList frozen = Build();
  engine_.RunFor(2);
  EXPECT_TRUE(Build() == frozen);
  effect.Play();
  engine_.RunFrame();
  EXPECT_FALSE(Build() == frozen);
  node.SetActive(false);
  EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticlesTest, ASpriteShapeEmitsOnlyFromItsOpaqueParts) {
  ParticleSystem& effect = *Make(R"(<ParticleSystem sprite="probe/grey" startSize="0.1"/>)").Get<ParticleSystem>();
  effect.SetShape(Sprite("probe/quarters"), {2, 1});
  effect.Emit(400);
  EXPECT_LT(Distance(DrawnBounds().Size(), {400, 200}), 15);
  // DrawnBounds() has just filled list_. The clear quarter is the lower right one; the margin of 1
  // allows for the particles' own size.
  for (const DrawList::Vertex& vertex : list_.Vertices()) ASSERT_FALSE(vertex.position.x > 1 && vertex.position.y < -1);
}

}  // namespace
}  // namespace qf
