#include "server/http/listener.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/log.h"
#include "engine/net/held_connection.h"

namespace ostrel::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 16;
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
constexpr std::size_t kMaxPathLength = 512;

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

httplib::Server::HandlerResponse Screen(const httplib::Request& request,
                                        httplib::Response& response) {
  // No client asks for ranges, and the library throws on some that lie outside the body.
  const_cast<httplib::Request&>(request).ranges.clear();
  if (request.path.size() <= kMaxPathLength) return httplib::Server::HandlerResponse::Unhandled;
  response.status = HttpStatus::kNotFound;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

class Listener::Implementation : httplib::Server {
 public:
  explicit Implementation(int port) {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_socket_options(AllowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodyBytes);
    // An idle connection would keep a thread, and keep the server from stopping.
    set_keep_alive_max_count(1);
    set_pre_routing_handler(Screen);

    _port = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    // The library's queue of five is too short for parallel downloads.
    ::listen(svr_sock_, SOMAXCONN);
  }

  ~Implementation() override {
    if (!_thread.joinable()) {
      ::close(svr_sock_);
      return;
    }
    _isStopping = true;
    stop();
    _thread.join();
  }

  void Start(Listener::Handler handler) {
    _handler = std::move(handler);
    const auto serve = [this](const auto& request, auto& response) { Serve(request, response); };
    Get(".*", serve);
    Post(".*", serve);
    _thread = std::thread([this] { listen_after_bind(); });
    // A server that is not yet running would miss `stop`.
    while (!is_running()) std::this_thread::yield();
  }

  int Port() const { return _port; }

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    Delivery delivery = {{HttpStatus::kServerError, "the server has failed"}};
    RunGuarded(
        [&] { delivery = _handler({request.method == "POST", request.path, request.body}); });

    const HttpReply& reply = delivery.reply;
    response.status = reply.status;
    if (delivery.secondsPerByte > 0) {
      response.set_content_provider(
          reply.body.size(), reply.contentType,
          [this, delivery, clientPort = request.remote_port](std::size_t, std::size_t,
                                                             httplib::DataSink& sink) {
            for (const char byte : delivery.reply.body) {
              if (!sink.write(&byte, 1) || !Pause(delivery.secondsPerByte, clientPort, sink)) {
                return false;
              }
            }
            return true;
          });
      return;
    }
    if (!delivery.isCut && delivery.pauseSeconds <= 0) {
      response.set_content(reply.body, reply.contentType);
      return;
    }
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [this, delivery, clientPort = request.remote_port](
                                      std::size_t, std::size_t, httplib::DataSink& sink) {
                                    const std::string& body = delivery.reply.body;
                                    const std::size_t half = body.size() / 2;
                                    return sink.write(body.data(), half) && !delivery.isCut &&
                                           Pause(delivery.pauseSeconds, clientPort, sink) &&
                                           sink.write(body.data() + half, body.size() - half);
                                  });
  }

  // False when the client has left or the server is stopping.
  bool Pause(double seconds, int clientPort, httplib::DataSink& sink) const {
    const auto until = Time::UtcNow() + std::chrono::round<std::chrono::milliseconds>(
                                            std::chrono::duration<double>(seconds));
    const HeldConnection hold(clientPort, until);
    while (Time::UtcNow() < until) {
      if (_isStopping || !sink.is_writable()) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  int _port = 0;
  Listener::Handler _handler;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

Listener::Listener(int port) : _implementation(std::make_unique<Implementation>(port)) {}

Listener::~Listener() = default;

void Listener::Start(Handler handler) {
  _implementation->Start(std::move(handler));
}

int Listener::Port() const {
  return _implementation->Port();
}

}  // namespace ostrel::server
