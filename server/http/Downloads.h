#pragma once

#include "server/Exchange.h"

#include <filesystem>

namespace server {

struct Catalogue;
struct DataFile;

/// Where a data file is offered, without the "_sd.zip" or "_hd.zip" that ends its address.
[[nodiscard]] std::string pathOf(const DataFile& file);

/// Answers with a file from the folder or with a pack made on the spot, and otherwise with 404.
[[nodiscard]] Response download(const Catalogue& catalogue, const std::filesystem::path& folder,
                                const std::string& path);

} // namespace server
