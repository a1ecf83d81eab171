#pragma once

#include "ApiCaller.h"
#include "SceneNodes.h"
#include "engine/loader/SceneReader.h"
#include "engine/scene/ColorLayer.h"

#include <map>
#include <source_location>

namespace engine {
class Menu;
class TrueTypeLabel;
} // namespace engine

class MainScene;
class ScreenSwitch;

/// Base of every screen, every popup and several list cells. It builds itself from a scene file, swallows the touches
/// that reach it, and ranks its own buttons just ahead of itself, so that whatever is on top is served first.
class GameLayer : public engine::ColorLayer, public engine::SceneOwner, public ApiCaller {
public:
    /// How far ahead of their layer the things in it are served; lower priorities come first.
    enum TouchLead {
        ListCellLead = 3,
        ScrollViewLead = 4,
        SliderLead = 5,
        ButtonLead = 6,
        EditBoxLead = 7,
        NestedLayerLead = 10,
    };

    GameLayer();

    bool init() override;
    bool initWithCCB(const std::string& file);
    bool initWithCCBColor(const std::string& file, engine::Color color);
    /// Reads the scene file and adds its root. Members and handlers must have been declared before.
    bool addCCBNode(const std::string& file);
    /// Reads a scene file without adding it, as for the rows of a list. Null when it cannot be read.
    [[nodiscard]] static engine::Node* getCCNodeFromCCB(const std::string& file, engine::SceneOwner* owner);
    static void registerLoader(const std::string& className, engine::NodeLoader loader);
    [[nodiscard]] engine::Node* getCCBLayer() const { return _sceneRoot; }

    static void showLoading();
    static void hideLoading();

    /// Switches the items of `_allButtonMenu`, and the layer's own touches with them.
    virtual void setAllButtonMenuEnable(bool enabled);
    virtual void onResumeGame(float /*seconds*/) {}

    [[nodiscard]] int getTouchPriority() const override { return _storedTouchPriority; }
    /// The priority of a popup that lies directly on a screen.
    [[nodiscard]] static constexpr int getTouchPriorityCount() { return -129; }
    /// The priority of the nearest popup from the node upwards; 0 without one.
    [[nodiscard]] static int getTopmostTouchPriority(const engine::Node* node);
    /// Runs by itself a frame after the layer enters. Call it again after adding buttons later than that.
    virtual void resetChildrenTouchPriority();
    static void resetTargetChildrenTouchPriority(engine::Node* node, int priority);
    static void setTargetChildTouchPriority(const engine::TouchDelegate* delegate, int priority);

    /// 123456 reads "123k"; smaller figures than 100,000 stay as they are.
    [[nodiscard]] static std::string formatWithEnd(int value);
    [[nodiscard]] static std::string formatWithComma(int value);
    /// Cuts a text of more than `length` bytes after a whole character and appends the suffix.
    [[nodiscard]] static std::string formationWithLength(const std::string& text, std::size_t length,
                                                         const std::string& suffix);

    /// These two spare the nodes that are tagged -2 or lower.
    static void setScaleForAllChildren(engine::Node* node, float scale);
    static void updateAllLabelFormat(engine::Node* node);
    static void changeLabelString(engine::TrueTypeLabel* label, const std::string& text, float strokeSize,
                                  engine::Color strokeColor);
    /// Replaces the label by a new one in its place, which it returns.
    static engine::TrueTypeLabel* updateLabelString(engine::Node* layer, engine::TrueTypeLabel* label,
                                                    const std::string& text, const std::string& font, float size,
                                                    engine::Color color);
    [[nodiscard]] engine::Node* getTopParent() const;

    void onEnter() override;
    void cleanup() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

protected:
    [[nodiscard]] static MainScene* mainScene();
    /// The part of the main scene that popups need: switching screens and the loading indicator.
    [[nodiscard]] static ScreenSwitch* screens();

    /// Declares that the scene file's node of that name goes into the member. A member that no file of the layer
    /// names is logged once, when the layer enters, and holds a node of its kind that lies nowhere, so that the
    /// screen goes on without it. An optional one is left out quietly, and null.
    template <class T>
    void bind(const std::string& name, engine::RefPtr<T>& member,
              std::source_location where = std::source_location::current()) {
        declareMember(name, member, false, where);
    }
    /// For a member that only some of the layer's scene files have.
    template <class T>
    void bindOptional(const std::string& name, engine::RefPtr<T>& member,
                      std::source_location where = std::source_location::current()) {
        declareMember(name, member, true, where);
    }

    /// Whether a handler is heard: most buttons click before they do anything else.
    enum class Sound { Silent, Click };

    /// Declare the handler of a selector name: a member function that takes the tapped node or nothing, or a lambda.
    template <class Callable>
    void onMenu(const std::string& name, Callable callable, Sound sound = Sound::Silent) {
        _menuHandlers[name] = handler(std::move(callable), sound);
    }
    template <class Callable>
    void onControl(const std::string& name, Callable callable, Sound sound = Sound::Silent) {
        _controlHandlers[name] = handler(std::move(callable), sound);
    }

    /// The same kinds of callable, as the callback of a button that is made in code.
    template <class Callable>
    [[nodiscard]] Handler handler(Callable callable, Sound sound = Sound::Silent) {
        return [this, callable = std::move(callable), sound](engine::Node* sender) {
            if (sound == Sound::Click)
                playClick();
            invoke(callable, sender);
        };
    }

    virtual bool onAssignCCBMemberVariable(const std::string& name, engine::Node* node);
    [[nodiscard]] virtual Handler onResolveCCBCCMenuItemSelector(const std::string& name);
    [[nodiscard]] virtual Handler onResolveCCBCCControlSelector(const std::string& name);

    engine::RefPtr<engine::Menu> _allButtonMenu;

private:
    bool assignMember(const std::string& name, engine::Node* node) final;
    Handler resolveMenuSelector(const std::string& name) final;
    Handler resolveControlSelector(const std::string& name) final;

    template <class T>
    void declareMember(const std::string& name, engine::RefPtr<T>& member, bool optional,
                       const std::source_location& where) {
        _members[name] = {[&member, where](engine::Node* node) {
                              member = dynamic_cast<T*>(node);
                              if (!member)
                                  reportWrongMember(where);
                          },
                          [&member] {
                              if (!member)
                                  member = standIn<T>();
                          },
                          optional};
    }
    template <class T>
    static engine::RefPtr<T> standIn() {
        // A layer would read its own scene files.
        if constexpr (std::is_base_of_v<GameLayer, T>)
            return nullptr;
        else
            return standInNode<T>();
    }
    static void reportWrongMember(const std::source_location& where);
    static void playClick();
    void standInForMissingMembers();
    void reportMissingMembers();

    template <class T, class... Sender>
    void invoke(void (T::*method)(Sender...), [[maybe_unused]] engine::Node* sender) {
        (static_cast<T*>(this)->*method)(dynamic_cast<Sender>(sender)...);
    }
    template <class Function>
    static void invoke(const Function& function, [[maybe_unused]] engine::Node* sender) {
        if constexpr (std::is_invocable_v<Function>)
            function();
        else
            function(sender);
    }

    int _storedTouchPriority = 0;
    engine::Node* _sceneRoot = nullptr;
    struct Member final {
        std::function<void(engine::Node*)> assign;
        std::function<void()> standIn;
        bool optional = false;
        bool assigned = false;
    };

    std::map<std::string, Member> _members;
    std::vector<std::string> _sceneFiles; ///< Emptied once the missing members have been reported.
    std::map<std::string, Handler> _menuHandlers;
    std::map<std::string, Handler> _controlHandlers;
};
