#pragma once
// RailLibrary: a named collection of rails in the order they were added, each
// filed under its key (its name without leading or trailing blanks, letter
// case of ASCII letters ignored, so two rails never share a key), with a flag
// that says whether the library has changed since it was read or saved.
//
// Questions are the caller's: adding or renaming onto a name that is taken
// asks the ReplaceQuestion, which answers whether the rail of that name goes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/rails/rail_description.h"

namespace kor::rails {

// Asked with the key that is taken; true replaces the rail filed under it.
using ReplaceQuestion = std::function<bool(const std::string& key)>;

enum class RailChange {
  Done,      // added or renamed
  Replaced,  // done, and the rail that held the name was removed
  Kept,      // the name is taken and the answer was no: nothing changed
  Blank,     // the name is blank: nothing changed
  Missing,   // no rail has the old name: nothing changed
  Full,      // the library holds as many rails as a file can: nothing changed
};

class RailLibrary {
 public:
  // The most rails a library file can count (a 16-bit integer).
  static constexpr int kMaxRails = 32767;

  // The library's description; setting it marks the library changed.
  const std::string& Desc() const { return m_desc; }
  void setDesc(std::string desc);

  int Count() const { return static_cast<int>(m_rails.size()); }
  const std::vector<RailDescription>& rails() const { return m_rails; }
  // The rail filed under the key of `description`; nullptr when none is.
  const RailDescription* GetRail(std::string_view description) const;
  // Every rail's name, in collection order.
  std::vector<std::string> descriptions() const;

  // Adds the rail under the key of `description` (cut to 38 characters,
  // trimmed). A taken name asks whether to replace it: yes removes the old
  // rail and the new one goes to the end; no keeps the library as it was.
  RailChange addRail(const board::RailShape& shape, std::string_view description,
                     const ReplaceQuestion& replace);
  // Removes the rail filed under the key of `description`; false when none is.
  bool removeRail(std::string_view description);
  // Gives the rail filed under `from` the name `to`; it keeps its place in
  // the list. A name that another rail has asks as adding does, and yes
  // removes that other rail.
  RailChange renameRail(std::string_view from, std::string_view to, const ReplaceQuestion& replace);

  // Files a rail read from a file under its key without asking; false (and
  // nothing added) when its key is blank or taken.
  bool appendRead(RailDescription rail);

  bool changed() const { return m_changed; }
  void setChanged(bool changed) { m_changed = changed; }

  bool operator==(const RailLibrary&) const = default;

 private:
  std::optional<std::size_t> find(std::string_view key) const;

  std::string m_desc;
  std::vector<RailDescription> m_rails;
  bool m_changed = false;
};

}  // namespace kor::rails
