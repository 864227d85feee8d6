/*
 * Runs the developer commands by name against a started game and checks what they leave in the
 * records, on disk and in the quests. Arguments pass as Value lists, either written out or read
 * from the parameter rows of the cheat menu, so the rows are tested together with the commands.
 * The last test needs no game and checks how claimed coins are summed over ranges of levels.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "daily/quests/daily_quest_manager.h"
#include "devtools/command.h"
#include "devtools/design/level_claimed_coin.h"
#include "devtools/menu/cheat_input_para_item.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/draw/display.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/records/user_data.h"
#include "foundation/save/record_file.h"
#include "gameplay/control/game_manager.h"
#include "support/game_test.h"

namespace qf::devtools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DeveloperCommands : public test::GameTest {
 protected:
  // Both files must be in place before Start, so that the game begins as a non-release build at
  // level 3.
  void SetUp() override {
    assets.Write("Config/BuildConfig.json", R"({"IsRelease": false})");
    WriteSave(DataType::UserData, R"({"CurrentLevel": 3})");
    Start();
  }

  // The name must match a listed command exactly, and the values must follow the order of its
  // parameters.
  static void Call(std::string_view name, const std::vector<Value>& values = {}) {
    std::ranges::find(Commands(), name, &Command::name)->call(values);
  }

  // Runs every command with what empty fields give.
  void CallAll() {
    // The values come from real menu rows left untouched, so a command gets what the menu would
    // hand it, defaults included.
    for (const Command& command : Commands()) {
      std::vector<Value> values;
      for (const Parameter& parameter : command.parameters) {
        auto* row = Instantiate<CheatInputParaItem>("Prefabs/Devtools/ParameterRow", Scene::Canvas());
        row->Show(parameter);
        values.push_back(row->GetParaValue());
      }
      command.call(values);
      // Some game time passes after each call, so that work a command leaves for later frames also
      // runs before the next one.
      RunFor(0.5);
      ASSERT_GE(UserData::Shared().CurrentLevel, 1) << command.name;
    }
  }
};

TEST_F(DeveloperCommands, AllSurviveEmptyArgumentsAtHomeAndInALevel) {
  CallAll();
  gameplay::GameManager::Instance()->PlayGame(GameModeType::Default);
  RunFor(3);
  // The second round runs with a board in play, where commands can take other paths than at home.
  CallAll();
}

TEST_F(DeveloperCommands, QuittingWaitsForItsSaves) {
  // The game started at level 3, so a 2 in the file can only come from this change.
  Call("SET_LEVEL", {2});
  Call("SaveAndQuit");
  EXPECT_TRUE(game->WantsToQuit());
  // No game time passes after the command, so the save must already be on disk once the game wants
  // to quit.
  EXPECT_THAT(RecordFile(DataType::UserData).Read(), ::testing::ContainsRegex(R"("CurrentLevel": ?2)"));
}

TEST_F(DeveloperCommands, WithoutABoardTheLevelStaysAtOneOrMore) {
  const struct {
    std::string_view command;
    std::vector<Value> values;
    // The steps build on each other: NEXT_LEVEL gives 2 because the -5 before it was raised to 1,
    // and PREV_LEVEL at 1 stays there.
    int level;
  } steps[] = {
      {"SET_LEVEL", {0}, 1}, {"PREV_LEVEL", {}, 1}, {"SET_LEVEL", {-5}, 1},
      {"NEXT_LEVEL", {}, 2}, {"SET_LEVEL", {7}, 7},
  };
  for (const auto& step : steps) {
    Call(step.command, step.values);
    EXPECT_EQ(UserData::Shared().CurrentLevel, step.level) << step.command;
  }
}

TEST_F(DeveloperCommands, AQuestResetStartsEveryQuestOfTheDayAgain) {
  daily::DailyQuestManager& quests = *daily::DailyQuestManager::Instance();
  ASSERT_FALSE(quests.QuestConfigItems().empty());
  Call("QUEST_COMPLETE_ALL");
  const int first = quests.QuestConfigItems().front().QuestIndex;
  ASSERT_TRUE(quests.IsCompletedQuest(first));
  // One quest is claimed as well as completed, so that the reset has stars and a claim to undo
  // besides the counts.
  quests.ClaimQuest(first);
  ASSERT_GT(quests.Stars(), 0);

  Call("QUEST_RESET");
  EXPECT_EQ(quests.Stars(), 0);
  for (const auto& quest : quests.QuestConfigItems()) {
    EXPECT_EQ(quests.GetQuestCount(quest.QuestIndex), 0) << quest.QuestIndex;
    EXPECT_FALSE(quests.IsClaimedQuest(quest.QuestIndex)) << quest.QuestIndex;
  }
}

TEST_F(DeveloperCommands, AScreenshotIsNamedAfterSizeLevelAndDate) {
  // The captured bitmap is a single pixel, so the size in the file name has to come from somewhere
  // else.
  Display::Current().capture = [] { return Bitmap{1, 1, {Pixel{}}}; };
  for (const int index : {-1, 1, 3}) Call("TakeScreenshot", {index});
  RunFor(0.1);
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(data.Path() + "/Screenshot")) {
    names.push_back(file.path().filename());
  }
  // ElementsAre with one matcher also demands that the three calls leave exactly one file. The
  // rest of the name after the date is left open.
  EXPECT_THAT(names, ElementsAre(HasSubstr("Screenshot_1290x2796 - 2_2 - 10_3_2025_")));
}

TEST_F(DeveloperCommands, ARowFitsItsParametersTypeAndDefault) {
  // The unary plus turns the lambda into a plain function pointer, whose type spells out the
  // parameters that the signature shows.
  const auto function =
      +[](bool on, DayOfWeek day, float share) { return fmt::format("{} {} {}", on, EnumName(day), share); };
  const Command command = Describe("Try", function, Parameter("on", true), Parameter("day", 5), "share");
  EXPECT_EQ(command.Signature(), "string Try (bool on, DayOfWeek day, float share)");

  std::vector<Value> values;
  for (const Parameter& parameter : command.parameters) {
    auto* row = Instantiate<CheatInputParaItem>("Prefabs/Devtools/ParameterRow", Scene::Canvas());
    row->Show(parameter);
    // Every row gets the same click and the same text, whatever its type. The text reaches only
    // the float, and the bool still ends at its default of true.
    row->Child<Button>("Choice")->Clicked();
    row->Child<TextField>("Field")->SetText("0.25");
    values.push_back(row->GetParaValue());
  }
  EXPECT_EQ(command.call(values), Value("true Saturday 0.25"));
}

TEST_F(DeveloperCommands, ANumberIsReadWithoutItsSpacesAndAnythingElseIsMinusOne) {
  const Command command = Describe(
      "Take", +[](int, float) {}, "whole", "decimal");
  // Outer spaces are dropped, but a space inside, a lone minus, a comma or a number too large for
  // an int gives -1. An empty field gives -1 too, so that is what CallAll passes for a number
  // without a default.
  const std::pair<std::string, Value> cases[] = {{" 42 ", 42},        {"", -1},        {"-", -1},     {"4 2", -1},
                                                 {"99999999999", -1}, {"0.25", 0.25f}, {"1,5", -1.0f}};
  for (const auto& [text, expected] : cases) {
    // The type of the expected value picks the parameter, an int for the first and a float for the
    // second.
    const Parameter& parameter = command.parameters[std::holds_alternative<int>(expected) ? 0 : 1];
    auto* row = Instantiate<CheatInputParaItem>("Prefabs/Devtools/ParameterRow", Scene::Canvas());
    row->Show(parameter);
    row->Child<TextField>("Field")->SetText(text);
    EXPECT_EQ(row->GetParaValue(), expected) << '"' << text << '"';
  }
}

TEST(LevelClaimedCoin, TheLastRangeMayBeShorter) {
  // Three levels make a range: 1 + 2 + 3 gives 6, and the two levels left over give 4 + 5 = 9
  // under a label that ends at 5.
  TWLevelClaimedCoin tally{.Coins = {1, 2, 3, 4, 5}, .Distance = 3};
  tally.CalculateLevelRanges();
  using Range = TWLevelClaimedCoin::LevelData;
  EXPECT_THAT(tally.LevelDatas, ElementsAre(Range{"Level 1 - 3", 6}, Range{"Level 4 - 5", 9}));
}

}  // namespace
}  // namespace qf::devtools
