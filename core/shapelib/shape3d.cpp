#include "core/shapelib/shape3d.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/shape3d_spacing.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {

namespace {

// Half-widths at or below this are no width: the section is a vertical line.
constexpr double kNoWidth = 1e-6;

float single(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

// Where the board has width, as foil positions. A pointed end keeps its tip
// (one section of no width closes the model there); a stretch of no width at
// an end (an outline shorter than the foil, in 2D scale mode) is left out,
// up to the point where the width begins.
struct Extent {
  double from, to;
};
Extent boardExtent(const BoardShape& shape) {
  constexpr int kProbes = 512;
  const double a = shape.stern(), b = shape.foilLength();
  const double step = (b - a) / kProbes;
  const auto wide = [&](double x) { return shape.halfWidth(x) > kNoWidth; };
  int first = -1, last = -1;
  for (int i = 0; i <= kProbes; ++i) {
    if (wide(a + step * i)) {
      if (first < 0) first = i;
      last = i;
    }
  }
  Extent e{a, b};
  if (first < 0) return e;
  // Bisects between a narrow and a wide position for the last narrow one.
  const auto edge = [&](double narrow, double w) {
    for (int k = 0; k < 48; ++k) {
      const double mid = 0.5 * (narrow + w);
      (wide(mid) ? w : narrow) = mid;
    }
    return narrow;
  };
  if (first >= 2) e.from = edge(a + step * (first - 1), a + step * first);
  if (last <= kProbes - 2) e.to = edge(a + step * (last + 1), a + step * last);
  return e;
}

// Station positions: the extent split at the joints of the board's curves,
// each stretch into equal steps no longer than the spacing, the spacing
// widened until the stations fit.
class StationPlan {
 public:
  StationPlan(const BoardShape& shape, double spacing, int maxIntervals) {
    const Extent e = boardExtent(shape);
    m_ends[0] = e.from;
    m_count = 1;
    const double length = e.to - e.from;
    double h = std::max(spacing, length / std::max(maxIntervals, 1));
    const double keepApart = 0.25 * h;
    for (const double x : shape.breakpoints()) {
      if (x > m_ends[m_count - 1] + keepApart && x < e.to - keepApart &&
          m_count + 1 < m_ends.size()) {
        m_ends[m_count++] = x;
      }
    }
    m_ends[m_count++] = e.to;
    if (stretches() > static_cast<std::size_t>(maxIntervals)) {
      // Too few stations for the joints: even steps over the whole extent.
      m_ends[1] = e.to;
      m_count = 2;
    }
    if (intervals(h) > maxIntervals) {
      // Widen until the stations fit, then back off to the closest fit.
      double tooFine = h;
      for (int k = 0; k < 200 && intervals(h) > maxIntervals; ++k) {
        tooFine = h;
        h *= 2.0;
      }
      for (int k = 0; k < 40; ++k) {
        const double mid = 0.5 * (tooFine + h);
        (intervals(mid) > maxIntervals ? tooFine : h) = mid;
      }
    }
    m_h = h;
  }

  int intervals() const { return intervals(m_h); }

  // Calls visit(x) for every station in order.
  template <class Visit>
  void forEach(Visit&& visit) const {
    visit(m_ends[0]);
    for (std::size_t s = 0; s + 1 < m_count; ++s) {
      const double x0 = m_ends[s], x1 = m_ends[s + 1];
      const int m = steps(x1 - x0, m_h);
      for (int k = 1; k < m; ++k) visit(x0 + (x1 - x0) * k / m);
      visit(x1);
    }
  }

 private:
  static int steps(double length, double h) {
    const double n = std::ceil(length / h - 1e-9);
    return n < 1.0 ? 1 : static_cast<int>(std::min(n, 1e6));
  }
  std::size_t stretches() const { return m_count - 1; }
  int intervals(double h) const {
    int n = 0;
    for (std::size_t s = 0; s + 1 < m_count; ++s) n += steps(m_ends[s + 1] - m_ends[s], h);
    return n;
  }

  std::array<double, 48> m_ends{};
  std::size_t m_count = 0;
  double m_h = 1.0;
};

template <std::size_t N>
void store(SectionPoints<N>& part, std::size_t k, Point2 p) {
  part.x[k] = std::max(0.0f, single(p.x));
  part.y[k] = single(p.y);
}

void fillStation(const BoardShape& shape, double x, double origin, const StationSpans& t,
                 std::size_t i) {
  const HalfSection section = shape.section(x);
  const SectionSpacing spacing(section);
  t.xs[i] = single(x - origin);
  t.rocker[i] = single(section.bottomCentre().y);
  t.plan[i] = single(shape.halfWidth(x));
  t.deck[i] = single(section.deckCentre().y);
  t.sizes[i] = single(2.0 * section.area());

  // Rail and deck parts share their joint: twelve points from the tuck round
  // to the deck centre.
  std::array<Point2, RailPart::size() + DeckPart::size() - 1> coarse;
  spacing.fill(coarse, SectionSpacing::kFrom, SectionSpacing::kTo);
  for (std::size_t k = 0; k < RailPart::size(); ++k) store(t.s48[i], k, coarse[5 - k]);
  for (std::size_t k = 0; k < DeckPart::size(); ++k) store(t.s56[i], k, coarse[5 + k]);

  std::array<Point2, FineHalf::size()> fine;
  spacing.fill(fine, HalfSection::kApex, SectionSpacing::kTo);
  for (std::size_t k = 0; k < fine.size(); ++k) store(t.s168a[i], k, fine[k]);
  spacing.fill(fine, HalfSection::kApex, SectionSpacing::kFrom);
  for (std::size_t k = 0; k < fine.size(); ++k) store(t.s168b[i], k, fine[k]);
}

}  // namespace

double stationSpacing(int detail) {
  if (detail <= 2) return 2.0;
  if (detail <= 4) return 1.0;
  return 0.5;
}

int sampleStations(const BoardShape& shape, int detail, const StationSpans& tables) {
  const std::size_t capacity =
      std::min({tables.xs.size(), tables.rocker.size(), tables.plan.size(), tables.deck.size(),
                tables.s56.size(), tables.s48.size(), tables.s168a.size(), tables.s168b.size(),
                tables.sizes.size(), static_cast<std::size_t>(kMaxStations)});
  if (capacity == 0) return -1;
  const double origin = shape.planStation(2);
  if (capacity == 1) {
    fillStation(shape, shape.stern(), origin, tables, 0);
    return 0;
  }
  const StationPlan plan(shape, stationSpacing(detail), static_cast<int>(capacity) - 1);
  std::size_t i = 0;
  plan.forEach([&](double x) {
    if (i < capacity) fillStation(shape, x, origin, tables, i++);
  });
  return static_cast<int>(i) - 1;
}

int Shape3D2(board::BoardRecord& board, std::span<float> xs, std::span<float> rocker,
             std::span<float> plan, std::span<float> deck, std::span<DeckPart> s56,
             std::span<RailPart> s48, std::span<FineHalf> s168a, std::span<FineHalf> s168b,
             std::span<float> sizes, int detail) {
  return sampleStations(compiledShape(board), detail,
                        {xs, rocker, plan, deck, s56, s48, s168a, s168b, sizes});
}

float StationTables::maxSize() const {
  float m = 0.0f;
  for (const float s : sizes) m = std::max(m, s);
  return m;
}

StationTables sampleStations(const BoardShape& shape, int detail) {
  constexpr std::size_t n = kMaxStationIndex + 1;
  StationTables t;
  t.xs.resize(n);
  t.rocker.resize(n);
  t.plan.resize(n);
  t.deck.resize(n);
  t.s56.resize(n);
  t.s48.resize(n);
  t.s168a.resize(n);
  t.s168b.resize(n);
  t.sizes.resize(n);
  t.origin = shape.planStation(2);
  const int last = sampleStations(
      shape, detail, {t.xs, t.rocker, t.plan, t.deck, t.s56, t.s48, t.s168a, t.s168b, t.sizes});
  const auto count = static_cast<std::size_t>(last + 1);
  for (auto* v : {&t.xs, &t.rocker, &t.plan, &t.deck, &t.sizes}) v->resize(count);
  t.s56.resize(count);
  t.s48.resize(count);
  t.s168a.resize(count);
  t.s168b.resize(count);
  return t;
}

}  // namespace kor::shapelib
