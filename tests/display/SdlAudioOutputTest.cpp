#include "engine/platform/sdl/SdlAudioOutput.hpp"

#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace engine;

namespace {

// A scene's clips die with it, before the platform closes the audio device: a clip let go right
// after it started must not be read by the audio thread. Under AddressSanitizer (the asan
// preset) a read of the freed samples ends the test.
TEST(SdlAudioOutputTest, AClipMayGoRightAfterItStartsPlaying) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::unique_ptr<SdlAudioOutput> output = SdlAudioOutput::open();
    ASSERT_NE(output, nullptr);
    constexpr int kTenth = SdlAudioOutput::kSampleRate / 10;
    for (const char* name : {"first", "second"}) {
        auto clip = std::make_unique<AudioClip>(
            AudioClip{name, SdlAudioOutput::kSampleRate, std::vector<float>(kTenth, 0.25f)});
        output->play(*clip, 1.0f);
    }
    // The dummy device takes its buffers in real time: long enough to mix both clips whole.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

} // namespace
