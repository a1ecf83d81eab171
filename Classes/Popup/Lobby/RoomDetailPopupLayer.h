/*
 * Declares a popup that is built for one room id and keeps that room as a value member beside the
 * nodes it fills in.
 */
#pragma once

#include "Popup/Popup.h"
#include "Services/Model/Room.h"

namespace engine {
class Label;
class MenuItem;
} // namespace engine

/// A room's description and winning patterns, with Play or the level that unlocks it.
class RoomDetailPopupLayer final : public Popup {
public:
    [[nodiscard]] static RoomDetailPopupLayer* create(int roomId) { return engine::make<RoomDetailPopupLayer>(roomId); }
    using Popup::init;
    // Overloads the inherited init() instead of overriding it; the using-declaration above keeps
    // the version without arguments visible.
    bool init(int roomId);

    void onFinishPopup() override;

private:
    void showLevelLimit();
    void startTutorial();
    void clickClose();
    void clickPlay();
    void enterRoomCallback(const ApiResponse& reply);

    engine::RefPtr<engine::Node> _winPatternImage, _disabledRoomImage;
    engine::RefPtr<engine::Label> _winPatternText, _lvLimitText, _roomStatusText, _roomTitleText;
    engine::RefPtr<engine::MenuItem> _playButton;
    int _roomId = 0;
    Room _room;
};
