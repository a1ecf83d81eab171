/*
 * Checks music and effects against real files in a temporary folder, once for each audio driver
 * named at the end. The fixture picks the driver, writes one playable and one broken file, and
 * records what the effect listener hears. The expectations are the same for both drivers, so a
 * missing device must not change what Audio reports.
 */
#include "engine/audio/Audio.h"
#include "FilesFixture.h"

using namespace engine;
using namespace testing;

namespace {

/// Runs with a device that plays into the void, and with none at all.
class Sound : public FilesFixture, public WithParamInterface<const char*> {
protected:
    Sound() {
        // Set before the first call to Audio, so that the device opens with this driver.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        using namespace std::string_literals;
        // 8-bit mono at 8192 Hz, two seconds long.
        write("tune.wav",
              "RIFF\x24\x40\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\0\x20\0\0\0\x20\0\0\x01\0\x08\0data\0\x40\0\0"s +
                  std::string(0x4000, '\x80'));
        write("page.mp3", "<html>Not found</html>");
        Audio::setEffectListener([this](const std::string& file) { heard.push_back(file); });
    }

    ~Sound() override {
        // The listener holds this fixture, so it must go before the fixture does.
        Audio::setEffectListener({});
        Audio::shutDown();
    }

    std::vector<std::string> heard;
};

} // namespace

TEST_P(Sound, MusicPausesResumesAndStartsAfreshAfterAPause) {
    Audio::playMusic("tune.wav");
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::currentMusic(), "tune.wav");
    Audio::resumeMusic();
    EXPECT_TRUE(Audio::isMusicPlaying());

    Audio::stopMusic();
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    // Pausing while nothing plays must not hold back the next track.
    Audio::pauseMusic();
    Audio::playMusic("tune.wav");
    EXPECT_TRUE(Audio::isMusicPlaying());
}

TEST_P(Sound, MissingAndBrokenFilesAreLoggedAndPlayNothing) {
    for (const char* file : {"absent.mp3", "page.mp3"}) {
        EXPECT_EQ(Audio::playEffect(file), Audio::noEffect);
        Audio::playMusic(file);
        EXPECT_FALSE(Audio::isMusicPlaying());
        // One error comes from the effect and one from the music.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file), HasSubstr(file)));
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_P(Sound, EffectsStayLoadedUntilUnloadedEvenWhilePlaying) {
    Audio::preloadEffect("tune.wav");
    // With the file gone, the effect can only come from memory.
    std::filesystem::remove(folder + "tune.wav");
    EXPECT_NE(Audio::playEffect("tune.wav", true), Audio::noEffect);
    // The full path must name the same effect as the relative one did.
    Audio::unloadEffect(folder + "tune.wav");
    EXPECT_EQ(Audio::playEffect("tune.wav"), Audio::noEffect);
    EXPECT_THAT(takeErrors(), SizeIs(1));
    EXPECT_THAT(heard, ElementsAre("tune.wav"));
}

INSTANTIATE_TEST_SUITE_P(Devices, Sound, Values("dummy", "none"), [](const auto& info) { return info.param; });
