/*
 * Reads the command line, loads the sprites of one folder and writes whichever of the atlas, the
 * contact sheet and the single picture were asked for. The single picture comes last because
 * FitWithin changes the first sprite in place, while DrawContactSheet works on its own copy.
 * Standard exceptions from the work end as one error line and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "art/atlas.h"
#include "art/contact_sheet.h"

int main(int argc, char** argv) {
  using namespace qf::art;

  std::string folder, out, sheet, png, only;
  int cell = 200;
  int side = 0;
  CLI::App app("Draws one folder of SVG sprites; see docs/art.md.");
  app.add_option("folder", folder, "A folder of assets/art")->required()->check(CLI::ExistingDirectory);
  auto* atlasOption = app.add_option("--out", out, "Write the atlas into this folder");
  app.add_option("--sheet", sheet, "Write a labelled contact sheet to this PNG");
  app.add_option("--cell", cell, "Largest side of a sprite on the sheet, in pixels")->check(CLI::Range(16, 1600));
  app.add_option("--png", png, "Write the first sprite to this PNG");
  app.add_option("--side", side, "Largest side of the --png picture, in pixels")->check(CLI::Range(16, 4096));
  app.add_option("--only", only, "Keep only the sprites whose name holds this text")->excludes(atlasOption);
  CLI11_PARSE(app, argc, argv);

  try {
    // Resolves a folder such as "." to its real path, so that filename() gives the atlas a proper
    // name.
    const auto path = std::filesystem::canonical(folder);
    auto sprites = LoadSprites(path);
    // An empty text is found in every name, so without --only nothing is erased.
    std::erase_if(sprites, [&](const SpriteSource& sprite) { return sprite.name.find(only) == std::string::npos; });
    if (sprites.empty() && out.empty()) throw std::runtime_error("no sprite to draw");
    const RenderCache cache(RenderCache::DefaultFolder());
    if (!out.empty()) WriteAtlas(path.filename().string(), sprites, cache, out);
    if (!sheet.empty()) WriteFile(sheet, DrawContactSheet(sprites, cell, cache).ToPng());
    if (!png.empty()) {
      SpriteSource& first = sprites.at(0);
      if (side > 0) FitWithin(first, side);
      WriteFile(png, cache.Render({&first}).front().ToPng());
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
  return 0;
}
