#pragma once
// The game's own simple CSV dialect: a header row names the columns, cells are split at every match of
// a separator pattern (no quoting protects a separator), double quotes at either end of a cell are
// dropped, and a vertical bar inside a cell stands for a comma. A UTF-8 byte-order mark that an editor
// put before the header is not part of the first column's name. Any text yields a list of rows,
// possibly empty; nothing is reported about ragged rows, duplicate keys or skipped lines. Each call
// reads the whole text again; nothing is cached. Pure; any thread.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"

namespace game::rules {

// One line of the table: column name to cell text. Columns missing from a short line are absent.
using CsvRow = std::map<std::string, std::string, std::less<>>;

// A row with the line of the text it came from, counting the header as line 1, so that whoever
// reads the cells can say where a bad one is.
struct CsvLine {
    int lineNumber = 0;
    CsvRow cells;
};

class CSVReader {
public:
    CSVReader() = delete;

    static constexpr std::string_view SPLIT_RE = ",";
    static constexpr std::string_view SPLIT_TSV = "\t";
    // Carriage return + line feed and line feed + carriage return each count as one break.
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::array<char, 1> TRIM_CHARS{'"'};
    static constexpr char comma = '|';

    static std::vector<CsvRow> Read(const platform::TextAsset& data);
    static std::vector<CsvRow> Read(std::string_view content, bool lowerCaseKey = false);
    static std::vector<CsvRow> ReadTSV(std::string_view content, bool lowerCaseKey = false);
    // `keySplit` is a regular-expression pattern (ECMAScript) for the cell separator.
    static std::vector<CsvRow> ReadSpecialSplit(std::string_view content, bool lowerCaseKey = false,
                                                std::string_view keySplit = SPLIT_RE);
    // The rows of ReadSpecialSplit, each with its line number.
    static std::vector<CsvLine> ReadLines(std::string_view content, bool lowerCaseKey = false,
                                          std::string_view keySplit = SPLIT_RE);
};

}  // namespace game::rules
