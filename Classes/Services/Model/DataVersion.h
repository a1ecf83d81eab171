#pragma once

/// The versions of what is stored locally; each is -1 when the database cannot be read.
struct DataVersion final {
    int srvVer = -1;
    int medVer = -1;
    int i18nVer = -1;
    int dataVer = -1;
    int itemVer = -1;
};
