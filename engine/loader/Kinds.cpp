/*
 * Makes the engine node for an expanded element. A table maps the element's kind to a function
 * that creates the stock node or the custom class named by the element, then passes it to the
 * set-up function of that kind. Set-up takes the attributes it understands off the element and
 * leaves the rest to the caller, which can report the unknown ones. Nodes get their size here,
 * before the caller builds children that are measured against it. Most problems with values are
 * reported while the node is still made.
 */
#include "engine/loader/Kinds.h"

#include "engine/loader/Attributes.h"
#include "engine/loader/NodeLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

#include <fmt/format.h>

namespace engine::loader {
namespace {

constexpr float defaultFontSize = 14;

// Looks in the frame cache before the file system, so the sheets of a scene must be added before
// its nodes are created.
SpriteFrame* frameNamed(const std::string& name, const Place& place) {
    if (SpriteFrameCache::shared().getFrame(name) || FileUtils::exists(name))
        return SpriteFrame::named(name);
    place.report(fmt::format("no frame or file \"{}\"; is its <sheet> declared?", name));
    return nullptr;
}

// A missing attribute gives null without a report, as images are optional here.
SpriteFrame* takeFrame(Element& element, std::string_view name) {
    const auto attribute = element.take(name);
    return attribute ? frameNamed(attribute->value, element.place) : nullptr;
}

// Without the attribute the node keeps the size it already has.
void applySize(Node& node, Element& element, Size parentSize) {
    if (const auto size = takeSize(element, "size", parentSize))
        node.setContentSize(*size);
}

void applyFlipAndBlend(Sprite& sprite, Element& element) {
    sprite.setFlipX(element.takeFlag("flipX", false));
    sprite.setFlipY(element.takeFlag("flipY", false));
    if (element.takeFlag("additive", false))
        sprite.setBlendMode(BlendMode::Additive);
}

void applyStretching(NineSliceSprite& plate, Element& element, Size parentSize) {
    applyFlipAndBlend(plate, element);
    applySize(plate, element, parentSize);
    const auto attribute = element.take("insets");
    if (!attribute)
        return;
    const auto parts = splitList(attribute->value);
    // Wraps around the given numbers, so "8" stands for 8,8,8,8 and "8,4" for 8,4,8,4.
    const auto inset = [&](std::size_t side) { return parseNumber(parts[side % parts.size()]); };
    // Only one, two or four numbers divide four evenly; three are reported and leave the insets
    // alone.
    if (4 % parts.size() == 0 && inset(0) && inset(1) && inset(2) && inset(3))
        plate.setInsets({*inset(0), *inset(1), *inset(2), *inset(3)});
    else
        reportValue(*attribute, "one number, x,y or left,top,right,bottom");
}

// Unlike other nodes, a layer without a size fills its parent.
void setUpLayer(Layer& layer, Element& element, Size parentSize) {
    layer.setContentSize(takeSize(element, "size", parentSize).value_or(parentSize));
}

void setUpMenu(Menu& menu, Element& element, Size parentSize) {
    setUpLayer(menu, element, parentSize);
    menu.setEnabled(element.takeFlag("enabled", true));
}

void setUpScrollView(ScrollView& view, Element& element, Size parentSize) {
    setUpLayer(view, element, parentSize);
    // Measured against the view's own size, so that has to be set first. Without the attribute the
    // content is as large as the view.
    view.setScrollSize(takeSize(element, "content", view.getContentSize()).value_or(view.getContentSize()));
}

void setUpSprite(Sprite& sprite, Element& element, Size parentSize) {
    if (SpriteFrame* frame = takeFrame(element, "image"))
        sprite.setSpriteFrame(frame);
    applyFlipAndBlend(sprite, element);
    // Read after the frame is set, since the fit is worked out from the image's size.
    const Size size = sprite.getContentSize();
    // The smaller ratio keeps the proportions and the whole image inside the box: 200 by 100 in a
    // box of 100 by 100 is scaled by 0.5. An empty sprite is left out because its size is the
    // divisor. A scale attribute, applied later by the caller, replaces this one.
    if (const auto box = takeSize(element, "fit", parentSize); box && !size.isEmpty())
        sprite.setScale(std::min(box->width / size.width, box->height / size.height));
}

void setUpPlate(NineSliceSprite& plate, Element& element, Size parentSize) {
    if (SpriteFrame* frame = takeFrame(element, "image"))
        plate.setSpriteFrame(frame);
    applyStretching(plate, element, parentSize);
}

void setUpButton(Button& button, Element& element, Size parentSize) {
    SpriteFrame* pressed = takeFrame(element, "pressed");
    if (const std::string image = element.takeText("image"); !image.empty()) {
        button.setNormalFrame(frameNamed(image, element.place));
        // Guesses the pressed image from the normal one, ok.png giving ok_press.png. Only the
        // frame cache is asked and nothing is reported, because a button may well have no such
        // image.
        if (!pressed)
            pressed = SpriteFrameCache::shared().getFrame(image.substr(0, image.rfind('.')) + "_press.png");
    }
    button.setPressedFrame(pressed);
    button.setDisabledFrame(takeFrame(element, "disabled"));
    applyStretching(button, element, parentSize);
    button.setEnabled(element.takeFlag("enabled", true));
    button.setSelected(element.takeFlag("selected", false));
}

void setUpControlButton(ControlButton& button, Element& element, Size parentSize) {
    setUpButton(button, element, parentSize);
    button.setTouchEnabled(element.takeFlag("touch", true));
}

std::string withLineBreaks(std::string text) {
    // The text holds a backslash followed by an n. The backslash is erased and the n, now in its
    // place, becomes the line break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.erase(at, 1).at(at) = '\n';
    return text;
}

void setUpLabel(Label& label, Element& element, Size parentSize) {
    using enum TextAlignment;
    const auto alignment =
        takeChoice<TextAlignment>(element, "align", {{"left", Left}, {"center", Center}, {"right", Right}})
            .value_or(Center);
    label.setAlignment(alignment);
    // The anchor follows the alignment, so the position marks the left edge, centre or right edge
    // of the text. An anchor attribute is applied later and takes precedence.
    label.setAnchorPoint({alignment == Left ? 0 : alignment == Right ? 1 : 0.5F, 0.5F});
    label.setVerticalAlignment(takeChoice<VerticalAlignment>(element, "valign",
                                                             {{"top", VerticalAlignment::Top},
                                                              {"center", VerticalAlignment::Center},
                                                              {"bottom", VerticalAlignment::Bottom}})
                                   .value_or(VerticalAlignment::Center));

    // A bitmap font is sized by scaling, which should not change how much room the text is given.
    const Vec2 scale = takePair(element, "scale", {1, 1}).value_or(Vec2(1, 1));
    // The scale has been taken off the element, so the placement that follows finds none and
    // leaves this one in place.
    label.setScaleX(scale.x);
    label.setScaleY(scale.y);
    // Sizes in the file are as seen on screen, so they are divided by the scale: a width of 200 at
    // scale 2 becomes 100. A scale that is zero or negative on either axis leaves the size as it
    // is.
    const auto unscaled = [&](std::string_view name) {
        const Size size = takeSize(element, name, parentSize).value_or(Size());
        return scale.x > 0 && scale.y > 0 ? Size(size.width / scale.x, size.height / scale.y) : size;
    };
    const float width = unscaled("width").width;
    const Size box = unscaled("size");
    // The width attribute wins over the width in size; the height comes from size alone.
    label.setDimensions({width > 0 ? width : box.width, box.height});
    label.setShrinkWidth(unscaled("shrink").width);
    label.setString(withLineBreaks(element.takeText("text")));
}

void setUpBitmapLabel(BitmapLabel& label, Element& element, Size parentSize) {
    // A missing font is reported, but the rest of the label is still set up.
    if (const std::string font = element.takeText("font"); FileUtils::exists(font))
        label.setFontFile(font);
    else
        element.place.report(fmt::format("no font \"{}\"", font));
    setUpLabel(label, element, parentSize);
}

void setUpTrueTypeLabel(TrueTypeLabel& label, Element& element, Size parentSize) {
    label.setFontName(element.takeText("font", "default"));
    label.setFontSize(element.takeNumber("fontSize", defaultFontSize));
    // The outline colour is taken even when the outline is 0, so it does not remain on the
    // element.
    label.setOutline(element.takeNumber("outline", 0), takeColor(element, "outlineColor").value_or(colors::black));
    setUpLabel(label, element, parentSize);
}

/// An element's `class` replaces the stock node, and must be of the same kind.
template <class T>
T* createCustom(const std::string& className, const Element& element) {
    const NodeLoader* loader = NodeLoaderLibrary::shared().find(className);
    // The cast turns a node of another kind into null, so a missing loader, a null result and a
    // wrong kind share one report.
    T* node = loader ? dynamic_cast<T*>((*loader)()) : nullptr;
    if (!node)
        element.place.report(fmt::format("no loader makes a <{}> of the class \"{}\"", element.kind, className));
    return node;
}

// A scroll view comes from its own factory and starts with an empty size, which its set-up then
// replaces.
template <class T>
T* createStock() {
    if constexpr (std::is_same_v<T, ScrollView>)
        return ScrollView::create({});
    else
        return make<T>();
}

// With the set-up function as a template argument, each instance has the same plain signature and
// fits in the table. Set-up is skipped when no node was made.
template <class T, auto setUp>
Node* create(Element& element, Size parentSize) {
    const std::string className = element.takeText("class");
    T* node = className.empty() ? createStock<T>() : createCustom<T>(className, element);
    if (node)
        setUp(*node, element, parentSize);
    return node;
}

void setUpFill(ColorLayer& fill, Element& element, Size parentSize) {
    setUpLayer(fill, element, parentSize);
    // Makes a fill opaque by default; the caller applies colour and opacity attributes afterwards.
    fill.setOpacity(255);
}

} // namespace

Node* createNode(Element& element, Size parentSize) {
    // Built on the first call and kept. Templates have been replaced by their bodies before this
    // point, so only these kinds are expected.
    static const std::map<std::string, Node* (*)(Element&, Size)> kinds{
        {"node", create<Node, applySize>},
        {"layer", create<Layer, setUpLayer>},
        {"fill", create<ColorLayer, setUpFill>},
        {"sprite", create<Sprite, setUpSprite>},
        {"plate", create<NineSliceSprite, setUpPlate>},
        {"label", create<BitmapLabel, setUpBitmapLabel>},
        {"ttf", create<TrueTypeLabel, setUpTrueTypeLabel>},
        {"menu", create<Menu, setUpMenu>},
        {"item", create<MenuItem, setUpButton>},
        {"button", create<ControlButton, setUpControlButton>},
        {"scroll", create<ScrollView, setUpScrollView>},
    };
    if (const auto kind = kinds.find(element.kind); kind != kinds.end())
        return kind->second(element, parentSize);
    element.place.report(fmt::format("unknown element <{}>", element.kind));
    return nullptr;
}

} // namespace engine::loader
