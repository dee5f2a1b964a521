/*
 * Tests the curl HTTP service against small servers on the same machine, over plain HTTP and
 * HTTPS. The fixture puts the service into the runtime; a test sets the server's routes, starts a
 * request and turns frames until the callback has run, since replies are handed over on the frame
 * loop only. Failures come back as replies with an error text, so tests look at that text and at
 * what the server received. The last test covers the offline service, which needs no server.
 */
#include <gtest/gtest.h>

#include <optional>

#include "runtime/curl/CurlHttpService.h"
#include "runtime/curl/CurlLibrary.h"
#include "support/LocalHttpServer.h"
#include "support/RuntimeTest.h"
#include "util/ScratchFolder.h"

namespace {

class CurlHttpServiceTest : public RuntimeTest {
 protected:
  // The base fixture goes first, and TearDown undoes this in reverse order. The server is a
  // member, so it is still there while TearDown runs.
  void SetUp() override {
    RuntimeTest::SetUp();
    runtime().setHttp(std::make_unique<rt::curl::CurlHttpService>());
  }
  void TearDown() override {
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  // Runs one GET through the frame loop and gives its reply.
  rt::HttpReply fetch(rt::HttpRequest request) {
    std::optional<rt::HttpReply> reply;
    runtime().http().get(request, [&](const rt::HttpReply& r) { reply = r; });
    EXPECT_TRUE(pumpFramesUntil([&] { return reply.has_value(); }));
    // If no reply came, the check above has already failed the test; an empty reply lets the
    // caller carry on instead of reading an empty optional.
    return reply.value_or(rt::HttpReply{});
  }
  rt::HttpRequest at(const std::string& path) { return {server.base() + path}; }
  LocalHttpServer server;
};

TEST_F(CurlHttpServiceTest, TextAndBytesArriveOnTheFrameLoopOnly) {
  server.set("/list.xml", "<a/>");
  // The length is given because the first byte is zero; without it the string would end there and
  // be empty.
  server.set("/icon", std::string("\x00\xff\x01", 3));
  std::optional<std::string> text;
  std::optional<std::vector<uint8_t>> bytes;
  auto& http = runtime().http();
  http.getText(at("/list.xml"), [&](bool ok, const std::string& t, const std::string&) {
    if (ok) text = t;
  });
  http.getBytes(at("/icon"), [&](bool ok, const std::vector<uint8_t>& b, const std::string&) {
    if (ok) bytes = b;
  });
  // Gives the reply time to arrive. Without the pause the next check could pass just because the
  // server had not answered yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(text || bytes) << "a reply must wait for the frame loop";
  ASSERT_TRUE(pumpFramesUntil([&] { return text && bytes; }));
  EXPECT_EQ(*text, "<a/>");
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x00, 0xff, 0x01}));
  EXPECT_EQ(http.pending(), 0u);
}

TEST_F(CurlHttpServiceTest, FailuresAreRepliesWithAnError) {
  server.set("/big", std::string(2000, 'x'));
  // Sends five bytes but announces 5000, so the request must fail on the announced length;
  // counting what arrives would never reach the cap of 1000.
  server.set("/lying", LocalHttpServer::Route{200, "small", "", false, 5000});
  // The server holds its answer back, so the request's own limit of 0.3 seconds has to end it.
  server.set("/slow", LocalHttpServer::Route{200, "", "", true});
  struct Case {
    std::string what;
    rt::HttpRequest request;
    std::string errorHas;
  };
  rt::HttpRequest big = at("/big");
  big.maxBytes = 1000;
  rt::HttpRequest lying = at("/lying");
  lying.maxBytes = 1000;
  rt::HttpRequest slow = at("/slow");
  slow.timeoutSeconds = 0.3;
  rt::HttpRequest refused{"http://127.0.0.1:1/"};
  rt::HttpRequest file{"file:///etc/passwd"};
  server.set("/plain", "not encrypted");
  // Takes the port from after the last colon of the plain server's address, so the TLS handshake
  // reaches a server that cannot answer it.
  rt::HttpRequest plain{"https://127.0.0.1:" + server.base().substr(server.base().rfind(':') + 1) + "/plain"};
  const Case cases[] = {
      {"missing", at("/nothing"), "HTTP status 404"},        {"over the cap", big, "larger than 1000"},
      {"announced over the cap", lying, "larger than 1000"}, {"time-out", slow, "/slow"},
      {"nobody listening", refused, "127.0.0.1:1"},          {"not http", file, "file:///etc/passwd"},
      {"https to a server without TLS", plain, "/plain"},
  };
  // Whatever the cause, no part of a body is handed on, and the error names the address or the
  // limit that was hit.
  for (const auto& c : cases) {
    rt::HttpReply reply = fetch(c.request);
    EXPECT_FALSE(reply.ok) << c.what;
    EXPECT_TRUE(reply.body.empty()) << c.what;
    EXPECT_NE(reply.error.find(c.errorHas), std::string::npos) << c.what << ": " << reply.error;
  }
}

