#pragma once
// Rated: a quantity along the board together with its rate d/dx there (a
// forward-mode dual number). The section builder runs on it to give each
// control point of a half section and how fast that point moves along the
// board, in one pass and exactly (no second section a step away).
//
// The helpers below take plain doubles too, so one template serves both the
// plain section and the rated one. Choices (the lesser of two, a clamp) are
// made on the values; the rate follows the branch taken, which is the
// one-sided rate at a tie.

#include <algorithm>
#include <cmath>

namespace kor::shapelib {

struct Rated {
  double value = 0;
  double rate = 0;

  constexpr Rated() = default;
  // A constant: its rate is 0.
  constexpr Rated(double v) : value(v) {}  // NOLINT(google-explicit-constructor)
  constexpr Rated(double v, double r) : value(v), rate(r) {}
};

constexpr Rated operator+(Rated a, Rated b) { return {a.value + b.value, a.rate + b.rate}; }
constexpr Rated operator-(Rated a, Rated b) { return {a.value - b.value, a.rate - b.rate}; }
constexpr Rated operator-(Rated a) { return {-a.value, -a.rate}; }
constexpr Rated operator*(Rated a, Rated b) {
  return {a.value * b.value, a.rate * b.value + a.value * b.rate};
}
constexpr Rated operator/(Rated a, Rated b) {
  const double q = a.value / b.value;
  return {q, (a.rate - q * b.rate) / b.value};
}

constexpr double valueOf(double v) { return v; }
constexpr double valueOf(Rated r) { return r.value; }

template <class S>
constexpr S lesserOf(S a, S b) {
  return valueOf(b) < valueOf(a) ? b : a;
}
template <class S>
constexpr S greaterOf(S a, S b) {
  return valueOf(a) < valueOf(b) ? b : a;
}
// v held within [lo, hi]; a held value has no rate.
template <class S>
constexpr S clampOf(S v, double lo, double hi) {
  if (valueOf(v) < lo) return S(lo);
  if (hi < valueOf(v)) return S(hi);
  return v;
}

inline double tanOf(double a) { return std::tan(a); }
inline Rated tanOf(Rated a) {
  const double t = std::tan(a.value);
  return {t, (1.0 + t * t) * a.rate};
}

}  // namespace kor::shapelib
