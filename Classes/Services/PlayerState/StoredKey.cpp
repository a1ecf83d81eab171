/*
 * Carries out the reads and writes of the key descriptors. A `StoredKey` picks the `UserData`
 * methods for its type from a table at compile time, and a `SecretKey` wraps the text methods in
 * `SecretBox`. The descriptors hold no value, so each `get` asks the store anew.
 */
#include "Services/PlayerState/StoredKey.h"

#include "Services/PlayerState/SecretBox.h"
#include "Services/PlayerState/UserData.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <tuple>

namespace {

using MobileGame::UserData;

template <class T>
struct Accessors final {
    T (UserData::*get)(const std::string&) const;
    void (UserData::*set)(const std::string&, std::conditional_t<std::is_scalar_v<T>, T, const T&>);
};

// Looked up by type, so each type may appear only once. A new type needs a row here and an
// instantiation below.
constexpr std::tuple accessors{
    Accessors<bool>{&UserData::getBool, &UserData::setBool},
    Accessors<int>{&UserData::getInteger, &UserData::setInteger},
    Accessors<std::string>{&UserData::getString, &UserData::setString},
    Accessors<std::vector<int>>{&UserData::getIntegerArray, &UserData::setIntegerArray},
    Accessors<std::vector<std::string>>{&UserData::getStringArray, &UserData::setStringArray},
};

template <class Key, class T>
T getOrElse(const Key& key, T onFailure) {
    try {
        return key.get();
    } catch (const std::exception& error) {
        engine::log("UserUtils: Exception for get key '%s'", error.what());
        return onFailure;
    }
}

} // namespace

template <class T>
T StoredKey<T>::get() const {
    if constexpr (std::is_scalar_v<T>) {
        // Tests whether a default was given, not its value, so a default of 0 or false is stored
        // too. The first `get` of "bgm" stores 1 and returns it.
        if (initial && !exists()) {
            // Asked again under the lock, or the default could overwrite what another thread has just stored.
            const engine::KeyValueStore::Batch batch;
            if (!exists())
                set(static_cast<T>(*initial));
        }
    }
    return (UserData::getInstance()->*std::get<Accessors<T>>(accessors).get)(name);
}

template <class T>
T StoredKey<T>::getOr(T onFailure) const {
    return getOrElse(*this, std::move(onFailure));
}

template <class T>
void StoredKey<T>::set(const T& value) const {
    (UserData::getInstance()->*std::get<Accessors<T>>(accessors).set)(name, value);
}

template <class T>
bool StoredKey<T>::exists() const {
    // A stored empty text or empty list counts as absent.
    return UserData::getInstance()->hasKey(name);
}

template <class T>
void StoredKey<T>::remove() const {
    UserData::getInstance()->remove(name);
}

// The template bodies are only in this file, so other files can link just the types instantiated
// here.
template struct StoredKey<bool>;
template struct StoredKey<int>;
template struct StoredKey<std::string>;
template struct StoredKey<std::vector<int>>;
template struct StoredKey<std::vector<std::string>>;

std::string SecretKey::get() const {
    return SecretBox::open(name, UserData::getInstance()->getString(name));
}

std::string SecretKey::getOr(std::string onFailure) const {
    return getOrElse(*this, std::move(onFailure));
}

void SecretKey::set(const std::string& value) const {
    // An empty value stays empty, since sealing it would give 56 digits and the key would seem
    // present. If sealing fails the result is empty too, so the plain text is not written in its
    // place.
    UserData::getInstance()->setString(name, value.empty() ? value : SecretBox::seal(name, value));
}
