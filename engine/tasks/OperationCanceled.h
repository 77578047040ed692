#pragma once
#include <exception>

namespace engine {

// Thrown from an await whose cancellation token fired. It is the one expected failure: a forgotten task
// that ends with it ends quietly.
struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace engine
