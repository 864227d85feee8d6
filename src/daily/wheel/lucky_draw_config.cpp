/*
 * Fetches the wheel's settings from one fixed path and a board's design from whichever path the
 * caller names, and writes a design out as JSON.
 */
#include "daily/wheel/lucky_draw_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::daily {

LuckyDrawConfig& LuckyDrawConfig::Shared() { return SharedRecord<LuckyDrawConfig>(CONST::LUCKY_DRAW_CONFIG_PATH); }

LuckyDrawDesign& LuckyDrawDesign::Shared(std::string_view path) { return SharedRecord<LuckyDrawDesign>(path); }
std::string LuckyDrawDesign::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::daily
