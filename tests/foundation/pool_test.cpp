/*
 * Checks how copies of a prefab are handed out, returned and reused, both through the manager by
 * prefab name and directly on a typed pool. The fixture writes two prefabs and a scene holding
 * both kinds of pool, then loads it. Tests spawn and kill copies, and run a frame where a removal
 * or a move needs one to show.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/pool/generic_pool.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/runtime_fixture.h"

namespace qf {
namespace {

struct Spark : Component {};
struct SparkPool : GenericPool<Spark> {};
QF_COMPONENT(Spark);
QF_COMPONENT(SparkPool);

class PoolTest : public RuntimeTest {
 protected:
  PoolTest() {
    // The files must exist before Load, since the scene's pools name the Spark prefab. Loose gets
    // no pool on purpose.
    assets_.Write("Spark.xml", "<Spark/>");
    assets_.Write("Loose.xml", "<Spark/>");
    assets_.Write("Scenes/Pools.xml", R"(<Scene><World>
        <Node name="Holder" at="10 0"/>
        <Pool prefab="Spark" initialSize="2"/>
        <SparkPool prefab="Spark" maxCapacity="1"/>
        <PoolManager/>
      </World></Scene>)");
    EXPECT_TRUE(Scene::Current().Load("Pools"));
  }

  static PoolManager& Manager() { return *PoolManager::Instance(); }
};

TEST_F(PoolTest, APoolGrowsOnDemandAndReusesTheLastCopyReturned) {
  Pool& pool = *Scene::FindActive<Pool>();
  Node* holder = Scene::World().Find("Holder");
  Node* copies[] = {Manager().Spawn("Spark"), Manager().Spawn("Spark", {.position = {3, 0}, .parent = holder}),
                    Manager().Spawn("Spark", {.position = {3, 0}, .parent = holder, .useLocalPosition = true})};
  // Without a parent a copy stays under its pool. Under Holder at x = 10, a world position of 3
  // stays 3, while a local one gives 10 + 3 = 13.
  EXPECT_EQ(copies[0]->Parent(), &pool.GetNode());
  EXPECT_FLOAT_EQ(copies[1]->Position().x, 3);
  EXPECT_FLOAT_EQ(copies[2]->Position().x, 13);

  for (Node* copy : copies) Manager().Kill(copy);
  // A second return of the same copy must not raise the count above 3.
  Manager().Kill(copies[0]);
  RunFrames(1);
  EXPECT_EQ(pool.PooledCount(), 3);
  EXPECT_EQ(holder->ChildCount(), 0);
  EXPECT_EQ(Manager().Spawn("Spark"), copies[2]);
  EXPECT_TRUE(copies[2]->IsActive());
}

TEST_F(PoolTest, AReturnedCopyDoesNothingMore) {
  Spark* spark = Manager().Spawn<Spark>("Spark");
  int calls = 0;
  spark->After(0.1, [&] { ++calls; });
  Listen<ListenType::Lose>(spark, [&] { ++calls; });
  Manager().Kill(*spark);
  // Getting the same object back matters: its old timer and listener would now fire if Kill had
  // left them.
  ASSERT_EQ(Manager().Spawn<Spark>("Spark"), spark);
  Broadcast<ListenType::Lose>();
  RunFor(0.2);
  EXPECT_EQ(calls, 0);
}

TEST_F(PoolTest, ATemplateWithoutAPoolIsMadeAndDestroyed) {
  const Handle<Node> loose = Manager().Spawn("Loose");
  ASSERT_TRUE(loose && loose->IsActive());
  Manager().Kill(loose.Get());
  RunFrames(1);
  EXPECT_FALSE(loose);
  EXPECT_EQ(Manager().Spawn("Missing"), nullptr);
}

TEST_F(PoolTest, AGenericPoolKeepsNoMoreThanItsCapacityAndNoCopyTwice) {
  SparkPool& pool = *Scene::FindActive<SparkPool>();
  const Handle<Spark> kept = pool.Get();
  const Handle<Spark> surplus = pool.Get();
  pool.Release(*kept);
  pool.Release(*kept);
  pool.Release(*surplus);
  RunFrames(1);
  EXPECT_EQ(log::Errors().size(), 1u);
  EXPECT_FALSE(surplus);
  EXPECT_FALSE(kept->GetNode().IsActive());
  EXPECT_EQ(pool.Get(), kept.Get());
  // Had the double release stored the copy twice, this second Get would return it again.
  EXPECT_NE(pool.Get(), kept.Get());
}

}  // namespace
}  // namespace qf
