#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks: each path answers with a scripted
// behaviour (status, body, a cut or a stall part-way), one thread per connection. Connections stay open for
// the next request, as HTTP/1.1 servers keep them, unless the client asks to close or the route's answer
// ends by closing (a body without a length, a cut, a stall). A gate holds a body part-way until the test
// opens it, to pin down what a client does mid-transfer.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    // Holds a body part-way until the test opens it.
    class Gate {
    public:
        void Open() {
            {
                std::lock_guard lock(mutex_);
                open_ = true;
            }
            opened_.notify_all();
        }
        // False when `stop` came first.
        bool Wait(const std::atomic<bool>& stop) {
            std::unique_lock lock(mutex_);
            while (!open_ && !stop) opened_.wait_for(lock, std::chrono::milliseconds(20));
            return open_;
        }

    private:
        std::mutex mutex_;
        std::condition_variable opened_;
        bool open_ = false;
    };

    struct Route {
        int status = 200;
        std::string body;
        std::filesystem::path file;           // served with sendfile instead of `body`
        bool declareLength = true;            // false: the body ends when the connection closes
        size_t cutAfter = std::string::npos;  // close the connection after this many body bytes
        size_t stallAfter = std::string::npos;  // stop sending (keep the connection) after this many
        size_t holdAfter = std::string::npos;   // wait for `gate` after this many, then send the rest
        std::shared_ptr<Gate> gate;

        static Route Body(std::string text, int status = 200) {
            Route r;
            r.body = std::move(text);
            r.status = status;
            return r;
        }
        static Route File(std::filesystem::path path) {
            Route r;
            r.file = std::move(path);
            return r;
        }
        Route& WithoutLength() {
            declareLength = false;
            return *this;
        }
        Route& Cut(size_t bytes) {
            cutAfter = bytes;
            return *this;
        }
        Route& Stall(size_t bytes) {
            stallAfter = bytes;
            return *this;
        }
        Route& Hold(size_t bytes, std::shared_ptr<Gate> g) {
            holdAfter = bytes;
            gate = std::move(g);
            return *this;
        }
    };
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    LoopbackHttpServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 64) != 0)
            throw std::runtime_error("loopback server: cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        acceptor_.join();
        ::close(listen_);
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(connections_);
        }
        for (auto& t : threads) t.join();
    }

    void Serve(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    uint16_t Port() const { return port_; }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Connections accepted so far.
    size_t Connections() const {
        std::lock_guard lock(mutex_);
        return connections_.size();
    }

private:
    void Accept() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // As servers do on kept connections: the tail of one answer must not wait for the client's
            // delayed acknowledgement of the one before.
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] { Handle(fd); });
        }
    }

    // Waits for the socket to be readable, giving up when the server stops.
    bool WaitReadable(int fd) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            int r = ::poll(&p, 1, 20);
            if (r > 0) return true;
        }
        return false;
    }

    bool SendAll(int fd, const char* data, size_t n) {
        while (n > 0) {
            ssize_t s = ::send(fd, data, n, MSG_NOSIGNAL);
            if (s <= 0) return false;
            data += s;
            n -= static_cast<size_t>(s);
        }
        return true;
    }

    void Handle(int fd) {
        std::string in;
        while (Answer(fd, in)) {
        }
        Close(fd);
    }

    // Reads one request from `fd` (after what `in` holds already) and answers it; true when the connection
    // stays open for another.
    bool Answer(int fd, std::string& in) {
        char buf[16384];
        size_t headerEnd;
        while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos) {
            if (!WaitReadable(fd)) return false;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<size_t>(n));
        }
        Request req;
        size_t sp1 = in.find(' '), sp2 = in.find(' ', sp1 + 1);
        req.method = in.substr(0, sp1);
        req.path = in.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t length = 0;
        std::string headers = in.substr(0, headerEnd);
        for (auto& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (auto pos = headers.find("content-length:"); pos != std::string::npos)
            length = std::stoul(headers.substr(pos + 15));
        bool clientCloses = headers.find("connection: close") != std::string::npos;
        in.erase(0, headerEnd + 4);
        while (in.size() < length) {
            if (!WaitReadable(fd)) return false;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<size_t>(n));
        }
        req.body = in.substr(0, length);
        in.erase(0, length);
        Route route;
        bool found;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
            auto it = routes_.find(req.path);
            found = it != routes_.end();
            if (found) route = it->second;
        }
        if (!found) route = Route::Body("not found", 404);
        size_t size = route.body.size();
        int file = -1;
        if (!route.file.empty()) {
            file = ::open(route.file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st{};
            ::fstat(file, &st);
            size = static_cast<size_t>(st.st_size);
        }
        bool keep = !clientCloses && route.declareLength && route.cutAfter >= size && route.stallAfter >= size;
        std::string head = "HTTP/1.1 " + std::to_string(route.status) + " X\r\n";
        head += keep ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        if (route.declareLength) head += "Content-Length: " + std::to_string(size) + "\r\n";
        head += "\r\n";
        bool sent = SendAll(fd, head.data(), head.size());
        if (!sent || req.method == "HEAD") {
            if (file >= 0) ::close(file);
            return sent && keep;
        }
        size_t limit = std::min({size, route.cutAfter, route.stallAfter});
        bool ok = true;
        size_t hold = route.gate ? std::min(route.holdAfter, limit) : limit;
        if (file >= 0) {
            off_t offset = 0;
            while (ok && static_cast<size_t>(offset) < limit) {
                size_t end = static_cast<size_t>(offset) < hold ? hold : limit;
                ssize_t s = ::sendfile(fd, file, &offset, end - static_cast<size_t>(offset));
                ok = s > 0;
                if (ok && static_cast<size_t>(offset) == hold && hold < limit) ok = route.gate->Wait(stop_);
            }
            ::close(file);
        } else {
            ok = SendAll(fd, route.body.data(), hold);
            if (ok && hold < limit) ok = route.gate->Wait(stop_) && SendAll(fd, route.body.data() + hold, limit - hold);
        }
        if (ok && route.stallAfter < size) {
            // Hold the connection silent until the client gives up or the server stops.
            while (WaitReadable(fd)) {
                if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
            }
        }
        return ok && keep;
    }

    static void Close(int fd) {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int listen_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Request> requests_;
    std::vector<std::thread> connections_;
};

}  // namespace testing_support
