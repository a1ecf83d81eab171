/*
 * Covers the server side of purchases: payloads, verification and the product list. Each public
 * method makes one blocking post and turns the response into a plain value, with a fallback when
 * the post fails. Products are read leniently through JsonReader, so a missing field becomes 0,
 * false or an empty text instead of failing the list.
 */
#include "Services/Model/AppStoreItem.h"
#include "Services/PlayerState/UserUtils.h"
#include "Services/Server/ServerAPIUtils.h"

#include <Poco/URI.h>

namespace {

ItemType itemTypeOf(JsonReader entry) {
    return static_cast<ItemType>(entry["type"].asInt());
}

std::vector<Prereq> readPrereqs(JsonReader prereq) {
    // The first match wins: an entry with both lvl 5 and txn_cnt 2 yields only the level
    // condition. A value that is not an integer counts as no condition.
    if (prereq["lvl"].isInt())
        return {{PrereqType::Level, prereq["lvl"].asInt()}};
    if (prereq["txn_cnt"].isInt())
        return {{PrereqType::PurchaseCount, prereq["txn_cnt"].asInt()}};
    return {};
}

AppStoreItem readProduct(JsonReader entry) {
    AppStoreItem product;
    product.pid = entry["id"].asString();
    product.iid = entry["ref_id"].asInt();
    product.itemType = itemTypeOf(entry);
    product.oriAmount = entry["ori_amount"].asInt();
    product.amount = entry["amount"].asInt();
    product.unit = entry["unit"].asString();
    product.name = entry["name"].asString();
    product.tag = entry["tag"].asString();
    product.lock = entry["lock"].asBool();
    product.shop = entry["shop"].asBool();
    product.prereqs = readPrereqs(entry["prereq"]);
    for (const JsonReader part : entry["content"].elements()) {
        // Other elements would read as an entry full of zeros, so they are skipped.
        if (part.isObject())
            product.comboEntries.push_back({itemTypeOf(part), part["iid"].asInt(), part["amt"].asInt()});
    }
    return product;
}

} // namespace

std::string ServerAPIUtils::generatePurchasePayload(const std::string& productId) {
    const ApiResponse response =
        post(playerRequest("gpayment", "gen_payload").param("pid", productId).param("mode", "0"));
    // An empty result means either a failed post or a reply without a payload text.
    return response.succeeded() ? response["payload"].asString() : std::string();
}

int ServerAPIUtils::verifyPurchase(const std::string& data, const std::string& signature, int playerId,
                                   const std::string& deviceId) {
    std::string encodedSignature;
    // Turns + into %2B and / into %2F. It is added with encodedParam because a second escaping
    // would make %252B of %2B.
    Poco::URI::encode(signature, "=/+&", encodedSignature);
    const ApiResponse response = post(playerRequest("gpayment", "verify")
                                          .param("user_id", playerId)
                                          .param("data", data)
                                          .encodedParam("sig", encodedSignature)
                                          .param("open_udid", deviceId)
                                          .getInfo("user_info", Json::nullValue)
                                          .getInfo("user_item_list", Json::nullValue)
                                          .getInfo("user_room_status"));
    // Without a reply the purchase counts as Unverified, 0; a failure of another kind gives
    // Unreadable, -100.
    if (response.failed())
        return response.suc == ApiResponse::NoReply ? Unverified : Unreadable;

    // The player's state is stored before the verdict is read, so it is updated even when the
    // verdict turns out to be Unreadable.
    UserUtils::setUserInfo(response.getinfo, false);
    UserUtils::setWildCardInfo(response.getinfo, false);
    UserUtils::storeSecretRoomStates(response.getinfo);
    // A verdict lets the purchase be consumed, so nothing but a real integer may pass for one.
    const JsonReader status = response["vstatus"];
    // asInt alone would read a missing verdict as 0, which is Unverified, and a JSON true as 1,
    // which is Credited.
    return status.isInt() ? status.asInt() : Unreadable;
}

std::vector<AppStoreItem> ServerAPIUtils::getIabProductList() {
    const ApiResponse response = post(playerRequest().getInfo("iab_product_list", Json::nullValue));
    std::vector<AppStoreItem> products;
    // After a failed post the list is empty, just as when the server offers nothing.
    if (response.succeeded()) {
        // The readers point into the response, while readProduct copies what it needs, so the
        // products outlive it.
        for (const JsonReader entry : response.info("iab_product_list").elements())
            products.push_back(readProduct(entry));
    }
    return products;
}
