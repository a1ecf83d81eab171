#include "Services/Replies/MediaFiles.h"

std::vector<MediaFile> readMediaFiles(const ApiResponse& reply) {
    std::vector<MediaFile> files;
    for (const JsonReader& entry : reply.info("res_med_item_list")["file_list"].elements())
        files.push_back(
            {entry["id"].asInt(), entry["url"].asString(), entry["type"].asInt(), entry["sql_path"].asString()});
    return files;
}
