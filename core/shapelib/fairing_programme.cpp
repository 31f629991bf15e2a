#include "core/shapelib/fairing_programme.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kor::shapelib {

namespace {

constexpr std::size_t kMaxStations = FairingResult::kMaxStations;
constexpr std::size_t kMaxPieces = kMaxStations - 1;
constexpr int kMaxUnknowns = 2 * static_cast<int>(kMaxStations);
// Shape conditions are checked at this many intervals of every piece.
constexpr int kChecks = 16;
constexpr int kMaxRows = static_cast<int>(kMaxPieces) * (kChecks + 1) * 2;
// Weight of ∫ y''² against ∫ y'''² , times the square of the curve's length:
// small enough to leave the bending change in charge, enough to make the
// programme strictly convex where the stations leave a piece undetermined.
constexpr double kBendWeight = 1e-3;
// The shape penalty's weight against the bending energy: the conditions hold
// to about this share of the forces that would break them.
constexpr double kPenaltyWeight = 1e7;
// Change of the stations' secant (dimensionless) over which a station's bend
// against the curve's way switches its pieces' bend condition off: the
// condition fades continuously instead of switching.
constexpr double kBendFade = 5e-3;
// Secant (dimensionless) below which a piece's run condition fades: the
// condition's sign would turn over at a level piece.
constexpr double kLevel = 1e-3;
constexpr int kMaxNewtonSteps = 200;

// Quintic Hermite basis on [0, 1] for the coefficients
// (y0, h s0, h² b0, y1, h s1, h² b1): first, second and third derivatives in t.
struct Basis {
  std::array<double, 6> d1{}, d2{}, d3{};
};
Basis basisAt(double t) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  Basis b;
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
struct CheckTable {
  std::array<Basis, kChecks + 1> at{};
};
const CheckTable& checkTable() {
  static const CheckTable table = [] {
    CheckTable t;
    for (int k = 0; k <= kChecks; ++k) t.at[k] = basisAt(double(k) / kChecks);
    return t;
  }();
  return table;
}

using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kMaxUnknowns, kMaxUnknowns>;
using Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, kMaxUnknowns, 1>;

// One coefficient of a piece: a constant plus scale times an unknown (none
// when unknown < 0).
struct Coefficient {
  int unknown = -1;
  double scale = 0;
  double constant = 0;
};

// The penalty rows: a·z >= bound, weighed.
struct Rows {
  std::array<std::array<double, kMaxUnknowns>, kMaxRows> a{};
  std::array<double, kMaxRows> bound{}, weight{};
  int count = 0;
};

double penaltyOf(const Rows& rows, const Vector& z, int n, std::array<bool, kMaxRows>* active) {
  double sum = 0.0;
  for (int r = 0; r < rows.count; ++r) {
    double v = 0.0;
    for (int j = 0; j < n; ++j) v += rows.a[r][j] * z[j];
    const double gap = rows.bound[r] - v;
    const bool on = gap > 0.0;
    if (active) (*active)[r] = on;
    if (on) sum += rows.weight[r] * gap * gap;
  }
  return sum;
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
  // Unknowns: the free slopes and second derivatives of stations on a
  // standard piece.
  std::array<int, kMaxStations> slopeAt{}, bendAt{};
  int unknowns = 0;
  double span = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const bool touches = (i > 0 && isStandard(i - 1)) || isStandard(i);
    slopeAt[i] = touches && !stations[i].slopeGiven ? unknowns++ : -1;
    bendAt[i] = touches && !stations[i].bendGiven ? unknowns++ : -1;
    if (isStandard(i)) span += h[i];
  }
  if (unknowns == 0) return out;
  const int m = unknowns;

  // The coefficients of piece p in the unknowns.
  const auto coefficients = [&](std::size_t p) {
    std::array<Coefficient, 6> c{};
    for (int end = 0; end < 2; ++end) {
      const std::size_t i = p + end;
      const double hp = h[p];
      c[3 * end] = {-1, 0.0, stations[i].y};
      c[3 * end + 1] = {slopeAt[i], hp, slopeAt[i] < 0 ? hp * stations[i].slope : 0.0};
      c[3 * end + 2] = {bendAt[i], hp * hp, bendAt[i] < 0 ? hp * hp * stations[i].bend : 0.0};
    }
    return c;
  };

  // Energy: zᵀ H z + 2 qᵀ z (+ a constant).
  Matrix H = Matrix::Zero(m, m);
  Vector q = Vector::Zero(m);
  const double lambda = kBendWeight / std::max(span * span, 1e-12);
  const Grams& g = grams();
  for (std::size_t p = 0; p + 1 < n; ++p) {
    if (!isStandard(p)) continue;
    const auto c = coefficients(p);
    const double hp = h[p];
    const double third = 1.0 / (hp * hp * hp * hp * hp), second = lambda / (hp * hp * hp);
    for (int i = 0; i < 6; ++i) {
      if (c[i].unknown < 0) continue;
      for (int j = 0; j < 6; ++j) {
        const double qij = third * g.third[i][j] + second * g.second[i][j];
        if (c[j].unknown >= 0) {
          H(c[i].unknown, c[j].unknown) += qij * c[i].scale * c[j].scale;
        } else {
          q[c[i].unknown] += qij * c[i].scale * c[j].constant;
        }
      }
    }
  }

