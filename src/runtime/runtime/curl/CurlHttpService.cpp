#include "runtime/curl/CurlHttpService.h"

#include <curl/curl.h>

#include <vector>

namespace rt::curl {

struct CurlHttpService::Transfer {
  CURL* easy = nullptr;
  HttpRequest request;
  std::string body;  // a POST's encoded form: curl reads it from here while it runs
  Callback onDone;
  std::vector<uint8_t> received;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void globalInitOnce() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

// Keeps the reply in memory up to its cap; returning less than was offered aborts the
// transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlHttpService::Transfer*>(user);
  size_t n = size * count;
  if (t->received.size() + n > t->request.maxBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->received.insert(t->received.end(), data, data + n);
  return n;
}

long millis(double seconds) {
  return seconds > 0 ? long(seconds * 1000) : 0;
}

// "a b&c" -> "a%20b%26c", as a form field is written.
std::string escaped(CURL* easy, const std::string& text) {
  char* out = curl_easy_escape(easy, text.c_str(), int(text.size()));
  std::string result = out ? out : "";
  curl_free(out);
  return result;
}

std::string encodedForm(CURL* easy, const HttpRequest::Form& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + escaped(easy, name) + "=" + escaped(easy, value);
  return body;
}

void configureMethod(CURL* easy, CurlHttpService::Transfer& t) {
  if (t.request.method == HttpRequest::Method::GET) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    return;
  }
  t.body = encodedForm(easy, t.request.form);
  // curl sends a POSTFIELDS body as application/x-www-form-urlencoded.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.c_str());
}

void configure(CURL* easy, CurlHttpService::Transfer& t, const std::string& trusted) {
  curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
  configureMethod(easy, t);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, t.request.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(t.request.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(t.request.timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(t.request.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trusted.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.request.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "quelmgate2");
}

HttpReply replyOf(CurlHttpService::Transfer& t, CURLcode code) {
  HttpReply reply;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(t.request.maxBytes) + " bytes: " + t.request.url;
  } else if (code != CURLE_OK) {
    reply.error = std::string(t.errorText[0] ? t.errorText : curl_easy_strerror(code)) + ": " + t.request.url;
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status) + ": " + t.request.url;
  } else {
    reply.ok = true;
    reply.body = std::move(t.received);
  }
  return reply;
}

}  // namespace

CurlHttpService::CurlHttpService() {
  globalInitOnce();
  _multi = curl_multi_init();
}

CurlHttpService::~CurlHttpService() {
  for (auto& [id, t] : _transfers) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    curl_easy_cleanup(t->easy);
  }
  _transfers.clear();
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

HttpRequestId CurlHttpService::get(const HttpRequest& request, Callback onDone) {
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->onDone = std::move(onDone);
  t->easy = curl_easy_init();
  HttpRequestId id = _next++;
  configure(t->easy, *t, trustedCertificates());
  curl_easy_setopt(t->easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(uintptr_t(id)));
  curl_multi_add_handle(static_cast<CURLM*>(_multi), t->easy);
  _transfers[id] = std::move(t);
  return id;
}

void CurlHttpService::cancel(HttpRequestId id) {
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  _transfers.erase(it);
}

void CurlHttpService::poll() {
  if (_transfers.empty()) return;
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  curl_multi_perform(multi, &running);
  // Finished transfers are taken out first: a callback may start or cancel requests.
  std::vector<std::pair<std::unique_ptr<Transfer>, HttpReply>> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto it = _transfers.find(HttpRequestId(reinterpret_cast<uintptr_t>(priv)));
    if (it == _transfers.end()) continue;
    CURLcode code = msg->data.result;
    auto t = std::move(it->second);
    _transfers.erase(it);
    HttpReply reply = replyOf(*t, code);
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    t->easy = nullptr;
    done.emplace_back(std::move(t), std::move(reply));
  }
  for (auto& [t, reply] : done)
    if (t->onDone) t->onDone(reply);
}

}  // namespace rt::curl
