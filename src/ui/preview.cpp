/*
 * Shows a report on screen page by page and sends it to a printer, in both cases through a `Pager`
 * made from that report. The paging and zoom buttons lead to `showPage`, which keeps the page in
 * range, paints it afresh at the current scale and updates the label and buttons. The window and
 * its pager keep references to the report, so it has to outlive them. Printing makes a pager of
 * its own, so the zoom and the page in view do not affect the paper.
 */
#include "ui/preview.h"

#include "ui/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>

namespace korvale {

Preview::Preview(const Report& report)
    : BaseWindow("APERCU – " + report.title), report_(report), pager_(report),
      scale_(report.paper == Paper::Ticket ? 0.5 : 0.4), desk_(styled(new QScrollArea, "desk"))
{
    setObjectName("apercu");
    sheet_->setMargin(12);
    desk_->setWidget(sheet_);
    desk_->setAlignment(Qt::AlignHCenter);
    desk_->setFocusPolicy(Qt::NoFocus);
    position_->setObjectName("page");
    position_->setAlignment(Qt::AlignCenter);
    position_->setMinimumWidth(130);

    first_ = addButton("«", Role::Plain, [this] { showPage(0); });
    previous_ = addButton("‹", Role::Plain, [this] { showPage(page_ - 1); });
    addToFooter(position_);
    next_ = addButton("›", Role::Plain, [this] { showPage(page_ + 1); });
    last_ = addButton("»", Role::Plain, [this] { showPage(pager_.pageCount() - 1); });
    addButton("Zoom −", Role::Plain, [this] { zoom(0.8); });
    addButton("Zoom +", Role::Plain, [this] { zoom(1.25); });
    // A page 2100 units wide at scale 0.4 takes 840 pixels, so the body is 920 wide; a narrower
    // page still gets at least 640.
    setBody(desk_, {std::clamp(int(pager_.pageSize().width() * scale_) + 80, 640, 1270), 680});
    focusOn(backButton());
    // Comes last because it enables or disables the four paging buttons made above.
    showPage(0);
}

void Preview::showPage(int page)
{
    page = std::clamp(page, 0, pager_.pageCount() - 1);
    // Sized in device pixels but painted in logical ones: at scale 0.4 and a ratio of 1.5, 2100
    // units make 1260 device pixels that fill 840 on screen.
    QPixmap image(pager_.pageSize() * scale_ * devicePixelRatio());
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&image);
        painter.scale(scale_, scale_);
        pager_.paint(painter, page);
    }
    sheet_->setPixmap(image);
    sheet_->adjustSize();
    // Another page is shown from its top; a zoom repaints the same page and does not send the view
    // back there.
    if (std::exchange(page_, page) != page)
        desk_->verticalScrollBar()->setValue(0);
    position_->setText("page " + digits(page + 1) + " / " + digits(pager_.pageCount()));
    enableIf(page > 0, first_, previous_);
    enableIf(page + 1 < pager_.pageCount(), next_, last_);
}

void Preview::zoom(double factor)
{
    // Zooming in then out returns to the same scale (0.4, 0.5, 0.4) unless a limit cuts it: 1.0
    // becomes 1.2 instead of 1.25, then 0.96.
    scale_ = std::clamp(scale_ * factor, 0.15, 1.2);
    showPage(page_);
}

bool Preview::eventFilter(QObject* object, QEvent* event)
{
    // The widget test must precede the cast. Returning true below keeps a key from the widget that
    // would have received it.
    if (event->type() == QEvent::KeyPress && object->isWidgetType() && of(static_cast<QWidget*>(object)) == this) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // A preview only shows: Escape leaves it as RETOUR does. Held down, it goes no further than that.
        if (key == Qt::Key_Escape) {
            if (!keyEvent->isAutoRepeat())
                backButton()->click();
            return true;
        }
        const std::map<int, Button*> paging = {
            {Qt::Key_Home, first_}, {Qt::Key_PageUp, previous_}, {Qt::Key_PageDown, next_}, {Qt::Key_End, last_}};
        // The key is consumed even on the first or last page, and focus returns to the back
        // button.
        if (paging.contains(key)) {
            paging.at(key)->click();
            backButton()->setFocus();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            desk_->verticalScrollBar()->setValue(desk_->verticalScrollBar()->value() + (key == Qt::Key_Up ? -80 : 80));
            return true;
        }
    }
    return BaseWindow::eventFilter(object, event);
}

void preview(const Report& report)
{
    Preview(report).run();
}

void print(const Report& report)
{
    const Pager pager(report);
    QPrinter printer(QPrinter::HighResolution);
    pager.prepare(printer);
    QPrintDialog dialog(&printer);
    dialog.setMinMax(1, pager.pageCount());
    // Cancelling ends here, with nothing printed and no message.
    if (showModal(dialog) != QDialog::Accepted)
        return;
    // The dialog hands back the printer's usual paper when it was not opened on its properties.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        pager.prepare(printer);
    if (!pager.print(printer))
        tell("Erreur", "L'impression a échoué. Vérifiez l'imprimante ou le fichier choisi.");
}

void previewAndPrint(const Report& report)
{
    // `preview` returns nothing, so the print dialog follows however the window was left.
    preview(report);
    print(report);
}

} // namespace korvale
