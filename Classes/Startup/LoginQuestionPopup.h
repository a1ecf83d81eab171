#pragma once

#include "Popup/Popup.h"

class LoginChoiceOpener;

/// A question of the login choice, whose two answers both go back to that screen.
class LoginQuestionPopup : public Popup, public PopupCallbackDelegate {
protected:
    using Answer = std::function<void(LoginChoiceOpener&)>;

    /// The selectors are "<className>::<yesSelector>", "::noThanksButtonTapped" and "::closeButtonTapped".
    bool initQuestion(const std::string& className, const std::string& yesSelector, const Answer& yes,
                      const Answer& no);

private:
    engine::RefPtr<engine::Node> _descLabel;
};
