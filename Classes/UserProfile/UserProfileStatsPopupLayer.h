#pragma once

#include "GameLayer.h"

namespace engine {
class Label;
}

/// The profile's tab of lifetime counters, fetched whenever it opens.
class UserProfileStatsPopupLayer final : public GameLayer {
public:
    [[nodiscard]] static UserProfileStatsPopupLayer* create() { return engine::make<UserProfileStatsPopupLayer>(); }
    bool init() override;

private:
    void initCallback(const ApiResponse& reply);
    void errorCallback(const ApiResponse& reply);

    std::map<std::string, engine::RefPtr<engine::Label>> _counterTexts; ///< By their members' names.
    engine::RefPtr<engine::Label> _achievementOwnedText;
};
