/*
 * Asks the Java activity to show the sponsor's popup advertisement.
 */
#include "Services/Bridges/CPIUtils.h"

#include "engine/platform/Jni.h"

void CPIUtils::showAppSponsorPopupAd() {
    engine::jni::Class("com/merrowdale/MainActivity").call("showAppSponsorPopupAd");
}
