#include "screens/home/side_icon_column.h"

#include <gtest/gtest.h>

#include <string>

#include "support/engine_test.h"

namespace qf::screens {
namespace {

class SideIcons : public test::EngineTest {
 protected:
  SideIconColumn& Column(int icons) {
    std::string xml = R"(<SideIconColumn anchor="top-left">)";
    for (int icon = 0; icon < icons; ++icon) xml += R"(<Node size="176 180"><Node name="Pill" size="248 60"/></Node>)";
    xml += "</SideIconColumn>";
    return *Build(xml)->Get<SideIconColumn>();
  }
};

TEST_F(SideIcons, AFullColumnClosesUpBeforeItShrinksAndBothSidesShrinkAlike) {
  // Eight buttons, as the left side has with everything open, and five on the right, in the room that a small window
  // with the banner leaves.
  SideIconColumn& left = Column(8);
  SideIconColumn& right = Column(5);
  left.Pair(right);
  left.SetRoom(1500);
  right.SetRoom(1500);
  const float scale = left.GetNode().Scale().y;
  EXPECT_GT(scale, 0.94f);
  EXPECT_FLOAT_EQ(right.GetNode().Scale().y, scale);
  // The label strips do not shrink with the buttons.
  EXPECT_FLOAT_EQ(left.GetNode().Children()[0]->Find("Pill")->WorldScale().y, 1);

  // With room enough, neither closes up nor shrinks.
  left.SetRoom(2000);
  EXPECT_FLOAT_EQ(left.GetNode().Scale().y, 1);
  EXPECT_FLOAT_EQ(right.GetNode().Scale().y, 1);
  const auto& icons = left.GetNode().Children();
  EXPECT_FLOAT_EQ(icons[0]->AnchoredPosition().y - icons[1]->AnchoredPosition().y, 216);
}

}  // namespace
}  // namespace qf::screens
