/*
 * Keeps the two registry roots as .reg files behind HiveRegistry: hive() serves a cached
 * RegistryHive per root, reading the file again when its existence, time or size differ from what
 * remember recorded. store() writes the whole hive atomically, then updates the cache and the
 * record, so the program's own writes don't count as outside changes. mayWrite() decides from the
 * file system alone whether the root's file could be written.
 */
#include "platform/file_registry.h"

#include "core/atomic_save.h"
#include "core/failure.h"
#include "core/reg_file_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// For example "HKEY_CURRENT_USER.reg".
QString hiveFileName(RegistryRoot root) {
    return HiveRegistry::rootName(root) + QStringLiteral(".reg");
}

// Whether a file could be written there: the file itself when it exists, otherwise the nearest
// existing folder above it, in which the missing folders would be made.
bool canWriteAt(const QString& path) {
    // An existing path that is a folder counts as not writable.
    QFileInfo info(path);
    if (info.exists())
        return info.isFile() && info.isWritable();
    QString folder = info.absolutePath();
    // Walks up to the first existing folder: for ".../registry/HKEY_LOCAL_MACHINE.reg" with only
    // /var/lib present, /var/lib is tested.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // At the file system's top the parent equals the folder itself, which ends the walk when
        // nothing above exists.
        if (parent == folder)
            return false;
        folder = parent;
    }
    const QFileInfo existing(folder);
    return existing.isDir() && existing.isWritable();
}

} // namespace

FileRegistry::FileRegistry()
    : FileRegistry(defaultHiveFile(RegistryRoot::CurrentUser), defaultHiveFile(RegistryRoot::LocalMachine)) {}

// Neither file is read here; loaded stays false until the first hive() call.
FileRegistry::FileRegistry(const QString& userHiveFile, const QString& machineHiveFile) {
    m_user.path = userHiveFile;
    m_user.hive = RegistryHive(rootName(RegistryRoot::CurrentUser));
    m_machine.path = machineHiveFile;
    m_machine.hive = RegistryHive(rootName(RegistryRoot::LocalMachine));
}

QString FileRegistry::defaultHiveFile(RegistryRoot root) {
    // When set, both roots share this folder with their separate file names.
    const QString moved = qEnvironmentVariable("NODRIX_REGISTRY_DIR");
    if (!moved.isEmpty())
        return QDir(moved).filePath(hiveFileName(root));
    if (root == RegistryRoot::LocalMachine)
        return QStringLiteral("/var/lib/nodrix/registry/") + hiveFileName(root);
    // The user's config folder as Qt reports it, usually ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/nodrix/registry/") + hiveFileName(root);
}

QString FileRegistry::hiveFile(RegistryRoot root) const {
    return fileOf(root).path;
}

// A missing file gives an empty hive named after the root; a file that exists but can't be opened
// throws.
const RegistryHive& FileRegistry::hive(RegistryRoot root) {
    HiveFile& file = fileOf(root);
    if (file.loaded && !changedOnDisk(file))
        return file.hive;
    QFile source(file.path);
    RegistryHive fresh(rootName(root));
    if (source.exists()) {
        if (!source.open(QIODevice::ReadOnly))
            throw Failure(QStringLiteral("The registry file \"%1\" can't be read: %2.")
                              .arg(file.path, source.errorString()));
        fresh = readRegFile(source.readAll(), rootName(root), file.path);
    }
    file.hive = std::move(fresh);
    file.loaded = true;
    // Records the file as read, so the next call can tell a change made by another process.
    remember(file);
    return file.hive;
}

bool FileRegistry::mayWrite(RegistryRoot root) const {
    return canWriteAt(fileOf(root).path);
}

void FileRegistry::store(RegistryRoot root, const RegistryHive& changed) {
    HiveFile& file = fileOf(root);
    const QString folder = QFileInfo(file.path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Failure(QStringLiteral("The folder \"%1\" can't be created.").arg(folder));
    saveAtomically(file.path, writeRegFile(changed)); // a failed write keeps the old hive
    // The cache changes only after the save has returned, so a failed save leaves the old hive in
    // memory too.
    file.hive = changed;
    file.loaded = true;
    remember(file);
}

FileRegistry::HiveFile& FileRegistry::fileOf(RegistryRoot root) {
    // Reuses the const lookup; the cast is sound because this overload is reached only through a
    // non-const object.
    return const_cast<HiveFile&>(std::as_const(*this).fileOf(root));
}

const FileRegistry::HiveFile& FileRegistry::fileOf(RegistryRoot root) const {
    // ClassesRoot has no file of its own; HiveRegistry resolves it before asking.
    return root == RegistryRoot::LocalMachine ? m_machine : m_user;
}

// Records existence, time and size; a missing file gives existed false and an invalid time.
void FileRegistry::remember(HiveFile& file) {
    const QFileInfo info(file.path);
    file.existed = info.exists();
    file.modified = info.lastModified();
    file.size = info.size();
}

// Any one of the three differing means a reload, including the file being deleted or created.
bool FileRegistry::changedOnDisk(const HiveFile& file) {
    const QFileInfo info(file.path);
    return info.exists() != file.existed || info.lastModified() != file.modified || info.size() != file.size;
}
