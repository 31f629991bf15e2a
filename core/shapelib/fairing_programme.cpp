#include "core/shapelib/fairing_programme.h"

#include <algorithm>
#include <cmath>

namespace kor::shapelib {

namespace {

constexpr std::size_t kMaxStations = FairingResult::kMaxStations;
constexpr std::size_t kMaxPieces = kMaxStations - 1;
constexpr std::size_t kInner = FairingResult::kInnerKnots;
constexpr std::size_t kMaxKnots = kMaxStations + kMaxPieces * kInner;
constexpr int kMaxUnknowns = 3 * static_cast<int>(kMaxKnots);
// Unknowns of neighbouring knots lie at most this far apart.
constexpr int kBand = 5;
// Shape conditions are checked at this many intervals of every quintic.
constexpr int kChecks = 8;
constexpr int kMaxRows = static_cast<int>(kMaxPieces * (kInner + 1)) * (kChecks + 1) * 3;
// Weight of ∫ y''² against ∫ y'''², times the square of the curve's length:
// small enough to leave the bending change in charge, enough to make the
// programme strictly convex where the stations leave a piece undetermined.
constexpr double kBendWeight = 1e-3;
// The shape penalty's weight against the bending energy of its piece: the
// conditions hold to about this share of the forces that would break them.
constexpr double kPenaltyWeight = 1e6;
// Where the stations bend against the curve's way, a piece may bend against
// it this many times as much as they do.
constexpr double kBendGive = 3.0;
// The weight that holds a join's bend to the flexi or stern piece's own,
// against the bending energy (well below the shape conditions' weight).
constexpr double kJoinWeight = 1e3;
constexpr int kMaxNewtonSteps = 1000;
// Room a piece has beyond its stations' heights, cm (0.04 mm).
constexpr double kRoom = 0.0;
// A standard piece shorter than this share of the curve bends its neighbours
// less and less (real stations stand many times further apart).
constexpr double kShortPiece = 0.01;
constexpr std::size_t kNone = ~std::size_t{0};

// Quintic Hermite basis on [0, 1] for the coefficients
// (y0, h s0, h² b0, y1, h s1, h² b1): value and derivatives in t.
struct Basis {
  std::array<double, 6> d0{}, d1{}, d2{}, d3{};
};
Basis basisAt(double t) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
  Basis b;
  b.d0 = {1 - 10 * t3 + 15 * t4 - 6 * t5,    t - 6 * t3 + 8 * t4 - 3 * t5,
          0.5 * (t2 - 3 * t3 + 3 * t4 - t5), 10 * t3 - 15 * t4 + 6 * t5,
          -4 * t3 + 7 * t4 - 3 * t5,         0.5 * (t3 - 2 * t4 + t5)};
  b.d1 = {-30 * t2 + 60 * t3 - 30 * t4,
          1 - 18 * t2 + 32 * t3 - 15 * t4,
          0.5 * (2 * t - 9 * t2 + 12 * t3 - 5 * t4),
          30 * t2 - 60 * t3 + 30 * t4,
          -12 * t2 + 28 * t3 - 15 * t4,
          0.5 * (3 * t2 - 8 * t3 + 5 * t4)};
  b.d2 = {-60 * t + 180 * t2 - 120 * t3,
          -36 * t + 96 * t2 - 60 * t3,
          0.5 * (2 - 18 * t + 36 * t2 - 20 * t3),
          60 * t - 180 * t2 + 120 * t3,
          -24 * t + 84 * t2 - 60 * t3,
          0.5 * (6 * t - 24 * t2 + 20 * t3)};
  b.d3 = {-60 + 360 * t - 360 * t2, -36 + 192 * t - 180 * t2, 0.5 * (-18 + 72 * t - 60 * t2),
          60 - 360 * t + 360 * t2,  -24 + 168 * t - 180 * t2, 0.5 * (6 - 48 * t + 60 * t2)};
  return b;
}

using Gram = std::array<std::array<double, 6>, 6>;
struct Grams {
  Gram third{}, second{};
};
// ∫ H_i''' H_j''' dt and ∫ H_i'' H_j'' dt over [0, 1], exact by 4-point
// Gauss-Legendre (the integrands are polynomials of degree 4 and 6).
Grams makeGrams() {
  const double a = 0.3399810435848563, b = 0.8611363115940526;
  const double wa = 0.6521451548625461, wb = 0.3478548451374538;
  const std::array<double, 4> nodes{-b, -a, a, b}, weights{wb, wa, wa, wb};
  Grams g;
  for (int q = 0; q < 4; ++q) {
    const Basis basis = basisAt(0.5 * (nodes[q] + 1.0));
    const double w = 0.5 * weights[q];
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        g.third[i][j] += w * basis.d3[i] * basis.d3[j];
        g.second[i][j] += w * basis.d2[i] * basis.d2[j];
      }
    }
  }
  return g;
}
const Grams& grams() {
  static const Grams g = makeGrams();
  return g;
}
const std::array<Basis, kChecks + 1>& checkTable() {
  static const std::array<Basis, kChecks + 1> table = [] {
    std::array<Basis, kChecks + 1> t{};
    for (int k = 0; k <= kChecks; ++k) t[k] = basisAt(double(k) / kChecks);
    return t;
  }();
  return table;
}

