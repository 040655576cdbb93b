#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A folder whose file system runs out of room when the test says so. Where the test may
// mount (as root) it is a small tmpfs of its own, filled to the last byte; elsewhere
// every write to a file past its present end fails as it does on a full disk (the
// process's file size limit, its signal ignored). Either way the writer sees ENOSPC or
// EFBIG only when the bytes leave its buffers, not when it hands them over.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString path() const { return dir_.path(); }
    // A tmpfs, not the fallback.
    bool mounted() const { return mounted_; }
    // From now on nothing more fits.
    void fill();
    // Room again, as before fill().
    void free();

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    bool limited_ = false;
    unsigned long long previousLimit_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

} // namespace testing_support
