#include "content/level_table.h"

#include "framework/path_utils.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "rules/game_level_datas.h"

namespace content {
namespace {
// The source is the CSV file at the asset's own path, beneath the registration.
std::shared_ptr<platform::TextAsset> ReadSource() {
    auto source =
        platform::Resources::LoadFile<platform::TextAsset>(game::framework::PathUtils::gameLevelDatas);
    if (!source)
        platform::LogError("The level table source {} cannot be read",
                           game::framework::PathUtils::gameLevelDatas);
    return source;
}
}  // namespace

void RegisterGameLevelDatas() {
    platform::Resources::Register(std::string(game::framework::PathUtils::gameLevelDatas),
                                  []() -> std::shared_ptr<platform::Asset> {
                                      auto source = ReadSource();
                                      // ReadSource has already logged the failure; returning null
                                      // passes it on without giving the parser an empty source.
                                      if (!source) return nullptr;
                                      return game::rules::GameLevelDatas::FromCsv(std::move(source));
                                  });
}

}  // namespace content
