#include "content/rank_datas.h"

#include <string>

#include "content/preparation/made_once.h"
#include "framework/path_utils.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/worker_thread.h"

namespace content {
namespace {
constexpr std::string_view kSourceExtension = ".json";
// A broken asset gets every entry wrong at once; the first few say enough.
constexpr std::size_t kLoggedProblemLimit = 10;

void LogProblems(const game::leaderboard::RankViewDatas& datas) {
    const auto problems = datas.FindProblems();
    for (std::size_t i = 0; i < problems.size() && i < kLoggedProblemLimit; ++i)
        platform::LogWarning("Leaderboard asset: {}", problems[i]);
    // With 13 problems, ten are logged one by one and this line reports the remaining 3.
    if (problems.size() > kLoggedProblemLimit)
        platform::LogWarning("Leaderboard asset: {} more problems", problems.size() - kLoggedProblemLimit);
}

using game::leaderboard::RankViewDatas;
using PreparedDatas = preparation::MadeOnce<RankViewDatas>;

std::shared_ptr<RankViewDatas> Parse(const platform::TextAsset& source) {
    auto datas = RankViewDatas::FromText(source.text());
    if (datas) LogProblems(*datas);
    return datas;
}

// The source is the JSON file at the asset's own path, beneath the registration.
std::shared_ptr<platform::TextAsset> ReadSource() {
    return platform::Resources::LoadFile<platform::TextAsset>(game::framework::PathUtils::rankViewDatas);
}

// The asset as PrepareRankViewDatas queued it; none until then.
std::shared_ptr<PreparedDatas>& Prepared() {
    static std::shared_ptr<PreparedDatas> prepared;
    return prepared;
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, [] { Prepared() = nullptr; }};
}  // namespace

void RegisterRankViewDatas() {
    platform::Resources::Register(std::string(game::framework::PathUtils::rankViewDatas),
                                  []() -> std::shared_ptr<platform::Asset> {
                                      if (const auto prepared = Prepared()) return prepared->Get();
                                      const auto source = ReadSource();
                                      if (source) return Parse(*source);
                                      platform::LogError("The leaderboard source {} cannot be read",
                                                         game::framework::PathUtils::rankViewDatas);
                                      return nullptr;
                                  });
}

void PrepareRankViewDatas(preparation::PreparationQueue& queue) {
    // Missing, the load says so.
    auto source = ReadSource();
    if (!source) return;
    auto prepared = std::make_shared<PreparedDatas>([source](platform::StopToken) { return Parse(*source); });
    Prepared() = prepared;
    queue.Add([prepared](platform::StopToken stop) { prepared->Get(stop); });
}

std::filesystem::path RankDatasFile() {
    std::filesystem::path file =
        platform::Resources::AssetsRoot() / std::filesystem::path(game::framework::PathUtils::rankViewDatas);
    // Appends to the file name itself; the / operator would make the extension a path component of
    // its own.
    file += kSourceExtension;
    return file;
}

std::shared_ptr<game::leaderboard::RankViewDatas> GenerateRankViewDatas(std::uint64_t seed) {
    platform::Random::Seed(seed);
    auto datas = std::make_shared<game::leaderboard::RankViewDatas>();
    datas->CreateData();
    datas->CreateId();
    datas->CreateCountry();
    datas->CreateScore();
    datas->Arrange();
    return datas;
}

}  // namespace content
