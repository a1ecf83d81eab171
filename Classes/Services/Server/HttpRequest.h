#pragma once

#include <functional>
#include <string>
#include <vector>

namespace GameUtils {

/// Downloaded bytes; a zero byte always follows the counted ones.
using BufferStruct = std::string;

/// One transfer over libcurl, on the calling thread. It gives up when the application closes.
class HttpRequest final {
public:
    using Progress = std::function<void(double total, double received)>;

    [[nodiscard]] const std::string& getUrl() const { return _url; }
    void setUrl(std::string url) { _url = std::move(url); }
    [[nodiscard]] const std::string& getPostData() const { return _postData; }
    void setPostData(std::string data) { _postData = std::move(data); }
    /// libcurl's result for the last transfer.
    [[nodiscard]] int getResponseCode() const { return _resultCode; }
    void setResponseCode(int code) { _resultCode = code; }
    [[nodiscard]] const std::string& getResponse() const { return _response; }
    /// The whole body came, with an HTTP status below 400.
    [[nodiscard]] bool succeeded() const;

    /// For the next transfer only.
    void addHeaders(std::string line) { _headers.push_back(std::move(line)); }

    /// A time-out of 0 is none.
    void doPost(int seconds);
    /// A GET without a time-out. Progress is reported on the calling thread.
    [[nodiscard]] BufferStruct DownloadData(const Progress& progress = {});

private:
    class Transfer;

    std::string _url;
    std::string _postData;
    std::vector<std::string> _headers;
    std::string _response;
    int _resultCode = 0;
    long _httpStatus = 0;
};

} // namespace GameUtils
