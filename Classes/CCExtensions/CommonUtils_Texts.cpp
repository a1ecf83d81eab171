#include "CCExtensions/CommonUtils.h"

#include "Services/Database/DataUtils.h"
#include "engine/core/Clock.h"

#include <Poco/String.h>
#include <fmt/printf.h>

#include <algorithm>

namespace {

constexpr int minute = 60;
constexpr int hour = 3600;

std::string twoDigits(int number) {
    return fmt::format("{:02}", number);
}

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / hour, seconds % hour / minute, seconds % minute);
}

} // namespace

std::string CommonUtils::getFormatedTime(int seconds, const std::string& dayPattern, const std::string& hourPattern,
                                         const std::string& minutePattern) {
    const int ofDay = std::max(seconds, 0) % engine::Clock::secondsPerDay;
    const std::string hours = twoDigits(ofDay / hour);
    const std::string minutes = twoDigits(ofDay % hour / minute);
    const std::string rest = twoDigits(ofDay % minute);
    if (seconds >= engine::Clock::secondsPerDay && !dayPattern.empty())
        return fmt::sprintf(dayPattern, seconds / engine::Clock::secondsPerDay, hours, minutes);
    if (ofDay >= hour && !hourPattern.empty())
        return fmt::sprintf(hourPattern, hours, minutes, rest);
    return ofDay % hour > 0 ? fmt::sprintf(minutePattern, minutes, rest) : std::string();
}

std::string CommonUtils::getFormatedTimeForTypeA(int seconds) {
    if (seconds > engine::Clock::secondsPerDay)
        return fmt::format(" {} Days", (seconds - 1) / engine::Clock::secondsPerDay + 1);
    return seconds < 0 ? " Times Up! " : ' ' + clockText(seconds) + ' ';
}

std::string CommonUtils::getFormatedTimeForTypeB(int seconds, const std::string& pattern) {
    return fmt::sprintf(pattern, clockText(std::max(seconds, 0)));
}

std::string CommonUtils::stringInMaxLength(const std::string& text, std::size_t bytes, const std::string& suffix) {
    return DataUtils::substringUTF8(text, bytes, suffix);
}

std::string CommonUtils::replaceString(const std::string& text, const std::string& from, const std::string& to) {
    return from.empty() ? text : Poco::replace(text, from, to);
}
