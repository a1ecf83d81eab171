#pragma once

#include "Popup/Popup.h"
#include "Services/Replies/PromotionLayouts.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A popup that is put together from promotion pictures by a layout dictionary. Places count from the screen's centre.
class AdMediaPopup : public Popup, public PopupCallbackDelegate {
public:
    /// What it opened has closed, and it has done its job.
    void popupOnClose() override { removePopup(); }

protected:
    /// False when no media are installed.
    bool initAdMedia();
    /// Where the pictures' names count from: a downloaded folder, or the packaged one.
    void useDownloadedFolder(std::string folder) { _folder = std::move(folder); }
    /// The label tells the analytics which kind of popup had to fall back.
    void usePackagedFolder(const std::string& analyticsLabel);
    [[nodiscard]] bool isPackaged() const { return _packaged; }

    /// A name that leads out of the folder counts as missing.
    [[nodiscard]] bool hasFile(const std::string& name) const;
    /// Null when it is missing or broken.
    [[nodiscard]] engine::Value readLayout(const std::string& name) const;
    engine::Sprite* addPicture(const std::string& name, engine::Vec2 position);
    /// False when the picture behind the countdown is named but cannot be shown.
    bool addCountdown(const std::optional<PromoCountdown>& countdown, std::int64_t endTime);
    void addCloseButton(engine::Vec2 position);

private:
    [[nodiscard]] std::string pathOf(const std::string& name) const;
    void countDown();

    std::string _folder;
    bool _packaged = false;
    engine::RefPtr<engine::Label> _countdown;
    std::int64_t _endTime = 0;
};
