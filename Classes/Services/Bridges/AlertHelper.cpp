/*
 * Shows an alert through Java and passes the index of the tapped button to the delegate in the
 * slot.
 */
#include "Services/Bridges/AlertHelper.h"

#include "Services/ScreenHooks.h"
#include "engine/platform/Jni.h"

AlertHelper* AlertHelper::getSingleton() {
    static AlertHelper instance;
    return &instance;
}

void AlertHelper::createAlert(const std::string& title, const std::string& message, const std::string& dismissCaption,
                              const std::vector<std::string>& buttonCaptions) {
    engine::jni::Class("com/merrowdale/AlertHelper").call("showAlert", title, message, buttonCaptions, dismissCaption);
}

void AlertHelper::onAlertFinished(int index) {
    // When the call reaches no delegate, nobody else would react to the answer, so the loading
    // indicator is taken down here.
    if (!_delegate.call(&AlertDelegate::clickedButtonAtIndex, index))
        ScreenHooks::current().hideLoading();
}
