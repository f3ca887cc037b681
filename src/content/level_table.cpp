#include "content/level_table.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/path_utils.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "rules/game_level_datas.h"

namespace content {
namespace {
constexpr std::string_view kSourceExtension = ".csv";

// The source sits at the asset's own path, which the registration shadows in the store, so it is read
// from the assets folder directly.
std::shared_ptr<platform::TextAsset> ReadSource() {
    std::filesystem::path file =
        platform::Resources::AssetsRoot() / std::filesystem::path(game::PathUtils::gameLevelDatas);
    file += kSourceExtension;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::LogError("The level table source {} cannot be read", file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<platform::TextAsset>(text.str());
}
}  // namespace

void RegisterGameLevelDatas() {
    platform::Resources::Register(std::string(game::PathUtils::gameLevelDatas),
                                  []() -> std::shared_ptr<platform::Asset> {
                                      auto source = ReadSource();
                                      if (!source) return nullptr;
                                      auto datas = game::GameLevelDatas::FromCsv(std::move(source));
                                      for (const std::string& problem : datas->FindProblems())
                                          platform::LogWarning("Level table: {}", problem);
                                      return datas;
                                  });
}

}  // namespace content
