#pragma once

#include "Services/Server/ApiResponse.h"

#include <string>
#include <vector>

/// A file of a media version.
struct MediaFile final {
    bool operator==(const MediaFile&) const = default;

    int id = 0; ///< Files are fetched in the order of their ids.
    std::string url;
    int type = 0;
    std::string sqlPath; ///< A script to run on the game database once the file is in; empty for none.
};

/// The "file_list" of the "res_med_item_list" block, in the server's order.
[[nodiscard]] std::vector<MediaFile> readMediaFiles(const ApiResponse& reply);
