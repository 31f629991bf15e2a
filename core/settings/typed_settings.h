#pragma once
// Reading and writing numbers as settings text. Numbers are read as the
// number at the start of the text (Val), so a text that is not a number reads
// as 0; Integers then round to the nearest whole number, halves to even.
// Integers are written as decimal text ("-1", "150"), Singles in their
// shortest decimal form ("30.48").

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::settings {

std::string formatInteger(long value);
std::string formatSingle(float value);

// Whole numbers are read as 32-bit values (clamped to that range), Singles
// clamped to the single-precision range.
long readInteger(const SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, std::string_view defaultValue);
float readSingle(const SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, std::string_view defaultValue);
// A -1/0 flag: any non-zero whole number is true.
bool readFlag(const SettingsStore& store, std::string_view application, std::string_view section,
              std::string_view key, std::string_view defaultValue);

Status writeInteger(SettingsStore& store, std::string_view application, std::string_view section,
                    std::string_view key, long value);
Status writeSingle(SettingsStore& store, std::string_view application, std::string_view section,
                   std::string_view key, float value);
// Writes -1 for true and 0 for false.
Status writeFlag(SettingsStore& store, std::string_view application, std::string_view section,
                 std::string_view key, bool value);

}  // namespace kor::settings
