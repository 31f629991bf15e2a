#pragma once
// A full disk without a disk: while the scope lives, a write that would make
// a file larger than the limit fails with EFBIG (its signal ignored), which
// the programs report as "The disk is full.".

#include <sys/resource.h>

#include <csignal>

namespace kor::testing {

class FileSizeLimitScope {
 public:
  explicit FileSizeLimitScope(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = m_saved;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimitScope() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
  }
  FileSizeLimitScope(const FileSizeLimitScope&) = delete;
  FileSizeLimitScope& operator=(const FileSizeLimitScope&) = delete;

 private:
  struct rlimit m_saved {};
  void (*m_handler)(int) = SIG_DFL;
};

}  // namespace kor::testing
