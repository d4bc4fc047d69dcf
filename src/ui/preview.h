#pragma once

#include "ui/pager.h"
#include "ui/window.h"

class QScrollArea;

namespace korvale {

/// Shows a report one page at a time; only the page in view is painted.
class Preview : public BaseWindow {
public:
    explicit Preview(const Report& report);

    const Report& report() const { return report_; }
    void showPage(int page);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void zoom(double factor);

    const Report& report_;
    const Pager pager_;
    int page_ = 0;
    double scale_; ///< pixels per unit of the pager
    QScrollArea* desk_;
    QLabel* sheet_ = new QLabel;
    QLabel* position_ = label("");
    Button* first_;
    Button* previous_;
    Button* next_;
    Button* last_;
};

} // namespace korvale
