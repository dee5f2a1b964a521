#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.0 server on 127.0.0.1 for tests: each path answers with a fixed
// status and body; a path set to hang never answers until the server stops. One
// thread accepts, one thread serves each connection; nothing else is shared but the
// routes and the request log, under a lock.
class LocalHttpServer {
 public:
  struct Route {
    Route(int status = 200, std::string body = "", std::string location = "", bool hang = false,
          size_t declaredLength = 0)
        : status(status),
          body(std::move(body)),
          location(std::move(location)),
          hang(hang),
          declaredLength(declaredLength) {}
    int status = 200;
    std::string body;
    std::string location;  // for redirects
    bool hang = false;
    size_t declaredLength = 0;  // 0: the body's real length
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string base() const;
  void set(const std::string& path, Route route);
  void set(const std::string& path, const std::string& body) { set(path, Route{200, body}); }
  void remove(const std::string& path);
  // The paths asked for, in order.
  std::vector<std::string> requests() const;
  void clearRequests();

 private:
  void acceptLoop();
  void serve(int fd);

  int _listenFd = -1;
  int _port = 0;
  std::atomic<bool> _stopping{false};
  mutable std::mutex _mutex;
  std::condition_variable _stopped;
  std::map<std::string, Route> _routes;
  std::vector<std::string> _requests;
  std::thread _acceptor;
  std::vector<std::thread> _workers;
};

// Steps the runtime's frame loop (10 ms a frame) until done() holds or five seconds of
// real time have passed; false on the time-out.
bool pumpFramesUntil(const std::function<bool()>& done);
