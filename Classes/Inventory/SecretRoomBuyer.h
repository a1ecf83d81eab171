#pragma once

#include "Services/Purchase/IAPCallbackDelegateInterface.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

struct Room;

/// Buys a secret room from the store, and tells the player how that went.
class SecretRoomBuyer : public MobileGame::IAPCallbackDelegateInterface {
public:
    /// "!!" while the store has given no price; nothing when the catalogue lacks the room's product.
    [[nodiscard]] static std::optional<std::string> getPriceStringForRoom(const Room& room);

    void iapCallbackTransactionBuying() override;
    void iapCallbackTransactionSuccess() override;
    void iapCallbackTransactionSuccessErr() override;
    void iapCallbackTransactionFail(const char* message, int code) override;

protected:
    void buyViralRoom(int roomId);

    /// Where the messages go.
    [[nodiscard]] virtual engine::Node* messageParent() = 0;
    /// The new states are stored by then. Gives the words for the player.
    [[nodiscard]] virtual std::string onRoomBought() = 0;
};
