#include "Generic/src/KTException.h"
#include "tests/framework/FrameworkLog.h"

#include <gmock/gmock.h>

namespace KTFramework {
namespace {

constexpr auto logSource = "Sample";

TEST(Logger, WithoutALoggerTheArgumentsAreNotEvaluated) {
    int evaluated = 0;
    KT_LOG(Error, "%d", ++evaluated);
    EXPECT_EQ(evaluated, 0);
}

TEST(Logger, IndentsByLevelDropsFinerLinesAndCutsLongOnesBetweenCharacters) {
    test::FrameworkLog log;
    EXPECT_EQ(log.logger.SetLevel(IKTLogger::Information), IKTLogger::Trace);
    const std::string filler(3070, 'x');

    KT_LOG(Debug, "dropped");
    KT_LOG(Error, "%d%% of %s", 5, "%s");
    log.logger.Log(IKTLogger::Fatal, "%sé and more", filler.c_str());

    EXPECT_THAT(log.captured.lines(), testing::ElementsAre("\t\t\tSample::TestBody - 5% of %s", "\t - " + filler));
}

TEST(Exceptions, DisplayTextJoinsNameMessageAndArgument) {
    KTDbFoundationDataException bare(0);
    EXPECT_STREQ(bare.what(), "Data Exception");
    EXPECT_EQ(bare.displayText(), "Data Exception");
    bare.extendedMessage("one");
    bare.extendedMessage("");
    bare.extendedMessage("two");
    EXPECT_EQ(bare.displayText(), "Data Exception: one: two");
    EXPECT_EQ(KTDbFoundationDataException("bad", "row", 4).displayText(), "Data Exception: bad: row");
    EXPECT_EQ(KTException("bad", "", 4).displayText(), "Exception: bad");
}

TEST(Exceptions, CopiesKeepTheirClassAndOwnTheirCause) {
    auto original = std::make_unique<KTLoggerException>("outer", KTChatClientInvalidSocketException("inner", 7), 3);
    const std::unique_ptr<KTException> clone = original->clone();
    KTException assigned;
    assigned = *original;
    original.reset();

    EXPECT_THROW(clone->rethrow(), KTLoggerException);
    EXPECT_STREQ(clone->className(), typeid(KTLoggerException).name());
    EXPECT_THROW(clone->nested()->rethrow(), KTChatClientInvalidSocketException);
    EXPECT_EQ(assigned.code(), 3);
    assigned = *assigned.nested();
    EXPECT_EQ(assigned.message(), "inner");
    EXPECT_EQ(assigned.code(), 7);
}

} // namespace
} // namespace KTFramework
