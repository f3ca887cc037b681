#include "app/page_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using app::QueryToArguments;
using Arguments = std::vector<std::string>;

app::ParseOutcome ParseQuery(const std::string& query, std::string* err = nullptr) {
    const Arguments arguments = QueryToArguments(query);
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out, errors;
    app::ParseOutcome outcome = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, errors);
    if (err) *err = errors.str();
    return outcome;
}

TEST(PageOptionsTest, EachPairOfTheQueryIsAnOption) {
    const struct {
        std::string query;
        Arguments arguments;
    } cases[] = {
        {"", {"level-eater"}},
        {"?", {"level-eater"}},
        {"?seed=7&autoplay=1", {"level-eater", "--seed=7", "--autoplay=1"}},
        {"seed=7", {"level-eater", "--seed=7"}},  // without its "?"
        {"?autoplay&&fixed-step=1&", {"level-eater", "--autoplay", "--fixed-step=1"}},
        {"?log-level=%64ebug", {"level-eater", "--log-level=debug"}},
        {"?ads=close%2Dearly", {"level-eater", "--ads=close-early"}},
        {"?a=b+c%20d", {"level-eater", "--a=b c d"}},
        {"?a=100%&b=%zz&c=%4", {"level-eater", "--a=100%", "--b=%zz", "--c=%4"}},  // not an escape: kept
        {"?a=x=y", {"level-eater", "--a=x=y"}},
        {"?%0a=1", {"level-eater", "--\n=1"}},  // decoded; the parser refuses it
    };
    for (const auto& c : cases) EXPECT_EQ(QueryToArguments(c.query), c.arguments) << c.query;
}

TEST(PageOptionsTest, TheDesktopsParserReadsTheQueryWithItsOwnChecks) {
    const auto parsed = ParseQuery("?autoplay=1&seed=7&runs=3&ads=instant&fixed-step=1&report=1&frames=600");
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->autoplay);
    EXPECT_EQ(parsed.options->seed, 7u);
    EXPECT_EQ(parsed.options->runs, 3);
    EXPECT_EQ(parsed.options->ads, platform::services::AdMode::Instant);
    EXPECT_TRUE(parsed.options->fixedStep);
    EXPECT_FALSE(parsed.options->reportFile.empty());
    EXPECT_EQ(parsed.options->frames, 600);
    EXPECT_FALSE(ParseQuery("?autoplay=0").options->autoplay);

    // The same messages as on the command line.
    std::string err;
    EXPECT_FALSE(ParseQuery("?seed=seven", &err).options);
    EXPECT_NE(err.find("seven is not a whole number"), std::string::npos) << err;
    EXPECT_FALSE(ParseQuery("?report=1", &err).options);
    EXPECT_NE(err.find("--report requires --autoplay or --replay"), std::string::npos) << err;
    EXPECT_FALSE(ParseQuery("?colour=red", &err).options);
    EXPECT_NE(err.find("colour"), std::string::npos) << err;
}

TEST(PageOptionsTest, WhatOnlyTheDesktopHasIsRefusedWithItsReason) {
    const struct {
        std::string query;
        std::string said;  // empty: nothing refused
    } cases[] = {
        {"?autoplay=1&seed=3&ads=never&log-level=debug", ""},
        {"?headless=1", "--headless"},
        {"?record=run.replay", "--record"},
        {"?replay=run.replay", "--replay"},
        {"?data-dir=/tmp/x", "--data-dir"},
        {"?autoplay=1&data-dir=kept", ""},
        {"?pictures-dir=/tmp/x", "--pictures-dir"},
        {"?screenshot-dir=/tmp/x", "--screenshot-dir"},
        {"?window=540x960", "--window"},
        {"?fullscreen=1", "--fullscreen"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseQuery(c.query);
        ASSERT_TRUE(parsed.options) << c.query;
        const auto refused = app::RefusedOnPage(*parsed.options);
        if (c.said.empty()) {
            EXPECT_FALSE(refused) << c.query << ": " << *refused;
        } else {
            ASSERT_TRUE(refused) << c.query;
            EXPECT_EQ(refused->rfind(c.said + ": ", 0), 0u) << *refused;
        }
    }
}

}  // namespace
