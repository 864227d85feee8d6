#include "foundation/records/lucky_draw_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

LuckyDrawData& LuckyDrawData::Shared() { return SharedRecord<LuckyDrawData>(CONST::LUCKY_DRAW_USER_DATA_PATH); }
std::string LuckyDrawData::ToJson() const { return WriteRecord(*this); }
void LuckyDrawData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
