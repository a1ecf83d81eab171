/*
 * Seals short texts into hex and opens them again, with AES-256-GCM from OpenSSL. Both directions
 * run through `crypt`, which takes the key from `installationKey`; that reads the key file, or
 * makes it, and keeps the key in memory under a mutex. A sealed text is the hex form of nonce, tag
 * and encrypted bytes, in that order, and `seal` and `open` must agree on this layout. Failures
 * end in an empty string, not in an exception of this code.
 */
#include "Services/PlayerState/SecretBox.h"

#include "Services/Settings.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// In bytes, as AES-256 demands. A key file of another size is not used.
constexpr std::size_t keySize = 32;
// The default nonce length of GCM in OpenSSL, so `crypt` need not set one.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

// The numbers are passed on as the `enc` argument of `EVP_CipherInit_ex`, where 1 encrypts and 0
// decrypts.
enum class Direction : int { Decrypt = 0, Encrypt = 1 };

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Not `engine::Random`, whose output can be replayed from its seed. Empty on failure.
std::string randomBytes(std::size_t count) {
    std::string result(count, '\0');
    return RAND_bytes(bytes(result), static_cast<int>(count)) == 1 ? result : std::string();
}

std::string loadOrMakeKey(const std::string& folder) {
    if (folder.empty())
        return randomBytes(keySize);
    const std::string path = folder + '/' + SecretBox::keyFileName;
    if (const auto stored = engine::FileUtils::readQuietly(path); stored && stored->size() == keySize)
        return *stored;
    // The check does not follow links, so a dangling link counts as present. If the check itself
    // fails, the type is not `not_found` either, and the file is left alone.
    std::error_code unknown;
    if (std::filesystem::symlink_status(path, unknown).type() != std::filesystem::file_type::not_found) {
        // A new key in its place would lock the stored tokens away for good, where the fault may pass.
        engine::log("SecretBox: cannot use %s; this run keeps a key of its own", path);
        return randomBytes(keySize);
    }
    std::string key = randomBytes(keySize);
    // A key that cannot be saved still serves this run; the next one merely has to log in again.
    if (!engine::FileUtils::writeAtomically(path, key))
        engine::log("SecretBox: cannot save %s", path);
    return key;
}

// Reads the key again when the data folder has changed, and tries again when the last attempt left
// it empty. The caller gets a copy, so it can use the key after the lock is released.
std::string installationKey() {
    static std::mutex mutex;
    static std::string folder;
    static std::string key;
    const std::lock_guard lock(mutex);
    if (key.empty() || folder != Settings::current().dataFolder) {
        folder = Settings::current().dataFolder;
        key = loadOrMakeKey(folder);
    }
    return key;
}

/// Encrypting fills in the tag; decrypting checks it.
std::optional<std::string> crypt(Direction direction, std::string_view nonce, std::string_view label,
                                 std::string_view input, std::string& tag) {
    const std::string key = installationKey();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    // OpenSSL gets bare pointers to key and nonce and reads fixed lengths from them, so wrong
    // sizes must stop here. An empty result of `randomBytes` ends here too.
    if (!cipher || key.size() != keySize || nonce.size() != nonceSize)
        return std::nullopt;

    const bool encrypting = direction == Direction::Encrypt;
    std::string output(input.size(), '\0');
    int written = 0;
    // The order is fixed: the label goes in first, with no output buffer, as data that is
    // authenticated but not encrypted. Decrypting needs the tag before the final call, which
    // checks it; encrypting has a tag only after that call.
    const bool done =
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), static_cast<int>(direction)) ==
            1 &&
        EVP_CipherUpdate(cipher, nullptr, &written, bytes(label), static_cast<int>(label.size())) == 1 &&
        EVP_CipherUpdate(cipher, bytes(output), &written, bytes(input), static_cast<int>(input.size())) == 1 &&
        (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, bytes(output) + output.size(), &written) == 1 &&
        (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    // Decrypted bytes are given out only once the tag has matched.
    return done ? std::optional(output) : std::nullopt;
}

std::string toHex(std::string_view raw) {
    return fmt::format("{:02x}", fmt::join(bytes(raw), bytes(raw) + raw.size(), ""));
}

// The '\0' means that no separator stands between the bytes. Text that is not valid hex gives an
// empty string.
std::string fromHex(const std::string& hex) {
    std::string raw(hex.size() / 2, '\0');
    std::size_t size = 0;
    raw.resize(OPENSSL_hexstr2buf_ex(bytes(raw), raw.size(), &size, hex.c_str(), '\0') == 1 ? size : 0);
    return raw;
}

} // namespace

// Each call draws a new nonce, because GCM must not use one twice under the same key; equal texts
// therefore seal differently. Five characters give 12 + 16 + 5 = 33 bytes, hence 66 digits.
std::string SecretBox::seal(std::string_view label, std::string_view plain) {
    const std::string nonce = randomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const auto encrypted = crypt(Direction::Encrypt, nonce, label, plain, tag);
    return encrypted ? toHex(nonce + tag + *encrypted) : std::string();
}

std::string SecretBox::open(std::string_view label, const std::string& sealed) {
    const std::string raw = fromHex(sealed);
    // Anything under 28 bytes cannot hold nonce and tag, and `substr` below would throw when its
    // start lies past the end.
    if (raw.size() < nonceSize + tagSize)
        return {};
    std::string tag = raw.substr(nonceSize, tagSize);
    return crypt(Direction::Decrypt, raw.substr(0, nonceSize), label, raw.substr(nonceSize + tagSize), tag)
        .value_or("");
}
