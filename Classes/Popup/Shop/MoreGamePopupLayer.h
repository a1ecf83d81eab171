/*
 * Declares the popup that receives campaigns as a delegate and switches between a frame with a
 * list and a smaller one with a note.
 */
#pragma once

#include "KTApp/RVEngine/RVEngineWrap.h"
#include "Popup/Popup.h"

namespace engine {
class BitmapLabel;
class MenuItem;
class Sprite;
} // namespace engine

class MoreGameCellLayer;

/// The other games that the cross-promotion server advertises, or a note that there are none.
class MoreGamePopupLayer final : public Popup, public RVEngineDelegate {
public:
    ~MoreGamePopupLayer() override;
    [[nodiscard]] static MoreGamePopupLayer* create() { return engine::make<MoreGamePopupLayer>(); }
    bool init() override;

    /// From any thread.
    void receiveRVCampaigns(std::vector<RVECampaign> campaigns, int httpStatus, bool failed) override;

private:
    void sendRVERequest();
    void handleReceiveRVCampaigns();
    void clickClose() { removePopup(); }

    // This node and the four after it are bound by name in `init` and come from the scene.
    engine::RefPtr<engine::Sprite> _bigBG;
    engine::RefPtr<engine::Sprite> _smallBG;
    engine::RefPtr<engine::Node> _noItemNode;
    engine::RefPtr<engine::BitmapLabel> _titleLabel;
    engine::RefPtr<engine::MenuItem> _closeBtn;
    engine::RefPtr<MoreGameCellLayer> _list;

    RVEngineWrap _crossPromotion;
    // Written by the delivered task and read after the delay, so worker threads do not touch it.
    std::vector<RVECampaign> _campaigns;
    // Made during construction, so that a worker thread only has to copy it.
    const CallbackTarget _selfForWorkers = callbackAllowedObjects();
};