TEST_F(CurlHttpServiceTest, RedirectsAreFollowedOnlySoFar) {
  server.set("/end", "arrived");
  server.set("/hop2", LocalHttpServer::Route{302, "", server.base() + "/end"});
  server.set("/hop1", LocalHttpServer::Route{302, "", server.base() + "/hop2"});
  server.set("/away", LocalHttpServer::Route{302, "", "file:///etc/passwd"});
  // Two redirects lead from /hop1 to /end, which the default limit allows. With a limit of 1 the
  // second one, from /hop2, is too many.
  EXPECT_EQ(fetch(at("/hop1")).text(), "arrived");
  rt::HttpRequest shortLeash = at("/hop1");
  shortLeash.maxRedirects = 1;
  EXPECT_FALSE(fetch(shortLeash).ok);
  // One redirect is within the limit; this fails because the target is not HTTP.
  EXPECT_FALSE(fetch(at("/away")).ok);
}

TEST_F(CurlHttpServiceTest, ACancelledRequestNeverCallsBack) {
  server.set("/slow", LocalHttpServer::Route{200, "", "", true});
  server.set("/fast", "done");
  bool cancelledRan = false;
  bool fastRan = false;
  auto id = runtime().http().get(at("/slow"), [&](const rt::HttpReply&) { cancelledRan = true; });
  // Serves as the signal to stop: once it has come back, the loop has been delivering replies and
  // the cancelled one had its chance to appear.
  runtime().http().get(at("/fast"), [&](const rt::HttpReply&) { fastRan = true; });
  runtime().http().cancel(id);
  ASSERT_TRUE(pumpFramesUntil([&] { return fastRan; }));
  EXPECT_FALSE(cancelledRan);
}

// The window opens the library only once its first frame is shown.
TEST_F(CurlHttpServiceTest, RequestsWaitUntilTheLibraryIsAskedFor) {
  // Whether the library is open holds for the whole process, so the waiting can be seen only if
  // nothing has opened it before.
  if (rt::curl::CurlLibrary::opened()) GTEST_SKIP() << "an earlier test in this process opened the library";
  rt::curl::CurlHttpService http(rt::curl::CurlHttpService::Opening::WhenAsked);
  server.set("/list.xml", "<a/>");
  std::optional<rt::HttpReply> reply;
  http.get(at("/list.xml"), [&](const rt::HttpReply& r) { reply = r; });
  for (int frame = 0; frame < 20; ++frame) http.poll();
  EXPECT_FALSE(reply.has_value());
  EXPECT_EQ(http.pending(), 1u);
  EXPECT_FALSE(rt::curl::CurlLibrary::opened()) << "nothing opened it";
  http.openLibrary();
  ASSERT_TRUE(pumpFramesUntil([&] {
    // This service is not the one in the runtime, so it is polled by hand here.
    http.poll();
    return reply.has_value();
  }));
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->text(), "<a/>");
  // The request was sent once, however many polls it waited through.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlHttpServiceTest, ACallbackMayStartTheNextRequest) {
  server.set("/a", "1");
  server.set("/b", "2");
  std::string got;
  runtime().http().getText(at("/a"), [&](bool, const std::string& t, const std::string&) {
    got += t;
    // Started while the first reply is still being delivered, so the service must allow its
    // requests to change during a callback. The wait below ends when both bodies, one character
    // each, are in.
    runtime().http().getText(at("/b"), [&](bool, const std::string& t2, const std::string&) { got += t2; });
  });
  ASSERT_TRUE(pumpFramesUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got, "12");
}

