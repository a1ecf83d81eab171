#pragma once

#include <string>

/// A trophy of the server's list. It is checked but not stored, since no screen shows trophies.
struct Trophy final {
    int tid = 0;
    int type = 0;
    int subType = 0;
    std::string name;
    std::string desc;
    std::string defaultDesc;
};
