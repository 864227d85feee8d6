/*
 * Maps a flat list of images onto rows: the list asks for a row count, then for each row, whose
 * cells are filled from consecutive images.
 */
#include "profile/widgets/profile_scroller_controller.h"

#include "foundation/records/enum_names.h"
#include "foundation/scope/container.h"
#include "profile/player_profile_service.h"
#include "profile/widgets/profile_image_cell.h"

namespace qf::profile {

QF_COMPONENT(ProfileScrollerController);

void ProfileScrollerController::Configure(const Attributes& attributes) {
  list_ = Sibling<RecyclingList>();
  // An unknown name becomes None, which is refused below.
  kind_ = EnumFromName<ProfileImageType>(attributes.Required("kind")).value_or(ProfileImageType::None);
  attributes.Read("cellsPerRow", numberOfCellsPerRow_);
  attributes.Read("rowHeight", rowHeight_);
  if (kind_ == ProfileImageType::None) attributes.Fail("kind must be Avatar, Frame, Theme or Screw");
  if (numberOfCellsPerRow_ < 1) attributes.Fail("a row needs at least one cell");
}

void ProfileScrollerController::Init() {
  // Cells read the equipped state as they fill, so it is brought up to date before the list gets
  // its source.
  Resolve<PlayerProfileService>().UpdateCurrentEquippedUpToNow();
  list_->SetSource(this);
}

int ProfileScrollerController::GetNumberOfCells(RecyclingList&) {
  // Rounds up: 7 images at 3 per row give (7 + 2) / 3 = 3 rows.
  return (static_cast<int>(Images().size()) + numberOfCellsPerRow_ - 1) / numberOfCellsPerRow_;
}

Node& ProfileScrollerController::GetCellView(RecyclingList& list, int dataIndex) {
  Node& row = list.TakeCell();
  const ProfileImages& images = Images();
  // Row 2 at 3 per row starts at image 6; with 7 images its other two cells get null and hide. The
  // template must hold exactly cellsPerRow cells, or images would repeat or be skipped between
  // rows.
  std::size_t index = dataIndex * numberOfCellsPerRow_;
  for (const auto& cell : row.GetAllInChildren<ProfileImageCell>()) {
    cell->Init(index < images.size() ? images[index].get() : nullptr);
    ++index;
  }
  return row;
}

const ProfileImages& ProfileScrollerController::Images() const { return Resolve<PlayerProfileService>().Images(kind_); }

}  // namespace qf::profile
