/*
 * Takes over the engine's device and re-raises its focus, quit and pause events as IDevice's own.
 */
#include "Platform/EngineDevice.h"

namespace app {

EngineDevice::EngineDevice(std::unique_ptr<engine::Device> device) : device_(std::move(device)) {
    // Subscribes through device_, as the parameter is null after the move.
    focus_ = device_->FocusChanged.Subscribe([this](bool hasFocus) { FocusChanged.Raise(hasFocus); });
    quit_ = device_->QuitRequested.Subscribe([this] { QuitRequested.Raise(); });
    pause_ = device_->PauseChanged.Subscribe([this](bool paused) { PauseChanged.Raise(paused); });
}

}  // namespace app
