#pragma once

#include "Services/Server/JsonReader.h"
#include "engine/core/Clock.h"

#include <functional>
#include <string>
#include <string_view>

/// One reply of the game server, or one report of a download.
struct ApiResponse final {
    /// Values of `suc`. The server may send other positive ones, which callers take as "not successful".
    enum Code {
        Malformed = -2, ///< JSON, but a common field is missing or of the wrong type.
        NoReply = -1,   ///< The transfer failed, or what came is not JSON.
        Refused = 0,    ///< `err_msg` says why.
        Success = 1,
    };

    [[nodiscard]] bool succeeded() const { return suc == Success; }
    [[nodiscard]] bool refused() const { return suc == Refused; }
    [[nodiscard]] bool failed() const { return suc < 0; }
    /// Not refused, and with the information blocks.
    [[nodiscard]] bool hasInfo() const { return suc > 0 && getinfo.isObject(); }

    /// A time by the server's clock as a time by this device's.
    [[nodiscard]] int toLocalTime(int serverTime) const {
        return static_cast<int>(engine::Clock::nowSeconds() + serverTime - srv_ts);
    }

    /// A top-level member of the reply.
    [[nodiscard]] JsonReader operator[](std::string_view name) const { return JsonReader(reply)[name]; }
    /// One of the information blocks that the request asked for.
    [[nodiscard]] JsonReader info(std::string_view block) const { return JsonReader(getinfo)[block]; }

    float progress = 0;  ///< Download progress only: from 0 to 1.
    std::string fileUrl; ///< Download completion only.
    int suc = Refused;
    std::string salt;
    std::string err_msg;
    int retry_sec = 0;
    int srv_ver = 0;
    int med_ver = 0;
    int data_ver = 0;
    int item_ver = 0;
    int srv_ts = 0;
    Json::Value getinfo;
    Json::Value reply;
};

/// The response lives only for the call.
using ApiCallback = std::function<void(const ApiResponse&)>;
