// Layouts as expressions: setBody(across({group("Client", form({{"NOM", rnom_}})), grow(list_)})).
#pragma once

#include <QBoxLayout>
#include <QLabel>

#include <vector>

namespace korvale {

constexpr int gap = 8;

/// A widget, a layout, or empty room; a null widget is left out.
class Item {
public:
    Item(QWidget* widget) : widget_(widget) {}
    Item(QLayout* layout) : layout_(layout) {}
    Item(const Item& item, int stretch) : widget_(item.widget_), layout_(item.layout_), stretch_(stretch) {}

    void addTo(QBoxLayout* box) const;
    bool isEmpty() const { return !widget_ && !layout_ && stretch_ == 0; }

private:
    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int stretch_ = 0;
};

using Items = std::vector<Item>;

/// The item takes this share of the spare room.
inline Item grow(const Item& item, int share = 1)
{
    return {item, share};
}
/// No item at all.
inline const Item nothing(static_cast<QWidget*>(nullptr));
/// Empty room that takes up the slack.
inline const Item slack = grow(nothing);

QBoxLayout* across(const Items& items);
QBoxLayout* down(const Items& items);

/// A titled card.
QWidget* group(const QString& title, const Item& content);
/// Makes one widget of a layout, so that it can be hidden or disabled as a whole.
QWidget* panel(const Item& content);
/// Hidden, but with its room kept, so that nothing moves when it shows.
QWidget* hiddenInPlace(QWidget* widget);

/// A caption, its control and the unit that follows it. A row whose control is null is left out.
struct FormRow {
    QString caption;
    Item control;
    QString unit = {};
};
/// Captions on the left, controls aligned on the right.
QLayout* form(const std::vector<FormRow>& rows);
/// Lines up the controls of forms that stand one above the other in the same column, once the window is laid out.
void alignStackedForms(QWidget* window);
/// A caption above its control, for fields that stand side by side.
QBoxLayout* captioned(const QString& caption, const Item& control, const QString& unit = {});

/// Plain text. A caption that ends in a run of dots has them drawn as a light leader.
QLabel* label(const QString& text);
QLabel* hint(const QString& text);
QLabel* picture(const QString& drawingName, QSize size);

} // namespace korvale
