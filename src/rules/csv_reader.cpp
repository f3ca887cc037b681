#include "rules/csv_reader.h"

#include <algorithm>
#include <regex>

#include "framework/string_utils.h"

namespace game::rules {
namespace {
using ViewIterator = std::string_view::const_iterator;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits at every non-empty match, left to right. Unlike a token iterator it keeps a trailing empty
// piece ("a," gives "a" and ""), and text without a match is one piece.
std::vector<std::string_view> SplitAt(std::string_view text, const std::regex& separator) {
    std::vector<std::string_view> pieces;
    ViewIterator start = text.begin();
    const auto piece = [&start](ViewIterator end) {
        return std::string_view(start, static_cast<std::size_t>(end - start));
    };
    std::match_results<ViewIterator> match;
    auto flags = std::regex_constants::match_not_null;
    while (std::regex_search(start, text.end(), match, separator, flags)) {
        pieces.push_back(piece(match[0].first));
        start = match[0].second;
        flags |= std::regex_constants::match_prev_avail;
    }
    pieces.push_back(piece(text.end()));
    return pieces;
}

bool IsTrimChar(char c) {
    return std::find(CSVReader::TRIM_CHARS.begin(), CSVReader::TRIM_CHARS.end(), c) !=
           CSVReader::TRIM_CHARS.end();
}

std::string_view TrimWith(std::string_view text, bool (*isTrimmed)(char)) {
    while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
    return text;
}

std::string CellValue(std::string_view cell) {
    // Quotes go first, then bars become commas: "1:40|2:100" in quotes yields 1:40,2:100 without
    // them.
    std::string value(TrimWith(cell, IsTrimChar));
    std::replace(value.begin(), value.end(), CSVReader::comma, ',');
    return value;
}

// Only the space is trimmed from keys: tabs and quotes stay.
std::string ColumnKey(std::string_view header, bool lowerCaseKey) {
    // The trimmed view points into this local, so the result is copied into a new string before
    // returning.
    const std::string key = lowerCaseKey ? framework::ToLowerAscii(header) : std::string(header);
    return std::string(TrimWith(key, [](char c) { return c == ' '; }));
}
}  // namespace

std::vector<CsvRow> CSVReader::Read(const platform::TextAsset& data) {
    return Read(data.text(), false);
}

std::vector<CsvRow> CSVReader::Read(std::string_view content, bool lowerCaseKey) {
    return ReadSpecialSplit(content, lowerCaseKey, SPLIT_RE);
}

std::vector<CsvRow> CSVReader::ReadTSV(std::string_view content, bool lowerCaseKey) {
    return ReadSpecialSplit(content, lowerCaseKey, SPLIT_TSV);
}

std::vector<CsvRow> CSVReader::ReadSpecialSplit(std::string_view content, bool lowerCaseKey,
                                                std::string_view keySplit) {
    std::vector<CsvRow> rows;
    for (CsvLine& line : ReadLines(content, lowerCaseKey, keySplit)) rows.push_back(std::move(line.cells));
    return rows;
}

std::vector<CsvLine> CSVReader::ReadLines(std::string_view content, bool lowerCaseKey,
                                          std::string_view keySplit) {
    // Built once and shared by later calls, as its pattern is fixed, unlike the cell separator
    // below.
    static const std::regex lineBreak(LINE_SPLIT_RE.begin(), LINE_SPLIT_RE.end());
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = SplitAt(content, lineBreak);
    std::vector<CsvLine> rows;
    if (lines.size() <= 1) return rows;

    // A malformed `keySplit` throws std::regex_error here, but only for text of at least two
    // lines.
    const std::regex cellSeparator(keySplit.begin(), keySplit.end());
    std::vector<std::string> keys;
    for (std::string_view header : SplitAt(lines[0], cellSeparator))
        keys.push_back(ColumnKey(header, lowerCaseKey));

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitAt(lines[i], cellSeparator);
        // Tested before quotes are stripped: a cell of two quotes is not empty.
        if (std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); }))
            continue;
        CsvLine row{static_cast<int>(i) + 1, {}};
        // Cells beyond the header are dropped, and of two columns with the same key the later one
        // wins.
        for (std::size_t k = 0; k < keys.size() && k < cells.size(); ++k)
            row.cells[keys[k]] = CellValue(cells[k]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace game::rules
