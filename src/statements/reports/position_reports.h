/*
 * Declares the report of a `Position` and one detail report for each kind of figure; all print the
 * position they are given.
 */
#pragma once

#include "statements/position.h"
#include "ui/report.h"

namespace korvale::statements {

Report positionReport(const Books& books, const Position& position);

// What each figure is made of.
Report cashDetail(const Books& books, const Position& position);
Report stockDetail(const Books& books, const Position& position, Valuation valuation);
Report creditDetail(const Books& books, const Position& position, Side side, const Balances& balances);

} // namespace korvale::statements
