#pragma once

#include "dbf/disk.h"

#include <map>
#include <memory>

namespace korvale {

/// Stands in for the disk while it lives, and makes one file call fail.
class FailingDisk : public dbf::Disk {
public:
    enum class Fault {
        OneCall,  ///< that call fails and the others work
        TwoCalls, ///< that call and the next one fail, and the others work
        // The program dies at that call, so no later one works; then the power fails, and of what was not flushed:
        KeepAll,
        LoseAll,
        LoseContents, ///< creations, renamings and removals are kept
        LoseNames,    ///< what was written into files is kept
    };
    static constexpr Fault faults[] = {Fault::OneCall, Fault::KeepAll, Fault::LoseAll, Fault::LoseContents,
                                       Fault::LoseNames};

    /// Calls count from 0. All that lies under `root` is taken as flushed at the start.
    FailingDisk(dbf::Path root, int failingCall, Fault fault);
    /// Leaves under `root` what the fault would have left, even if the failing call was never reached.
    ~FailingDisk() override;

    bool hasFailed() const { return calls_ > failingCall_; }
    /// Whether the program dies at the failing call.
    bool dies() const { return fault_ != Fault::OneCall && fault_ != Fault::TwoCalls; }

    std::intptr_t open(const dbf::Path& path, Mode mode) override;
    std::int64_t size(const dbf::File& file) override;
    void read(const dbf::File& file, std::int64_t offset, char* bytes, std::size_t size) override;
    void write(const dbf::File& file, std::int64_t offset, std::string_view bytes) override;
    void resize(const dbf::File& file, std::int64_t size) override;
    void flush(const dbf::File& file) override;
    bool lock(const dbf::File& file, bool wait) override;
    void rename(const dbf::Path& from, const dbf::Path& to) override;
    void remove(const dbf::Path& path) override;
    void flushFolder(const dbf::Path& folder) override;
    void makeFolder(const dbf::Path& folder) override;
    bool exists(const dbf::Path& path) override;
    bool isFolder(const dbf::Path& path) override;
    std::vector<dbf::Path> list(const dbf::Path& folder) override;
    Room room(const dbf::Path& folder) override;

private:
    struct Content {
        std::string written;
        std::string flushed;
    };
    using Names = std::map<dbf::Path, std::shared_ptr<Content>>;

    bool fails(int call) const
    {
        return call == failingCall_ || (call - 1 == failingCall_ && fault_ == Fault::TwoCalls) ||
               (call > failingCall_ && dies());
    }
    void count(const dbf::Path& path);

    dbf::Path root_;
    int failingCall_;
    Fault fault_;
    int calls_ = 0;
    Names names_;
    Names flushedNames_;
    std::map<std::intptr_t, std::shared_ptr<Content>> opened_;
};

} // namespace korvale
