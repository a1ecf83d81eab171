#include "Generic/src/CKTUserDefault.h"

#include "Generic/src/DBModules/CDbProcedureAdaptor.h"
#include "Generic/src/DBModules/CDbWorker.h"
#include "Generic/src/KTException.h"

#include <Poco/File.h>
#include <Poco/Path.h>
#include <fmt/format.h>

#include <charconv>

namespace KTFramework {
namespace {

using namespace KTFrameworkExt::DBModules;
namespace Keywords = Poco::Data::Keywords;

bool succeededOrThrow(int code) {
    switch (code) {
    case DbOtherError:
        throw KTDbFoundationException();
    case DbDataError:
        throw KTDbFoundationDataException();
    case DbAuthorizationDenied:
        throw KTDbFoundationAuthorizationDeniedException();
    case DbSessionUnavailable:
        throw KTDbFoundationSessionUnavailableException();
    case DbCantOpenFile:
        throw KTDbFoundationCantOpenFileException();
    case DbCorruptImage:
        throw KTDbFoundationCorruptImageException();
    case DbConstraintViolation:
        throw KTDbFoundationConstraintViolationException();
    default:
        return code == DbSuccess;
    }
}

void prepareFile(const std::string& databasePath, const std::string& seedPath) try {
    if (Poco::File(databasePath).exists())
        return;
    Poco::File(Poco::Path(databasePath).makeAbsolute().parent()).createDirectories();
    if (!seedPath.empty())
        Poco::File(seedPath).copyTo(databasePath);
} catch (const Poco::Exception& error) {
    throw KTDbFoundationPathInvalidException(error.displayText(), error.code());
}

template <class Number>
bool getNumber(IKTUserDefault& store, int key, Number& value) {
    std::string text;
    if (!store.GetString(key, text))
        return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

} // namespace

CKTUserDefault::CKTUserDefault(const std::string& databasePath, const std::string& seedPath) {
    prepareFile(databasePath, seedPath);
    _worker = std::make_shared<CDbWorker>(databasePath);
    succeededOrThrow(_worker->Init());
    WriteDBToDevice();
    ReadDBToMemory();
}

bool CKTUserDefault::GetString(int key, std::string& value) {
    const std::lock_guard lock(_cacheLock);
    const auto found = _cache.find(key);
    if (found == _cache.end())
        return false;
    value = found->second;
    return true;
}

bool CKTUserDefault::SetString(int key, const std::string& value) {
    {
        const std::lock_guard lock(_cacheLock);
        _cache[key] = value;
    }
    CDbProcedureAdaptor write;
    write << "INSERT OR REPLACE INTO UserDefault (key, value) VALUES (:key, :value)";
    write.Add(Keywords::useRef(key)).Add(Keywords::useRef(value));
    return ExecuteQuery(write);
}

bool CKTUserDefault::GetInt(int key, int& value) {
    return getNumber(*this, key, value);
}

bool CKTUserDefault::SetInt(int key, int value) {
    return SetString(key, std::to_string(value));
}

bool CKTUserDefault::GetDouble(int key, double& value) {
    return getNumber(*this, key, value);
}

bool CKTUserDefault::SetDouble(int key, double value) {
    // The shortest text that reads back exactly: six digits would move a timestamp by more than an hour.
    return SetString(key, fmt::format("{}", value));
}

bool CKTUserDefault::GetInt64(int key, std::int64_t& value) {
    return getNumber(*this, key, value);
}

bool CKTUserDefault::SetInt64(int key, std::int64_t value) {
    return SetString(key, std::to_string(value));
}

bool CKTUserDefault::GetUInt64(int key, std::uint64_t& value) {
    return getNumber(*this, key, value);
}

bool CKTUserDefault::SetUInt64(int key, std::uint64_t value) {
    return SetString(key, std::to_string(value));
}

bool CKTUserDefault::GetBool(int key, bool& value) {
    std::string text;
    if (!GetString(key, text))
        return false;
    if (text == "0" || text == "1")
        value = text == "1";
    return true;
}

bool CKTUserDefault::SetBool(int key, bool value) {
    return SetString(key, value ? "1" : "0");
}

bool CKTUserDefault::ExecuteQuery(IDbProcedure& procedure) {
    return succeededOrThrow(_worker->Invoke(procedure));
}

void CKTUserDefault::WriteDBToDevice() {
    int tableExists = 0;
    CDbProcedureAdaptor check;
    check << "SELECT 1 FROM sqlite_master WHERE type='table' AND name='UserDefault'";
    check.Add(Keywords::into(tableExists));
    if (!ExecuteQuery(check) || tableExists != 0)
        return;

    CDbProcedureAdaptor create;
    create << "CREATE TABLE UserDefault (key INTEGER PRIMARY KEY, value TEXT)";
    ExecuteQuery(create);
}

void CKTUserDefault::ReadDBToMemory() {
    std::vector<int> keys;
    std::vector<std::string> values;
    CDbProcedureAdaptor read;
    read << "SELECT key, value FROM UserDefault";
    read.Add(Keywords::into(keys)).Add(Keywords::into(values));
    if (!ExecuteQuery(read))
        return;

    const std::lock_guard lock(_cacheLock);
    _cache.clear();
    for (std::size_t row = 0; row < keys.size(); ++row)
        _cache[keys[row]] = std::move(values[row]);
}

} // namespace KTFramework
