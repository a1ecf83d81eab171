#pragma once

#include "Services/Model/FBFriend.h"
#include "Services/Server/DelegateSlot.h"

#include <vector>

/// Hears how a Facebook login went.
class FBSessionDelegate : public SlotDelegate {
public:
    virtual void fbDidLogin() {}
    virtual void fbDidNotLogin() {}
    virtual void fbDidExtendToken() {}
    virtual void fbDidLogout() {}
    virtual void fbSessionInvalidated() {}
};

/// Hears the results of Facebook requests.
class FBGraphAPIDelegate : public SlotDelegate {
public:
    /// An app request went out, or the profile has arrived.
    virtual void fbDidSendRequest() {}
    virtual void fbFailedSendRequest() {}
    /// Another caller has taken this one's place, so no result will come.
    virtual void fbRequestReplaced() {}
    virtual void fbFriends(const std::vector<FBFriend>& /*friends*/) {}
    virtual void fbDidGetAppRequests() {}
};
