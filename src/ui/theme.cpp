#include "ui/theme.h"

#include "data/words.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTranslator>
#include <QWidget>

namespace korvale {
namespace {

constexpr auto styleSheet = R"(
[look="bordered"] { border: 2px solid @accent; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QDialogButtonBox QPushButton { min-width: 60px; }
QMessageBox { background: white; }
QMessageBox QLabel { font-size: 14px; padding: 8px 4px; }
QLabel[look="heading"] { background: @accent; color: white; font-size: 15px; font-weight: bold; padding: 9px 14px; }
[look="footer"] { background: white; border-top: 1px solid @rule; }
[look="group"] { background: white; border: 1px solid @rule; border-radius: 6px; }
QLabel[look="title"] { color: @accent; font-weight: bold; }
QLabel[look="display"] { color: @accent; font-size: 26px; font-weight: bold; }
QLabel[look="hint"] { color: @muted; font-size: 11px; }
QLabel[look="unit"] { color: @muted; }
QLabel[look="well"] { background: @ground; border: 1px solid @rule; border-radius: 4px; }

QLineEdit, QComboBox { background: white; color: @ink; border: 1px solid #7f9099; border-radius: 4px;
                       padding: 4px 6px; min-height: 18px; selection-background-color: @accent; }
QLineEdit:focus, QComboBox:focus { border: 2px solid @accent; padding: 3px 5px; background: #fffbe6; }
QLineEdit:disabled, QComboBox:disabled { background: @ground; color: @muted; border-color: @rule; }
QLineEdit[look="shown"], QLineEdit[look="total"] { background: @tint; color: @ink; border-color: @tint; font-weight: bold; }
QLineEdit[look="total"] { color: @accent; font-size: 18px; }
QComboBox { combobox-popup: 0; }
QComboBox::drop-down { border: none; width: 22px; }
QComboBox::down-arrow { image: url(:/pictures/arrow.svg); width: 10px; height: 6px; }
QComboBox QAbstractItemView { background: white; selection-background-color: @accent; selection-color: white; }
QComboBox QAbstractItemView::item { min-height: 24px; padding: 0 4px; border: none; }
QComboBox QAbstractItemView::item:selected { background: @accent; color: white; }
QRadioButton, QCheckBox { padding: 3px 4px; border: 2px solid transparent; border-radius: 4px; outline: none; }
QRadioButton:focus, QCheckBox:focus { border-color: @accent; background: #fffbe6; }

QPushButton { background: white; color: @ink; border: 1px solid #7f9099; border-radius: 4px;
              padding: 7px 14px; min-height: 16px; outline: none; }
QPushButton:hover { background: @tint; }
QPushButton:focus { border: 2px solid @accent; padding: 6px 13px; background: #fffbe6; }
QPushButton:pressed { background: @rule; }
QPushButton[look="confirm"] { background: @accent; color: white; border-color: @accent; font-weight: bold; }
QPushButton[look="confirm"]:hover { background: @dark; }
QPushButton[look="confirm"]:focus { background: @dark; border-color: #f2b632; }
QPushButton[look="start"] { color: @accent; border-color: @accent; font-weight: bold; }
QPushButton[look="entry"] { text-align: left; min-height: 12px; max-height: 14px; }
QPushButton[look="item"] { font-size: 14px; min-height: 38px; }
QPushButton[look="top"] { font-size: 15px; font-weight: bold; color: @accent; min-height: 40px; border-color: @rule; }
QPushButton[look="top"]:focus { border-color: @accent; }
QPushButton[look="top"]:checked { background: @accent; color: white; border-color: @accent; }
QPushButton[look="top"]:checked:focus { border-color: #f2b632; }
QPushButton[look="link"] { border-color: transparent; background: transparent; color: @accent; text-decoration: underline; }
QPushButton[look="alert"] { border-color: transparent; background: transparent; color: @warning; font-weight: bold; padding: 4px; }
QPushButton[look="link"]:focus, QPushButton[look="alert"]:focus { border-color: @accent; }
QPushButton[look="welcome"], QPushButton[look="welcome"]:focus { background: white; color: @accent; font-size: 30px; font-weight: bold; border: 1px solid @rule; }
QPushButton[look="call"] { background: #f2b632; border-color: #c78f12; font-weight: bold; }
QPushButton:disabled, QPushButton[look]:disabled { background: @ground; color: @faint; border-color: @rule; }

QTableView { background: white; alternate-background-color: #f7f9fa; border: 1px solid @rule; outline: none;
             selection-background-color: @tint; selection-color: @ink; }
QTableView:focus { border-color: @accent; selection-background-color: @accent; selection-color: white; }
QHeaderView::section { background: @ground; color: @muted; font-size: 11px; font-weight: bold; border: none;
                       border-bottom: 1px solid @rule; padding: 4px 8px; }
QTableView::item { padding: 0 5px; border: none; }
QTableView::item:selected { background: @tint; color: @ink; }
QTableView::item:selected:active { background: @accent; color: white; }
QTabWidget::pane { border: none; border-top: 1px solid @rule; }
QTabBar { outline: none; font-weight: bold; }
QTabBar::tab { color: @muted; padding: 6px 22px; border: none; border-bottom: 3px solid transparent; }
QTabBar::tab:selected { color: @accent; border-bottom-color: @accent; }
QTabBar::tab:selected:focus { background: #fffbe6; }
QScrollArea[look="desk"], QScrollArea[look="desk"] > QWidget#qt_scrollarea_viewport, QScrollArea[look="desk"] QLabel {
 background: #8b989f; border: none; }
)";

} // namespace

QColor theme::colourOf(const QString& family)
{
    static const QRgb colours[] = {0x2f6db5, 0xb5541c, 0x23805a, 0xa83258, 0x6b52ae, 0x8a6d0b, 0x55656e};
    return colours[families.contains(family) ? families.indexOf(family) : operators.size()];
}

void applyTheme()
{
    auto* french = new QTranslator(qApp);
    if (french->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(french);

    QApplication::setStyle("Fusion");
    QPalette palette(Qt::white, theme::ground);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, theme::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, theme::ink);
        palette.setColor(QPalette::Disabled, role, theme::faint);
    }
    QApplication::setPalette(palette);
    QFont font(theme::fontFamily);
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setWindowIcon(drawing("mark", {64, 64}));

    QString sheet = styleSheet;
    for (const auto& [name, colour] : {std::pair{"@accent", theme::accent},
                                       {"@dark", theme::accent.darker(130)},
                                       {"@tint", theme::tint},
                                       {"@ink", theme::ink},
                                       {"@muted", theme::muted},
                                       {"@faint", theme::faint},
                                       {"@rule", theme::rule},
                                       {"@ground", theme::ground},
                                       {"@warning", theme::warning}})
        sheet.replace(name, colour.name());
    qApp->setStyleSheet(sheet);
}

void restyle(QWidget* widget, const char* look)
{
    widget->setProperty("look", look);
    widget->setAttribute(Qt::WA_StyledBackground);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

QPixmap drawing(const QString& name, QSize size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(":/pictures/" + name + ".svg").render(&painter, QRectF({0, 0}, size));
    return pixmap;
}

} // namespace korvale