  // Station bends, in the curve's way (bendSign) or as they come.
  std::array<double, kMaxStations> stationBend{};
  std::array<bool, kMaxStations> inner{};
  for (std::size_t i = 1; i + 1 < n; ++i) {
    stationBend[i] = secant[i] - secant[i - 1];
    inner[i] = true;
  }
  Rows rows;
  rows.count = 0;
  const CheckTable& table = checkTable();
  const auto addRow = [&](const std::array<Coefficient, 6>& c, const std::array<double, 6>& d,
                          double lower, double weight) {
    if (!(weight > 0.0) || rows.count >= kMaxRows) return;
    auto& a = rows.a[rows.count];
    std::fill(a.begin(), a.begin() + m, 0.0);
    double bound = lower;
    for (int j = 0; j < 6; ++j) {
      if (c[j].unknown >= 0) {
        a[c[j].unknown] += d[j] * c[j].scale;
      } else {
        bound -= d[j] * c[j].constant;
      }
    }
    rows.bound[rows.count] = bound;
    rows.weight[rows.count] = weight;
    ++rows.count;
  };
  for (std::size_t p = 0; p + 1 < n; ++p) {
    if (!isStandard(p)) continue;
    const auto c = coefficients(p);
    const double hp = h[p];
    // Runs the way its stations do: sigma y' >= 0, sigma a smooth sign of the
    // secant.
    const double sigma = secant[p] / std::sqrt(secant[p] * secant[p] + kLevel * kLevel);
    // Bends the way its stations do: the weaker bend of its two ends.
    double least = std::numeric_limits<double>::infinity();
    double way = bendSign;
    if (bendSign == 0) {
      double sum = 0.0;
      for (const std::size_t i : {p, p + 1}) {
        if (inner[i]) sum += stationBend[i];
      }
      way = sum > 0.0 ? 1.0 : sum < 0.0 ? -1.0 : 0.0;
    }
    for (const std::size_t i : {p, p + 1}) {
      if (inner[i]) least = std::min(least, way * stationBend[i]);
    }
    double bendWeight = 0.0;
    if (way != 0.0) {
      const double u = bendSign != 0 ? 1.0 + least / kBendFade : least / kBendFade;
      const double clamped = std::clamp(u, 0.0, 1.0);
      bendWeight = clamped * clamped;
    }
    // Where a given end bend already bends against the curve, the piece may
    // bend against it no more than that end, fading across the piece.
    const double give0 = stations[p].bendGiven ? std::min(0.0, way * stations[p].bend) : 0.0;
    const double give1 =
        stations[p + 1].bendGiven ? std::min(0.0, way * stations[p + 1].bend) : 0.0;
    for (int k = 0; k <= kChecks; ++k) {
      const Basis& b = table.at[k];
      std::array<double, 6> d{};
      for (int j = 0; j < 6; ++j) d[j] = sigma * b.d1[j] / hp;
      addRow(c, d, 0.0, 1.0);
      if (bendWeight > 0.0) {
        const double t = double(k) / kChecks;
        for (int j = 0; j < 6; ++j) d[j] = way * b.d2[j] / hp;
        addRow(c, d, hp * ((1.0 - t) * give0 + t * give1), bendWeight);
      }
    }
  }

  // The penalty's scale against the energy's.
  double energyScale = H.trace() / m, rowScale = 0.0;
  for (int r = 0; r < rows.count; ++r) {
    double s = 0.0;
    for (int j = 0; j < m; ++j) s += rows.a[r][j] * rows.a[r][j];
    rowScale += rows.weight[r] * s;
  }
  rowScale /= m;
  const double W = rowScale > 0.0 ? kPenaltyWeight * energyScale / rowScale : 0.0;
  for (int r = 0; r < rows.count; ++r) rows.weight[r] *= W;
  for (int j = 0; j < m; ++j) H(j, j) += 1e-13 * energyScale;

  const auto objective = [&](const Vector& z, std::array<bool, kMaxRows>* active) {
    return z.dot(H * z) + 2.0 * q.dot(z) + penaltyOf(rows, z, m, active);
  };
  // Newton steps on the rows active at z.
  const auto newtonPoint = [&](const std::array<bool, kMaxRows>& active) {
    Matrix A = H;
    Vector rhs = -q;
    for (int r = 0; r < rows.count; ++r) {
      if (!active[r]) continue;
      const Eigen::Map<const Vector> a(rows.a[r].data(), m);
      A.noalias() += rows.weight[r] * a * a.transpose();
      rhs += rows.weight[r] * rows.bound[r] * a;
    }
    return Vector(A.ldlt().solve(rhs));
  };
  std::array<bool, kMaxRows> active{}, next{};
  Vector z = newtonPoint(active);
  double f = objective(z, &active);
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const Vector target = newtonPoint(active);
    const Vector d = target - z;
    if (!(d.squaredNorm() > 1e-28 * (1.0 + z.squaredNorm()))) break;
    // Along the step, the objective must fall (it does at the full step
    // unless the active rows change a lot).
    double t = 1.0;
    Vector trial = target;
    double ft = objective(trial, &next);
    for (int halving = 0; halving < 40 && ft > f; ++halving) {
      t *= 0.5;
      trial = z + t * d;
      ft = objective(trial, &next);
    }
    if (!(ft <= f)) break;
    const bool same =
        t == 1.0 && std::equal(next.begin(), next.begin() + rows.count, active.begin());
    z = trial;
    f = ft;
    active = next;
    if (same) break;
  }

  for (std::size_t i = 0; i < n; ++i) {
    if (slopeAt[i] >= 0 && std::isfinite(z[slopeAt[i]])) out.slope[i] = z[slopeAt[i]];
    if (bendAt[i] >= 0 && std::isfinite(z[bendAt[i]])) out.bend[i] = z[bendAt[i]];
  }
  return out;
}

}  // namespace kor::shapelib
