// The level table built from any CSV text, and every draw from it for early and late levels.
#include <memory>

#include "fuzz_input.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "rules/game_level_datas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::rules::GameLevelDatas;
    auto csv = std::make_shared<platform::TextAsset>(std::string(fuzz::AsText(data, size)), "fuzz.csv");
    const auto table = GameLevelDatas::FromCsv(std::move(csv));
    if (!table) return 0;
    table->FindProblems();
    platform::Random::Seed(1);
    // Levels 0 to 2 have rows of their own; 3 and a very high level take the relative row.
    for (int levelPlayer : {0, 1, 2, 3, 1000000}) {
        for (int draw : {0, 37, 99}) {
            table->PickEnemyLevel(levelPlayer, draw);
            table->PickBooster(levelPlayer, draw);
            table->PickUpgrades(levelPlayer, draw);
            table->PickCoins(levelPlayer, draw);
        }
    }
    return 0;
}
