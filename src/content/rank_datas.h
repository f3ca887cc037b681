#pragma once
// The authored leaderboard asset. Its source, assets/Rank/RankDatas.json, is made by the tool
// generate_rank_datas from kRankDatasSeed and kept in the repository. RegisterRankViewDatas registers
// the data asset "Rank/RankDatas" with the resource store: a load parses the source into a
// RankViewDatas (or takes the one PrepareRankViewDatas parsed) and logs what the game would get
// wrong with it. Call once at start-up, before a board is first loaded; main thread.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "content/preparation/preparation_queue.h"
#include "leaderboard/rank_view_datas.h"

namespace content {

// The seed the shipped asset was generated from.
inline constexpr std::uint64_t kRankDatasSeed = 20240501;

void RegisterRankViewDatas();
// Reads the asset's source now and queues its parsing on `queue`, so that the first board (built
// as the home screen opens on a first launch) does not parse 5000 entries in a frame. The asset's
// first load takes what the worker made, or parses the source itself if no worker got to it yet.
void PrepareRankViewDatas(preparation::PreparationQueue& queue);

// The source file of the asset, below the resource store's assets folder.
std::filesystem::path RankDatasFile();

// Seeds the game's random generator with `seed` and runs the authoring operations in their order
// (CreateData, CreateId, CreateCountry, CreateScore, Arrange).
std::shared_ptr<game::leaderboard::RankViewDatas> GenerateRankViewDatas(std::uint64_t seed);

}  // namespace content
