/*
 * Wraps SQLite's default VFS in a second, named one that hands every call on, except that three
 * file functions can be made to fail and sleeps are counted. An open file is two structs in one
 * block: a small header that SQLite sees and the real file behind it, and the file functions step
 * from the first to the second. The fault switch and the counter are shared by all connections
 * that use this VFS. Registration finds the real VFS first, since every function here depends on
 * it.
 */
#include "support/faulty_sqlite_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace testing_support {
namespace {

// At file scope because SQLite calls plain functions that have no link to a FaultySqliteVfs
// object; atomic so a test can flip or read them while connections work on other threads.
std::atomic<bool> diskFull{false};
std::atomic<int> sleeps{0};
sqlite3_vfs* realVfs = nullptr;

// A file of the faulty VFS: our header, then the real VFS's file.
struct FaultyFile {
    // Has to stay the first member: SQLite handles the whole block as an sqlite3_file and finds
    // the methods through it.
    sqlite3_file base;
    // Points just past the header, into the extra room that szOsFile asks for. With an 8-byte
    // header the real file starts at byte 8.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
FaultyFile* Faulty(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file);
}
sqlite3_file* Real(sqlite3_file* file) {
    return Faulty(file)->real();
}

// The real methods cast their argument to their own file type, so this and the functions below
// must pass Real(f), never f.
int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Fails before the real file is touched, so no partial write is left behind, while reads,
    // syncs and locks go on working.
    if (diskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (diskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Refuses whatever `extend` says, with the I/O error SQLite has for shared memory that cannot
    // be sized, not SQLITE_FULL as above.
    if (diskFull) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
}

// Version 3 tells SQLite that the shared-memory and Fetch entries exist. The functions call the
// real file's entries unchecked, so its table must have them as well.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* faulty = Faulty(file);
    // Cleared before the real open because SQLite calls xClose even after a failed open if the
    // methods are set.
    faulty->base.pMethods = nullptr;
    // Gets realVfs rather than the VFS SQLite passed in, whose pAppData is null; the real
    // functions may need their own.
    const int rc = realVfs->xOpen(realVfs, name, faulty->real(), flags, outFlags);
    // The real file's methods may stay unset when it failed; ours are then left unset too.
    if (faulty->real()->pMethods != nullptr) faulty->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return realVfs->xDelete(realVfs, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    realVfs->xDlError(realVfs, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    realVfs->xDlClose(realVfs, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    ++sleeps;
    return realVfs->xSleep(realVfs, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return realVfs->xCurrentTime(realVfs, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return realVfs->xGetLastError(realVfs, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return realVfs->xCurrentTimeInt64(realVfs, out);
}

// Does its work once per process: a set realVfs marks it as done, and the VFS stays registered
// after the object is gone.
void Register() {
    // Static because SQLite keeps the pointer it is given and does not copy the struct.
    static sqlite3_vfs vfs;
    if (realVfs != nullptr) return;
    realVfs = sqlite3_vfs_find(nullptr);
    if (realVfs == nullptr) throw std::runtime_error("SQLite has no default VFS");
    vfs = sqlite3_vfs{};
    // Version 2 covers xCurrentTimeInt64; the system call hooks of version 3 are not offered.
    vfs.iVersion = 2;
    // SQLite allocates this much for each file before calling Open. A header of 8 and a real file
    // of 120 bytes would give 128.
    vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + realVfs->szOsFile;
    vfs.mxPathname = realVfs->mxPathname;
    vfs.zName = FaultySqliteVfs::kName;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Not made the default, so only connections that ask for kName meet the faults.
    if (sqlite3_vfs_register(&vfs, /*makeDflt=*/0) != SQLITE_OK)
        throw std::runtime_error("cannot register the VFS");
}

}  // namespace

FaultySqliteVfs::FaultySqliteVfs() {
    Register();
    diskFull = false;
    sleeps = 0;
}

// Lets connections that outlive the object write normally again.
FaultySqliteVfs::~FaultySqliteVfs() {
    diskFull = false;
}

void FaultySqliteVfs::SetDiskFull(bool full) {
    diskFull = full;
}

int FaultySqliteVfs::Sleeps() const {
    return sleeps;
}

}  // namespace testing_support
