#pragma once

#include <optional>
#include <string>
#include <vector>

/// One key of the persisted player state, with its type. Exists for bool, int, text and vectors of the last two.
template <class T>
struct StoredKey final {
    [[nodiscard]] T get() const;
    /// For the figures that must give an answer even when the store throws.
    [[nodiscard]] T getOr(T onFailure) const;
    void set(const T& value) const;
    [[nodiscard]] bool exists() const;
    void remove() const;

    const char* name;
    std::optional<int> initial = {}; ///< Stored by the first read of an absent flag or integer.
};

/// A text that stands for the player, and is therefore stored encrypted.
struct SecretKey final {
    /// Empty when the stored value does not decrypt.
    [[nodiscard]] std::string get() const;
    [[nodiscard]] std::string getOr(std::string onFailure) const;
    void set(const std::string& value) const;

    const char* name;
};
