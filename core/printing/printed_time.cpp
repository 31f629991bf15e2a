/*
 * Formats a local time as text; if the clock conversion or the formatting fails, the result is an
 * empty string.
 */
#include "core/printing/printed_time.h"

namespace kor::printing {

std::string printedTime(const std::tm& local) {
  char text[32];
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  return text;
}

std::string printedTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  return printedTime(local);
}

}  // namespace kor::printing