TEST_F(CurlHttpServiceTest, AFormIsPostedOverHttpsOnlyToAServerWhoseCertificateIsTrusted) {
  LocalHttpServer secure(LocalHttpServer::Scheme::HTTPS);
  secure.set("/judge", "{\"result\":true}");
  auto post = [&](const std::string& trusted) {
    runtime().http().setTrustedCertificates(trusted);
    std::optional<std::pair<bool, std::string>> got;
    runtime().http().postForm({secure.base() + "/judge"}, {{"code", "ab c&d=é"}, {"x", "1"}},
                              [&](bool ok, const std::string& text, const std::string& error) {
                                // The string holds the reply's text on success and the error
                                // otherwise, so it has to be read together with the flag.
                                got = {ok, ok ? text : error};
                              });
    EXPECT_TRUE(pumpFramesUntil([&] { return got.has_value(); }));
    return got.value_or(std::pair{false, std::string()});
  };
  auto untrusted = post("");
  EXPECT_FALSE(untrusted.first) << "a self-signed certificate the system does not know";
  EXPECT_NE(untrusted.second.find("/judge"), std::string::npos) << untrusted.second;
  // The same request to the same server succeeds once its certificate file has been handed over,
  // so the certificate alone made the difference.
  EXPECT_EQ(post(secure.certificateFile()), (std::pair<bool, std::string>{true, "{\"result\":true}"}));
  auto requests = secure.received();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().method, "POST");
  EXPECT_EQ(requests.back().path, "/judge");
  EXPECT_EQ(requests.back().contentType, "application/x-www-form-urlencoded");
  // Inside a value the space becomes %20, & becomes %26, = becomes %3D and é becomes its two UTF-8
  // bytes, %C3%A9. The = and & that separate fields stay as they are, otherwise the server could
  // not tell them from the data.
  EXPECT_EQ(requests.back().body, "code=ab%20c%26d%3D%C3%A9&x=1");
  EXPECT_EQ(server.requests(), std::vector<std::string>{}) << "the plain server heard nothing";
}

// "localhost" is the same machine but not the host that was asked for.
TEST_F(CurlHttpServiceTest, RedirectsStayOnTheHostAskedForAndNeverLeaveHttps) {
  const std::string port = std::to_string(server.port());
  server.set("/end", "arrived");
  server.set("/here", LocalHttpServer::Route{302, "", server.base() + "/end"});
  // Same port and a path that exists, so following it would succeed; the failure must come from
  // the rule about hosts.
  server.set("/elsewhere", LocalHttpServer::Route{302, "", "http://localhost:" + port + "/end"});
  LocalHttpServer secure{LocalHttpServer::Scheme::HTTPS};
  runtime().http().setTrustedCertificates(secure.certificateFile());
  // Leads from HTTPS down to the plain server, which would answer as well.
  secure.set("/down", LocalHttpServer::Route{302, "", server.base() + "/end"});
  EXPECT_EQ(fetch(at("/here")).text(), "arrived");
  for (const auto& request : {at("/elsewhere"), rt::HttpRequest{secure.base() + "/down"}}) {
    const auto reply = fetch(request);
    EXPECT_FALSE(reply.ok) << request.url;
    EXPECT_NE(reply.error.find("redirect refused"), std::string::npos) << reply.error;
  }
  // /end appears once, for the allowed redirect. The refused ones were stopped before a request
  // went out, not after the reply.
  EXPECT_EQ(server.requests(), (std::vector<std::string>{"/here", "/end", "/elsewhere"}));
}

TEST_F(CurlHttpServiceTest, ABodySavedToAFileIsThereWholeOrNotAtAll) {
  ScratchFolder folder;
  const std::string body(5000, 'p');
  server.set("/picture", body);
  // The redirect has a body of its own, which must not end up in the saved file.
  server.set("/hop", LocalHttpServer::Route{302, "redirect body", server.base() + "/picture"});
  rt::HttpRequest saved = at("/hop");
  saved.saveTo = folder / "picture";
  const auto reply = fetch(saved);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_TRUE(reply.body.empty()) << "nothing held in memory";
  // The size is still reported, 5000 here, though the body went to the file and not into the
  // reply.
  EXPECT_EQ(reply.bytes, body.size());
  EXPECT_EQ(rt::Files::readText(saved.saveTo), body);

  rt::HttpRequest tooBig = saved;
  // Saves to the path that already holds the good file, and after the failure nothing may be left
  // there: the earlier copy goes too.
  tooBig.maxBytes = 1000;
  rt::HttpRequest missing = at("/nothing");
  missing.saveTo = saved.saveTo;
  rt::HttpRequest nowhere = at("/picture");
  // The folder does not exist, so the file cannot be created and the request fails although the
  // server has the picture.
  nowhere.saveTo = folder / "no such folder/picture";
  for (const auto& request : {tooBig, missing, nowhere}) {
    const auto failed = fetch(request);
    EXPECT_FALSE(failed.ok) << request.url;
    EXPECT_FALSE(rt::Files::exists(request.saveTo)) << request.saveTo;
  }
}

TEST(OfflineHttpServiceTest, EveryRequestFailsOnTheNextPoll) {
  rt::OfflineHttpService http;
  std::string error;
  http.get({"http://example.invalid/"}, [&](const rt::HttpReply& r) { error = r.error; });
  // The callback must not run inside get, so a caller sees the same order of events as with a real
  // service.
  EXPECT_EQ(error, "");
  http.poll();
  EXPECT_EQ(error, "HTTP is not available");
}

}  // namespace
