#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// One GET, or one POST of a form. The limits keep a slow or hostile server from holding
// the game up or filling its memory.
struct HttpRequest {
  using Form = std::vector<std::pair<std::string, std::string>>;
  enum class Method { GET, POST };

  std::string url;
  Method method = Method::GET;
  // A POST's body: these fields, application/x-www-form-urlencoded. Never logged.
  Form form = {};
  double timeoutSeconds = 20;         // the whole exchange
  double connectTimeoutSeconds = 10;  // reaching the server
  size_t maxBytes = 4 * 1024 * 1024;  // a longer reply fails
  // Redirects are followed only to the same host, and never from https to plain http.
  int maxRedirects = 3;
  // When set, the reply's body goes to this file as it arrives (its folder must exist)
  // in place of memory; the file is removed again when the request fails.
  std::string saveTo = {};
};

// What came back. ok only for a complete reply with a 2xx status; otherwise error
// holds a text fit for the log.
struct HttpReply {
  bool ok = false;
  long status = 0;
  std::vector<uint8_t> body;  // empty for a reply saved to a file
  size_t bytes = 0;           // the body's length, held or saved
  std::string error;
  std::string text() const { return std::string(body.begin(), body.end()); }
};

using HttpRequestId = uint64_t;

// HTTP on the game's one thread: requests run in the background of the transfer
// library, and their callbacks run only from poll(), which the frame loop calls, so no
// other thread ever reaches game state.
class HttpService {
 public:
  using Callback = std::function<void(const HttpReply&)>;
  using TextCallback = std::function<void(bool ok, const std::string& text, const std::string& error)>;
  using BytesCallback =
      std::function<void(bool ok, const std::vector<uint8_t>& bytes, const std::string& error)>;

  virtual ~HttpService() = default;
  // Starts the request (its method says which); the callback runs once, from a later
  // poll().
  virtual HttpRequestId get(const HttpRequest& request, Callback onDone) = 0;
  // Drops the request; its callback never runs.
  virtual void cancel(HttpRequestId id) = 0;
  // Moves the transfers on and runs the callbacks of those that ended.
  virtual void poll() = 0;
  virtual size_t pending() const = 0;

  HttpRequestId getText(const HttpRequest& request, TextCallback onDone);
  HttpRequestId getBytes(const HttpRequest& request, BytesCallback onDone);
  // POSTs the form to the request's URL; the reply comes as text.
  HttpRequestId postForm(HttpRequest request, HttpRequest::Form form, TextCallback onDone);

  // The CA certificates https replies are verified against, as a PEM file, in place of
  // the system's bundle (a test trusts its own server so); empty (the default) keeps the
  // system's. Verification itself is never turned off.
  void setTrustedCertificates(std::string pemFile) { _trustedCertificates = std::move(pemFile); }
  const std::string& trustedCertificates() const { return _trustedCertificates; }

 private:
  std::string _trustedCertificates;
};

// Without a network backend every request fails on the next poll.
class OfflineHttpService : public HttpService {
 public:
  HttpRequestId get(const HttpRequest& request, Callback onDone) override;
  void cancel(HttpRequestId id) override;
  void poll() override;
  size_t pending() const override { return _waiting.size(); }

  std::vector<std::string> requestedUrls;

 private:
  struct Waiting {
    HttpRequestId id;
    Callback onDone;
  };
  std::vector<Waiting> _waiting;
  HttpRequestId _next = 1;
};

}  // namespace rt
