/*
 * Sends real requests to loopback servers, and a few to the in-process BackendStandIn, and checks
 * what comes back through HttpCall. A request runs as a routine on a host component: Fetch starts
 * it, plays frames until the routine has stored its response, and returns that. The servers record
 * what reached them, so the tests can check both ends of an exchange. The tests outside the
 * fixture call the URL helpers directly and need no network.
 */
#include "platform/core/Services.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/BackendStandIn.hpp"
#include "platform/net/CurlTransport.hpp"
#include "platform/net/HttpCall.hpp"
#include "support/LoopbackServer.hpp"

namespace {

class HttpCallTest : public NetworkTest {
protected:
    // The request is taken by value so that the coroutine's own frame keeps it alive while the
    // call is suspended. A reference to the caller's object could dangle by then.
    Routine Send(HttpRequest request) { response = co_await HttpCall(request); }

    HttpResponse Fetch(HttpRequest request) {
        // Clears the answer of an earlier Fetch, which would otherwise end the wait at once.
        response.reset();
        host.StartRoutine(Send(std::move(request)));
        EXPECT_FALSE(response) << "a request never finishes inside the call that starts it";
        EXPECT_TRUE(PlayUntil([this] { return response.has_value(); }));
        // If the wait runs out, an empty response is returned, so the test goes on to report its
        // own failures instead of reading an empty optional.
        return response.value_or(HttpResponse());
    }

    // Owns the routines, so deactivating its object ends a request under way.
    Component& host = Spawn<Component>();
    std::optional<HttpResponse> response;
};

}  // namespace

TEST_F(HttpCallTest, CarriesBodiesAndHeadersBothWays) {
    // The length is given because the body holds a zero byte, at which a plain C string would end
    // after "a".
    server.Answer("/garden", 200, std::string("a\0b", 3), {{"Date", "today"}});

    EXPECT_EQ(Fetch(HttpRequest::PostJson(server.Url("/garden"), R"({"name":"نارنج"})")).body, std::string("a\0b", 3));
    // The server picks its answer by the path without the query, yet records the query. The header
    // is set as "Date" and found as "date", so case does not matter.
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
    // A redirect from the network to a local file must fail and leave the body empty, not hand
    // back the file's content.
    server.Answer("/escape", 302, "", {{"Location", "file:///etc/hostname"}});
    server.Stall("/slow");

    EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/broken"))).error, "HTTP status 500");
    // The text is libcurl's own message for a timeout, passed on unchanged.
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
    // Waits until the server has the request. Deactivating the host earlier could end the routine
    // before there was a connection to hang up.
    ASSERT_TRUE(PlayUntil([this] { return !server.Requests().empty(); }));

    host.Object().SetActive(false);
    EXPECT_TRUE(PlayUntil([this] { return server.HangUps() == 1; }));
    // The routine was ended, not resumed with an error, so nothing was ever stored.
    EXPECT_FALSE(response);
}

TEST_F(HttpCallTest, TheStandInAnswersOnlyItsRoutes) {
    const std::string address(BackendStandIn::kAddress);
    BackendStandIn::Current().AddRoute("/echo",
                                       [](const HttpRequest& asked) { return HttpResponse::Answer(200, asked.body); });

    EXPECT_EQ(Fetch(HttpRequest::PostJson(address + "/echo", "[1]")).body, "[1]");
    EXPECT_EQ(Fetch(HttpRequest::Get(address + "/other")).status, 404);
}

TEST_F(HttpCallTest, ARedirectIsFollowedOnlyOnItsOwnServer) {
    LoopbackServer elsewhere("127.0.0.2");
    LoopbackServer otherPort;
    // Reaches the very same server and port, but under a different host name. Hosts are compared
    // as written and not by what they resolve to.
    const std::string sameMachineByName = Strings::Replace(server.Url("/kept"), "127.0.0.1", "localhost");
    server.Answer("/kept", 200, "kept");
    // Statuses 307 and 308 keep the method and the body, so following one would send the posted
    // uid on to the other server.
    const std::pair<int, std::string> refused[] = {
        {307, elsewhere.Url("/kept")},
        {308, elsewhere.Url("/kept")},
        {307, otherPort.Url("/kept")},
        {308, sameMachineByName},
    };
    for (const auto& [status, target] : refused) {
        server.Answer("/moved", status, "", {{"Location", target}});
        const HttpResponse moved = Fetch(HttpRequest::PostJson(server.Url("/moved"), R"({"uid":"Golnar123"})"));
        EXPECT_EQ(moved.error, "Redirect to another server refused") << status << " " << target;
        EXPECT_EQ(moved.body, "") << target;
    }
    // Refusing has to happen before anything is sent; an error reported after the fact would leave
    // a request recorded here.
    EXPECT_TRUE(elsewhere.Requests().empty());
    EXPECT_TRUE(otherPort.Requests().empty());

    server.Answer("/moved", 308, "", {{"Location", "/kept"}});
    EXPECT_EQ(Fetch(HttpRequest::PostJson(server.Url("/moved"), "[7]")).body, "kept");
    // A relative target stays on the same server, and the POST arrives there with its content type
    // and body intact.
    EXPECT_EQ(server.Requests().back(), (LoopbackServer::Received{"POST", "/kept", "application/json", "[7]"}));
    // An address without a scheme is plain HTTP, to the client and to this check alike.
    EXPECT_EQ(Fetch(HttpRequest::Get(Strings::Replace(server.Url("/moved"), "http://", ""))).body, "kept");
}

