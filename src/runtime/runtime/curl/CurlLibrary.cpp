/*
 * Loads libcurl at run time and fills a table of its functions, once per process, on a background
 * thread. Callers can start the opening, ask without blocking whether it has ended, or wait for
 * the table, which is null when the opening failed.
 */
#include "runtime/curl/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>

#include "runtime/Log.h"

namespace rt::curl {
namespace {
constexpr const char* LIBRARY = "libcurl.so.4";

const CurlLibrary::Api* open() {
  // Never closed: transfers and their handles live to the end of the program.
  void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    Log::write(std::string("HTTP: cannot open ") + LIBRARY + ": " + (why ? why : "unknown error") +
               "; every request fails");
    return nullptr;
  }
  // Static, because the returned pointer must stay valid after this function ends.
  static CurlLibrary::Api api;
  bool whole = true;
#define QG_CURL_RESOLVE(name)                                                                    \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(handle, "curl_" #name));                 \
  if (!api.name) {                                                                               \
    Log::write(std::string("HTTP: ") + LIBRARY + " has no curl_" #name "; every request fails"); \
    whole = false;                                                                               \
  }
  // Goes on after a missing function, so the log names each one.
  QG_CURL_FUNCTIONS(QG_CURL_RESOLVE)
#undef QG_CURL_RESOLVE
  if (!whole) return nullptr;
  if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::write(std::string("HTTP: ") + LIBRARY + " does not start; every request fails");
    return nullptr;
  }
  return &api;
}

struct Opening {
  std::once_flag once;
  // Set only after `opened` is assigned: a thread that reads true may use the future.
  std::atomic<bool> started{false};
  std::shared_future<const CurlLibrary::Api*> opened;
};

// Kept to the end of the program: services held by statics close their transfers
// through it as the program ends.
Opening& opening() {
  static Opening* state = new Opening();
  return *state;
}
}  // namespace

void CurlLibrary::openInBackground() {
  Opening& state = opening();
  std::call_once(state.once, [&state] {
    // The async policy is needed: a deferred task would never report ready to opened().
    state.opened = std::async(std::launch::async, open).share();
    state.started = true;
  });
}

bool CurlLibrary::opened() {
  const Opening& state = opening();
  return state.started && state.opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CurlLibrary::settle() {
  const Opening& state = opening();
  // Before a start the future has no state and must not be waited on.
  if (state.started) state.opened.wait();
}

const CurlLibrary::Api* CurlLibrary::api() {
  // Makes the future valid before get(), which blocks while the library is still opening; check
  // opened() first to avoid stalling.
  openInBackground();
  return opening().opened.get();
}

}  // namespace rt::curl
