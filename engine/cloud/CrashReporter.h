#pragma once
#include <exception>
#include <string_view>

namespace engine {

// Crash reports go to the log (and so to the data folder's log file). While a reporter lives, and once
// SetReportUncaughtExceptionsAsFatal(true) was called, an exception that escapes to std::terminate is
// logged as a fatal crash report before the process aborts. One reporter at a time.
class CrashReporter {
public:
    CrashReporter();
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    void SetReportUncaughtExceptionsAsFatal(bool enabled);
    bool ReportsUncaughtExceptionsAsFatal() const;

    // Logs one crash report: "Crash report: <what>" or "Fatal crash report: <what>".
    static void Report(std::exception_ptr error, bool fatal = false);
    static void Report(std::string_view what, bool fatal = false);

private:
    std::terminate_handler previous_;
};

}  // namespace engine
