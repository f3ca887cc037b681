/*
 * Pins down the dialect of the CSV reader, which differs from common CSV in its treatment of
 * quotes, bars and empty lines. Most rules are pairs of text and expected rows run through one
 * parameterised test; the separate tests cover lowered keys, other separators, line numbers and
 * text assets. A row maps header keys to cell text, so a missing key and an empty cell are
 * different results.
 */
#include "rules/csv_reader.h"

#include <gtest/gtest.h>

namespace {

using game::rules::CSVReader;
using game::rules::CsvRow;
using Rows = std::vector<CsvRow>;

struct ReadCase {
    std::string name;
    std::string content;
    Rows rows;
    // Lets GoogleTest print a failing case by its name instead of dumping the raw bytes of the
    // struct.
    friend void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }
};

class CsvReadCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadCases, YieldsTheExpectedRows) {
    EXPECT_EQ(CSVReader::Read(GetParam().content), GetParam().rows);
}

// The last argument turns each case name into a part of the test name, so names must be unique and
// made of letters, digits or underscores. For line breaks, a carriage return and a line feed next
// to each other, in either order, count as one: "\r\n\n" is a pair plus a single break, which
// leaves an empty line between them.
INSTANTIATE_TEST_SUITE_P(
    Dialect, CsvReadCases,
    ::testing::Values(
        ReadCase{"NoLineBreakMeansNoRows", "a,b", {}}, ReadCase{"EmptyText", "", {}},
        ReadCase{"HeaderWithTrailingBreakOnly", "a,b\n", {}},
        ReadCase{"EmptyLastLineIsSkipped", "a,b\n1,2\n", {{{"a", "1"}, {"b", "2"}}}},
        ReadCase{"LineOfSeparatorsOnlyIsSkipped", "a,b,c\n,,\n", {}},
        ReadCase{"EmptyCellsAroundAValueStay", "a,b,c\n,5,\n", {{{"a", ""}, {"b", "5"}, {"c", ""}}}},
        ReadCase{"QuotesAtTheEndsAreDropped", "a,b\n\"7\",\"\"x\"\"\n", {{{"a", "7"}, {"b", "x"}}}},
        ReadCase{"QuotesInsideStay", "a\nx\"y\n", {{{"a", "x\"y"}}}},
        ReadCase{"ACellOfTwoQuotesIsNotEmpty", "a\n\"\"\n", {{{"a", ""}}}},
        ReadCase{"AQuoteProtectsNoComma", "a,b\n\"1,2\"\n", {{{"a", "1"}, {"b", "2"}}}},
        ReadCase{"VerticalBarStandsForAComma", "a\n2|3\n", {{{"a", "2,3"}}}},
        ReadCase{"HeaderSpacesAreTrimmedValueSpacesStay", " a , b\n 1 ,2 \n", {{{"a", " 1 "}, {"b", "2 "}}}},
        ReadCase{"OnlySpacesAreTrimmedFromKeys", "\ta\"\n1\n", {{{"\ta\"", "1"}}}},
        ReadCase{"ShortLineLacksTheMissingKeys", "a,b,c\n1\n", {{{"a", "1"}}}},
        ReadCase{"CellsBeyondTheHeaderAreDropped", "a\n1,2,3\n", {{{"a", "1"}}}},
        ReadCase{"LaterDuplicateColumnWins", "a,a\n1,2\n", {{{"a", "2"}}}},
        ReadCase{"KeysKeepTheirCase", "Level\n1\n", {{{"Level", "1"}}}},
        ReadCase{"CarriageReturnLineFeedIsOneBreak", "a\r\n1\r\n2", {{{"a", "1"}}, {{"a", "2"}}}},
        ReadCase{"LineFeedCarriageReturnIsOneBreak", "a\n\r1\n\r2", {{{"a", "1"}}, {{"a", "2"}}}},
        ReadCase{"CarriageReturnAloneBreaks", "a\r1\r2", {{{"a", "1"}}, {{"a", "2"}}}},
        ReadCase{"CrLfLfIsTwoBreaksWithAnEmptyLine", "a\r\n\n1", {{{"a", "1"}}}},
        ReadCase{"AByteOrderMarkIsNotPartOfTheFirstKey",
                 "\xEF\xBB\xBFlevel,b\n1,2\n",
                 {{{"level", "1"}, {"b", "2"}}}},
        ReadCase{"RowsKeepTheOrderOfTheLines", "n\n3\n1\n2", {{{"n", "3"}}, {{"n", "1"}}, {{"n", "2"}}}}),
    [](const auto& info) { return info.param.name; });

TEST(CsvReader, LowerCaseKeysAreLoweredBeforeTrimming) {
    EXPECT_EQ(CSVReader::Read(" Level ,RATE\n1,2\n", true), (Rows{{{"level", "1"}, {"rate", "2"}}}));
}

TEST(CsvReader, TabSeparatedAndPatternSeparatedText) {
    EXPECT_EQ(CSVReader::ReadTSV("a\tb\n1,x\t2\n"), (Rows{{{"a", "1,x"}, {"b", "2"}}}));
    // The separator is a regular expression here. It swallows the blank after the semicolon, so
    // the value is "2"; a plain separator would leave " 2", as value spaces are kept.
    EXPECT_EQ(CSVReader::ReadSpecialSplit("a;b\n1; 2\n", false, ";\\s*"), (Rows{{{"a", "1"}, {"b", "2"}}}));
}

TEST(CsvReader, RowsKnowTheirLineCountingSkippedOnesAndTheHeader) {
    const auto lines = CSVReader::ReadLines("a\r\n1\n\n,\n2\r3");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].lineNumber, 2);
    EXPECT_EQ(lines[1].lineNumber, 5);
    EXPECT_EQ(lines[1].cells, (CsvRow{{"a", "2"}}));
    EXPECT_EQ(lines[2].lineNumber, 6);
}

TEST(CsvReader, ReadsATextAsset) {
    const platform::TextAsset asset("a,b\n1,2");
    EXPECT_EQ(CSVReader::Read(asset), (Rows{{{"a", "1"}, {"b", "2"}}}));
}

}  // namespace
