#pragma once

/// The login choice, as the questions that it asks over itself answer it. A question asks its parent for this, so that
/// over another screen its answers only close it.
class LoginChoiceOpener {
public:
    virtual ~LoginChoiceOpener() = default;

    virtual void startFacebookLogin() = 0;
    /// With `forceCreate`, the Facebook account starts afresh instead of taking over this device's guest progress.
    virtual void loginAsFacebook(bool forceCreate) = 0;
    virtual void loginAsGuest() = 0;
    /// Hands this device's guest progress to the Facebook account.
    virtual void mergeAccount() = 0;
};
