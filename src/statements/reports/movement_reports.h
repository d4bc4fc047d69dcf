/*
 * Declares the printable reports of goods that moved, with the captions they share. The two
 * reports of single lines look them up in `books`; the others print what they are given.
 */
#pragma once

#include "statements/daily_movements.h"
#include "statements/registers.h"
#include "ui/report.h"

namespace korvale::statements {

inline const QString movementsCaption = "ETAT DETAILLEE DES MOUVEMENTS";
inline const QString registerCaption = "REGISTRE DES FACTURES DE VENTE ET BONS D'ACHAT";
/// In the order of `LineKind`.
inline const QStringList lineKindNames = {"Factures de ventes", "Bons d'achat", "Tous"};

Report sheetReport(const Books& books, const Sheet& sheet);
Report documentLinesReport(const Books& books, LineKind kind, const Period& period);
Report dayLinesReport(const Books& books, QDate day);
// `period` is only printed, so `movements` must have been computed for it.
Report cardMovementsReport(const Books& books, const Period& period, const std::vector<CardMovement>& movements);
// Here too, `day` serves the subtitle alone.
Report faceMovementsReport(const Books& books, QDate day, const std::vector<DayMovement>& movements);

} // namespace korvale::statements
