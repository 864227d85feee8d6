/*
 * Pins the JSON form of described structs and how text is read back into them. Sample gathers the
 * kinds of field the reader and writer must handle: a base, enums, nested records, lists, maps,
 * optionals, vectors and colours. Its tests write it, parse the result, overlay partial text on
 * it, and feed it bad text that must leave it as it was.
 */
#include "foundation/records/record_json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/core/math.h"
#include "foundation/records/item.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Named {
  std::string name = "plain";
};
// The second argument lists the bases and the third the members. The order of the members here is
// their order in the text.
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Sample : Named {
  bool on = false;
  float share = 0.1f;
  Item prize{ItemType::Gold, 2};
  std::vector<Item> items{{ItemType::Coin, 7}};
  std::map<ItemType, int> counts;
  std::optional<int> limit;
  Vec3 at;
  Color tint;
};
BOOST_DESCRIBE_STRUCT(Sample, (Named), (on, share, prize, items, counts, limit, at, tint))

TEST(RecordJson, WritesBasesFirstAndReadsItsOwnText) {
  Sample sample;
  sample.name = "a\"b\\c\n\x01é";
  sample.counts = {{ItemType::Undo, -3}};
  sample.at = {1, -2.5f, -0.0f};  // a negative zero reads back as 0, so it is written so
  const std::string text = WriteRecord(sample);
  // Enums are written as numbers, also as map keys, where JSON demands a string. The control
  // character is escaped, while é stays as it is.
  EXPECT_EQ(text, R"({"name":"a\"b\\c\n\u0001é","on":false,"share":0.1,"prize":{"Type":6,"Amount":2},)"
                  R"("items":[{"Type":1,"Amount":7}],"counts":{"6100":-3},"limit":null,"at":{"x":1,"y":-2.5,"z":0},)"
                  R"("tint":{"r":1,"g":1,"b":1,"a":1}})");
  // The structs define no equality, so the round trip is compared as text.
  EXPECT_EQ(WriteRecord(ParseRecord<Sample>(text)), text);
}

TEST(RecordJson, IndentsForTheConsole) {
  EXPECT_EQ(ToJson(std::vector<Items>{{}, {{{ItemType::Coin, 5}}}}), R"([
  {
    "ListItem": []
  },
  {
    "ListItem": [
      {
        "Type": 1,
        "Amount": 5
      }
    ]
  }
])");
}

TEST(RecordJson, NothingInARecordMakesItsTextUnreadable) {
  Sample sample;
  // JSON has no form for NaN, so the writer must put something there that the parser accepts.
  sample.share = NAN;
  // Each tail breaks UTF-8 in its own way: a stray byte, cut-off sequences, an overlong form, a
  // surrogate and a code point above U+10FFFF. The number of replacement characters is left open.
  for (const char* broken : {"\xFF", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    sample.name = std::string("😀") + broken;
    EXPECT_THAT(ParseRecord<Sample>(WriteRecord(sample)).name, testing::StartsWith("😀\uFFFD"));
  }
}

TEST(RecordJson, OverlaysOnlyWhatTheTextNames) {
  Sample sample;
  sample.on = true;
  sample.limit = 4;
  sample.counts = {{ItemType::Coin, 1}};
  // Objects merge, so prize keeps its Type, but lists and maps are replaced whole. A null clears
  // an optional and leaves a plain number alone. 9.0 counts as the whole number 9.
  ReadRecord(R"({"prize":{"Amount":9.0},"items":[{"Type":"Drill"},{"Type":77}],"counts":{"Gold":2},"share":null,
                 "limit":null,"at":[3,4],"tint":"#ff0000","Unknown":[{}]})",
             sample);
  EXPECT_TRUE(sample.on);
  EXPECT_EQ(sample.share, 0.1f);
  EXPECT_EQ(sample.prize, (Item{ItemType::Gold, 9}));
  EXPECT_EQ(sample.items, (std::vector<Item>{{ItemType::Drill, 0}, {ItemType{77}, 0}}));
  EXPECT_EQ(sample.counts, (std::map<ItemType, int>{{ItemType::Gold, 2}}));
  EXPECT_EQ(sample.limit, std::nullopt);
  EXPECT_EQ(sample.at, (Vec3{3, 4, 0}));
  EXPECT_EQ(sample.tint, (Color{1, 0, 0, 1}));
}

TEST(RecordJson, BadTextNamesTheFieldAndChangesNothing) {
  // 2147483648 is one more than a 32-bit int holds. 1e39 fits a double but not a float, so the
  // field is named; 1e999 is too large even for a double and gives another message.
  const std::pair<std::string, std::string> cases[] = {
      {R"("items":[{},{"Amount":"3"}])", "items[1].Amount: expected a number, found a text"},
      {R"("items":{})", "items: expected a list"},
      {R"("prize":7)", "prize: expected an object"},
      {R"("prize":{"Amount":2147483648})", "prize.Amount: 2147483648 is out of range"},
      {R"("prize":{"Amount":18446744073709551615})", "out of range"},
      {R"("prize":{"Amount":-1e300})", "out of range"},
      {R"("prize":{"Amount":1.5})", "whole number"},
      {R"("prize":{"Type":"Gem"})", R"(prize.Type: unknown name "Gem")"},
      {R"("share":1e39)", "share: 1e+39 is out of range"},
      {R"("share":1e999)", "overflow"},
      {R"("counts":{"Gem":1})", "counts.Gem: not a key"},
      {R"("at":[1,2,3,4])", "at: wrong number"},
      {R"("tint":"#12")", "not a colour"},
      {R"("on":tru)", "parse error"},
      {R"("x":)" + std::string(200'000, '['), "nested deeper"},
  };
  for (const auto& [member, message] : cases) {
    Sample sample;
    // The valid name comes first, so a reader that stored fields as it went would be caught by the
    // comparison below.
    const std::string text = R"({"name":"changed",)" + member + "}";
    EXPECT_THAT([&] { ReadRecord(text, sample); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    EXPECT_EQ(WriteRecord(sample), WriteRecord(Sample{})) << message;
  }
}

TEST(RecordJson, BracketsInsideTextsAreNotNesting) {
  // The escaped quote must not end the string early, or the 500 brackets would count as depth. The
  // size is 1 + 500 = 501.
  EXPECT_EQ(ParseRecord<Named>(R"({"name":"\")" + std::string(500, '[') + R"("})").name.size(), 501u);
}

}  // namespace
}  // namespace qf
