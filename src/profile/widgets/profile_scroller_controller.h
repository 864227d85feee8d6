#pragma once

#include "engine/canvas/recycling_list.h"
#include "profile/images/image_profile_service.h"

namespace qf::profile {

// Feeds the `RecyclingList` of its node with the images of one `kind`, in rows whose template holds the cells.
class ProfileScrollerController : public Component, public ListSource {
 public:
  virtual void Init();
  // Rebuilds the rows in view, scrolled to the top.
  void LoadData() { list_->Reload(); }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList&, int) override { return rowHeight_; }
  Node& GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Configure(const Attributes& attributes) override;

  RecyclingList& List() const { return *list_; }

 private:
  const ProfileImages& Images() const;

  Handle<RecyclingList> list_;
  ProfileImageType kind_ = ProfileImageType::None;
  int numberOfCellsPerRow_ = 3;
  float rowHeight_ = 240;
};

}  // namespace qf::profile
