#include "KTFoundation/KTHttp/FormRequest.h"

#include "KTFoundation/KTHttp/MemoryPartSource.h"

#include <Poco/Net/HTMLForm.h>
#include <Poco/String.h>
#include <Poco/URI.h>

#include <algorithm>
#include <sstream>

namespace KTFramework {
namespace {

using Poco::Net::HTMLForm;

constexpr auto boundary = "10by845915t6211231selt8ewk5f94dsz4bfy779ads1fcp15ij3o9hy79";

std::string written(HTMLForm& form) {
    std::ostringstream body;
    form.write(body, boundary);
    return std::move(body).str();
}

/// The path alone, and still escaped: decoded, a redirect could put line breaks into the request.
std::string targetOf(Poco::URI url) {
    url.setRawQuery("");
    return url.getPath().empty() ? "/" : url.getPathAndQuery();
}

} // namespace

std::string FormRequest::bodyOfFields(const IKTHttp::Fields& fields) {
    // The form writes its fields in the order in which they were added.
    std::vector<std::pair<std::string, std::string>> ordered(fields.begin(), fields.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return Poco::icompare(a.first, b.first) < 0; });
    HTMLForm form(HTMLForm::ENCODING_MULTIPART);
    for (const auto& [name, value] : ordered)
        form.add(name, value);
    return written(form);
}

std::string FormRequest::bodyOfFile(const IKTHttp::KTHttpUploadInputParam& upload) {
    auto source = std::make_unique<IKTHttp::MemoryPartSource>(upload.data, upload.dataLength, upload.fileName);
    HTMLForm form(HTMLForm::ENCODING_MULTIPART);
    form.addPart(upload.partName, source.release());
    return written(form);
}

FormRequest::FormRequest(const Poco::URI& url, const IKTHttp::KTHttpReqConfig& config, std::string formBody)
    : head(config.method, targetOf(url), Poco::Net::HTTPMessage::HTTP_1_1), body(std::move(formBody)) {
    head.setContentLength64(static_cast<Poco::Int64>(body.size()));
    for (const auto& [name, value] : config.headers)
        head.set(name, value);
    head.setContentType(HTMLForm::ENCODING_MULTIPART + "; boundary=\"" + boundary + '"');
}

} // namespace KTFramework
