#pragma once

#include "Popup/Popup.h"
#include "Popup/Social/GiftRequestObject.h"
#include "Services/Bridges/FBDelegates.h"

class SlideLayerVertical;

/// The gift center: what Facebook friends have sent and asked for, followed by the friends who can have a free gift.
class GiftRequestPopupLayer2 final : public Popup, public FBGraphAPIDelegate {
public:
    [[nodiscard]] static GiftRequestPopupLayer2* create();
    ~GiftRequestPopupLayer2() override;
    bool init() override;

    void fbFriends(const std::vector<FBFriend>& friends) override;
    void fbDidSendRequest() override;
    void fbFailedSendRequest() override;

private:
    enum RowTag { PictureTag = 2, TextTag, MenuTag, GiftMarkerTag, SendMarkerTag, ItemIconTag, DoneTag };
    enum ButtonTag { AcceptTag = 1, SendTag };

    void loadReceivePage();
    [[nodiscard]] engine::Node* createNode(const FBGiftNotification& notification);
    void updateMenu();
    void updateChildMenu(engine::Node* node);
    [[nodiscard]] bool checkMoveLayerBtnTouch(const engine::Node* button) const;
    /// The child of the row that the button is in.
    [[nodiscard]] static engine::Node* rowPart(const engine::Node* button, RowTag tag);
    static void showRowPart(const engine::Node* button, RowTag tag, bool visible);

    void clickAccept(engine::MenuItem* button);
    void acceptGiftCallback(const ApiResponse& reply);
    void apiErrorCallback(const ApiResponse& reply);
    void takeGift(const GiftRequestObject& row, const ApiResponse& reply);
    void clickSend(engine::MenuItem* button);
    void send(GiftRequestObject& row);
    void finishRow(const GiftRequestObject& row);

    engine::RefPtr<SlideLayerVertical> _list;
    engine::RefPtr<engine::Node> _emptyNotice;
    std::vector<FBFriend> _friends;
    // Apart, so that the late result of a gift sent back is not taken for that of the next accept.
    engine::RefPtr<GiftRequestObject> _accepting;
    engine::RefPtr<GiftRequestObject> _sending;
    bool _sendingThanks = false;
};
