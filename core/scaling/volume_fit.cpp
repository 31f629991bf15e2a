#include "core/scaling/volume_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/scaling/scale_dimension.h"
#include "core/scaling/scaling_texts.h"
#include "core/shapelib/volume_library.h"

namespace kor::scaling {

using board::BoardRecord;

namespace {

Error fitError(std::string_view message) {
  return Error{std::string(message), std::string(kScalingWarningTitle)};
}

// The tries of one fit: each scales the original board by a percentage and
// measures it, counting against the limit.
class Tries {
 public:
  Tries(const BoardRecord& board, double target, ScaleDimension dimension,
        const VolumeFitOptions& options, const FitProgress& progress, VolumeFit& fit)
      : m_board(board),
        m_target(target),
        m_dimension(dimension),
        m_options(options),
        m_progress(progress),
        m_fit(fit) {}

  // The volume's distance above the target at `percent`; nothing when the
  // fit has ended, reached or failed.
  std::optional<double> excess(double percent) {
    if (static_cast<int>(m_fit.steps.size()) >= m_options.maxIterations) {
      if (m_bracketed) {
        m_fit.failure = fitError(kVolumeFitFailed);
      } else {
        failOutOfReach();
      }
      return std::nullopt;
    }
    auto scaled = scaleBoard(m_board, m_dimension, percent, m_options.scale);
    const double volume =
        scaled ? shapelib::QuickVolume(*scaled) : std::numeric_limits<double>::quiet_NaN();
    m_fit.steps.push_back({percent, volume});
    if (m_progress) m_progress(static_cast<int>(m_fit.steps.size()), m_options.maxIterations);
    if (!scaled) {
      // Scaled this far the board fails its checks: the target lies beyond.
      failOutOfReach();
      return std::nullopt;
    }
    if (!std::isfinite(volume)) {
      m_fit.failure = fitError(kVolumeFitFailed);
      return std::nullopt;
    }
    const double over = volume - m_target;
    if (std::abs(over) < m_options.tolerance) {
      m_fit.board = std::move(scaled).value();
      m_fit.percent = percent;
      m_fit.volume = volume;
      return std::nullopt;
    }
    return over;
  }
  // The target lies between two boards tried.
  void bracketed() { m_bracketed = true; }

 private:
  // Out of reach: the designer's failure, and what the boards tried reached.
  void failOutOfReach() {
    m_fit.failure = fitError(kVolumeFitFailed);
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const VolumeFitStep& step : m_fit.steps) {
      if (!std::isfinite(step.volume)) continue;
      low = std::min(low, step.volume);
      high = std::max(high, step.volume);
    }
    char reached[96] = "";
    if (low <= high) {
      std::snprintf(reached, sizeof reached, ": the boards tried hold %.2f to %.2f litres", low,
                    high);
    }
    m_fit.outOfReach =
        std::string(kVolumeOutOfReach) + std::string(dimensionName(m_dimension)) + reached + ".";
  }

  const BoardRecord& m_board;
  double m_target;
  ScaleDimension m_dimension;
  const VolumeFitOptions& m_options;
  const FitProgress& m_progress;
  VolumeFit& m_fit;
  bool m_bracketed = false;
};

}  // namespace

VolumeFit fitVolume(const BoardRecord& board, double target, ScaleDimension dimension,
                    const VolumeFitOptions& options, const FitProgress& progress) {
  VolumeFit fit;
  if (!(target > 0) || !std::isfinite(target)) {
    fit.failure = fitError(kVolumeAboveZero);
    return fit;
  }
  if (!(options.tolerance > 0) || !std::isfinite(options.tolerance)) {
    fit.failure = fitError(kToleranceAboveZero);
    return fit;
  }
  if (dimension == ScaleDimension::Rocker) {
    fit.failure = fitError(kVolumeFitFailed);
    return fit;
  }
  Tries tries(board, target, dimension, options, progress, fit);

  // Bracketing: from 100 % towards the target, each step a secant guess (the
  // first one as if the volume grew in proportion), kept within a factor of
  // 2 and moving at least 2 % the right way.
  double p = 100;
  auto fp = tries.excess(p);
  if (!fp) return fit;
  double previous = 0;
  double fPrevious = 0;
  bool havePrevious = false;
  double a = 0, fa = 0, b = 0, fb = 0;
  for (;;) {
    double q = havePrevious && *fp != fPrevious ? p - *fp * (p - previous) / (*fp - fPrevious)
                                                : p * target / (*fp + target);
    const bool down = *fp > 0;
    if (down) {
      q = std::clamp(std::isfinite(q) ? q : 0.0, p * 0.5, p * 0.98);
    } else {
      q = std::clamp(std::isfinite(q) ? q : 0.0, p * 1.02, p * 2.0);
    }
    const auto fq = tries.excess(q);
    if (!fq) return fit;
    if ((*fq > 0) != down) {
      a = p, fa = *fp, b = q, fb = *fq;
      tries.bracketed();
      break;
    }
    previous = p, fPrevious = *fp, havePrevious = true;
    p = q, fp = fq;
  }

  // Closing in: regula falsi with the Illinois halving, always between the
  // two ends of the bracket, so always above 0.
  int side = 0;
  for (;;) {
    const double c = (a * fb - b * fa) / (fb - fa);
    const auto fc = tries.excess(c);
    if (!fc) return fit;
    if ((*fc > 0) == (fb > 0)) {
      b = c, fb = *fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      a = c, fa = *fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
  }
}

}  // namespace kor::scaling
