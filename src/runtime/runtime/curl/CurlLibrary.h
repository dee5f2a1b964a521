#pragma once
#include <curl/curl.h>

namespace rt::curl {

// libcurl, opened on a thread of its own when the first request is made: linked into
// the program, it and the libraries it brings (TLS, Kerberos, LDAP, SSH) are loaded and
// started before main, some 12 ms of every start-up spent on requests that come later.
class CurlLibrary {
 public:
  // The functions the HTTP service calls, named without their "curl_".
  // clang-format off
#define QG_CURL_FUNCTIONS(X)                                                              \
  X(global_init) X(free)                                                                  \
  X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) X(easy_escape)             \
  X(easy_strerror)                                                                        \
  X(multi_init) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)               \
  X(multi_info_read) X(multi_cleanup)                                                     \
  X(url) X(url_set) X(url_get) X(url_cleanup)
  // clang-format on
  struct Api {
#define QG_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    QG_CURL_FUNCTIONS(QG_CURL_MEMBER)
#undef QG_CURL_MEMBER
  };

  // Starts opening the library in the background, once.
  static void openInBackground();
  // Whether an opening was started and is over, the library open or not; never waits.
  static bool opened();
  // Waits for an opening that was started to be over; nothing when none was. Its thread
  // must not be starting the library (and the ones it brings) as the program ends.
  static void settle();
  // The library, opened and started (starting the opening, and waiting for it, if need
  // be); null when it cannot be opened, which is logged once.
  static const Api* api();
};

}  // namespace rt::curl
