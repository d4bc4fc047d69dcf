#pragma once

#include <QColor>
#include <QPixmap>

class QWidget;

namespace korvale {

namespace theme {
inline const QColor accent{0x0b, 0x63, 0x73};
inline const QColor tint{0xe2, 0xf1, 0xf3}; ///< the accent, almost white
inline const QColor ink{0x1c, 0x27, 0x2d};
inline const QColor muted{0x58, 0x68, 0x71};
inline const QColor faint{0x9a, 0xa7, 0xae};
inline const QColor rule{0xd3, 0xdc, 0xe0};
inline const QColor ground{0xf0, 0xf3, 0xf5};
inline const QColor warning{0xb4, 0x2b, 0x1e};
inline const QString fontFamily = "DejaVu Sans";

QColor colourOf(const QString& family);
} // namespace theme

/// Gives the running application its look and its French standard dialogs.
void applyTheme();

/// Names the rule of the style sheet that a widget follows.
void restyle(QWidget* widget, const char* look);
template <class Widget> Widget* styled(Widget* widget, const char* look)
{
    restyle(widget, look);
    return widget;
}

/// One of our drawings, by the name of its file in `pictures/`.
QPixmap drawing(const QString& name, QSize size);

} // namespace korvale
