/*
 * Turns a tips document into a list and shows its entries in rotation. Parsing starts the rotation
 * afresh, each showing moves it on, and the index left on the panel's button can be handed to `at`
 * to find the same tip.
 */
#include "Inventory/TipList.h"
#include "SceneNodes.h"

#include "engine/text/Label.h"

namespace {

enum PanelTag { LastIconTag = 1, MessageTag = 2, ButtonTag = 3 };

} // namespace

void TipList::parse(const std::string& text) {
    const Json::Value document = JsonReader::parse(text).value_or(Json::nullValue);
    _tips = readTips(document);
    _next = 0;
}

void TipList::showNext(engine::Node* panel) {
    if (_tips.empty() || !panel)
        return;
    const TipsObject& tip = _tips[_next];
    for (int tag = 0; tag <= LastIconTag; ++tag)
        setChildVisible(panel, tag, tag == tip.type);
    setChildText(panel, MessageTag, tip.message);
    if (engine::Node* button = panel->getChildByTag(ButtonTag))
        button->setUserData(static_cast<int>(_next));
    // With three tips the index runs 0, 1, 2 and then 0 again.
    _next = (_next + 1) % _tips.size();
}

const TipsObject* TipList::at(int index) const {
    return index >= 0 && index < std::ssize(_tips) ? &_tips[index] : nullptr;
}
