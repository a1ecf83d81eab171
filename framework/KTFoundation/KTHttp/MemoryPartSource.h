#pragma once

#include "KTFoundation/KTHttp/IKTHttp.h"

#include <Poco/MemoryStream.h>
#include <Poco/Net/PartSource.h>

namespace KTFramework {

/// A file part of a form over the first `length` bytes of a buffer, which must have that many.
class IKTHttp::MemoryPartSource final : public Poco::Net::PartSource {
public:
    MemoryPartSource(Bytes data, std::uint64_t length, std::string fileName)
        : PartSource("application/octet-stream"), _fileName(std::move(fileName)), _data(std::move(data)),
          _stream(_data ? _data->data() : nullptr, static_cast<std::streamsize>(length)) {}

    std::istream& stream() override { return _stream; }
    [[nodiscard]] const std::string& filename() const override { return _fileName; }

private:
    std::string _fileName;
    Bytes _data;
    Poco::MemoryInputStream _stream;
};

} // namespace KTFramework
