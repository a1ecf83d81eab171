#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

#include <initializer_list>

namespace engine {

/// Takes the touches that begin on one of its items, and activates the item on which the finger lifts. It starts at
/// the origin, and may have other children too.
class Menu : public Layer {
public:
    static constexpr int defaultTouchPriority = -128;

    Menu();
    [[nodiscard]] static Menu* create(std::initializer_list<MenuItem*> items = {});

    /// A disabled menu lets touches pass; its items keep their looks.
    void setEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return _enabled; }
    [[nodiscard]] std::vector<MenuItem*> getItems() const;
    /// The frontmost item that can be touched at that point of the scene.
    [[nodiscard]] MenuItem* itemAt(Vec2 worldPoint) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

protected:
    /// The touch that is being followed, if any, will not be heard of again.
    virtual void abandonTouch();

private:
    void hold(MenuItem* item);

    RefPtr<MenuItem> _heldItem;
    std::optional<int> _touchId;
    bool _enabled = true;
};

} // namespace engine
