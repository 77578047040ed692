/*
 * Passes each log line to stderr if its level allows, then to every registered sink. One
 * process-wide state holds the sink list and the stderr settings under a single mutex, while the
 * file sink and the capture guard their own data with their own mutexes. A capture registers its
 * sink when built and removes it when destroyed, and its queries read what that sink has stored.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct Logger {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

// Built on first use, so code that logs during static initialization still finds a constructed
// logger.
Logger& TheLogger() {
    static Logger logger;
    return logger;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    Logger& l = TheLogger();
    // Sinks run from this copy after the lock is released, so a sink may itself log or change the
    // sink list without deadlocking. The copied pointers keep a sink alive if another thread
    // removes it meanwhile, so it can still receive this line after RemoveSink returns.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(l.mutex);
        if (l.stderrEnabled && level >= l.stderrLevel) {
            // A string_view need not end in a null, so the length is passed explicitly.
            std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
        }
        sinks = l.sinks;
    }
    LogEntry entry{level, std::string(message)};
    for (auto& s : sinks) s->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(TheLogger().mutex);
    TheLogger().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(TheLogger().mutex);
    auto& v = TheLogger().sinks;
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(TheLogger().mutex);
    TheLogger().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(TheLogger().mutex);
    TheLogger().stderrEnabled = enabled;
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    // A file that could not be opened makes the sink drop its lines silently.
    if (!file_) return;
    std::fprintf(file_, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
    std::fflush(file_);
}

// Shared with the logger, so a write already under way on another thread can finish after the
// capture is gone.
class LogCapture::Sink : public LogSink {
public:
    void Write(const LogEntry& entry) override {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    }
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::AddSink(sink_); }
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogEntry> LogCapture::Entries() const {
    // Returns a copy made under the lock, so callers can walk it while other threads keep logging.
    std::lock_guard lock(sink_->mutex);
    return sink_->entries;
}

bool LogCapture::Contains(std::string_view text) const { return CountContaining(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(sink_->mutex);
    return std::any_of(sink_->entries.begin(), sink_->entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(sink_->mutex);
    return std::count_if(sink_->entries.begin(), sink_->entries.end(),
                         [&](const LogEntry& e) { return e.level == level; });
}

size_t LogCapture::CountContaining(std::string_view text) const {
    std::lock_guard lock(sink_->mutex);
    return std::count_if(sink_->entries.begin(), sink_->entries.end(),
                         [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->entries.clear();
}

}  // namespace engine
