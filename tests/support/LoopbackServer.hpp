#pragma once

#include "platform/net/HttpTransport.hpp"
#include "support/GameTest.hpp"

#include <chrono>

/// A real HTTP server on this machine that remembers what it was asked. A path without an answer gets an empty 200.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string target;
        std::string contentType;
        std::string body;

        bool operator==(const Received&) const = default;
    };

    /// Listens on an address of this machine: any of 127.0.0.0/8 will do.
    explicit LoopbackServer(std::string address = "127.0.0.1");
    ~LoopbackServer();

    std::string Url(std::string_view path = {}) const;
    /// An address at which nobody listens.
    static std::string RefusingUrl();

    void Answer(const std::string& path, int status, std::string body = {}, HttpHeaders headers = {});
    /// Never finishes its answer to this path, of which it sends a byte each `interval`, and counts the clients that
    /// hang up.
    void Stall(const std::string& path, std::chrono::milliseconds interval = std::chrono::milliseconds(2));
    int HangUps() const;

    std::vector<Received> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// The fixture of tests that speak real HTTP.
class NetworkTest : public GameTest {
protected:
    NetworkTest() { Connect(); }
    /// The game hangs up first, or the server would wait for it.
    ~NetworkTest() override { runtime.reset(); }

    /// Gives the run the real network; needed again after a restart.
    void Connect();
    /// Plays frames until the condition holds. The limit is in the machine's time, which is what the network follows.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition);
    /// Plays until a captured log line holds `fragment`, and then forgets the lines so far.
    [[nodiscard]] bool PlayUntilLogged(std::string_view fragment);

    LoopbackServer server;
};
