#pragma once

#include "Services/Replies/ClientInfo.h"
#include "Startup/TitleLayer.h"
#include "Startup/UpdateOfferOpener.h"

namespace engine {
class Label;
}

class ProgressBar;

/// The first screen: puts the databases in place, checks the versions and refreshes the catalogue.
class LoadingLayer final : public TitleLayer, public UpdateOfferOpener {
public:
    [[nodiscard]] static LoadingLayer* create() { return engine::make<LoadingLayer>(); }
    bool init() override;

    [[nodiscard]] bool getOptionalEnable() const { return _optionalUpdate; }
    void setOptionalEnable(bool offered) override { _optionalUpdate = offered; }
    void goToNextStep() override;

    /// The first three numbers of "1.2.3"; missing ones are 0.
    [[nodiscard]] static std::array<int, 3> getVersionArray(const std::string& text);
    /// The whole percent that the bar has reached.
    [[nodiscard]] static std::string percentageText(float percentage);

private:
    struct RoomPack {
        int roomId;
        int version;
    };

    void updatePercentage();
    void checkServerVersionForUpdate();
    void apiCallback(const ApiResponse& reply);
    /// False when the player must update first.
    bool checkAppVersion(const ClientInfo& clientInfo);
    void initRequiredData();
    void updateGameData();
    void updateGameDataCallback(const ApiResponse& reply);
    void queueMissingRoomPacks() const;
    void apiErrorCallback(const ApiResponse& reply);
    void showUpdateVersionPopup(bool withClose);

    engine::RefPtr<ProgressBar> _progressBar;
    engine::RefPtr<engine::Label> _percentageLabel;
    std::vector<RoomPack> _roomPacks;
    bool _optionalUpdate = false;
    bool _dataUpdateDue = false;
    bool _itemUpdateDue = false;
    bool _mediaUpdateDue = false;
};
