#include "rules/game_level_datas.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_set>

#include "platform/core/from_chars.h"
#include "platform/core/log.h"
#include "rules/csv_reader.h"
#include "rules/game_constant.h"
#include "rules/weighted_pick.h"

namespace game::rules {
namespace {
// Column names of the CSV source: the record fields.
constexpr std::string_view kLevel = "level";
constexpr std::string_view kTimeStartSpawnSpecialEnemy = "timeStartSpawnSpecialEnemy";
constexpr std::string_view kTimeDelaySpawnSpecialEnemy = "timeDelaySpawnSpecialEnemy";
constexpr std::string_view kTimeStartSpawnBooster = "timeStartSpawnBooster";
constexpr std::string_view kTimeDelaySpawnBooster = "timeDelaySpawnBooster";
constexpr std::string_view kEnemyRates = "enemyRates";
constexpr std::string_view kEnemySpecialRates = "enemySpecialRates";
constexpr std::string_view kUpgradeCoinSellectRates = "upgradeCoinSellectRates";
constexpr std::string_view kUpgradeAdsSellectRates = "upgradeAdsSellectRates";
constexpr std::string_view kBoosterRates = "boosterRates";
constexpr std::string_view kCoinRates = "coinRates";

// Inside a list cell entries are separated by commas (written as vertical bars in the file) and the
// fields of an entry by colons, in the record's field order.
constexpr char kEntrySeparator = ',';
constexpr char kFieldSeparator = ':';

using Fields = std::vector<std::string_view>;

std::string_view TrimSpaces(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

Fields SplitTrimmed(std::string_view text, char separator) {
    // Holds at least one piece: empty text gives one empty piece, and a trailing separator adds an
    // empty one, so "5:40:" has three fields and fails a two-field entry.
    Fields pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(TrimSpaces(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<Number>)
        read = platform::FloatFromChars(first, last, out);
    else
        read = std::from_chars(first, last, out);
    const auto [end, error] = read;
    if (error != std::errc{} || end != last || first == last) return false;
    if constexpr (std::is_floating_point_v<Number>)
        return std::isfinite(out);  // from_chars reads "inf", "nan"
    return true;
}

bool ParseBooster(std::string_view text, BoosterType& out) {
    const auto type = BoosterTypeFromString(text);
    // An unknown name leaves `out` as it was; "None" is a member name and is accepted.
    if (type) out = *type;
    return type.has_value();
}

bool ParseFields(const Fields& f, EnemyNormalRate& e) {
    // The size test comes first because it guards the indexing after it. "5:40" is levelEnemy 5
    // with rate 40.
    return f.size() == 2 && ParseNumber(f[0], e.levelEnemy) && ParseNumber(f[1], e.rate);
}
bool ParseFields(const Fields& f, EnemySpecialRate& e) {
    return f.size() == 2 && ParseNumber(f[0], e.levelEnemy) && ParseNumber(f[1], e.rate);
}
bool ParseFields(const Fields& f, UpgradeSellectRate& e) {
    // "3:Boom:50:100" is levelUpgrade 3, Boom, rate 50 and price 100.
    return f.size() == 4 && ParseNumber(f[0], e.levelUpgrade) && ParseBooster(f[1], e.boosterType) &&
           ParseNumber(f[2], e.rate) && ParseNumber(f[3], e.price);
}
bool ParseFields(const Fields& f, BoosterRate& e) {
    return f.size() == 3 && ParseBooster(f[0], e.boosterType) && ParseNumber(f[1], e.rate) &&
           ParseNumber(f[2], e.value);
}
bool ParseFields(const Fields& f, CoinRate& e) {
    // Here the rate comes first: "40:2" is rate 40 with value 2.
    return f.size() == 2 && ParseNumber(f[0], e.rate) && ParseNumber(f[1], e.value);
}

// Why an entry that parses still cannot be used; empty when it can.
template <class Entry>
std::string Refusal(const Entry&) {
    // Entry types without an overload of their own have no limits. An exact non-template overload,
    // like the one for CoinRate, is preferred to this template.
    return {};
}
// Coins are counted in 32-bit integers: an amount or multiplier beyond them could never be paid.
std::string Refusal(const CoinRate& e) {
    // Compared as double, which holds every 32-bit integer exactly, where float would round large
    // ones. The limit applies to the table's value alone; TruncatedCoins clamps the product that
    // PickCoins makes from it.
    if (e.value >= 0 && static_cast<double>(e.value) <= GameLevelDatas::kMaxCoinValue) return {};
    return fmt::format("the coin value {} lies outside 0 to {}", e.value, GameLevelDatas::kMaxCoinValue);
}

// Where a cell of the source is, for the load errors: "<file>: line <n>, row <level>".
struct SourceLine {
    // A view of the table's source name, so a SourceLine must not outlive the table's asset;
    // ReadCsv makes one for each row and drops it with the row.
    std::string_view file;
    int line = 0;
    int level = 0;
};

// The message is formatted first and then passed on as an argument, so braces in text quoted from
// the file are not taken for placeholders.
template <class... Args>
void LoadError(const SourceLine& where, fmt::format_string<Args...> format, Args&&... args) {
    platform::LogError("{}: line {}, row {} {}", where.file, where.line, where.level,
                       fmt::format(format, std::forward<Args>(args)...));
}

// An empty or missing cell is an empty list; an entry that does not parse, or holds a value the game
// cannot use, is left out with a load error.
template <class Entry>
std::vector<Entry> ParseList(const CsvRow& row, std::string_view column, const SourceLine& where) {
    std::vector<Entry> entries;
    const auto cell = row.find(column);
    if (cell == row.end()) return entries;
    // CSVReader has already turned the bars into commas, so a cell written "1:40|2:100" arrives as
    // "1:40,2:100" and gives two entries.
    for (std::string_view text : SplitTrimmed(cell->second, kEntrySeparator)) {
        // Covers an empty cell as well as doubled or trailing separators, none of which is logged.
        if (text.empty()) continue;
        // A fresh entry for each piece, so fields filled before a parse failure do not leak into
        // the next one.
        Entry entry;
        if (!ParseFields(SplitTrimmed(text, kFieldSeparator), entry)) {
            LoadError(where, "{}: skipped the entry \"{}\", which does not parse", column, text);
        } else if (const std::string refusal = Refusal(entry); !refusal.empty()) {
            LoadError(where, "{}: skipped the entry \"{}\": {}", column, text, refusal);
        } else {
            entries.push_back(entry);
        }
    }
    return entries;
}

float ParseTime(const CsvRow& row, std::string_view column, const SourceLine& where) {
    float seconds = 0;
    const auto cell = row.find(column);
    // A missing column or blank cell means 0 seconds and is not an error; only text that is not a
    // number is logged.
    if (cell == row.end() || TrimSpaces(cell->second).empty()) return seconds;
    if (!ParseNumber(TrimSpaces(cell->second), seconds)) {
        LoadError(where, "{}: \"{}\" is not a number of seconds; 0 is taken", column, cell->second);
        // Needed because a failed parse may have stored a prefix: "1.5s" leaves 1.5 here.
        seconds = 0;
    }
    return seconds;
}

// Coins as a whole number, truncated towards zero; a value beyond the integers gives the nearest one.
int TruncatedCoins(double coins) {
    // NaN passes through a clamp unchanged, and casting it to int is undefined.
    if (std::isnan(coins)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Both limits are exact as doubles, so the clamped value fits the cast; -1.9 becomes -1.
    return static_cast<int>(std::clamp(coins, kLowest, kHighest));
}

// A level from a table entry and the player's level; a sum beyond the integers (a table entry near
// their ends) gives the nearest one.
int ClampedLevel(std::int64_t level) {
    return static_cast<int>(
        std::clamp<std::int64_t>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// "line 3, row 2" for a row read from a source, "row 2" for one authored directly.
std::string RowLabel(const LevelData& row) {
    return row.sourceLine > 0 ? fmt::format("line {}, row {}", row.sourceLine, row.level)
                              : fmt::format("row {}", row.level);
}

constexpr std::string_view kUnnamedSource = "the level table source";

// Rates must rise along the list and end at 100, so that every draw chooses an entry.
template <class Entry>
void CheckRates(const std::vector<Entry>& entries, const std::string& row, std::string_view column,
                std::vector<std::string>& problems) {
    if (entries.empty()) {
        problems.push_back(fmt::format("{} {}: the list is empty", row, column));
        return;
    }
    // Starting from 0 means the first rate must be at least 1. Rates 30, 60, 100 pass; 30, 30, 100
    // is reported at the second entry.
    int previous = 0;
    for (const Entry& entry : entries) {
        if (entry.rate <= previous) {
            problems.push_back(fmt::format("{} {}: rates must rise along the list ({} after {})", row, column,
                                           entry.rate, previous));
            // One report is enough for a list: once the order is broken, the test of the last rate
            // says little.
            return;
        }
        previous = entry.rate;
    }
    if (previous != kRateTotal)
        problems.push_back(
            fmt::format("{} {}: the last rate is {}, not {}", row, column, previous, kRateTotal));
}
}  // namespace

// Returns a table even when `csv` is null or has errors; a null asset gives no rows, which
// FindProblems reports as a missing template row.
std::shared_ptr<GameLevelDatas> GameLevelDatas::FromCsv(std::shared_ptr<platform::TextAsset> csv) {
    auto datas = std::make_shared<GameLevelDatas>();
    // Must be set before the two calls below: ReadCsv takes its text from this asset, and
    // SourceName its name for the messages.
    datas->csvAssetData = std::move(csv);
    datas->levelData = datas->ReadCsv();
    for (const std::string& problem : datas->FindProblems())
        platform::LogError("{}: {}", datas->SourceName(), problem);
    return datas;
}

std::string_view GameLevelDatas::SourceName() const {
    if (csvAssetData && !csvAssetData->origin().empty()) return csvAssetData->origin();
    return kUnnamedSource;
}

// The first row with the level wins, which is why FindProblems reports later ones as unused. The
// pointer is into levelData and is valid only until that vector changes.
const LevelData* GameLevelDatas::GetLevelData(int levelId) const {
    for (const LevelData& row : levelData)
        if (row.level == levelId) return &row;
    return nullptr;
}

// Builds the rows and returns them without touching levelData; FromCsv stores them.
std::vector<LevelData> GameLevelDatas::ReadCsv() const {
    std::vector<LevelData> rows;
    if (!csvAssetData) return rows;
    for (const CsvLine& line : CSVReader::ReadLines(csvAssetData->text())) {
        const CsvRow& cells = line.cells;
        LevelData row;
        row.sourceLine = line.lineNumber;
        const auto level = cells.find(kLevel);
        // The level is the one cell a row cannot do without, since rows are found by it. Other
        // missing cells become 0 or an empty list.
        if (level == cells.end() || !ParseNumber(TrimSpaces(level->second), row.level)) {
            platform::LogError("{}: line {}: skipped a line without a valid {}", SourceName(),
                               line.lineNumber, kLevel);
            continue;
        }
        // Made only now because the messages name the row by its parsed level.
        const SourceLine where{SourceName(), line.lineNumber, row.level};
        row.timeStartSpawnSpecialEnemy = ParseTime(cells, kTimeStartSpawnSpecialEnemy, where);
        row.timeDelaySpawnSpecialEnemy = ParseTime(cells, kTimeDelaySpawnSpecialEnemy, where);
        row.timeStartSpawnBooster = ParseTime(cells, kTimeStartSpawnBooster, where);
        row.timeDelaySpawnBooster = ParseTime(cells, kTimeDelaySpawnBooster, where);
        row.enemyRates = ParseList<EnemyNormalRate>(cells, kEnemyRates, where);
        row.enemySpecialRates = ParseList<EnemySpecialRate>(cells, kEnemySpecialRates, where);
        row.upgradeCoinSellectRates = ParseList<UpgradeSellectRate>(cells, kUpgradeCoinSellectRates, where);
        row.upgradeAdsSellectRates = ParseList<UpgradeSellectRate>(cells, kUpgradeAdsSellectRates, where);
        row.boosterRates = ParseList<BoosterRate>(cells, kBoosterRates, where);
        row.coinRates = ParseList<CoinRate>(cells, kCoinRates, where);
        rows.push_back(std::move(row));
    }
    return rows;
}

GameLevelDatas::RowChoice GameLevelDatas::RowForDisplayLevel(int displayLevel) const {
    // A level in this range without a row of its own falls through to the template row, and its
    // values are then read as relative.
    if (displayLevel <= kLastOwnRowLevel)
        if (const LevelData* own = GetLevelData(displayLevel)) return {own, false};
    // The row is null when the template row is missing too, so callers test it before use.
    return {GetLevelData(kTemplateRowLevel), true};
}

// Returns a 0-based monster level, though the rows are chosen by display level.
int GameLevelDatas::PickEnemyLevel(int levelPlayer, int draw) const {
    const int displayLevel = levelPlayer + 1;
    const auto [row, relative] = RowForDisplayLevel(displayLevel);
    if (!row) return kNoEnemyChosenLevel;
    const auto index = PickIndexByRate(row->enemyRates, draw);
    if (!index) return kNoEnemyChosenLevel;
    // Widened to 64 bits so that the sums below cannot overflow before ClampedLevel narrows them.
    const std::int64_t levelEnemy = row->enemyRates[*index].levelEnemy;
    // An own row names display levels, so entry 5 gives the 0-based level 4.
    if (!relative) return ClampedLevel(levelEnemy - 1);
    // In the template row the last entry marks the top threat: its levelEnemy is ignored and a
    // random offset is added to the display level instead.
    if (*index + 1 == row->enemyRates.size())
        return displayLevel + platform::Random::Range(kTopThreatMinOffset, kTopThreatMaxOffsetExclusive);
    // For player level 11 the display level is 12, so an entry of 2 gives the 0-based level 14.
    return ClampedLevel(levelEnemy + displayLevel);
}

std::optional<BoosterRate> GameLevelDatas::PickBooster(int levelPlayer, int draw) const {
    // Only the row is taken and not whether it is relative: booster entries are used as written in
    // either kind of row.
    const LevelData* row = RowForDisplayLevel(levelPlayer + 1).row;
    if (!row) return std::nullopt;
    const BoosterRate* chosen = PickByRate(row->boosterRates, draw);
    if (!chosen) return std::nullopt;
    // Returned as a copy, so the caller holds nothing that points into the table.
    return *chosen;
}

std::optional<GameLevelDatas::UpgradeOffers> GameLevelDatas::PickUpgrades(int levelPlayer, int draw) const {
    const auto [row, relative] = RowForDisplayLevel(levelPlayer + 1);
    if (!row) return std::nullopt;
    // One draw on the coin rates settles both offers; the rates of the advertisement list are not
    // used here.
    const auto index = PickIndexByRate(row->upgradeCoinSellectRates, draw);
    // The advertisement offer is the entry at the same position; a shorter list has no pair to offer.
    if (!index || *index >= row->upgradeAdsSellectRates.size()) return std::nullopt;
    const UpgradeSellectRate& coins = row->upgradeCoinSellectRates[*index];
    const UpgradeSellectRate& ads = row->upgradeAdsSellectRates[*index];
    // An own row's entries are final, prices included.
    if (!relative) return UpgradeOffers{coins, ads};

    // In the template row the levels are offsets from the 0-based player level, and the table's
    // prices are replaced. At player level 11, levelUpgrade 2 becomes 13 and the coin price 10 x
    // 11 + 10 = 120. The rates keep their defaults, as the draw is already done.
    UpgradeOffers offers;
    offers.coins.levelUpgrade = ClampedLevel(std::int64_t{coins.levelUpgrade} + levelPlayer);
    offers.coins.boosterType = coins.boosterType;
    offers.coins.price = GameConstant::GetCurrentCoinBoost(levelPlayer);
    offers.ads.levelUpgrade = ClampedLevel(std::int64_t{ads.levelUpgrade} + levelPlayer);
    offers.ads.boosterType = ads.boosterType;
    offers.ads.price = 0;
    return offers;
}

int GameLevelDatas::PickCoins(int levelPlayer, int draw) const {
    const auto [row, relative] = RowForDisplayLevel(levelPlayer + 1);
    if (!row) return kNoCoinChosenAmount;
    const CoinRate* chosen = PickByRate(row->coinRates, draw);
    if (!chosen) return kNoCoinChosenAmount;
    // An own row holds the amount itself. In the template row it is a multiplier: 2 at player
    // level 11 gives 2 x 120 = 240.
    if (!relative) return TruncatedCoins(chosen->value);
    // The product is taken in single precision, as the table's multipliers are.
    return TruncatedCoins(chosen->value * static_cast<float>(GameConstant::GetCurrentCoinBoost(levelPlayer)));
}

std::vector<std::string> GameLevelDatas::FindProblems() const {
    std::vector<std::string> problems;
    std::unordered_set<int> levels;
    for (const LevelData& row : levelData)
        if (!levels.insert(row.level).second)
            problems.push_back(
                fmt::format("{} appears more than once; only the first is used", RowLabel(row)));
    if (!GetLevelData(kTemplateRowLevel))
        problems.push_back(fmt::format("the row of level {} is missing", kTemplateRowLevel));

    for (int level = 1; level <= kTemplateRowLevel; ++level) {
        const LevelData* row = GetLevelData(level);
        if (!row) continue;
        const std::string label = RowLabel(*row);
        CheckRates(row->enemyRates, label, kEnemyRates, problems);
        CheckRates(row->enemySpecialRates, label, kEnemySpecialRates, problems);
        CheckRates(row->upgradeCoinSellectRates, label, kUpgradeCoinSellectRates, problems);
        CheckRates(row->upgradeAdsSellectRates, label, kUpgradeAdsSellectRates, problems);
        CheckRates(row->boosterRates, label, kBoosterRates, problems);
        CheckRates(row->coinRates, label, kCoinRates, problems);
        if (row->upgradeAdsSellectRates.size() < row->upgradeCoinSellectRates.size())
            problems.push_back(fmt::format("{} {}: fewer entries than {}", label, kUpgradeAdsSellectRates,
                                           kUpgradeCoinSellectRates));
    }
    return problems;
}

}  // namespace game::rules
