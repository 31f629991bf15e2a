/*
 * Maps each application name to an INI file and carries every read or change through a whole
 * SettingsDocument. get, set and remove first load and parse the file; set and remove then edit
 * the document and hand it to store, which formats and writes all of it. Nothing is cached between
 * calls. A failed load makes get fall back to the caller's default, but makes set and remove
 * return before anything is written.
 */
#include "core/settings/ini_settings_store.h"

#include <cstdlib>
#include <system_error>

#include "core/files/file_error.h"
#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"
#include "core/settings/ini_text.h"

namespace kor::settings {
namespace {

namespace fs = std::filesystem;

// Settings are a few kilobytes; a larger file is none of ours.
constexpr std::uintmax_t kMaxSettingsFileBytes = 16u << 20;

// Spells out the ASCII ranges so that the result does not depend on the locale. '%' is not among
// them, which keeps the escapes of fileNameFor unambiguous.
bool isPlainFileNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '.' || c == '-' || c == '_';
}

// The store's own message with the reason of the file error under it: the
// file error box's text, or the system's text of an error that has none.
Error writeError(const fs::path& file, const Error& cause) {
  const std::string reason = files::fileErrorKind(cause) == files::FileErrorKind::Other
                                 ? "The error was '" + cause.message + "'."
                                 : cause.message;
  return Error{"The settings could not be saved to '" + file.string() + "'. " + reason,
               "K.O.R. Error"};
}

}  // namespace

IniSettingsStore::IniSettingsStore(fs::path folder) : m_folder(std::move(folder)) {}

fs::path IniSettingsStore::defaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over as if unset, since it would move the settings with
  // the working directory.
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "kor";
  const char* home = std::getenv("HOME");
  // Without a usable HOME the folder becomes ./.config/kor, relative to the working directory.
  const fs::path base = (home != nullptr && *home != '\0') ? fs::path(home) : fs::path(".");
  return base / ".config" / "kor";
}

std::string IniSettingsStore::fileNameFor(std::string_view application) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (std::size_t i = 0; i < application.size(); ++i) {
    // Plain char may be signed; without the cast a byte above 0x7F could give a negative index
    // into kHex.
    const auto c = static_cast<unsigned char>(application[i]);
    // "K.O.R. Designer '98'" becomes "K.O.R. Designer %2798%27.ini": the apostrophe is byte 0x27,
    // written high digit first.
    if (isPlainFileNameByte(c) && !(i == 0 && c == '.')) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0x0F];
    }
  }
  // The loop puts two hex digits after each '%', so a lone one cannot clash with another name; an
  // application called "%" gets "%25".
  if (name.empty()) name = "%";  // the empty application name still gets a file of its own
  return name + ".ini";
}

fs::path IniSettingsStore::fileFor(std::string_view application) const {
  return m_folder / fileNameFor(application);
}

Result<SettingsDocument> IniSettingsStore::load(std::string_view application) const {
  const fs::path file = fileFor(application);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Only a file that is not there counts as empty settings. Any other status error goes on to the
  // read below, whose failure is returned.
  if (status.type() == fs::file_type::not_found) return SettingsDocument{};
  const auto bytes = files::readFileBytes(file, kMaxSettingsFileBytes,
                                          Error{"The settings file is too large to be one."});
  if (!bytes) return bytes.error();
  return parseIni(std::string(bytes->begin(), bytes->end()));
}

Status IniSettingsStore::store(std::string_view application,
                               const SettingsDocument& document) const {
  const fs::path target = fileFor(application);
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  // Tests ec and not the return value, because create_directories also returns false when the
  // folder already exists.
  if (ec) return writeError(target, files::fileErrorFromErrno(ec.value(), m_folder));
  if (Status written = files::writeFileSafely(target, formatIni(document)); !written) {
    return writeError(target, written.error());
  }
  return Ok{};
}

std::string IniSettingsStore::get(std::string_view application, std::string_view section,
                                  std::string_view key, std::string_view defaultValue) const {
  const auto document = load(application);
  if (!document) return std::string(defaultValue);
  return document->find(section, key).value_or(std::string(defaultValue));
}

Status IniSettingsStore::set(std::string_view application, std::string_view section,
                             std::string_view key, std::string_view value) {
  auto document = load(application);
  if (!document) return writeError(fileFor(application), document.error());
  // An equal value skips the rewrite. A missing key compares unequal even to an empty value, so an
  // empty value is still stored.
  if (document->find(section, key) == std::string(value)) return Ok{};
  document->set(section, key, value);
  return store(application, *document);
}

Status IniSettingsStore::remove(std::string_view application, std::string_view section,
                                std::string_view key) {
  auto document = load(application);
  if (!document) return writeError(fileFor(application), document.error());
  // Returning here keeps the removal of a missing key from creating or rewriting the file.
  if (!document->find(section, key)) return Ok{};
  document->remove(section, key);
  return store(application, *document);
}

}  // namespace kor::settings
