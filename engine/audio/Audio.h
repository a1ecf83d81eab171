#pragma once

#include <functional>
#include <string>

namespace engine {

/// One piece of music and any number of effects, from MP3 and WAV files named as for `FileUtils`. Without a sound
/// device everything works as usual, in silence. A missing or broken file is a logged error. GL thread only.
class Audio final {
public:
    using EffectId = unsigned;
    static constexpr EffectId noEffect = 0;

    Audio() = delete;

    /// Replaces the current music; when the file cannot be played there is none afterwards.
    static void playMusic(const std::string& file, bool loop = true);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    /// False while paused.
    [[nodiscard]] static bool isMusicPlaying();
    /// The name given to `playMusic`, also while paused; empty once stopped.
    [[nodiscard]] static std::string currentMusic();

    static EffectId playEffect(const std::string& file, bool loop = false);
    /// Does nothing for an effect that has already ended.
    static void stopEffect(EffectId effect);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    /// Effects are decoded once and kept until they are unloaded; unloading one also stops it.
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);

    /// Volumes run from 0 to 1.
    static void setMusicVolume(float volume);
    [[nodiscard]] static float musicVolume();
    static void setEffectsVolume(float volume);
    [[nodiscard]] static float effectsVolume();

    /// Hears the name of every effect that starts, with or without a device.
    static void setEffectListener(std::function<void(const std::string& file)> listener);

    /// Stops everything and gives the device back. It is opened again by the next sound.
    static void shutDown();
};

} // namespace engine
