#pragma once
// Resource path prefixes of the game's asset families. A path names an asset without its extension;
// "{0}" in a sound path stands for the lower-cased member name of the sound identifier.
#include <string_view>

namespace game::framework {

class PathUtils {
public:
    PathUtils() = delete;

    static constexpr std::string_view iconBooster = "Icons/Booster/";
    static constexpr std::string_view avatarPlayer = "Icons/Player/lv_";
    static constexpr std::string_view monster = "Monsters/";
    static constexpr std::string_view effect = "Effects/";
    static constexpr std::string_view booster = "Boosters/";
    static constexpr std::string_view soundUIPath = "Audio/SoundUI/{0}";
    static constexpr std::string_view soundGamePlayPath = "Audio/SoundGamePlay/{0}";
    static constexpr std::string_view musicPath = "Audio/Music/{0}";
    static constexpr std::string_view gameLevelDatas = "Gameplay/GameLevelDatas";
    static constexpr std::string_view rankViewDatas = "Rank/RankDatas";
};

}  // namespace game::framework
