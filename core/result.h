#pragma once
// Result<T>: a value or an error carrying the system's own message text.
// Errors at the edges (files, typed text) travel as values; nothing throws
// across the core's interface. A result must be looked at: the compiler
// warns about one that is dropped (write `(void)` and say why where dropping
// it is right).

#include <string>
#include <utility>
#include <variant>

namespace kor {

struct Error {
  std::string message;                 // the text shown to the user, as the system words it
  std::string title = "K.O.R. Error";  // the message box title
  int code = 0;                        // optional numeric code (a file error's kind, for example)

  bool operator==(const Error&) const = default;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : m_value(std::move(value)) {}      // NOLINT: implicit by design
  Result(Error error) : m_value(std::move(error)) {}  // NOLINT

  bool ok() const { return std::holds_alternative<T>(m_value); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(m_value); }
  T& value() & { return std::get<T>(m_value); }
  T&& value() && { return std::get<T>(std::move(m_value)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  const Error& error() const { return std::get<Error>(m_value); }

 private:
  std::variant<T, Error> m_value;
};

// For operations that only succeed or fail.
struct Ok {
  bool operator==(const Ok&) const = default;
};
using Status = Result<Ok>;

}  // namespace kor