TEST(CurlTransportTest, RedirectsStayOnTheirHost) {
    // Hosts match without regard to case, and a port left out equals the scheme's default, so :443
    // changes nothing for https. Moving up from http to https may change the port as well; moving
    // down is refused, and so is a new port within one scheme. An address that cannot be parsed is
    // refused even when both are equal.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"https://garden.example/a", "https://Garden.example:443/b?c=1", true},
        {"http://garden.example/a", "https://garden.example/a", true},
        {"http://garden.example:8080/a", "https://garden.example:8443/a", true},
        {"https://garden.example/a", "http://garden.example/a", false},
        {"https://garden.example/a", "https://garden.example:8443/a", false},
        {"https://garden.example/a", "https://orchard.example/a", false},
        {"http://garden.example/a", "https://orchard.example/a", false},
        {"https://garden.example/a", "https://garden.example.orchard.example/a", false},
        {"http://127.0.0.1:80/a", "http://localhost:80/a", false},
        {"not an address", "not an address", false},
    };
    for (const auto& [from, to, isFollowed] : cases) {
        EXPECT_EQ(CurlTransport::MayRedirect(from, to), isFollowed) << from << " to " << to;
    }
}

TEST_F(HttpCallTest, ARequestThatNamesNoTimeOutTakesTheTransportsEvenWhileBytesKeepComing) {
    using namespace std::chrono_literals;
    // Sends a little every 100 ms, so a limit on silence alone would never run out. The limit has
    // to cover the whole request.
    server.Stall("/drip", 100ms);
    // Must come before Fetch, so that the request goes through the transport with the limit of 1
    // second.
    Services::Provide<HttpTransport>(std::make_unique<CurlTransport>(1.0f));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(HttpRequest::Get(server.Url("/drip"))).error, "Timeout was reached");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(PlayUntil([this] { return server.HangUps() == 1; }));
}

TEST_F(HttpCallTest, ARepliesBodyIsBoundedOnTheNetworkAndInTheStandIn) {
    const std::string address(BackendStandIn::kAddress);
    BackendStandIn::Current().AddRoute("/big", [](const HttpRequest&) { return HttpResponse::Answer(200, "12345"); });
    server.Answer("/big", 200, "12345");
    // Sent without a length, so that only the bytes as they come show it too long.
    server.Stall("/endless");
    struct Case {
        std::string url;
        std::size_t maxBodyBytes;
        /// None when the reply is cut off for its length.
        const char* body;
    };
    const Case cases[] = {
        {server.Url("/big"), 5, "12345"}, {server.Url("/big"), 4, nullptr},     {address + "/big", 5, "12345"},
        {address + "/big", 4, nullptr},   {server.Url("/endless"), 4, nullptr},
    };
    for (const Case& test : cases) {
        HttpRequest request = HttpRequest::Get(test.url);
        request.maxBodyBytes = test.maxBodyBytes;
        const HttpResponse reply = Fetch(request);
        // The status arrives ahead of the body, so it remains 200 even when the reply is cut off,
        // and wasTooLong tells the two apart.
        EXPECT_EQ(reply.status, 200) << test.url;
        EXPECT_EQ(reply.wasTooLong, !test.body) << test.url;
        EXPECT_EQ(reply.error, test.body ? "" : "Reply longer than 4 bytes") << test.url;
        EXPECT_EQ(reply.body, test.body ? test.body : "") << test.url;
    }
}

TEST(CurlTransportTest, KnowsThisMachineByItsAddressAlone) {
    const std::pair<const char*, bool> cases[] = {
        {"http://localhost:8080/a", true},        {"http://LocalHost/", true},  {"https://127.0.0.1/", true},
        {"http://127.254.3.9:1/", true},          {"http://[::1]:80/", true},   {"http://127.example.com/", false},
        {"http://127.0.0.1.example.com/", false}, {"http://128.0.0.1/", false}, {"http://[::2]/", false},
        {"http://localhost.example.com/", false}, {"not an address", false},    {"", false},
    };
    for (const auto& [url, isLoopback] : cases) {
        EXPECT_EQ(CurlTransport::IsLoopback(url), isLoopback) << url;
    }
}

TEST(UrlTest, PathsGoBeforeTheQueryAndValuesAreEscaped) {
    // The path goes in front of the query and the fragment, and a slash at the end of the base is
    // not doubled: "/base/" and "/purchase" give "/base/purchase".
    const std::tuple<const char*, const char*, const char*> joins[] = {
        {"https://host/base?token=S", "/player/update-level", "https://host/base/player/update-level?token=S"},
        {"https://host/base/", "/purchase", "https://host/base/purchase"},
        {"https://host", "/purchase", "https://host/purchase"},
        {"https://host/?a=1&b=2#top", "/v2/level/result", "https://host/v2/level/result?a=1&b=2#top"},
        {"stand-in://backend", "/global-events", "stand-in://backend/global-events"},
    };
    for (const auto& [base, path, joined] : joins) {
        EXPECT_EQ(AppendToPath(base, path), joined) << base;
    }
    EXPECT_EQ(EscapeForUrl("Az09-._~"), "Az09-._~");
    // A space becomes %20 and a plus sign %2B, so neither can be mistaken for the other. The "&"
    // and "=" are escaped too, or the value would add a parameter of its own.
    EXPECT_EQ(EscapeForUrl("k&admin=1 /?#%+"), "k%26admin%3D1%20%2F%3F%23%25%2B");
    // Works on UTF-8 bytes: two letters of two bytes each give four escapes.
    EXPECT_EQ(EscapeForUrl("نا"), "%D9%86%D8%A7");
    // Cuts at whichever of "?" and "#" comes first. In the second address the question mark is
    // part of the fragment, so cutting there would leave the token in.
    for (const char* url : {"https://host/base?token=S#top", "https://host/base#token=S?x", "https://host/base"}) {
        EXPECT_EQ(WithoutQuery(url), "https://host/base") << url;
    }
}
