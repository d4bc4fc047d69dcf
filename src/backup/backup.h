// Saving the books to a drive, and getting them back.
#pragma once

#include "backup/backup_folder.h"
#include "data/ledger.h"

namespace korvale::backup {

inline constexpr std::string_view driveLetters = "DEFHIJ";
inline constexpr auto folderName = "DONNEESVELMAR";

/// Which tables a backup holds. Existing backups rely on both lists.
enum class Extent {
    Full,
    AtQuit, ///< without the invoice header and the cheques given to suppliers
};

Tables tablesOf(Books& books, Extent extent);

/// The drive as the user knows it: "D:\".
QString driveName(char letter);

/// Replaces the backup on a drive. Whatever fails, the drive still holds one whole backup, the old or the new. A drive
/// that cannot hold the new one beside the old is refused, with the room needed.
Verdict backUp(Books& books, char letter, Extent extent);

/// Gives the tables the records of their copies on a drive: all of them, or none if anything fails.
Verdict restore(Books& books, char letter);

} // namespace korvale::backup
