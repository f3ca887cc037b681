// The CSV reader on any text, with both separators and both key cases.
#include "rules/csv_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::rules::CSVReader;
    const std::string_view text = fuzz::AsText(data, size);
    int previousLine = 1;
    for (const auto& line : CSVReader::ReadLines(text, /*lowerCaseKey=*/false)) {
        // Rows come in the order of the text, each after the header.
        if (line.lineNumber <= previousLine) __builtin_trap();
        previousLine = line.lineNumber;
    }
    CSVReader::ReadTSV(text, /*lowerCaseKey=*/true);
    return 0;
}
