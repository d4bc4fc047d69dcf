#include "statements/windows/chart_view.h"

#include "ui/layout.h"
#include "ui/theme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QValueAxis>

namespace korvale::statements {
namespace {

/// 1, 2 or 5 followed by zeros: the smallest that cuts the span into no more than eight steps.
Whole stepFor(Whole span)
{
    for (Whole power = 1;; power *= 10)
        for (const Whole step : {power, 2 * power, 5 * power})
            if (span / step < 8)
                return step;
}

/// Whole ticks only, and room beyond the longest columns for their figures.
QValueAxis* axisFor(const std::vector<ChartPoint>& points)
{
    const auto [least, most] = std::ranges::minmax(points, {}, &ChartPoint::bb);
    const Whole low = std::min<Whole>(least.bb, 0);
    const Whole high = std::max<Whole>(most.bb, 0);
    const Whole step = stepFor(high - low);
    const auto stepsOver = [&](Whole length) { return (length + step / 2) / step + 1; };
    const Whole below = low < 0 ? stepsOver(-low) : 0;
    auto* axis = new QValueAxis;
    axis->setRange(double(-below * step), double(stepsOver(high) * step));
    axis->setTickCount(int(below + stepsOver(high) + 1));
    axis->setLabelFormat("%.0f");
    axis->setLabelsColor(theme::muted);
    return axis;
}

void plot(QChart* chart, const ChartData& data)
{
    auto* values = new QBarSet(data.heading);
    auto* labels = new QBarCategoryAxis;
    for (const ChartPoint& point : data.points) {
        values->append(double(point.bb));
        labels->append(point.aa);
    }
    values->setColor(theme::accent);
    values->setLabelColor(theme::ink);
    labels->setGridLineVisible(false);

    auto* series = new QBarSeries;
    series->append(values);
    series->setLabelsVisible();
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(15);
    chart->addSeries(series);
    QValueAxis* scale = axisFor(data.points);
    chart->addAxis(labels, Qt::AlignBottom);
    chart->addAxis(scale, Qt::AlignLeft);
    series->attachAxis(labels);
    series->attachAxis(scale);
}

} // namespace

ChartView::ChartView() : view_(new QChartView)
{
    setObjectName("olegraph");
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setBackgroundBrush(Qt::white);
    setLayout(down({view_}));
}

void ChartView::set(const ChartData& data)
{
    // A chart that is emptied and used again goes on painting its old axes for a while.
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins({});
    chart->legend()->hide(); // there is one series, and the window gives it a title
    if (!data.points.empty())
        plot(chart, data);
    const std::unique_ptr<QChart> earlier(view_->chart());
    view_->setChart(chart);
}

} // namespace korvale::statements
