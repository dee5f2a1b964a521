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
// routes and the request log, under a lock. With TLS it speaks https under a
// self-signed certificate for 127.0.0.1 made when it starts; a client trusts it through
// certificateFile().
class LocalHttpServer {
 public:
  enum class Scheme { HTTP, HTTPS };
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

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

  explicit LocalHttpServer(Scheme scheme = Scheme::HTTP);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT" (or https)
  std::string base() const;
  int port() const { return _port; }
  // HTTPS: the PEM file of the server's certificate; empty for plain HTTP.
  const std::string& certificateFile() const { return _certificateFile; }
  void set(const std::string& path, Route route);
  void set(const std::string& path, const std::string& body) { set(path, Route{200, body}); }
  void remove(const std::string& path);
  // The paths asked for, in order.
  std::vector<std::string> requests() const;
  // The requests whole, in order.
  std::vector<Request> received() const;
  void clearRequests();

  class Connection;

 private:
  void acceptLoop();
  void serve(int fd);
  void makeCertificate();

  int _listenFd = -1;
  int _port = 0;
  Scheme _scheme;
  void* _tls = nullptr;  // the TLS context (OpenSSL's SSL_CTX)
  std::string _certificateFile;
  std::atomic<bool> _stopping{false};
  mutable std::mutex _mutex;
  std::condition_variable _stopped;
  std::map<std::string, Route> _routes;
  std::vector<Request> _requests;
  std::thread _acceptor;
  std::vector<std::thread> _workers;
};

// Steps the runtime's frame loop (10 ms a frame) until done() holds or five seconds of
// real time have passed; false on the time-out.
bool pumpFramesUntil(const std::function<bool()>& done);
