/*
 * Writes crash reports to the log and hooks std::terminate for as long as a reporter lives. The
 * hook reads a process-wide switch that starts off, so until it is turned on an uncaught exception
 * just aborts.
 */
#include "engine/cloud/CrashReporter.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// std::terminate offers no context pointer, so the one switch it needs is process-wide.
std::atomic<bool>& FatalReports() {
    static std::atomic<bool> enabled{false};
    return enabled;
}

// A terminate handler must not return, hence the abort on both paths. There is no current
// exception when std::terminate was called directly, so that case gets its own text.
[[noreturn]] void OnTerminate() {
    if (FatalReports().load()) {
        if (auto error = std::current_exception())
            CrashReporter::Report(error, true);
        else
            CrashReporter::Report("terminate called without an exception", true);
    }
    std::abort();
}

}  // namespace

CrashReporter::CrashReporter() : previous_(std::set_terminate(OnTerminate)) {}

CrashReporter::~CrashReporter() {
    // Switched off as well as unhooked, so a later reporter starts with the switch off.
    FatalReports() = false;
    std::set_terminate(previous_);
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool enabled) { FatalReports() = enabled; }

bool CrashReporter::ReportsUncaughtExceptionsAsFatal() const { return FatalReports().load(); }

void CrashReporter::Report(std::exception_ptr error, bool fatal) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is the way to get at the exception behind the pointer. A null pointer, or a
        // type not derived from std::exception, keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Report(what, fatal);
}

void CrashReporter::Report(std::string_view what, bool fatal) {
    Log::Error("{}: {}", fatal ? "Fatal crash report" : "Crash report", what);
}

}  // namespace engine
