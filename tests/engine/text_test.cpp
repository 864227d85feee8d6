/*
 * Lays out short strings in boxes measured from the font itself, then checks line breaks, the
 * chosen font size, letter positions and parsed markup. Widths are multiples of a measured word,
 * so the expectations do not depend on the glyphs' exact metrics. The last tests go through a Text
 * node to check its preferred size and its drawn size.
 */
#include "engine/text/text.h"

#include "drawing_fixture.h"
#include "engine/text/font.h"

namespace qf {
namespace {

class TextTest : public DrawingTest {
 protected:
  // A side of 0 sets no limit, so an empty box yields the natural size of the text, which the
  // tests use as a ruler.
  TextLayout Lay(std::string_view text, Vec2 box, const TextFormat& format = {}) {
    TextLayout layout;
    layout.Set(Font::Main(), text, format, box);
    return layout;
  }
};

TEST_F(TextTest, WrapsAtSpacesAndKeepsExplicitBreaks) {
  const float word = Lay("screw", {}).Size().x;
  // The box holds two words but not three, so the lines are two words, one word, an empty line and
  // one word.
  const TextLayout wrapped = Lay("screw screw  screw\n\nscrew", {word * 2.5f, 0});
  EXPECT_EQ(wrapped.LineCount(), 4);
  EXPECT_EQ(wrapped.FontSize(), 48);
  // The spaces at a break belong to neither line, so the lone word is centred.
  EXPECT_NEAR(wrapped.Letters()[13].pen.x, word * 0.75f, 0.01f);

  // Without shrinking, a word twice as wide as the box has to break. With it, the next check gets
  // one smaller line.
  const TextLayout unshrunk = Lay("screwscrew", {word * 1.01f, 0}, {.shrink = false});
  EXPECT_EQ(unshrunk.LineCount(), 2);
  EXPECT_EQ(Lay("screwscrew", {word, 0}).LineCount(), 1) << "a word shrinks rather than breaks";
}

TEST_F(TextTest, ALongWordSplitsRatherThanShrinkBelowItsFloor) {
  const float word = Lay("screw", {}).Size().x;
  // Ten letters in the room of six fit on one line at about 48 * 1.2 / 2 = 28.8. That is under the
  // floor of 40, which forces a split, but over the floor of 20, which does not.
  const Vec2 box{word * 1.2f, 48 * 2.2f};
  EXPECT_LT(Lay("screwscrew", box).FontSize(), 30) << "a whole word shrinks";
  const TextLayout split = Lay("screwscrew", box, {.splitBelow = 40});
  EXPECT_EQ(split.LineCount(), 2);
  EXPECT_GE(split.FontSize(), 40);
  EXPECT_LE(split.Size().x, box.x * 1.002f);
  // Above the floor, words stay whole.
  const TextLayout whole = Lay("screwscrew", box, {.splitBelow = 20});
  EXPECT_EQ(whole.LineCount(), 1);
  EXPECT_LT(whole.FontSize(), 30);
}

TEST_F(TextTest, ASplitWordBreaksBeforeItsLastCapitalThatFits) {
  struct Case {
    const char* text;
    const char* fits;      // what the box holds on one line
    std::size_t secondAt;  // the first letter of the second line
  };
  for (const Case& c : {Case{"ZestyHeron", "ZestyHer", 5}, Case{"SunnyBadger", "SunnyBadg", 5},
                        Case{"OakBrassSpanner", "OakBrassSpa", 8}, Case{"screwscrew", "screwscr", 8}}) {
    // The box is exactly as wide as the letters that should fit, and the floor of 47 rules out
    // shrinking instead. "OakBrassSpa" fits, its last capital is the S at 8, so the second line
    // starts there. With no capital, the break comes after the last letter that fits.
    const Vec2 box{Lay(c.fits, {}).Size().x, 48 * 2.2f};
    const TextLayout split = Lay(c.text, box, {.splitBelow = 47});
    ASSERT_EQ(split.LineCount(), 2) << c.text;
    const auto letters = split.Letters();
    // Pen heights grow upward, so the second line has the smaller y.
    EXPECT_GT(letters[c.secondAt - 1].pen.y, letters[c.secondAt].pen.y) << c.text;
    EXPECT_EQ(letters[0].pen.y, letters[c.secondAt - 1].pen.y) << c.text;
    EXPECT_EQ(letters[c.secondAt].pen.y, letters.back().pen.y) << c.text;
  }
}

TEST_F(TextTest, ShrinksUntilItFitsAndNoFurther) {
  for (const char* text : {"2,147,483,647", "WWWWWWWWWWWWWWWWWWWWWWWWW", "You will have 60s more to complete the level",
                           "one\ntwo\nthree\nfour", "a                      b"}) {
    for (const Vec2 box : {Vec2{200, 50}, Vec2{300, 120}, Vec2{40, 400}, Vec2{1, 1}}) {
      SCOPED_TRACE(fmt::format("{} in {}x{}", text, box.x, box.y));
      const TextLayout layout = Lay(text, box, {.margin = 0.1f});
      EXPECT_LE(layout.Size().x, box.x * 1.002f);
      EXPECT_LE(layout.Size().y, box.y * 1.002f);
      // 48 is the size asked for by default, so there is nothing larger to try.
      if (layout.FontSize() == 48) continue;
      // A size slightly above the result must be shrunk again, which proves that the result was
      // not needlessly small. The margin leaves room for an inexact search.
      const float larger = layout.FontSize() * 1.02f + 0.05f;
      EXPECT_LT(Lay(text, box, {.size = larger, .margin = 0.1f}).FontSize(), larger);
    }
  }
}

TEST_F(TextTest, ReadsMarkupAndUtf8AndSurvivesBadOnes) {
  const TextLayout coloured = Lay("a<color=#FF8000>é</color>€", {});
  ASSERT_EQ(coloured.Letters().size(), 3u);
  EXPECT_EQ(coloured.Letters()[0].rgba, std::nullopt);
  EXPECT_EQ(coloured.Letters()[1].rgba, 0xFF8000FF);
  EXPECT_EQ(coloured.Letters()[1].character, U'é');
  EXPECT_EQ(coloured.Letters()[2].rgba, std::nullopt);
  EXPECT_EQ(coloured.Letters()[2].character, U'€');

  // With markup off the tag is plain text: 15 characters and the x.
  EXPECT_EQ(Lay("<color=#FF8000>x", {}, {.markup = false}).Letters().size(), 16u);
  EXPECT_EQ(StripMarkup("1<2 <color=#12>a</color><color=#123456"), "1<2 <color=#12>a<color=#123456");
  // The cut-off three-byte sequence counts as one letter, as do the x and each of the two stray
  // bytes.
  EXPECT_EQ(Lay("\xE2\x82x\xFF\xC3", {}).Letters().size(), 4u);
}

TEST_F(TextTest, ALabelOfItsPreferredSizeIsNeitherWrappedNorShrunk) {
  Text& text = *Make(R"(<Text style="title" text="Level complete!"/>)").Get<Text>();
  text.GetNode().SetSize(text.PreferredSize());
  EXPECT_EQ(text.Layout().LineCount(), 1);
  EXPECT_EQ(text.Layout().FontSize(), 84);
  EXPECT_GT(text.PreferredSize(500).y, 2 * 84);
  EXPECT_EQ(text.Layout().LineCount(), 1) << "measuring must not disturb what is drawn";

  text.GetNode().SetWidth(300);
  EXPECT_LT(text.Layout().FontSize(), 84);
}

TEST_F(TextTest, FontSizesAreDesignUnitsInTheWorldToo) {
  Node& inCanvas = Make(R"(<Text text="25"/>)");
  const float width = DrawnBounds().Size().x;
  // Hidden so that the next bounds cover the world's label alone.
  inCanvas.SetActive(false);
  Make(R"(<Text text="25"/>)", Scene::World());
  EXPECT_NEAR(DrawnBounds().Size().x, width * 1.08f, 0.01f);
}

}  // namespace
}  // namespace qf
