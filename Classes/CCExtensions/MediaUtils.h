#pragma once

#include <string>

/// Sounds and music, played only when the player's settings allow them.
class MediaUtils final {
public:
    MediaUtils() = delete;

    /// A file of "audio/effect".
    static void playEffect(const std::string& name);
    /// A file of "audio/bgm", looped.
    static void playBgm(const std::string& name);
    /// Speaks a ball's number.
    static void playSoundNum(int number);
    static void unloadSoundNum(int number);
    static void unloadSoundEffectByPath(const std::string& path);
    static void stopAllBgmAndEffect();
};
