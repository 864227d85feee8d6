/*
 * Finds or appends a level's tutorial entry; the returned reference holds only until Items grows.
 */
#include "foundation/records/tutorial_records.h"

namespace qf::inline foundation {

TutorialDataItem& TutorialData::GetTutorialDataItem(int level) {
  TutorialDataItem* item = FindRow(Items, &TutorialDataItem::Level, level);
  return item ? *item : Items.emplace_back(level, false);
}

}  // namespace qf::inline foundation
