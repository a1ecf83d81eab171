/*
 * Translates typed reads and writes into calls on the shared key/value store. Scalars and text go
 * straight through, and the setters flush after the write. Arrays are kept as text with a
 * semicolon after each element, and dictionaries as separate entries whose names share a prefix,
 * so both end in the plain text methods.
 */
#include "Services/PlayerState/UserData.h"

#include "Services/PlayerState/Utils.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <charconv>

namespace MobileGame {
namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

// Item "notice_id" of "push_notification_info" becomes "push_notification_info:notice_id".
std::string itemKey(const std::string& dictionary, const std::string& item) {
    return dictionary + ':' + item;
}

// Closes each element instead of separating them: {1, 2} gives "1;2;". So {""} gives ";" and stays
// distinct from an empty array, which gives an empty text.
template <class T>
std::string encodeArray(const std::vector<T>& values) {
    std::string text;
    for (const T& value : values)
        text += fmt::format("{};", value);
    return text;
}

} // namespace

UserData* UserData::getInstance() {
    // Built by the first call, and only once even when several threads make it together.
    static UserData instance;
    return &instance;
}

void UserData::setBool(const std::string& key, bool value) {
    store().setBool(key, value);
    store().flush();
}

void UserData::setInteger(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}

void UserData::setFloat(const std::string& key, float value) {
    store().setFloat(key, value);
    store().flush();
}

void UserData::setDouble(const std::string& key, double value) {
    store().setDouble(key, value);
    store().flush();
}

void UserData::setString(const std::string& key, const std::string& value) {
    store().setString(key, value);
    store().flush();
}

void UserData::setIntegerArray(const std::string& key, const std::vector<int>& values) {
    setString(key, encodeArray(values));
}

void UserData::setStringArray(const std::string& key, const std::vector<std::string>& values) {
    setString(key, encodeArray(values));
}

bool UserData::getBool(const std::string& key) const {
    return store().getBool(key);
}

int UserData::getInteger(const std::string& key) const {
    return store().getInt(key);
}

float UserData::getFloat(const std::string& key) const {
    return store().getFloat(key);
}

double UserData::getDouble(const std::string& key) const {
    return store().getDouble(key);
}

std::string UserData::getString(const std::string& key) const {
    return store().getString(key);
}

std::vector<int> UserData::getIntegerArray(const std::string& key) const {
    std::vector<int> values;
    // Adds a 0 first and parses into it, so a piece that is not a number, or is too large, stays 0
    // and later elements keep their positions: "4;x;6;" gives 4, 0, 6.
    for (const std::string& piece : getStringArray(key))
        std::from_chars(piece.data(), piece.data() + piece.size(), values.emplace_back(0));
    return values;
}

std::vector<std::string> UserData::getStringArray(const std::string& key) const {
    // "1;2;" splits into "1", "2" and an empty rest, which is dropped below. `pop_back` needs at
    // least one piece, even for an empty text.
    std::vector<std::string> pieces = Utils::explode(";", getString(key));
    pieces.pop_back(); // Only what ends in a semicolon is an element.
    return pieces;
}

bool UserData::hasKey(const std::string& key) const {
    // Asks for the text whatever type was stored, so the same test serves all setters.
    return !getString(key).empty();
}

void UserData::remove(const std::string& key) {
    // Overwrites the value with an empty text, which `hasKey` takes for absent. An absent key is
    // not touched.
    if (hasKey(key))
        store().setString(key, {});
}

void UserData::setDictionaryItem(const std::string& dictionary, const std::string& item, const std::string& value) {
    setString(itemKey(dictionary, item), value);
}

std::string UserData::getDictionaryItem(const std::string& dictionary, const std::string& item) const {
    return getString(itemKey(dictionary, item));
}

void UserData::removeDictionaryItem(const std::string& dictionary, const std::string& item) {
    remove(itemKey(dictionary, item));
}

void UserData::removeDictionary(const std::string& dictionary) {
    // With an empty item the key is just the name and the colon. The colon keeps "SendGiftFbIds"
    // from also matching a dictionary whose name merely begins that way.
    store().removeStartingWith(itemKey(dictionary, {}));
    store().flush();
}

void UserData::setDictionaryStringArray(const std::string& dictionary, const std::string& item,
                                        const std::vector<std::string>& values) {
    setStringArray(itemKey(dictionary, item), values);
}

std::vector<std::string> UserData::getDictionaryStringArray(const std::string& dictionary,
                                                            const std::string& item) const {
    return getStringArray(itemKey(dictionary, item));
}

} // namespace MobileGame
