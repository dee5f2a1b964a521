/*
 * Turns the general reply of get into text or byte callbacks, and supplies a service that queues
 * requests and fails each one at the next poll.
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
    // One shared empty vector stands for the body of every failed reply.
    static const std::vector<uint8_t> none;
    if (onDone) onDone(reply.ok, reply.ok ? reply.body : none, reply.error);
  });
}

HttpRequestId OfflineHttpService::get(const HttpRequest& request, Callback onDone) {
  requestedUrls.push_back(request.url);
  waiting_.push_back({next_, std::move(onDone)});
  return next_++;
}

void OfflineHttpService::cancel(HttpRequestId id) {
  std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
}

void OfflineHttpService::poll() {
  // The queue is emptied before any callback runs, so a request made inside a callback is answered
  // at the next poll and cannot disturb this loop.
  auto due = std::move(waiting_);
  waiting_.clear();
  for (auto& w : due) {
    HttpReply reply;
    reply.error = "HTTP is not available";
    if (w.onDone) w.onDone(reply);
  }
}

}  // namespace rt
