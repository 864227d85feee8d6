/*
 * Runs the backend manager against the local backend through login, naming and tournament prizes.
 * Its calls finish over later frames, so a test starts one, runs the clock and then looks at
 * callbacks, badges or state. Failures are switched on between those steps to choose which request
 * they hit, and names persist from one Launch to the next.
 */
#include "services/backend/backend_manager.h"

#include "foundation/bus/event_bus.h"
#include "platform/local/backend_server.h"
#include "support/services_fixture.h"
#include "ui/ui_manager.h"

namespace qf::services {
namespace {

using platform::Service;

class BackendManagerTest : public test::ServicesTest {
 protected:
  static BackendManager& Manager() { return *BackendManager::Instance(); }

  // The listener is connected before the manager is first touched, so that a badge raised during
  // login is counted. The count starts again at zero for each launch.
  void Launch() {
    Restart();
    Start();
    badges = 0;
    Listen<ListenType::UserHasTournamentReward>(&listener, [this] { ++badges; });
    Manager();
    RunFor(0.5);
  }

  // Outcomes are appended rather than assigned, so a callback that ran twice, or both callbacks
  // running, would show in the text.
  void Rename(const std::string& name) {
    Manager().UpdateDisplayName(
        name, false, [this] { outcome += "done "; }, [this](const platform::BackendError&) { outcome += "failed "; });
  }

  // As only the cloud side can.
  void SetPrize(const std::string& text) {
    platform::Database(platform->Files().PathOf(platform::BackendServer::kFileName))
        .Query("INSERT OR REPLACE INTO data VALUES (?, ?, 'tournament_prize', ?)",
               {static_cast<int>(platform::BackendServer::Scope::ReadOnly), Manager().PlayerId(), text});
  }

  int PrizePosition() {
    // Zero is a valid answer, so -1 marks a lookup that has not finished within the run below.
    int place = -1;
    Actor reader;
    reader.Run([&]() -> Task<> { place = co_await Manager().GetTournamentPrizePosition(); });
    RunFor(0.1);
    return place;
  }

  int badges = 0;
  std::string outcome;
};

TEST_F(BackendManagerTest, TheBadgeIsLitUntilThePlayerHasChosenAName) {
  Launch();
  const std::string automatic = Manager().DisplayName();
  EXPECT_THAT(automatic, ::testing::MatchesRegex("Player[1-9][0-9]{0,4}"));
  EXPECT_EQ(badges, 0);

  // The second launch finds the automatic name still in use and lights the badge once; the first,
  // which had just assigned it, did not.
  Launch();
  EXPECT_EQ(Manager().DisplayName(), automatic);
  EXPECT_EQ(badges, 1);
  Rename("Wren");
  RunFor(0.5);
  EXPECT_EQ(outcome, "done ");

  Launch();
  EXPECT_EQ(Manager().DisplayName(), "Wren");
  EXPECT_TRUE(Manager().HasChangedName());
  EXPECT_EQ(badges, 0);
  EXPECT_FALSE(Logged(platform->Device().id));
  EXPECT_FALSE(Logged(Manager().SessionTicket()));
}

TEST_F(BackendManagerTest, LoginWaitsForTheNetworkButIsNotTriedAgainAfterAnError) {
  for (const Service failing : {Service::Network, Service::Backend}) {
    Restart();
    Fail(failing);
    Manager();
    RunFor(2);
    EXPECT_FALSE(Manager().IsLoginSuccess());
    Fail(failing, false);
    RunFor(2);
    // A missing network only delays the login, which succeeds once it returns. A backend error
    // ends the attempt, and recovery alone does not start another.
    EXPECT_EQ(Manager().IsLoginSuccess(), failing == Service::Network);
  }
}

TEST_F(BackendManagerTest, AFlagThatCannotBeWrittenEndsInTheFailureCallback) {
  Launch();
  Rename("Wren");
  // The failure begins after the rename was requested but before time runs on. The new name is
  // kept, yet the flag is not, so the caller is told of a failure although the name reads Wren.
  Fail(Service::Backend);
  RunFor(0.5);
  EXPECT_EQ(outcome, "failed ");
  EXPECT_EQ(Manager().DisplayName(), "Wren");
  EXPECT_FALSE(Manager().HasChangedName());
}

TEST_F(BackendManagerTest, AFailedProfileLookupKeepsTheName) {
  // This is raised after the automatic name is sent and before the profile is asked for.
  BackendManager::OnCheckUserHasChangedName.Connect(&listener, [this](bool) { Fail(Service::Backend); });
  Launch();
  EXPECT_TRUE(Logged("Backend profile"));
  EXPECT_THAT(Manager().DisplayName(), ::testing::StartsWith("Player"));
}

TEST_F(BackendManagerTest, APrizeIsAWholeNumberOfAtLeastZero) {
  Launch();
  EXPECT_EQ(PrizePosition(), 0);
  // The last text does not fit a 32-bit int and must give 0 rather than a wrapped place.
  for (const auto& [text, place] : {std::pair{"3", 3}, {"-2", 0}, {"2.5", 0}, {"first", 0}, {"99999999999", 0}}) {
    SetPrize(text);
    EXPECT_EQ(PrizePosition(), place) << text;
  }
}

TEST_F(BackendManagerTest, AClaimPaysOnceAndAlwaysEndsItsSpinner) {
  Launch();
  SetPrize("2");
  int paid = 0;
  // The second claim finds the prize gone: it logs an error and pays nothing, but its spinner must
  // still close.
  for (int claim = 0; claim < 2; ++claim) {
    Manager().ClaimReward([&] { ++paid; });
    EXPECT_TRUE(ui::BaseUIManager::Instance()->IsSpinnerShown());
    RunFor(0.5);
    EXPECT_FALSE(ui::BaseUIManager::Instance()->IsSpinnerShown());
  }
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(test::LoggedError("No prize is waiting"));
}

}  // namespace
}  // namespace qf::services
