/*
 * Serves canned HTTP replies on the loopback address from background threads, so a test can make
 * real network requests. The constructor binds the socket and starts the accept thread, which
 * hands each descriptor to serve() on a worker of its own. serve() reads one request, logs it,
 * copies the matching route, writes one reply and closes. The routes and the log are guarded by
 * _mutex, which also pairs with the condition variable that frees hanging workers at shutdown.
 * pumpFramesUntil() lets the test's thread keep the runtime moving while these threads answer.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "runtime/Runtime.h"

// One accepted connection, plain or under TLS: bytes in with a time-out, bytes out.
class LocalHttpServer::Connection {
 public:
  // Takes over the descriptor and closes it in the destructor. The TLS handshake runs here, on the
  // worker's thread, so a slow client holds up neither the accept loop nor other connections.
  Connection(int fd, SSL_CTX* tls) : _fd(fd) {
    // Set before the handshake, so the limit covers SSL_accept as well as the later reads.
    timeval limit{0, 500 * 1000};  // a silent client is dropped after half a second
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (!tls) return;
    _ssl = SSL_new(tls);
    SSL_set_fd(_ssl, fd);
    // After a failed handshake read() gives 0 and write() does nothing, so serve() runs through
    // without touching the session again.
    if (SSL_accept(_ssl) != 1) _broken = true;
  }
  ~Connection() {
    if (_ssl) {
      // The TLS closing alert needs a completed handshake and a socket that is still open, hence
      // the check and its place ahead of shutdown and close.
      if (!_broken) SSL_shutdown(_ssl);
      SSL_free(_ssl);
    }
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Up to size bytes; 0 at the end, a time-out or an error.
  size_t read(char* into, size_t size) {
    if (_broken) return 0;
    if (_ssl) {
      int n = SSL_read(_ssl, into, int(size));
      return n > 0 ? size_t(n) : 0;
    }
    ssize_t n = ::recv(_fd, into, size, 0);
    return n > 0 ? size_t(n) : 0;
  }
  void write(const std::string& data) {
    if (_broken) return;
    size_t sent = 0;
    // One call may take only part of the data, so the loop goes on from the first unsent byte.
    while (sent < data.size()) {
      // The client may have given up (a size cap, a time-out).
      long n = _ssl ? SSL_write(_ssl, data.data() + sent, int(data.size() - sent))
                    : long(::send(_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL));
      if (n <= 0) return;
      sent += size_t(n);
    }
  }

 private:
  int _fd;
  SSL* _ssl = nullptr;
  bool _broken = false;
};

// The accept thread starts last: by then the port, the listening socket and the TLS context are
// set, and the threads read them without the lock.
LocalHttpServer::LocalHttpServer(Scheme scheme) : _scheme(scheme) {
  // TLS writes go through write(2), which raises SIGPIPE when a client has hung up; the
  // write's error is enough, the signal would end the whole test program.
  std::signal(SIGPIPE, SIG_IGN);
  if (scheme == Scheme::HTTPS) makeCertificate();
  _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_listenFd < 0) throw std::runtime_error("LocalHttpServer: no socket");
  int yes = 1;
  ::setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, so servers can run side by side; getsockname() below
  // finds out which it was.
  addr.sin_port = 0;
  if (::bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listenFd, 16) != 0)
    throw std::runtime_error("LocalHttpServer: cannot listen");
  socklen_t len = sizeof addr;
  ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  _port = ntohs(addr.sin_port);
  _acceptor = std::thread([this] { acceptLoop(); });
}

// The order matters. The accept thread is joined first because it alone adds to _workers; once it
// has ended the vector can be walked. The TLS context is freed only after the workers that use it
// have finished.
LocalHttpServer::~LocalHttpServer() {
  {
    // The flag changes under the mutex, so a hanging worker can't test it, miss the notification
    // and then sleep for good.
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _stopped.notify_all();
  _acceptor.join();
  for (auto& w : _workers) w.join();
  ::close(_listenFd);
  if (_tls) SSL_CTX_free(static_cast<SSL_CTX*>(_tls));
  if (!_certificateFile.empty()) std::filesystem::remove(_certificateFile);
}

namespace {
void addExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate stands as both issuer and subject, as it signs itself.
  X509V3_set_ctx(&ctx, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!extension) throw std::runtime_error("LocalHttpServer: bad certificate extension");
  X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}
}  // namespace

// A fresh key and a day's self-signed certificate for 127.0.0.1, its own authority.
void LocalHttpServer::makeCertificate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  if (!key || !certificate) throw std::runtime_error("LocalHttpServer: no key");
  // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from an hour back, so a small clock difference doesn't make it look not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
  // Signed last, because the signature covers the fields and extensions set above.
  X509_sign(certificate, key, EVP_sha256());

  SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
  if (!tls || SSL_CTX_use_certificate(tls, certificate) != 1 || SSL_CTX_use_PrivateKey(tls, key) != 1)
    throw std::runtime_error("LocalHttpServer: no TLS context");
  _tls = tls;
  static std::atomic<int> count{0};
  // The process id keeps parallel test programs apart and the counter keeps servers within one
  // program apart: process 4711 names its first file qg-local-cert-4711-1.pem. Only the
  // certificate is written; the key stays in memory.
  _certificateFile =
      (std::filesystem::temp_directory_path() /
       ("qg-local-cert-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".pem"))
          .string();
  FILE* out = std::fopen(_certificateFile.c_str(), "w");
  if (!out || PEM_write_X509(out, certificate) != 1)
    throw std::runtime_error("LocalHttpServer: cannot write");
  std::fclose(out);
  // The TLS context holds its own references to both, so releasing ours leaves it usable.
  X509_free(certificate);
  EVP_PKEY_free(key);
}

std::string LocalHttpServer::base() const {
  return std::string(_scheme == Scheme::HTTPS ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
}

void LocalHttpServer::set(const std::string& path, Route route) {
  std::lock_guard lock(_mutex);
  _routes[path] = std::move(route);
}

void LocalHttpServer::remove(const std::string& path) {
  std::lock_guard lock(_mutex);
  _routes.erase(path);
}

std::vector<std::string> LocalHttpServer::requests() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> paths;
  for (const auto& r : _requests) paths.push_back(r.path);
  return paths;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::received() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

void LocalHttpServer::clearRequests() {
  std::lock_guard lock(_mutex);
  _requests.clear();
}

void LocalHttpServer::acceptLoop() {
  while (!_stopping) {
    pollfd p{_listenFd, POLLIN, 0};
    // Waits at most 20 ms at a time, so _stopping is noticed soon even when no client connects; a
    // plain blocking accept would keep the destructor's join waiting.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    _workers.emplace_back([this, fd] { serve(fd); });
  }
}

namespace {
std::string reasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

// The value of a header line, or "" ("Content-Length: 12" -> "12").
std::string header(const std::string& head, std::string name) {
  std::string lower = head;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // The leading line break ties the match to the start of a line, so "X-Content-Length" isn't
  // taken for "Content-Length". Lowercasing keeps the length, so positions found in lower hold in
  // head.
  size_t at = lower.find("\r\n" + name + ":");
  if (at == std::string::npos) return "";
  // The 3 skips the line break and the colon. For "\r\nContent-Length: 12" found at 0, the search
  // starts at 0 + 14 + 3 = 17, the space, and start becomes 18. On the last line end is npos, and
  // substr then runs to the end of head.
  size_t start = head.find_first_not_of(' ', at + name.size() + 3);
  size_t end = head.find("\r\n", start);
  return start == std::string::npos ? "" : head.substr(start, end - start);
}

// The request line, its headers and as much of its body as it announces.
LocalHttpServer::Request readRequest(LocalHttpServer::Connection& connection) {
  std::string data;
  char buf[2048];
  size_t headEnd;
  // headEnd is searched anew before each read, since the blank line may arrive split over two
  // reads. If the client stops or 64 KiB pass without it, the request comes back empty.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() < 65536) {
    size_t n = connection.read(buf, sizeof buf);
    if (n == 0) break;
    data.append(buf, n);
  }
  LocalHttpServer::Request request;
  if (headEnd == std::string::npos) return request;
  const std::string head = data.substr(0, headEnd);
  size_t sp = head.find(' ');
  request.method = head.substr(0, sp);
  // For "GET /a HTTP/1.1" sp is 3 and the next space is at 6, so 6 - 3 - 1 = 2 characters from
  // position 4 give "/a".
  if (sp != std::string::npos) request.path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
  request.contentType = header(head, "Content-Type");
  // A missing header reads as "", which strtoul turns into 0, so no body is waited for.
  const size_t length =
      std::min<size_t>(std::strtoul(header(head, "Content-Length").c_str(), nullptr, 10), 65536);
  // The reads above may already have brought in the start of the body.
  request.body = data.substr(headEnd + 4);
  while (request.body.size() < length) {
    size_t n = connection.read(buf, sizeof buf);
    if (n == 0) break;
    request.body.append(buf, n);
  }
  return request;
}
}  // namespace

void LocalHttpServer::serve(int fd) {
  Connection connection(fd, static_cast<SSL_CTX*>(_tls));
  Request request = readRequest(connection);
  Route route{404, "not here"};
  {
    std::unique_lock lock(_mutex);
    // Logged before any reply goes out, so a client that has its answer finds its request in the
    // log.
    _requests.push_back(request);
    if (auto it = _routes.find(request.path); it != _routes.end()) route = it->second;
    // The wait releases the mutex, so other requests are served meanwhile. The route is a copy:
    // changing or removing it later doesn't free this worker.
    if (route.hang) _stopped.wait(lock, [this] { return _stopping.load(); });
  }
  if (route.hang) return;
  // A declared length may differ from the real one: 10 with the body "abc" announces ten bytes,
  // sends three and closes, which the client sees as a cut-off reply.
  size_t length = route.declaredLength ? route.declaredLength : route.body.size();
  std::string head = "HTTP/1.0 " + std::to_string(route.status) + " " + reasonOf(route.status) + "\r\n";
  head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  connection.write(head + route.body);
}

bool pumpFramesUntil(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Runs on the caller's thread. Each pass adds 10 ms of runtime time for at least 2 ms of real
    // time, so the five seconds can cover up to about 25 seconds on the runtime's clock.
    rt::Runtime::get().advance(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
