#pragma once

namespace app {

// What cartoon selection needs of the application state machine: a request for the Cartoon state, which
// the machine may drop (a change already running, or Cartoon already current).
class ICartoonStateRequest {
public:
    virtual ~ICartoonStateRequest() = default;
    virtual void RequestCartoonState() = 0;
};

}  // namespace app
