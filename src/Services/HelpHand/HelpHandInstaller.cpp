/*
 * Registers the three classes as singles, so the service and the code that writes steps work on
 * the same builder.
 */
#include "Services/HelpHand/HelpHandInstaller.h"

#include "Services/HelpHand/HelpHandFactory.h"
#include "Services/HelpHand/HelpHandSequenceBuilder.h"
#include "Services/HelpHand/HelpHandService.h"

namespace app {

void InstallHelpHandServices(engine::DiContainer& container) {
    container.BindSingle<HelpHandFactory>();
    container.BindSingle<HelpHandSequenceBuilder>();
    container.BindSingle<HelpHandService>();
}

}  // namespace app
