/*
 * Gives access to the one shared configuration and converts it to and from text, with FromJson
 * writing into the existing object.
 */
#include "foundation/records/game_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

GameConfig& GameConfig::Shared() { return SharedRecord<GameConfig>(CONST::GAME_CONFIG_PATH); }
std::string GameConfig::ToJson() const { return WriteRecord(*this); }
void GameConfig::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
