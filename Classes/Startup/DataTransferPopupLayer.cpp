#include "Startup/DataTransferPopupLayer.h"

#include "Startup/PlayMethodLayer.h"

bool DataTransferPopupLayer::init() {
    return initQuestion("DataTransferPopupLayer", "overwriteButtonTapped", &PlayMethodLayer::mergeAccount,
                        [](PlayMethodLayer& screen) { screen.loginAsFacebook(true); });
}
