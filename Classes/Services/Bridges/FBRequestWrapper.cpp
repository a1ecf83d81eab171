/*
 * Keeps one set of delegate slots, created on first use.
 */
#include "Services/Bridges/FBRequestWrapper.h"

FBRequestWrapper* FBRequestWrapper::getInstance() {
    static FBRequestWrapper instance;
    return &instance;
}
