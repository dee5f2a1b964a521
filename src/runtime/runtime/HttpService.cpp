/*
 * Text, bytes and form requests are all reduced to one get() with an adapting callback, and the
 * offline service queues such requests until poll() fails them.
 */
#include "runtime/HttpService.h"

#include <algorithm>

namespace rt {

HttpRequestId HttpService::getText(const HttpRequest& request, TextCallback onDone) {
  return get(request, [onDone = std::move(onDone)](const HttpReply& reply) {
    if (onDone) onDone(reply.ok, reply.ok ? reply.text() : std::string(), reply.error);
  });
}

HttpRequestId HttpService::getBytes(const HttpRequest& request, BytesCallback onDone) {
  return get(request, [onDone = std::move(onDone)](const HttpReply& reply) {
    // Both choices are const lvalues of one type, so the body reaches the callback without being
    // copied.
    static const std::vector<uint8_t> none;
    if (onDone) onDone(reply.ok, reply.ok ? reply.body : none, reply.error);
  });
}

HttpRequestId HttpService::postForm(HttpRequest request, HttpRequest::Form form, TextCallback onDone) {
  request.method = HttpRequest::Method::POST;
  request.form = std::move(form);
  return getText(request, std::move(onDone));
}

HttpRequestId OfflineHttpService::get(const HttpRequest& request, Callback onDone) {
  requestedUrls.push_back(request.url);
  _waiting.push_back({_next, std::move(onDone)});
  return _next++;
}

void OfflineHttpService::cancel(HttpRequestId id) {
  std::erase_if(_waiting, [id](const Waiting& w) { return w.id == id; });
}

void OfflineHttpService::poll() {
  // The queue is emptied before any callback runs, so a request made inside one joins _waiting
  // without disturbing this loop and fails on the next poll.
  auto due = std::move(_waiting);
  _waiting.clear();
  for (auto& w : due) {
    HttpReply reply;
    reply.error = "HTTP is not available";
    if (w.onDone) w.onDone(reply);
  }
}

}  // namespace rt
