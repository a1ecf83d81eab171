/*
 * Declares one flat set of named entries with typed access, on which arrays and dictionaries are
 * built by convention. An entry does not record its type here, so it should be read with the
 * getter that matches its setter.
 */
#pragma once

#include <string>
#include <vector>

namespace MobileGame {

/// The typed view of the engine's key/value store. Every write is saved. Safe from any thread.
class UserData final {
public:
    // The object is static and lives until the program ends; callers must not delete it.
    [[nodiscard]] static UserData* getInstance();

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void setIntegerArray(const std::string& key, const std::vector<int>& values);
    // Elements must not contain a semicolon, or they come back as several.
    void setStringArray(const std::string& key, const std::vector<std::string>& values);

    [[nodiscard]] bool getBool(const std::string& key) const;
    [[nodiscard]] int getInteger(const std::string& key) const;
    [[nodiscard]] float getFloat(const std::string& key) const;
    [[nodiscard]] double getDouble(const std::string& key) const;
    [[nodiscard]] std::string getString(const std::string& key) const;
    // Elements that are not numbers read as 0.
    [[nodiscard]] std::vector<int> getIntegerArray(const std::string& key) const;
    [[nodiscard]] std::vector<std::string> getStringArray(const std::string& key) const;

    /// A key is present when its text is not empty.
    [[nodiscard]] bool hasKey(const std::string& key) const;
    /// Not saved until the next write.
    void remove(const std::string& key);

    // An empty value makes the item count as absent.
    void setDictionaryItem(const std::string& dictionary, const std::string& item, const std::string& value);
    [[nodiscard]] std::string getDictionaryItem(const std::string& dictionary, const std::string& item) const;
    void removeDictionaryItem(const std::string& dictionary, const std::string& item);
    /// Every item of it.
    void removeDictionary(const std::string& dictionary);
    void setDictionaryStringArray(const std::string& dictionary, const std::string& item,
                                  const std::vector<std::string>& values);
    [[nodiscard]] std::vector<std::string> getDictionaryStringArray(const std::string& dictionary,
                                                                    const std::string& item) const;

private:
    // Private, so that callers go through `getInstance`. The class has no fields; the state is in
    // the store.
    UserData() = default;
};

} // namespace MobileGame
