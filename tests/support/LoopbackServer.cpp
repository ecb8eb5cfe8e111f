/*
 * Runs an HTTP server on a thread of its own, and steps the game's frames while real requests
 * travel. State::Serve notes and answers requests on the server's threads, while the test sets
 * answers and reads the record from its own, so the maps and the record share one mutex. A stalled
 * response outlives its handler: Trickle goes on sending until the client leaves or the server
 * closes.
 */
#include "support/LoopbackServer.hpp"

#include "platform/core/Services.hpp"
#include "platform/net/CurlTransport.hpp"

#include <atomic>
#include <csignal>
#include <httplib.h>
#include <thread>

using namespace std::chrono_literals;

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    std::string address;
    int port = 0;
    std::atomic<bool> isClosing = false;
    std::atomic<int> hangUps = 0;

    // Guards the two maps and the record below. The atomics above do without it, since Trickle and
    // the hang-up count run after Serve has let go of the lock.
    std::mutex mutex;
    std::map<std::string, HttpResponse> answers;
    std::map<std::string, std::chrono::milliseconds> stalled;
    std::vector<Received> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        // A stall wins over an answer to the same path. Both are looked up by path alone, while
        // the record keeps the target with its query.
        if (const auto stall = stalled.find(request.path); stall != stalled.end()) {
            response.set_chunked_content_provider(
                "text/plain",
                [this, interval = stall->second](std::size_t, httplib::DataSink& sink) {
                    return Trickle(sink, interval);
                },
                [this](bool isWhole) { hangUps += isWhole ? 0 : 1; });
        } else if (const auto answer = answers.find(request.path); answer != answers.end()) {
            response.status = answer->second.status;
            response.body = answer->second.body;
            response.headers.insert(answer->second.headers.begin(), answer->second.headers.end());
        }
    }

    bool Trickle(httplib::DataSink& sink, std::chrono::milliseconds interval) const {
        // In short naps, so that closing never waits long.
        const auto next = std::chrono::steady_clock::now() + interval;
        while (!isClosing && std::chrono::steady_clock::now() < next) {
            std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(interval, 10ms));
        }
        // A false ends the response as unfinished, which the callback given by Serve counts as a
        // hang-up.
        return !isClosing && sink.write(" ", 1);
    }
};

LoopbackServer::LoopbackServer(std::string address) : state_(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Server& server = state_->server;
    const auto serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve);
    server.Post(".*", httplib::Server::Handler(serve));
    // With one request to a connection, no worker stays behind waiting for the next.
    server.set_keep_alive_max_count(1);
    state_->address = std::move(address);
    state_->port = server.bind_to_any_port(state_->address);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before the server runs could go unheard, and the destructor's join would
    // never return.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Set before the stop, or a stalled response would keep its worker busy and the join waiting.
    state_->isClosing = true;
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://" + state_->address + ":" + std::to_string(state_->port) + std::string(path);
}

std::string LoopbackServer::RefusingUrl() {
    return "http://127.0.0.1:1";
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body, HttpHeaders headers) {
    const std::lock_guard lock(state_->mutex);
    // A stall left in place would hide the new answer.
    state_->stalled.erase(path);
    state_->answers[path] = {.status = status, .headers = std::move(headers), .body = std::move(body)};
}

void LoopbackServer::Stall(const std::string& path, std::chrono::milliseconds interval) {
    const std::lock_guard lock(state_->mutex);
    state_->stalled.insert_or_assign(path, interval);
}

int LoopbackServer::HangUps() const {
    return state_->hangUps;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void NetworkTest::Connect() {
    // libcurl heeds proxy variables, so the loopback hosts are exempted by name.
    setenv("no_proxy", "127.0.0.1,127.0.0.2,localhost", 1);
    Services::Provide<HttpTransport>(std::make_unique<CurlTransport>());
}

bool NetworkTest::PlayUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        StepFrames();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool NetworkTest::PlayUntilLogged(std::string_view fragment) {
    const auto hasFragment = [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; };
    const bool wasLogged = PlayUntil([&] { return std::ranges::any_of(logLines, hasFragment); });
    // Cleared even after a timeout, so a later call needs a fresh line.
    logLines.clear();
    return wasLogged;
}
