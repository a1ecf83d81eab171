/*
 * Builds the rows the gift center proposes, the wording of its rows and messages, and the
 * analytics events for accepting and sending. suggestionsFor makes rows of type suggestion from
 * the friend list, and rowText turns a row and its item into a line of text. Nothing here is
 * stored or sent: each function works from its arguments, apart from the room lookup for tickets.
 */
#include "Popup/Social/GiftRules.h"

#include "Services/Database/DataUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace gifts {

namespace {

constexpr std::size_t maxNameBytes = 14;

std::string nameOf(const Item& item) {
    return item.name.empty() ? "a gift" : item.name;
}

// Gives id and name joined by a dash: room 12 named "Lagoon" becomes "12-Lagoon". An id below 1
// skips the name lookup, so 0 gives "0-".
std::string roomOfTicket(const Item& ticket) {
    const int roomId = DataUtils::getRoomIdByTicketItemId(ticket.iid);
    return fmt::format("{}-{}", roomId, roomId < 1 ? "" : DataUtils::getRoomNameByRoomId(roomId));
}

} // namespace

std::vector<FBGiftNotification> suggestionsFor(const std::string& ownFbId, const std::vector<FBFriend>& friends,
                                               const std::vector<std::string>& sentToday) {
    std::vector<FBGiftNotification> rows;
    for (const FBFriend& person : friends) {
        // Tested before each friend, so the list stops at 21 rows. With 30 friends of whom the
        // first 5 are in sentToday, the rows come from friends 6 to 26, in list order.
        if (rows.size() == maxSuggestions)
            break;
        if (std::ranges::find(sentToday, person.friendFbId) == sentToday.end())
            rows.push_back({.fbId = ownFbId,
                            .fbReqId = "0",
                            .fromFbId = person.friendFbId,
                            .fromFbName = person.friendName,
                            .itemId = freeGiftItemId,
                            .type = suggestion});
    }
    return rows;
}

// The row's itemId is not looked up here, so the caller must pass the item that belongs to the
// row. A suggestion falls to the default case, where fromFbName is the friend who would receive.
std::string rowText(const FBGiftNotification& row, const Item& item) {
    const std::string person = DataUtils::substringUTF8(row.fromFbName, maxNameBytes, "..");
    switch (row.type) {
    case FB_APPREQUEST_TYPE::Gift:
        return fmt::format("{} sent you {}", person, nameOf(item));
    case FB_APPREQUEST_TYPE::Ask:
        return fmt::format("{} need {}", person, nameOf(item));
    default:
        return fmt::format("Send {} to {}", nameOf(item), person);
    }
}

std::string sendMessage(const Item& item) {
    const std::string what = item.itemType == ItemType::Power  ? "Power Package"
                             : item.itemType == ItemType::Keys ? "Key Package"
                                                               : nameOf(item);
    return fmt::format("Hey, I just sent you a {} in Merrowdale!", what);
}

AnalyticsEvent acceptEvent(const Item& item) {
    switch (item.itemType) {
    case ItemType::Power:
        return {"accept-power"};
    case ItemType::Keys:
        return {"accept-key"};
    default:
        return {"accept-treasure", nameOf(item)};
    }
}

AnalyticsEvent sendEvent(const Item& item) {
    switch (item.itemType) {
    case ItemType::Power:
        return {"accept-rq-power"};
    case ItemType::Keys:
        return {"accept-rq-key"};
    // Friendship tickets are labelled with their room here, while acceptEvent leaves them to its
    // default case and labels them by item name.
    case ItemType::FriendshipTicket:
        return {"accept-rq-friendship-ticket", roomOfTicket(item)};
    default:
        return {"accept-rq-treausre", nameOf(item)};
    }
}

} // namespace gifts
