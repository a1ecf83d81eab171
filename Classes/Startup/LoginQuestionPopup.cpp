#include "Startup/LoginQuestionPopup.h"

#include "Startup/LoginChoiceOpener.h"

bool LoginQuestionPopup::initQuestion(const std::string& className, const std::string& yesSelector, const Answer& yes,
                                      const Answer& no) {
    const auto onAnswer = [&](const std::string& selector, const Answer& answer) {
        onMenu(
            className + "::" + selector,
            [this, answer] {
                if (auto* screen = dynamic_cast<LoginChoiceOpener*>(getParent()))
                    answer(*screen);
            },
            Sound::Click);
    };
    onAnswer(yesSelector, yes);
    onAnswer("noThanksButtonTapped", no);
    onMenu(className + "::closeButtonTapped", &Popup::removePopup);
    bind("_descLabel", _descLabel);
    return Popup::init() && addCCBNode("ccbi/" + className + ".ccbi");
}
