#pragma once

#include "sales/sale.h"
#include "ui/report.h"

namespace korvale::sales {

/// A picture in whatever format, whatever its name says; null when it is no picture. A file that cannot be read is
/// an error.
QImage readPicture(const dbf::Path& path);
QImage logoOf(const Books& books);

/// The shop's name, logo, town and footer on a document of this date.
Report letterheadReport(const Books& books, const QString& name, Paper paper, const QString& title, QDate date);
/// The closing sentence of a document, with its total in words.
QString totalInWords(const QString& opening, Money total);

/// The layouts `tiquet`, `facture`, `facturep` and `facture10`, for a sale just recorded.
Report saleReport(Books& books, const QString& layout, const Sale& sale);
/// The same, and the voucher layouts `FACTURE11` and `FACTURE1110`, for a document of the journal.
Report documentReport(Books& books, const QString& layout, const Document& document);

} // namespace korvale::sales
