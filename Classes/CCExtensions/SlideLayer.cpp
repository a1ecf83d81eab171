#include "CCExtensions/SlideLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "CCExtensions/SlideLayerAwareNode.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ControlButton.h"

using namespace engine;

namespace {

constexpr float gutter = 8;
constexpr float slideSeconds = 0.4F;
constexpr Size arrowSize{24, 51};
constexpr float leftArrowGap = 20;
constexpr float rightArrowGap = 10;
constexpr int arrowZ = 1;

/// The frame cache may be emptied while a pager is on screen.
void loadControlFrames() {
    SpriteFrameCache::shared().addSheet("commonBtn.plist");
}

const char* dotImage(bool current) {
    return current ? "slidedot_press.png" : "slidedot.png";
}

void setNodeEnabled(Node* node, bool enabled) {
    if (auto* aware = dynamic_cast<SlideLayerAwareNode*>(node))
        aware->setEnabled(enabled);
}

} // namespace

SlideLayer* SlideLayer::create(int x, int y, int width, int height) {
    return make<SlideLayer>(x, y, width, height);
}

SlideLayer::~SlideLayer() {
    // The arrows belong to the parent, which may outlive the pager.
    for (const auto& arrow : _arrows) {
        arrow->setCallback({});
        arrow->setVisible(false);
    }
}

bool SlideLayer::init(int x, int y, int width, int height) {
    setClippingArea(x, y, width, height);
    _view = {x, y, width, height};
    _content = Layer::create();
    addChild(_content);
    setTouchEnabled(true);
    return true;
}

void SlideLayer::addChildNode(Node* node) {
    node->setPosition(positionOfNode(_nodeCount));
    _content->addChild(node);
    setNodeEnabled(node, _nodeCount / nodesPerPage() == _page);
    ++_nodeCount;
    updatePageControls();
}

Vec2 SlideLayer::positionOfNode(int index) const {
    const int page = index / nodesPerPage();
    const int column = index % _columns + _columns * page;
    const int rowFromBottom = _rows - 1 - index % nodesPerPage() / _columns;
    const float x = std::trunc(column * _spacing.x) + gutter * page;
    const float y = _rows == 1 ? 0 : std::trunc(rowFromBottom * _spacing.y + gutter * (rowFromBottom - 1));
    return _firstNodePosition + Vec2(x, y);
}

ControlButton* SlideLayer::addArrow(const std::string& image, float x, void (SlideLayer::*slide)()) {
    auto* arrow = ControlButton::create(image + ".png", image + "_press.png");
    arrow->setName(image);
    arrow->setContentSize(arrowSize);
    arrow->setPosition(x, _view.center().y);
    arrow->setVisible(false);
    arrow->setCallback([this, slide](Node*) { (this->*slide)(); });
    getParent()->addChild(arrow, arrowZ);
    if (arrow->isRunning())
        arrow->setTouchPriority(getTouchPriority() - 1);
    return arrow;
}

void SlideLayer::updatePageControls() {
    if (_nodeCount <= _pageCount * nodesPerPage())
        return;
    ++_pageCount;
    loadControlFrames();
    if (_arrows.empty() && getParent())
        _arrows = {addArrow("arrowleft", _view.x - leftArrowGap, &SlideLayer::slideRight),
                   addArrow("arrowright", _view.maxX() + rightArrowGap, &SlideLayer::slideLeft)};
    if (_pageCount == 1)
        return;

    for (int page = static_cast<int>(_dots.size()); page < _pageCount; ++page) {
        Sprite* dot = Sprite::createOrEmpty(dotImage(page == _page));
        dot->setPosition(_dotPosition + Vec2(page * _dotSpacing, 0));
        addChild(dot);
        _dots.emplace_back(dot);
    }
    for (const auto& arrow : _arrows)
        arrow->setVisible(true);
}

void SlideLayer::showPage(int page) {
    if (page < 0 || page >= _pageCount)
        return;
    setSliding(true);
    setNodeEnabledForPage(_page, false);
    setNodeEnabledForPage(page, true);
    loadControlFrames();
    _dots[_page]->setImage(dotImage(false));
    _dots[page]->setImage(dotImage(true));
    _page = page;

    // Aimed at the page rather than moved by a distance, so that a call during a move still ends on a page.
    _content->stopAllActions();
    _content->runAction(actions::sequence(actions::moveTo(slideSeconds, {-page * _slideDistance, 0}),
                                          actions::call([this] { slideDone(); })));
}

void SlideLayer::setSliding(bool sliding) {
    _sliding = sliding;
    for (const auto& arrow : _arrows)
        arrow->setEnabled(!sliding);
}

void SlideLayer::slideDone() {
    setSliding(false);
    MediaUtils::playEffect("swipe.mp3");
}

void SlideLayer::setNodeEnabledForPage(int page, bool enabled) {
    const int end = std::min((page + 1) * nodesPerPage(), _content->getChildCount());
    for (int index = page * nodesPerPage(); index < end; ++index)
        setNodeEnabled(_content->getChildren()[index], enabled);
}
