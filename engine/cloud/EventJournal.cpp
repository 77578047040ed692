/*
 * Appends each event as one JSON line to a file and, when a collector URL is set, posts the lines
 * in batches from a worker thread. Record writes the line, queues it in memory and calls Post; the
 * result comes back through the main thread queue, which drops the posted lines, saves how far the
 * file has been sent and starts the next batch. At start, Load rebuilds the unsent queue from the
 * file and that saved offset.
 */
#include "engine/cloud/EventJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/cloud/HttpClient.h"
#include "engine/cloud/WorkerThread.h"
#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

// Held by the journal through a shared_ptr, while queued callbacks keep only weak ones. Its fields
// have no lock: the worker gets copies and the client pointer, and changes to the queue and flags
// happen in main thread callbacks or the journal's own methods.
struct EventJournal::State {
    struct Line {
        std::string text;  // with its '\n'
        uint64_t end;      // file offset just after it
    };
    std::filesystem::path file;
    std::filesystem::path sentFile;
    MainThreadQueue* queue = nullptr;
    Options options;
    std::FILE* out = nullptr;
    uint64_t size = 0;
    std::deque<Line> unsent;
    // True from handing a batch to the worker until its result is back, so one batch at a time is
    // in flight.
    bool posting = false;
    bool warned = false;
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<HttpClient> client;
    std::unique_ptr<WorkerThread> worker;

    void Load();
    void Post(const std::shared_ptr<State>& self);
};

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The part of the second below one, printed with three digits: 7 ms past 12:30:05 ends in
    // "12:30:05.007Z".
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(ms));
    return full;
}

}  // namespace

void EventJournal::State::Load() {
    std::string text = ReadAll(file);
    // A line cut short by a crash would run into the next one: drop it.
    size_t whole = text.rfind('\n');
    // Length up to and including the last newline: "ab\ncd" gives 3 and loses "cd". Without any
    // newline nothing is kept.
    whole = whole == std::string::npos ? 0 : whole + 1;
    if (whole < text.size()) {
        Log::Warning("Events file {} ended in a partial line; it was dropped", file.string());
        std::error_code ec;
        std::filesystem::resize_file(file, whole, ec);
        text.resize(whole);
    }
    size = text.size();
    uint64_t sent = 0;
    std::string mark = ReadAll(sentFile);
    try {
        // An empty or missing mark means nothing was sent, and one that is not a number is treated
        // the same way.
        if (!mark.empty()) sent = std::stoull(mark);
    } catch (...) {
        sent = 0;
    }
    if (sent > size) sent = 0;  // the events file was replaced: everything in it is unsent
    size_t pos = sent;
    while (pos < text.size()) {
        // Always finds a newline, since the text was cut to whole lines above. For "a\nbb\n" with
        // a mark of 2, the one unsent line is "bb\n" with end 5.
        size_t nl = text.find('\n', pos);
        unsent.push_back({text.substr(pos, nl + 1 - pos), nl + 1});
        pos = nl + 1;
    }
}

