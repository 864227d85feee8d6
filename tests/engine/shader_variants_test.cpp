#include "engine/draw/shader_variants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "drawing_fixture.h"
#include "engine/core/time.h"
#include "platform/sdl/window.h"

namespace qf {
namespace {

class ShaderVariantsTest : public DrawingTest {
 protected:
  platform::Window window_{{.size = {64, 64}, .offscreen = true}};
};

TEST_F(ShaderVariantsTest, EachBatchGetsTheVariantOfItsSwitchesLinkedOnce) {
  // A flat colour, a picture under a soft mask, a flashing picture, the masked picture again and a plain picture, each
  // over the last: five batches and four variants, the masked picture's twice.
  Make(R"(<Node>
    <Image color="#00ff00" at="0 600" size="300"/>
    <RectMask at="0 600" size="400" softness="40 40"><Image sprite="probe/quarters"/></RectMask>
    <Image sprite="probe/quarters" at="0 600" flash="0.5"/>
    <RectMask at="0 600" size="400" softness="40 40"><Image sprite="probe/quarters"/></RectMask>
    <Image sprite="probe/quarters" at="0 600"/>
  </Node>)");
  const DrawList& list = Build();
  ShaderVariants shaders;
  std::set<unsigned> names;
  for (const DrawList::Batch& batch : list.Batches()) {
    const unsigned name = shaders.For(batch).name;
    EXPECT_EQ(shaders.For(batch).name, name) << "asked again";
    names.insert(name);
  }
  EXPECT_EQ(list.Batches().size(), 5u);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(shaders.Count(), 4u);
}

TEST_F(ShaderVariantsTest, TheCompilerIsLetGoFiveSecondsAfterTheLastLink) {
  Make(R"(<Image sprite="probe/quarters"/>)");
  ShaderVariants shaders;
  EXPECT_FALSE(shaders.HoldsCompiler());
  shaders.For(Build().Batches()[0]);
  EXPECT_TRUE(shaders.HoldsCompiler());
  Time::SkipRealTime(4);
  EXPECT_FALSE(shaders.ReleaseIdleCompiler());
  // A variant already linked takes nothing of the compiler.
  shaders.For(Build().Batches()[0]);
  Time::SkipRealTime(2);
  EXPECT_TRUE(shaders.ReleaseIdleCompiler());
  EXPECT_FALSE(shaders.HoldsCompiler());
  EXPECT_FALSE(shaders.ReleaseIdleCompiler());
}

TEST_F(ShaderVariantsTest, AShaderThatDoesNotCompileSaysSoWhenFirstNeeded) {
  std::filesystem::create_directory(folder_ + "/shaders");
  std::ofstream(folder_ + "/shaders/quad.frag") << "void main() { this is not GLSL }\n";
  Make(R"(<Image sprite="probe/quarters"/>)");
  ShaderVariants shaders;
  try {
    shaders.For(Build().Batches()[0]);
    ADD_FAILURE() << "it compiled";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("does not compile"), std::string::npos) << error.what();
  }
  // The copying shader is another.
  EXPECT_NE(shaders.Copy().name, 0u);
}

}  // namespace
}  // namespace qf
