#pragma once
// The authored leaderboard asset. Its source, assets/Rank/RankDatas.json, is made by the tool
// generate_rank_datas from kRankDatasSeed and kept in the repository. RegisterRankViewDatas registers
// the data asset "Rank/RankDatas" with the resource store: each load parses the source into a
// RankViewDatas and logs what the game would get wrong with it. Call once at start-up, before a
// board is first loaded; main thread.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "leaderboard/rank_view_datas.h"

namespace content {

// The seed the shipped asset was generated from.
inline constexpr std::uint64_t kRankDatasSeed = 20240501;

void RegisterRankViewDatas();

// The source file of the asset, below the resource store's assets folder.
std::filesystem::path RankDatasFile();

// Seeds the game's random generator with `seed` and runs the authoring operations in their order
// (CreateData, CreateId, CreateCountry, CreateScore, Arrange).
std::shared_ptr<game::leaderboard::RankViewDatas> GenerateRankViewDatas(std::uint64_t seed);

}  // namespace content
