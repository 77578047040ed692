/*
 * Registers the audio services with the container, so that AudioService can be given its factory.
 */
#include "Services/Audio/AudioInstaller.h"

#include "Services/Audio/AudioService.h"
#include "Services/Audio/ContentSoundLoader.h"
#include "Services/Audio/LanguageServiceCurrentLanguage.h"
#include "Services/Audio/SoundClipsFactory.h"

namespace app {

void InstallAudioServices(engine::DiContainer& container) {
    // The loader is created here and bound under its interface, so users depend on ISoundLoader
    // alone.
    container.BindInstance<ISoundLoader>(std::make_shared<ContentSoundLoader>());
    container.BindInterfacesAndSelf<LanguageServiceCurrentLanguage>();
    container.BindInterfacesAndSelf<SoundClipsFactory>();
    container.BindSingle<AudioService>();
}

}  // namespace app
