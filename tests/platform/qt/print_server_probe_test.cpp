/*
 * Checks how the print server probe classifies servers that reply, hang up, stay silent or are not
 * there. Each case sets up a FakeServer on a local socket or loopback port, hands its name and
 * port to the probe with a limit of 300 ms, and compares the answer. The fake server does its
 * listening in the constructor and its clean-up in the destructor, so it must outlive the probe. A
 * second test reaches the server through the environment instead of by name.
 */
#include "platform/qt/print_server_probe.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace sovaki::platform {
namespace {

using namespace std::chrono_literals;

// How a print server at the other end behaves.
// Swamped: a silent local server whose queue of waiting connections is full.
enum class Server { Silent, Swamped, Replies, HangsUp, Gone };

// A server on a local socket or on a loopback port. A listening socket
// completes connections on its own, so a server that never accepts is one
// that never replies.
class FakeServer {
 public:
  FakeServer(Server behaviour, const std::string& path) : behaviour_(behaviour) {
    // An empty path selects a TCP socket on loopback, any other path a local socket.
    fd_ = socket(path.empty() ? AF_INET : AF_UNIX, SOCK_STREAM, 0);
    if (path.empty()) {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      // The port is still 0 here, which lets the system pick a free one; getsockname then reads
      // back which it was.
      bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
      socklen_t size = sizeof address;
      getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
      port_ = ntohs(address.sin_port);
      name_ = "127.0.0.1";
    } else {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The copy stops one byte short of the zeroed array, so the path stays terminated.
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
      name_ = path;
    }
    if (behaviour == Server::Gone) {
      // The socket file (or port) stays, and nobody listens on it.
      close(fd_);
      fd_ = -1;
      return;
    }
    listen(fd_, behaviour == Server::Swamped ? 0 : 4);
    if (behaviour == Server::Swamped) {
      // Clients connect until one is refused a place, which shows that the queue is full. They are
      // non-blocking because a blocking connect would wait for room that never comes. 64 is only
      // an upper bound.
      for (int i = 0; i < 64; ++i) {
        const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        waiting_.push_back(client);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) break;
      }
    } else if (behaviour != Server::Silent) {
      // The worker serves a single connection. HangsUp closes it without sending a byte, and the
      // probe must count that as an answer too.
      worker_ = std::thread([this] {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        if (behaviour_ == Server::Replies) {
          static constexpr char kReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
          // One less than the array's size leaves out the terminating null. MSG_NOSIGNAL keeps a
          // client that has already gone from ending the test program with SIGPIPE.
          send(client, kReply, sizeof kReply - 1, MSG_NOSIGNAL);
        }
        close(client);
      });
    }
  }
  ~FakeServer() {
    for (const int client : waiting_) close(client);
    // The worker may still be blocked in accept if nobody connected; shutting the socket down
    // wakes it so that join returns. The descriptor is closed only after the join, since the
    // worker uses it until then.
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
    if (worker_.joinable()) worker_.join();
    if (fd_ >= 0) close(fd_);
  }

  const std::string& Name() const { return name_; }
  int Port() const { return port_; }

 private:
  Server behaviour_;
  int fd_ = -1;
  int port_ = 0;
  std::string name_;
  std::thread worker_;
  std::vector<int> waiting_;  // the connections that fill a swamped queue
};

// Lets a failed comparison print the answer's name instead of a number.
const char* NameOf(PrintServerAnswer answer) {
  switch (answer) {
    case PrintServerAnswer::Answers:
      return "Answers";
    case PrintServerAnswer::NoServer:
      return "NoServer";
    case PrintServerAnswer::Silent:
      return "Silent";
  }
  return "?";
}

TEST(PrintServerProbeTest, TellsASilentServerFromOneThatAnswersOrIsNotThere) {
  QTemporaryDir dir;
  const struct {
    Server behaviour;
    bool local;
    PrintServerAnswer expected;
  } kCases[] = {
      {Server::Silent, true, PrintServerAnswer::Silent},
      {Server::Swamped, true, PrintServerAnswer::Silent},
      {Server::Replies, true, PrintServerAnswer::Answers},
      {Server::HangsUp, true, PrintServerAnswer::Answers},
      {Server::Gone, true, PrintServerAnswer::NoServer},
      {Server::Silent, false, PrintServerAnswer::Silent},
      {Server::Replies, false, PrintServerAnswer::Answers},
      {Server::Gone, false, PrintServerAnswer::NoServer},
  };
  int n = 0;
  for (const auto& c : kCases) {
    // Each local case gets a socket name of its own, cups-0 to cups-4, because a socket file
    // outlives its server and binding to the same path again would fail.
    const std::string path =
        c.local ? dir.filePath(QString("cups-%1.sock").arg(n++)).toStdString() : "";
    const FakeServer server(c.behaviour, path);
    const PrintServerAnswer answer = ProbePrintServer(server.Name(), server.Port(), 300ms);
    EXPECT_STREQ(NameOf(answer), NameOf(c.expected))
        << "server " << static_cast<int>(c.behaviour) << (c.local ? " on a socket" : " on a port");
  }
  // No socket file was ever made here, unlike the Gone case, where the file exists but refuses
  // connections.
  EXPECT_STREQ(NameOf(ProbePrintServer(dir.filePath("none.sock").toStdString(), 0, 300ms)),
               "NoServer");
}

TEST(PrintServerProbeTest, AsksTheServerThatCupsWouldUse) {
  QTemporaryDir dir;
  const FakeServer silent(Server::Silent, dir.filePath("silent.sock").toStdString());
  // The variable must be set before the probing thread starts and stay set until it has been
  // joined.
  setenv("CUPS_SERVER", silent.Name().c_str(), 1);
  // Starts as an answer the test does not expect, so the probe has to overwrite it.
  PrintServerAnswer answer = PrintServerAnswer::Answers;
  // The CUPS client library reads its settings once per thread.
  std::thread([&answer] { answer = ProbeDefaultPrintServer(300ms); }).join();
  unsetenv("CUPS_SERVER");
  EXPECT_STREQ(NameOf(answer), "Silent");
}

}  // namespace
}  // namespace sovaki::platform
