#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

/// Texts by key, kept in one document. Safe from any thread. A key that holds the empty text is absent, and its
/// getters give their fallback.
class KeyValueStore final {
public:
    static constexpr const char* documentName = "store.xml";

    /// Makes several writes one change: until the outermost batch ends, `flush` waits and other threads are kept out;
    /// then the store is saved once. Do nothing that waits for another thread while holding one.
    class Batch final {
    public:
        explicit Batch(KeyValueStore& store = shared());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& _store;
        std::lock_guard<std::recursive_mutex> _lock;
    };

    /// The application's store. Until `open` is called on it, it follows `FileUtils::writableFolder`.
    [[nodiscard]] static KeyValueStore& shared();

    explicit KeyValueStore(const std::string& folder) { open(folder); }

    /// Forgets what is in memory and reads the folder's document. With an empty folder nothing is ever saved.
    void open(const std::string& folder);
    [[nodiscard]] std::string documentPath();

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false);
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0);
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0);
    [[nodiscard]] double getDouble(const std::string& key, double fallback = 0);
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = {});

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    /// Removes every key that begins with this text.
    void removeStartingWith(const std::string& prefix);

    /// Saves the document if anything changed. After a failure the changes stay in memory for the next attempt.
    bool flush();

private:
    KeyValueStore() = default;

    [[nodiscard]] std::unique_lock<std::recursive_mutex> lockCurrent();
    void load(const std::string& folder);
    void setAside();

    std::recursive_mutex _mutex;
    std::map<std::string, std::string> _values;
    std::string _folder;
    std::string _path;
    int _batches = 0;
    bool _changed = false;
    bool _followsWritableFolder = true;
};

} // namespace engine