// A knot of the chain: a station or an inner knot of a standard piece. Each
// of its value, slope and second derivative is a constant or an unknown.
struct Knot {
  double x = 0;
  std::array<int, 3> at{-1, -1, -1};  // unknown index of y, slope, bend
  std::array<double, 3> value{};      // the constants
  std::size_t piece = kNone;          // the standard piece of an inner knot
};

// One coefficient of a quintic: a constant, or scale times an unknown.
struct Coefficient {
  int unknown = -1;
  double scale = 0;
  double constant = 0;
};

// A penalty row: sum a[k] z[at[k]] >= bound, weighed.
// Left uninitialised: only the rows built are read.
struct Row {
  std::array<int, 6> at;
  std::array<double, 6> a;
  int size;
  double bound, weight;
  std::size_t piece;
};

// A symmetric positive definite band matrix, m[i][k] = A(i, i + k).
struct Band {
  std::array<std::array<double, kBand + 1>, kMaxUnknowns> m{};
  int n = 0;
  void add(int i, int j, double v) {
    if (i > j) std::swap(i, j);
    if (j - i <= kBand) m[i][j - i] += v;
  }
};

using Vector = std::array<double, kMaxUnknowns>;

// Solves A x = rhs by Cholesky in the band; a pivot that vanishes leaves its
// unknown 0.
void solveBand(const Band& A, const Vector& rhs, Vector& x) {
  const int n = A.n;
  // l[j][k] = L(j + k, j); inverse[j] = 1 / L(j, j), 0 where the pivot
  // vanishes. Every entry read is written first.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  std::array<std::array<double, kBand + 1>, kMaxUnknowns> l;
  std::array<double, kMaxUnknowns> inverse;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  for (int j = 0; j < n; ++j) {
    double d = A.m[j][0];
    for (int k = std::max(0, j - kBand); k < j; ++k) d -= l[k][j - k] * l[k][j - k];
    const double pivot = d > 0.0 ? std::sqrt(d) : 0.0;
    l[j][0] = pivot;
    inverse[j] = pivot > 0.0 ? 1.0 / pivot : 0.0;
    for (int i = j + 1; i <= std::min(n - 1, j + kBand); ++i) {
      double v = A.m[j][i - j];
      for (int k = std::max(0, i - kBand); k < j; ++k) v -= l[k][i - k] * l[k][j - k];
      l[j][i - j] = v * inverse[j];
    }
  }
  Vector y;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  for (int i = 0; i < n; ++i) {
    double v = rhs[i];
    for (int k = std::max(0, i - kBand); k < i; ++k) v -= l[k][i - k] * y[k];
    y[i] = v * inverse[i];
  }
  for (int i = n - 1; i >= 0; --i) {
    double v = y[i];
    for (int k = i + 1; k <= std::min(n - 1, i + kBand); ++k) v -= l[i][k - i] * x[k];
    x[i] = v * inverse[i];
  }
}

}  // namespace

