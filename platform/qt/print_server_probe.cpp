#include "platform/qt/print_server_probe.h"

#include <optional>

#include "platform/qt/cups_client.h"

#ifndef _WIN32
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace sovaki::platform {

#ifndef _WIN32
namespace {

using Clock = std::chrono::steady_clock;

class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Milliseconds left until `end`, at least 0.
int Remaining(Clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool WaitFor(int fd, short events, Clock::time_point end) {
  pollfd entry{fd, events, 0};
  for (;;) {
    const int ready = poll(&entry, 1, Remaining(end));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Connects without blocking past `end`. Returns the answer if it is already
// known (nothing there, or no connection in time), else nothing.
std::optional<PrintServerAnswer> Connect(const Socket& socket, const sockaddr* address,
                                         socklen_t length, Clock::time_point end) {
  fcntl(socket.Fd(), F_SETFL, fcntl(socket.Fd(), F_GETFL) | O_NONBLOCK);
  if (connect(socket.Fd(), address, length) == 0) return std::nullopt;
  // A local server whose queue of waiting connections is full says EAGAIN:
  // it is there but not taking anyone, as a hung server would be.
  if (errno == EAGAIN || errno == ETIMEDOUT) return PrintServerAnswer::Silent;
  if (errno != EINPROGRESS) return PrintServerAnswer::NoServer;
  if (!WaitFor(socket.Fd(), POLLOUT, end)) return PrintServerAnswer::Silent;
  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size);
  if (error != 0) return PrintServerAnswer::NoServer;
  return std::nullopt;
}

// The smallest request a CUPS server answers: any reply at all, even an
// error or the connection closed, shows that it is not hanging.
PrintServerAnswer AskOnce(const Socket& socket, Clock::time_point end) {
  static constexpr char kRequest[] =
      "OPTIONS * HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n";
  if (send(socket.Fd(), kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) < 0) {
    return PrintServerAnswer::NoServer;
  }
  return WaitFor(socket.Fd(), POLLIN, end) ? PrintServerAnswer::Answers : PrintServerAnswer::Silent;
}

PrintServerAnswer ProbeLocalSocket(const std::string& path, Clock::time_point end) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return PrintServerAnswer::NoServer;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.Fd() < 0) return PrintServerAnswer::NoServer;
  if (const auto known =
          Connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address, end)) {
    return *known;
  }
  return AskOnce(socket, end);
}

PrintServerAnswer ProbeHost(const std::string& host, int port, Clock::time_point end) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    return PrintServerAnswer::NoServer;
  }
  // Every address of the host, as CUPS tries them, until one answers.
  PrintServerAnswer answer = PrintServerAnswer::NoServer;
  for (const addrinfo* a = found; a && answer != PrintServerAnswer::Answers; a = a->ai_next) {
    const Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
    if (socket.Fd() < 0) continue;
    const auto known = Connect(socket, a->ai_addr, a->ai_addrlen, end);
    const PrintServerAnswer thisAnswer = known ? *known : AskOnce(socket, end);
    if (thisAnswer != PrintServerAnswer::NoServer) answer = thisAnswer;
  }
  freeaddrinfo(found);
  return answer;
}

}  // namespace

PrintServerAnswer ProbePrintServer(const std::string& server, int port,
                                   std::chrono::milliseconds deadline) {
  const Clock::time_point end = Clock::now() + deadline;
  return server.starts_with('/') ? ProbeLocalSocket(server, end) : ProbeHost(server, port, end);
}
#else
// Windows prints through its own spooler, which the window never waits on.
PrintServerAnswer ProbePrintServer(const std::string&, int, std::chrono::milliseconds) {
  return PrintServerAnswer::Answers;
}
#endif

PrintServerAnswer ProbeDefaultPrintServer(std::chrono::milliseconds deadline) {
  const std::optional<cups::Server> server = cups::DefaultServer();
  if (!server) return PrintServerAnswer::NoServer;
  return ProbePrintServer(server->Host, server->Port, deadline);
}

}  // namespace sovaki::platform
