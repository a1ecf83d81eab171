#pragma once

/// The kinds of request to the cross-promotion server.
enum RVEConnectType : int {
    RVE_CONNECT_TYPE_CONNECT = 0,
    RVE_CONNECT_TYPE_GET_REWARD_CAMPAIGNS = 1,
    RVE_CONNECT_TYPE_GET_RV_CAMPAIGNS = 2,
    RVE_CONNECT_TYPE_RECEIVE_CAMPAIGN = 3,
    RVE_CONNECT_TYPE_CLICK = 4,
};
