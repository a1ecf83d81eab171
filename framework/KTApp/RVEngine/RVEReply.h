#pragma once

#include "KTApp/RVEngine/RVECampaign.h"

#include <json/value.h>

#include <string>
#include <vector>

/// A reply of the cross-promotion server. A body that is not a JSON object reads as an empty one.
class RVEReply final {
public:
    explicit RVEReply(const std::string& body);

    [[nodiscard]] bool succeeded() const { return isOne("suc"); }
    [[nodiscard]] bool asksToStop() const { return isOne("stop_flag"); }
    /// The server sends every member as text, numbers too. Throws `std::exception` on anything else.
    [[nodiscard]] std::vector<RVECampaign> campaigns() const;

private:
    [[nodiscard]] bool isOne(const char* name) const;

    Json::Value _document;
};
