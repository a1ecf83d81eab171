#pragma once

#include "KTFoundation/KTHttp/KTHttpRecords.h"

#include <Poco/Net/HTTPRequest.h>

#include <string>

namespace Poco {
class URI;
}

namespace KTFramework {

/// A request whose body is a multipart form, as all three kinds of job send it.
struct FormRequest final {
    [[nodiscard]] static std::string bodyOfFields(const IKTHttp::Fields& fields);
    [[nodiscard]] static std::string bodyOfFile(const IKTHttp::KTHttpUploadInputParam& upload);

    FormRequest(const Poco::URI& url, const IKTHttp::KTHttpReqConfig& config, std::string formBody);

    Poco::Net::HTTPRequest head;
    std::string body;
};

} // namespace KTFramework
