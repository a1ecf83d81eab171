#pragma once

#include "Generic/src/IKTUserDefault.h"

#include <map>
#include <memory>
#include <mutex>

namespace KTFrameworkExt::DBModules {
class CDbWorker;
class IDbProcedure;
} // namespace KTFrameworkExt::DBModules

namespace KTFramework {

/// The store in a SQLite file: read whole into memory once, and written through on every Set.
class CKTUserDefault final : public IKTUserDefault {
public:
    /// A missing file starts as a copy of the seed, or empty without one. Throws a `KTDbFoundationException`.
    CKTUserDefault(const std::string& databasePath, const std::string& seedPath);

    bool GetInt(int key, int& value) override;
    bool SetInt(int key, int value) override;
    bool GetDouble(int key, double& value) override;
    bool SetDouble(int key, double value) override;
    bool GetString(int key, std::string& value) override;
    bool SetString(int key, const std::string& value) override;
    bool GetInt64(int key, std::int64_t& value) override;
    bool SetInt64(int key, std::int64_t value) override;
    bool GetUInt64(int key, std::uint64_t& value) override;
    bool SetUInt64(int key, std::uint64_t value) override;
    bool GetBool(int key, bool& value) override;
    bool SetBool(int key, bool value) override;

    /// Throws the exception that belongs to the procedure's result code; false for a failure that has none.
    bool ExecuteQuery(KTFrameworkExt::DBModules::IDbProcedure& procedure);

private:
    void WriteDBToDevice();
    void ReadDBToMemory();

    std::map<int, std::string> _cache;
    std::shared_ptr<KTFrameworkExt::DBModules::CDbWorker> _worker;
    std::mutex _cacheLock;
};

} // namespace KTFramework
