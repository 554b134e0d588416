#include "platform/sdl/TerminationWatch.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <iterator>

namespace zuka {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction handlersBefore[std::size(kSignals)];

// The handler's only way out: one byte a signal (its number), read by the watching
// thread; 0 tells that thread the game has ended.
int wake[2] = {-1, -1};

void onSignal(int signal) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(wake[1], &byte, 1);
  errno = saved;
}

// The next byte within `ms` (< 0: no limit), or -1 when none came.
int nextByte(int ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    int wait = -1;
    if (ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd p{wake[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;  // a signal handled on this thread
    if (ready <= 0) return -1;
    unsigned char byte = 0;
    const ssize_t n = ::read(wake[0], &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return -1;
  }
}

}  // namespace

TerminationWatch::TerminationWatch(int graceMs) : graceMs_(graceMs) {
  assert(wake[0] < 0 && "only one TerminationWatch at a time: the signals have one handler");
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    wake[0] = wake[1] = -1;
    return;
  }
  thread_ = SDL_CreateThread(&TerminationWatch::watch, "zuka-signals", this);
  if (!thread_) {
    ::close(wake[0]);
    ::close(wake[1]);
    wake[0] = wake[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &handlersBefore[i]);
}

TerminationWatch::~TerminationWatch() {
  if (!thread_) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &handlersBefore[i], nullptr);
  const unsigned char ended = 0;
  [[maybe_unused]] const ssize_t n = ::write(wake[1], &ended, 1);
  SDL_WaitThread(static_cast<SDL_Thread*>(thread_), nullptr);
  ::close(wake[0]);
  ::close(wake[1]);
  wake[0] = wake[1] = -1;
}

int TerminationWatch::watch(void* self) {
  const int signal = nextByte(-1);
  if (signal <= 0) return 0;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The game's end, or the signal again, or nothing in time.
  if (nextByte(static_cast<TerminationWatch*>(self)->graceMs_) == 0) return 0;
  std::signal(signal, SIG_DFL);
  // SDL's threads block these signals; unblocked, this one ends the process before
  // raise() returns.
  sigset_t mask;
  sigemptyset(&mask);
  sigaddset(&mask, signal);
  pthread_sigmask(SIG_UNBLOCK, &mask, nullptr);
  std::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace zuka
