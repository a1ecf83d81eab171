#include "CCExtensions/MediaUtils.h"

#include "Services/PlayerState/UserUtils.h"
#include "engine/audio/Audio.h"

#include <fmt/format.h>

using engine::Audio;

namespace {

std::string spokenNumber(int number) {
    return fmt::format("audio/human_sound/char_num/{}.mp3", number);
}

} // namespace

void MediaUtils::playEffect(const std::string& name) {
    if (UserUtils::hasSound() && !name.empty())
        Audio::playEffect("audio/effect/" + name);
}

void MediaUtils::playBgm(const std::string& name) {
    if (UserUtils::hasBGM() && !name.empty())
        Audio::playMusic("audio/bgm/" + name);
}

void MediaUtils::playSoundNum(int number) {
    if (UserUtils::hasSound())
        Audio::playEffect(spokenNumber(number));
}

void MediaUtils::unloadSoundNum(int number) {
    Audio::unloadEffect(spokenNumber(number));
}

void MediaUtils::unloadSoundEffectByPath(const std::string& path) {
    if (!path.empty())
        Audio::unloadEffect(path);
}

void MediaUtils::stopAllBgmAndEffect() {
    Audio::stopAllEffects();
    Audio::stopMusic();
}
