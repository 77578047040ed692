/*
 * Ties the device's focus changes to the sound factory.
 */
#include "Services/Audio/AudioResumer.h"

namespace app {

// The handler holds the factory by reference, so it must outlive the subscription.
void AudioResumer::Construct(SoundClipsFactory& factory, IDevice& device) {
    focus_ = device.FocusChanged.Subscribe([&factory](bool gained) {
        if (gained) {
            factory.ResumeAllSoundSources();
        } else {
            factory.PausePlayingSoundSources();
        }
    });
}

}  // namespace app
