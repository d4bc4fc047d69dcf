// Built with a Windows cross compiler, so that the Windows branch of the system calls keeps compiling and every
// call that the engine makes finds its definition there. It is built, not run.

#include "dbf/disk.h"

int main()
{
    using dbf::Disk;
    const dbf::Path folder = dbf::driveRoot(".", 'D');
    std::int64_t size = 0;
    {
        dbf::File file(folder / "a.dbf", Disk::Mode::Create);
        file.write(0, "ab");
        file.resize(1);
        file.flush();
        if (file.lock(false))
            size = file.size() + std::int64_t(file.readAll().size());
    }
    dbf::disk().rename(folder / "a.dbf", folder / "b.dbf");
    dbf::disk().flushFolder(folder);
    dbf::copyFile(folder / "b.dbf", folder / "c.dbf");
    dbf::disk().remove(folder / "b.dbf");
    const Disk::Room room = dbf::disk().room(folder);
    return dbf::findEntry(folder, "C.DBF") && size == 2 && room.unit > 0 ? 0 : 1;
}
