// An HTTP server on 127.0.0.1 for the tests of the web clients: it listens on
// a free port in a thread of its own, answers the POST and GET requests of a
// path (a regular expression) through the test's handler, and stops when the
// test ends or, at the latest, after a minute, so that no test can leave it
// running.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace testy {

class MistniServer {
public:
  using Obsluha = std::function<void(const httplib::Request&, httplib::Response&)>;

  MistniServer(const std::string& cesta, Obsluha obsluha) {
    // One handler for both methods: a test that cares tells them apart by q.method.
    server_.Post(cesta, [obsluha](const httplib::Request& q, httplib::Response& r) { obsluha(q, r); });
    server_.Get(cesta, [obsluha](const httplib::Request& q, httplib::Response& r) { obsluha(q, r); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind to 127.0.0.1");
    vlakno_ = std::thread([this] { server_.listen_after_bind(); });
    hlidac_ = std::thread([this] {
      std::unique_lock<std::mutex> zamek(mutex_);
      konec_.wait_for(zamek, kNejdelsiBeh, [this] { return konci_; });
      server_.stop();
    });
    for (int i = 0; i < kPokusuOStart && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  ~MistniServer() {
    {
      const std::lock_guard<std::mutex> zamek(mutex_);
      konci_ = true;
    }
    konec_.notify_all();
    hlidac_.join();
    vlakno_.join();
  }

  MistniServer(const MistniServer&) = delete;
  MistniServer& operator=(const MistniServer&) = delete;

  std::string Adresa(const std::string& cesta) const { return "http://127.0.0.1:" + std::to_string(port_) + cesta; }

private:
  static constexpr std::chrono::seconds kNejdelsiBeh{60};
  static constexpr int kPokusuOStart = 200;

  httplib::Server server_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable konec_;
  bool konci_ = false;
  std::thread vlakno_;
  std::thread hlidac_;
};

}  // namespace testy
