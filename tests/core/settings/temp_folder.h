#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kor::settings {

class TempFolder {
 public:
  TempFolder()
      : m_path(std::filesystem::temp_directory_path() /
               ("kor_settings_test_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace kor::settings
