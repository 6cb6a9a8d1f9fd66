/*
 * Runs a session bus as a child process and learns its address from the child's output. The
 * constructor writes the configuration, starts dbus-run-session with a pipe at each end and reads
 * one line. From then on the open pipe `_input` keeps the session alive: closing it ends the inner
 * program, and the session with it.
 */
#include "tests/support/private_session_bus.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ostrel {
namespace {

// Without service folders the bus starts no service of the machine's by itself.
constexpr const char* kConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The session's one program says where the bus is, then waits for its input to end.
constexpr const char* kProgram = R"(echo "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null)";

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
  const std::string configuration = _folder / "session.conf";
  {
    std::string text = kConfiguration;
    text.replace(text.find("{}"), 2, _folder.Path().string());
    std::ofstream(configuration) << text;
  }

  int input[2];
  int output[2];
  // Close-on-exec keeps our ends out of the child. If it inherited the writing end of its own
  // input, that input would never end. The copies made by dup2 below do not carry the flag.
  if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make the pipes of a session bus");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  // The daemon complains of limits that it may not raise.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string option = "--config-file=" + configuration;
  const char* arguments[] = {"dbus-run-session", option.c_str(), "--", "sh", "-c",
                             kProgram,           nullptr};
  const int failure = posix_spawnp(&_session, "dbus-run-session", &actions, nullptr,
                                   const_cast<char* const*>(arguments), environ);
  // The child has its own copies by now. Were the writing end of the output kept open here, the
  // read below would hang if the child died silently.
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(output[1]);
  _input = input[1];
  if (failure != 0) {
    ::close(output[0]);
    throw std::runtime_error("cannot start dbus-run-session");
  }

  std::FILE* said = ::fdopen(output[0], "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  // Waits until the inner program has spoken, by which time the bus is running.
  const ssize_t length = ::getline(&line, &capacity, said);
  // Drops the newline. An empty line has length 1 and a failed read gives -1, so both leave the
  // address empty.
  if (length > 1) _address.assign(line, static_cast<std::size_t>(length - 1));
  std::free(line);
  // Also closes the descriptor, which the stream took over.
  std::fclose(said);
  if (_address.empty()) {
    ::close(_input);
    ::waitpid(_session, nullptr, 0);
    throw std::runtime_error("the private session bus gave no address");
  }
}

// The pipe is closed before the wait; the other way round, each side would wait for the other.
PrivateSessionBus::~PrivateSessionBus() {
  ::close(_input);
  if (_session > 0) ::waitpid(_session, nullptr, 0);
}

}  // namespace ostrel
