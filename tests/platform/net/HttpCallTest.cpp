#include "platform/net/BackendStandIn.hpp"
#include "platform/net/HttpCall.hpp"
#include "support/LoopbackServer.hpp"

namespace {

class HttpCallTest : public NetworkTest {
protected:
    Routine Send(HttpRequest request) { response = co_await HttpCall(request); }

    HttpResponse Fetch(HttpRequest request) {
        response.reset();
        host.StartRoutine(Send(std::move(request)));
        EXPECT_FALSE(response) << "a request never finishes inside the call that starts it";
        EXPECT_TRUE(PlayUntil([this] { return response.has_value(); }));
        return response.value_or(HttpResponse());
    }

    Component& host = Spawn<Component>();
    std::optional<HttpResponse> response;
};

}  // namespace

TEST_F(HttpCallTest, CarriesBodiesAndHeadersBothWays) {
    server.Answer("/garden", 200, std::string("a\0b", 3), {{"Date", "today"}});

    EXPECT_EQ(Fetch(HttpRequest::PostJson(server.Url("/garden"), R"({"name":"نارنج"})")).body, std::string("a\0b", 3));
    const HttpResponse head = Fetch(HttpRequest::Head(server.Url("/garden?day=1")));
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.Header("date"), "today");
    EXPECT_EQ(server.Requests(), (std::vector<LoopbackServer::Received>{
                                     {"POST", "/garden", "application/json", R"({"name":"نارنج"})"},
                                     {"HEAD", "/garden?day=1"},
                                 }));
}

TEST_F(HttpCallTest, EveryKindOfFailureIsAnError) {
    server.Answer("/broken", 500);
    server.Answer("/escape", 302, "", {{"Location", "file:///etc/hostname"}});
    server.Stall("/slow");

    EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/broken"))).error, "HTTP status 500");
    EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/slow"), 0.1f)).error, "Timeout was reached");
    for (const std::string& url : {server.RefusingUrl(), server.Url("/escape"), {"file:///etc/hostname"}, {}}) {
        const HttpResponse failed = Fetch(HttpRequest::Get(url));
        EXPECT_FALSE(failed.Succeeded()) << url;
        EXPECT_EQ(failed.body, "") << url;
    }
}

TEST_F(HttpCallTest, HangsUpWhenItsRoutineEnds) {
    server.Stall("/slow");
    host.StartRoutine(Send(HttpRequest::Get(server.Url("/slow"))));
    ASSERT_TRUE(PlayUntil([this] { return !server.Requests().empty(); }));

    host.Object().SetActive(false);
    EXPECT_TRUE(PlayUntil([this] { return server.HangUps() == 1; }));
    EXPECT_FALSE(response);
}

TEST_F(HttpCallTest, TheStandInAnswersOnlyItsRoutes) {
    const std::string address(BackendStandIn::kAddress);
    BackendStandIn::Current().AddRoute("/echo",
                                       [](const HttpRequest& asked) { return HttpResponse::Answer(200, asked.body); });

    EXPECT_EQ(Fetch(HttpRequest::PostJson(address + "/echo", "[1]")).body, "[1]");
    EXPECT_EQ(Fetch(HttpRequest::Get(address + "/other")).status, 404);
}
