#pragma once

/// The store's result codes. It may send others, all of which are failures.
struct StoreCode final {
    static constexpr int Success = 1;
    static constexpr int BillingUnavailable = -2;
    /// Ours, not the store's: it took the money, and the next login has the game server verify it.
    static constexpr int PaidButUnverified = 0;
};
