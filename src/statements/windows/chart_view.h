#pragma once

#include "statements/charts.h"

#include <QWidget>

class QChartView;

namespace korvale::statements {

/// A column chart; blank while it has no point. Nothing else knows the chart library.
class ChartView : public QWidget {
public:
    ChartView();

    void set(const ChartData& data);
    QSize sizeHint() const override { return {780, 400}; }

private:
    QChartView* const view_;
};

} // namespace korvale::statements
