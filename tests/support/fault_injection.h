#pragma once

#include <QFile>

#if __has_include(<sys/resource.h>) && __has_include(<unistd.h>)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#define NODRIX_FAULT_INJECTION 1
#endif

// Real system failures for tests of failed writes, each undone when it goes out of scope.
// Where the system has no such means, available() is false and the test skips.

// The disk "fills up": while it lives, this process can't make any file larger than `bytes`.
// A write across the limit is cut short and the next one fails with the system's "File too large",
// as a full disk does with "No space left on device".
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
#ifdef NODRIX_FAULT_INJECTION
        m_ok = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        rlimit limited = m_saved;
        limited.rlim_cur = rlim_t(bytes);
        // Without this the system would end the process instead of failing the write.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = m_ok && setrlimit(RLIMIT_FSIZE, &limited) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit() {
        lift();
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool available() const {
        return m_ok;
    }
    void lift() {
#ifdef NODRIX_FAULT_INJECTION
        if (!m_ok)
            return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
        m_ok = false;
#endif
    }

private:
    bool m_ok = false;
#ifdef NODRIX_FAULT_INJECTION
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_DFL;
#endif
};

// Makes `folder` read-only for the process while it lives: its files can be read, but nothing
// can be created, renamed or removed in it. The administrator may write anywhere, so under root
// the process also takes the rights of the unprivileged user "nobody" for that time (and the
// folder's parents must let that user through).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder) {
#ifdef NODRIX_FAULT_INJECTION
        m_permissions = QFile::permissions(folder);
        m_ok = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (m_ok && geteuid() == 0) {
            constexpr uid_t Nobody = 65534;
            m_ok = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
            m_switched = true;
        }
#endif
    }
    ~ReadOnlyFolder() {
#ifdef NODRIX_FAULT_INJECTION
        if (m_switched) {
            [[maybe_unused]] const int user = seteuid(0);
            [[maybe_unused]] const int group = setegid(0);
        }
        QFile::setPermissions(m_folder, m_permissions);
#endif
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool available() const {
        return m_ok;
    }

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    bool m_ok = false;
    bool m_switched = false;
};
