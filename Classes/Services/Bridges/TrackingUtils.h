#pragma once

enum class FreeGiftEvent { Asked = 1, TreasureSent = 2, GiftSent = 3, GiftAccepted = 4 };

class ApiRequest;

/// Events that the game server counts.
class TrackingUtils final {
public:
    TrackingUtils() = delete;

    /// At most once a UTC day.
    static void sendLaunchEvent();

    static void sendFreeGiftEvent(FreeGiftEvent event, int itemId);
    /// The same event, for a caller that waits for the reply.
    [[nodiscard]] static ApiRequest freeGiftRequest(FreeGiftEvent event, int itemId);
};
