#include "engine/charts/SvgChart.h"

#include "engine/charts/XmlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {

constexpr double kWidth = 720, kHeight = 420;
constexpr double kLeft = 70, kRight = 24, kTop = 56, kBottom = 64;
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;

// A round upper bound for an axis whose fifths are round too: 1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8
// times a power of ten.
double NiceCeiling(double value) {
    if (value <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (value <= step * power + 1e-9) return step * power;
    return 10 * power;
}

std::string Px(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

// An axis label: whole numbers as such, others with up to two decimals.
std::string TickLabel(double value) {
    char buffer[32];
    if (std::fabs(value - std::round(value)) < 1e-9)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string Frame(const ChartText& text, double maxX, double maxY, bool xTicks) {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << " " << kHeight
        << "\" font-family=\"Quicksand, Comfortaa, DejaVu Sans, sans-serif\">\n"
        << "<rect width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" rx=\"18\" fill=\"#FFF8EE\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"34\" font-size=\"20\" font-weight=\"bold\" "
        << "fill=\"#5A3E2B\">" << EscapeXml(text.title) << "</text>\n";
    for (int i = 0; i <= 5; ++i) {
        const double y = kTop + kPlotH - kPlotH * i / 5.0;
        out << "<line x1=\"" << kLeft << "\" y1=\"" << Px(y) << "\" x2=\"" << kLeft + kPlotW
            << "\" y2=\"" << Px(y) << "\" stroke=\"#EADCC8\" stroke-width=\"1\"/>\n"
            << "<text x=\"" << kLeft - 8 << "\" y=\"" << Px(y + 4)
            << "\" font-size=\"12\" text-anchor=\"end\" fill=\"#7A6350\">"
            << TickLabel(maxY * i / 5.0) << "</text>\n";
        if (xTicks) {
            const double x = kLeft + kPlotW * i / 5.0;
            out << "<text x=\"" << Px(x) << "\" y=\"" << kTop + kPlotH + 18
                << "\" font-size=\"12\" text-anchor=\"middle\" fill=\"#7A6350\">"
                << TickLabel(std::round(maxX * i / 5.0 * 10) / 10) << "</text>\n";
        }
    }
    out << "<text x=\"" << kLeft + kPlotW / 2 << "\" y=\"" << kHeight - 16
        << "\" font-size=\"14\" text-anchor=\"middle\" fill=\"#5A3E2B\">" << EscapeXml(text.xLabel)
        << "</text>\n"
        << "<text transform=\"translate(20 " << kTop + kPlotH / 2
        << ") rotate(-90)\" font-size=\"14\" text-anchor=\"middle\" fill=\"#5A3E2B\">"
        << EscapeXml(text.yLabel) << "</text>\n";
    return out.str();
}

}  // namespace

std::string ChartNumber(double value) {
    char buffer[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string BandChartSvg(const ChartText& text, const std::vector<BandPoint>& points,
                         const BandColours& colours) {
    double maxX = 0, maxY = 0;
    for (const BandPoint& p : points) {
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.p90);
    }
    maxX = maxX > 0 ? maxX : 1;
    maxY = NiceCeiling(maxY);
    const auto sx = [&](double x) { return kLeft + kPlotW * x / maxX; };
    const auto sy = [&](double y) { return kTop + kPlotH - kPlotH * y / maxY; };
    std::ostringstream out;
    out << Frame(text, maxX, maxY, true);
    std::ostringstream band, median, values;
    for (const BandPoint& p : points) band << Px(sx(p.x)) << "," << Px(sy(p.p90)) << " ";
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        band << Px(sx(it->x)) << "," << Px(sy(it->p10)) << " ";
    for (const BandPoint& p : points) {
        median << Px(sx(p.x)) << "," << Px(sy(p.p50)) << " ";
        values << ChartNumber(p.x) << "," << ChartNumber(p.p50) << " ";
    }
    auto trimmed = [](std::string s) {
        if (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    out << "<polygon class=\"band\" points=\"" << trimmed(band.str()) << "\" fill=\""
        << colours.band << "\" fill-opacity=\"0.35\" stroke=\"none\"/>\n"
        << "<polyline class=\"median\" data-values=\"" << trimmed(values.str()) << "\" points=\""
        << trimmed(median.str()) << "\" fill=\"none\" stroke=\"" << colours.line
        << "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n"
        << "<rect x=\"" << kWidth - 250 << "\" y=\"20\" width=\"14\" height=\"14\" rx=\"3\" "
        << "fill=\"" << colours.band << "\" fill-opacity=\"0.5\"/>\n"
        << "<text x=\"" << kWidth - 230 << "\" y=\"32\" font-size=\"12\" fill=\"#5A3E2B\">"
        << "10th-90th percentile</text>\n"
        << "<line x1=\"" << kWidth - 110 << "\" y1=\"27\" x2=\"" << kWidth - 94
        << "\" y2=\"27\" stroke=\"" << colours.line << "\" stroke-width=\"3\"/>\n"
        << "<text x=\"" << kWidth - 88 << "\" y=\"32\" font-size=\"12\" fill=\"#5A3E2B\">median"
        << "</text>\n</svg>\n";
    return out.str();
}

std::string BarChartSvg(const ChartText& text, const std::vector<std::string>& groupLabels,
                        const std::vector<BarSeries>& series) {
    double maxY = 0;
    for (const BarSeries& s : series)
        for (double v : s.values) maxY = std::max(maxY, v);
    maxY = NiceCeiling(maxY);
    std::ostringstream out;
    out << Frame(text, 0, maxY, false);
    const double groups = std::max<std::size_t>(groupLabels.size(), 1);
    const double groupW = kPlotW / groups;
    const double barW = groupW * 0.8 / std::max<std::size_t>(series.size(), 1);
    for (std::size_t g = 0; g < groupLabels.size(); ++g) {
        const double x0 = kLeft + groupW * g + groupW * 0.1;
        for (std::size_t k = 0; k < series.size(); ++k) {
            const double v = g < series[k].values.size() ? series[k].values[g] : 0.0;
            const double h = kPlotH * v / maxY;
            out << "<rect data-series=\"" << EscapeXml(series[k].name) << "\" data-group=\"" << g
                << "\" data-value=\"" << ChartNumber(v) << "\" x=\"" << Px(x0 + barW * k)
                << "\" y=\"" << Px(kTop + kPlotH - h) << "\" width=\"" << Px(barW * 0.92)
                << "\" height=\"" << Px(h) << "\" rx=\"3\" fill=\"" << series[k].colour << "\"/>\n";
        }
        out << "<text x=\"" << Px(x0 + groupW * 0.4) << "\" y=\"" << kTop + kPlotH + 18
            << "\" font-size=\"12\" text-anchor=\"middle\" fill=\"#7A6350\">"
            << EscapeXml(groupLabels[g]) << "</text>\n";
    }
    double legendX = kWidth - 120.0 * static_cast<double>(series.size()) - 10;
    for (const BarSeries& s : series) {
        out << "<rect x=\"" << Px(legendX) << "\" y=\"20\" width=\"14\" height=\"14\" rx=\"3\" "
            << "fill=\"" << s.colour << "\"/>\n"
            << "<text x=\"" << Px(legendX + 20) << "\" y=\"32\" font-size=\"12\" "
            << "fill=\"#5A3E2B\">" << EscapeXml(s.name) << "</text>\n";
        legendX += 120;
    }
    out << "</svg>\n";
    return out.str();
}

std::string LineChartSvg(const ChartText& text, const std::vector<LineSeries>& series) {
    double maxX = 0, maxY = 0;
    for (const LineSeries& s : series)
        for (const auto& [x, y] : s.points) {
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    maxX = maxX > 0 ? maxX : 1;
    maxY = NiceCeiling(maxY);
    const auto sx = [&](double x) { return kLeft + kPlotW * x / maxX; };
    const auto sy = [&](double y) { return kTop + kPlotH - kPlotH * y / maxY; };
    std::ostringstream out;
    out << Frame(text, maxX, maxY, true);
    double legendX = kWidth - 150.0 * static_cast<double>(series.size()) - 10;
    for (const LineSeries& s : series) {
        std::string points, values;
        for (const auto& [x, y] : s.points) {
            if (!points.empty()) {
                points += ' ';
                values += ' ';
            }
            points += Px(sx(x)) + "," + Px(sy(y));
            values += ChartNumber(x) + "," + ChartNumber(y);
        }
        const char* dash = s.dashed ? "\" stroke-dasharray=\"8 6" : "";
        out << "<polyline class=\"series\" data-series=\"" << EscapeXml(s.name)
            << "\" data-values=\"" << values << "\" points=\"" << points
            << "\" fill=\"none\" stroke=\"" << s.colour << dash
            << "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n";
        for (const auto& [x, y] : s.points)
            out << "<circle cx=\"" << Px(sx(x)) << "\" cy=\"" << Px(sy(y)) << "\" r=\"3.5\" fill=\""
                << s.colour << "\"/>\n";
        out << "<line x1=\"" << Px(legendX) << "\" y1=\"27\" x2=\"" << Px(legendX + 16)
            << "\" y2=\"27\" stroke=\"" << s.colour << dash << "\" stroke-width=\"3\"/>\n"
            << "<text x=\"" << Px(legendX + 22) << "\" y=\"32\" font-size=\"12\" "
            << "fill=\"#5A3E2B\">" << EscapeXml(s.name) << "</text>\n";
        legendX += 150;
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace engine
