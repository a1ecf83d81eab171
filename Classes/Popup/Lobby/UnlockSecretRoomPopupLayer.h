/*
 * Declares a popup that listens for its own results: it passes itself as the delegate for the
 * product update, the Facebook request and the guest popup, and gives SecretRoomBuyer the node and
 * the text for its message.
 */
#pragma once

#include "Inventory/SecretRoomBuyer.h"
#include "Popup/Popup.h"
#include "Services/Bridges/FBDelegates.h"
#include "Services/Model/Room.h"
#include "Services/Purchase/ProductDelegate.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The two ways into a secret room: friendship tickets, or a purchase.
class UnlockSecretRoomPopupLayer final : public Popup,
                                         public ProductDelegate,
                                         public SecretRoomBuyer,
                                         public FBGraphAPIDelegate,
                                         public PopupCallbackDelegate {
public:
    [[nodiscard]] static UnlockSecretRoomPopupLayer* create(int roomId);
    using Popup::init;
    bool init(int roomId);

    void receiveProduct() override;
    void fbDidSendRequest() override;

private:
    // Taking the handler as an argument lets opening and unlocking share one request and differ
    // only in how they treat the reply.
    void requestStatus(ReplyHandler<UnlockSecretRoomPopupLayer> onReply);
    void statusCallback(const ApiResponse& reply);
    void askFriendsTapped();
    void unlockCallback(const ApiResponse& reply);
    void refreshLobby();
    [[nodiscard]] engine::Node* messageParent() override { return this; }
    [[nodiscard]] std::string onRoomBought() override;

    engine::RefPtr<engine::Label> _titleLabel, _priceLabel;
    engine::RefPtr<engine::Node> _askButton, _unlockButton;
    std::array<engine::RefPtr<engine::Sprite>, 3> _friendPictures;
    Room _room;
    // The value is the id of the ticket item and the quantity is how many tickets the room needs.
    Prereq _tickets;
};
