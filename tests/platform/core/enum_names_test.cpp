#include "platform/core/enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Fruit { Apple = 0, Pear = 5 };
constexpr platform::EnumNames<Fruit, 2> kFruitNames{{{{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}}};

static_assert(kFruitNames.NameOf(Fruit::Pear) == "Pear", "lookups work at compile time");

TEST(EnumNamesTest, LooksUpBothWaysAndAnswersUnknownsWithNothing) {
    for (const auto& [member, name] : kFruitNames) {
        EXPECT_EQ(kFruitNames.NameOf(member), name);
        EXPECT_EQ(kFruitNames.ValueOf(name), member);
    }
    EXPECT_EQ(kFruitNames.NameOf(static_cast<Fruit>(3)), "");
    EXPECT_EQ(kFruitNames.ValueOf("apple"), std::nullopt);  // names are exact
    EXPECT_EQ(kFruitNames.ValueOf(""), std::nullopt);
}

}  // namespace
