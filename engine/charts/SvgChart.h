#pragma once

#include <string>
#include <utility>
#include <vector>

// Charts drawn as SVG text, shared by the balance simulator's report and the server's
// operator dashboard. They know nothing of the game: numbers in, markup out.
namespace engine {

// One point of a percentile band: at x, the 10th, 50th and 90th percentile of y.
struct BandPoint {
    double x = 0.0;
    double p10 = 0.0, p50 = 0.0, p90 = 0.0;
};

// Labels of a chart.
struct ChartText {
    std::string title;
    std::string xLabel;
    std::string yLabel;
};

// A line with a shaded band: the median over x and the 10th to 90th percentile around it. The
// median polyline carries its points as data-values="x,y x,y …" for scripts and tests.
struct BandColours {
    std::string band = "#FFB36B";
    std::string line = "#E8743B";
};
std::string BandChartSvg(const ChartText& text, const std::vector<BandPoint>& points,
                         const BandColours& colours = {});

// One series of a bar chart: a value per x (one bar per group).
struct BarSeries {
    std::string name;
    std::string colour;
    std::vector<double> values;
};

// Groups of bars, one group per label; every bar carries data-series and data-value.
std::string BarChartSvg(const ChartText& text, const std::vector<std::string>& groupLabels,
                        const std::vector<BarSeries>& series);

// Lines over a shared x axis, each with its own points (x ascending); every polyline carries
// data-series and its points as data-values="x,y x,y …". A series may be drawn dashed.
struct LineSeries {
    std::string name;
    std::string colour;
    std::vector<std::pair<double, double>> points;
    bool dashed = false;
};
std::string LineChartSvg(const ChartText& text, const std::vector<LineSeries>& series);

// Shortest text that reads back as the same double ("12.5", "3").
std::string ChartNumber(double value);

}  // namespace engine
