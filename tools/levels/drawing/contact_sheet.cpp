/*
 * Draws the steps of boards as flat SVG shapes on a grid and turns the whole sheet into PNG bytes
 * in one go. DrawContactSheet works out the grid from kCell and has DrawBoard write each cell.
 * DrawBoard appends its shapes from back to front, since SVG paints in the order of the text, so
 * the order of its loops decides what hides what. Boards are written in their own units with y
 * upward, and the sheet flips and places them.
 */
#include "levels/drawing/contact_sheet.h"

#include <fmt/format.h>

#include <map>

#include "art/bitmap.h"
#include "gameplay/board/data/board_art.h"
#include "levels/drawing/picture.h"

namespace qf::levels {
namespace {

using gameplay::Step;

/// In world units: the board, and its caption under it.
constexpr Vec2 kCell{9.4f, 12.4f};

// A shade below 1 darkens: a channel of 0.8 is written as 204 at shade 1 and as 112 at the 0.55 of
// a plate's outline.
std::string Paint(Color colour, float shade) {
  return fmt::format("rgb({:.0f},{:.0f},{:.0f})", 255 * colour.r * shade, 255 * colour.g * shade,
                     255 * colour.b * shade);
}

std::string Disc(Vec3 at, float radius, std::string_view fill) {
  return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="#333" stroke-width=".06"/>)", at.x, at.y,
                     radius, fill);
}

// `rank` counts the plates of its layer before it in the step, which gives it its tone as in the game.
std::string DrawPlate(const Step& step, const gameplay::IronModel& plate, int rank) {
  const Color stain = gameplay::LayerMaterialConfig::Shared().PlateStain(plate.layer, rank);
  const bool isOverlay = std::ranges::count(step.ironOverlayModels, plate.id, &gameplay::IronOverlayModel::ironId) > 0;
  const Contour contour = ContourOf(plate);
  std::string points;
  for (const Vec2 point : contour.Points()) points += fmt::format("{:.3f},{:.3f} ", point.x, point.y);
  return fmt::format(R"(<polygon points="{}" fill="{}" fill-opacity="{}" stroke="{}" stroke-width=".08"/>)", points,
                     Paint(stain, 1), isOverlay ? 0.5 : 1, Paint(stain, 0.55f));
}

std::string DrawBoard(const Step& step) {
  std::string svg =
      R"(<rect x="-4.5" y="-5.6" width="9" height="11.2" rx=".4" fill="#f7e0b4" stroke="#8a5330" stroke-width=".25"/>)";
  // Empty holes come before the plates, which may cover them; holes with screws wait until the
  // plates are drawn.
  for (const gameplay::HoleModel& hole : step.holeModels) {
    if (!hole.hasScrew)
      svg += Disc(hole.transModel.position, 0.3f, hole.hasAdsHole ? "#a6f" : hole.hasLock ? "#fc0" : "#3b1d0c");
  }
  std::map<int, int> platesOfLayer, rankOfPlate;
  // Ranks are counted in the step's own order, before the sort below: plates on layers 2, 1, 2 get
  // ranks 0, 0, 1. The stable sort then keeps that order among plates of equal orderLayer.
  for (const gameplay::IronModel& plate : step.ironModes) rankOfPlate[plate.id] = platesOfLayer[plate.layer]++;
  std::vector<gameplay::IronModel> plates = step.ironModes;
  std::ranges::stable_sort(plates, {}, &gameplay::IronModel::orderLayer);
  for (const gameplay::IronModel& plate : plates) svg += DrawPlate(step, plate, rankOfPlate[plate.id]);
  for (const auto& [first, last] : step.itemRopeModels) {
    svg += fmt::format(R"(<path d="M{},{} {},{}" stroke="#445" stroke-width=".24" stroke-dasharray=".25 .08"/>)",
                       first.position.x, first.position.y, last.position.x, last.position.y);
  }
  for (const gameplay::HoleModel& hole : step.holeModels) {
    if (!hole.hasScrew) continue;
    // The wider disc goes under the screw and shows as a ring round it; ice wins where both flags
    // are set.
    if (hole.hasIce || hole.hasLockNumbScrew)
      svg += Disc(hole.transModel.position, 0.48f, hole.hasIce ? "#9ef" : "#c80");
    svg += Disc(hole.transModel.position, 0.3f, "#aab4c4");
  }
  for (const gameplay::KeyModel& key : step.keyModels) svg += Disc(key.transModel.position, 0.4f, "#fe4");
  for (const gameplay::BombModel& bomb : step.itemBoomModels) {
    svg += Disc(bomb.transModel.position, 0.5f, bomb.boomType == gameplay::BombModel::kCountsMoves ? "#a11" : "#223");
  }
  return svg;
}

}  // namespace

std::string DrawContactSheet(std::span<const SheetCell> cells, int columns, int cellWidth) {
  // Rounds up, so 7 cells in 3 columns take 3 rows. `columns` must be at least 1.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const Vec2 size = kCell * Vec2{static_cast<float>(columns), static_cast<float>(rows)};
  const int width = columns * cellWidth;
  const int height = static_cast<int>(width * size.y / size.x);
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" stroke-linejoin="round">)"
      R"(<rect width="100%" height="100%" fill="#1d4a6b"/>)",
      width, height, size.x, size.y);
  for (int i = 0; i < std::ssize(cells); ++i) {
    const int column = i % columns;
    const int row = i / columns;
    // The origin of a board lands in the middle of its column, 5.8 below the top of its row. The
    // caption stays outside the flipped group, or its letters would stand on their heads. The
    // longer raw string delimiter is needed because the text itself contains a bracket followed by
    // a quote.
    svg += fmt::format(
        R"svg(<g transform="translate({} {})"><g transform="scale(1 -1)">{}</g><text transform="translate(0 6.4) scale(.05)" )svg"
        R"(font-family="sans-serif" font-size="15" text-anchor="middle" fill="#fff">{}</text></g>)",
        (static_cast<float>(column) + 0.5f) * kCell.x, static_cast<float>(row) * kCell.y + 5.8f,
        DrawBoard(cells[i].step), cells[i].caption);
  }
  return art::Bitmap::FromSvg(svg + "</svg>", width, height).ToPng();
}

}  // namespace qf::levels
