#pragma once

#include "GameLayer.h"
#include "KTApp/RVEngine/RVECampaign.h"

namespace engine {
class MenuItem;
}

/// The rows of the more-games popup: a clipped list that can be dragged once it is longer than its window.
class MoreGameCellLayer final : public GameLayer {
public:
    [[nodiscard]] static MoreGameCellLayer* create() { return engine::make<MoreGameCellLayer>(); }
    bool init() override;

    void setParenTouchPriority(int priority) { _parentTouchPriority = priority; }
    /// Gives the number of rows. An app that is installed already gets none.
    int updateCampaignList(const std::vector<RVECampaign>& campaigns);

    [[nodiscard]] std::optional<engine::Rect> getClipRect() const override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    /// Gives the row's height.
    float addRow(const RVECampaign& campaign, engine::Vec2 anchor, engine::Menu& menu);
    void addText(const std::string& text, const std::string& font, float width, engine::Vec2 position);
    void clickFree(engine::MenuItem* sender);

    engine::RefPtr<engine::Layer> _rows;
    engine::Vec2 _topPosition;
    bool _dragEnabled = false;
    int _parentTouchPriority = 0;
};
