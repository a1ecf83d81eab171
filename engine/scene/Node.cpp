/*
 * Keeps the scene tree consistent and carries entry, exit and cleanup down through it. A parent
 * holds counted references to its children, sorted by z order, while a child points back with a
 * plain pointer. A child added to a running parent enters at once, and a removed one exits before
 * its timers and actions are ended. These callbacks may change the tree themselves, so walks use a
 * copy of the list and check the flags again at each child.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Visits those that were children at the start and still are: the visitor may add and remove any.
template <class Visitor>
void forEachChild(const Node& parent, Visitor visit) {
    // The copy holds references, so a child removed during the walk is still alive when its parent
    // is checked.
    const auto children = parent.getChildren();
    for (Node* child : children) {
        if (child->getParent() == &parent)
            visit(*child);
    }
}

} // namespace

Node::Node() {
    // A new node is outside the scene, so its timers wait for the resume in onEnter.
    _timers.setPaused(true);
}

Node::~Node() {
    stopAllActions();
    // Children with other owners outlive this node, and their plain parent pointer would dangle.
    for (Node* child : _children)
        child->_parent = nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->_tag : noTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->_parent || child == this) {
        logError("Node::addChild on '%s': %s", _name, child ? "the child has a parent already" : "no child");
        return;
    }
    // The z order must be set before insertion, which sorts by it.
    child->_parent = this;
    child->_zOrder = zOrder;
    child->_tag = tag;
    insertChild(child);
    if (_running)
        child->onEnter();
    // While this node is still entering, the child is left to the later onEnterFinished walk. The
    // running check covers a child whose own onEnter took it out again.
    if (_enterFinished && child->_running && !child->_enterFinished)
        child->onEnterFinished();
}

void Node::insertChild(RefPtr<Node> child) {
    // The upper bound places a node after its equals: 0 inserted into 0, 0, 1 goes third. This
    // relies on the list being sorted already.
    const auto place = std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder);
    _children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    // The list holds no nulls, so the null that removeChildByTag passes for an unknown tag ends
    // here too.
    const auto found = std::ranges::find(_children, child, &RefPtr<Node>::get);
    if (found == _children.end())
        return;
    // Whatever asked for the removal may be a member function of the child or of one of its descendants.
    autorelease(child);
    // The child leaves the list before its callbacks run, so a second removal from inside onExit
    // finds nothing. Its parent pointer stays until the end, so those callbacks can still reach
    // the parent, and addChild refuses the node until then.
    _children.erase(found);
    if (child->_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (_parent)
        _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::findByName(const std::string& name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->findByName(name))
            return found;
    }
    return nullptr;
}

const std::string& Node::getSceneFile() const {
    const Node* node = this;
    while (node->_sceneFile.empty() && node->_parent)
        node = node->_parent;
    return node->_sceneFile;
}

void Node::setZOrder(int zOrder) {
    _zOrder = zOrder;
    if (!_parent)
        return;
    const RefPtr<Node> self(this);
    // The local reference keeps the node alive between erasing and inserting. Nothing is erased
    // while removeChild is running the node's callbacks, so a change of order there does not put
    // it back.
    if (std::erase(_parent->_children, self) > 0)
        _parent->insertChild(self);
}

void Node::onEnter() {
    // Must come first: resume() reads it, and a child added from within a callback enters only if
    // it is set.
    _running = true;
    resume();
    forEachChild(*this, [this](Node& child) {
        // A child's onEnter may take this node out of the scene, which stops further entries. A
        // child removed and added again has already entered.
        if (_running && !child._running)
            child.onEnter();
    });
}

void Node::onEnterFinished() {
    // Stays false if the node left the scene during its own entry.
    _enterFinished = _running;
    forEachChild(*this, [](Node& child) {
        if (child._running && !child._enterFinished)
            child.onEnterFinished();
    });
}

void Node::onExit() {
    // Cleared before the callbacks, so that a resume() made during the exit leaves the timers
    // paused.
    _running = false;
    _enterFinished = false;
    pause();
    forEachChild(*this, [](Node& child) {
        if (child._running)
            child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::runAction(Action action, int tag) {
    if (!action) {
        logError("Node::runAction on '%s': no action", _name);
        return;
    }
    _actions.push_back(std::make_shared<ActionRun>(ActionRun{this, tag, std::move(action), {}}));
    ActionRunner::shared().add(_actions.back());
}

void Node::stopActionByTag(int tag) {
    for (const auto& run : _actions) {
        // The run was also handed to ActionRunner, so clearing its node marks it as stopped there
        // as well as for the erase below. Passing noTag stops the runs that were started without a
        // tag.
        if (run->tag == tag)
            run->node = nullptr;
    }
    std::erase_if(_actions, [](const auto& run) { return !run->node; });
}

void Node::stopAllActions() {
    // The member is emptied before the loop, so the runs are released from a separate list.
    for (const auto& run : std::exchange(_actions, {}))
        run->node = nullptr;
}

void Node::schedule(TimerKey key, Timers::Callback callback, float interval) {
    _timers.schedule(std::move(key), std::move(callback), {interval});
}

void Node::runAfter(float delay, std::function<void()> function) {
    if (function)
        _timers.schedule(
            {}, [function = std::move(function)](float) { function(); }, Timing::once(delay));
}

void Node::observe(const std::string& name, NotificationCenter::Callback callback) {
    auto subscription = NotificationCenter::shared().observe(name, std::move(callback), this);
    // The new subscription is stored only after this call, which erases by name and would
    // otherwise take it too.
    stopObserving(name);
    _subscriptions.push_back(std::move(subscription));
}

void Node::stopObserving(const std::string& name) {
    std::erase_if(_subscriptions, [&](const auto& subscription) { return subscription->name == name; });
}

} // namespace engine
