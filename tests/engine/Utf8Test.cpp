/*
 * Checks that UTF-8 text is cut only between characters and that decoding puts a replacement
 * character where bytes are malformed.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, CutsBackUpToAWholeCharacter) {
    EXPECT_EQ(utf8::prefix("abcdef", 3), "abc");
    EXPECT_EQ(utf8::prefix("aé", 2), "a");
    // The emoji takes bytes 2 to 5, so a limit of 4 drops it whole.
    EXPECT_EQ(utf8::prefix("a🎉b", 4), "a");
    EXPECT_EQ(utf8::prefix("a🎉b", 5), "a🎉");
    EXPECT_EQ(utf8::prefix("ab", 9), "ab");
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(utf8::decode("aé日🎉"), U"aé日🎉");
    EXPECT_EQ(utf8::encode(U"aé日🎉"), "aé日🎉");
    // A cut-off lead byte, a stray continuation byte, an overlong form, a surrogate and an
    // impossible byte: each sequence gives one replacement, whatever its length.
    for (const char* broken : {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(utf8::decode(broken), U"\uFFFD");
}
