#include "Startup/DataTransferPopupLayer.h"

#include "Startup/LoginChoiceOpener.h"

bool DataTransferPopupLayer::init() {
    return initQuestion("DataTransferPopupLayer", "overwriteButtonTapped", &LoginChoiceOpener::mergeAccount,
                        [](LoginChoiceOpener& screen) { screen.loginAsFacebook(true); });
}
