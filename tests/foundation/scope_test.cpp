/*
 * Checks who owns the program's long-lived objects and how they are found: singleton components,
 * managers that make themselves, and the container of services. Tests create or register objects,
 * then run a frame or restart the engine and look at what can still be found. Construction and
 * destruction order is read from a shared string.
 */
#include "foundation/runtime_fixture.h"
#include "foundation/scope/base_manager.h"
#include "foundation/scope/container.h"
#include "foundation/scope/singleton_behaviour.h"

namespace qf {
namespace {

using ScopeTest = RuntimeTest;
using testing::ElementsAre;

struct Named {
  virtual ~Named() = default;
  virtual std::string Name() const = 0;
};

struct Manager : SingletonBehaviour<Manager>, Named {
  std::string Name() const override { return "manager"; }
  void OnInited() override { ++inits; }
  int inits = 0;
};

TEST_F(ScopeTest, TheFirstManagerToWakeIsTheInstanceUntilItIsDestroyed) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_THAT(log::Errors(), ElementsAre("No Manager Singleton Instance."));

  Manager& first = Add<Manager>();
  const Handle<Manager> second = Add<Manager>();
  const Handle<Node> secondNode = second->GetNode();
  RunFrames(1);
  EXPECT_EQ(Manager::Instance(), &first);
  // Only the surplus component goes, after a frame. The node that carried it stays.
  EXPECT_FALSE(second);
  EXPECT_TRUE(secondNode);

  first.Init();
  first.Init();
  first.Init(true);
  // Plain repeats of Init do nothing, while Init(true) runs OnInited once more, so three calls
  // leave 2.
  EXPECT_EQ(first.inits, 2);

  Restart();
  EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(ScopeTest, ABaseManagerMakesItselfAndOutlivesTheScene) {
  struct Menu : BaseManager<Menu> {};
  const Handle<Menu> menu = Menu::Instance();
  assets_.Write("Scenes/Empty.xml", "<Scene/>");
  ASSERT_TRUE(Scene::Current().Load("Empty"));
  RunFrames(1);
  ASSERT_TRUE(menu);
  EXPECT_EQ(Menu::Instance(), menu.Get());
}

// Outside the fixture because the destructors still write to it while the engine shuts down. The
// test has to clear it first.
std::string story;

struct Lazy {
  Lazy() { story += "+lazy"; }
  ~Lazy() { story += "-lazy"; }
};

struct EntryPoint {
  EntryPoint() { story += "+entry"; }
  ~EntryPoint() { story += "-entry"; }
  void Start() { story += "!"; }
  // Members are initialised before the constructor's body, so "+lazy" comes before "+entry".
  Lazy& lazy = Resolve<Lazy>();
};

TEST_F(ScopeTest, ServicesAreMadeOnceAndEndBeforeWhatTheyUse) {
  story.clear();
  Container& container = Container::Get();
  // Registered ahead of the service it needs: the order of making follows Resolve, not
  // registration, and registering makes nothing yet.
  container.RegisterEntryPoint<EntryPoint>();
  container.RegisterService<Lazy>();
  EXPECT_EQ(story, "");
  container.Build();
  container.StartEntryPoints();
  EXPECT_EQ(&Resolve<EntryPoint>().lazy, &Resolve<Lazy>());

  Restart();
  // The end runs in reverse, so EntryPoint's reference to Lazy holds through its destructor.
  EXPECT_EQ(story, "+lazy+entry!-entry-lazy");
  EXPECT_EQ(Find<Lazy>(), nullptr);
  EXPECT_THROW(Resolve<Lazy>(), std::logic_error);
}

TEST_F(ScopeTest, AnInterfaceAnswersOnlyWhileItsComponentLives) {
  // The registration may come before any such component exists; until then Find gives null.
  Container::Get().RegisterComponent<Manager>().As<Named>();
  EXPECT_EQ(Find<Named>(), nullptr);
  Node& node = Add<Manager>();
  EXPECT_EQ(Resolve<Named>().Name(), "manager");
  node.Destroy();
  RunFrames(1);
  EXPECT_EQ(Find<Named>(), nullptr);
}

TEST_F(ScopeTest, AServiceThatNeedsItselfIsAnErrorAndNotAnOverflow) {
  struct Circular {
    // Without a check, each construction would start another until the stack ran out.
    Circular() { Resolve<Circular>(); }
  };
  Container::Get().RegisterService<Circular>();
  EXPECT_THROW(Resolve<Circular>(), std::logic_error);
}

}  // namespace
}  // namespace qf
