#pragma once
// The tests' one temporary-folder helper: a fresh folder removed afterwards,
// whole-file reading and writing, and a scope that drops root rights so
// permission checks apply (tests run as root in CI).

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kor::testing {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, named after the
// running test, the process and a count, so that parallel runs and several
// folders in one test never meet.
class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info != nullptr ? info->name() : "fixture";  // "Case/0" when parameterised
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    m_path = fs::temp_directory_path() / ("kor_test_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(count++) + "_" + name);
    fs::remove_all(m_path);
    fs::create_directories(m_path);
    fs::permissions(m_path, fs::perms(0755));
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return m_path; }
  fs::path operator/(const fs::path& name) const { return m_path / name; }

  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : fs::directory_iterator(m_path)) {
      result.insert(entry.path().filename().string());
    }
    return result;
  }

 private:
  fs::path m_path;
};

inline std::vector<std::uint8_t> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Runs as the unprivileged user "nobody" (uid 65534) while it lives, when the
// process is root; `active()` is false when that is impossible.
class UnprivilegedScope {
 public:
  UnprivilegedScope() {
    if (::geteuid() != 0 || ::setegid(65534) != 0) return;
    if (::seteuid(65534) == 0) {
      m_active = true;
    } else {
      [[maybe_unused]] const int restored = ::setegid(0);
    }
  }
  ~UnprivilegedScope() {
    if (m_active) {
      [[maybe_unused]] const int a = ::seteuid(0);
      [[maybe_unused]] const int b = ::setegid(0);
    }
  }
  UnprivilegedScope(const UnprivilegedScope&) = delete;
  UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;
  // True when permission checks now apply to this process.
  bool active() const { return m_active || ::geteuid() != 0; }

 private:
  bool m_active = false;
};

}  // namespace kor::testing
