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
    int port = 0;
    std::atomic<bool> isClosing = false;
    std::atomic<int> hangUps = 0;

    std::mutex mutex;
    std::map<std::string, HttpResponse> answers;
    std::set<std::string> stalled;
    std::vector<Received> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (stalled.contains(request.path)) {
            response.set_chunked_content_provider(
                "text/plain", [this](std::size_t, httplib::DataSink& sink) { return Trickle(sink); },
                [this](bool isWhole) { hangUps += isWhole ? 0 : 1; });
        } else if (const auto answer = answers.find(request.path); answer != answers.end()) {
            response.status = answer->second.status;
            response.body = answer->second.body;
            response.headers.insert(answer->second.headers.begin(), answer->second.headers.end());
        }
    }

    bool Trickle(httplib::DataSink& sink) const {
        std::this_thread::sleep_for(2ms);
        return !isClosing && sink.write(" ", 1);
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Server& server = state_->server;
    const auto serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve);
    server.Post(".*", httplib::Server::Handler(serve));
    server.set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    state_->isClosing = true;
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

std::string LoopbackServer::RefusingUrl() {
    return "http://127.0.0.1:1";
}

void LoopbackServer::Answer(const std::string& path, int status, std::string body, HttpHeaders headers) {
    const std::lock_guard lock(state_->mutex);
    state_->stalled.erase(path);
    state_->answers[path] = {.status = status, .headers = std::move(headers), .body = std::move(body)};
}

void LoopbackServer::Stall(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    state_->stalled.insert(path);
}

int LoopbackServer::HangUps() const {
    return state_->hangUps;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void NetworkTest::Connect() {
    setenv("no_proxy", "127.0.0.1", 1);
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
    logLines.clear();
    return wasLogged;
}
