/*
 * Runs the booster tools and board effects from their prefabs and checks them by the clock: what
 * shows, what has been called and what has gone back to the pool at a given second. The tools hang
 * under one node made for each test, where both they and the screws they drop are looked up.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/effects/break_wood_effect.h"
#include "gameplay/board/effects/dummy_screw.h"
#include "gameplay/board/pool_ctrl.h"
#include "gameplay/board/tools/booster_tools.h"

namespace qf::gameplay {
namespace {

class Tools : public BarTest {
 protected:
  Node& tools = *Instantiate("Prefabs/Board/BoosterTools", Scene::World());
};

TEST_F(Tools, EachActsForItsTimeAndIsThenHiddenAtRest) {
  const auto all = tools.GetAllInChildren<ModelTarnwick>();
  ASSERT_EQ(all.size(), 3u);
  for (ModelTarnwick* tool : all) {
    const Affine rest = tool->Child("GFX")->WorldMatrix();
    tool->MoveToTarget({1, 2}, tool->ActionTime(), 0.5f, {}, {});
    // Stops 0.05 s short of the end, wait included; the next run ends 0.05 s past it.
    engine.RunFor(0.5 + tool->ActionTime() - 0.05);
    EXPECT_TRUE(tool->Child("GFX")->IsActive());
    EXPECT_NEAR(tool->Position().x, 1, 0.001f);
    engine.RunFor(0.1);
    EXPECT_FALSE(tool->Child("GFX")->IsActive());
    EXPECT_EQ(tool->Child("GFX")->WorldMatrix(), rest);
  }
}

TEST_F(Tools, TheScrewdriversCopyFallsAwayUnlessTheToolIsStopped) {
  auto& screwdriver = *tools.GetInChildren<ModelScrewdriver>();
  std::string calls;
  const auto start = [&] {
    screwdriver.MoveToTarget(
        {}, 1, 0.5f, [&] { calls += 'b'; }, [&] { calls += 'd'; });
  };
  start();
  engine.RunFor(3);
  EXPECT_EQ(calls, "bd");
  ASSERT_NE(tools.GetInChildren<DummyScrew>(), nullptr);
  EXPECT_LT(tools.GetInChildren<DummyScrew>()->Position().y, 0);
  // The first copy has to be gone by the last check, which expects to find none.
  engine.RunFor(3);

  start();
  engine.RunFor(1);
  screwdriver.DisableModel();
  engine.RunFor(1);
  EXPECT_EQ(calls, "bdb");
  EXPECT_EQ(tools.GetInChildren<DummyScrew>(), nullptr);
}

TEST_F(Tools, SplintersBurstWhereTheHammeredPlateWas) {
  Load();
  auto& effect = *tools.GetInChildren<BreakWoodEffect>();
  box.Board().OnRemoveIron(box.IronAt(0));
  effect.PlayEffect(box.IronAt(0));
  box.RunFrames(2);
  EXPECT_NEAR(effect.Child<ParticleSystem>("Renderer")->ParticleCount(), 42, 1);
  EXPECT_LT(Distance(effect.Child("Renderer")->Position(), {0, 2}), 0.001f);
}

TEST_F(Tools, PooledEffectsGoBackByThemselvesButNeverInALaterUse) {
  BoardEffects& effects = *Instantiate<BoardEffects>("Prefabs/Board/BoardEffects", box.Builder());
  PoolCtrl& pool = box.Builder().Pool();
  effects.PlayIronSolvedEffect({3.4f, -12});
  EXPECT_LT(Distance(effects.GetNode().Children().back()->Position(), {2.4f, -7}), 0.001f);
  engine.RunFor(1);
  // The first effect would go back between 1 and 1.6 s after its start, which is within the first
  // second of the later use. One still handed out at 2 s shows that the earlier return no longer
  // counts.
  pool.KillPool();
  effects.PlayIronSolvedEffect({0, -12});
  engine.RunFor(1);
  EXPECT_EQ(pool.HandedOutCount(), 1);
  engine.RunFor(0.6);
  EXPECT_EQ(pool.HandedOutCount(), 0);
}

}  // namespace
}  // namespace qf::gameplay
