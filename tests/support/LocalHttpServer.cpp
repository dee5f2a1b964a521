#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "runtime/Runtime.h"

LocalHttpServer::LocalHttpServer() {
  _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (_listenFd < 0) throw std::runtime_error("LocalHttpServer: no socket");
  int yes = 1;
  ::setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listenFd, 16) != 0)
    throw std::runtime_error("LocalHttpServer: cannot listen");
  socklen_t len = sizeof addr;
  ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  _port = ntohs(addr.sin_port);
  _acceptor = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _stopped.notify_all();
  _acceptor.join();
  for (auto& w : _workers) w.join();
  ::close(_listenFd);
}

std::string LocalHttpServer::base() const {
  return "http://127.0.0.1:" + std::to_string(_port);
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
  return _requests;
}

void LocalHttpServer::clearRequests() {
  std::lock_guard lock(_mutex);
  _requests.clear();
}

void LocalHttpServer::acceptLoop() {
  while (!_stopping) {
    pollfd p{_listenFd, POLLIN, 0};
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

void sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up (a size cap, a time-out)
    sent += size_t(n);
  }
}
}  // namespace

void LocalHttpServer::serve(int fd) {
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 500) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, size_t(n));
  }
  std::string path;
  size_t sp = request.find(' ');
  if (sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
  Route route{404, "not here"};
  {
    std::unique_lock lock(_mutex);
    _requests.push_back(path);
    if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
    if (route.hang) _stopped.wait(lock, [this] { return _stopping.load(); });
  }
  if (!route.hang) {
    size_t length = route.declaredLength ? route.declaredLength : route.body.size();
    std::string head = "HTTP/1.0 " + std::to_string(route.status) + " " + reasonOf(route.status) + "\r\n";
    head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(fd, head + route.body);
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

bool pumpFramesUntil(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    rt::Runtime::get().advance(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
