/*
 * Sells secret rooms through the shared purchase helper. buyViralRoom starts the purchase with
 * this object as delegate, and the callbacks show or hide the loading sign and report the outcome;
 * the deriving class supplies the message's parent and its text.
 */
#include "Inventory/SecretRoomBuyer.h"

#include "Popup/Common/Message.h"
#include "Services/Bridges/GAHelper.h"
#include "Services/Database/DataUtils.h"
#include "Services/Purchase/CommonIAPHelper.h"

#include <fmt/format.h>

namespace {

constexpr const char* noPrice = "!!";

} // namespace

std::optional<std::string> SecretRoomBuyer::getPriceStringForRoom(const Room& room) {
    const AppStoreItem product = DataUtils::getAppStoreItem(room.iapProductId);
    // An id of 0 or less means that the catalogue has no such product.
    if (product.iid <= 0)
        return std::nullopt;
    return product.price.empty() ? noPrice : product.price;
}

void SecretRoomBuyer::buyViralRoom(int roomId) {
    const Room room = DataUtils::getRoom(roomId);
    if (room.rid == 0)
        return;
    // A missing product and a missing price are treated alike: no purchase starts, and a message
    // opens instead.
    if (getPriceStringForRoom(room).value_or(noPrice) == noPrice) {
        Message::installGooglePlay().open(messageParent(), 4);
    } else {
        // Set before buying, so that the callbacks of this purchase arrive here.
        CommonIAPHelper::getSingleton()->setCallBackDelegate(this);
        CommonIAPHelper::getSingleton()->buyProduct(room.iapProductId);
    }
    // Tracks the tap in both cases, not a completed sale.
    GAHelper::trackAction("shop", "buy-unlock-room", fmt::format("{} - {}", room.rid, room.name));
}

void SecretRoomBuyer::iapCallbackTransactionBuying() {
    GameLayer::showLoading();
}

void SecretRoomBuyer::iapCallbackTransactionSuccess() {
    GameLayer::hideLoading();
    GAHelper::trackAction("viral-room", "unlock-by-money");
    Message("Payment", onRoomBought()).button(buttons::btn2S2Blue).open(messageParent());
}

void SecretRoomBuyer::iapCallbackTransactionSuccessErr() {
    GameLayer::hideLoading();
    Message("Payment", "Payment is invalid, \nplease check and try again.")
        .button(buttons::btn2S2Blue)
        .open(messageParent());
}

void SecretRoomBuyer::iapCallbackTransactionFail(const char* /*message*/, int /*code*/) {
    GameLayer::hideLoading();
}
