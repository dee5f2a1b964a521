#include "runtime/curl/CurlHttpService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <vector>

#include "runtime/curl/CurlLibrary.h"

namespace rt::curl {

struct CurlHttpService::Transfer {
  CURL* easy = nullptr;
  HttpRequest request;
  std::string body;  // a POST's encoded form: curl reads it from here while it runs
  Callback onDone;
  std::vector<uint8_t> received;
  std::FILE* file = nullptr;  // saveTo, open while the body arrives
  size_t bytes = 0;
  bool tooLarge = false;
  bool notWritten = false;
  int redirectsLeft = 0;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Reached only once the library is known to be there: with a request under way.
const CurlLibrary::Api& lib() {
  return *CurlLibrary::api();
}

// Keeps the reply in memory, or writes it to its file, up to its cap; returning less
// than was offered aborts the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<CurlHttpService::Transfer*>(user);
  size_t n = size * count;
  if (t->bytes + n > t->request.maxBytes) {
    t->tooLarge = true;
    return 0;
  }
  if (!t->request.saveTo.empty()) {
    if (!t->file || std::fwrite(data, 1, n, t->file) != n) {
      t->notWritten = true;
      return 0;
    }
  } else {
    t->received.insert(t->received.end(), data, data + n);
  }
  t->bytes += n;
  return n;
}

// A fresh start of the body: at the first request and at every redirect.
bool openBody(CurlHttpService::Transfer& t) {
  t.received.clear();
  t.bytes = 0;
  if (t.request.saveTo.empty()) return true;
  if (t.file) std::fclose(t.file);
  t.file = std::fopen(t.request.saveTo.c_str(), "wb");
  t.notWritten = !t.file;
  return t.file != nullptr;
}

// The body's file is whole only for a reply that arrived whole and was flushed.
bool closeBody(CurlHttpService::Transfer& t, bool keep) {
  if (!t.file) return !t.notWritten;
  bool written = std::fflush(t.file) == 0 && !std::ferror(t.file);
  written = std::fclose(t.file) == 0 && written;
  t.file = nullptr;
  if (!written) t.notWritten = true;
  if (!keep || !written) std::remove(t.request.saveTo.c_str());
  return written;
}

struct UrlParts {
  std::string scheme, host;
};

UrlParts partsOf(const std::string& url) {
  UrlParts parts;
  CURLU* handle = lib().url();
  if (lib().url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* text = nullptr;
    if (lib().url_get(handle, CURLUPART_SCHEME, &text, 0) == CURLUE_OK) parts.scheme = text;
    lib().free(text);
    text = nullptr;
    if (lib().url_get(handle, CURLUPART_HOST, &text, 0) == CURLUE_OK) parts.host = text;
    lib().free(text);
  }
  lib().url_cleanup(handle);
  for (auto* part : {&parts.scheme, &parts.host})
    std::transform(part->begin(), part->end(), part->begin(),
                   [](unsigned char c) { return std::tolower(c); });
  return parts;
}

// A redirect keeps to the host that was asked, and what came over https stays there.
bool redirectAllowed(const std::string& from, const std::string& to) {
  const UrlParts a = partsOf(from), b = partsOf(to);
  if (a.host.empty() || a.host != b.host) return false;
  if (b.scheme != "https" && b.scheme != "http") return false;
  return !(a.scheme == "https" && b.scheme != "https");
}

long millis(double seconds) {
  return seconds > 0 ? long(seconds * 1000) : 0;
}

// "a b&c" -> "a%20b%26c", as a form field is written.
std::string escaped(CURL* easy, const std::string& text) {
  char* out = lib().easy_escape(easy, text.c_str(), int(text.size()));
  std::string result = out ? out : "";
  lib().free(out);
  return result;
}

std::string encodedForm(CURL* easy, const HttpRequest::Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += escaped(easy, name);
    body += '=';
    body += escaped(easy, value);
  }
  return body;
}

void configureMethod(CURL* easy, CurlHttpService::Transfer& t) {
  if (t.request.method == HttpRequest::Method::GET) {
    lib().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    return;
  }
  t.body = encodedForm(easy, t.request.form);
  // curl sends a POSTFIELDS body as application/x-www-form-urlencoded.
  lib().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
  lib().easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.c_str());
}

void configure(CURL* easy, CurlHttpService::Transfer& t, const std::string& trusted) {
  lib().easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
  configureMethod(easy, t);
  lib().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one checked hop at a time (see poll).
  lib().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  lib().easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(t.request.timeoutSeconds));
  lib().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(t.request.connectTimeoutSeconds));
  lib().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  lib().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trusted.empty()) lib().easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
  lib().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  lib().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.request.maxBytes));
  lib().easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  lib().easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  lib().easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
  lib().easy_setopt(easy, CURLOPT_USERAGENT, "quelmgate2");
}

HttpReply replyOf(CurlHttpService::Transfer& t, CURLcode code) {
  HttpReply reply;
  lib().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
  const bool complete = code == CURLE_OK && reply.status >= 200 && reply.status <= 299 && !t.tooLarge;
  const bool saved = closeBody(t, complete);
  if (!saved) {
    reply.error = "cannot write " + t.request.saveTo + ": " + t.request.url;
  } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "reply larger than " + std::to_string(t.request.maxBytes) + " bytes: " + t.request.url;
  } else if (code != CURLE_OK) {
    reply.error =
        std::string(t.errorText[0] ? t.errorText : lib().easy_strerror(code)) + ": " + t.request.url;
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status) + ": " + t.request.url;
  } else {
    reply.ok = true;
    reply.bytes = t.bytes;
    reply.body = std::move(t.received);
  }
  return reply;
}

