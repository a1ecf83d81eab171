#pragma once

#include "engine/widgets/Menu.h"

/// A menu that keeps one item selected, as a bar of tabs does.
class CCRadioMenu final : public engine::Menu {
public:
    [[nodiscard]] static CCRadioMenu* create(std::initializer_list<engine::MenuItem*> items = {});

    /// Chooses the item without activating it.
    void setSelectedItem(engine::MenuItem* item);
    /// Chooses the first item.
    void setDefaultSelectedItem();
    /// The item that the present touch is on; null between touches.
    [[nodiscard]] engine::MenuItem* getSelectedItem() const { return _trackedItem; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void abandonTouch() override;
    void track(engine::MenuItem* item);
    [[nodiscard]] bool expectTracking(const char* function, int line) const;

    engine::RefPtr<engine::MenuItem> _chosenItem;
    engine::RefPtr<engine::MenuItem> _trackedItem;
};

/// An `engine::NodeLoader`.
struct CCRadioMenuLoader final {
    engine::Node* operator()() const { return CCRadioMenu::create(); }
};