FairingResult solveFairing(const FairingStation* stations, std::size_t count, const bool* standard,
                           int bendSign) {
  FairingResult out;
  const std::size_t n = std::min(count, kMaxStations);
  for (std::size_t i = 0; i < n; ++i) {
    out.slope[i] = stations[i].slope;
    out.bend[i] = stations[i].bend;
  }
  if (n < 2) return out;

  std::array<double, kMaxStations> h{}, secant{};
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = stations[i + 1].x - stations[i].x;
    secant[i] = h[i] > 0.0 ? (stations[i + 1].y - stations[i].y) / h[i] : 0.0;
  }
  const auto isStandard = [&](std::size_t piece) {
    return piece + 1 < n && standard[piece] && h[piece] > 0.0;
  };

  // The chain of knots in order along the curve, and its unknowns.
  std::array<Knot, kMaxKnots> knots{};
  std::array<std::size_t, kMaxStations> stationKnot{};
  std::size_t knotCount = 0;
  int m = 0;
  double span = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    Knot& k = knots[knotCount];
    stationKnot[i] = knotCount++;
    k.x = stations[i].x;
    k.value = {stations[i].y, stations[i].slope, stations[i].bend};
    const bool touches = (i > 0 && isStandard(i - 1)) || isStandard(i);
    if (touches && !stations[i].slopeGiven) k.at[1] = m++;
    // A given bend (a join to a flexi or stern piece) is a target the
    // station is held to, more weakly than the shape conditions: where the
    // piece cannot keep its shape and that bend, it keeps its shape.
    if (touches) k.at[2] = m++;
    if (!isStandard(i)) continue;
    span += h[i];
    for (std::size_t j = 0; j < kInner; ++j) {
      Knot& inner = knots[knotCount++];
      inner.x = stations[i].x + FairingResult::kInnerAt[j] * h[i];
      inner.piece = i;
      inner.at = {m, m + 1, m + 2};
      m += 3;
    }
  }
  if (m == 0) return out;

  // The quintic between knots j and j + 1, of length hs, in the unknowns.
  const auto coefficients = [&](std::size_t j, double hs) {
    std::array<Coefficient, 6> c{};
    const double scales[3] = {1.0, hs, hs * hs};
    for (int end = 0; end < 2; ++end) {
      const Knot& k = knots[j + end];
      for (int d = 0; d < 3; ++d) {
        c[3 * end + d] = k.at[d] >= 0 ? Coefficient{k.at[d], scales[d], 0.0}
                                      : Coefficient{-1, 0.0, scales[d] * k.value[d]};
      }
    }
    return c;
  };
  // The standard piece a quintic belongs to (kNone where none).
  const auto pieceOf = [&](std::size_t j) {
    if (knots[j].piece != kNone) return knots[j].piece;
    if (knots[j + 1].piece != kNone) return knots[j + 1].piece;
    // Two stations with no inner knot between them: not a standard piece.
    return kNone;
  };

  // Energy: zᵀ H z + 2 qᵀ z (+ a constant), H banded.
  Band H;
  H.n = m;
  Vector q{};
  const double lambda = kBendWeight / std::max(span * span, 1e-12);
  const Grams& g = grams();
  std::array<double, kMaxPieces> pieceEnergy{};
  std::array<int, kMaxPieces> pieceUnknowns{};
  for (std::size_t j = 0; j + 1 < knotCount; ++j) {
    const std::size_t p = pieceOf(j);
    if (p == kNone) continue;
    const double hs = knots[j + 1].x - knots[j].x;
    const auto c = coefficients(j, hs);
    // A piece far shorter than the curve (stations pushed together) would
    // bend its neighbours without bound; its energy fades out instead.
    const double shortness = kShortPiece * span / h[p];
    const double fade = 1.0 / (1.0 + shortness * shortness * shortness * shortness * shortness);
    const double third = fade / (hs * hs * hs * hs * hs), second = fade * lambda / (hs * hs * hs);
    for (int a = 0; a < 6; ++a) {
      if (c[a].unknown < 0) continue;
      for (int b = 0; b < 6; ++b) {
        const double qab = third * g.third[a][b] + second * g.second[a][b];
        if (c[b].unknown >= 0) {
          if (c[b].unknown >= c[a].unknown) {
            H.add(c[a].unknown, c[b].unknown, qab * c[a].scale * c[b].scale);
          }
          if (a == b) {
            pieceEnergy[p] += qab * c[a].scale * c[a].scale;
            ++pieceUnknowns[p];
          }
        } else {
          q[c[a].unknown] += qab * c[a].scale * c[b].constant;
        }
      }
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    const Knot& k = knots[stationKnot[i]];
    if (!stations[i].bendGiven || k.at[2] < 0) continue;
    const double w = kJoinWeight * H.m[k.at[2]][0];
    H.m[k.at[2]][0] += w;
    q[k.at[2]] -= w * stations[i].bend;
  }

  // The shape conditions.
  std::array<double, kMaxStations> stationCurvature{};
  std::array<bool, kMaxStations> inner{};
  for (std::size_t i = 1; i + 1 < n; ++i) {
    stationCurvature[i] = 2.0 * (secant[i] - secant[i - 1]) / (h[i - 1] + h[i]);
    inner[i] = true;
  }
  // How far a piece may bend against the curve's way at a station: not at
  // all where the stations bend the curve's way, else as far as they do (a
  // multiple of their own bend); where a given end bend already bends
  // against it, no more than that end. The bounds move with the stations,
  // so the curve does too.
  const auto give = [&](std::size_t i) {
    if (stations[i].bendGiven) return std::min(0.0, bendSign * stations[i].bend);
    return inner[i] ? std::min(0.0, kBendGive * bendSign * stationCurvature[i]) : 0.0;
  };
  // The rows' mean squared coefficient per piece, to weigh them by.
  std::array<double, kMaxPieces> rowScale{}, rowsOf{};
  std::array<Row, kMaxRows> rows;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  int rowCount = 0;
  const auto addRow = [&](const std::array<Coefficient, 6>& c, const std::array<double, 6>& d,
                          double lower, double multiplicity, std::size_t piece) {
    if (rowCount >= kMaxRows) return;
    Row& row = rows[rowCount];
    row.size = 0;
    row.bound = lower;
    row.weight = multiplicity;
    row.piece = piece;
    for (int j = 0; j < 6; ++j) {
      if (c[j].unknown >= 0) {
        row.at[row.size] = c[j].unknown;
        row.a[row.size++] = d[j] * c[j].scale;
      } else {
        row.bound -= d[j] * c[j].constant;
      }
    }
    if (row.size == 0) return;
    double sum = 0.0;
    for (int j = 0; j < row.size; ++j) sum += row.a[j] * row.a[j];
    rowScale[piece] += multiplicity * sum;
    rowsOf[piece] += multiplicity;
    // Padded with zero terms, so evaluating a row is a fixed six products.
    for (int j = row.size; j < 6; ++j) {
      row.at[j] = row.at[0];
      row.a[j] = 0.0;
    }
    ++rowCount;
  };
  const auto& table = checkTable();
  for (std::size_t j = 0; j + 1 < knotCount; ++j) {
    const std::size_t p = pieceOf(j);
    if (p == kNone) continue;
    const double hp = h[p], hs = knots[j + 1].x - knots[j].x;
    const auto c = coefficients(j, hs);
    // A little room beyond the stations' heights (less than a batten shows)
    // keeps a level piece's band from closing.
    const double low = std::min(stations[p].y, stations[p + 1].y) - kRoom;
    const double high = std::max(stations[p].y, stations[p + 1].y) + kRoom;
    const double give0 = give(p), give1 = give(p + 1);
    const double perLength = 1.0 / hp, bendScale = bendSign * hp / (hs * hs);
    // An inner knot ends one quintic and starts the next: its conditions are
    // written once, counted twice.
    for (int k = knots[j].piece != kNone ? 1 : 0; k <= kChecks; ++k) {
      const Basis& b = table[k];
      const double multiplicity = k == kChecks && knots[j + 1].piece != kNone ? 2.0 : 1.0;
      const double x = knots[j].x + hs * k / kChecks;
      const double t = (x - stations[p].x) / hp;
      std::array<double, 6> d{};
      // Within its stations' heights (in slope units): no overshoot.
      const bool atStation =
          (k == 0 && knots[j].piece == kNone) || (k == kChecks && knots[j + 1].piece == kNone);
      if (!atStation) {
        for (int i = 0; i < 6; ++i) d[i] = b.d0[i] * perLength;
        addRow(c, d, low * perLength, multiplicity, p);
        for (int i = 0; i < 6; ++i) d[i] = -d[i];
        addRow(c, d, -high * perLength, multiplicity, p);
      }
      if (bendSign != 0) {
        // bendSign y'' h >= h give, y'' = sum d2 c / hs².
        for (int i = 0; i < 6; ++i) d[i] = b.d2[i] * bendScale;
        addRow(c, d, hp * ((1.0 - t) * give0 + t * give1), multiplicity, p);
      }
    }
  }
  // Each piece's rows are weighed against its own energy.
  std::array<double, kMaxPieces> pieceWeight{};
  for (std::size_t p = 0; p < kMaxPieces; ++p) {
    const double energy = pieceUnknowns[p] > 0 ? pieceEnergy[p] / pieceUnknowns[p] : 0.0;
    const double scale = rowScale[p] / std::max(rowsOf[p], 1.0);
    pieceWeight[p] = scale > 0.0 ? kPenaltyWeight * energy / scale : 0.0;
  }
  for (int r = 0; r < rowCount; ++r) rows[r].weight *= pieceWeight[rows[r].piece];
  double trace = 0.0;
  for (int i = 0; i < m; ++i) trace += H.m[i][0];
  for (int i = 0; i < m; ++i) H.m[i][0] += 1e-13 * trace / m + 1e-300;

  // Objective and the rows active at z.
  std::array<bool, kMaxRows> active{};
  const auto objective = [&](const Vector& z, std::array<bool, kMaxRows>& on) {
    double f = 0.0;
    for (int i = 0; i < m; ++i) {
      double hz = H.m[i][0] * z[i];
      for (int k = 1; k <= kBand; ++k) {
        if (i + k < m) hz += H.m[i][k] * z[i + k];
        if (i - k >= 0) hz += H.m[i - k][k] * z[i - k];
      }
      f += z[i] * hz + 2.0 * q[i] * z[i];
    }
    for (int r = 0; r < rowCount; ++r) {
      double v = 0.0;
      for (int k = 0; k < 6; ++k) v += rows[r].a[k] * z[rows[r].at[k]];
      const double gap = rows[r].bound - v;
      on[r] = gap > 0.0;
      if (on[r]) f += rows[r].weight * gap * gap;
    }
    return f;
  };
  // The minimiser of the quadratic with the given rows active.
  Band A;  // reused: only its first m rows are written and read
  A.n = m;
  Vector rhs;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  const auto newtonPoint = [&](const std::array<bool, kMaxRows>& on, Vector& z) {
    std::copy(H.m.begin(), H.m.begin() + m, A.m.begin());
    for (int i = 0; i < m; ++i) rhs[i] = -q[i];
    for (int r = 0; r < rowCount; ++r) {
      if (!on[r]) continue;
      const Row& row = rows[r];
      for (int a = 0; a < row.size; ++a) {
        for (int b = a; b < row.size; ++b) {
          A.add(row.at[a], row.at[b], row.weight * row.a[a] * row.a[b]);
        }
        rhs[row.at[a]] += row.weight * row.bound * row.a[a];
      }
    }
    solveBand(A, rhs, z);
  };
  // H v, for the line search.
  const auto times = [&](const Vector& v, Vector& result) {
    for (int i = 0; i < m; ++i) {
      double sum = H.m[i][0] * v[i];
      for (int k = 1; k <= kBand; ++k) {
        if (i + k < m) sum += H.m[i][k] * v[i + k];
        if (i - k >= 0) sum += H.m[i - k][k] * v[i - k];
      }
      result[i] = sum;
    }
  };
  // Each row's gap at z and its rate along a step d: the row is active at
  // z + t d while gap - t rate > 0.
  std::array<double, kMaxRows> gap, rate;
  const auto measureRows = [&](const Vector& z0, const Vector& d) {
    for (int r = 0; r < rowCount; ++r) {
      const Row& row = rows[r];
      double v = 0.0, e = 0.0;
      for (int k = 0; k < 6; ++k) {
        v += row.a[k] * z0[row.at[k]];
        e += row.a[k] * d[row.at[k]];
      }
      gap[r] = row.bound - v;
      rate[r] = e;
    }
  };
  // The exact minimum of the objective along z + t d, 0 <= t <= 1 (the rows
  // measured there): its slope in t is piecewise linear and rising, with a
  // corner where a row turns on or off.
  std::array<std::pair<double, int>, kMaxRows> corners;
  const auto lineMinimum = [&](const Vector& z0, const Vector& d) {
    Vector hd;  // NOLINT(cppcoreguidelines-pro-type-member-init)
    times(d, hd);
    double slope = 0.0, curve = 0.0;  // half the objective's slope: slope + curve t
    for (int i = 0; i < m; ++i) {
      slope += z0[i] * hd[i] + q[i] * d[i];
      curve += d[i] * hd[i];
    }
    int cornerCount = 0;
    for (int r = 0; r < rowCount; ++r) {
      const double e = rate[r];
      // Active at t = 0+ when its gap is open there.
      if (gap[r] > 0.0 || (gap[r] == 0.0 && e < 0.0)) {
        slope -= rows[r].weight * e * gap[r];
        curve += rows[r].weight * e * e;
      }
      if (e != 0.0) {
        const double at = gap[r] / e;
        if (at > 0.0 && at < 1.0) corners[cornerCount++] = {at, r};
      }
    }
    std::sort(corners.begin(), corners.begin() + cornerCount);
    double from = 0.0;
    // No further than the Newton point.
    for (int c = 0; c <= cornerCount; ++c) {
      const double to = c < cornerCount ? corners[c].first : 1.0;
      if (slope + curve * to >= 0.0 || c == cornerCount) {
        const double t = curve > 0.0 ? -slope / curve : from;
        return std::clamp(t, from, to);
      }
      // The row at this corner turns on (e < 0) or off (e > 0).
      const int r = corners[c].second;
      const double e = rate[r], sign = e > 0.0 ? -1.0 : 1.0;
      slope -= sign * rows[r].weight * e * gap[r];
      curve += sign * rows[r].weight * e * e;
      from = to;
    }
    return from;
  };
  // Newton steps: the minimiser of the quadratic with the rows active at z;
  // where the same rows are active there, it is the minimiser. Otherwise the
  // objective's minimum along the way to it is the next z.
  Vector z{}, target{}, step{};
  // A full step that lowers the objective is taken as it is (the rows
  // active there are the next guess); only a step that does not is cut back
  // to the minimum along it. Either way the objective falls strictly, so no
  // set of active rows comes back, and the steps end at the minimiser.
  // z starts as the minimiser of the energy alone; where no row is active
  // there, it is the minimiser.
  newtonPoint(active, z);
  double value = objective(z, active);
  bool done = std::none_of(active.begin(), active.begin() + rowCount, [](bool on) { return on; });
  std::array<bool, kMaxRows> activeThere{};
  for (int round = 0; round < kMaxNewtonSteps && !done; ++round) {
    newtonPoint(active, target);
    const double there = objective(target, activeThere);
    // The rows active at the Newton point are those it was made with: it is
    // the minimiser.
    if (activeThere == active) {
      z = target;
      break;
    }
    if (there < value) {
      z = target;
      active = activeThere;
      value = there;
      continue;
    }
    for (int i = 0; i < m; ++i) step[i] = target[i] - z[i];
    measureRows(z, step);
    const double t = lineMinimum(z, step);
    if (!(t > 0.0)) break;  // z is the minimiser to rounding
    for (int i = 0; i < m; ++i) z[i] += t * step[i];
    for (int r = 0; r < rowCount; ++r) active[r] = gap[r] - t * rate[r] > 0.0;
    value = objective(z, activeThere);
  }

  const auto valueOf = [&](const Knot& k, int d) {
    const double v = k.at[d] >= 0 ? z[k.at[d]] : k.value[d];
    return std::isfinite(v) ? v : 0.0;
  };
  for (std::size_t i = 0; i < n; ++i) {
    out.slope[i] = valueOf(knots[stationKnot[i]], 1);
    out.bend[i] = valueOf(knots[stationKnot[i]], 2);
  }
  for (std::size_t j = 0; j < knotCount; ++j) {
    const Knot& k = knots[j];
    if (k.piece == kNone) continue;
    const std::size_t which = j - stationKnot[k.piece] - 1;
    out.inner[k.piece][which] = {k.x, valueOf(k, 0), valueOf(k, 1), valueOf(k, 2)};
  }
  return out;
}

}  // namespace kor::shapelib