// The Location of a redirect that may be followed; empty when the reply is no redirect.
// A redirect that may not be followed fails the request with `error`.
std::string nextHop(CurlHttpService::Transfer& t, CURLcode code, std::string& error) {
  long status = 0;
  lib().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  char* location = nullptr;
  if (code != CURLE_OK || status < 300 || status > 399 ||
      lib().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
    return "";
  const std::string from = t.request.url, to = location;
  if (t.redirectsLeft <= 0) {
    error = "too many redirects: " + from;
  } else if (!redirectAllowed(from, to)) {
    error = "redirect refused, it leaves the host or https: " + from + " -> " + to;
  } else {
    return to;
  }
  return "";
}

// The time left of the whole exchange, for the next hop.
long millisLeft(const CurlHttpService::Transfer& t) {
  if (t.request.timeoutSeconds <= 0) return 0;
  const auto spent =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t.started);
  return std::max(1L, millis(t.request.timeoutSeconds) - long(spent.count()));
}

}  // namespace

CurlHttpService::CurlHttpService(Opening opening) : _opening(opening) {}

CurlHttpService::~CurlHttpService() {
  CurlLibrary::settle();  // a service gone while the library opens: the program may be ending
  for (auto& [id, t] : _transfers) {
    lib().multi_remove_handle(static_cast<CURLM*>(_multi), t->easy);
    lib().easy_cleanup(t->easy);
    closeBody(*t, false);
  }
  _transfers.clear();
  if (_multi) lib().multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlHttpService::openLibrary() {
  CurlLibrary::openInBackground();
}

// The library is opened off this thread: requests wait for it in a list of their own,
// started by the poll that finds it open.
HttpRequestId CurlHttpService::get(const HttpRequest& request, Callback onDone) {
  const HttpRequestId id = _next++;
  if (_opening == Opening::AtFirstRequest) openLibrary();
  _waiting.push_back({id, request, std::move(onDone), trustedCertificates()});
  return id;
}

void CurlHttpService::start(Waiting& w) {
  if (!_multi) _multi = lib().multi_init();
  auto t = std::make_unique<Transfer>();
  t->request = std::move(w.request);
  t->onDone = std::move(w.onDone);
  t->easy = lib().easy_init();
  t->redirectsLeft = t->request.maxRedirects;
  configure(t->easy, *t, w.trusted);
  openBody(*t);
  lib().easy_setopt(t->easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(uintptr_t(w.id)));
  lib().multi_add_handle(static_cast<CURLM*>(_multi), t->easy);
  _transfers[w.id] = std::move(t);
}

// Once the library is open, or known to be missing: the waiting requests start, or fail.
void CurlHttpService::startWaiting() {
  if (_waiting.empty() || !CurlLibrary::opened()) return;
  auto due = std::move(_waiting);
  _waiting.clear();
  const bool usable = CurlLibrary::api() != nullptr;
  for (auto& w : due) {
    if (usable) {
      start(w);
    } else if (w.onDone) {
      HttpReply reply;
      reply.error = "HTTP is not available: " + w.request.url;
      w.onDone(reply);
    }
  }
}

void CurlHttpService::cancel(HttpRequestId id) {
  std::erase_if(_waiting, [id](const Waiting& w) { return w.id == id; });
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  lib().multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  lib().easy_cleanup(it->second->easy);
  closeBody(*it->second, false);
  _transfers.erase(it);
}

// Sends the transfer on to the redirect's target, from a fresh body.
void CurlHttpService::follow(Transfer& t, const std::string& location) {
  auto* multi = static_cast<CURLM*>(_multi);
  lib().multi_remove_handle(multi, t.easy);
  --t.redirectsLeft;
  t.request.url = location;
  t.errorText[0] = 0;
  lib().easy_setopt(t.easy, CURLOPT_URL, t.request.url.c_str());
  lib().easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, millisLeft(t));
  // A redirected POST goes on as a GET, as browsers do.
  if (t.request.method == HttpRequest::Method::POST) lib().easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
  openBody(t);
  lib().multi_add_handle(multi, t.easy);
}

void CurlHttpService::poll() {
  startWaiting();
  if (_transfers.empty()) return;
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  lib().multi_perform(multi, &running);
  // Finished transfers are taken out first: a callback may start or cancel requests.
  std::vector<std::pair<std::unique_ptr<Transfer>, HttpReply>> done;
  int left = 0;
  while (CURLMsg* msg = lib().multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    lib().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto it = _transfers.find(HttpRequestId(reinterpret_cast<uintptr_t>(priv)));
    if (it == _transfers.end()) continue;
    CURLcode code = msg->data.result;
    std::string refused;
    if (std::string location = nextHop(*it->second, code, refused); !location.empty()) {
      follow(*it->second, location);
      continue;
    }
    auto t = std::move(it->second);
    _transfers.erase(it);
    HttpReply reply = replyOf(*t, code);
    if (!refused.empty()) {
      reply = HttpReply{};
      reply.error = refused;
    }
    lib().multi_remove_handle(multi, t->easy);
    lib().easy_cleanup(t->easy);
    t->easy = nullptr;
    done.emplace_back(std::move(t), std::move(reply));
  }
  for (auto& [t, reply] : done)
    if (t->onDone) t->onDone(reply);
}

}  // namespace rt::curl
