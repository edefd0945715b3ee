#pragma once

#include <string>
#include <vector>

#include "game/simulator/SimulationSummary.h"

namespace wagtide {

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

// Shortest text that reads back as the same double ("12.5", "3").
std::string ChartNumber(double value);

}  // namespace wagtide
