#include "server/api/Commands.h"

#include "server/common/Crypto.h"
#include "server/rules/Sales.h"
#include "server/rules/Wallet.h"

#include <fmt/format.h>

namespace server::commands {
namespace {

/// The client consumes a purchase at the store on every verdict but `Later`.
enum class Verdict { Credited = 1, Later = 0, Invalid = -1, AlreadyCredited = -2 };

Json::Value verdict(Verdict status) {
    return object({{"vstatus", static_cast<int>(status)}});
}

struct Order final {
    std::string id;
    const Product* product = nullptr;
    std::string payload;
};

Order readOrder(const Call& call) {
    const std::string data = call.form.optionalText("data");
    const auto purchase = parseJson(data);
    if (purchase && purchase->isObject() && call.form.optionalText("sig") == base64(sha256(data))) {
        const auto text = [&](const char* name) {
            return (*purchase)[name].isString() ? (*purchase)[name].asString() : "";
        };
        Order order{text("orderId"), call.catalogue.findProduct(text("productId")), text("developerPayload")};
        if (!order.id.empty() && order.product != nullptr && (*purchase)["purchaseState"] == 0)
            return order;
    }
    throw Refusal("The purchase is not valid.", verdict(Verdict::Invalid));
}

} // namespace

Json::Value buyItem(Call& call) {
    Player& player = call.player();
    const Item& item = call.catalogue.item(call.form.integer("iid"));
    require(item.price.has_value(), "That item is not for sale.");
    require(player.level >= item.level, fmt::format("That item is sold from level {}.", item.level));
    require(item.type != ItemType::Dauber || player.quantity(item.id) == 0, "You already own that dauber.");
    charge(player, *item.price);
    give(call.context, player, item.contents);
    return {};
}

Json::Value generatePayload(Call& call) {
    require(call.catalogue.findProduct(call.form.text("pid")) != nullptr, "There is no such product.");
    const std::string payload = randomToken();
    call.context.database.run("INSERT INTO payload VALUES (?, ?)", {payload, call.player().id});
    return object({{"payload", payload}});
}

Json::Value verifyPurchase(Call& call) {
    Player& player = call.player();
    const Order order = readOrder(call);
    // A client that could not fetch a payload buys all the same, so only somebody else's payload stands in the way.
    const int buyer = call.context.database.integer("SELECT player FROM payload WHERE text = ?", {order.payload});
    if (buyer != 0 && buyer != player.id)
        throw Refusal("The purchase belongs to another player.", verdict(Verdict::Later));
    const bool credited = creditOrder(call.context, player, *order.product, order.id);
    return verdict(credited ? Verdict::Credited : Verdict::AlreadyCredited);
}

} // namespace server::commands
