/*
 * Keeps the rails in a vector and looks them up by comparing keys one after another. Public
 * methods turn the caller's name into a key with railKey before calling find, which expects one.
 * Each edit that succeeds sets the changed flag, but appendRead leaves it to its caller.
 */
#include "core/rails/rail_library.h"

namespace kor::rails {

void RailLibrary::setDesc(std::string desc) {
  m_desc = std::move(desc);
  m_changed = true;
}

// Stored names are reduced to keys as well, because a rail added by appendRead may still have
// leading blanks in its name.
std::optional<std::size_t> RailLibrary::find(std::string_view key) const {
  for (std::size_t i = 0; i < m_rails.size(); ++i) {
    if (sameRailKey(railKey(m_rails[i].description()), key)) return i;
  }
  return std::nullopt;
}

// The pointer leads into the vector, so adding or removing rails can invalidate it.
const RailDescription* RailLibrary::GetRail(std::string_view description) const {
  const auto at = find(railKey(description));
  return at ? &m_rails[*at] : nullptr;
}

std::vector<std::string> RailLibrary::descriptions() const {
  std::vector<std::string> names;
  names.reserve(m_rails.size());
  for (const RailDescription& rail : m_rails) names.push_back(rail.description());
  return names;
}

RailChange RailLibrary::addRail(const board::RailShape& shape, std::string_view description,
                                const ReplaceQuestion& replace) {
  const std::string key = railKey(description);
  if (key.empty()) return RailChange::Blank;
  bool replaced = false;
  if (const auto taken = find(key)) {
    // An empty question counts as a no. The question must not alter this library, because the
    // index in taken was found before it is asked.
    if (!replace || !replace(key)) return RailChange::Kept;
    m_rails.erase(m_rails.begin() + static_cast<std::ptrdiff_t>(*taken));
    replaced = true;
  } else if (Count() >= kMaxRails) {
    return RailChange::Full;
  }
  m_rails.emplace_back(shape, key);
  m_changed = true;
  return replaced ? RailChange::Replaced : RailChange::Done;
}

bool RailLibrary::removeRail(std::string_view description) {
  const auto at = find(railKey(description));
  if (!at) return false;
  m_rails.erase(m_rails.begin() + static_cast<std::ptrdiff_t>(*at));
  m_changed = true;
  return true;
}

RailChange RailLibrary::renameRail(std::string_view from, std::string_view to,
                                   const ReplaceQuestion& replace) {
  const auto at = find(railKey(from));
  if (!at) return RailChange::Missing;
  const std::string key = railKey(to);
  if (key.empty()) return RailChange::Blank;
  const auto taken = find(key);
  // Finding the rail itself is no clash, so changing "fish" to "Fish" goes through without a
  // question.
  if (taken && *taken != *at) {
    if (!replace || !replace(key)) return RailChange::Kept;
    // The renamed rail keeps its place; the rail that held the name goes.
    m_rails[*at].setDescription(key);
    // Erasing comes last because it can shift the renamed rail: with that rail at 4 and the other
    // at 1, it ends up at 3 and *at would be out of date.
    m_rails.erase(m_rails.begin() + static_cast<std::ptrdiff_t>(*taken));
    m_changed = true;
    return RailChange::Replaced;
  }
  m_rails[*at].setDescription(key);
  m_changed = true;
  return RailChange::Done;
}

bool RailLibrary::appendRead(RailDescription rail) {
  const std::string key = railKey(rail.description());
  if (key.empty() || find(key) || Count() >= kMaxRails) return false;
  m_rails.push_back(std::move(rail));
  return true;
}

}  // namespace kor::rails
