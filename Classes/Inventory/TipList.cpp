#include "Inventory/TipList.h"

#include "Services/Model/Currency.h"
#include "Services/Server/JsonReader.h"
#include "engine/text/Label.h"

#include <map>

namespace {

enum PanelTag { LastIconTag = 1, MessageTag = 2, ButtonTag = 3 };

ShopTab tabNamed(const std::string& name) {
    static const std::map<std::string, ShopTab> tabs{{"chip", ShopTab::Chips},
                                                     {"coin", ShopTab::Coins},
                                                     {"power", ShopTab::Power},
                                                     {"gem", ShopTab::Tokens},
                                                     {"key", ShopTab::Keys}};
    const auto found = tabs.find(name);
    return found == tabs.end() ? ShopTab::SpecialOffers : found->second;
}

} // namespace

void TipList::parse(const std::string& text) {
    _tips.clear();
    _next = 0;
    const Json::Value document = JsonReader::parse(text).value_or(Json::nullValue);
    for (const JsonReader& entry : JsonReader(document)["news_tips"].elements()) {
        const TipsObject::Action action{entry["action"].asInt()};
        const JsonReader info = entry["action_info"];
        const int value = action == TipsObject::Action::OpenShop ? static_cast<int>(tabNamed(info["tab"].asString()))
                                                                 : info["rid"].asInt();
        _tips.push_back({entry["msg"].asString(), entry["type"].asInt(), action, value});
    }
}

void TipList::showNext(engine::Node* panel) {
    if (_tips.empty() || !panel)
        return;
    const TipsObject& tip = _tips[_next];
    for (int tag = 0; tag <= LastIconTag; ++tag)
        panel->getChildByTag(tag)->setVisible(tag == tip.type);
    panel->getChildByTag<engine::Label>(MessageTag)->setString(tip.message);
    if (engine::Node* button = panel->getChildByTag(ButtonTag))
        button->setUserData(static_cast<int>(_next));
    _next = (_next + 1) % _tips.size();
}

const TipsObject* TipList::at(int index) const {
    return index >= 0 && index < std::ssize(_tips) ? &_tips[index] : nullptr;
}
