/*
 * Builds the node tree of a scene and ties it to its owner. The bytes are expanded into a single
 * root element, the sheets are loaded, and a builder then goes down the tree, creating each node,
 * placing it, building its children and setting its appearance. Members and selectors are bound
 * last. Each step takes its attributes off the element, so whatever remains at the end is unknown
 * and gets reported.
 */
#include "engine/loader/SceneReader.h"

#include "engine/loader/Attributes.h"
#include "engine/loader/Expander.h"
#include "engine/loader/Kinds.h"
#include "engine/loader/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

#include <fmt/format.h>

namespace engine {
namespace {

using namespace loader;

void applyPlacement(Node& node, Element& element, Size parentSize, Vec2 defaultPosition) {
    const Vec2 position = takePoint(element, "pos", parentSize).value_or(defaultPosition);
    // The shift gathered from enclosing repeats is added to the default position as well as to a
    // given one.
    node.setPosition(position + Vec2(element.shiftX, element.shiftY));
    if (const auto anchor = takePoint(element, "anchor", {1, 1})) {
        node.setAnchorPoint(*anchor);
        // An explicit anchor must count for the position even on nodes that otherwise ignore it.
        node.setIgnoreAnchorForPosition(false);
    }
    if (const auto scale = takePair(element, "scale", {1, 1})) {
        node.setScaleX(scale->x);
        node.setScaleY(scale->y);
    }
    // Rotation and tag default to the node's present values, so a custom class can bring its own.
    node.setRotation(element.takeNumber("rotation", node.getRotation()));
    node.setZOrder(static_cast<int>(element.takeNumber("z", 0)));
    node.setTag(static_cast<int>(element.takeNumber("tag", static_cast<float>(node.getTag()))));
}

void applyAppearance(Node& node, Element& element) {
    if (const auto color = takeColor(element, "color")) {
        node.setColor(*color);
        node.setOpacity(color->a);
    }
    // Comes after the colour, whose alpha also sets the opacity, so an explicit opacity wins.
    if (const auto opacity = takeByte(element, "opacity"))
        node.setOpacity(*opacity);
    if (element.takeFlag("cascade", false)) {
        node.setCascadeColor(true);
        node.setCascadeOpacity(true);
    }
    node.setVisible(element.takeFlag("visible", node.isVisible()));
}

class Builder final {
public:
    explicit Builder(SceneOwner* owner) : _owner(owner) {}

    Node* build(Element& element, Size parentSize, Vec2 defaultPosition = {}) const {
        // Without a node the whole subtree is skipped.
        Node* node = createNode(element, parentSize);
        if (!node)
            return nullptr;
        applyPlacement(*node, element, parentSize, defaultPosition);
        buildChildren(*node, element, parentSize);
        applyAppearance(*node, element);
        const std::string member = element.takeText("member");
        const std::string selector = bindSelector(*node, element);
        const std::string name = element.takeText("name");
        // A member name goes first, then the selector, then the plain name, which is taken in any
        // case so that it is not reported as unknown.
        node->setName(!member.empty() ? member : !selector.empty() ? selector : name);
        element.reportLeftovers();
        // Without an owner, each member in the file is reported. The node stays in the tree either
        // way.
        if (!member.empty() && !(_owner && _owner->assignMember(member, node)))
            element.place.report(fmt::format("the owner has no member \"{}\"", member));
        return node;
    }

private:
    void buildChildren(Node& node, Element& element, Size parentSize) const {
        const auto* scrollView = dynamic_cast<ScrollView*>(&node);
        // Children of a scroll view belong to its content node and are measured against the size
        // of that.
        Node& container = scrollView ? *scrollView->getContent() : node;
        const Size size = container.getContentSize();
        // Children of a button start at its centre, others at the origin.
        const Vec2 defaultPosition = dynamic_cast<Button*>(&node) ? size.center() : Vec2();

        for (Element& child : element.children) {
            // These describe animations of the node itself and not children, so they run on the
            // node and are measured against its parent.
            if (child.kind == "loop" || child.kind == "once") {
                if (const Action timeline = readTimeline(child, parentSize))
                    node.runAction(timeline);
            } else if (Node* made = build(child, size, defaultPosition)) {
                if (child.kind == "item" && !dynamic_cast<Menu*>(&container))
                    child.place.report("an <item> must be the child of a <menu>");
                container.addChild(made);
            }
        }
    }

    /// Gives the selector's name, if the node has one.
    std::string bindSelector(Node& node, Element& element) const {
        auto* item = dynamic_cast<MenuItem*>(&node);
        auto* control = dynamic_cast<ControlButton*>(&node);
        // On other nodes the attribute is left in place and reported with the unknown ones.
        std::string name = item || control ? element.takeText("selector") : "";
        if (name.empty())
            return name;

        SceneOwner::Handler handler;
        if (_owner)
            handler = item ? _owner->resolveMenuSelector(name) : _owner->resolveControlSelector(name);
        // The callback is still set below, with an empty handler.
        if (!handler)
            element.place.report(fmt::format("the owner has no {} selector \"{}\"", item ? "menu" : "control", name));
        if (item) {
            item->setCallback(std::move(handler));
        } else {
            using enum ControlEvent;
            // Only controls choose the event; by default they fire when the touch ends inside.
            const auto event = takeChoice<ControlEvent>(element, "on", {{"down", TouchDown}, {"up", TouchUpInside}});
            control->setCallback(std::move(handler), event.value_or(TouchUpInside));
        }
        return name;
    }

    SceneOwner* _owner;
};

} // namespace

Node* SceneReader::read(std::string_view bytes, const std::string& name, SceneOwner* owner, const Size& parentSize) {
    auto scene = expandScene(bytes, name);
    if (!scene)
        return nullptr;
    // On every read, because the frame cache may have been emptied since the last.
    for (const std::string& sheet : scene->sheets)
        SpriteFrameCache::shared().addSheet(sheet);
    // The sheets must be in the cache by now, because creating a node looks up its frames.
    Node* root = Builder(owner).build(scene->root, parentSize);
    if (root)
        root->setSceneFile(name);
    return root;
}

// Gives null both for a file that cannot be read and for one that holds no scene.
Node* SceneReader::readFile(const std::string& name, SceneOwner* owner, const Size& parentSize) {
    const auto bytes = FileUtils::read(name);
    return bytes ? read(*bytes, name, owner, parentSize) : nullptr;
}

} // namespace engine
