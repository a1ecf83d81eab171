#include "AppDelegate.h"
#include "GameLayer.h"
#include "Startup/LoadingLayer.h"

#include <gtest/gtest.h>

TEST(GameLayerText, FormatsFigures) {
    struct Case {
        int value;
        const char* withEnd;
        const char* withComma;
    };
    for (const auto& [value, withEnd, withComma] : {
             Case{-5000, "-5000", "-5000"},
             Case{999, "999", "999"},
             Case{1000, "1000", "1,000"},
             Case{99'999, "99999", "99,999"},
             Case{100'000, "100k", "100,000"},
             Case{1'002'003, "1002k", "1,002,003"},
             Case{1'234'567'890, "1234567k", "1,234,567,890"},
         }) {
        EXPECT_EQ(GameLayer::formatWithEnd(value), withEnd);
        EXPECT_EQ(GameLayer::formatWithComma(value), withComma);
    }
}

TEST(GameLayerText, ShortensByWholeCharacters) {
    EXPECT_EQ(GameLayer::formationWithLength("Merrow", 6, "..."), "Merrow");
    EXPECT_EQ(GameLayer::formationWithLength("Merrowdale", 6, "..."), "Merrow...");
    EXPECT_EQ(GameLayer::formationWithLength("Zoë Zoë", 3, "..."), "Zo...");
}

TEST(AppDelegateText, ReplacesWithoutRescanningAndHashes) {
    EXPECT_EQ(AppDelegate::string_replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(AppDelegate::string_replace("abc", "", "x"), "abc");
    EXPECT_EQ(AppDelegate::SHA1String("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(LoadingLayerText, ShowsTheWholePercentReached) {
    for (const auto& [percentage, text] : {std::pair{0.F, "0%"}, {15.F, "15%"}, {99.6F, "99%"}, {100.F, "100%"}})
        EXPECT_EQ(LoadingLayer::percentageText(percentage), text) << percentage;
}
