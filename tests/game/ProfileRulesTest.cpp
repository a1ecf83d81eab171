/*
 * Checks two pure rules of the profile popup: how a stored name is shortened and how wide the
 * experience bar is.
 */
#include "UserProfile/UserProfilePopupLayer.h"

#include <gtest/gtest.h>

TEST(ProfileRules, NamesLoseOnlyALeadingGuestPrefixAndAreCutBetweenCharacters) {
    // The limit is ten bytes: six letters of the accented name fill nine, and the two-byte é would
    // pass it.
    const std::pair<const char*, const char*> cases[] = {
        {"GUEST_1042", "1042"},       {"MY_GUEST_1", "MY_GUEST_1"},      {"GUEST_", ""},
        {"Tenletters", "Tenletters"}, {"Twelveletter", "Twelvelett..."}, {"Ünïcödé Name", "Ünïcöd..."},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(UserProfilePopupLayer::shownName(stored), shown);
}

TEST(ProfileRules, TheExperienceBarStaysWithinItsTrack) {
    // The fill runs from 19 to 55, so half gives 19 + 18 = 37 and 99 of 100 gives 54.64, cut to
    // 54.
    const struct {
        int experience, required, width;
    } cases[] = {{0, 100, 19}, {50, 100, 37}, {99, 100, 54}, {100, 100, 55}, {2'000'000'000, 100, 55},
                 {0, 0, 19},   {5, 0, 55},    {-1, 100, 19}};
    for (const auto& [experience, required, width] : cases)
        EXPECT_EQ(UserProfilePopupLayer::experienceBarWidth(experience, required), width) << experience;
}
