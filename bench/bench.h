// Speed is stated as a ratio between two measures of the same run, so that it means the same on any machine.
#pragma once

#include "support/driver.h"

namespace korvale::bench {

struct Shops {
    Books& big;   ///< 500,000 journal lines over ten years, the last of them today
    Books& empty; ///< the same catalogue, parties and stock, with no history
    double read;  ///< R: the seconds that one plain read of the big `atf.dbf` takes
};

/// Declaring one, at the top of a file, adds its measures to the run. Groups run by rank.
struct Group {
    Group(int rank, const char* name, void (*measure)(const Shops&));
};

/// The seconds that an action takes, once.
double once(const Action& action);
/// The least of several measures, which is the one least disturbed.
double best(const std::function<double()>& measure, int times = 7);
inline double seconds(const Action& action, int times = 7)
{
    return best([&] { return once(action); }, times);
}
/// The least seconds of an action on the big shop and on the empty one, taken in turn so that a busy moment of the
/// machine weighs on both alike.
std::pair<double, double> inTurn(const std::function<void(Books&)>& action, const Shops& shops, int times = 15);
/// The seconds from the start of an action until the preview that it opens is up; the preview is then closed, and so
/// is any printer dialog.
double untilPreview(const Action& action);
double plainRead(const dbf::Path& file);

/// Prints a measure as a ratio, beside its budget. The run fails if any budget is exceeded.
void ratio(const QString& what, double measured, const QString& referenceName, double reference, double budget);
/// The same for the most memory that the program holds during an action.
void memory(const QString& what, const Action& action, int megabytes);

/// Makes a plausible shop, whose books balance, with this many journal lines.
void makeShop(const dbf::Path& folder, int lines, const QString& hashedPassword);

} // namespace korvale::bench
