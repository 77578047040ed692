/*
 * Turns a sound's name into the app's enum value and starts it without waiting; the name is
 * resolved first, so a wrong one plays nothing.
 */
#include "MiniGames/Adapters/AudioServiceSoundPlayer.h"

#include <stdexcept>

#include "Common/EnumNames.h"

namespace app {

void AudioServiceSoundPlayer::Play(const std::string& soundName, SoundSource channel, float volume) {
    auto name = ParseEnum<AudioName>(soundName);
    if (!name) throw std::invalid_argument("No sound named " + soundName);
    audioService_.Play(*name, channel, false, volume, false, true).Forget();
}

}  // namespace app
