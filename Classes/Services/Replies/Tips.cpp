#include "Services/Replies/Tips.h"

#include "Services/Model/Currency.h"
#include "Services/Server/ApiRequest.h"

#include <map>

namespace {

constexpr const char* tipsBlock = "news_tips";

ShopTab tabNamed(const std::string& name) {
    static const std::map<std::string, ShopTab> tabs{{"chip", ShopTab::Chips},
                                                     {"coin", ShopTab::Coins},
                                                     {"power", ShopTab::Power},
                                                     {"gem", ShopTab::Tokens},
                                                     {"key", ShopTab::Keys}};
    const auto found = tabs.find(name);
    return found == tabs.end() ? ShopTab::SpecialOffers : found->second;
}

TipsObject readTip(const JsonReader& entry) {
    const TipsObject::Action action{entry["action"].asInt()};
    const JsonReader info = entry["action_info"];
    const int value = action == TipsObject::Action::OpenShop ? static_cast<int>(tabNamed(info["tab"].asString()))
                                                             : info["rid"].asInt();
    return {entry["msg"].asString(), entry["type"].asInt(), action, value};
}

} // namespace

std::vector<TipsObject> readTips(const JsonReader& document) {
    std::vector<TipsObject> tips;
    for (const JsonReader& entry : document[tipsBlock].elements())
        tips.push_back(readTip(entry));
    return tips;
}

std::string tipsDocumentOf(const ApiResponse& reply) {
    return jsonObject({{tipsBlock, reply.info(tipsBlock).value()}}).toStyledString();
}
