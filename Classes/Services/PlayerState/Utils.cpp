/*
 * Asks the Android bridge for the app version and splits text at a delimiter.
 */
#include "Services/PlayerState/Utils.h"

#include "Services/Bridges/AndroidUtils.h"

namespace MobileGame {

std::string Utils::getAppVersion() {
    return AndroidUtils::getSingleton()->getAppVersion();
}

std::vector<std::string> Utils::explode(std::string_view delimiter, std::string_view text) {
    std::vector<std::string> pieces;
    // An empty delimiter is found at position 0 every time, so the loop below would never end.
    if (delimiter.empty())
        return pieces;
    // Each round cuts off one piece and its delimiter: "a,,b" gives "a", an empty piece and "b".
    for (auto end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace MobileGame
