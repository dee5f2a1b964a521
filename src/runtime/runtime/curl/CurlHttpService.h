#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/HttpService.h"

namespace rt::curl {

// HTTP through libcurl's multi interface, driven by poll() on the frame loop: no
// thread of ours runs (but the one that opens the library), and callbacks run inside
// poll(). Only http and https are spoken; a redirect is followed only to the same host
// and never from https to http; certificates and host names are verified. Without the
// library every request fails.
class CurlHttpService : public HttpService {
 public:
  // When the library is opened: at the first request, or when openLibrary() says so
  // (requests wait until then).
  enum class Opening { AtFirstRequest, WhenAsked };
  explicit CurlHttpService(Opening opening = Opening::AtFirstRequest);
  ~CurlHttpService() override;
  CurlHttpService(const CurlHttpService&) = delete;
  CurlHttpService& operator=(const CurlHttpService&) = delete;

  HttpRequestId get(const HttpRequest& request, Callback onDone) override;
  void cancel(HttpRequestId id) override;
  void poll() override;
  size_t pending() const override { return _transfers.size() + _waiting.size(); }
  // Starts opening the library, off this thread.
  void openLibrary();

  struct Transfer;

 private:
  struct Waiting {
    HttpRequestId id;
    HttpRequest request;
    Callback onDone;
    std::string trusted;  // the certificates trusted when it was asked
  };
  void start(Waiting& w);
  void startWaiting();
  void follow(Transfer& t, const std::string& location);

  Opening _opening;
  void* _multi = nullptr;         // made at the first transfer
  std::vector<Waiting> _waiting;  // asked for before the library was open
  std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
  HttpRequestId _next = 1;
};

}  // namespace rt::curl
