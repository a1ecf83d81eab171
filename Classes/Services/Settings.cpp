#include "Services/Settings.h"

Settings& Settings::current() {
    static Settings instance;
    return instance;
}