void EventJournal::State::Post(const std::shared_ptr<State>& self) {
    if (posting || unsent.empty() || options.collectorUrl.empty()) return;
    posting = true;
    std::string body;
    // With 250 unsent events and a batch size of 100, the posts carry 100, 100 and 50, each
    // started when the one before succeeds.
    size_t count = std::min(unsent.size(), options.batchSize);
    for (size_t i = 0; i < count; ++i) body += unsent[i].text;
    // The offset to save as the sent mark once this batch is accepted.
    uint64_t end = unsent[count - 1].end;
    std::weak_ptr<State> weak = self;
    MainThreadQueue* q = queue;
    HttpClient* c = client.get();
    worker->Submit([q, c, url = options.collectorUrl, body = std::move(body), cancel = cancel, weak, count, end] {
        std::string failure;
        try {
            c->Post(url, body, "application/x-ndjson", *cancel);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // Back to the main thread before touching the state. The journal may be gone by then, in
        // which case the result is dropped and the events are still unsent at the next start.
        q->Post([weak, count, end, failure] {
            auto s = weak.lock();
            if (!s) return;
            s->posting = false;
            // The batch stays at the front of the queue and is not retried here; the next Record
            // or Flush posts it again. One warning is logged per run of failures.
            if (!failure.empty()) {
                if (!s->warned) Log::Warning("Events not posted, kept for later: {}", failure);
                s->warned = true;
                return;
            }
            s->warned = false;
            // Events recorded during the post were added at the back, so the first count lines are
            // still the ones that were sent.
            for (size_t i = 0; i < count && !s->unsent.empty(); ++i) s->unsent.pop_front();
            try {
                // Saved only after the collector took the batch: if the process ends in between,
                // the same lines are posted again at the next start.
                WriteFileAtomically(s->sentFile, std::to_string(end));
            } catch (const std::exception& e) {
                Log::Warning("Cannot keep the events' sent mark: {}", e.what());
            }
            s->Post(s);
        });
    });
}

EventJournal::EventJournal(std::filesystem::path folder, MainThreadQueue& queue, Options options)
    : state_(std::make_shared<State>()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    state_->file = folder / "events.jsonl";
    state_->sentFile = folder / "events.sent";
    state_->queue = &queue;
    state_->options = std::move(options);
    // Post reads the entry at count - 1, so a batch needs at least one event.
    if (state_->options.batchSize == 0) state_->options.batchSize = 1;
    state_->Load();
    // Opened after Load, which may have shortened the file, and in append mode so existing events
    // stay.
    state_->out = std::fopen(state_->file.c_str(), "ab");
    if (!state_->out) Log::Error("Cannot open the events file {}", state_->file.string());
    if (!state_->options.collectorUrl.empty()) {
        state_->client = std::make_unique<HttpClient>(state_->options.http);
        state_->worker = std::make_unique<WorkerThread>();
        // Sends what an earlier run left behind.
        state_->Post(state_);
    }
}

EventJournal::~EventJournal() {
    *state_->cancel = true;
    // The worker goes before the client, because its jobs use the client through a plain pointer.
    // The cancel flag is set first so that a post under way can be told to stop.
    state_->worker.reset();
    if (state_->out) std::fclose(state_->out);
}

std::string EventJournal::ToJsonLine(const EventRecord& e) {
    nlohmann::ordered_json j;
    j["time"] = UtcNow();
    j["client"] = e.client;
    j["name"] = e.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Stores each parameter with its own JSON type. When two share a name, the later value
    // replaces the earlier one.
    for (auto& p : e.parameters) std::visit([&](auto& v) { params[p.name] = v; }, p.value);
    j["parameters"] = std::move(params);
    if (e.valueToSum) j["valueToSum"] = *e.valueToSum;
    // An indent of -1 keeps the record on one line, and newlines inside strings are escaped, which
    // the line splitting in Load relies on. Invalid UTF-8 is replaced instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventJournal::Record(const EventRecord& event) {
    std::string line = ToJsonLine(event) + "\n";
    auto& s = *state_;
    if (s.out) {
        // Flushed after each event, so it reaches the system even if the process crashes right
        // after.
        if (std::fwrite(line.data(), 1, line.size(), s.out) != line.size() || std::fflush(s.out) != 0)
            Log::Error("Cannot write the events file {}", s.file.string());
    }
    // Advanced before the push, so the entry's end is the offset just past its own newline.
    s.size += line.size();
    s.unsent.push_back({std::move(line), s.size});
    s.Post(state_);
}

// Starts a post if none is running and does not wait for it, so events may still be unsent on
// return.
void EventJournal::Flush() { state_->Post(state_); }

size_t EventJournal::UnsentCount() const { return state_->unsent.size(); }

bool EventJournal::IsPosting() const { return state_->posting; }

}  // namespace engine
