#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// One of the lobby's news tips.
struct TipsObject final {
    enum class Action { None = 0, EnterRoom = 1, OpenShop = 2, OpenCollection = 3, OfferFacebook = 4 };

    bool operator==(const TipsObject&) const = default;

    std::string message;
    int type = 0; ///< The tag of its icon.
    Action action = Action::None;
    int actionValue = 0; ///< A room's id or a shop tab.
};

/// The tips of a tips document, in its order; a document that is not one has none.
[[nodiscard]] std::vector<TipsObject> readTips(const JsonReader& document);
/// The tips document that a reply's "news_tips" block makes, as it is stored for the lobby to read.
[[nodiscard]] std::string tipsDocumentOf(const ApiResponse& reply);
