/*
 * Formats figures and texts for display and restyles the labels and nodes below a given node. The
 * two tree walks treat spared nodes differently: scaling skips everything below them, while
 * relabelling still descends.
 */
#include "GameLayer.h"

#include "engine/core/Utf8.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

using namespace engine;

namespace {

bool isSpared(const Node* node) {
    return node->getTag() < Node::noTag;
}

} // namespace

// Thousands are cut, not rounded: 199,999 reads "199k".
std::string GameLayer::formatWithEnd(int value) {
    return value < 100'000 ? std::to_string(value) : std::to_string(value / 1000) + "k";
}

std::string GameLayer::formatWithComma(int value) {
    if (value < 1000)
        return std::to_string(value);
    // Groups from the right by recursion: 1,234,567 first formats 1234 as "1,234" and then appends
    // ",567". The padding keeps zeros, so 1005 reads "1,005".
    return fmt::format("{},{:03}", formatWithComma(value / 1000), value % 1000);
}

std::string GameLayer::formationWithLength(const std::string& text, std::size_t length, const std::string& suffix) {
    // The suffix comes on top of the length, so the result can be longer than that.
    return text.size() > length ? utf8::prefix(text, length) + suffix : text;
}

void GameLayer::setScaleForAllChildren(Node* node, float scale) {
    for (Node* child : node->getChildren()) {
        if (isSpared(child) || dynamic_cast<TrueTypeLabel*>(child))
            continue;
        // Menus and layers keep their own scale and pass it to their children. Any other node is
        // scaled as a whole, so its children are not visited, which would scale them twice.
        if (dynamic_cast<Menu*>(child) || dynamic_cast<Layer*>(child))
            setScaleForAllChildren(child, scale);
        else
            child->setScale(scale);
    }
}

void GameLayer::updateAllLabelFormat(Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<TrueTypeLabel*>(child); label && !isSpared(label)) {
            label->setFontName("Fonts/ChaparralPro-Semibold.otf");
            label->setColor({76, 24, 0});
        }
        updateAllLabelFormat(child);
    }
}

void GameLayer::changeLabelString(TrueTypeLabel* label, const std::string& text, float strokeSize, Color strokeColor) {
    label->setString(text);
    label->setOutline(strokeSize, strokeColor);
}

TrueTypeLabel* GameLayer::updateLabelString(Node* layer, TrueTypeLabel* label, const std::string& text,
                                            const std::string& font, float size, Color color) {
    auto* fresh = TrueTypeLabel::create(text, font, size, label->getDimensions(), label->getAlignment(),
                                        label->getVerticalAlignment());
    if (!fresh)
        return label;
    fresh->setColor(color);
    fresh->setPosition(label->getPosition());
    fresh->setAnchorPoint(label->getAnchorPoint());
    // Order and tag are carried over so that lookups by tag find the new label. The old one must
    // be read before it is removed, and callers have to go on with the returned pointer.
    layer->addChild(fresh, label->getZOrder(), label->getTag());
    label->removeFromParent();
    return fresh;
}
