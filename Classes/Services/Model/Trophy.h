#pragma once

#include <string>

/// A trophy of the server's list. The catalogue update checks it but does not store it, since no screen shows trophies.
struct Trophy final {
    int tid = 0;
    int type = 0;
    int subType = 0;
    std::string name;
    std::string desc;
    std::string defaultDesc;
};
