/*
 * Holds texts by key in memory and saves them as one XML document. The typed getters and setters
 * convert to and from text and go through `getString` and `setString`. Setters only mark the store
 * as changed; `flush`, called directly or by the end of a `Batch`, does the writing. The mutex is
 * recursive because a thread inside a batch already holds it when it calls the other methods.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Value.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

KeyValueStore::Batch::Batch(KeyValueStore& store) : _store(store), _lock(store._mutex) {
    ++_store._batches;
}

KeyValueStore::Batch::~Batch() {
    // The lock is a member, so it is released only after this body: the count and the save are
    // both covered. With two nested batches the inner one lowers the count to 1 and its `flush`
    // writes nothing; the outer one reaches 0 and saves.
    --_store._batches;
    _store.flush();
}

KeyValueStore& KeyValueStore::shared() {
    // Never destroyed: a Java thread may still write while the process exits.
    static auto* instance = new KeyValueStore();
    return *instance;
}

void KeyValueStore::open(const std::string& folder) {
    const std::lock_guard lock(_mutex);
    // From here on the store stays with this folder, whatever the writable folder becomes.
    _followsWritableFolder = false;
    load(folder);
}

std::string KeyValueStore::documentPath() {
    const auto lock = lockCurrent();
    return _path;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) {
    // An absent key yields the empty text, which `Value` cannot read as a number, so the fallback
    // comes back. The other typed getters rely on this too.
    return Value(getString(key)).asBool(fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) {
    return Value(getString(key)).asInt(fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) {
    return Value(getString(key)).asFloat(fallback);
}

double KeyValueStore::getDouble(const std::string& key, double fallback) {
    return Value(getString(key)).asDouble(fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) {
    const auto lock = lockCurrent();
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setInt(const std::string& key, int value) {
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    // Gives the shortest text that reads back as the same float, such as "0.1". An infinity or NaN
    // is stored as well, but reads back as the fallback.
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const auto lock = lockCurrent();
    if (value.empty()) {
        _changed |= _values.erase(key) > 0;
    } else if (std::string& stored = _values[key]; stored != value) {
        // A new key starts with the empty text and so differs from the value. Setting an equal
        // value again leaves the store unchanged and spares a save.
        stored = value;
        _changed = true;
    }
}

void KeyValueStore::removeStartingWith(const std::string& prefix) {
    const auto lock = lockCurrent();
    // An empty prefix matches every key and empties the store.
    _changed |= std::erase_if(_values, [&](const auto& entry) { return entry.first.starts_with(prefix); }) > 0;
}

bool KeyValueStore::flush() {
    const auto lock = lockCurrent();
    // True here means that nothing failed, not that anything was written: within a batch the
    // changes are still waiting.
    if (!_changed || _batches > 0 || _folder.empty())
        return true;
    // The path is empty despite a folder when `setAside` could not move an unreadable document;
    // saving would overwrite it.
    if (_path.empty())
        return false;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("store");
    for (const auto& [key, value] : _values) {
        // Attributes, unlike element texts, keep line ends and outer spaces exactly.
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream bytes;
    document.save(bytes, "  ");
    _changed = !FileUtils::writeAtomically(_path, bytes.view());
    return !_changed;
}

// Each access to the values starts here, so that a moved writable folder is noticed first. The
// reload replaces the values in memory, so changes must be flushed before the folder is switched.
std::unique_lock<std::recursive_mutex> KeyValueStore::lockCurrent() {
    std::unique_lock lock(_mutex);
    if (_followsWritableFolder)
        if (const std::string folder = FileUtils::writableFolder(); folder != _folder)
            load(folder);
    return lock;
}

void KeyValueStore::load(const std::string& folder) {
    _values.clear();
    _changed = false;
    _folder = folder;
    std::error_code ignored;
    _path = folder.empty() ? fs::path() : fs::absolute(folder, ignored) / documentName;
    if (!fs::exists(_path, ignored))
        return;

    pugi::xml_document document;
    // A well-formed document without a "store" element counts as unreadable too.
    if (!document.load_file(_path.c_str()) || !document.child("store")) {
        setAside();
        return;
    }
    // Entries with an empty or missing value are skipped, keeping the rule that a stored text is
    // never empty. Of duplicate keys the last one wins.
    for (const pugi::xml_node entry : document.child("store").children("entry"))
        if (std::string value = entry.attribute("value").value(); !value.empty())
            _values[entry.attribute("key").value()] = std::move(value);
}

void KeyValueStore::setAside() {
    std::error_code error;
    std::string aside = _path + ".unreadable";
    // Looks for a free name, ".unreadable", then ".unreadable-2" and so on, because a rename would
    // replace an earlier copy.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable-{}", _path, number);
    fs::rename(_path, aside, error);
    if (!error) {
        logError("%s is unreadable and was set aside as %s", _path, aside);
        return;
    }
    logError("%s is unreadable and cannot be moved, so nothing will be saved: %s", _path, error.message());
    // Cleared only after logging, which needs the path. Until the next `load`, `flush` now refuses
    // to save changes.
    _path.clear();
}

} // namespace engine
