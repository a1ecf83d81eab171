/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. The device is opened
 * by the first sound that can be read, not at start-up. Without a device, files are still read and
 * checked, and the current music, effect ids and listener work as usual, so callers need not tell
 * the difference. Everything is kept in a single State, which `shutDown` brings back to before the
 * device was opened, except for the volumes, the listener and the effect ids.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 32;
// SDL_mixer takes -1 for all channels, but when playing an effect it means the first free one.
constexpr int everyChannel = -1;
constexpr int forever = -1;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;

struct State {
    // Empty until the first attempt. After that it holds the result, so a failed attempt is not
    // repeated before `shutDown`.
    std::optional<bool> deviceOpen;
    std::string musicName;
    std::string musicBytes; // The decoder streams from these, so a pack may replace the file while it plays.
    std::unique_ptr<Mix_Music, Free> music;
    bool musicPaused = false;
    std::map<std::string, Chunk> effects; // By full path; null without a device.
    // The effect last started on each channel. Entries stay after the sound ends, which is
    // harmless because ids only count up and an old one matches no newer effect.
    std::array<Audio::EffectId, channelCount> channels{};
    Audio::EffectId lastEffect = Audio::noEffect;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::function<void(const std::string&)> listener;
};

State& state() {
    // Never destroyed: at exit the mixer's thread may still be reading the sounds.
    static auto* instance = new State();
    return *instance;
}

bool audible() {
    return state().deviceOpen.value_or(false);
}

void applyVolumes() {
    if (!audible())
        return;
    // Half volume becomes 64 of 128.
    Mix_VolumeMusic(static_cast<int>(state().musicVolume * MIX_MAX_VOLUME));
    Mix_Volume(everyChannel, static_cast<int>(state().effectsVolume * MIX_MAX_VOLUME));
}

bool openDevice() {
    if (state().deviceOpen)
        return audible();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    state().deviceOpen = started && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (audible()) {
        Mix_AllocateChannels(channelCount);
        // Volumes may have been set before there was a device. This has to follow the allocation,
        // because it sets the channels that exist.
        applyVolumes();
    } else {
        log("No sound device, playing in silence: %s", SDL_GetError());
        // The subsystem came up but the device did not, so the first half is undone.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return audible();
}

/// The decoders need a device; this much can be told of a file without one.
bool looksLikeSound(std::string_view bytes) {
    // An MP3 starts with an ID3 tag or directly with a frame, whose first byte is FF.
    return bytes.starts_with("RIFF") || bytes.starts_with("ID3") || bytes.starts_with('\xFF');
}

std::optional<std::string> readSound(const std::string& file) {
    auto bytes = FileUtils::read(file);
    if (bytes && !looksLikeSound(*bytes)) {
        logError("%s is neither an MP3 nor a WAV file", file);
        return std::nullopt;
    }
    return bytes;
}

SDL_RWops* streamOf(const std::string& bytes) {
    // The stream reads the string in place, so the string must outlive it. Effects are decoded in
    // full while loading and can use a local one; music needs `musicBytes`.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

const Chunk* loadEffect(const std::string& file) {
    const std::string path = FileUtils::fullPath(file);
    // The pointer into the map stays good until the entry is erased, as other insertions do not
    // move it.
    if (const auto found = state().effects.find(path); found != state().effects.end())
        return &found->second;
    const auto bytes = readSound(file);
    if (!bytes)
        return nullptr;
    Chunk chunk;
    if (openDevice()) {
        chunk.reset(Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE));
        if (!chunk) {
            logError("Cannot decode %s: %s", file, Mix_GetError());
            return nullptr;
        }
    }
    // Without a device a null chunk is stored, so the file is not read again. `shutDown` drops
    // these entries together with the device's state, so they cannot silence a device opened
    // later.
    return &state().effects.emplace(path, std::move(chunk)).first->second;
}

} // namespace

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes first, because the old music still streams from the bytes that are replaced below. If
    // the new file cannot be read, there is silence and no current music.
    stopMusic();
    auto bytes = readSound(file);
    if (!bytes)
        return;
    if (openDevice()) {
        // The bytes move to their final place before the stream is made, since the stream points
        // into them.
        state().musicBytes = std::move(*bytes);
        state().music.reset(Mix_LoadMUS_RW(streamOf(state().musicBytes), SDL_TRUE));
        if (!state().music || Mix_PlayMusic(state().music.get(), loop ? forever : 1) != 0) {
            logError("Cannot decode %s: %s", file, Mix_GetError());
            return;
        }
        // `stopMusic` clears only our own flag, so a pause in the mixer is lifted here.
        Mix_ResumeMusic();
    }
    // Set last, so that music that failed to start is not reported as playing.
    state().musicName = file;
}

void Audio::stopMusic() {
    // Freed before the bytes that it reads from.
    state().music.reset();
    state().musicBytes.clear();
    state().musicName.clear();
    state().musicPaused = false;
}

void Audio::pauseMusic() {
    state().musicPaused = true;
    if (audible())
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    state().musicPaused = false;
    if (audible())
        Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() {
    // Without a device a track counts as playing until it is paused or stopped, even one that does
    // not loop. With one, the mixer knows when it has ended.
    return !state().musicName.empty() && !state().musicPaused && (!audible() || Mix_PlayingMusic());
}

std::string Audio::currentMusic() {
    return state().musicName;
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loop) {
    const Chunk* chunk = loadEffect(file);
    if (!chunk)
        return noEffect;
    const EffectId effect = ++state().lastEffect;
    // With no device or no free channel the effect stays unheard, but it still gets an id and is
    // reported to the listener.
    if (*chunk)
        if (const int channel = Mix_PlayChannel(everyChannel, chunk->get(), loop ? forever : 0); channel >= 0)
            state().channels.at(channel) = effect;
    if (state().listener)
        state().listener(file);
    return effect;
}

void Audio::stopEffect(EffectId effect) {
    if (!audible() || effect == noEffect)
        return;
    for (int channel = 0; channel < channelCount; ++channel)
        if (state().channels[channel] == effect)
            Mix_HaltChannel(channel);
}

void Audio::stopAllEffects() {
    if (audible())
        Mix_HaltChannel(everyChannel);
}

void Audio::pauseAllEffects() {
    if (audible())
        Mix_Pause(everyChannel);
}

void Audio::resumeAllEffects() {
    if (audible())
        Mix_Resume(everyChannel);
}

void Audio::preloadEffect(const std::string& file) {
    loadEffect(file);
}

void Audio::unloadEffect(const std::string& file) {
    // Freeing a chunk that is still playing also halts its channels.
    state().effects.erase(FileUtils::fullPath(file));
}

void Audio::setMusicVolume(float volume) {
    // The value is kept without a device too, and applied when one opens.
    state().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

float Audio::musicVolume() {
    return state().musicVolume;
}

void Audio::setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    applyVolumes();
}

float Audio::effectsVolume() {
    return state().effectsVolume;
}

void Audio::setEffectListener(std::function<void(const std::string&)> listener) {
    state().listener = std::move(listener);
}

void Audio::shutDown() {
    // Music and effects are freed while the mixer is still open, and only then is it closed.
    stopMusic();
    state().effects.clear();
    if (audible()) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Forgets a failed attempt as well, so the next sound tries to open a device again.
    state().deviceOpen.reset();
}

} // namespace engine
