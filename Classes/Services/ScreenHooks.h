#pragma once

/// The few things that services ask of the screens, which they cannot see. The application object installs its own;
/// until then, and after that one is destroyed, every hook does nothing. GL thread only.
class ScreenHooks {
public:
    ScreenHooks() = default;
    ScreenHooks(const ScreenHooks&) = delete;
    ScreenHooks& operator=(const ScreenHooks&) = delete;
    virtual ~ScreenHooks();

    [[nodiscard]] static ScreenHooks& current();
    static void install(ScreenHooks* hooks);

    /// Opens the connection-error popup, with its close button only, on the current screen.
    virtual void showConnectionError(int /*zOrder*/) {}
    virtual void showLoading() {}
    virtual void hideLoading() {}
    /// Purchases left over from an earlier run went to the server, so the player's figures may have changed.
    virtual void refreshUserInfoForResumePurchase() {}
};
