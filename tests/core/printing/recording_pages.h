#pragma once
// A PageCanvas that records what each sheet shows, for the printout tests.

#include <vector>

#include "core/canvas/recording_canvas.h"
#include "core/printing/page_canvas.h"

namespace kor::testing {

// A4 portrait at 300 dpi with a quarter-inch margin all round, device pixels.
inline constexpr int kA4Width = 2331, kA4Height = 3358;
inline constexpr double kA4Dpi = 300;

class RecordingPages : public printing::PageCanvas {
 public:
  // A sheet `width` x `height` pixels at `dpi` dots per inch.
  RecordingPages(int width, int height, double dpi)
      : m_width(width), m_height(height), m_dpi(dpi) {}

  bool newPage() override {
    if (m_failAtPage == static_cast<int>(m_pages.size())) return false;
    m_pages.emplace_back(m_width, m_height);
    m_placed.emplace_back();
    return true;
  }
  double pixelsPerCmX() const override { return m_dpi / 2.54; }
  double pixelsPerCmY() const override { return m_dpi / 2.54; }
  double lineHeight() const override { return font().pointSize / 72 * m_dpi * 1.2; }
  double textWidth(std::string_view utf8) const override {
    return font().pointSize / 72 * m_dpi * 0.6 * static_cast<double>(utf8.size());
  }
  int width() const override { return m_width; }
  int height() const override { return m_height; }

  // A filled rectangle or a picture placed on a sheet, in device pixels.
  struct Placed {
    bool picture = false;
    printing::Picture which = printing::Picture::ProgramLogo;
    canvas::Point topLeft;
    double width = 0, height = 0;
    canvas::Color color;
    bool operator==(const Placed&) const = default;
  };

  void fillRect(canvas::Point topLeft, double width, double height, canvas::Color color) override {
    sheet();
    m_placed.back().push_back({false, {}, toDevice(topLeft), width, height, color});
  }
  void picture(printing::Picture which, canvas::Point topLeft, double width,
               double height) override {
    sheet();
    m_placed.back().push_back({true, which, toDevice(topLeft), width, height, {}});
  }

  const std::vector<canvas::RecordingCanvas>& pages() const { return m_pages; }
  // What each sheet got besides the figures: fills and pictures.
  const std::vector<std::vector<Placed>>& placed() const { return m_placed; }
  // newPage fails when the job already has `pages` sheets.
  void failAtPage(int pages) { m_failAtPage = pages; }

 protected:
  // Each figure goes to the current sheet, mapped to device pixels.
  void drawLine(canvas::Point a, canvas::Point b) override {
    sheet().setPen(pen());
    sheet().line(toDevice(a), toDevice(b));
  }
  void drawPolyline(std::span<const canvas::Point> points) override {
    std::vector<canvas::Point> mapped;
    for (auto p : points) mapped.push_back(toDevice(p));
    sheet().setPen(pen());
    sheet().polyline(mapped);
  }
  void drawCircle(canvas::Point centre, double radius) override {
    sheet().circle(toDevice(centre), radius);
  }
  void drawText(canvas::Point at, std::string_view utf8) override {
    sheet().text(toDevice(at), utf8);
  }
  void doClear(canvas::Color color) override { sheet().clear(color); }

 private:
  canvas::RecordingCanvas& sheet() {
    if (m_pages.empty()) {
      m_pages.emplace_back(m_width, m_height);
      m_placed.emplace_back();
    }
    return m_pages.back();
  }

  int m_width, m_height;
  double m_dpi;
  int m_failAtPage = -1;
  std::vector<canvas::RecordingCanvas> m_pages;
  std::vector<std::vector<Placed>> m_placed;
};

}  // namespace kor::testing
