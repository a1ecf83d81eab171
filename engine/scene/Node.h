#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;

/// An element of the scene graph. Its own space has the origin at the bottom left of its content.
class Node : public Ref {
public:
    static constexpr int noTag = -1;

    Node();
    ~Node() override;
    [[nodiscard]] static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }

    // The tree. A child that is removed stays alive until the end of the frame.

    /// The shorter forms keep the child's own z order and tag. Null, or a node that has a parent, is logged and
    /// ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    [[nodiscard]] Node* getParent() const { return _parent; }
    /// In drawing order: by z order, then by arrival. Copy it before a loop that adds, removes or reorders.
    [[nodiscard]] const std::vector<RefPtr<Node>>& getChildren() const { return _children; }
    [[nodiscard]] int getChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    template <class T>
    [[nodiscard]] T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// The first descendant of that name, depth first.
    [[nodiscard]] Node* findByName(const std::string& name) const;
    /// Children below 0 are drawn behind their parent. Setting it puts the node in front of its equals.
    void setZOrder(int zOrder);
    [[nodiscard]] int getZOrder() const { return _zOrder; }

    void setTag(int tag) { _tag = tag; }
    [[nodiscard]] int getTag() const { return _tag; }
    /// For logs and tests.
    void setName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& getName() const { return _name; }
    /// The scene file of the nearest root of one, from this node upwards; empty where no ancestor was read from one.
    [[nodiscard]] const std::string& getSceneFile() const;
    void setSceneFile(std::string name) { _sceneFile = std::move(name); }
    void setUserData(int data) { _userData = data; }
    [[nodiscard]] int getUserData() const { return _userData; }
    void setUserObject(Ref* object) { _userObject = object; }
    template <class T = Ref>
    [[nodiscard]] T* getUserObject() const {
        return dynamic_cast<T*>(_userObject.get());
    }

    // Geometry.

    virtual void setPosition(Vec2 position) { _position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }
    [[nodiscard]] Vec2 getPosition() const { return _position; }
    [[nodiscard]] float getPositionX() const { return _position.x; }
    [[nodiscard]] float getPositionY() const { return _position.y; }
    virtual void setScale(float scale) { _scale = {scale, scale}; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }
    [[nodiscard]] float getScale() const { return _scale.x; }
    [[nodiscard]] float getScaleX() const { return _scale.x; }
    [[nodiscard]] float getScaleY() const { return _scale.y; }
    /// Degrees, clockwise.
    void setRotation(float degrees) { _rotation = degrees; }
    [[nodiscard]] float getRotation() const { return _rotation; }
    /// The fraction of the content that stands at the position, and that scaling and rotation leave in place.
    void setAnchorPoint(Vec2 anchor) { _anchor = anchor; }
    [[nodiscard]] Vec2 getAnchorPoint() const { return _anchor; }
    /// When set, as it is for layers and scenes, the position is that of the bottom left corner.
    void setIgnoreAnchorForPosition(bool ignore) { _ignoresAnchor = ignore; }
    [[nodiscard]] bool isIgnoreAnchorForPosition() const { return _ignoresAnchor; }
    virtual void setContentSize(Size size) { _contentSize = size; }
    [[nodiscard]] Size getContentSize() const { return _contentSize; }

    [[nodiscard]] Transform getTransformToParent() const;
    [[nodiscard]] Transform getTransformToWorld() const;
    /// Around the content, in the parent's space and in the scene's.
    [[nodiscard]] Rect getBoundingBox() const;
    [[nodiscard]] Rect getWorldBoundingBox() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    [[nodiscard]] bool containsWorldPoint(Vec2 worldPoint) const;

    // Appearance.

    virtual void setVisible(bool visible) { _visible = visible; }
    [[nodiscard]] bool isVisible() const { return _visible; }
    /// Whether it and all its ancestors are visible.
    [[nodiscard]] bool isVisibleInTree() const;
    /// The colour's alpha is ignored: that is the opacity.
    virtual void setColor(Color color) { _color = color.withAlpha(_color.a); }
    [[nodiscard]] Color getColor() const { return _color.withAlpha(255); }
    virtual void setOpacity(std::uint8_t opacity) { _color.a = opacity; }
    [[nodiscard]] std::uint8_t getOpacity() const { return _color.a; }
    /// Makes the colour, or the opacity, multiply that of all descendants. Off by default.
    void setCascadeColor(bool cascade) { _cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { _cascadesOpacity = cascade; }
    /// Override it to show the node and its descendants only inside a rectangle of the scene's space. Clips nest.
    [[nodiscard]] virtual std::optional<Rect> getClipRect() const { return std::nullopt; }
    /// Whether its own clip or an ancestor's hides that point.
    [[nodiscard]] bool isClippedAt(Vec2 worldPoint) const;

    /// Draws the subtree.
    virtual void visit(Renderer& renderer);
    /// Draws the node alone; the renderer is in its space and has its colour.
    virtual void draw(Renderer& /*renderer*/) {}

    // Life in the scene. Overrides call their base.

    /// Enters the children too, and lets timers and actions run.
    virtual void onEnter();
    /// When the whole subtree that was added has entered.
    virtual void onEnterFinished();
    /// Timers and actions wait until the node enters again.
    virtual void onExit();
    /// Ends the timers and actions of the subtree.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return _running; }

    // Actions.

    void runAction(Action action, int tag = noTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    [[nodiscard]] int getRunningActionCount() const { return static_cast<int>(_actions.size()); }

    // Timers. A member function, which takes the elapsed seconds or nothing, is both the callback and its key.

    template <class T, class R, class... Args>
    void schedule(R (T::*method)(Args...), float interval = 0, int repeats = Timing::forever, float delay = 0) {
        _timers.schedule(method, bindMethod<float>(method), {interval, repeats, delay});
    }
    template <class T, class R, class... Args>
    void scheduleOnce(R (T::*method)(Args...), float delay = 0) {
        _timers.schedule(method, bindMethod<float>(method), Timing::once(delay));
    }
    void schedule(TimerKey key, Timers::Callback callback, float interval = 0);
    /// A call that needs no key: each one is made, unless the node is cleaned up first.
    void runAfter(float delay, std::function<void()> function);
    void unschedule(const TimerKey& key) { _timers.unschedule(key); }
    void unscheduleAll() { _timers.unscheduleAll(); }
    [[nodiscard]] bool isScheduled(const TimerKey& key) const { return _timers.isScheduled(key); }
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*seconds*/) {}
    /// Holds this node's own timers and actions, until it is resumed or enters again.
    void pause() { _timers.setPaused(true); }
    void resume() { _timers.setPaused(!_running); }
    [[nodiscard]] bool isPaused() const { return _timers.isPaused(); }

    // Notifications, heard until the node is destroyed. The member function takes the posted `Ref*` or nothing.

    template <class T, class R, class... Args>
    void observe(const std::string& name, R (T::*method)(Args...)) {
        observe(name, bindMethod<Ref*>(method));
    }
    /// A node has one observer for a name: this replaces an earlier one.
    void observe(const std::string& name, NotificationCenter::Callback callback);
    void stopObserving(const std::string& name);

private:
    friend class ActionRunner;

    template <class Argument, class T, class R, class... Args>
    std::function<void(Argument)> bindMethod(R (T::*method)(Args...)) {
        return [self = static_cast<T*>(this), method]([[maybe_unused]] Argument argument) {
            if constexpr (sizeof...(Args) == 0)
                (self->*method)();
            else
                (self->*method)(argument);
        };
    }

    void insertChild(RefPtr<Node> child);
    void visitContent(Renderer& renderer);

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _anchor;
    Size _contentSize;
    float _rotation = 0;
    Color _color;
    int _zOrder = 0;
    int _tag = noTag;
    int _userData = 0;
    bool _visible = true;
    bool _ignoresAnchor = false;
    bool _cascadesColor = false;
    bool _cascadesOpacity = false;
    bool _running = false;
    bool _enterFinished = false;
    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    std::string _name;
    std::string _sceneFile; ///< Set on the root of a scene file only.
    RefPtr<Ref> _userObject;
    Timers _timers{this};
    std::vector<std::shared_ptr<ActionRun>> _actions;
    std::vector<NotificationCenter::Subscription> _subscriptions;
};

} // namespace engine
