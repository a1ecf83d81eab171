#pragma once

#include "Services/Server/DelegateSlot.h"

#include <string>
#include <vector>

class AlertDelegate : public SlotDelegate {
public:
    /// The dismiss button is 0; the others count from 1.
    virtual void clickedButtonAtIndex(int index) = 0;
};

/// The platform's own alert dialog. GL thread only.
class AlertHelper final {
public:
    [[nodiscard]] static AlertHelper* getSingleton();

    /// The answer goes to whoever is named with `setDelegate`.
    void createAlert(const std::string& title, const std::string& message, const std::string& dismissCaption,
                     const std::vector<std::string>& buttonCaptions);
    void setDelegate(AlertDelegate* delegate) { _delegate = delegate; }
    void onAlertFinished(int index);

private:
    AlertHelper() = default;

    DelegateSlot<AlertDelegate> _delegate;
};
