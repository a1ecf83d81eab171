#pragma once

#include <cstdint>
#include <string>

namespace KTFramework {

/// Small persistent settings under integer keys. Safe from any thread.
/// A Get tells whether the key exists, and leaves the value alone when it does not or when its text does not parse.
/// A Set tells whether it was written, and throws a `KTDbFoundationException` when the database refuses it.
class IKTUserDefault {
public:
    virtual ~IKTUserDefault() = default;

    virtual bool GetInt(int key, int& value) = 0;
    virtual bool SetInt(int key, int value) = 0;
    virtual bool GetDouble(int key, double& value) = 0;
    virtual bool SetDouble(int key, double value) = 0;
    virtual bool GetString(int key, std::string& value) = 0;
    virtual bool SetString(int key, const std::string& value) = 0;
    virtual bool GetInt64(int key, std::int64_t& value) = 0;
    virtual bool SetInt64(int key, std::int64_t value) = 0;
    virtual bool GetUInt64(int key, std::uint64_t& value) = 0;
    virtual bool SetUInt64(int key, std::uint64_t value) = 0;
    virtual bool GetBool(int key, bool& value) = 0;
    virtual bool SetBool(int key, bool value) = 0;
};

} // namespace KTFramework
